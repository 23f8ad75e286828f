/*
 * Defines the data-type name tables, the lookup from code name to code, the reset of relation
 * arrays, the object-number counter and the two folder settings. Both tables are indexed by the T_
 * codes, so a code's code name and display name share one index; for example, T_DATE = 7 gives
 * "T_DATE" and "Date".
 */
#include "frame/Records.h"

#include "frame/Helpers.h"
#include "platform/IOError.h"

QString DBSDir;
QString DefDir;

const std::array<QString, kTypeCodeCount + 1>& DataTypCodeNames() {
  // The entries must follow the enum's order, with the empty entry at index 0.
  static const std::array<QString, kTypeCodeCount + 1> names = {
      QString(),           QStringLiteral("T_INT"),         QStringLiteral("T_INT_N"),
      QStringLiteral("T_FLOAT"),   QStringLiteral("T_NUMERIC"),     QStringLiteral("T_STRING"),
      QStringLiteral("T_VSTRING"), QStringLiteral("T_DATE"),        QStringLiteral("T_TIME"),
      QStringLiteral("T_DATETIME"), QStringLiteral("T_CURRENCY"),   QStringLiteral("T_BOOL"),
      QStringLiteral("T_BLOB"),    QStringLiteral("T_COMPUTED_BY"), QStringLiteral("T_COUNTER"),
      QStringLiteral("T_UNIQUE"),  QStringLiteral("T_IMAGE"),       QStringLiteral("T_MEMO")};
  return names;
}

const std::array<QString, kTypeCodeCount + 1>& DataTypDisplayNames() {
  static const std::array<QString, kTypeCodeCount + 1> names = {
      QString(),                  QStringLiteral("Integer"),  QStringLiteral("Integer(N)"),
      QStringLiteral("Float"),    QStringLiteral("Numerik"),  QStringLiteral("String"),
      QStringLiteral("VString"),  QStringLiteral("Date"),     QStringLiteral("Time"),
      QStringLiteral("DateTime"), QStringLiteral("Currency"), QStringLiteral("Bool"),
      QStringLiteral("BLOB"),     QStringLiteral("Computed By"), QStringLiteral("Counter"),
      QStringLiteral("Unique"),   QStringLiteral("Image"),    QStringLiteral("Memo")};
  return names;
}

std::int32_t DataTypNameToCode(const QString& name) {
  const auto& names = DataTypCodeNames();
  // The search starts at 1, so the empty entry 0 never matches; an empty name therefore falls
  // through to T_STRING, just like an unknown one.
  for (int i = 1; i <= kTypeCodeCount; ++i)
    if (names[i] == name) return i;
  return T_STRING;
}

void InitMultiRelation10(TMultiRelation10& array) {
  // All 11 slots, the unused slot 0 too, return to an empty phrase, cardinality 2 and entity 0.
  for (auto& m : array.items) m = TMultiRelation{};
}

std::int32_t CCounter::getNext() {
  // Checking before the increment avoids signed overflow; after the throw Value stays at
  // INT32_MAX, so each later call throws too. From 0, the first call gives 1.
  if (Value == INT32_MAX) throw OverflowError();
  return ++Value;
}

void InitFolderSettings() {
  const QString dbs = ReadRegString(kRegKey, QStringLiteral("DBSPath"), QString());
  // An empty or missing setting falls back to the dbs folder under ProgDir.
  DBSDir = dbs.isEmpty() ? ProgDir + QStringLiteral("dbs/") : AddTrailingBackslash(dbs);
  DefDir = ProgDir + QStringLiteral("def/");
}
