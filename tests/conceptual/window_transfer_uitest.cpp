#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTreeWidget>
#include <functional>
#include <ostream>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefText.h"
#include "catalog/L_DataBase_TypListe.h"
#include "catalog/incomplete_definitions.h"
#include "conceptual/conceptual_fixtures.h"
#include "app/ui/K_WindowTransferHost.h"
#include "frame/OldFiles.h"
#include "frame/ui/DiagramView.h"
#include "app/ui/TFMain.h"
#include "logical/diagram/L_EntityBoxContent.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Project.h"
#include "platform/Guard.h"
#include "platform/MessageService.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/ColorConv.h"
#include "support/BoxOverlap.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

namespace {

// The main window with logical windows and the program's transfer host; the target chooser
// answers with `target`.
class WindowTransfer : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  ScopedDefDir defs;
  L::LogicalWindowFactory factory;
  std::unique_ptr<TFMain> main;
  std::unique_ptr<K::WindowTransferHost> host;
  QString target;
  int chooserCalls = 0;

  WindowTransfer() {
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    target = DefDir + "firebird2.5.def";
    InstallChildWindowFactory(&factory);
    main = std::make_unique<TFMain>();
    main->dialogs.chooseTarget = [this](QWidget*) {
      ++chooserCalls;
      return target;
    };
    host = std::make_unique<K::WindowTransferHost>(*main);
    K::InstallTransferHost(host.get());
  }
  ~WindowTransfer() override {
    K::InstallTransferHost(nullptr);
    main.reset();
    InstallChildWindowFactory(nullptr);
  }
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(WindowTransfer, TransferFillsOneNewLogicalWindowAndTheCheckLeavesNoWindowBehind) {
  K::CProject source;
  ktest::SaveChooser saveAs;
  saveAs.answer = TestEnvironment::Root() + "Shop.DBK";
  QFile::remove(saveAs.answer);
  K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER", "NAME"});
  K::CEntity* bestellung = ktest::AddEntity(source, "BESTELLUNG", {"*BNR:INTEGER"});
  ktest::AddRelation(source, "gibt_auf", kunde, bestellung)->setChildCardinality(2);
  ASSERT_EQ(source.SaveAs(), saveAs.answer);
  ASSERT_FALSE(source.isModified());
  const int observers = OldFiles().observerCount();

  source.ERMTransfer();
  settle();

  EXPECT_EQ(chooserCalls, 1);
  EXPECT_EQ(messages.texts().last(), "Das ERM-Modell wurde erfolgreich portiert");
  ASSERT_EQ(main->childForms().size(), 1);
  auto* window = qobject_cast<L::TFMainLogisches*>(main->childForms().first());
  ASSERT_NE(window, nullptr);
  // The project takes the name, the window keeps its own.
  EXPECT_EQ(window->windowTitle(), "(noname)");
  EXPECT_EQ(window->getProject()->getFileName(), TestEnvironment::Root() + "Shop.DBL");
  QStringList tables;
  for (const L::CEntity* t : window->getProject()->getEntityList()) {
    tables << t->getName();
    EXPECT_NE(window->getPanel()->boxOf(t), nullptr) << t->getName().toStdString();
  }
  EXPECT_EQ(tables, QStringList({"KUNDE", "BESTELLUNG"}));
  EXPECT_EQ(window->getProject()->getRelationCount(), 1);
  const QList<QTreeWidgetItem*> found =
      window->getPanel()->getTree()->findItems("BESTELLUNG", Qt::MatchExactly | Qt::MatchRecursive);
  EXPECT_EQ(found.size(), 1);
  EXPECT_FALSE(source.isModified());
  // Only the window that stays listens to the recent-file list.
  EXPECT_EQ(OldFiles().observerCount(), observers + 1);
}

// Every box a transfer makes is measured after its last column, also the link table of a
// relation of three, which gets the relation's own column last: each stored size is what
// measuring the table afresh gives, and redrawing moves no line.
TEST_F(WindowTransfer, EveryBoxIsMeasuredAfterItsLastColumn) {
  K::CProject source;
  struct Place {
    const char* name;
    QStringList attribs;
    std::int32_t top, left;
  };
  const Place places[] = {{"KUNDE", {"*KNR:INTEGER", "NAME"}, 50, 50},
                          {"AUFTRAG", {"*ANR:INTEGER", "DATUM"}, 50, 450},
                          {"ARTIKEL", {"*ARTNR:INTEGER", "BEZEICHNUNG"}, 400, 250}};
  QList<K::CEntity*> entities;
  for (const Place& p : places) {
    entities << ktest::AddEntity(source, p.name, p.attribs);
    entities.last()->getBox().Top = p.top;
    entities.last()->getBox().Left = p.left;
  }
  K::CTernaereRelation* liefert = ktest::AddTernary(source, "liefert", entities[0], entities[1], entities[2]);
  liefert->setLabelname("Liefert");
  liefert->getAttribliste().addAttrib(
      std::make_unique<K::CAttrib>(source.getDataBase_TypListe(), "MENGE", source.getCounter()));
  ktest::AddRelation(source, "gibt_auf", entities[0], entities[1])->setChildCardinality(2);

  source.ERMTransfer();
  settle();

  ASSERT_EQ(messages.texts().last(), "Das ERM-Modell wurde erfolgreich portiert");
  ASSERT_EQ(main->childForms().size(), 1);
  auto* window = qobject_cast<L::TFMainLogisches*>(main->childForms().first());
  ASSERT_NE(window, nullptr);
  L::TL_PEntity* pane = window->getPanel();
  bool linkTableSeen = false;
  for (const L::CEntity* t : window->getProject()->getEntityList()) {
    SCOPED_TRACE(t->getName().toStdString());
    const EntityBoxSize fresh = MeasureEntityBox(L::MakeBoxContent(*t, pane->getShow()), pane->measurer());
    EXPECT_EQ(EntityBoxSize({t->getWidth(), t->getHeight()}), fresh);
    ASSERT_NE(pane->boxOf(t), nullptr);
    EXPECT_EQ(pane->boxOf(t)->getSize(), fresh);
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i)
      linkTableSeen = linkTableSeen || t->getAttrib(i)->getName() == "LIEFERT_MENGE";
  }
  EXPECT_TRUE(linkTableSeen);
  QList<QList<TRelationGraphicRec>> lines;
  for (const L::CRelation* r : window->getProject()->getRelationList()) lines << r->getSegments();
  pane->Neuzeichnen();
  QList<QList<TRelationGraphicRec>> redrawn;
  for (const L::CRelation* r : window->getProject()->getRelationList()) redrawn << r->getSegments();
  EXPECT_EQ(redrawn, lines);
}

