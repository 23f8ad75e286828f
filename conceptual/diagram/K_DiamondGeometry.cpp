/*
 * Sizes and draws a relation's diamond. setGrenzen measures the diamond's text in the project's
 * relation font and derives width and height from that width. zeichne2 appends the outline to a
 * DrawList at a given corner, then a second inset outline for a weak relation, then the text. Both
 * use RelationFont, DiamondText and IsWeakDiamond, so the size and the drawing agree; the caller
 * hands the size from setGrenzen on to zeichne2. Coordinates are computed in 64 bits and clamped
 * back to int32 by Narrow.
 */
#include "conceptual/diagram/K_DiamondGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "conceptual/model/K_CRelation.h"
#include "conceptual/model/K_Project.h"
#include "frame/DiagramZoom.h"

namespace K {

namespace {

// Saturates rather than wrapping: 3000000000 becomes INT_MAX.
std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

// Without a project the font keeps TFontSpec's defaults on a base size of 8. The step is added
// after zooming, in 64 bits so a large step cannot overflow, and the sum is then clamped to
// kMinFontSize..kMaxFontSize. Both callers here return before calling this with kSymbolOnly.
TFontSpec RelationFont(const CProject* project, std::int32_t zoom, std::int32_t step) {
  TFontSpec f;
  std::int32_t size = 8;
  if (project) {
    f.Name = project->getRelationFontName();
    size = project->getRelationFontSize();
    // Only a stored 1 counts as set; any other value leaves the style off.
    f.Bold = project->getRelationFontBold() == 1;
    f.Italic = project->getRelationFontItalic() == 1;
  }
  const std::int64_t stepped = static_cast<std::int64_t>(ZoomFontSize(size, zoom)) + step;
  f.Size = static_cast<std::int32_t>(std::clamp<std::int64_t>(stepped, kMinFontSize, kMaxFontSize));
  return f;
}

double DiamondFactor(double stored) {
  if (!std::isfinite(stored) || stored < 0.0 || stored > 10.0) return 0.2;
  return stored;
}

QString DiamondText(const CRelationBase& r) {
  return r.getAttribCount() > 0 ? QStringLiteral("<") + r.getLabelname() + QStringLiteral(">") : r.getLabelname();
}

bool IsWeakDiamond(const CRelationBase& r) {
  // The cast runs only after the type check, because && stops at a false first operand.
  return r.getTyp() == kTypRelation && static_cast<const CRelation&>(r).getWeakRelation();
}

EntityBoxSize setGrenzen(const CRelationBase& r, const TextMeasurer& m, const TDiamondShow& show) {
  // Symbol only gives a fixed 25 x 25 diamond, and no text is measured.
  if (show.FontStep == kSymbolOnly) return EntityBoxSize{25, 25};
  const CProject* p = r.getProject();
  const double factor = DiamondFactor(p ? p->getZusatzFaktorY() : 0.2);
  // Example: text 100 px wide with factor 0.2 gives height trunc(20) + 50 = 70 and width 150.
  const std::int64_t w = m.TextWidth(RelationFont(p, show.Zoom, show.FontStep), DiamondText(r));
  // w is at most an int32 and the factor at most 10, so the product fits a double exactly enough.
  std::int64_t height = static_cast<std::int64_t>(std::trunc(static_cast<double>(w) * factor)) + 50;
  std::int64_t width = w + 50;
  // zeichne2 insets the weak diamond's inner outline by 7 px at each side and 4 px at top and
  // bottom, so the box grows by 14 and 8.
  if (IsWeakDiamond(r)) {
    height += 8;
    width += 14;
  }
  return EntityBoxSize{Narrow(width), Narrow(height)};
}

void zeichne2(const CRelationBase& r, const TextMeasurer& m, const TDiamondShow& show, EntityBoxSize size,
              std::int32_t top, std::int32_t left, DrawList& out) {
  const TDiamondBox& box = r.getBox();
  const bool weak = IsWeakDiamond(r);
  // H3 keeps the outline 3 px short of the box's height; the four corners lie at the middles of
  // the box's sides.
  const std::int64_t x = left, y = top, W = size.Width, H3 = static_cast<std::int64_t>(size.Height) - 3;
  auto P = [&](std::int64_t px, std::int64_t py) { return QPoint(Narrow(x + px), Narrow(y + py)); };
  out.addPolygon({P(W / 2, 0), P(W, H3 / 2), P(W / 2, H3), P(0, H3 / 2)}, box.LinieColor, box.BackColor);
  if (weak) {
    out.addPolygon({P(W / 2, 4), P(W - 7, H3 / 2), P(W / 2, H3 - 4), P(7, H3 / 2)}, box.LinieColor, box.BackColor);
  }
  if (show.FontStep == kSymbolOnly) return;
  const TFontSpec font = RelationFont(r.getProject(), show.Zoom, show.FontStep);
  const QString text = DiamondText(r);
  const std::int64_t th = m.TextHeight(font, text);
  const std::int64_t tx = weak ? 32 : 25;
  // A weak diamond centres the text in the full height and starts it at x 32 instead of 25;
  // otherwise the text sits 5 px higher. Example: height 70 and text 14 give y 28 when weak and
  // (70 - 14 - 5) / 2 = 25 otherwise.
  const std::int64_t ty = weak ? (size.Height - th) / 2 : (size.Height - th - 5) / 2;
  out.addText(Narrow(x + tx), Narrow(y + ty), text, font, box.FontColor, false, box.BackColor);
}

}  // namespace K
