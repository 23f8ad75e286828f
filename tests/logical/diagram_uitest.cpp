#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTreeWidget>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/ui/DiagramPicture.h"
#include "frame/ui/DiagramView.h"
#include "logical/diagram/L_GUI_Entity.h"
#include "logical/diagram/L_PEntity.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ColorConv.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"

using L::CEntity;
using L::TL_PEntity;

namespace {

class OtherObject : public L::CObject {
 public:
  OtherObject(std::int32_t typ, std::int32_t id) : CObject("OTHER", typ, id) {}
  void Edit() override {}
};

class PaneTest : public ::testing::Test {
 protected:
  PaneTest() {
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    pane.NewProject(DefDir + "interbase.def");
    pane.setMeasurer(std::make_unique<FixedTextMeasurer>());
  }
  L::CProject& project() { return *pane.getProject(); }
  CEntity* table(const QString& name, int top = 100, int left = 100) {
    auto t = std::make_unique<CEntity>(name, true, &project(), project().getCounter());
    t->setBoxPosition(top, left);
    CEntity* filed = project().AddEntity(std::move(t));
    pane.Int_AddCObject(filed);
    return filed;
  }
  QString copyFile(CEntity* t) {
    const QString file = MakeTempFileName(kClipboardFilePrefix, "tmp");
    t->SaveToFileName(file);
    return file;
  }
  QStringList names() {
    QStringList n;
    for (CEntity* t : project().getEntityList()) n << t->getName();
    return n;
  }

  RecordingMessageService messages;
  TestDialogService dialogs;
  ScopedDefDir defs;
  TL_PEntity pane;
};

}  // namespace

TEST_F(PaneTest, TreeNodesAreFoundByKindAndNumber) {
  CEntity* t = table("KUNDE");
  // A generator that carries the table's number must never touch the table's node.
  OtherObject generator(L::kTypGenerator, t->getObject_ID());
  pane.Int_AddCObject(&generator);
  pane.Int_RenameCObject(&generator, "OTHER", "GEN");
  EXPECT_EQ(pane.findNode(L::kTypEntity, t->getObject_ID())->text(0), "KUNDE");
  EXPECT_EQ(pane.findNode(L::kTypGenerator, t->getObject_ID())->text(0), "GEN");
  pane.Int_DeleteCObject(&generator);
  EXPECT_NE(pane.findNode(L::kTypEntity, t->getObject_ID()), nullptr);
  EXPECT_EQ(pane.root(L::kTypGenerator)->childCount(), 0);
  EXPECT_TRUE(messages.texts().isEmpty());

  OtherObject bad(8, 77);
  pane.Int_AddCObject(&bad);
  pane.Int_RenameCObject(&bad, "a", "b");
  pane.Int_DeleteCObject(&bad);
  OtherObject missing(L::kTypSequenz, 999);
  pane.Int_DeleteCObject(&missing);
  EXPECT_EQ(messages.texts(), QStringList({"Falscher Index in Modul L_PEntity, Methode Int_AddCObject\r\nIndex: 8",
                                           "Falscher Index in Modul L_PEntity, Methode Int_RenameCObject\r\nIndex: 8",
                                           "Falscher Index in Modul L_PEntity, Methode Int_DeleteCObject\r\nIndex: 8",
                                           "Fehler in Modul L_PEntity, Methode Delete_AddCObject, CNode_Parent"}));
}

TEST_F(PaneTest, TreePopupAndNeuFollowTheSelectedNode) {
  CEntity* t = table("KUNDE");
  QTreeWidget* tree = pane.getTree();
  QList<QAction*> actions = pane.getTreePopup()->actions();
  tree->setCurrentItem(pane.root(L::kTypEntity));
  pane.TreePopupMenuPopup();
  EXPECT_FALSE(actions[0]->isVisible());
  EXPECT_FALSE(actions[1]->isVisible());
  tree->setCurrentItem(pane.findNode(L::kTypEntity, t->getObject_ID()));
  pane.TreePopupMenuPopup();
  EXPECT_TRUE(actions[0]->isVisible());

  // "Neu" on the root "Generator" does nothing; on "Entities" it asks for a table's name.
  tree->setCurrentItem(pane.root(L::kTypGenerator));
  pane.MnNeuClick();
  EXPECT_TRUE(messages.entries().isEmpty());
  tree->setCurrentItem(pane.root(L::kTypEntity));
  pane.MnNeuClick();
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Entity-Namen");
}

