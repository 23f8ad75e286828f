/*
 * GUI tests of the model settings dialog TFK_ModellEinst, which shows the conceptual type list. It
 * presents a numbered grid of DBS type names with their general types, the reserved words in a
 * text memo, and the maximum name length in a SpinEdit. The type list is filled either by
 * LoadDefFile from the default definition or from bytes built with ByteBuilder and read by
 * LoadFromFile. The last test edits every field and checks that both closing buttons leave the
 * model's list as it was.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/K_UiDialogService.h"
#include "conceptual/dialogs/TFK_ModellEinst.h"
#include "frame/ModelFileValues.h"
#include "frame/ui/TOroGrid.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "platform/ui/SpinEdit.h"
#include "support/ByteBuilder.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

// Row 0 holds the headers, so values are read from row 1 onwards.
QStringList Column(TOroGrid* grid, int col) {
  QStringList out;
  for (int row = 1; row < grid->rowCount(); ++row) out << grid->Cells(col, row);
  return out;
}

struct KModelDialog : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  K::CModell& model() { return *project.getModell(); }
};

}  // namespace

// The default definition gives 9 types, 830 reserved words (one per memo line) and a maximum name
// length of 30. The dialog opens on page 0 and reports nothing.
TEST_F(KModelDialog, ShowsTheGenericTypesAndWordsOfErmDef) {
  model().LoadDefFile();
  TFK_ModellEinst dialog;
  dialog.Prepare(model());
  dialog.show();
  auto* grid = Child<TOroGrid>(dialog, "GridAttrib");
  EXPECT_EQ(grid->rowCount(), 10);
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(grid->Cells(0, 0), "Nr");
  EXPECT_EQ(grid->Cells(1, 0), "DBS-Datentyp");
  EXPECT_EQ(grid->Cells(2, 0), "Allgemeiner Datentyp");
  EXPECT_EQ(Column(grid, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  const K::CDataBase_TypListe& types = *model().getDataBase_TypListe();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(grid->Cells(1, i + 1), types.getDataTyp(i).Name);
  const QStringList words = Child<QPlainTextEdit>(dialog, "MemoReservedWords")->toPlainText().split('\n');
  EXPECT_EQ(words.size(), 830);
  EXPECT_EQ(words.first(), types.getReservedWord(0));
  EXPECT_EQ(words.last(), types.getReservedWord(829));
  EXPECT_EQ(Child<SpinEdit>(dialog, "EMaxChar")->Value(), 30);
  EXPECT_EQ(dialog.findChild<PagedPanels*>()->currentPage(), 0);
  EXPECT_TRUE(messages.entries().isEmpty());
}

// The stream carries a maximum name length of 40, four name/code pairs and one reserved word.
// Codes 2 and 6 have general type names, while 0 and 99 do not and are shown as "unbekannt: "
// followed by the code.
TEST_F(KModelDialog, GeneralTypeNamesOnTheConceptualSide) {
  ByteBuilder b;
  b.i32(1).i32(40).i32(0).i32(0);
  b.i32(4).str("NICHTS").i32(0).str("ZAHL").i32(2).str("TEXT").i32(6).str("SELTSAM").i32(99);
  b.i32(1).str("ADD");
  BinReader r(b.bytes());
  model().getDataBase_TypListe()->LoadFromFile(r);
  TFK_ModellEinst dialog;
  dialog.Prepare(model());
  auto* grid = Child<TOroGrid>(dialog, "GridAttrib");
  EXPECT_EQ(Column(grid, 2), QStringList({"unbekannt: 0", "Int_N", "Variable String", "unbekannt: 99"}));
  EXPECT_EQ(Child<SpinEdit>(dialog, "EMaxChar")->Value(), 40);
}

// The spin box holds values from 5 to 1000, so a stored 3 is shown as 5 and a stored 2000 as 1000;
// values inside the range are shown unchanged.
TEST_F(KModelDialog, NameLengthsOutsideTheSpinLimits) {
  for (auto [stored, shown] : {std::pair{3, 5}, {2000, 1000}, {5, 5}, {1000, 1000}}) {
    ByteBuilder b;
    b.i32(1).i32(stored).i32(0).i32(0).i32(0).i32(0);
    BinReader r(b.bytes());
    model().getDataBase_TypListe()->LoadFromFile(r);
    TFK_ModellEinst dialog;
    dialog.Prepare(model());
    EXPECT_EQ(Child<SpinEdit>(dialog, "EMaxChar")->Value(), shown) << stored;
  }
}

// before is a copy taken by value, so it still holds the old values after the dialog has been
// edited; both OK and Escape must close the dialog without writing the edits back.
TEST_F(KModelDialog, OkAndCancelChangeNothing) {
  model().LoadDefFile();
  const K::CDataBase_TypListe before = *model().getDataBase_TypListe();
  for (const char* button : {"BnOk", "BnEsc"}) {
    TFK_ModellEinst dialog;
    dialog.Prepare(model());
    dialog.show();
    Child<SpinEdit>(dialog, "EMaxChar")->setValue(99);
    Child<TOroGrid>(dialog, "GridAttrib")->setCells(1, 1, "ANDERS");
    Child<QPlainTextEdit>(dialog, "MemoReservedWords")->setPlainText("X");
    Click(dialog, button);
    EXPECT_FALSE(dialog.isVisible());
    const K::CDataBase_TypListe& now = *model().getDataBase_TypListe();
    EXPECT_EQ(now.getMaxNameLength(), before.getMaxNameLength());
    EXPECT_EQ(now.getDataTyp(0), before.getDataTyp(0));
    EXPECT_EQ(now.getReservedWordCount(), before.getReservedWordCount());
  }
}
