// The target-system chooser, offscreen: its list, OK, Cancel and double click.
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "catalog/L_DataBase_TypListe.h"
#include "catalog/ui/TFSelectDataBaseTarget.h"
#include "frame/ui/TOroGrid.h"
#include "platform/RecordingMessageService.h"
#include "support/GridStyleWidth.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

// The grid is found by object name; a renamed grid makes this null.
TOroGrid* GridOf(TFSelectDataBaseTarget& f) { return f.findChild<TOroGrid*>("Grid1"); }

// Row 0 is the header row, so the list starts with the column title.
QStringList Column(TOroGrid* g, int col) {
  QStringList out;
  for (int r = 0; r < g->RowCount(); ++r) out << g->Cells(col, r);
  return out;
}

// The button is found by its object name.
void Click(TFSelectDataBaseTarget& f, const char* button) {
  QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
}

}  // namespace

TEST(TargetChooser, ListsDefinitionFilesWithoutTheGenericOnes) {
  ScopedDefDir dir;
  // Five rows are expected from this folder: erm.def, ERM_alt.def and ErMneu.def are left out, as
  // are the text file, the hidden file and the folder named like a definition.
  dir.write("sqlite.def", "3 Version\r\nSQLite-DBF\r\nSQLite, Version 3\r\nmore\r\n");
  dir.write("Oracle1.def", "3 Version\r\nOracle-DBF\r\nEinige\r\n");
  dir.write("oracle2.def", "3 Version\r\nOracle-DBF\r\nAndere\r\n");
  dir.write("_eigen.DEF", "3 Version\r\nEigen-DBF\r\nvon Hand\r\n");
  // No line after the name, so the description is empty.
  dir.write("kurz.def", "3 Version\r\nKurz-DBF");
  dir.write("erm.def", "ERM\r\n2 Version\r\n");
  dir.write("ERM_alt.def", "ERM\r\n");
  dir.write("ErMneu.def", "ERM\r\n");
  dir.write("notizen.txt", "keine Definition\r\n");
  dir.write(".versteckt.def", "3 Version\r\nVersteckt\r\n\r\n");
  QDir(DefDir).mkdir("ordner.def");
  RecordingMessageService messages;

  TFSelectDataBaseTarget f;
  TOroGrid* g = GridOf(f);
  EXPECT_EQ(f.windowTitle(), "Auswahl einer Zieldatenbank");
  EXPECT_EQ(Column(g, 0), QStringList({"Nr", "1", "2", "3", "4", "5"}));
  // Oracle1.def and oracle2.def sit together, so case does not split the order, and the underscore
  // file comes last.
  EXPECT_EQ(Column(g, 1), QStringList({"Dateiname", "kurz.def", "Oracle1.def", "oracle2.def", "sqlite.def", "_eigen.DEF"}));
  EXPECT_EQ(Column(g, 2), QStringList({"Name", "Kurz-DBF", "Oracle-DBF", "Oracle-DBF", "SQLite-DBF", "Eigen-DBF"}));
  // Only the third line is shown as description; sqlite.def's fourth line is not.
  EXPECT_EQ(Column(g, 3), QStringList({"Beschreibung", "", "Einige", "Andere", "SQLite, Version 3", "von Hand"}));
  EXPECT_EQ(g->ColWidths(0), 50);
  EXPECT_TRUE(messages.entries().isEmpty());
  // Nothing is selected until OK or a double click.
  EXPECT_TRUE(f.SelectedDefFile.isEmpty());
}

