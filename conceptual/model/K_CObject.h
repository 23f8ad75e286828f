#pragma once
// Base of every object of a conceptual model: kind, object number and name. Relations refer to
// their entities by the number.
#include <QString>
#include <cstdint>

namespace K {

// Kind codes of the conceptual side.
enum : std::int32_t {
  kTypEntity = 1,
  kTypRelation = 2,
  kTypTernaereRelation = 8,
  kTypAttrib = 1001,
};

class CObject {
 public:
  CObject(const QString& name, std::int32_t typ, std::int32_t objectId)
      : Typ(typ), Object_ID(objectId), Name(name) {}
  virtual ~CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;

  // Copies kind and name; the number stays.
  void Assign(const CObject& other) {
    Typ = other.Typ;
    Name = other.Name;
  }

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

}  // namespace K
