/*
 * Measures and draws the entity box from an EntityBoxContent. Size and drawing both take their
 * header height, name width, mark-column width and row height from Measure, so a drawing fits its
 * size only when it gets the same content and measurer. Coordinates are added in 64 bits and
 * narrowed to int32 only at the end.
 */
#include "frame/EntityBoxShape.h"

#include <algorithm>
#include <climits>

#include "frame/DiagramZoom.h"
#include "frame/EntityBase.h"
#include "frame/EntityBoxRecord.h"
#include "frame/ProjectProperties.h"

namespace {

// Clamps to the int32 range instead of wrapping, so a very large box or offset gives edge
// coordinates.
std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

QPoint P(std::int64_t x, std::int64_t y) { return QPoint(Narrow(x), Narrow(y)); }

void AddFrame(DrawList& out, std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, TColor line,
              TColor back, bool shadow) {
  // The octagon leaves the last 3 pixels of the size free for the shadow band. For width 100 the
  // outline spans x to x + 97 and the shadow reaches x + 100.
  const std::int64_t W = width - 3, H = height - 3;
  out.addPolygon({P(x + 5, y), P(x + W - 5, y), P(x + W, y + 5), P(x + W, y + H - 5), P(x + W - 5, y + H),
                  P(x + 5, y + H), P(x, y + H - 5), P(x, y + 5)},
                 line, back);
  if (shadow) {
    out.addPolygon({P(x + W, y + 5), P(x + W + 3, y + 8), P(x + W + 3, y + H - 2), P(x + W - 2, y + H + 3),
                    P(x + 8, y + H + 3), P(x + 5, y + H), P(x + W - 5, y + H), P(x + W, y + H - 5)},
                   line, line);
  }
}

// What size and drawing both measure.
struct Measures {
  std::int64_t nameW = 0;
  std::int64_t headerH = 0;
  std::int64_t markW = 0;
  std::int64_t rowH = 0;
};

Measures Measure(const EntityBoxContent& c, const TextMeasurer& m) {
  Measures r;
  r.nameW = m.TextWidth(c.Fonts[0], c.Name);
  r.headerH = static_cast<std::int64_t>(m.TextHeight(c.Fonts[0], c.Name)) + 10;
  for (qsizetype i = 0; i < c.MarkSamples.size(); ++i) {
    const std::int64_t w = m.TextWidth(c.Fonts[1], c.MarkSamples[i]);
    // The first sample sets the width and later ones can only widen it; without samples markW
    // stays 0.
    r.markW = i == 0 ? w : std::max(r.markW, w);
  }
  // With the name only, rowH stays 0.
  if (!c.NameOnly) {
    const QString ag = QStringLiteral("Ag");
    r.rowH = std::max(m.TextHeight(c.Fonts[1], ag), m.TextHeight(c.Fonts[2], ag));
    if (c.TypesShown) r.rowH = std::max<std::int64_t>(r.rowH, m.TextHeight(c.Fonts[3], ag));
  }
  return r;
}

QString TypeSuffix(const EntityBoxRow& row) { return QStringLiteral(" , ") + row.Type; }

}  // namespace

TFontSpec EntityBoxFont(const ProjectProperties* project, std::int32_t k, std::int32_t zoom) {
  // Font 5 reads the settings of font 3.
  if (k == 5) k = 3;
  TFontSpec f;
  if (!project) {
    f.Size = ZoomFontSize(8, zoom);
    return f;
  }
  f.Name = project->getEntityFontName(k);
  f.Size = ZoomFontSize(project->getEntityFontSize(k), zoom);
  // Only a stored 1 means bold (or italic below); any other value means not.
  f.Bold = project->getEntityFontBold(k) == 1;
  f.Italic = project->getEntityFontItalic(k) == 1;
  return f;
}

