#pragma once
// Positions of the diagram's objects by their numbers. The numbers come from the project's
// counter and lie close together, so a table indexed by the number itself finds a position
// with one read; numbers spread too far apart for such a table go to a hash instead.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace K {

class CIdIndex {
 public:
  // Indexes ids[i] at position i. A number given twice keeps its first position; the result
  // says whether every number was new.
  bool Assign(const std::vector<std::int32_t>& ids);
  void Clear();
  // The position of id, or -1.
  std::int32_t Find(std::int32_t id) const {
    if (!Hashed) {
      const std::uint64_t offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(id) - Base);
      return offset < Direct.size() ? Direct[offset] : -1;
    }
    const auto it = Hash.find(id);
    return it == Hash.end() ? -1 : it->second;
  }

 private:
  std::int64_t Base = 0;
  std::vector<std::int32_t> Direct;
  bool Hashed = false;
  std::unordered_map<std::int32_t, std::int32_t> Hash;
};

}  // namespace K
