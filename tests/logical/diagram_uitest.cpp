/*
 * UI tests for TL_PEntity, the pane that shows a project as a tree of object nodes and as a
 * diagram of table boxes with relation lines. The PaneTest fixture writes the default definition
 * files, opens a new project from interbase.def and swaps in a fixed text measurer, so box sizes
 * depend on the text alone. Helpers add tables to the project and announce them to the pane, and
 * add relations to the project. Dialogs are answered by TestDialogService callbacks, and prompts
 * and questions by answers queued in RecordingMessageService and used in order. The tests cover
 * tree nodes keyed by kind and number, inserting and pasting tables, closing, picture export,
 * zoom, dragging, the layout timer and redraws after dialogs.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <functional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/ui/DiagramPicture.h"
#include "frame/ui/DiagramView.h"
#include "frame/ui/DrawListPainter.h"
#include "logical/dblfile_builders.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/dialogs/TFL_ProjectEinst.h"
#include "logical/dialogs/L_UiDialogService.h"
#include "logical/dialogs/TFL_DBS_Menue.h"
#include "logical/dialogs/TFL_RelationEinst.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_CSequenz.h"
#include "logical/model/L_CGenerator.h"
#include "platform/Guard.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ColorConv.h"
#include "platform/ui/QtTextMeasurer.h"
#include "support/DialogChildren.h"
#include "support/DrawListDump.h"
#include "support/MenuText.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/ShownOnScreen.h"
#include "support/TestDialogService.h"
#include "support/TimerCheck.h"
#include "support/ViewMouse.h"

using L::CEntity;
using L::TL_PEntity;

namespace {

// A model object of any kind and number that no model holds, with an Edit that does nothing.
class OtherObject : public L::CObject {
 public:
  OtherObject(std::int32_t typ, std::int32_t id) : CObject("OTHER", typ, id) {}
  void Edit() override {}
};

class PaneTest : public ::testing::Test {
 protected:
  // The default definition files are written first, because NewProject reads interbase.def from
  // DefDir.
  PaneTest() {
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    pane.NewProject(DefDir + "interbase.def");
    // With the fixed measurer, box sizes depend on the text alone, so widths such as 63 below are
    // exact.
    pane.setMeasurer(std::make_unique<FixedTextMeasurer>());
  }
  L::CProject& project() { return *pane.getProject(); }
  // Adds a table to the project at the given box position and announces it to the pane, which
  // gives it a tree node and a box.
  CEntity* table(const QString& name, int top = 100, int left = 100) {
    auto t = std::make_unique<CEntity>(name, true, &project(), project().getCounter());
    t->setBoxPosition(top, left);
    CEntity* filed = project().AddEntity(std::move(t));
    pane.Int_AddCObject(filed);
    return filed;
  }
  // The relation, named parent_child, goes into the project only.
  L::CRelation* relation(CEntity* parent, CEntity* child) {
    auto r = std::make_unique<L::CRelation>(&project(), parent->getName() + "_" + child->getName(),
                                            project().getCounter());
    r->setParentEntity_ID(parent->getObject_ID());
    r->setChildEntity_ID(child->getObject_ID());
    return project().AddRelation(std::move(r));
  }
  // Writes the table to a new temporary file with the clipboard prefix, the kind of file
  // InsertEntityFromFile reads.
  QString copyFile(CEntity* t) {
    const QString file = MakeTempFileName(kClipboardFilePrefix, "tmp");
    t->SaveToFileName(file);
    return file;
  }
  // Table names in the project's list order.
  QStringList names() {
    QStringList n;
    for (CEntity* t : project().getEntityList()) n << t->getName();
    return n;
  }

  RecordingMessageService messages;
  TestDialogService dialogs;
  ScopedDefDir defs;
  // Declared last, so it is built after the services and destroyed before them.
  TL_PEntity pane;
};

}  // namespace

TEST_F(PaneTest, TreeNodesAreFoundByKindAndNumber) {
  CEntity* t = table("KUNDE");
  // A generator that carries the table's number must never touch the table's node.
  OtherObject generator(L::kTypGenerator, t->getObject_ID());
  pane.Int_AddCObject(&generator);
  pane.Int_RenameCObject(&generator, "OTHER", "GEN");
  // The two objects share a number but differ in kind, and each lookup finds its own node.
  EXPECT_EQ(pane.findNode(L::kTypEntity, t->getObject_ID())->text(0), "KUNDE");
  EXPECT_EQ(pane.findNode(L::kTypGenerator, t->getObject_ID())->text(0), "GEN");
  // Deleting the generator's node leaves the table's node in place.
  pane.Int_DeleteCObject(&generator);
  EXPECT_NE(pane.findNode(L::kTypEntity, t->getObject_ID()), nullptr);
  EXPECT_EQ(pane.root(L::kTypGenerator)->childCount(), 0);
  EXPECT_TRUE(messages.texts().isEmpty());

  // Kind 8 has no root, so add, rename and delete each report a wrong index.
  OtherObject bad(8, 77);
  pane.Int_AddCObject(&bad);
  pane.Int_RenameCObject(&bad, "a", "b");
  pane.Int_DeleteCObject(&bad);
  // A sequence number with no node: delete reports the parent node it could not find.
  OtherObject missing(L::kTypSequenz, 999);
  pane.Int_DeleteCObject(&missing);
  EXPECT_EQ(messages.texts(), QStringList({"Falscher Index in Modul L_PEntity, Methode Int_AddCObject\r\nIndex: 8",
                                           "Falscher Index in Modul L_PEntity, Methode Int_RenameCObject\r\nIndex: 8",
                                           "Falscher Index in Modul L_PEntity, Methode Int_DeleteCObject\r\nIndex: 8",
                                           "Fehler in Modul L_PEntity, Methode Delete_AddCObject, CNode_Parent"}));
}

TEST_F(PaneTest, RenamingOrDeletingAGeneratorOrSequenceOfATablesNumberLeavesTheTablesNode) {
  CEntity* t = table("KUNDE");
  const std::int32_t id = t->getObject_ID();
  auto g = std::make_unique<L::CGenerator>("GEN", &project(), project().getCounter());
  // The generator and the sequence both take the table's number.
  g->setObject_ID(id);
  L::CGenerator* generator = project().AddGenerator(std::move(g));
  auto q = std::make_unique<L::CSequenz>("SEQ", &project(), project().getCounter());
  q->setObject_ID(id);
  L::CSequenz* sequenz = project().AddSequenz(std::move(q));
  // The dialogs rename and confirm, so Edit renames the matching tree nodes.
  dialogs.generator = [](L::CGenerator& x, bool, const L::CDataBase_TypListe&) {
    x.setName("GEN_NEU");
    return true;
  };
  dialogs.sequenz = [](L::CSequenz& x, bool, const L::CDataBase_TypListe&) {
    x.setName("SEQ_NEU");
    return true;
  };
  generator->Edit(*project().getDataBase_TypListe());
  sequenz->Edit(*project().getDataBase_TypListe());
  EXPECT_EQ(pane.findNode(L::kTypEntity, id)->text(0), "KUNDE");
  EXPECT_EQ(pane.findNode(L::kTypGenerator, id)->text(0), "GEN_NEU");
  EXPECT_EQ(pane.findNode(L::kTypSequenz, id)->text(0), "SEQ_NEU");
  // Deleted together with their nodes, while the table's node keeps its text.
  project().getModell()->DeleteCObject(generator, true);
  project().getModell()->DeleteCObject(sequenz, true);
  EXPECT_EQ(pane.root(L::kTypGenerator)->childCount(), 0);
  EXPECT_EQ(pane.root(L::kTypSequenz)->childCount(), 0);
  ASSERT_NE(pane.findNode(L::kTypEntity, id), nullptr);
  EXPECT_EQ(pane.findNode(L::kTypEntity, id)->text(0), "KUNDE");
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PaneTest, TreePopupAndNeuFollowTheSelectedNode) {
  CEntity* t = table("KUNDE");
  QTreeWidget* tree = pane.getTree();
  QList<QAction*> actions = pane.getTreePopup()->actions();
  // On the Entities root the popup hides its first two entries.
  tree->setCurrentItem(pane.root(L::kTypEntity));
  pane.TreePopupMenuPopup();
  EXPECT_FALSE(actions[0]->isVisible());
  EXPECT_FALSE(actions[1]->isVisible());
  // On a table's node the first entry shows.
  tree->setCurrentItem(pane.findNode(L::kTypEntity, t->getObject_ID()));
  pane.TreePopupMenuPopup();
  EXPECT_TRUE(actions[0]->isVisible());

  // "Neu" on the root "Generator" does nothing; on "Entities" it asks for a table's name.
  tree->setCurrentItem(pane.root(L::kTypGenerator));
  pane.MnNeuClick();
  EXPECT_TRUE(messages.entries().isEmpty());
  tree->setCurrentItem(pane.root(L::kTypEntity));
  pane.MnNeuClick();
  // A single prompt, asking for a table's name.
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Entity-Namen");
}

TEST_F(PaneTest, InsertEntityAsksUntilTheNameIsValid) {
  // Answers are used in order. 1abc is refused because it does not start with a letter, and kunde
  // is accepted next.
  messages.answerText("1abc");
  messages.answerText("kunde ");  // the blank is dropped, not made a "_"
  int edits = 0;
  // The table dialog returns no table, so the table named here stays as it is.
  dialogs.entity = [&](L::CProject&, CEntity&, const QList<CEntity*>&, CCounter&) {
    ++edits;
    return std::unique_ptr<CEntity>();
  };
  // At 50 % zoom, screen positions and file positions differ.
  pane.setZoom(50);
  pane.InsertEntity();
  EXPECT_EQ(messages.texts(), QStringList({"Bitte den Namen eingeben", "Der Entity-Name muss mit einem Buchstaben beginnen",
                                           "Bitte den Namen eingeben"}));
  // The accepted name is stored in upper case.
  ASSERT_EQ(names(), QStringList{"KUNDE"});
  CEntity* t = project().getEntityList()[0];
  EXPECT_EQ(edits, 1);
  // The new table gets a box and a tree node.
  EXPECT_NE(pane.boxOf(t), nullptr);
  EXPECT_NE(pane.findNode(L::kTypEntity, t->getObject_ID()), nullptr);
  // A new box stands at 100,100 on screen; at 50 % that is 200,200 in the file.
  EXPECT_EQ(t->getTop(), 100);
  EXPECT_EQ(t->getBox().Top, 200);
  // Inserting marks the project modified.
  EXPECT_TRUE(project().isModified());
}

// A damaged copy file is reported with its name, and nothing of it comes in.
TEST_F(PaneTest, ADamagedCopyFileIsReportedAndInsertsNothing) {
  table("A");
  // A named column. The cases below vary the record around it.
  const dbl::Attrib id{.name = "ID"};
  // A complete, valid record, which the cut-short case trims.
  const QByteArray whole = dbl::TableRecord({.name = "T", .attribs = {id}}).bytes();
  const struct Case {
    const char* what;
    QByteArray bytes;
    QString reason;
  } cases[] = {
      {"zeros", QByteArray(400, '\0'), "Ein Objekt hat keinen Namen"},
      {"column count -1", dbl::TableRecord({.name = "T", .attribCount = -1}).bytes(), "Ungültige Anzahl -1"},
      {"cut short", whole.left(whole.size() - 10), "Versuch hinter dem Dateiende zu lesen"},
      {"table without a name", dbl::TableRecord({.attribs = {id}}).bytes(), "Ein Objekt hat keinen Namen"},
      {"column without a name", dbl::TableRecord({.name = "T", .attribs = {id, dbl::Attrib{}}}).bytes(),
       "Ein Objekt hat keinen Namen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = MakeTempFileName(kClipboardFilePrefix, "tmp");
    // Written as a finished file, so only its content is at fault.
    SaveFileAtomically(file, c.bytes);
    // Cleared so the check below proves the failed paste changed nothing.
    project().setModified(false);
    messages.clear();
    // The read error comes out as one message naming the file and the reason.
    Guarded([&] { pane.InsertEntityFromFile(file); });
    EXPECT_EQ(messages.texts(), QStringList{"E/A-Fehler 100\r\nDatei: " + file + "\r\nGrund: " + c.reason});
    // Only table A remains, with one tree node.
    EXPECT_EQ(names(), QStringList{"A"});
    EXPECT_EQ(pane.root(L::kTypEntity)->childCount(), 1);
    EXPECT_FALSE(project().isModified());
  }
}

TEST_F(PaneTest, PastedTablesAreRenamedAndOffset) {
  // A stands at top 40, left 60.
  CEntity* a = table("A", 40, 60);
  const QString fileA = copyFile(a);
  pane.InsertEntityFromFile(fileA);
  // The paste takes A's name plus _Kopie, because A is taken.
  EXPECT_EQ(names(), QStringList({"A", "A_KOPIE"}).replaceInStrings("KOPIE", "Kopie"));
  EXPECT_EQ(messages.texts(), QStringList{"Es gibt schon ein Entity mit diesem Namen"});
  CEntity* pasted = project().getEntityList()[1];
  // A paste is offset 50 down and 50 to the right: 40 becomes 90 and 60 becomes 110.
  EXPECT_EQ(pasted->getTop(), 90);
  EXPECT_EQ(pasted->getLeft(), 110);
  // The pasted table gets a new number.
  EXPECT_NE(pasted->getObject_ID(), a->getObject_ID());
  EXPECT_NE(pane.boxOf(pasted), nullptr);
  messages.clear();
  pane.InsertEntityFromFile(fileA);  // A, then A_Kopie after it: the notice twice, shown once
  EXPECT_EQ(names().last(), "A_Kopie_Kopie");
  EXPECT_EQ(messages.texts(), QStringList{"Es gibt schon ein Entity mit diesem Namen\r\n\r\n(2-mal aufgetreten)"});

  // A_Kopie standing before A: the name is taken wherever it stands.
  TL_PEntity other;
  // A project of its own, so the names in the first pane do not count.
  other.NewProject(DefDir + "interbase.def");
  // Adds a table to the second pane's project and tree.
  auto file = [&](const QString& name) {
    auto t = std::make_unique<CEntity>(name, true, other.getProject(), other.getProject()->getCounter());
    other.Int_AddCObject(other.getProject()->AddEntity(std::move(t)));
  };
  file("A_Kopie");
  file("A");
  other.InsertEntityFromFile(fileA);
  QStringList otherNames;
  for (CEntity* t : other.getProject()->getEntityList()) otherNames << t->getName();
  // A_Kopie is taken even though it stands first, so the paste becomes A_Kopie_Kopie.
  EXPECT_EQ(otherNames, QStringList({"A_Kopie", "A", "A_Kopie_Kopie"}));
}

TEST_F(PaneTest, MayCloseAsksOnlyWhenModifiedAndKeepsTheProject) {
  // An unmodified project closes without a question.
  EXPECT_TRUE(pane.MayClose());
  EXPECT_TRUE(messages.entries().isEmpty());
  table("KUNDE");
  ASSERT_TRUE(project().isModified());

  // One queued answer per MayClose. Cancel keeps the window open, and No closes without saving.
  messages.answerYesNoCancel(kIdCancel);
  EXPECT_FALSE(pane.MayClose());
  messages.answerYesNoCancel(kIdNo);
  EXPECT_TRUE(pane.MayClose());
  // Yes with a cancelled save dialog: nothing was saved, the window must stay.
  messages.answerYesNoCancel(kIdYes);
  EXPECT_FALSE(pane.MayClose());
  // Closing does not clear the project: the table is still there.
  EXPECT_EQ(project().getEntityCount(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Projekt schließen");
  // An unsaved project's question ends with an empty file name.
  EXPECT_EQ(messages.entries()[0].text, "Sollen die Änderungen gespeichert werden?\r\nDatei: ");

  // Yes with a save that fails raises; the project stays as it is.
  dialogs.saveAnswer = TestEnvironment::Root() + "no-such-folder/x/model.dbl";
  messages.answerYesNoCancel(kIdYes);
  // A save into a missing folder raises out of MayClose.
  EXPECT_ANY_THROW(pane.MayClose());
  EXPECT_EQ(project().getEntityCount(), 1);

  dialogs.saveAnswer = TestEnvironment::Root() + "tmp/close.dbl";
  QFile::remove(*dialogs.saveAnswer);  // one left by an earlier run would be asked about
  messages.answerYesNoCancel(kIdYes);
  // A saved project may close and is no longer modified.
  EXPECT_TRUE(pane.MayClose());
  EXPECT_FALSE(project().isModified());
  EXPECT_EQ(project().getEntityCount(), 1);

  // A saved project's question names its file.
  table("LIEFERANT");
  messages.clear();
  messages.answerYesNoCancel(kIdCancel);
  // The new table makes the project modified again. The question now names the file saved above.
  EXPECT_FALSE(pane.MayClose());
  EXPECT_EQ(messages.texts(), QStringList{"Sollen die Änderungen gespeichert werden?\r\nDatei: " + *dialogs.saveAnswer});
}

TEST_F(PaneTest, PictureExportCoversTheBoxesWithTheMargin) {
  // Top 50, left 100, 120 wide and 80 high. With a margin of 10, the picture is 140 by 100.
  CEntity* t = table("T", 50, 100);
  t->setBoxSize(120, 80);
  // abc is not a number, so the margin is asked for again and 10 is accepted.
  messages.answerText("abc");  // asked again
  messages.answerText("10");
  QGuiApplication::clipboard()->clear();
  pane.ExportPicture();
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(140, 100));
  // Row 10 is the box's top row after the 10-pixel margin. The point (5, 5) lies in the margin,
  // which takes the diagram colour.
  EXPECT_EQ(image.pixelColor(15, 10), ToQColor(t->getLinieColor()));  // the frame's top edge
  EXPECT_EQ(image.pixelColor(5, 5), ToQColor(project().getDiagrammColor()));
  EXPECT_EQ(messages.texts(), QStringList({"Rand in Pixel", "Rand in Pixel", "Das Bild ist in der Zwischenablage"}));
  EXPECT_EQ(messages.entries()[0].caption, "Rand für eine Seite");
  // Both prompts proposed 10.
  EXPECT_EQ(messages.proposals(), QStringList({"10", "10"}));

  // A rectangle 10 short of INT_MAX with a margin of INT_MAX. Its right edge, INT_MAX - 5 +
  // INT_MAX, fits only in 64 bits.
  const PictureArea far = PictureAreaOf({QRect(INT_MAX - 10, INT_MAX - 10, 5, 5)}, INT_MAX);
  EXPECT_GT(far.Right, std::int64_t{INT_MAX});  // no overflow
}

TEST_F(PaneTest, PictureExportDrawsTheRelationLinesWhereTheNotationDoes) {
  CEntity* a = table("A", 100, 100);
  CEntity* b = table("B", 100, 400);
  relation(a, b);
  // The column halfway between the boxes, in the picture: only a line crosses it.
  const int gap = (a->getLeft() + a->getWidth() + b->getLeft()) / 2 - (a->getLeft() - 10);
  // The picture starts at A's left minus the 10-pixel margin, 90 here. More than 20 pixels between
  // the boxes keep the column clear of both frames.
  ASSERT_GT(b->getLeft() - (a->getLeft() + a->getWidth()), 20);
  // The notation without lines comes last: the lines routed before stay with the relation.
  const struct {
    int notation;
    bool line;
  } cases[] = {{1, true}, {2, true}, {3, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notation);
    // The case's notation is set, and Relayout routes the lines for it before the export.
    project().setNotation(c.notation);
    pane.Relayout();
    messages.clear();
    messages.answerText("10");
    QGuiApplication::clipboard()->clear();
    pane.ExportPicture();
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_GT(image.width(), gap);
    int drawn = 0;
    // Counts black pixels in the column. Any one of them means a line crosses it.
    for (int y = 0; y < image.height(); ++y) drawn += image.pixelColor(gap, y) == QColor(Qt::black);
    EXPECT_EQ(drawn > 0, c.line);
  }
}

TEST_F(PaneTest, PictureExportRefusals) {
  messages.answerText("10");
  // With no tables, the command refuses after asking for the margin.
  pane.ExportPicture();
  EXPECT_EQ(messages.texts().last(), "Das Diagramm enthält keine Entities");
  CEntity* t = table("T");
  // A box too big for a picture.
  t->setBoxSize(100000, 100000);
  messages.clear();
  messages.answerText("10");
  // Text put in the clipboard must survive a refused export.
  QGuiApplication::clipboard()->setText("kept");
  pane.ExportPicture();
  EXPECT_EQ(messages.texts().last(), "Das Bild kann nicht erzeugt werden");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  // A damaged file's box reaching past the int range is refused, not wrapped to the other end.
  t->setBoxSize(INT_MAX, INT_MAX);
  messages.clear();
  messages.answerText("10");
  pane.ExportPicture();
  EXPECT_EQ(messages.texts().last(), "Das Bild kann nicht erzeugt werden");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  messages.clear();
  pane.ExportPicture();  // an empty answer ends the command
  EXPECT_EQ(messages.texts(), QStringList{"Rand in Pixel"});
}

TEST_F(PaneTest, ZoomShowOptionsAndHints) {
  // Top 101 and left 1749 are odd, so halving the zoom has to round.
  CEntity* t = table("KUNDE", 101, 1749);
  auto* col = t->addAttrib(std::make_unique<L::CAttrib>(project().getDataBase_TypListe(), "KNR", project().getCounter()));
  col->setPrimaryKey(true);
  L::C_GUI_Entity* box = pane.boxOf(t);
  // Measures the box with the fixed measurer.
  box->CalcGrenzen();
  EXPECT_EQ(t->getWidth(), 63);  // "KNR" 24 + 20 + "PK" 16 + 3
  pane.setZoom(50);
  // At 50 %, 1749 and 101 become 874 and 50 on screen.
  EXPECT_EQ(box->pos().toPoint(), QPoint(874, 50));
  EXPECT_EQ(t->getWidth(), 43);  // fonts 4: "KNR" 12 + 20 + "PK" 8 + 3
  // A box drawn again (a relation made or removed, Neuzeichnen) shows its hint as the zoom has it.
  pane.setZoom(70);
  box->Neuzeichnen();
  // At 70 % the box shows its hint, and at 80 % it shows none.
  EXPECT_FALSE(box->toolTip().isEmpty());
  pane.setZoom(80);
  box->Neuzeichnen();
  EXPECT_TRUE(box->toolTip().isEmpty());
  pane.setZoom(100);
  // Each step rounds: 101 -> 50 -> 70 -> 80 -> 100; the file keeps 101.
  EXPECT_EQ(box->pos().toPoint(), QPoint(1749, 100));
  EXPECT_EQ(t->getBox().Top, 101);
  // A new show option measures the boxes again.
  pane.setShowOption(4, 3);
  // The box height with show option 4 and the fixed measurer.
  EXPECT_EQ(t->getHeight(), 27);
}

namespace {

// Builds a scene mouse event at a point in the item's own coordinates, maps its scene position,
// and sends it straight to the item. A release carries no pressed buttons, while a press or move
// carries the given one.
void Send(QGraphicsItem* item, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
  QGraphicsSceneMouseEvent e(type);
  e.setPos(at);
  e.setScenePos(item->mapToScene(at));
  e.setButton(button);
  e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
  item->scene()->sendEvent(item, &e);
}

}  // namespace

TEST_F(PaneTest, DraggingMovesTheBoxAndReroutesOnlyAtTheRelease) {
  CEntity* a = table("A", 100, 100);
  CEntity* b = table("B", 100, 400);
  L::CRelation* rel = relation(a, b);
  // Routes the lines first, so their segments can be compared later.
  pane.Relayout();
  // Cleared so the check after the move proves the drag set it.
  project().setModified(false);
  const auto before = rel->getSegments();
  L::C_GUI_Entity* box = pane.boxOf(a);

  // The press starts a drag and hides the lines.
  Send(box, QEvent::GraphicsSceneMousePress, {10, 10});
  EXPECT_TRUE(box->isDragging());
  EXPECT_FALSE(pane.linesDrawn());
  // Moving the press point from (10, 10) to (15, 30) moves the box by 5 and 20, to left 105 and
  // top 120. The model takes the new place at once.
  Send(box, QEvent::GraphicsSceneMouseMove, {15, 30});
  EXPECT_EQ(std::make_pair(a->getLeft(), a->getTop()), std::make_pair(105, 120));
  EXPECT_EQ(a->getBox().Left, 105);
  EXPECT_TRUE(project().isModified());
  EXPECT_EQ(rel->getSegments(), before);  // lines keep their shape during the drag
  // The release draws the lines again, routed anew.
  Send(box, QEvent::GraphicsSceneMouseRelease, {15, 30});
  EXPECT_TRUE(pane.linesDrawn());
  EXPECT_NE(rel->getSegments(), before);

  // A press on the same box-relative point as the last drag's starts none.
  Send(box, QEvent::GraphicsSceneMousePress, {10, 10});
  EXPECT_FALSE(box->isDragging());
  // Released above the top edge, the box goes to 0.
  Send(box, QEvent::GraphicsSceneMousePress, {20, 20});
  // Moving from (20, 20) to (20, -200) goes 220 up, so top is 120 - 220 = -100 during the drag.
  Send(box, QEvent::GraphicsSceneMouseMove, {20, -200});
  EXPECT_EQ(a->getTop(), -100);
  Send(box, QEvent::GraphicsSceneMouseRelease, {20, -200});
  // The release sets the top to 0, and the left stays 105.
  EXPECT_EQ(a->getTop(), 0);
  EXPECT_EQ(box->pos().toPoint(), QPoint(105, 0));
}

// A menu or dialog that takes the release must not leave a box holding the mouse: the next
// drag moves the box it starts on and nothing else.
TEST_F(PaneTest, ADragAfterAMenuOrDialogMovesTheDraggedBoxOnly) {
  QGraphicsView& view = *pane.getView();
  int row = 0;
  // Each kind of menu or dialog opened before a drag gets its own row, 300 pixels below the last.
  for (BeforeDrag before : kAllBeforeDrag) {
    SCOPED_TRACE(BeforeDragName(before));
    const int top = 100 + 300 * row++;
    CEntity* a = table("A", top, 100);
    CEntity* b = table("B", top, 400);
    project().setModified(false);
    // Opens the menu or dialog at a point inside A. It must change nothing in the model.
    ASSERT_TRUE(DoBeforeDrag(view, before, {110, top + 10.0}));
    EXPECT_FALSE(project().isModified());

    // Drags from a point inside B by (30, 40).
    ViewDrag(view, {410, top + 10.0}, {30, 40});
    // B moves by the drag, in the model and on screen. A stays put and holds no drag, and no item
    // keeps the mouse.
    EXPECT_EQ(std::make_pair(b->getTop(), b->getLeft()), std::make_pair(top + 40, 430));
    EXPECT_EQ(pane.boxOf(b)->pos().toPoint(), QPoint(430, top + 40));
    EXPECT_EQ(std::make_pair(a->getTop(), a->getLeft()), std::make_pair(top, 100));
    EXPECT_EQ(pane.boxOf(a)->pos().toPoint(), QPoint(100, top));
    EXPECT_FALSE(pane.boxOf(a)->isDragging());
    EXPECT_EQ(view.scene()->mouseGrabberItem(), nullptr);
    EXPECT_TRUE(pane.linesDrawn());
  }
}

TEST_F(PaneTest, LayoutMessagesComeOnceAfterTheLayoutAndTheSceneCoversEveryBox) {
  CEntity* a = table("A", 3000, 4000);
  auto r = std::make_unique<L::CRelation>(&project(), "R", project().getCounter());
  r->setParentEntity_ID(a->getObject_ID());
  // 4711 is no table's number, so the layout cannot find the child.
  r->setChildEntity_ID(4711);
  project().AddRelation(std::move(r));
  pane.Relayout();
  // Two layouts run, yet the missing table is reported once.
  pane.Relayout();
  EXPECT_EQ(messages.texts(), QStringList{"Fehler in Modul L_Modell, Methode getCEntity_Object_ID, result = nil"});
  // The faulty relation still counts as one line.
  EXPECT_EQ(pane.lineCount(), 1);
  // The diagram is smaller than where the box stands: the scroll area still reaches it.
  const QRectF scene = pane.getView()->sceneRect();
  // The scene starts at 0,0 and reaches past the box's right and bottom edges.
  EXPECT_EQ(scene.topLeft(), QPointF(0, 0));
  EXPECT_GE(scene.right(), 4000 + a->getWidth());
  EXPECT_GE(scene.bottom(), 3000 + a->getHeight());
}

TEST_F(PaneTest, DeletingATableIsRefusedWhileARelationUsesIt) {
  CEntity* a = table("A");
  CEntity* b = table("B", 100, 400);
  L::CRelation* rel = relation(a, b);
  // Yes to deleting, but the relation blocks it.
  messages.answerYesNo(true);
  pane.boxOf(b)->DeleteEntity();
  EXPECT_EQ(messages.texts(), QStringList({"Wollen Sie wirklich das Entity \"B\" löschen?",
                                           "Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen"}));
  EXPECT_EQ(project().getEntityCount(), 2);
  // With the relation removed along with its node, deletion now goes ahead.
  project().getModell()->DeleteRelation(rel, true);
  messages.clear();
  messages.answerYesNo(true);
  pane.boxOf(b)->DeleteEntity();
  EXPECT_EQ(names(), QStringList{"A"});
  // The box and the tree node go with the table.
  EXPECT_EQ(pane.boxOf(b), nullptr);
  EXPECT_EQ(pane.root(L::kTypEntity)->childCount(), 1);
}

TEST_F(PaneTest, TheBoxMenuSetsColoursAndOutlivesItsTable) {
  CEntity* a = table("A");
  // The test owns the menu, so it outlives the box it was made for.
  const std::unique_ptr<QMenu> menu(pane.boxOf(a)->CreatePopupMenu());
  EXPECT_EQ(MenuCaptions(*menu),
            QStringList({"Eigenschaften", "-", "Farben", "[Hintergrund  Weiß|Hintergrund  Grau|Hintergrund  Blau]", "-",
                         "Löschen", "Neues Entity", "Entity löschen", "-", "Entity kopieren"}));
  // Löschen is greyed out.
  EXPECT_FALSE(MenuEntry(*menu, "Löschen")->isEnabled());
  MenuEntry(*menu, "Hintergrund  Grau")->trigger();
  // Grau sets a grey background and a blue header.
  EXPECT_EQ(a->getBackColor(), RGBColor(0xDC, 0xDC, 0xDC));
  EXPECT_EQ(a->getHeaderColor(), clr::Blue);

  // The QPointer turns null once the box is deleted.
  QPointer<L::C_GUI_Entity> box(pane.boxOf(a));
  messages.answerYesNo(true);
  MenuEntry(*menu, "Entity löschen")->trigger();
  // Runs the deferred deletion, so the box is really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(box.isNull());
  messages.clear();
  const QString clipboard = QGuiApplication::clipboard()->text();
  // Entries of the deleted box's menu do nothing: the clipboard keeps its text and no message
  // comes.
  MenuEntry(*menu, "Entity kopieren")->trigger();
  MenuEntry(*menu, "Hintergrund  Blau")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboard);
  EXPECT_TRUE(messages.texts().isEmpty());
  // A new table needs only the pane: it is still asked for.
  MenuEntry(*menu, "Neues Entity")->trigger();
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries().first().kind, "name");
}

// A colour picked from a box's pop-up is a change of the model: closing the saved model asks
// before the colour is lost.
TEST_F(PaneTest, EachColourEntryOfTheBoxMenuMarksTheProjectModified) {
  QGraphicsView& view = *pane.getView();
  table("A", 100, 100);
  // Removed so a file left by an earlier run does not bring a replace question.
  const QString file = TestEnvironment::Root() + "tmp/box-colours.dbl";
  QFile::remove(file);
  dialogs.saveAnswer = file;
  for (const char* entry : {"Hintergrund  Weiß", "Hintergrund  Grau", "Hintergrund  Blau"}) {
    SCOPED_TRACE(entry);
    QString saved;
    // Saving first means each round starts unmodified.
    ASSERT_TRUE(project().SaveFile(saved));
    ASSERT_FALSE(project().isModified());
    // Picks the entry from the box's pop-up at a point inside the box.
    ASSERT_TRUE(PickPopupEntry(view, {110, 110}, entry));
    EXPECT_TRUE(project().isModified());
    messages.clear();
    messages.answerYesNoCancel(kIdCancel);
    // Cancel keeps the window open, and the question names the saved file.
    EXPECT_FALSE(pane.MayClose());
    EXPECT_EQ(messages.texts(), QStringList{"Sollen die Änderungen gespeichert werden?\r\nDatei: " + file});
  }
}

// "An alle Entities" gives every table its colours while the project dialog is open; the boxes
// on the screen show them once the dialog is closed, cancelled as well as confirmed.
TEST_F(PaneTest, ColoursSentToAllTablesShowOnTheBoxesWhenTheProjectDialogCloses) {
  // Shown so the viewport can be grabbed.
  pane.resize(900, 600);
  pane.show();
  QGraphicsView& view = *pane.getView();
  const QList<CEntity*> tables{table("A", 50, 50), table("B", 50, 400)};
  // At half the box's height: x 0 is on the frame's left edge, x 3 on the fill beside it.
  auto shownAt = [&](int x) {
    const QImage shown = ShownOnScreen(*view.viewport());
    QStringList colours;
    for (CEntity* t : tables) {
      const L::C_GUI_Entity* box = pane.boxOf(t);
      colours << shown.pixelColor(view.mapFromScene(box->mapToScene(QPointF(x, box->getSize().Height / 2)))).name();
    }
    return colours;
  };
  // Before any change: a white fill and a black frame.
  ASSERT_EQ(shownAt(3), QStringList(2, ToQColor(clr::White).name()));
  ASSERT_EQ(shownAt(0), QStringList(2, ToQColor(clr::Black).name()));

  // Each case picks a colour with a colour button, sends it to all tables with one of two buttons,
  // and closes with Esc or OK. The x says where on the box the colour shows.
  const struct {
    const char* road;
    const char* colourButton;
    int x;
    const char* sendButton;  // both pages carry the command
    const char* close;
    TColor colour;
  } cases[] = {
      {"background, cancelled", "BnEntityColor", 3, "BnUpdateEntities", "BnEsc", 0xFF00FF},
      {"background, confirmed", "BnEntityColor", 3, "BitBtn1", "BnOk", 0x00FF00},
      {"line colour, cancelled", "BnEntityLinieColor", 0, "BnUpdateEntities", "BnEsc", 0xFF0000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    // Runs a real project dialog whose colour chooser returns the case's colour.
    dialogs.project = [&c](L::CProject& p) {
      TFL_ProjectEinst dialog;
      dialog.chooseColor = [&c](QWidget*, TColor& colour) {
        colour = c.colour;
        return true;
      };
      dialog.Prepare(p);
      dialog.show();
      // Colour, then send, then close, in that order.
      for (const char* button : {c.colourButton, c.sendButton, c.close}) Click(dialog, button);
      return dialog.getAccepted();
    };
    pane.ShowProjectEinst();
    // Both boxes show the colour once the dialog has closed, however it closed.
    EXPECT_EQ(shownAt(c.x), QStringList(2, ToQColor(c.colour).name()));
  }
}

TEST_F(PaneTest, AShowOptionReroutesTheLines) {
  CEntity* a = table("A", 100, 100);
  CEntity* b = table("B", 100, 400);
  for (CEntity* t : {a, b}) {
    for (const char* name : {"X1", "X2", "X3"}) {
      t->addAttrib(std::make_unique<L::CAttrib>(project().getDataBase_TypListe(), name, project().getCounter()));
    }
  }
  L::CRelation* rel = relation(a, b);
  // Show option 1 gives boxes that list all their columns.
  pane.setShowOption(1, 3);
  const auto tall = rel->getSegments();
  pane.setShowOption(4, 3);  // boxes shrink to their names: the ends move up
  EXPECT_NE(rel->getSegments(), tall);
  // The first segment's start now lies higher.
  EXPECT_LT(rel->getSegments()[0].y1, tall[0].y1);
}

TEST_F(PaneTest, ADoubleClickOnANodeEditsThatObject) {
  CEntity* a = table("A");
  CEntity* b = table("B");
  QList<QString> edited;
  // Records each table edited. Returning no table keeps the table as it is.
  dialogs.entity = [&](L::CProject&, CEntity& t, const QList<CEntity*>&, CCounter&) {
    edited << t.getName();
    return std::unique_ptr<CEntity>();
  };
  pane.getTree()->setCurrentItem(pane.findNode(L::kTypEntity, b->getObject_ID()));
  pane.TreeDblClick();
  pane.getTree()->setCurrentItem(pane.root(L::kTypEntity));
  pane.TreeDblClick();  // a root edits nothing
  pane.getTree()->setCurrentItem(pane.findNode(L::kTypEntity, a->getObject_ID()));
  pane.TreeDblClick();
  // Only B and then A were edited, so the double click on the root edited nothing.
  EXPECT_EQ(edited, QList<QString>({"B", "A"}));

  // A relation taken out of the model without its node: the node finds nothing to edit.
  L::CRelation* rel = relation(a, b);
  const std::int32_t id = rel->getObject_ID();
  int relationEdits = 0;
  dialogs.relation = [&](L::CProject&, L::CRelation&, CEntity*, CEntity*, CCounter&, bool) {
    ++relationEdits;
    return false;
  };
  // Taken out of the model while its node stays.
  project().getModell()->DeleteRelation(rel, false);
  ASSERT_NE(pane.findNode(L::kTypRelation, id), nullptr);
  pane.getTree()->setCurrentItem(pane.findNode(L::kTypRelation, id));
  // The node finds no relation, so the relation dialog never opens.
  pane.TreeDblClick();
  EXPECT_EQ(relationEdits, 0);
}

TEST_F(PaneTest, NewGeneratorsAndSequencesEnterTheModelOnlyAfterOk) {
  bool ok = false;
  int asked = 0;
  // Counts the generator dialogs and confirms only while ok is set.
  dialogs.generator = [&](L::CGenerator&, bool isNew, const L::CDataBase_TypListe&) {
    ++asked;
    EXPECT_TRUE(isNew);
    return ok;
  };
  dialogs.sequenz = [&](L::CSequenz&, bool, const L::CDataBase_TypListe&) { return ok; };
  pane.InsertGenerator();
  pane.InsertSequenz();
  // One generator dialog this round. Both dialogs were cancelled, so neither object enters the
  // model.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(project().getModell()->getGeneratorCount() + project().getModell()->getSequenzCount(), 0);
  ok = true;
  // Cleared so the check below proves the confirmed inserts set it.
  project().setModified(false);
  pane.InsertGenerator();
  pane.InsertSequenz();
  ASSERT_EQ(pane.root(L::kTypGenerator)->childCount(), 1);
  // The first confirmed generator takes the proposed name Gen_1.
  EXPECT_EQ(pane.root(L::kTypGenerator)->child(0)->text(0), "Gen_1");
  EXPECT_EQ(pane.root(L::kTypSequenz)->childCount(), 1);
  EXPECT_TRUE(project().isModified());

  // Each further one is proposed the next free name.
  QStringList proposed;
  dialogs.generator = [&](L::CGenerator& g, bool, const L::CDataBase_TypListe&) {
    proposed << g.getName();
    return true;
  };
  dialogs.sequenz = [&](L::CSequenz& s, bool, const L::CDataBase_TypListe&) {
    proposed << s.getName();
    return true;
  };
  pane.InsertGenerator();
  pane.InsertSequenz();
  pane.InsertSequenz();
  // With the first ones taken, the next free names are Gen_2, then Seq_2 and Seq_3.
  EXPECT_EQ(proposed, QStringList({"Gen_2", "Seq_2", "Seq_3"}));
}

// A table's box shows at once that its last weak relation is gone: it draws what a redraw of its
// own would draw, whether or not the relation took a key column of the table with it.
TEST_F(PaneTest, DeletingTheLastWeakRelationRedrawsTheChild) {
  int n = 0;
  // Two rounds, each with its own tables one row lower.
  for (const bool withColumns : {false, true}) {
    SCOPED_TRACE(withColumns ? "with the key column it brought and one of the table's own" : "without columns");
    ++n;
    CEntity* kunden = table(QString("KUNDEN%1").arg(n), 100 + 200 * n);
    CEntity* bestellung = table(QString("BESTELLUNG%1").arg(n), 100 + 200 * n, 400);
    L::CRelation* weak = relation(kunden, bestellung);
    weak->setWeakRelation(true);
    if (withColumns) {
      // Two key columns. The first becomes the foreign key of the weak relation.
      for (const char* name : {"KUNDEN_NR", "BESTELL_NR"}) {
        auto column = std::make_unique<L::CAttrib>(project().getDataBase_TypListe(), name, project().getCounter());
        column->setPrimaryKey(true);
        bestellung->addAttrib(std::move(column));
      }
      bestellung->getAttrib(0)->setForeignKey(true);
      bestellung->getAttrib(0)->setRelation_ID(weak->getObject_ID());
    }
    // Marks the child as weak by relation.
    bestellung->setWeakByRelation(true);
    L::C_GUI_Entity* box = pane.boxOf(bestellung);
    // Dumps the box's drawing list as text for comparison.
    auto drawn = [box] { return DumpDrawList(box->drawing()).toStdString(); };
    // The baseline: the box as drawn while the relation is weak.
    box->Neuzeichnen();
    const std::string before = drawn();
    // Deleting the last weak relation clears the child's weak flag.
    project().getModell()->DeleteCObject(weak, true);
    EXPECT_FALSE(bestellung->isWeakByRelation());
    const std::string shown = drawn();
    EXPECT_NE(shown, before);
    // A fresh redraw draws exactly what the box already showed.
    box->Neuzeichnen();
    EXPECT_EQ(shown, drawn());
  }
}

// A box that narrows because its table is no longer weak takes the ends of its other lines with
// it: the crow's foot of a relation into it lies on its new right edge once the layout it asked
// for has run. A relation confirmed as it was changes no size and asks for no layout.
TEST_F(PaneTest, TheLinesIntoABoxFollowItsNewWidth) {
  bool chooseWeak = false;
  // A real relation dialog that ticks weak or not weak, then confirms.
  dialogs.relation = [&](L::CProject& p, L::CRelation& r, CEntity* parent, CEntity* child, CCounter& c, bool isNew) {
    TFL_RelationEinst d;
    d.Prepare(p, r, *parent, *child, c, isNew);
    d.show();
    Child<QRadioButton>(d, chooseWeak ? "RWeakRelation" : "RNoWeakRelation")->setChecked(true);
    Click(d, "BnOk");
    EXPECT_TRUE(d.getAccepted()) << messages.texts().join("\n").toStdString();
    return d.getAccepted();
  };
  const struct {
    const char* road;
    bool narrows;
    std::function<void(L::CRelation* weak)> take;
  } cases[] = {
      {"the weak relation unticked in its dialog", true,
       [&](L::CRelation* weak) {
         chooseWeak = false;
         weak->Edit();
       }},
      // As the list of relations deletes one.
      {"the weak relation deleted", true, [&](L::CRelation* weak) { project().getModell()->DeleteCObject(weak, true); }},
      {"the weak relation confirmed as it was", false,
       [&](L::CRelation* weak) {
         chooseWeak = true;
         weak->Edit();
       }},
  };
  // Adds an INTEGER column, key or not.
  auto column = [&](CEntity* t, const char* name, bool key) {
    auto a = std::make_unique<L::CAttrib>(project().getDataBase_TypListe(), name, project().getCounter());
    a->setDBS_DataTyp("INTEGER", 0, 0);
    a->setPrimaryKey(key);
    return t->addAttrib(std::move(a));
  };
  // The line's leftmost point: where it meets the box on its left.
  auto leftEnd = [](const L::CRelation* r) {
    int x = INT_MAX;
    for (const TRelationGraphicRec& s : r->getSegments()) x = std::min({x, s.x1, s.x2});
    return x;
  };
  // The box's right edge as it is shown.
  auto rightEdge = [](const CEntity* t) { return t->getBox().ShownLeft + t->getBox().Width; };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    ++n;
    // Each case gets its own rows, 300 pixels apart.
    const int top = 300 * n;
    // Short names: the columns and their marks decide the width.
    CEntity* kunden = table(QString("KD%1").arg(n), top + 150, 100);
    // BS stands above KD, and AR stands to its right, so the line from AR meets BS's right edge.
    CEntity* bestellung = table(QString("BS%1").arg(n), top, 100);
    CEntity* artikel = table(QString("AR%1").arg(n), top, 700);
    L::CAttrib* knr = column(kunden, "KNR", true);
    column(bestellung, "BESTELLNUMMER", true);
    L::CAttrib* fk = column(bestellung, "KNR", false);
    column(artikel, "ANR", true);
    L::CRelation* weak = relation(kunden, bestellung);
    weak->setFK_Name("FK_" + weak->getName());
    // A weak relation into BS, with its key column as the foreign key.
    weak->setParentCardinality(1);
    weak->setChildCardinality(3);
    weak->add_Attrib_ID(knr->getObject_ID(), fk->getObject_ID());
    weak->setWeakRelation(true);
    fk->setForeignKey(true);
    fk->setRelation_ID(weak->getObject_ID());
    bestellung->setWeakByRelation(true);
    // The relation whose line end is watched.
    const L::CRelation* line = relation(artikel, bestellung);
    // A full redraw. No layout may be pending after it.
    pane.Neuzeichnen();
    const int width = bestellung->getWidth();
    // Before the change, the line ends on BS's right edge.
    ASSERT_EQ(leftEnd(line), rightEdge(bestellung));
    ASSERT_FALSE(pane.getLayoutTimer()->isActive());

    // Removes the weak relation, or confirms it unchanged.
    c.take(weak);
    EXPECT_EQ(bestellung->getWidth() < width, c.narrows) << width << " -> " << bestellung->getWidth();
    // The layout timer is started only when the box narrowed.
    EXPECT_TRUE(TimerSetTo(pane.getLayoutTimer(), 0, true, c.narrows));
    // Runs the pending layout now.
    if (pane.getLayoutTimer()->isActive()) ExpireTimer(pane.getLayoutTimer());
    // After the layout, the line ends on the new edge.
    EXPECT_EQ(leftEnd(line), rightEdge(bestellung));
  }
}

// A relation confirmed in its dialog is drawn as it now is once the one layout it asked for has
// run, whether the dialog was opened on its tree node or in the list of relations: the diagram
// then shows what a full redraw shows. A cancelled dialog asks for no layout and leaves the drawing.
// A child already weak through another relation keeps its box when this one is made weak too:
// only the line's colour tells the change.
TEST_F(PaneTest, ARelationConfirmedInItsDialogIsDrawnAnewWhereverItWasOpened) {
  enum class From { Tree, List };
  using Change = std::function<void(QWidget&)>;
  // Each change sets one control in the open relation dialog.
  const Change parentToExakt = [](QWidget& d) { Child<QComboBox>(d, "cbParentCardinality")->setCurrentIndex(2); };
  const Change childToM = [](QWidget& d) { Child<QComboBox>(d, "cbChildCardinality")->setCurrentIndex(4); };
  const Change toRightBottom = [](QWidget& d) { Child<QRadioButton>(d, "RRelation_rightBottom")->setChecked(true); };
  const Change madeWeak = [](QWidget& d) { Child<QRadioButton>(d, "RWeakRelation")->setChecked(true); };
  // Cases open the dialog from the tree node or from the relation list, on a relation between two
  // tables or on a self relation, and then confirm or cancel.
  const struct {
    const char* road;
    From from;
    bool self;
    Change change;
    bool ok;
    bool childWeakElsewhere = false;
  } cases[] = {
      {"parent C to Exakt, opened on the tree node", From::Tree, false, parentToExakt, true},
      {"child CM to M, opened in the relation list", From::List, false, childToM, true},
      {"made weak, opened on the tree node", From::Tree, false, madeWeak, true},
      {"made weak into a child weak under another relation", From::Tree, false, madeWeak, true, true},
      {"self relation's corner, opened on the tree node", From::Tree, true, toRightBottom, true},
      {"self relation's corner, opened in the relation list", From::List, true, toRightBottom, true},
      {"parent C to Exakt cancelled, opened on the tree node", From::Tree, false, parentToExakt, false},
      {"self relation's corner cancelled, opened in the relation list", From::List, true, toRightBottom, false},
  };
  // Set for each case before the dialog opens; the callback reads them.
  const Change* change = nullptr;
  bool ok = false;
  dialogs.relation = [&](L::CProject& p, L::CRelation& r, CEntity* parent, CEntity* child, CCounter& c, bool isNew) {
    TFL_RelationEinst d;
    d.Prepare(p, r, *parent, *child, c, isNew);
    d.show();
    (*change)(d);
    Click(d, ok ? "BnOk" : "BnEsc");
    EXPECT_EQ(d.getAccepted(), ok) << messages.texts().join("\n").toStdString();
    return d.getAccepted();
  };
  auto column = [&](CEntity* t, const char* name, bool key) {
    auto a = std::make_unique<L::CAttrib>(project().getDataBase_TypListe(), name, project().getCounter());
    a->setDBS_DataTyp("INTEGER", 0, 0);
    a->setPrimaryKey(key);
    return t->addAttrib(std::move(a));
  };
  pane.resize(1200, 700);
  QWidget& viewport = *pane.getView()->viewport();
  // Grabs what the viewport currently shows.
  auto painted = [&viewport] { return viewport.grab().toImage(); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    // A fresh project for each case.
    pane.NewProject(DefDir + "interbase.def");
    project().setNotation(3);  // Martin: the ends show the cardinalities
    CEntity* kunde = table("KUNDE", 150, 150);
    CEntity* auftrag = c.self ? kunde : table("AUFTRAG", 150, 600);
    L::CAttrib* knr = column(kunde, "KNR", true);
    L::CAttrib* fk = column(auftrag, c.self ? "WERBER_KNR" : "KNR", false);
    L::CRelation* r = relation(kunde, auftrag);
    r->setFK_Name("FK_" + r->getName());
    // Exakt to CM, as ticking the weak choice sets them: there only the weak flag changes.
    r->setParentCardinality(c.childWeakElsewhere ? 1 : 0);
    r->setChildCardinality(2);
    r->add_Attrib_ID(knr->getObject_ID(), fk->getObject_ID());
    fk->setForeignKey(true);
    fk->setRelation_ID(r->getObject_ID());
    // LAGER makes AUFTRAG weak through a relation of its own.
    if (c.childWeakElsewhere) {
      CEntity* lager = table("LAGER", 450, 600);
      L::CAttrib* lnr = column(lager, "LNR", true);
      L::CAttrib* key = column(auftrag, "LNR", true);
      L::CRelation* owner = relation(lager, auftrag);
      owner->setFK_Name("FK_" + owner->getName());
      owner->setParentCardinality(1);
      owner->setChildCardinality(2);
      owner->add_Attrib_ID(lnr->getObject_ID(), key->getObject_ID());
      owner->setWeakRelation(true);
      key->setForeignKey(true);
      key->setRelation_ID(owner->getObject_ID());
      auftrag->setWeakByRelation(true);
    }
    // A full redraw as the baseline, with nothing pending after it.
    pane.Neuzeichnen();
    ASSERT_FALSE(pane.getLayoutTimer()->isActive());
    const QImage before = painted();
    // AUFTRAG's size before the dialog.
    const int width = auftrag->getWidth(), height = auftrag->getHeight();

    change = &c.change;
    ok = c.ok;
    switch (c.from) {
      case From::Tree:
        // Opens the dialog by double-clicking the relation's node.
        pane.getTree()->setCurrentItem(pane.findNode(L::kTypRelation, r->getObject_ID()));
        pane.TreeDblClick();
        break;
      case From::List: {
        // Opens the dialog from the list of relations: first row, then the Edit button.
        const auto list = L::UiDialogService::MakeList(L::ListDialog::Relations);
        list->Prepare(*project().getModell(), &pane);
        Child<QListWidget>(*list, "List")->setCurrentRow(0);
        Click(*list, "BnEdit");
        break;
      }
    }
    // One layout is requested exactly when the dialog was confirmed, and it runs now.
    EXPECT_TRUE(TimerSetTo(pane.getLayoutTimer(), 0, true, c.ok));
    if (pane.getLayoutTimer()->isActive()) ExpireTimer(pane.getLayoutTimer());
    const QImage shown = painted();
    // The picture changes only when the dialog was confirmed.
    EXPECT_EQ(shown != before, c.ok);
    if (c.childWeakElsewhere) {
      // Already weak, the child keeps its box size.
      EXPECT_EQ(QSize(auftrag->getWidth(), auftrag->getHeight()), QSize(width, height));
      // The line's longest stroke, dashed or not, shows in blue.
      const auto length = [](const TRelationGraphicRec& g) { return std::abs(g.x2 - g.x1) + std::abs(g.y2 - g.y1); };
      TRelationGraphicRec longest{};
      for (const TRelationGraphicRec& s : r->getSegments())
        if (!s.circle && length(s) > length(longest)) longest = s;
      const QPointF from(longest.x1, longest.y1), to(longest.x2, longest.y2);
      bool blue = false;
      // Samples 101 points along the stroke. One blue pixel is enough.
      for (int i = 0; i <= 100 && !blue; ++i)
        blue = shown.pixelColor(pane.getView()->mapFromScene(from + (to - from) * i / 100)) == ToQColor(clr::Blue);
      EXPECT_TRUE(blue);
    }
    // A full redraw changes nothing on screen.
    pane.Neuzeichnen();
    EXPECT_TRUE(painted() == shown);
  }
}

// The table dialog's OK can change the box's size; the lines must follow at once.
TEST_F(PaneTest, EditingATableReroutesItsLines) {
  CEntity* a = table("A", 100, 100);
  CEntity* b = table("B", 100, 400);
  L::CRelation* rel = relation(a, b);
  pane.Relayout();
  // Segments and height before the edit.
  const auto before = rel->getSegments();
  const int height = a->getHeight();
  // Returns a copy of the table with six more columns, so its box grows.
  dialogs.entity = [](L::CProject& p, CEntity& t, const QList<CEntity*>&, CCounter& c) {
    auto copy = std::make_unique<CEntity>("clone", false, &p, &c);
    copy->Assign(t);
    for (const char* name : {"X1", "X2", "X3", "X4", "X5", "X6"}) {
      copy->addAttrib(std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), name, &c));
    }
    return copy;
  };
  // Edit takes the returned copy into the model.
  a->Edit();
  // The box grew, and the lines were routed again at once.
  EXPECT_GT(a->getHeight(), height);
  EXPECT_NE(rel->getSegments(), before);
}
