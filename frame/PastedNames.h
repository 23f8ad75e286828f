#pragma once
// The names pasted entities get. A name that an entity of the model or one pasted before has,
// without regard to the case of ASCII letters, gets "_Kopie" after it, with a note, again while
// the name is taken, within the longest name the model takes. The model's names are hashed once
// per paste, so pasting many entities does not walk the whole list for each.
#include <QString>
#include <cstdint>

#include "frame/TakenNames.h"

class PastedNames {
 public:
  // entities: the model's list, read once; its objects have getName(). maxLength: the longest
  // name the model takes; below 1 there is no limit.
  template <typename EntityList>
  PastedNames(const EntityList& entities, std::int32_t maxLength) : MaxLength(Limit(maxLength)) {
    Names.reserve(entities.size());
    for (const auto* e : entities) Names.add(e->getName());
  }

  // The longest name a pasted name may have.
  std::int32_t maxLength() const { return MaxLength; }

  // The name of an entity pasted as name, taken from then on. Where "_Kopie" k times leaves no
  // room before it, the name of the last "_Kopie" is numbered "_2", "_3", ... instead.
  QString Take(const QString& name);

 private:
  static std::int32_t Limit(std::int32_t maxLength);

  TakenNames Names;
  std::int32_t MaxLength;
};