EntityBoxContent EntityBoxContentOf(const EntityBase& entity, const ProjectProperties* project,
                                    const TEntityShow& show) {
  EntityBoxContent c;
  c.Name = entity.getName();
  for (std::int32_t k = 1; k <= 4; ++k) c.Fonts[k - 1] = EntityBoxFont(project, k, show.Zoom);
  c.Weak = entity.isWeak();
  c.NameOnly = show.ShowOption == 4;
  c.TypesShown = show.ShowOption == 5;
  return c;
}

EntityBoxSize MeasureEntityBox(const EntityBoxContent& c, const TextMeasurer& m) {
  const Measures ms = Measure(c, m);
  // Header plus 3, then rowH + 5 per row, then half a row. For headerH 24, rowH 14 and two rows:
  // 27 + 38 + 7 = 72.
  std::int64_t height = ms.headerH + 3;
  std::int64_t widest = 0;
  if (!c.NameOnly) {
    for (const EntityBoxRow& row : c.Rows) {
      std::int64_t w = m.TextWidth(c.Fonts[2], row.Name);
      if (!row.Type.isEmpty()) w += m.TextWidth(c.Fonts[3], TypeSuffix(row));
      widest = std::max(widest, w);
      height += ms.rowH + 5;
    }
    height += ms.rowH / 2;
  }
  // Room for the marks, gaps and the widest row, but never narrower than the name plus 10. For
  // widest 60, markW 15 and nameW 80: max(98, 90) = 98.
  const std::int64_t width = std::max(widest + 20 + ms.markW + 3, ms.nameW + 10);
  return EntityBoxSize{Narrow(width), Narrow(height)};
}

void DrawEntityBox(const EntityBoxContent& c, const TextMeasurer& m, const TEntityBox& box, EntityBoxSize size,
                   std::int32_t top, std::int32_t left, bool dragging, DrawList& out) {
  const Measures ms = Measure(c, m);
  const std::int64_t x = left, y = top, width = size.Width, height = size.Height;
  auto line = [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    out.addLine(P(x + x1, y + y1), P(x + x2, y + y2), box.LinieColor);
  };
  auto text = [&](std::int64_t tx, std::int64_t ty, const QString& s, const TFontSpec& f, TColor colour) {
    out.addText(Narrow(x + tx), Narrow(y + ty), s, f, colour, true, box.BackColor);
  };

  AddFrame(out, x, y, width, height, box.LinieColor, box.BackColor, !dragging);
  // The name is centred on the whole width, so a name wider than the box starts left of it.
  text((width - ms.nameW) / 2, 5, c.Name, c.Fonts[0], box.HeaderColor);
  const std::int64_t hh = ms.headerH;
  if (!c.NameOnly) line(0, hh, width, hh);
  // The second rule of a weak box lies 2 pixels above the header rule.
  if (c.Weak) line(0, hh - 2, width, hh - 2);
  // A dragged box ends here, without rows or separators.
  if (dragging) return;

  const std::int64_t x0 = 5;
  const std::int64_t nameX = x0 + ms.markW + 10;
  std::int64_t rowY = hh + 5;
  if (!c.NameOnly) {
    for (const EntityBoxRow& row : c.Rows) {
      // Every mark starts at the same x, so marks overlap rather than line up.
      for (const QString& mark : row.Marks) text(x0, rowY, mark, c.Fonts[1], box.PKFKColor);
      text(nameX, rowY, row.Name, c.Fonts[2], row.NameColor.value_or(box.AttribColor));
      if (!row.Type.isEmpty()) {
        // The type suffix starts right after the name, measured in the attribute-name font.
        text(nameX + m.TextWidth(c.Fonts[2], row.Name), rowY, TypeSuffix(row), c.Fonts[3], box.DatentypColor);
      }
      rowY += ms.rowH + 5;
    }
    // The separator runs between the mark column and the names, 5 pixels before nameX, down to 5
    // pixels above the bottom.
    line(x0 + ms.markW + 5, hh, x0 + ms.markW + 5, height - 5);
  }
  if (c.Weak) line(x0 + ms.markW + 3, hh, x0 + ms.markW + 3, height - 5);
}
