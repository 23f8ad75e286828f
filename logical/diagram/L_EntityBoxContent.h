#pragma once
// What the box of a table shows: its name, the project's four entity fonts at the box's zoom
// and one row per shown column with its key marks. The kit measures and draws it
// (MeasureEntityBox, DrawEntityBox); no widget is involved.
#include "frame/EntityBoxShape.h"

namespace L {

class CEntity;

EntityBoxContent MakeBoxContent(const CEntity& table, const TEntityShow& show);

}  // namespace L