TEST(TargetChooser, OkCancelAndDoubleClick) {
  ScopedDefDir dir;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  int sqliteRow = -1;
  {
    TFSelectDataBaseTarget f;
    TOroGrid* g = GridOf(f);
    // The header plus the sixteen written files.
    EXPECT_EQ(g->RowCount(), 17);
    // indexOf over the column with its header gives the grid row directly.
    sqliteRow = static_cast<int>(Column(g, 1).indexOf("sqlite.def"));
    ASSERT_GT(sqliteRow, 0);
    // The current cell sits in column 2; the row alone decides the file.
    g->setCurrentCell(sqliteRow, 2);
    Click(f, "BnOk");
    // The stored path is DefDir followed by the file name.
    EXPECT_EQ(f.SelectedDefFile, DefDir + "sqlite.def");
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  {
    TFSelectDataBaseTarget f;
    GridOf(f)->setCurrentCell(sqliteRow, 1);
    // Cancel leaves the path empty even with a row current.
    Click(f, "BnEsc");
    EXPECT_EQ(f.SelectedDefFile, "");
  }
  {
    TFSelectDataBaseTarget f;
    // The double click needs a shown dialog with laid-out cells.
    f.show();
    TOroGrid* g = GridOf(f);
    g->scrollToItem(g->item(sqliteRow, 1));
    const QRect cell = g->visualItemRect(g->item(sqliteRow, 1));
    // The first click makes the cell current before the double click takes the row and closes the
    // dialog.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.SelectedDefFile, DefDir + "sqlite.def");
    EXPECT_FALSE(f.isVisible());
  }
}

TEST(TargetChooser, OkOnTheEmptyRowOfAnEmptyFolderIsCancel) {
  ScopedDefDir dir;
  // erm.def is not listed, so the grid has its header and one empty row.
  dir.write("erm.def", "ERM\r\n2 Version\r\n");
  TFSelectDataBaseTarget f;
  TOroGrid* g = GridOf(f);
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(Column(g, 1), QStringList({"Dateiname", ""}));
  // OK on the empty row selects nothing and rejects.
  Click(f, "BnOk");
  EXPECT_EQ(f.SelectedDefFile, "");
  EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST(TargetChooser, AFileThatCannotBeReadEndsTheListWithTheErrorBox) {
  ScopedDefDir dir;
  dir.write("a.def", "3 Version\r\nA-DBF\r\nerste\r\n");
  dir.write("c.def", "3 Version\r\nC-DBF\r\ndritte\r\n");
  // A plain file by its type whose reading fails at once.
  ASSERT_TRUE(QFile::link("/proc/self/mem", dir.path("b.def")));
  RecordingMessageService messages;

  TFSelectDataBaseTarget f;
  // The listing stops at b.def: a.def before it stays, c.def after it is missing.
  EXPECT_EQ(Column(GridOf(f), 1), QStringList({"Dateiname", "a.def"}));
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries().first().kind, "error");
}

TEST(TargetChooser, EnterTakesTheRowAndEscapeCancels) {
  ScopedDefDir dir;
  dir.write("a.def", "3 Version\r\nA-DBF\r\nerste\r\n");
  {
    TFSelectDataBaseTarget f;
    f.show();
    // Return takes the current row, here the only file.
    QTest::keyClick(GridOf(f), Qt::Key_Return);
    EXPECT_EQ(f.SelectedDefFile, DefDir + "a.def");
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  {
    TFSelectDataBaseTarget f;
    f.show();
    // Escape rejects and hides the dialog.
    QTest::keyClick(GridOf(f), Qt::Key_Escape);
    EXPECT_EQ(f.SelectedDefFile, "");
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
  }
}

// Over the built-in definitions every text shows whole and no more than the rule's spare width
// stays empty at the right.
TEST(TargetChooser, ColumnsShowEveryTextWhole) {
  ScopedDefDir dir;
  L::CDataBase_TypListe::WriteDefaultDefFiles();
  TFSelectDataBaseTarget f;
  TOroGrid* g = GridOf(f);
  ASSERT_EQ(g->RowCount(), 17);
  int sum = 0;
  for (int c = 0; c < 4; ++c) {
    // Widest measures the widest text of the column; each column must be at least that wide.
    EXPECT_GE(g->ColWidths(c), Widest(*g, c)) << "column " << c;
    sum += g->ColWidths(c);
  }
  f.show();
  const int room = g->viewport()->width();
  EXPECT_LE(sum, room);
  // At most 154 pixels may stay empty at the right.
  EXPECT_LE(room - sum, 100 + 4 + 50);  // the spread, then column 0 set to 50
}
