/*
 * A QTableWidget addressed column first, as Cells(col, row), whose cells that isFixed reports are
 * painted in the button colour by the delegate and never edited. Texts go in and out through Cells
 * and setCells, and the clear and delete methods set the public Change flag. Column fitting
 * measures each cell's text in a font and hands the widths from CurrentWidths to a GridFit
 * function, then writes them back with ApplyWidths. The context menu runs two commands through
 * Guarded: fitting the columns after the fixed ones, and exporting rows to Excel through
 * ExportRows, which can also filter rows by one column's text.
 */
#include "frame/TFOroGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>

#include "frame/ExcelExport.h"
#include "frame/GridFit.h"
#include "platform/Guard.h"
#include "platform/TextRules.h"

namespace {

// Draws the fixed cells in the button colour.
class FixedCellDelegate : public QStyledItemDelegate {
 public:
  // Parented to the grid, so the grid deletes it; grid_ is used only to ask which cells are fixed
  // and for the palette.
  explicit FixedCellDelegate(TOroGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Only the background changes; text, font and alignment come from the base style option.
    if (grid_->isFixed(index.column(), index.row())) option->backgroundBrush = grid_->palette().button();
  }

 private:
  TOroGrid* grid_;
};

}  // namespace

// Starts with 5 × 5 cells, 24-pixel rows and 64-pixel columns; AllEditTriggers lets any click or
// key open an editor, and edit() then refuses fixed cells.
TOroGrid::TOroGrid(QWidget* parent) : QTableWidget(parent), popup_(new QMenu(this)) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setSectionsMovable(false);
  verticalHeader()->setSectionsMovable(true);
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setDefaultSectionSize(64);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  setTabKeyNavigation(true);
  setItemDelegate(new FixedCellDelegate(this));
  QTableWidget::setRowCount(5);
  setColumnCount(5);

  popup_->setObjectName(QStringLiteral("PopupMenu"));
  QAction* fit = popup_->addAction(QStringLiteral("Spaltenbreite optimieren"));
  fit->setObjectName(QStringLiteral("LkSpaltenbreiteOptimieren"));
  popup_->addSeparator();
  QAction* excel = popup_->addAction(QStringLiteral("Export nach Excel"));
  excel->setObjectName(QStringLiteral("LkExportNachExcel"));
  connect(fit, &QAction::triggered, this, [this] { Guarded([this] { LkSpaltenbreiteOptimieren(); }); });
  connect(excel, &QAction::triggered, this, [this] { Guarded([this] { LkExportNachExcel(); }); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  // customContextMenuRequested reports viewport coordinates for a scroll area, so the point is
  // mapped from the viewport to the screen.
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popup_->popup(viewport()->mapToGlobal(pos)); });
}

void TOroGrid::setFixedCols(int n) {
  // A negative count becomes 0, and the repaint lets the delegate recolour the cells at once.
  fixedCols_ = std::max(0, n);
  viewport()->update();
}

void TOroGrid::setFixedRows(int n) {
  fixedRows_ = std::max(0, n);
  viewport()->update();
}

QString TOroGrid::Cells(int col, int row) const {
  // The grid takes (col, row), but QTableWidget::item takes (row, col); a cell without an item
  // reads as empty text.
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void TOroGrid::setCells(int col, int row, const QString& text) {
  // Writes outside the grid are dropped silently, and an empty text on a cell without an item
  // creates no item.
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
  if (QTableWidgetItem* it = item(row, col))
    it->setText(text);
  else if (!text.isEmpty())
    setItem(row, col, new QTableWidgetItem(text));
}

int TOroGrid::Row() const {
  const int r = currentRow();
  // With no current cell (-1), the first row after the fixed ones is reported: with fixedRows_ = 1
  // this gives 1.
  return r >= 0 ? r : fixedRows_;
}

void TOroGrid::setRow(int row) { setCurrentCell(row, Col()); }

int TOroGrid::Col() const {
  const int c = currentColumn();
  return c >= 0 ? c : fixedCols_;
}

void TOroGrid::setCol(int col) { setCurrentCell(Row(), col); }

bool TOroGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // A fixed cell never opens an editor, whatever the trigger.
  if (index.isValid() && isFixed(index.column(), index.row())) return false;
  return QTableWidget::edit(index, trigger, event);
}

