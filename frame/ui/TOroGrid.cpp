/*
 * Implements a table whose first fixedRows_ rows and fixedCols_ columns stay put while the rest
 * scrolls. Three extra views share the grid's model and lie over its viewport: one for the fixed
 * columns, one for the fixed rows and one for the corner. Header, model and scroll bar signals
 * keep their sizes, hidden sections, geometry and offsets in step. Cells and setCells take the
 * column first. Column fitting measures cells with CellTextWidth and hands the widths to GridFit,
 * and a fit asked for while hidden waits for showEvent.
 */
#include "frame/ui/TOroGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <utility>

#include "frame/ExcelExport.h"
#include "frame/GridFit.h"
#include "platform/Guard.h"
#include "platform/TextRules.h"

namespace {

// Draws the fixed cells in the button colour.
class FixedCellDelegate : public QStyledItemDelegate {
 public:
  // The delegate is parented to the grid, and it keeps the grid to ask which cells are fixed.
  explicit FixedCellDelegate(TOroGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The same delegate type paints the grid and every frozen part, so a fixed cell gets the
    // button brush in whichever view draws it.
    if (grid_->isFixed(index.column(), index.row())) option->backgroundBrush = grid_->palette().button();
  }

 private:
  TOroGrid* grid_;
};

}  // namespace

TOroGrid::TOroGrid(QWidget* parent) : QTableWidget(parent), popup_(new QMenu(this)) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setSectionsMovable(false);
  verticalHeader()->setSectionsMovable(false);
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setDefaultSectionSize(64);
  // Selection is one contiguous block of cells, and no user action opens an editor.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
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
  // The menu opens at the click point, mapped from viewport to screen coordinates.
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popup_->popup(viewport()->mapToGlobal(pos)); });

  // Pixel scrolling keeps the grid and its fixed parts at the same offsets.
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  // The parts are children of the grid made after it, so they can lie above its viewport. Each one
  // copies the pixel scroll mode set just before.
  frozenCols_ = MakeFrozenPart();
  frozenRows_ = MakeFrozenPart();
  frozenCorner_ = MakeFrozenPart();
  // Each part follows only the axis it scrolls along: the fixed-columns part scrolls vertically,
  // the fixed-rows part horizontally, and the corner never scrolls.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozenCols_->verticalScrollBar(), &QScrollBar::setValue);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozenRows_->horizontalScrollBar(), &QScrollBar::setValue);
  // A resized grid column or row is copied to all three parts. They are then placed again, since
  // the fixed width or height may have changed.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int w) {
    for (QTableView* v : {frozenCols_, frozenRows_, frozenCorner_}) v->setColumnWidth(col, w);
    PlaceFrozenParts();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int h) {
    for (QTableView* v : {frozenCols_, frozenRows_, frozenCorner_}) v->setRowHeight(row, h);
    PlaceFrozenParts();
  });
  // Inserted rows and columns get their hidden state and size, removal only re-places the parts,
  // and a reset syncs everything again.
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { SyncFrozenRows(first, last); });
  connect(model(), &QAbstractItemModel::columnsInserted, this,
          [this](const QModelIndex&, int first, int last) { SyncFrozenColumns(first, last); });
  connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { PlaceFrozenParts(); });
  connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { PlaceFrozenParts(); });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { SyncFrozenParts(); });
  SyncFrozenParts();
  // The fixed parts pass their double clicks on here; they select nothing themselves.
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    // Double clicks on fixed rows are ignored. Any other double click makes its row current,
    // keeping the current column, before rowDoubleClicked is emitted.
    if (!index.isValid() || index.row() < fixedRows_) return;
    setRow(index.row());
    emit rowDoubleClicked(index.row());
  });
}

TOroGrid::~TOroGrid() {
  // The views' parts outlive this object's own destructor; their signals must not reach it then.
  for (QObject* sender : std::initializer_list<QObject*>{horizontalHeader(), verticalHeader(), model(),
                                                         horizontalScrollBar(), verticalScrollBar()})
    disconnect(sender, nullptr, this, nullptr);
}

