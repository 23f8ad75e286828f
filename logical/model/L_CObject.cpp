/*
 * Copies kind, object number and name from another object.
 */
#include "logical/model/L_CObject.h"


namespace L {

void CObject::Assign(const CObject& other) {
  Typ = other.Typ;
  Object_ID = other.Object_ID;
  Name = other.Name;
}

}  // namespace L
