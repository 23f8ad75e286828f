#pragma once
// Base of every object of a logical model: kind, object number and name. Tables, relations
// and attributes refer to one another by the number.
#include <cstdint>

#include "frame/ModelFileValues.h"
#include "frame/ModelObject.h"

namespace L {

// Kind codes of the logical side.
enum : std::int32_t {
  kTypEntity = 1,
  kTypRelation = 2,
  kTypDomain = 3,
  kTypGenerator = 4,
  kTypSequenz = 5,
  kTypAttrib = 1001,
};

class CObject : public ModelObject {
 public:
  using ModelObject::ModelObject;

  // Copies number, kind and name.
  void Assign(const CObject& other) {
    assignKindAndName(other);
    setObject_ID(other.getObject_ID());
  }
};

}  // namespace L
