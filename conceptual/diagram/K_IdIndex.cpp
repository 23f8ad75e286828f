/*
 * Fills CIdIndex's lookup from a list of numbers. It uses a direct table starting at the smallest
 * number when the range is dense enough, and a hash otherwise; Find reads whichever of the two
 * Assign filled.
 */
#include "conceptual/diagram/K_IdIndex.h"

#include <algorithm>

namespace K {

bool CIdIndex::Assign(const std::vector<std::int32_t>& ids) {
  // Clearing first keeps an earlier table or hash from lingering.
  Clear();
  if (ids.empty()) return true;
  const auto [lo, hi] = std::minmax_element(ids.begin(), ids.end());
  // The span is computed in 64 bits because INT_MIN to INT_MAX would overflow int32.
  const std::int64_t span = static_cast<std::int64_t>(*hi) - *lo + 1;
  // A table may hold a few empty entries per object; numbers spread further apart are hashed.
  const std::int64_t limit = 16 * static_cast<std::int64_t>(ids.size()) + 1024;
  bool unique = true;
  if (span <= limit) {
    Base = *lo;
    Direct.assign(static_cast<std::size_t>(span), -1);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      std::int32_t& position = Direct[static_cast<std::size_t>(ids[i] - Base)];
      // -1 marks an empty entry, so a value of 0 or more means the number was already seen.
      if (position >= 0) {
        unique = false;
      } else {
        position = static_cast<std::int32_t>(i);
      }
    }
  } else {
    Hashed = true;
    Hash.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // emplace leaves an existing key untouched and returns false for it.
      if (!Hash.emplace(ids[i], static_cast<std::int32_t>(i)).second) unique = false;
    }
  }
  return unique;
}

void CIdIndex::Clear() {
  Base = 0;
  Direct.clear();
  Hashed = false;
  Hash.clear();
}

}  // namespace K
