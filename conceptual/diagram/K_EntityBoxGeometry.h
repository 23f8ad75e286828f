#pragma once
// Geometry of an entity box: its size from the entity's name and attributes, and its drawing as
// a DrawList, both measured through a TextMeasurer with the project's four entity fonts at the
// box's zoom. The box item only paints what this computes.
#include <cstdint>

#include "frame/EntityBoxShape.h"

namespace K {

class CEntity;
class CProject;

// How a box shows its entity. ShowOption: 1 all attributes, 2 and 3 key attributes, 4 the name
// only, 5 all attributes with data types. TypeMode: 1 to 3 cut type names to 3, 4 or 5
// characters, 4 shows them whole.
struct TEntityShow {
  std::int32_t ShowOption = 1;
  std::int32_t TypeMode = 3;
  std::int32_t Zoom = 100;
  // While dragged a box draws its frame, name and header lines only, without shadow.
  bool Dragging = false;
};

using TBoxSize = EntityBoxSize;

// Entity font k of the project at the zoom: 1 name, 2 key marks, 3 attribute names, 4 data
// types. Colours are the box's, not the font's, and are left to the caller.
TFontSpec EntityFont(const CProject* project, std::int32_t k, std::int32_t zoom);

TBoxSize setGrenzen(const CEntity& entity, const TextMeasurer& measurer, const TEntityShow& show);

// Appends the box of that size with its upper left corner at (left, top).
void zeichne2(const CEntity& entity, const TextMeasurer& measurer, const TEntityShow& show, TBoxSize size,
              std::int32_t top, std::int32_t left, DrawList& out);

}  // namespace K
