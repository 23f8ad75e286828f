#pragma once
// What the box of an entity shows: its name, the project's four entity fonts at the box's zoom
// and one row per shown attribute with its key and multi-value marks. The kit measures and
// draws it (MeasureEntityBox, DrawEntityBox); no widget is involved.
#include "frame/EntityBoxShape.h"

namespace K {

class CEntity;

EntityBoxContent MakeBoxContent(const CEntity& entity, const TEntityShow& show);

}  // namespace K
