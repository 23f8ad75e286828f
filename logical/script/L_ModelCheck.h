#pragma once
// The model check: names the database needs once, primary-key names, short names and the
// lengths of the names the script writes. It stops at the first finding, shows it and changes
// nothing.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <utility>
#include <vector>

namespace L {

// One named object of the duplicate test: the name that must be unique and what it belongs to.
struct TCheckString {
  QString Name;
  QString Typ;
};

// Each name with the first two positions where it occurs, so "the first name that occurs
// again, with its next occurrence" is found in one pass instead of pair by pair. The names are
// those of an array by position, only viewed: it must outlive the table.
class FirstTwoPositions {
 public:
  explicit FirstTwoPositions(const QStringView* names) : names_(names) {}
  // Room for that many names; call before the first add.
  void reserve(qsizetype n);
  // Files the name at that position, positions rising, with its hash; when this is the name's
  // second occurrence, gives its first position, else -1.
  std::int32_t add(std::int32_t position, std::uint32_t hash);
  static std::uint32_t Hash(QStringView name);

 private:
  // Eight bytes a slot keep the table small enough to stay in cache on large models; the name
  // itself is looked up by position only when the hashes agree.
  struct Slot {
    std::uint32_t hash = 0;
    std::int32_t first = -1;  // -1: free; -2 - p: the name at p was met a second time already
  };
  Slot* find(QStringView name, std::uint32_t hash);
  void rehash(std::size_t capacity);

  const QStringView* names_;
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

// Names in the order of the pairwise search, each hashed as it is added, while its text is
// still in the cache. The names are only viewed.
struct HashedNames {
  std::vector<QStringView> names;
  std::vector<std::uint32_t> hashes;
  void reserve(std::size_t n) {
    names.reserve(n);
    hashes.reserve(n);
  }
  void add(QStringView name) {
    names.push_back(name);
    hashes.push_back(FirstTwoPositions::Hash(name));
  }
};

// The pair the pairwise search over these names reports: the smallest position whose name
// occurs again, with that next occurrence; {-1, -1} when every name is single.
std::pair<std::int32_t, std::int32_t> FirstRepeatedName(const HashedNames& names);
std::pair<std::int32_t, std::int32_t> FirstRepeatedName(const std::vector<QStringView>& names);

}  // namespace L
