/*
 * Gives each table's unique index the name "IDX_", table name and "_1", cutting the table part to
 * the maximum length and numbering cut names apart. Every reserve comes before the first take, so
 * Taken already holds the uncut full-length names that later tables will write. take adds each
 * name a cut one could equal, and NextNumber keeps, for each cut part, where its numbering
 * resumes.
 */
#include "logical/script/L_IndexNames.h"

#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"

namespace L {

namespace {
const QString kHead = QStringLiteral("IDX_");
const QString kTail = QStringLiteral("_1");
}  // namespace

bool HasUniqueIndex(const CEntity& table) {
  for (std::int32_t i = 0; i < table.getAttribCount(); ++i) {
    if (table.getAttrib(i)->getPrimaryKey()) return true;
  }
  return false;
}

void IndexNames::reserve(const CEntity& table) {
  const QString& name = table.getName();
  // Only an uncut name of the full length can equal a cut one.
  if (4 + name.size() + 2 != MaxLength || !HasUniqueIndex(table)) return;
  Taken.insert(kHead + name + kTail);
}

QString IndexNames::take(const QString& tableName) {
  if (fitsUncut(tableName)) {
    QString name = kHead + tableName + kTail;
    if (name.size() == MaxLength) Taken.insert(name);
    return name;
  }
  // With MaxLength 10, "CUSTOMERS" gives part "CUST" and "IDX_CUST_1"; a second table with that
  // part gets "IDX_CU_2_1", still 10 characters long.
  const QString part = tableName.left(qMax<qsizetype>(1, MaxLength - 6));
  auto next = NextNumber.find(part);
  QString name;
  if (next == NextNumber.end()) {
    name = kHead + part + kTail;
    if (!Taken.contains(name)) {
      Taken.insert(name);
      NextNumber.insert(part, 2);
      return name;
    }
    // A reserved uncut name already has it, so numbering starts at 2.
    next = NextNumber.insert(part, 2);
  }
  for (std::int32_t number = *next;; ++number) {
    const QString mark = QLatin1Char('_') + QString::number(number);
    name = kHead + part.left(qMax<qsizetype>(0, part.size() - mark.size())) + mark + kTail;
    if (!Taken.contains(name)) {
      *next = number + 1;
      Taken.insert(name);
      return name;
    }
  }
}

bool IndexNames::CanOutgrow(std::int32_t maxLength, qsizetype indexes) {
  // The largest number a cut name can need is one more than the indexes before it.
  const qsizetype room = maxLength - 6;
  return room < 1 + QString::number(indexes + 1).size();
}

}  // namespace L
