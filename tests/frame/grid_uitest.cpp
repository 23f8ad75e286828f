#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include "frame/ui/TOroGrid.h"
#include "platform/RecordingMessageService.h"
#include "support/GridStyleWidth.h"
#include "support/RecordingLauncher.h"

namespace {

// Rows 0 to rows - 1: a header row, a numbering column and texts "r,c".
void Fill(TOroGrid& g, int cols, int rows) {
  g.setColCount(cols);
  g.setRowCount(rows);
  for (int c = 1; c < cols; ++c) g.setCells(c, 0, QStringLiteral("H%1").arg(c));
  for (int r = 1; r < rows; ++r) {
    g.setCells(0, r, QString::number(r));
    for (int c = 1; c < cols; ++c) g.setCells(c, r, QStringLiteral("%1,%2").arg(r).arg(c));
  }
}

QStringList Column(const TOroGrid& g, int c) {
  QStringList out;
  for (int r = 0; r < g.RowCount(); ++r) out.append(g.Cells(c, r));
  return out;
}

}  // namespace

TEST(Grid, ClearingKeepsWhatItShould) {
  TOroGrid g;
  Fill(g, 3, 4);
  EXPECT_FALSE(g.Change);
  g.ClearBody();
  EXPECT_TRUE(g.Change);
  EXPECT_EQ(Column(g, 0), QStringList({"", "1", "2", "3"}));
  EXPECT_EQ(Column(g, 2), QStringList({"H2", "", "", ""}));

  Fill(g, 3, 4);
  g.setRow(2);
  g.ClearCurrentRow();
  EXPECT_EQ(Column(g, 0), QStringList({"", "1", "", "3"}));
  g.ClearAll();
  EXPECT_EQ(Column(g, 1), QStringList({"", "", "", ""}));
  EXPECT_EQ(g.RowCount(), 4);
}

TEST(Grid, DeleteCurrentRowWithAndWithoutRenumbering) {
  for (const bool renumber : {true, false}) {
    TOroGrid g;
    Fill(g, 2, 5);
    g.setRow(2);
    g.DeleteCurrentRow(renumber);
    EXPECT_TRUE(g.Change);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(Column(g, 0), renumber ? QStringList({"", "1", "2", "3"}) : QStringList({"", "1", "3", "4"}));
    EXPECT_EQ(Column(g, 1), QStringList({"H1", "1,1", "3,1", "4,1"}));
  }
}

TEST(Grid, FixedCellsAreNotEdited) {
  TOroGrid g;
  Fill(g, 3, 3);
  g.show();
  auto editing = [&] { return g.viewport()->findChild<QLineEdit*>() != nullptr; };
  QAbstractItemView& view = g;
  view.edit(g.model()->index(0, 1));
  EXPECT_FALSE(editing());
  view.edit(g.model()->index(1, 0));
  EXPECT_FALSE(editing());
  view.edit(g.model()->index(1, 1));
  EXPECT_TRUE(editing());
}

// Rows move only by the dialogs' own buttons: a row header dragged down stays where it was.
TEST(Grid, ARowHeaderDraggedStaysInPlace) {
  TOroGrid g;
  Fill(g, 3, 6);
  QHeaderView* header = g.verticalHeader();
  header->show();
  g.resize(300, 300);
  g.show();
  const auto middle = [&](int row) {
    return QPoint(header->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
  };
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, middle(1));
  for (int row = 2; row <= 4; ++row) QTest::mouseMove(header->viewport(), middle(row));
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, middle(4));
  for (int row = 0; row < g.RowCount(); ++row) EXPECT_EQ(header->visualIndex(row), row);
}

