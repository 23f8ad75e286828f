#pragma once
// Base of every object of a conceptual model: kind, object number and name. Relations refer to
// their entities by the number.
#include <cstdint>

#include "frame/ModelObject.h"

namespace K {

// Kind codes of the conceptual side.
enum : std::int32_t {
  kTypEntity = 1,
  kTypRelation = 2,
  kTypTernaereRelation = 8,
  kTypAttrib = 1001,
};

class CObject : public ModelObject {
 public:
  using ModelObject::ModelObject;

  // Copies kind and name; the number stays.
  void Assign(const CObject& other) { assignKindAndName(other); }
};

}  // namespace K
