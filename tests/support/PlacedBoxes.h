#pragma once
// Boxes of a logical model's tables that overlap: a table the transfer placed itself (a link
// table, a ternary relation's table, a multi-valued attribute's table) keeps a margin around its
// box free of every other table's box.
#include <QString>
#include <QStringList>

#include "logical/model/L_CEntity.h"
#include "logical/model/L_Modell.h"

namespace boxes {

// Whether the boxes of a and b overlap once a is grown by margin on every side.
inline bool Overlap(const L::CEntity& a, const L::CEntity& b, int margin) {
  return a.getLeft() - margin < b.getLeft() + b.getWidth() && b.getLeft() < a.getLeft() + a.getWidth() + margin &&
         a.getTop() - margin < b.getTop() + b.getHeight() && b.getTop() < a.getTop() + a.getHeight() + margin;
}

// Each table from firstPlaced on (in model order) whose box, with margin around it, overlaps
// another table's box, as "NAME (top/left width x height) covers OTHER (...)".
inline QStringList Overlaps(const L::CModell& m, int firstPlaced, int margin = 20) {
  auto box = [](const L::CEntity& t) {
    return QString("%1 (%2/%3 %4x%5)").arg(t.getName()).arg(t.getTop()).arg(t.getLeft()).arg(t.getWidth()).arg(
        t.getHeight());
  };
  QStringList out;
  for (int i = firstPlaced; i < m.getEntityCount(); ++i) {
    for (int j = 0; j < m.getEntityCount(); ++j) {
      if (j == i || (j >= firstPlaced && j > i)) continue;
      if (Overlap(*m.getEntity(i), *m.getEntity(j), margin)) out << box(*m.getEntity(i)) + " covers " + box(*m.getEntity(j));
    }
  }
  return out;
}

}  // namespace boxes
