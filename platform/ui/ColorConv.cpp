/*
 * Converts TColor values, whose low byte is red, the next green and the next blue, to QColor and
 * back. System colours take their value from the application's palette by mapping their index to a
 * palette role.
 */
#include "platform/ui/ColorConv.h"

#include <QApplication>
#include <QPalette>

namespace {

QPalette::ColorRole RoleForSystemIndex(int index) {
  switch (index) {
    case 0: return QPalette::Mid;             // scroll bar
    case 1:                                   // desktop
    case 4:                                   // menu
    case 15: return QPalette::Button;         // button face
    case 2:
    case 13: return QPalette::Highlight;      // active caption, highlight
    case 5: return QPalette::Base;            // window background
    case 6: return QPalette::Shadow;          // window frame
    case 7:
    case 8: return QPalette::Text;            // menu text, window text
    case 9:
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;           // button shadow
    case 17: return QPalette::PlaceholderText;  // grey text
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;          // button highlight
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
  }
}

}  // namespace

QColor ToQColor(TColor c) {
  // The low byte selects the system colour; an index without its own case gets the Window role.
  if (IsSystemColor(c)) return QApplication::palette().color(RoleForSystemIndex(static_cast<int>(c & 0xFF)));
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Alpha is dropped, and a colour that came from a system role comes back as its plain RGB value,
// no longer a system colour.
TColor FromQColor(const QColor& c) { return RGBColor(c.red(), c.green(), c.blue()); }
