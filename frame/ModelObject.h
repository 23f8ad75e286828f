#pragma once
// Base of every object of a model of either kind: kind, object number and name. Objects refer to
// one another by the number; the tree of a pane tells them apart by kind and number together.
#include <QString>
#include <cstdint>

class ModelObject {
 public:
  ModelObject(const QString& name, std::int32_t typ, std::int32_t objectId)
      : Typ(typ), Object_ID(objectId), Name(name) {}
  virtual ~ModelObject() = default;
  ModelObject(const ModelObject&) = delete;
  ModelObject& operator=(const ModelObject&) = delete;

  void setObject_ID(std::int32_t id) { Object_ID = id; }
  std::int32_t getObject_ID() const { return Object_ID; }
  void setName(const QString& name) { Name = name; }
  const QString& getName() const { return Name; }
  std::int32_t getTyp() const { return Typ; }

  // Opens the object's property dialog.
  virtual void Edit() = 0;

 protected:
  // Copies kind and name; the number stays.
  void assignKindAndName(const ModelObject& other) {
    Typ = other.Typ;
    Name = other.Name;
  }

 private:
  std::int32_t Typ;
  std::int32_t Object_ID;
  QString Name;
};