TEST_F(PaneTest, InsertEntityAsksUntilTheNameIsValid) {
  messages.answerText("1abc");
  messages.answerText("kunde");
  int edits = 0;
  dialogs.entity = [&](L::CProject&, CEntity&, const QList<CEntity*>&, CCounter&) {
    ++edits;
    return std::unique_ptr<CEntity>();
  };
  pane.setZoom(50);
  pane.InsertEntity();
  EXPECT_EQ(messages.texts(), QStringList({"Bitte den Namen eingeben", "Der Entity-Name muss mit einem Buchstaben beginnen",
                                           "Bitte den Namen eingeben"}));
  ASSERT_EQ(names(), QStringList{"KUNDE"});
  CEntity* t = project().getEntityList()[0];
  EXPECT_EQ(edits, 1);
  EXPECT_NE(pane.boxOf(t), nullptr);
  EXPECT_NE(pane.findNode(L::kTypEntity, t->getObject_ID()), nullptr);
  // A new box stands at 100,100 on screen; at 50 % that is 200,200 in the file.
  EXPECT_EQ(t->getTop(), 100);
  EXPECT_EQ(t->getBox().Top, 200);
  EXPECT_TRUE(project().isModified());
}

TEST_F(PaneTest, PastedTablesAreRenamedAndOffset) {
  CEntity* a = table("A", 40, 60);
  const QString fileA = copyFile(a);
  pane.InsertEntityFromFile(fileA);
  EXPECT_EQ(names(), QStringList({"A", "A_KOPIE"}).replaceInStrings("KOPIE", "Kopie"));
  EXPECT_EQ(messages.texts(), QStringList{"Es gibt schon ein Entity mit diesem Namen"});
  CEntity* pasted = project().getEntityList()[1];
  EXPECT_EQ(pasted->getTop(), 90);
  EXPECT_EQ(pasted->getLeft(), 110);
  EXPECT_NE(pasted->getObject_ID(), a->getObject_ID());
  EXPECT_NE(pane.boxOf(pasted), nullptr);
  messages.clear();
  pane.InsertEntityFromFile(fileA);  // A, then A_Kopie after it: two notices
  EXPECT_EQ(names().last(), "A_Kopie_Kopie");
  EXPECT_EQ(messages.texts().size(), 2);

  // A_Kopie standing before A: the walk has passed it when A is met.
  TL_PEntity other;
  other.NewProject(DefDir + "interbase.def");
  auto file = [&](const QString& name) {
    auto t = std::make_unique<CEntity>(name, true, other.getProject(), other.getProject()->getCounter());
    other.Int_AddCObject(other.getProject()->AddEntity(std::move(t)));
  };
  file("A_Kopie");
  file("A");
  other.InsertEntityFromFile(fileA);
  QStringList otherNames;
  for (CEntity* t : other.getProject()->getEntityList()) otherNames << t->getName();
  EXPECT_EQ(otherNames, QStringList({"A_Kopie", "A", "A_Kopie"}));
}

