#pragma once
// Geometry of a table box: its size from the table's name and columns, and its drawing as a
// DrawList, both measured through a TextMeasurer with the project's four entity fonts at the
// box's zoom. No widget is involved; the box item only paints what this computes.
#include <cstdint>

#include "frame/EntityBoxShape.h"

namespace L {

class CEntity;
class CProject;

// How a box shows its table. ShowOption: 1 all columns, 2 key columns, 3 primary-key columns,
// 4 name only, 5 all columns with data types. NameLength: 1 to 3 cut type names to 3, 4 or 5
// characters, 4 shows them whole.
struct TEntityShow {
  std::int32_t ShowOption = 1;
  std::int32_t NameLength = 3;
  std::int32_t Zoom = 100;
  // While dragged a box draws only its frame, name and rules, without shadow.
  bool Dragging = false;
};

using TEntitySize = EntityBoxSize;

// Entity font k of the project at the zoom: 1 table name, 2 key marks, 3 column names, 4 data
// types; 5 is font 3 (drawn in blue).
TFontSpec EntityFont(const CProject* project, std::int32_t k, std::int32_t zoom);

TEntitySize setGrenzen(const CEntity& table, const TextMeasurer& measurer, const TEntityShow& show);

// Appends the box of that size with its upper left corner at (left, top).
void zeichne2(const CEntity& table, const TextMeasurer& measurer, const TEntityShow& show, TEntitySize size,
              std::int32_t top, std::int32_t left, DrawList& out);

}  // namespace L
