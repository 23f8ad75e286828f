#pragma once
// Whether a table the transfer placed itself covers another table: the transfer keeps 20
// pixels between such a table's box and every other box. Compares every pair the plain way, as
// a check of the placement that shares none of its code.
#include <QRect>
#include <QString>

#include "logical/model/L_Project.h"

namespace boxes {

// The 20 pixels a placed box keeps from every other.
constexpr int kClearance = 20;

// Whether box a, with kClearance pixels around it, overlaps box b.
inline bool TooClose(const QRect& a, const QRect& b) {
  const QRect around = a.adjusted(-kClearance, -kClearance, kClearance, kClearance);
  return around.x() < b.x() + b.width() && b.x() < around.x() + around.width() &&
         around.y() < b.y() + b.height() && b.y() < around.y() + around.height();
}

// The first pair "A / B" of tables where A is one the transfer placed itself (every table after
// the first drawnTables of the list, which the entities made) and B any other table, whose boxes
// come closer than kClearance pixels; empty when there is none.
inline QString PlacedBoxOverlap(const L::CProject& project, qsizetype drawnTables) {
  const auto& tables = project.getEntityList();
  const auto box = [](const L::CEntity* t) { return QRect(t->getLeft(), t->getTop(), t->getWidth(), t->getHeight()); };
  for (qsizetype i = drawnTables; i < tables.size(); ++i) {
    for (qsizetype j = 0; j < tables.size(); ++j) {
      if (i != j && TooClose(box(tables.at(i)), box(tables.at(j)))) {
        return tables.at(i)->getName() + " / " + tables.at(j)->getName();
      }
    }
  }
  return QString();
}

}  // namespace boxes