// In the window the boxes are measured with the program's fonts; the table of a multi-valued
// attribute, put beside its entity, moves clear of the entity's box there too.
TEST_F(WindowTransfer, ATableTheTransferPlacesCoversNoBoxInTheWindow) {
  K::CProject source;
  K::CEntity* kunde =
      ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER", "NAME", "STRASSE", "ORT", "PLZ", "LAND", "TELEFON"});
  K::CAttrib* telefon = kunde->getAttrib(6);
  telefon->setMultiAttribut(true);
  telefon->setMultiAttributEntityName("KUNDE_TELEFON");
  telefon->setMultiAttributRelationName("HAT_TELEFON");

  source.ERMTransfer();
  settle();

  ASSERT_EQ(main->childForms().size(), 1);
  auto* window = qobject_cast<L::TFMainLogisches*>(main->childForms().first());
  ASSERT_NE(window, nullptr);
  const L::CProject& logical = *window->getProject();
  ASSERT_EQ(logical.getEntityCount(), 2);
  EXPECT_EQ(boxes::PlacedBoxOverlap(logical, 1).toStdString(), "");
  EXPECT_EQ(logical.getTEntity(1)->getLeft(), kunde->getLeft() + 50);
  EXPECT_EQ(window->getPanel()->boxOf(logical.getTEntity(1))->pos().y(), logical.getTEntity(1)->getTop());
}

TEST_F(WindowTransfer, CheckAsksTheTargetsTypesInAWindowThatIsThenGone) {
  K::CProject source;
  ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER"});
  const int observers = OldFiles().observerCount();

  EXPECT_EQ(source.ERMCheck(), target);
  settle();
  EXPECT_TRUE(main->childForms().isEmpty());
  EXPECT_EQ(OldFiles().observerCount(), observers);
  EXPECT_TRUE(messages.entries().isEmpty());

  target.clear();
  EXPECT_EQ(source.ERMCheck(), QString());
  settle();
  EXPECT_TRUE(main->childForms().isEmpty());
}

