#pragma once
// The width the style asks for to show a grid cell's text whole, with the grid line beside it:
// what the grid's column fitting must reach, measured here through the view's own size hint.
#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "frame/ui/TOroGrid.h"

inline int StyleWidth(const TOroGrid& g, int c, int r) {
  QStyleOptionViewItem option;
  option.initFrom(&g);
  option.widget = &g;
  option.font = g.font();
  option.fontMetrics = QFontMetrics(g.font());
  return g.itemDelegate()->sizeHint(option, g.model()->index(r, c)).width() + (g.showGrid() ? 1 : 0);
}

// The widest over the rows 0 to rows - 1 (all rows when rows is negative).
inline int Widest(const TOroGrid& g, int c, int rows = -1) {
  int w = 0;
  for (int r = 0; r < (rows < 0 ? g.RowCount() : rows); ++r) w = std::max(w, StyleWidth(g, c, r));
  return w;
}