void TOroGrid::ClearAll() {
  clearContents();
  Change = true;
}

void TOroGrid::ClearBody() {
  // Row 0 and column 0 always stay, whatever fixedRows_ and fixedCols_ are; the cleared cells keep
  // their items with empty text.
  for (int r = 1; r < rowCount(); ++r)
    for (int c = 1; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
  Change = true;
}

void TOroGrid::ClearCurrentRow() {
  // With no current row, Row() gives fixedRows_, so that row is the one cleared.
  const int r = Row();
  for (int c = 0; c < columnCount(); ++c)
    if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
  Change = true;
}

void TOroGrid::DeleteCurrentRow(bool renumber) {
  const int r = Row();
  // Row() can lie past the last row when fixedRows_ is at least rowCount, so the index is checked
  // first.
  if (r >= 0 && r < rowCount()) {
    removeRow(r);
    // Column 0 of each later row gets its new index: deleting row 3 of 6 writes "3" and "4" into
    // the rows that were 4 and 5.
    if (renumber)
      for (int i = r; i < rowCount(); ++i) setCells(0, i, QString::number(i));
  }
  Change = true;
}

int TOroGrid::TextWidth(const QFont& font, int col, int row) const {
  const QString text = Cells(col, row);
  // An empty cell is measured as one space, so it never counts as zero width.
  return QFontMetrics(font).horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
}

std::vector<int> TOroGrid::CurrentWidths() const {
  std::vector<int> widths(static_cast<std::size_t>(columnCount()));
  for (int c = 0; c < columnCount(); ++c) widths[static_cast<std::size_t>(c)] = columnWidth(c);
  return widths;
}

void TOroGrid::ApplyWidths(const std::vector<int>& widths, int firstCol) {
  // Columns before firstCol keep their width even if the fit changed their entries; a negative
  // firstCol counts as 0.
  for (int c = std::max(0, firstCol); c < static_cast<int>(widths.size()); ++c)
    setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void TOroGrid::AutoSizeColumns(const QWidget* measure) {
  const QFont font = measure ? measure->font() : QApplication::font();
  std::vector<int> widths = CurrentWidths();
  // The grid's own width goes to the fit; the lambda measures cell (c, r) in the chosen font.
  FitAllColumns(widths, rowCount(), width(), [&](int c, int r) { return TextWidth(font, c, r); });
  ApplyWidths(widths, 0);
}

void TOroGrid::AutoSizeColumnsRange(const QWidget* measure, int firstCol, int rowLimit) {
  const QFont font = measure ? measure->font() : QApplication::font();
  std::vector<int> widths = CurrentWidths();
  FitColumnsRange(widths, rowCount(), width(), firstCol, rowLimit, [&](int c, int r) { return TextWidth(font, c, r); });
  ApplyWidths(widths, firstCol);
  viewport()->update();
}

void TOroGrid::LkSpaltenbreiteOptimieren() {
  const QFont font = QApplication::font();
  std::vector<int> widths = CurrentWidths();
  // The application font is used here whatever font the cells show, and widths are written back
  // only from column fixedCols_ + 1 on.
  FitColumnsAfterFixed(widths, rowCount(), fixedCols_, [&](int c, int r) { return TextWidth(font, c, r); });
  ApplyWidths(widths, fixedCols_ + 1);
}

QList<QStringList> TOroGrid::ExportRows(int filterCol, const QString& filterText) const {
  QList<QStringList> rows;
  auto rowTexts = [this](int r) {
    QStringList texts;
    texts.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c) texts.append(Cells(c, r));
    return texts;
  };
  // Row 0 always goes first, whether or not it passes the filter.
  if (rowCount() > 0) rows.append(rowTexts(0));
  for (int r = 1; r < rowCount(); ++r)
    if (filterCol < 0 || TrimControl(Cells(filterCol, r)) == filterText) rows.append(rowTexts(r));
  return rows;
}

void TOroGrid::LkExportNachExcel() { ExportToExcel(ExportRows()); }

// Exports row 0 and the rows whose column col reads text.
void TOroGrid::ExportNachExcelMarkiert(int col, const QString& text) { ExportToExcel(ExportRows(col, text)); }
