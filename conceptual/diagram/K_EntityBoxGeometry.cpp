/*
 * Sizes and draws an entity box from its name and shown attributes. Measure gathers the four
 * entity fonts and the widths and heights that setGrenzen and zeichne2 both use, so the drawing
 * fits the size computed earlier. setGrenzen adds the header and one row per shown attribute.
 * zeichne2 appends the frame, the name, the header line, the marks, the attribute names and types,
 * and a divider after the mark column. A weak entity gets a second header line and divider, each 2
 * px off the first.
 */
#include "conceptual/diagram/K_EntityBoxGeometry.h"

#include <algorithm>
#include <climits>

#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_Project.h"
#include "frame/DiagramZoom.h"
#include "frame/EntityBoxShape.h"

namespace K {

namespace {

std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Option 2 or 3 shows key attributes only, 4 none, and any other value all.
bool Shown(const CAttrib& a, std::int32_t option) {
  switch (option) {
    case 2:
    case 3: return a.isPrimaryKey();
    case 4: return false;
    default: return true;
  }
}

// Types appear only with option 5; TypeMode picks how short the name is.
QString TypeText(const CAttrib& a, const TEntityShow& show) {
  return show.ShowOption == 5 ? a.getDataTypNameShort(show.TypeMode) : QString();
}

// What size and drawing both measure.
struct Measures {
  TFontSpec f1, f2, f3, f4;
  std::int64_t nameW = 0;
  std::int64_t headerH = 0;
  std::int64_t markW = 0;
  std::int64_t rowH = 0;
};

Measures Measure(const CEntity& e, const TextMeasurer& m, const TEntityShow& show) {
  Measures r;
  const CProject* p = e.getProject();
  r.f1 = EntityFont(p, 1, show.Zoom);
  r.f2 = EntityFont(p, 2, show.Zoom);
  r.f3 = EntityFont(p, 3, show.Zoom);
  r.f4 = EntityFont(p, 4, show.Zoom);
  r.nameW = m.TextWidth(r.f1, e.getName());
  // The header is the name's text height plus 10 px of padding.
  r.headerH = static_cast<std::int64_t>(m.TextHeight(r.f1, e.getName())) + 10;
  // The mark column is as wide as the wider mark, whether or not any row carries a mark.
  r.markW = std::max(m.TextWidth(r.f2, QStringLiteral("PK")), m.TextWidth(r.f2, QStringLiteral("{M}")));
  if (show.ShowOption != 4) {
    const QString ag = QStringLiteral("Ag");
    // All rows share one height: the tallest of the fonts a row uses, measured on a fixed sample
    // so it does not depend on the attribute's text.
    r.rowH = std::max(m.TextHeight(r.f2, ag), m.TextHeight(r.f3, ag));
    if (show.ShowOption == 5) r.rowH = std::max<std::int64_t>(r.rowH, m.TextHeight(r.f4, ag));
  }
  return r;
}

}  // namespace

TFontSpec EntityFont(const CProject* project, std::int32_t k, std::int32_t zoom) {
  TFontSpec f;
  // Without a project, each font falls back to size 8 zoomed, with the default name and styles.
  if (!project) {
    f.Size = ZoomFontSize(8, zoom);
    return f;
  }
  f.Name = project->getEntityFontName(k);
  f.Size = ZoomFontSize(project->getEntityFontSize(k), zoom);
  f.Bold = project->getEntityFontBold(k) == 1;
  f.Italic = project->getEntityFontItalic(k) == 1;
  return f;
}

TBoxSize setGrenzen(const CEntity& e, const TextMeasurer& m, const TEntityShow& show) {
  const Measures ms = Measure(e, m, show);
  // Leaves 3 px below the header before the first row.
  std::int64_t height = ms.headerH + 3;
  std::int64_t widest = 0;
  if (show.ShowOption != 4) {
    for (std::int32_t i = 0; i < e.getAttribCount(); ++i) {
      const CAttrib* a = e.getAttrib(i);
      if (!Shown(*a, show.ShowOption)) continue;
      std::int64_t row = m.TextWidth(ms.f3, a->getName());
      const QString type = TypeText(*a, show);
      if (!type.isEmpty()) row += m.TextWidth(ms.f4, QStringLiteral(" , ") + type);
      widest = std::max(widest, row);
      // Each row adds its height plus 5 px, the same step zeichne2 moves down per row.
      height += ms.rowH + 5;
    }
    // Adds half a row of padding under the rows; this applies even when no attribute is shown, as
    // long as the option is not 4.
    height += ms.rowH / 2;
  }
  // Example: widest row 120 and marks 18 give 120 + 20 + 18 + 3 = 161; a name 80 wide needs only
  // 90, so the width is 161.
  const std::int64_t width = std::max(widest + 20 + ms.markW + 3, ms.nameW + 10);
  return TBoxSize{Narrow(width), Narrow(height)};
}

void zeichne2(const CEntity& e, const TextMeasurer& m, const TEntityShow& show, TBoxSize size, std::int32_t top,
              std::int32_t left, DrawList& out) {
  const Measures ms = Measure(e, m, show);
  const TEntityBox& box = e.getBox();
  const bool weak = e.isWeakEntity() || e.isWeakByRelation();
  const std::int64_t x = left, y = top, width = size.Width, height = size.Height;
  auto line = [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    out.addLine(QPoint(Narrow(x + x1), Narrow(y + y1)), QPoint(Narrow(x + x2), Narrow(y + y2)), box.LinieColor);
  };
  auto text = [&](std::int64_t tx, std::int64_t ty, const QString& s, const TFontSpec& f, TColor c) {
    out.addText(Narrow(x + tx), Narrow(y + ty), s, f, c, true, box.BackColor);
  };

  AddEntityBoxFrame(out, x, y, width, height, box.LinieColor, box.BackColor, !show.Dragging);
  // The name is centred by its measured width, 5 px below the top.
  text((width - ms.nameW) / 2, 5, e.getName(), ms.f1, box.HeaderColor);
  const std::int64_t hh = ms.headerH;
  if (show.ShowOption != 4) line(0, hh, width, hh);
  if (weak) line(0, hh - 2, width, hh - 2);
  // While dragging, only the frame, the name and the header lines are drawn.
  if (show.Dragging) return;

  const std::int64_t x0 = 5;
  // Names start 10 px after the mark column; the divider stands 5 px after it, halfway between.
  const std::int64_t nameX = x0 + ms.markW + 10;
  std::int64_t rowY = hh + 5;
  if (show.ShowOption != 4) {
    for (std::int32_t i = 0; i < e.getAttribCount(); ++i) {
      const CAttrib* a = e.getAttrib(i);
      if (!Shown(*a, show.ShowOption)) continue;
      // A key that is also multi-valued shows "{M}" written over "PK".
      if (a->isPrimaryKey()) text(x0, rowY, QStringLiteral("PK"), ms.f2, box.PKFKColor);
      if (a->getMultiAttribut()) text(x0, rowY, QStringLiteral("{M}"), ms.f2, box.PKFKColor);
      text(nameX, rowY, a->getName(), ms.f3, box.AttribColor);
      const QString type = TypeText(*a, show);
      if (!type.isEmpty()) {
        // The type follows the name directly at the name's measured width, with " , " drawn in the
        // type font.
        text(nameX + m.TextWidth(ms.f3, a->getName()), rowY, QStringLiteral(" , ") + type, ms.f4, box.DatentypColor);
      }
      rowY += ms.rowH + 5;
    }
    // The divider runs from the header line to 5 px above the bottom.
    line(x0 + ms.markW + 5, hh, x0 + ms.markW + 5, height - 5);
  }
  // The weak entity's second divider lies 2 px left of the first.
  if (weak) line(x0 + ms.markW + 3, hh, x0 + ms.markW + 3, height - 5);
}

}  // namespace K