TEST_F(PaneTest, MayCloseAsksOnlyWhenModifiedAndKeepsTheProject) {
  EXPECT_TRUE(pane.MayClose());
  EXPECT_TRUE(messages.entries().isEmpty());
  table("KUNDE");
  ASSERT_TRUE(project().isModified());

  messages.answerYesNoCancel(kIdCancel);
  EXPECT_FALSE(pane.MayClose());
  messages.answerYesNoCancel(kIdNo);
  EXPECT_TRUE(pane.MayClose());
  // Yes with a cancelled save dialog: nothing was saved, the window must stay.
  messages.answerYesNoCancel(kIdYes);
  EXPECT_FALSE(pane.MayClose());
  EXPECT_EQ(project().getEntityCount(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Projekt schließen");
  EXPECT_EQ(messages.entries()[0].text, "Sollen die Änderungen gespeichert werden?\r\nDatei: ");

  // Yes with a save that fails raises; the project stays as it is.
  dialogs.saveAnswer = TestEnvironment::Root() + "no-such-folder/x/model.dbl";
  messages.answerYesNoCancel(kIdYes);
  EXPECT_ANY_THROW(pane.MayClose());
  EXPECT_EQ(project().getEntityCount(), 1);

  dialogs.saveAnswer = TestEnvironment::Root() + "tmp/close.dbl";
  messages.answerYesNoCancel(kIdYes);
  EXPECT_TRUE(pane.MayClose());
  EXPECT_FALSE(project().isModified());
  EXPECT_EQ(project().getEntityCount(), 1);
}

TEST_F(PaneTest, PictureExportCoversTheBoxesWithTheMargin) {
  CEntity* t = table("T", 50, 100);
  t->setBoxSize(120, 80);
  messages.answerText("abc");  // asked again
  messages.answerText("10");
  QGuiApplication::clipboard()->clear();
  pane.ExportPicture();
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(140, 100));
  EXPECT_EQ(image.pixelColor(15, 10), ToQColor(t->getLinieColor()));  // the frame's top edge
  EXPECT_EQ(image.pixelColor(5, 5), ToQColor(project().getDiagrammColor()));
  EXPECT_EQ(messages.texts(), QStringList({"Rand in Pixel", "Rand in Pixel", "Das Bild ist in der Zwischenablage"}));

  const PictureArea far = PictureAreaOf({QRect(INT_MAX - 10, INT_MAX - 10, 5, 5)}, INT_MAX);
  EXPECT_GT(far.Right, std::int64_t{INT_MAX});  // no overflow
}

TEST_F(PaneTest, PictureExportRefusals) {
  messages.answerText("10");
  pane.ExportPicture();
  EXPECT_EQ(messages.texts().last(), "Das Diagramm enthält keine Entities");
  CEntity* t = table("T");
  t->setBoxSize(100000, 100000);
  messages.clear();
  messages.answerText("10");
  QGuiApplication::clipboard()->setText("kept");
  pane.ExportPicture();
  EXPECT_EQ(messages.texts().last(), "Das Bild kann nicht erzeugt werden");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  messages.clear();
  pane.ExportPicture();  // an empty answer ends the command
  EXPECT_EQ(messages.texts(), QStringList{"Rand in Pixel"});
}

TEST_F(PaneTest, ZoomShowOptionsAndHints) {
  CEntity* t = table("KUNDE", 101, 1749);
  auto* col = t->addAttrib(std::make_unique<L::CAttrib>(project().getDataBase_TypListe(), "KNR", project().getCounter()));
  col->setPrimaryKey(true);
  L::C_GUI_Entity* box = pane.boxOf(t);
  box->CalcGrenzen();
  EXPECT_EQ(t->getWidth(), 63);  // "KNR" 24 + 20 + "PK" 16 + 3
  pane.setZoom(50);
  EXPECT_EQ(box->pos().toPoint(), QPoint(874, 50));
  EXPECT_EQ(t->getWidth(), 43);  // fonts 4: "KNR" 12 + 20 + "PK" 8 + 3
  pane.setZoom(70);
  EXPECT_FALSE(box->toolTip().isEmpty());
  pane.setZoom(80);
  EXPECT_TRUE(box->toolTip().isEmpty());
  pane.setZoom(100);
  // Each step rounds: 101 -> 50 -> 70 -> 80 -> 100; the file keeps 101.
  EXPECT_EQ(box->pos().toPoint(), QPoint(1749, 100));
  EXPECT_EQ(t->getBox().Top, 101);
  // A new show option measures the boxes again.
  pane.setShowOption(4, 3);
  EXPECT_EQ(t->getHeight(), 27);
}