// Makes an overlay view on the grid's model with no headers, frame, focus, selection or scroll
// bars. Its offsets are driven only by the grid, and its context menu and double clicks lead back
// to the grid.
QTableView* TOroGrid::MakeFrozenPart() {
  auto* part = new QTableView(this);
  part->setModel(model());
  part->setItemDelegate(new FixedCellDelegate(this));
  part->horizontalHeader()->hide();
  part->verticalHeader()->hide();
  part->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  part->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
  part->setFrameShape(QFrame::NoFrame);
  part->setFocusPolicy(Qt::NoFocus);
  part->setEditTriggers(NoEditTriggers);
  part->setSelectionMode(NoSelection);  // fixed cells are never drawn selected
  part->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  part->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  part->setHorizontalScrollMode(ScrollPerPixel);
  part->setVerticalScrollMode(ScrollPerPixel);
  part->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(part, &QWidget::customContextMenuRequested, this,
          [this, part](const QPoint& pos) { popup_->popup(part->viewport()->mapToGlobal(pos)); });
  // Signal to signal: the part's double click re-emits the grid's own doubleClicked, so the
  // handler in the constructor serves all views.
  connect(part, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
  return part;
}

// Each part shows only its own rows and columns, at the grid's sizes.
void TOroGrid::SyncFrozenColumns(int first, int last) {
  // Nothing is synced until the corner exists; it is the last part made, so then all three exist.
  if (!frozenCorner_) return;
  for (QTableView* v : {frozenCols_, frozenRows_, frozenCorner_})
    for (int c = first; c <= last && c < columnCount(); ++c) {
      // The fixed-rows part shows every column, and the other two show only columns below
      // fixedCols_. With fixedCols_ 1, column 0 shows in all three parts but column 2 shows only
      // in the fixed-rows part.
      v->setColumnHidden(c, v != frozenRows_ && c >= fixedCols_);
      v->setColumnWidth(c, columnWidth(c));
    }
  PlaceFrozenParts();
}

void TOroGrid::SyncFrozenRows(int first, int last) {
  if (!frozenCorner_) return;
  for (QTableView* v : {frozenCols_, frozenRows_, frozenCorner_})
    for (int r = first; r <= last && r < rowCount(); ++r) {
      // This mirrors the column rule: the fixed-columns part shows every row, and the other two
      // show only rows below fixedRows_.
      v->setRowHidden(r, v != frozenCols_ && r >= fixedRows_);
      v->setRowHeight(r, rowHeight(r));
    }
  PlaceFrozenParts();
}

void TOroGrid::SyncFrozenParts() {
  // With no columns or rows, last is -1 and the loops do nothing.
  SyncFrozenColumns(0, columnCount() - 1);
  SyncFrozenRows(0, rowCount() - 1);
}

int TOroGrid::FixedWidth() const {
  int w = 0;
  // Sums the widths of the fixed columns that exist. Column widths 64 and 30 with fixedCols_ 2
  // give 94, and fixedCols_ 9 on a 5-column grid sums all five.
  for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) w += columnWidth(c);
  return w;
}

int TOroGrid::FixedHeight() const {
  int h = 0;
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) h += rowHeight(r);
  return h;
}

// Every part starts at the viewport's top-left. The fixed-columns part spans the full height at
// width w, the fixed-rows part the full width at height h, and the corner covers w by h. Both
// extents are capped at the viewport size, and a part with no extent is hidden.
void TOroGrid::PlaceFrozenParts() {
  if (!frozenCorner_) return;
  const QRect area = viewport()->geometry();
  const int w = std::min(FixedWidth(), area.width());
  const int h = std::min(FixedHeight(), area.height());
  frozenCols_->setGeometry(area.x(), area.y(), w, area.height());
  frozenRows_->setGeometry(area.x(), area.y(), area.width(), h);
  frozenCorner_->setGeometry(area.x(), area.y(), w, h);
  frozenCols_->setVisible(w > 0);
  frozenRows_->setVisible(h > 0);
  frozenCorner_->setVisible(w > 0 && h > 0);
  frozenCols_->raise();
  frozenRows_->raise();
  // The corner is raised last, so it covers where the other two parts overlap.
  frozenCorner_->raise();
  // The offsets are copied again because new geometry can change the parts' scroll ranges.
  frozenCols_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  frozenRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void TOroGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  // Runs after Qt has laid out the viewport and scroll bars, so the parts follow every layout
  // change.
  PlaceFrozenParts();
}

void TOroGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  if (!index.isValid() || isFixed(index.column(), index.row())) return;
  // A cell that ended up beneath the fixed rows or columns is scrolled out from under them.
  const QRect cell = visualRect(index);
  // The visual rect is in viewport coordinates. With fixed rows 24 high and the cell's top at 10,
  // the scroll value drops by 14, so the cell's top lands at 24.
  if (cell.top() < FixedHeight()) verticalScrollBar()->setValue(verticalScrollBar()->value() - (FixedHeight() - cell.top()));
  if (cell.left() < FixedWidth())
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (FixedWidth() - cell.left()));
}

void TOroGrid::setFixedCols(int n) {
  // Negative counts become 0. Hidden sections are then synced again and the delegate repaints with
  // the new fixed area.
  fixedCols_ = std::max(0, n);
  SyncFrozenParts();
  viewport()->update();
}

void TOroGrid::setFixedRows(int n) {
  fixedRows_ = std::max(0, n);
  SyncFrozenParts();
  viewport()->update();
}

QString TOroGrid::Cells(int col, int row) const {
  // QTableWidget takes the row first; a cell without an item reads as an empty string.
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void TOroGrid::setCells(int col, int row, const QString& text) {
  // Out-of-range cells are ignored, and empty text on a cell without an item creates no item.
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
  if (QTableWidgetItem* it = item(row, col))
    it->setText(text);
  else if (!text.isEmpty())
    setItem(row, col, new QTableWidgetItem(text));
}

int TOroGrid::Row() const {
  const int r = currentRow();
  // With no current cell, the first row below the fixed rows counts as current; Col does the same
  // for columns.
  return r >= 0 ? r : fixedRows_;
}

void TOroGrid::setRow(int row) { setCurrentCell(row, Col()); }

int TOroGrid::Col() const {
  const int c = currentColumn();
  return c >= 0 ? c : fixedCols_;
}

void TOroGrid::setCol(int col) { setCurrentCell(Row(), col); }

bool TOroGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // Fixed cells never open an editor, whatever the trigger.
  if (index.isValid() && isFixed(index.column(), index.row())) return false;
  return QTableWidget::edit(index, trigger, event);
}

void TOroGrid::ClearAll() {
  clearContents();
  Change = true;
}

// Starts at row and column 1 whatever the fixed counts are. It blanks texts but keeps the items,
// and sets Change.
void TOroGrid::ClearBody() {
  for (int r = 1; r < rowCount(); ++r)
    for (int c = 1; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
  Change = true;
}

void TOroGrid::ClearCurrentRow() {
  const int r = Row();
  for (int c = 0; c < columnCount(); ++c)
    if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
  Change = true;
}

void TOroGrid::DeleteCurrentRow(bool renumber) {
  const int r = Row();
  if (r >= 0 && r < rowCount()) {
    removeRow(r);
    if (renumber)
      for (int i = r; i < rowCount(); ++i) setCells(0, i, QString::number(i));
  }
  // Change is set even when no row was removed.
  Change = true;
}

// Measures a cell's text in the given font, counting an empty cell as one space. With an advance
// of 40, a focus-frame margin of 2 and the grid shown, this gives 40 + 1 + 2 × 3 + 1 = 48.
int TOroGrid::CellTextWidth(const QFont& font, int col, int row) const {
  const QString text = Cells(col, row);
  const QFontMetrics metrics(font);
  // What the style draws around a cell's text: its margin on either side, and the grid line.
  QStyleOptionViewItem option;
  option.initFrom(this);
  option.font = font;
  option.fontMetrics = metrics;
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1;
  // The style lays the text out at fractional widths; a pixel more keeps it from being cut.
  return metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text) + 1 + 2 * margin +
         (showGrid() ? 1 : 0);
}