// A transfer stopped before its first table leaves no logical window behind: one whose target
// definition cannot be read, or reads but cannot hold a model, goes after its error boxes (the
// ERM check does not run against it), and a model the check refuses gets none.
TEST_F(WindowTransfer, AStoppedTransferLeavesNoLogicalWindow) {
  using Entry = RecordingMessageService::Entry;
  QStringList lines = catalog::BuiltInDefinitions().first().lines;
  lines[18] = "viele";
  defs.write("Kaputt.def", catalog::JoinDefLines(lines));
  struct Case {
    QString what, def;
    bool keyed;
    QList<Entry> boxes;
    int windowsDuringBox;
  };
  QList<Case> cases = {
      {"damaged definition", DefDir + "Kaputt.def", true,
       {{"error", "Quandrel", "E/A-Fehler 106\r\nDatei: " + DefDir + "Kaputt.def"}}, 1},
      {"check refuses", DefDir + "firebird2.5.def", false,
       {{"error", "ERM Datenbank-Check",
         "Folgende Fehler sind aufgetreten\r\n\r\nDas Entity hat keinen Primärschlüssel: BESTELLUNG\r\n"}},
       0},
  };
  for (const UnusableDefinition& d : WriteIncompleteDefinitions()) cases.append({d.what, d.path, true, d.boxes, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what.toStdString());
    K::CProject source;
    K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER"});
    K::CEntity* bestellung = ktest::AddEntity(source, "BESTELLUNG", {c.keyed ? "*BNR:INTEGER" : "BNR:INTEGER"});
    ktest::AddRelation(source, "gibt_auf", kunde, bestellung)->setChildCardinality(2);
    target = c.def;
    messages.clear();
    QList<int> windowsDuringBox;
    messages.onEntry = [&](const Entry&) { windowsDuringBox << main->childForms().size(); };
    const int observers = OldFiles().observerCount();

    Guarded([&] { source.ERMTransfer(); });  // as the menu command runs it
    settle();
    messages.onEntry = nullptr;

    EXPECT_EQ(messages.entries(), c.boxes);
    EXPECT_EQ(windowsDuringBox, QList<int>(c.boxes.size(), c.windowsDuringBox));
    EXPECT_TRUE(main->childForms().isEmpty());
    EXPECT_EQ(OldFiles().observerCount(), observers);
  }
}

// Two transfers of one saved diagram propose the same model file. Only the window saved under
// it names it: the other's close question names no file, the window claims no file, so closing
// it puts no name into the recent files, and its first save still proposes the name.
TEST_F(WindowTransfer, OnlyTheTransferSavedUnderTheProposedNameNamesIt) {
  K::CProject source;
  {
    ktest::SaveChooser saveAs;
    saveAs.answer = TestEnvironment::Root() + "Laden.DBK";
    QFile::remove(saveAs.answer);
    K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER"});
    K::CEntity* bestellung = ktest::AddEntity(source, "BESTELLUNG", {"*BNR:INTEGER"});
    ktest::AddRelation(source, "gibt_auf", kunde, bestellung)->setChildCardinality(2);
    ASSERT_EQ(source.SaveAs(), saveAs.answer);
  }
  const QString proposed = TestEnvironment::Root() + "Laden.DBL";
  QFile::remove(proposed);
  for (const char* def : {"postgre_sql.def", "firebird2.5.def"}) {
    target = DefDir + def;
    source.ERMTransfer();
    settle();
  }
  ASSERT_EQ(main->childForms().size(), 2);
  auto* saved = qobject_cast<L::TFMainLogisches*>(main->childForms()[0]);
  auto* unsaved = qobject_cast<L::TFMainLogisches*>(main->childForms()[1]);
  ASSERT_TRUE(saved && unsaved);
  TestDialogService dialogs;
  dialogs.saveAnswer = proposed;
  saved->MnSpeichernClick();
  ASSERT_TRUE(QFile::exists(proposed));
  dialogs.saveAnswer.reset();
  dialogs.saveRequests.clear();

  const struct {
    L::TFMainLogisches* window;
    QString file;
  } windows[] = {{saved, proposed}, {unsaved, QString()}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window->windowTitle().toStdString());
    w.window->getProject()->setModified(true);
    messages.clear();
    messages.answerYesNoCancel(kIdCancel);
    w.window->MnCloseProjectClick();
    EXPECT_EQ(messages.texts().join("|").toStdString(),
              ("Sollen die Änderungen gespeichert werden?\r\nDatei: " + w.file).toStdString());
    EXPECT_EQ(w.window->getFileName().toStdString(), w.file.toStdString());
  }
  EXPECT_EQ(unsaved->windowTitle(), "(noname)");

  messages.answerYesNoCancel(kIdYes);
  unsaved->MnCloseProjectClick();  // the save dialog is cancelled: the window stays
  ASSERT_EQ(dialogs.saveRequests.size(), 1);
  EXPECT_EQ(dialogs.saveRequests[0].fileName, proposed);
  ASSERT_EQ(main->childForms().size(), 2);

  auto recentFiles = [] {
    QStringList files;
    for (int i = 0; i < OldFiles().getCount(); ++i) files << OldFiles().getFile(i);
    return files.join("|").toStdString();
  };
  const std::string recent = recentFiles();
  messages.answerYesNoCancel(kIdNo);
  unsaved->MnCloseProjectClick();
  settle();
  ASSERT_EQ(main->childForms(), QList<TSubForm*>{saved});
  EXPECT_EQ(recentFiles(), recent);
}

