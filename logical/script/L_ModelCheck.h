#pragma once
// The model check: names the database needs once, primary-key names, short names and the
// lengths of relation names. It stops at the first finding, shows it and changes nothing.
#include <QHash>
#include <QString>
#include <cstdint>

namespace L {

// One named object of the duplicate test: the name that must be unique and what it belongs to.
struct TCheckString {
  QString Name;
  QString Typ;
};

// Each name with the first two positions where it occurs, so "the first name that occurs
// again, with its next occurrence" is found in one pass instead of pair by pair.
class FirstTwoPositions {
 public:
  void reserve(qsizetype n) { map_.reserve(n); }
  void add(const QString& name, std::int32_t position);
  // The next position of that name when position is its first one; -1 otherwise.
  std::int32_t nextAfterFirst(const QString& name, std::int32_t position) const;

 private:
  struct Pair {
    std::int32_t first;
    std::int32_t second;
  };
  QHash<QString, Pair> map_;
};

}  // namespace L
