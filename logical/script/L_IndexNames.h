#pragma once
// The names of one script's unique indexes: "IDX_", the table name and "_1". A name longer than
// the system allows loses the end of its table part; the engines refuse a second index of one
// name, so a cut name that is taken already gets "_2", "_3", ... in place of the last
// characters of its table part, the first one that is free.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>

namespace L {

class CAttrib;
class CEntity;

// Whether the script writes a unique index for the table: it has a primary-key column.
bool HasUniqueIndex(const CEntity& table);

class IndexNames {
 public:
  explicit IndexNames(std::int32_t maxLength) : MaxLength(maxLength) {}

  // Announces a table whose index comes later in the script, before the first name is given:
  // a name that table will write uncut is never given to a cut one.
  void reserve(const CEntity& table);
  // The index name of that table, taken from now on.
  QString take(const QString& tableName);

  // Whether some of that many index names can come out longer than the maximum: a cut table
  // part must still hold "_" and the number that makes it unique.
  static bool CanOutgrow(std::int32_t maxLength, qsizetype indexes);

 private:
  bool fitsUncut(const QString& tableName) const { return 4 + tableName.size() + 2 <= MaxLength; }

  std::int32_t MaxLength;
  // Names given or reserved that a cut name could equal: those of the maximum length and the
  // cut ones (every cut name has at least that length).
  QSet<QString> Taken;
  // For each cut table part, the number to try next: the ones below are all taken.
  QHash<QString, std::int32_t> NextNumber;
};

}  // namespace L