TEST(Grid, RangeFittingMeasuresOnlyTheRowsAsked) {
  TOroGrid g;
  Fill(g, 3, 40);
  g.resize(50, 200);  // narrower than the texts: nothing is spread
  QLabel measure;
  const QString wide(60, QChar('W'));
  g.setCells(2, 20, wide);
  g.setColWidths(0, 33);
  g.AutoSizeColumnsRange(&measure, 1, 14);
  EXPECT_EQ(g.ColWidths(0), 33);
  EXPECT_GE(g.ColWidths(2), Widest(g, 2, 14) + 5);
  EXPECT_LT(g.ColWidths(2), Widest(g, 2, 14) + 5 + 4);
  g.LkSpaltenbreiteOptimieren();  // all rows, from the column after the first non-fixed one
  EXPECT_GE(g.ColWidths(2), StyleWidth(g, 2, 20) + 5);
  EXPECT_LT(g.ColWidths(2), StyleWidth(g, 2, 20) + 5 + 4);
}

TEST(Grid, PopupMenuAndExport) {
  RecordingMessageService messages;
  RecordingLauncher launcher;
  TOroGrid g;
  Fill(g, 3, 4);
  g.setCells(2, 2, "  x ");
  QStringList texts;
  for (QAction* a : g.popupMenu()->actions()) texts.append(a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(texts, QStringList({"Spaltenbreite optimieren", "-", "Export nach Excel"}));

  EXPECT_EQ(g.ExportRows(2, "x"), (QList<QStringList>{{"", "H1", "H2"}, {"2", "2,1", "  x "}}));
  g.popupMenu()->findChild<QAction*>("LkExportNachExcel")->trigger();
  ASSERT_EQ(launcher.calls.size(), 1);
  EXPECT_TRUE(launcher.calls.at(0).file.endsWith(".xlsx"));
  EXPECT_TRUE(QFileInfo(launcher.calls.at(0).file).size() > 0);

  launcher.code = launch::kNoAssociation;
  g.ExportNachExcelMarkiert(2, "x");
  EXPECT_EQ(messages.texts(), QStringList({"Can't start Excel"}));
}

// Fitted in a laid-out form before it shows, as the dialogs do: every text shows whole, the spare
// width is shared out up to the rule's 100 pixels, and the pop-up command fits the columns after
// the first non-fixed one to their texts, a change the user sees.
TEST(Grid, FittingShowsEveryTextWholeAndSharesTheSpareWidth) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* g = new TOroGrid(&form);
  layout->addWidget(g);
  form.setFixedSize(640, 300);
  g->setColCount(4);
  g->setRowCount(4);
  const QStringList rows[] = {{"Nr", "Dateiname", "Name", "Beschreibung"},
                              {"1", "ms_sqlserver.def", "MS SQL Server-DBF", "MS SQL Server 2005"},
                              {"2", "postgre_sql.def", "Postgre SQL-DBF", "Postgre SQL, Version 8"},
                              {"3", "oracle1.def", "Oracle-DBF", ""}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) g->setCells(c, r, rows[r].at(c));

  g->AutoSizeColumns(nullptr);
  int sum = 0;
  for (int c = 0; c < 4; ++c) {
    EXPECT_GE(g->ColWidths(c), Widest(*g, c) + 5) << "column " << c;
    sum += g->ColWidths(c);
  }
  const int room = g->width() - 2 * g->frameWidth();
  EXPECT_EQ(room, 640 - 2 * layout->contentsMargins().left() - 2 * g->frameWidth());
  EXPECT_LE(sum, room);
  EXPECT_LE(room - sum, 100 + 4) << "spare width left unshared";

  const int before1 = g->ColWidths(1), before2 = g->ColWidths(2);
  g->LkSpaltenbreiteOptimieren();
  EXPECT_EQ(g->ColWidths(1), before1);  // the first non-fixed column keeps its width
  EXPECT_LT(g->ColWidths(2), before2);
  EXPECT_GE(g->ColWidths(2), Widest(*g, 2));
  EXPECT_GE(g->ColWidths(3), Widest(*g, 3));
}

namespace {

// A form of two pages as the dialogs have them, page 0 chosen, the grid filling page 1; the grid
// holds data types, and the widest of its first column stands in row 16, beyond the 14 rows the
// range fitting measures.
struct PagedGrid {
  QWidget form;
  QStackedWidget* pages = new QStackedWidget(&form);
  TOroGrid* grid;