int TOroGrid::GridWidth() const {
  // Before the form is first shown its layouts have not placed the grid yet; they do it now.
  if (!isVisible()) {
    QList<QWidget*> chain;
    // Walks up to the window and prepends each step, so the layouts are activated from the window
    // downwards.
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) chain.prepend(w);
    for (QWidget* w : chain)
      if (w->layout()) w->layout()->activate();
  }
  // The inner width, with the frame taken off both sides.
  return width() - 2 * frameWidth();
}

std::vector<int> TOroGrid::CurrentWidths() const {
  std::vector<int> widths(static_cast<std::size_t>(columnCount()));
  for (int c = 0; c < columnCount(); ++c) widths[static_cast<std::size_t>(c)] = columnWidth(c);
  return widths;
}

void TOroGrid::ApplyWidths(const std::vector<int>& widths, int firstCol) {
  // Columns before firstCol keep their widths; a negative firstCol starts at 0.
  for (int c = std::max(0, firstCol); c < static_cast<int>(widths.size()); ++c)
    setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void TOroGrid::AutoSizeColumns(const QWidget* measure) {
  // The measure widget's font is used when one is given, otherwise the grid's own font.
  const QFont font = measure ? measure->font() : this->font();
  std::vector<int> widths = CurrentWidths();
  FitAllColumns(widths, rowCount(), GridWidth(), [&](int c, int r) { return CellTextWidth(font, c, r); });
  ApplyWidths(widths, 0);
}

void TOroGrid::AutoSizeColumnsRange(const QWidget* measure, int firstCol, int rowLimit) {
  const RangeFit fit{measure ? measure->font() : this->font(), firstCol, rowLimit};
  // The fit is done at once either way; when the grid is hidden it is kept and done again once the
  // grid shows.
  FitRange(fit);
  // Hidden, the grid may not have the width it will show with: a page not shown keeps the size
  // it had when it was last laid out.
  if (isVisible())
    owedFit_.reset();
  else
    owedFit_ = fit;
}

void TOroGrid::FitRange(const RangeFit& fit) {
  std::vector<int> widths = CurrentWidths();
  FitColumnsRange(widths, rowCount(), GridWidth(), fit.firstCol, fit.rowLimit,
                  [&](int c, int r) { return CellTextWidth(fit.font, c, r); });
  ApplyWidths(widths, fit.firstCol);
  viewport()->update();
}

void TOroGrid::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  // The layouts placed the grid before it shows.
  if (const std::optional<RangeFit> fit = std::exchange(owedFit_, std::nullopt)) FitRange(*fit);
}

// Only ever widens: each column becomes as wide as its widest cell and never narrower than before.
void TOroGrid::WidenColumnsToText() {
  const QFont font = this->font();
  for (int c = 0; c < columnCount(); ++c) {
    int width = columnWidth(c);
    for (int r = 0; r < rowCount(); ++r) width = std::max(width, CellTextWidth(font, c, r));
    if (width != columnWidth(c)) setColumnWidth(c, width);
  }
}

void TOroGrid::LkSpaltenbreiteOptimieren() {
  const QFont font = this->font();
  std::vector<int> widths = CurrentWidths();
  FitColumnsAfterFixed(widths, rowCount(), fixedCols_, [&](int c, int r) { return CellTextWidth(font, c, r); });
  // Only widths from column fixedCols_ + 1 on are applied; with fixedCols_ 1, columns 0 and 1 keep
  // their widths.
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
  // Row 0 is always exported, as long as the grid has any rows.
  if (rowCount() > 0) rows.append(rowTexts(0));
  for (int r = 1; r < rowCount(); ++r)
    if (filterCol < 0 || TrimControl(Cells(filterCol, r)) == filterText) rows.append(rowTexts(r));
  return rows;
}

void TOroGrid::LkExportNachExcel() { ExportToExcel(ExportRows()); }

// Exports row 0 plus the rows whose column col holds text.
void TOroGrid::ExportNachExcelMarkiert(int col, const QString& text) { ExportToExcel(ExportRows(col, text)); }
