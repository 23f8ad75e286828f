#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "frame/TFOroGrid.h"
#include "platform/RecordingMessageService.h"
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

TEST(Grid, RangeFittingMeasuresOnlyTheRowsAsked) {
  TOroGrid g;
  Fill(g, 3, 40);
  g.resize(50, 200);  // narrower than the texts: nothing is spread
  QLabel measure;
  const QString wide(60, QChar('W'));
  g.setCells(2, 20, wide);
  g.setColWidths(0, 33);
  g.AutoSizeColumnsRange(&measure, 1, 14);
  const QFontMetrics fm(measure.font());
  EXPECT_EQ(g.ColWidths(0), 33);
  EXPECT_EQ(g.ColWidths(2), std::max(fm.horizontalAdvance("H2"), fm.horizontalAdvance("13,2")) + 5);
  g.LkSpaltenbreiteOptimieren();  // all rows, from the column after the first non-fixed one
  EXPECT_EQ(g.ColWidths(2), QFontMetrics(QApplication::font()).horizontalAdvance(wide) + 5);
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
