/*
 * Computes the size of a table's box and the drawing commands for it. Measure gathers the four
 * zoomed fonts, the header height, the width of the key-mark column and the row height. setGrenzen
 * turns these into a width and height, and zeichne2 uses the same measures to emit lines and text
 * into a DrawList. As a result, rows land where the size left room for them. Arithmetic runs in
 * int64, and Narrow clamps every coordinate that goes out.
 */
#include "logical/diagram/L_EntityLayout.h"

#include <algorithm>
#include <climits>

#include "frame/DiagramZoom.h"
#include "frame/EntityBoxShape.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_Project.h"

namespace L {

namespace {

// Clamps rather than wraps: 3000000000 becomes INT_MAX.
std::int32_t Narrow(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

bool Shown(const CAttrib& a, std::int32_t option) {
  switch (option) {
    case 2: return a.getPrimaryKey() || a.getForeignKey();
    case 3: return a.getPrimaryKey();
    case 4: return false;
    default: return true;
  }
}

// The measures that size and drawing share.
struct Measures {
  // f1 draws the table name, f2 the key marks, f3 the column names and f4 the data types.
  TFontSpec f1, f2, f3, f4;
  std::int64_t h = 0;
  std::int64_t headerBottom = 0;
  std::int64_t keyWidth = 0;
  std::int64_t lineHeight = 0;
};

Measures Measure(const CEntity& t, const TextMeasurer& m, const TEntityShow& show) {
  Measures r;
  const CProject* p = t.getProject();
  r.f1 = EntityFont(p, 1, show.Zoom);
  r.f2 = EntityFont(p, 2, show.Zoom);
  r.f3 = EntityFont(p, 3, show.Zoom);
  r.f4 = EntityFont(p, 4, show.Zoom);
  r.h = m.TextHeight(r.f1, t.getName());
  // 5 pixels above the name and 5 below it.
  r.headerBottom = r.h + 10;
  // Widened at most once, to "PK,FK", when any column is both keys.
  r.keyWidth = m.TextWidth(r.f2, t.isWeakByRelation() ? QStringLiteral("PK,(FK)") : QStringLiteral("PK"));
  for (std::int32_t i = 0; i < t.getAttribCount(); ++i) {
    const CAttrib* a = t.getAttrib(i);
    if (a->getPrimaryKey() && a->getForeignKey()) {
      r.keyWidth = std::max<std::int64_t>(r.keyWidth, m.TextWidth(r.f2, QStringLiteral("PK,FK")));
      break;
    }
  }
  // Option 4 shows no rows, so lineHeight stays 0.
  if (show.ShowOption != 4) {
    const QString ag = QStringLiteral("Ag");
    r.lineHeight = std::max(m.TextHeight(r.f2, ag), m.TextHeight(r.f3, ag));
    // Only option 5 draws types (TypeText), so only then does the type font count.
    if (show.ShowOption == 5) r.lineHeight = std::max<std::int64_t>(r.lineHeight, m.TextHeight(r.f4, ag));
  }
  return r;
}

QString TypeText(const CAttrib& a, const TEntityShow& show) {
  return show.ShowOption == 5 ? a.getDataTypText(show.NameLength) : QString();
}

}  // namespace

TFontSpec EntityFont(const CProject* project, std::int32_t k, std::int32_t zoom) {
  // Kind 5 uses the settings of font 3. Without a project the font is left at its defaults, sized
  // 8 at the zoom.
  const std::int32_t n = k == 5 ? 3 : k;
  TFontSpec f;
  if (!project) {
    f.Size = ZoomFontSize(8, zoom);
    return f;
  }
  f.Name = project->getEntityFontName(n);
  f.Size = ZoomFontSize(project->getEntityFontSize(n), zoom);
  f.Bold = project->getEntityFontBold(n) == 1;
  f.Italic = project->getEntityFontItalic(n) == 1;
  return f;
}

TEntitySize setGrenzen(const CEntity& t, const TextMeasurer& m, const TEntityShow& show) {
  const Measures ms = Measure(t, m, show);
  // With h 12, three shown rows and lineHeight 14, height runs 22 + 3·19 = 79, then 79 + 3 + 7 =
  // 89.
  std::int64_t height = ms.h + 10;
  const std::int64_t minWidth = static_cast<std::int64_t>(m.TextWidth(ms.f1, t.getName())) + 10;
  std::int64_t widest = 0;
  for (std::int32_t i = 0; i < t.getAttribCount(); ++i) {
    const CAttrib* a = t.getAttrib(i);
    if (!Shown(*a, show.ShowOption)) continue;
    std::int64_t row = m.TextWidth(ms.f3, a->getName());
    const QString type = TypeText(*a, show);
    if (!type.isEmpty()) row += m.TextWidth(ms.f4, QStringLiteral(" , ") + type);
    widest = std::max(widest, row);
    height += ms.lineHeight + 5;
  }
  height += 3 + ms.lineHeight / 2;
  // With a widest row of 80 and keyWidth 15, the width is 118, unless the name needs more (its
  // width + 10).
  const std::int64_t width = std::max(widest + 20 + ms.keyWidth + 3, minWidth);
  return TEntitySize{Narrow(width), Narrow(height)};
}

void zeichne2(const CEntity& t, const TextMeasurer& m, const TEntityShow& show, TEntitySize size, std::int32_t top,
              std::int32_t left, DrawList& out) {
  const Measures ms = Measure(t, m, show);
  const TEntityBox& box = t.getBox();
  const bool weak = t.isWeakEntity() || t.isWeakByRelation();
  const std::int64_t x = left, y = top, width = size.Width, height = size.Height;
  auto P = [](std::int64_t px, std::int64_t py) { return QPoint(Narrow(px), Narrow(py)); };
  auto line = [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    out.addLine(P(x1, y1), P(x2, y2), box.LinieColor);
  };
  auto text = [&](std::int64_t tx, std::int64_t ty, const QString& s, const TFontSpec& f, TColor c) {
    out.addText(Narrow(tx), Narrow(ty), s, f, c, true, box.BackColor);
  };

  AddEntityBoxFrame(out, x, y, width, height, box.LinieColor, box.BackColor, !show.Dragging);
  const std::int64_t nameWidth = m.TextWidth(ms.f1, t.getName());
  // The name is centred across the box, 5 below its top.
  text(x + (width - nameWidth) / 2, y + 5, t.getName(), ms.f1, box.HeaderColor);
  const std::int64_t hb = ms.headerBottom;
  if (show.ShowOption != 4) line(x, y + hb, x + width, y + hb);
  if (weak) line(x, y + hb - 2, x + width, y + hb - 2);
  // While dragging, only the frame and the header are drawn.
  if (show.Dragging) return;

  // Starts 5 below the header line and steps lineHeight + 5, the same steps setGrenzen sized for.
  std::int64_t rowY = hb + 5;
  for (std::int32_t i = 0; i < t.getAttribCount(); ++i) {
    const CAttrib* a = t.getAttrib(i);
    if (!Shown(*a, show.ShowOption)) continue;
    QString mark;
    if (a->getPrimaryKey() && a->getForeignKey()) {
      mark = QStringLiteral("PK,FK");
    } else if (a->getPrimaryKey()) {
      mark = QStringLiteral("PK");
    } else if (a->getForeignKey()) {
      mark = t.isWeakByRelation() ? QStringLiteral("FK,(PK)") : QStringLiteral("FK");
    }
    if (!mark.isEmpty()) text(x + 5, y + rowY, mark, ms.f2, box.PKFKColor);
    // Names start 15 right of the mark column; the separator at keyWidth + 10 runs between marks
    // and names.
    const std::int64_t nameX = x + ms.keyWidth + 15;
    // Every foreign-key column of a table weak by relation is named in blue.
    if (a->getForeignKey() && t.isWeakByRelation()) {
      text(nameX, y + rowY, a->getName(), ms.f3, clr::Blue);
    } else {
      text(nameX, y + rowY, a->getName(), ms.f3, box.AttribColor);
    }
    const QString type = TypeText(*a, show);
    if (!type.isEmpty()) {
      // The type directly follows the name, placed by the name's width in f3.
      text(nameX + m.TextWidth(ms.f3, a->getName()), y + rowY, QStringLiteral(" , ") + type, ms.f4, box.DatentypColor);
    }
    rowY += ms.lineHeight + 5;
  }
  if (show.ShowOption != 4) line(x + ms.keyWidth + 10, y + hb, x + ms.keyWidth + 10, y + height - 5);
  if (weak) line(x + ms.keyWidth + 8, y + hb, x + ms.keyWidth + 8, y + height - 5);
}

}  // namespace L
