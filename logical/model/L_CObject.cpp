#include "logical/model/L_CObject.h"

#include "frame/ModelFileValues.h"
#include "platform/IOError.h"

namespace L {

void CObject::Assign(const CObject& other) {
  Typ = other.Typ;
  Object_ID = other.Object_ID;
  Name = other.Name;
}

std::int32_t ReadRecordVersion(BinReader& file, std::int32_t newest) {
  const std::int32_t version = file.readInt32();
  if (version > newest) throw IOError::Code(100);
  return version;
}

}  // namespace L
