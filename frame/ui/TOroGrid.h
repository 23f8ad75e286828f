#pragma once
// The string grid of the dialogs. Row 0 and column 0 are ordinary cells addressed like the
// others ("fixed": not editable, drawn like buttons). A pop-up menu fits the column widths and
// exports the grid into a spreadsheet.
// A grid only shows: its cells take no typing and its rows do not move by dragging. A dialog that
// reads typed cells back turns editing on itself (setEditTriggers); fixed cells stay uneditable.
#include <QFont>
#include <QTableWidget>
#include <optional>

class QMenu;
class QTableView;

class TOroGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TOroGrid(QWidget* parent = nullptr);
  ~TOroGrid() override;

  // Set by the clearing and deleting operations; nothing else reads or resets it.
  bool Change = false;

  int ColCount() const { return columnCount(); }
  void setColCount(int n) { setColumnCount(n); }
  int RowCount() const { return rowCount(); }
  void setRowCount(int n) { QTableWidget::setRowCount(n); }
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);
  bool isFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }

  QString Cells(int col, int row) const;
  void setCells(int col, int row, const QString& text);
  // The current row and column; the first non-fixed cell when none is current.
  int Row() const;
  void setRow(int row);
  int Col() const;
  void setCol(int col);
  int ColWidths(int col) const { return columnWidth(col); }
  void setColWidths(int col, int width) { setColumnWidth(col, width); }

  void ClearAll();
  void ClearBody();
  void ClearCurrentRow();
  // Removes the current row; with renumber, column 0 of the rows from it on gets their numbers.
  void DeleteCurrentRow(bool renumber);

  // Text widths are measured in the font of measure (the grid's default font when nullptr).
  void AutoSizeColumns(const QWidget* measure);
  // A grid hidden when it is sized (its dialog not shown yet, or on a page not shown) fits its
  // columns again when it shows, against the width it has then.
  void AutoSizeColumnsRange(const QWidget* measure, int firstCol, int rowLimit);

  // Every column narrower than one of its texts grows until that text shows whole; none shrinks.
  void WidenColumnsToText();

  // The pop-up commands "Spaltenbreite optimieren" and "Export nach Excel".
  void LkSpaltenbreiteOptimieren();
  void LkExportNachExcel();
  // The export of the header and of the rows whose cell in col, trimmed, equals text.
  void ExportNachExcelMarkiert(int col, const QString& text);

  QMenu* popupMenu() const { return popup_; }
  // The rows as the export writes them: row 0 first.
  QList<QStringList> ExportRows(int filterCol = -1, const QString& filterText = QString()) const;

  // The width a column needs to show the cell's text whole in font: the text (one blank when
  // empty) with the style's cell margins and the grid line.
  int CellTextWidth(const QFont& font, int col, int row) const;

  using QTableWidget::scrollTo;
  // Keeps the cell clear of the fixed rows and columns, which stay in place above the others.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 signals:
  // A double click on any cell of a row below the fixed rows, its fixed cells included; the row
  // is the current one by then. The dialogs' "Edit" listens here.
  void rowDoubleClicked(int row);

 protected:
  using QTableWidget::edit;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void updateGeometries() override;
  void showEvent(QShowEvent* event) override;

 private:
  // The width the texts are spread over: the grid's inner width once its form is laid out.
  int GridWidth() const;
  std::vector<int> CurrentWidths() const;
  void ApplyWidths(const std::vector<int>& widths, int firstCol);
  struct RangeFit {
    QFont font;
    int firstCol;
    int rowLimit;
  };
  void FitRange(const RangeFit& fit);
  QTableView* MakeFrozenPart();
  void SyncFrozenParts();
  void SyncFrozenColumns(int first, int last);
  void SyncFrozenRows(int first, int last);
  void PlaceFrozenParts();
  int FixedWidth() const;
  int FixedHeight() const;

  int fixedCols_ = 1;
  int fixedRows_ = 1;
  QMenu* popup_;
  // The range fit made while the grid was hidden, made again when it shows.
  std::optional<RangeFit> owedFit_;
  // Views over the same cells that stay in place while the grid scrolls: the fixed columns
  // (scrolled up and down with the grid), the fixed rows (scrolled sideways) and their corner.
  QTableView* frozenCols_ = nullptr;
  QTableView* frozenRows_ = nullptr;
  QTableView* frozenCorner_ = nullptr;
};
