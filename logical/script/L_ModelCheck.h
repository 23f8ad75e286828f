#pragma once
// The model check: names the database needs once, primary-key names, short names and the
// lengths of relation names. It stops at the first finding, shows it and changes nothing.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace L {

// One named object of the duplicate test: the name that must be unique and what it belongs to.
struct TCheckString {
  QString Name;
  QString Typ;
};

// Each name with the first two positions where it occurs, so "the first name that occurs
// again, with its next occurrence" is found in one pass instead of pair by pair. The names are
// only viewed: they must outlive the table.
class FirstTwoPositions {
 public:
  // Room for that many names; call before the first add.
  void reserve(qsizetype n);
  // Files the name at that position, positions rising; when this is the name's second
  // occurrence, gives its first position, else -1.
  std::int32_t add(QStringView name, std::int32_t position);

 private:
  struct Slot {
    std::uint64_t hash = 0;
    QStringView name;
    std::int32_t first = -1;  // -1: the slot is free
    std::int32_t second = -1;
  };
  static std::uint64_t Hash(QStringView name);
  const Slot* find(QStringView name, std::uint64_t hash) const;
  void grow();

  std::vector<Slot> slots_;
  qsizetype used_ = 0;
};

// Of the repeated names met, the pair the pairwise search would report: the smallest first
// position, then the smallest second; on a tie the source offered first.
struct FirstRepeat {
  std::int32_t first = -1;
  std::int32_t second = -1;
  int source = 0;
  void offer(std::int32_t f, std::int32_t s, int from) {
    if (f < 0) return;
    if (first < 0 || f < first || (f == first && s < second)) {
      first = f;
      second = s;
      source = from;
    }
  }
  bool found() const { return first >= 0; }
};

}  // namespace L