// What a logical window shows of its model before the user does anything: the diagram's
// colour, the tree's font and colours, and the nodes the tree shows.
struct WindowLook {
  QColor diagram;
  QFont treeFont;
  QColor treeText, treeBase;
  QStringList shownNodes;
  bool operator==(const WindowLook&) const = default;
};
void PrintTo(const WindowLook& l, std::ostream* os) {
  *os << l.diagram.name().toStdString() << " " << l.treeFont.toString().toStdString() << " "
      << l.treeText.name().toStdString() << "/" << l.treeBase.name().toStdString() << " ["
      << l.shownNodes.join(", ").toStdString() << "]";
}
WindowLook LookOf(L::TFMainLogisches* w) {
  WindowLook look;
  look.diagram = w->getPanel()->getView()->diagramScene()->backgroundBrush().color();
  const QTreeWidget* tree = w->getPanel()->getTree();
  look.treeFont = tree->font();
  look.treeText = tree->palette().color(QPalette::Text);
  look.treeBase = tree->palette().color(QPalette::Base);
  std::function<void(const QTreeWidgetItem*)> shown = [&](const QTreeWidgetItem* node) {
    look.shownNodes << node->text(0);
    if (node->isExpanded())
      for (int i = 0; i < node->childCount(); ++i) shown(node->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) shown(tree->topLevelItem(i));
  // Reading a model puts its tables in the order of their short names.
  look.shownNodes.sort();
  return look;
}

// The transferred window shows its model as the same model shows once saved and opened again:
// the colour of the project record it received, the tree in its font, open.
TEST_F(WindowTransfer, TheTransferredWindowLooksAsItDoesWhenReopened) {
  K::CProject source;
  source.setDiagrammColor(0x80FFFF);
  K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER"});
  K::CEntity* bestellung = ktest::AddEntity(source, "BESTELLUNG", {"*BNR:INTEGER"});
  ktest::AddRelation(source, "gibt_auf", kunde, bestellung)->setChildCardinality(2);
  source.ERMTransfer();
  settle();
  ASSERT_EQ(main->childForms().size(), 1);
  auto* transferred = qobject_cast<L::TFMainLogisches*>(main->childForms().first());
  ASSERT_NE(transferred, nullptr);
  const WindowLook shown = LookOf(transferred);
  const QString file = TestEnvironment::Root() + "Farbe.DBL";
  QFile::remove(file);
  {
    TestDialogService saveAs;
    saveAs.saveAnswer = file;
    QString chosen;
    ASSERT_TRUE(transferred->getProject()->SaveFile(chosen));
  }
  transferred->Discard();
  settle();

  main->OpenModelFile(file);
  settle();

  ASSERT_EQ(main->childForms().size(), 1);
  auto* reopened = qobject_cast<L::TFMainLogisches*>(main->activeChild());
  ASSERT_NE(reopened, nullptr);
  const WindowLook again = LookOf(reopened);
  EXPECT_EQ(again.diagram, ToQColor(0x80FFFF));
  EXPECT_TRUE(again.shownNodes.contains("BESTELLUNG")) << again.shownNodes.join(", ").toStdString();
  EXPECT_EQ(shown, again);
}

}  // namespace
