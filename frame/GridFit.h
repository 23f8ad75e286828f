#pragma once
// The arithmetic of the dialogs' grid, free of widgets: spreadsheet column letters and the three
// ways of fitting column widths to their texts.
#include <QString>
#include <functional>
#include <vector>

// 1 "A" to 26 "Z", then "AA", "AB", ...; "" for numbers below 1.
QString ExcelColumnName(int column);

// The width in pixels of the text in a cell (an empty text measures as one blank).
using CellTextWidth = std::function<int(int col, int row)>;

// All columns over the rows 0 to rowCount - 1 get their widest text + 5; when the grid is wider
// than their sum, (gridWidth - sum - 100) div columnCount is added to each, if at least 1.
void FitAllColumns(std::vector<int>& widths, int rowCount, int gridWidth, const CellTextWidth& textWidth);

// The same from column first on, over the first rowLimit rows; the spare width is divided by
// one more than the number of fitted columns.
void FitColumnsRange(std::vector<int>& widths, int rowCount, int gridWidth, int first, int rowLimit,
                     const CellTextWidth& textWidth);

// The columns from fixedCols + 1 on over all rows; nothing is spread.
void FitColumnsAfterFixed(std::vector<int>& widths, int rowCount, int fixedCols, const CellTextWidth& textWidth);
