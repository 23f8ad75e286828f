/*
 * Column letters, and column widths fitted from each cell's measured text. All three fitting ways
 * make each column its widest text plus 5; two of them then spread spare grid width evenly.
 */
#include "frame/GridFit.h"

#include <algorithm>

QString ExcelColumnName(int column) {
  QString name;
  // Bijective base 26: for 28, (27 % 26) gives 'B' and 27 / 26 = 1 gives 'A', so "AB".
  for (int n = column; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
  return name;
}

namespace {

int WidestText(int col, int rows, const CellTextWidth& textWidth) {
  int w = 0;
  for (int r = 0; r < rows; ++r) w = std::max(w, textWidth(col, r));
  return w;
}

// Fits the columns from first on over rows and, when the grid has room, spreads what is left
// over divisor parts.
void FitFrom(std::vector<int>& widths, int first, int rows, int gridWidth, int divisor, const CellTextWidth& textWidth) {
  const int cols = static_cast<int>(widths.size());
  int sum = 0;
  for (int c = first; c < cols; ++c) {
    widths[c] = WidestText(c, rows, textWidth) + 5;
    sum += widths[c];
  }
  // With no room to spare, or no parts to divide into, the widths stay fitted.
  if (gridWidth <= sum || divisor <= 0) return;
  // 100 pixels are kept back. For gridWidth 600, sum 300 and divisor 4, each column gains (600 -
  // 300 - 100) / 4 = 50.
  int extra = gridWidth - sum - 100;
  if (extra < 1) return;
  extra /= divisor;
  for (int c = first; c < cols; ++c) widths[c] += extra;
}

}  // namespace

void FitAllColumns(std::vector<int>& widths, int rowCount, int gridWidth, const CellTextWidth& textWidth) {
  FitFrom(widths, 0, rowCount, gridWidth, static_cast<int>(widths.size()), textWidth);
}

void FitColumnsRange(std::vector<int>& widths, int rowCount, int gridWidth, int first, int rowLimit,
                     const CellTextWidth& textWidth) {
  const int cols = static_cast<int>(widths.size());
  first = std::clamp(first, 0, cols);
  const int rows = std::min(rowLimit, rowCount);
  FitFrom(widths, first, rows, gridWidth, cols - first + 1, textWidth);
}

void FitColumnsAfterFixed(std::vector<int>& widths, int rowCount, int fixedCols, const CellTextWidth& textWidth) {
  const int cols = static_cast<int>(widths.size());
  // Columns up to fixedCols keep their widths; a negative fixedCols starts at column 0.
  for (int c = std::max(0, fixedCols + 1); c < cols; ++c) widths[c] = WidestText(c, rowCount, textWidth) + 5;
}