  PagedGrid() {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(pages);
    pages->addWidget(new QLabel("Name", pages));
    auto* page = new QWidget(pages);
    grid = new TOroGrid(page);
    (new QVBoxLayout(page))->addWidget(grid);
    pages->addWidget(page);
    form.setFixedSize(620, 560);
    grid->setColCount(3);
    grid->setRowCount(20);
    grid->setCells(1, 0, "DBS-Datentyp");
    grid->setCells(2, 0, "Allgemeiner Datentyp");
    for (int r = 1; r < 20; ++r) {
      grid->setCells(0, r, QString::number(r));
      grid->setCells(1, r, r == 16 ? "CHARACTER VARYING" : "INTEGER");
      grid->setCells(2, r, "Integer");
    }
    grid->setColWidths(0, 40);
  }
  std::vector<int> widths() const {
    std::vector<int> w;
    for (int c = 0; c < grid->ColCount(); ++c) w.push_back(grid->ColWidths(c));
    return w;
  }
};

QImage PaintedCell(TOroGrid& g, int row, int col) {
  return g.viewport()->grab(g.visualRect(g.model()->index(row, col))).toImage();
}

}  // namespace

// Sized while hidden, the grid shows its columns as it would have had it been sized while shown:
// the spare width is spread by the width it shows with, and a text past the measured rows that
// the spread makes room for shows whole.
TEST(Grid, RangeFittingWhileHiddenSpreadsByTheWidthShown) {
  PagedGrid shown;
  shown.form.show();
  shown.pages->setCurrentIndex(1);
  shown.grid->AutoSizeColumnsRange(nullptr, 1, 14);
  ASSERT_LT(Widest(*shown.grid, 1, 14) + 5, StyleWidth(*shown.grid, 1, 16));  // cut without the spread
  ASSERT_GE(shown.grid->ColWidths(1), StyleWidth(*shown.grid, 1, 16));

  const struct {
    const char* when;
    bool formShownFirst;
  } cases[] = {{"on a page not shown", true}, {"before its form shows", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    PagedGrid hidden;
    if (c.formShownFirst) hidden.form.show();
    hidden.grid->AutoSizeColumnsRange(nullptr, 1, 14);
    hidden.form.show();
    hidden.pages->setCurrentIndex(1);
    EXPECT_EQ(hidden.widths(), shown.widths());
    EXPECT_GE(hidden.grid->ColWidths(1), StyleWidth(*hidden.grid, 1, 16));
    EXPECT_EQ(PaintedCell(*hidden.grid, 16, 1), PaintedCell(*shown.grid, 16, 1));
  }
}

// The fixed row and column stay where they are while the rest scrolls beneath them, and a cell
// scrolled into view is not left under them.
TEST(Grid, FixedRowAndColumnStayWhileScrolling) {
  TOroGrid g;
  Fill(g, 8, 60);
  for (int c = 0; c < 8; ++c) g.setColWidths(c, 90);
  g.resize(300, 200);
  g.show();
  const QRect area = g.viewport()->geometry();
  const int headerHeight = g.rowHeight(0), numberWidth = g.ColWidths(0);
  const QImage top = g.grab(QRect(area.x(), area.y(), area.width(), headerHeight)).toImage();
  const QImage left = g.grab(QRect(area.x(), area.y(), numberWidth, area.height())).toImage();

  g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
  EXPECT_GT(g.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(g.grab(QRect(area.x(), area.y(), numberWidth, area.height())).toImage(), left);
  EXPECT_NE(g.grab(QRect(area.x(), area.y(), area.width(), headerHeight)).toImage(), top);  // the header row moved along

  g.horizontalScrollBar()->setValue(0);
  g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
  EXPECT_GT(g.verticalScrollBar()->value(), 0);
  EXPECT_EQ(g.grab(QRect(area.x(), area.y(), area.width(), headerHeight)).toImage(), top);

  g.setCurrentCell(5, 6);
  const QRect cell = g.visualRect(g.model()->index(5, 6));
  EXPECT_GE(cell.top(), headerHeight);
  EXPECT_GE(cell.left(), numberWidth);
  EXPECT_LE(cell.right(), area.width());
}
