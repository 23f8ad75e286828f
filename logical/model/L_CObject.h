#pragma once
// Base of every object of a logical model: kind, object number and name. Tables, relations
// and attributes refer to one another by the number.
#include <QString>
#include <cstdint>

#include "frame/ModelFileValues.h"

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

class CObject {
 public:
  CObject(const QString& name, std::int32_t typ, std::int32_t objectId)
      : Typ(typ), Object_ID(objectId), Name(name) {}
  virtual ~CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

  // Copies number, kind and name.
  void Assign(const CObject& other);

  void setObject_ID(std::int32_t id) { Object_ID = id; }
  std::int32_t getObject_ID() const { return Object_ID; }
  void setName(const QString& name) { Name = name; }
  const QString& getName() const { return Name; }
  std::int32_t getTyp() const { return Typ; }

  // Opens the object's property dialog.
  virtual void Edit() = 0;

 private:
  std::int32_t Typ;
  std::int32_t Object_ID;
  QString Name;
};

}  // namespace L
