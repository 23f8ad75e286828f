#pragma once
// Geometry of a relation diamond: its size from the label, the project's relation font at the
// zoom plus the font step and the project's extra-height factor, and its drawing as a DrawList.
#include <cstdint>

#include "frame/DrawList.h"
#include "frame/EntityBoxShape.h"
#include "platform/TextMeasurer.h"

namespace K {

class CProject;
class CRelationBase;

// The font step that shows the symbol alone, without its text.
constexpr std::int32_t kSymbolOnly = -99;

struct TDiamondShow {
  std::int32_t Zoom = 100;
  // Added to the zoomed font size; kSymbolOnly draws no text.
  std::int32_t FontStep = 1;
};

// The relation font at the zoom with the step added, kept within the drawable sizes.
TFontSpec RelationFont(const CProject* project, std::int32_t zoom, std::int32_t step);

// The extra-height factor as drawn: a stored value that is not finite or outside 0 to 10 counts
// as the default 0.2.
double DiamondFactor(double stored);

// "<label>" when the relation has attributes, else the label.
QString DiamondText(const CRelationBase& relation);

// Only a binary relation has a weak diamond.
bool IsWeakDiamond(const CRelationBase& relation);

EntityBoxSize setGrenzen(const CRelationBase& relation, const TextMeasurer& measurer, const TDiamondShow& show);

// Appends the diamond of that size with its upper left corner at (left, top).
void zeichne2(const CRelationBase& relation, const TextMeasurer& measurer, const TDiamondShow& show, EntityBoxSize size,
              std::int32_t top, std::int32_t left, DrawList& out);

}  // namespace K
