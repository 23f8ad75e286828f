#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefText.h"
#include "catalog/L_DataBase_TypListe.h"
#include "catalog/incomplete_definitions.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dbkfile_builders.h"
#include "app/ui/K_WindowTransferHost.h"
#include "frame/OldFiles.h"
#include "frame/ui/DiagramView.h"
#include "app/ui/TFMain.h"
#include "logical/diagram/L_EntityBoxContent.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/L_RelationLineItem.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptOptions.h"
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
  QString saved;
  ASSERT_TRUE(source.SaveAs(saved));
  ASSERT_EQ(saved, saveAs.answer);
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

// Entities with their attributes ("*" key, "+" multi-valued), placed at top and left.
struct Place {
  const char* name;
  QStringList attribs;
  std::int32_t top, left;
};
QList<K::CEntity*> AddPlaced(K::CProject& source, std::initializer_list<Place> places) {
  QList<K::CEntity*> entities;
  for (const Place& p : places) {
    entities << ktest::AddEntity(source, p.name, p.attribs);
    entities.last()->getBox().Top = p.top;
    entities.last()->getBox().Left = p.left;
  }
  return entities;
}

// Every box a transfer makes is measured after its last column, also the link table of a
// relation of three, which gets the relation's own column last: each stored size is what
// measuring the table afresh gives, and redrawing moves no line.
TEST_F(WindowTransfer, EveryBoxIsMeasuredAfterItsLastColumn) {
  K::CProject source;
  const QList<K::CEntity*> entities = AddPlaced(source, {{"KUNDE", {"*KNR:INTEGER", "NAME"}, 50, 50},
                                                         {"AUFTRAG", {"*ANR:INTEGER", "DATUM"}, 50, 450},
                                                         {"ARTIKEL", {"*ARTNR:INTEGER", "BEZEICHNUNG"}, 400, 250}});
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

// A diagram of every kind the transfer makes relations of: plain and weak one to many, a plain
// relation into the weak entity, many to many, a relation of three and a multi-valued attribute.
void DrawOrders(K::CProject& source) {
  const QList<K::CEntity*> e = AddPlaced(source, {{"KUNDE", {"*KNR:INTEGER", "NAME", "+TELEFON"}, 50, 50},
                                                  {"AUFTRAG", {"*ANR:INTEGER", "DATUM"}, 50, 450},
                                                  {"POSTEN", {"*PNR:INTEGER", "MENGE"}, 400, 450},
                                                  {"ARTIKEL", {"*ARTNR:INTEGER", "BEZEICHNUNG"}, 400, 50}});
  ktest::AddRelation(source, "erteilt", e[0], e[1])->setChildCardinality(2);
  e[2]->setWeakByRelation(true);
  ktest::AddRelation(source, "enthaelt", e[1], e[2], true)->setChildCardinality(3);
  ktest::AddRelation(source, "nennt", e[3], e[2])->setChildCardinality(2);
  K::CRelation* merkt = ktest::AddRelation(source, "merkt", e[0], e[3]);
  merkt->setParentCardinality(3);
  merkt->setChildCardinality(3);
  ktest::AddTernary(source, "liefert", e[0], e[3], e[1])->setLabelname("Liefert");
}

// The line items of the window's diagram by their relations.
QHash<const L::CRelation*, const L::RelationLineItem*> LinesOf(const L::TL_PEntity& pane) {
  QHash<const L::CRelation*, const L::RelationLineItem*> lines;
  for (const QGraphicsItem* item : pane.getView()->diagramScene()->items()) {
    if (const auto* line = dynamic_cast<const L::RelationLineItem*>(item)) lines.insert(line->getRelation(), line);
  }
  return lines;
}

// The program's host, telling the test of each logical window it makes.
class WatchingHost final : public K::TransferHost {
 public:
  WatchingHost(K::TransferHost& program, std::function<void(L::TFMainLogisches&)> made)
      : Program(program), Made(std::move(made)) {}
  QString SelectTarget() override { return Program.SelectTarget(); }
  L::TransferTarget* NewLogicalModel(const QString& defFile) override {
    L::TransferTarget* target = Program.NewLogicalModel(defFile);
    if (auto* window = dynamic_cast<L::TFMainLogisches*>(target)) Made(*window);
    return target;
  }
  void FreeLogicalModel(L::TransferTarget* model) override { Program.FreeLogicalModel(model); }

 private:
  K::TransferHost& Program;
  std::function<void(L::TFMainLogisches&)> Made;
};

// Counts the paint events of a widget that come while `counts` holds.
class PaintCounter final : public QObject {
 public:
  PaintCounter(QObject* parent, std::function<bool()> counts) : QObject(parent), Counts(std::move(counts)) {}
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && Counts()) ++paints;
    return false;
  }

 private:
  std::function<bool()> Counts;
};

bool AllRouted(const L::CProject& project) {
  for (const L::CRelation* r : project.getRelationList()) {
    if (r->getSegments().isEmpty()) return false;
  }
  return true;
}

// Nothing is laid out while the transfer files its objects. When it is done, the shown window
// lays its diagram out once and paints it before the closing notice: the notice stands over a
// finished diagram, with no layout or redraw left for its own event loop. The lines are those a
// full layout of the finished model draws.
TEST_F(WindowTransfer, TheWindowLaysTheDiagramOutAndPaintsItOnceBeforeTheClosingNotice) {
  main->resize(800, 600);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  K::CProject source;
  DrawOrders(source);
  L::TFMainLogisches* window = nullptr;
  PaintCounter* painted = nullptr;
  QStringList laidOutWhileFiling;
  WatchingHost watching(*host, [&](L::TFMainLogisches& made) {
    window = &made;
    painted = new PaintCounter(&made, [&made] { return AllRouted(*made.getProject()); });
    made.getPanel()->getView()->viewport()->installEventFilter(painted);
    // Every object filed gets a tree node.
    QObject::connect(made.getPanel()->getTree()->model(), &QAbstractItemModel::rowsInserted, painted, [&] {
      for (const L::CRelation* r : made.getProject()->getRelationList()) {
        if (!r->getSegments().isEmpty()) laidOutWhileFiling << r->getName();
      }
      if (!LinesOf(*made.getPanel()).isEmpty()) laidOutWhileFiling << "a line item";
    });
  });
  K::InstallTransferHost(&watching);
  struct AtNotice {
    bool layoutPending = true, redrawPending = true;
    QStringList unrouted;
    int lines = 0, paintsOfTheFinishedDiagram = 0;
    QList<QList<TRelationGraphicRec>> segments;
  } atNotice;
  messages.onEntry = [&](const RecordingMessageService::Entry&) {
    ASSERT_TRUE(window && painted);
    atNotice.layoutPending = window->getPanel()->getLayoutTimer()->isActive();
    atNotice.redrawPending = window->getTimer1()->isActive();
    for (const L::CRelation* r : window->getProject()->getRelationList()) {
      if (r->getSegments().isEmpty()) atNotice.unrouted << r->getName();
      atNotice.segments << r->getSegments();
    }
    atNotice.lines = static_cast<int>(LinesOf(*window->getPanel()).size());
    atNotice.paintsOfTheFinishedDiagram = painted->paints;
  };

  source.ERMTransfer();
  messages.onEntry = nullptr;
  K::InstallTransferHost(host.get());

  ASSERT_EQ(messages.texts().join("|").toStdString(), "Das ERM-Modell wurde erfolgreich portiert");
  ASSERT_EQ(main->activeChild(), window);
  const L::RelationList& relations = window->getProject()->getRelationList();
  ASSERT_EQ(relations.size(), 9);  // 3 one to many, 2 many to many, 3 of the ternary, 1 multi-valued
  EXPECT_EQ(laidOutWhileFiling.join(", ").toStdString(), "");
  EXPECT_FALSE(atNotice.layoutPending);
  EXPECT_FALSE(atNotice.redrawPending);
  EXPECT_EQ(atNotice.unrouted.join(", ").toStdString(), "");
  EXPECT_EQ(atNotice.lines, 9);
  EXPECT_GT(atNotice.paintsOfTheFinishedDiagram, 0);

  window->getPanel()->Neuzeichnen();
  QList<QList<TRelationGraphicRec>> full;
  for (const L::CRelation* r : relations) full << r->getSegments();
  EXPECT_TRUE(atNotice.segments == full) << "the lines at the notice are not those of a full layout";
}

// The window marks weak, and draws weak, the relations by which an entity identifies a weak
// table: the weak one-to-many relation and the one into the multi-valued attribute's table.
TEST_F(WindowTransfer, TheRelationsThatIdentifyAWeakTableAreMarkedAndDrawnWeak) {
  K::CProject source;
  DrawOrders(source);

  source.ERMTransfer();
  settle();

  auto* window = qobject_cast<L::TFMainLogisches*>(main->activeChild());
  ASSERT_NE(window, nullptr);
  L::TL_PEntity* pane = window->getPanel();
  const auto lines = LinesOf(*pane);
  QStringList marked, drawn;
  for (const L::CRelation* r : window->getProject()->getRelationList()) {
    if (r->getWeakRelation()) marked << r->getName();
    if (lines.contains(r) && lines[r]->isWeak()) drawn << r->getName();
  }
  EXPECT_EQ(marked.join(", ").toStdString(), "ENTHAELT, Rel_KUNDE_TELEFON");
  EXPECT_EQ(drawn, marked);
}

// A diagram never saved lends the model it is transferred into no name: the model's first save
// asks as a new model's does, and the script takes the name the model was saved under.
TEST_F(WindowTransfer, ANeverSavedDiagramLendsTheModelNoName) {
  K::CProject source;
  K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER"});
  K::CEntity* bestellung = ktest::AddEntity(source, "BESTELLUNG", {"*BNR:INTEGER"});
  ktest::AddRelation(source, "gibt_auf", kunde, bestellung)->setChildCardinality(2);
  ASSERT_TRUE(source.getFileName().isEmpty());
  source.ERMTransfer();
  settle();
  auto* transferred = qobject_cast<L::TFMainLogisches*>(main->activeChild());
  ASSERT_NE(transferred, nullptr);
  main->NewLogischesModell();
  auto* fresh = qobject_cast<L::TFMainLogisches*>(main->activeChild());
  ASSERT_TRUE(fresh && fresh != transferred);

  TestDialogService dialogs;
  QStringList scripts;
  dialogs.scriptOptions = [&scripts](L::CProject&, QString& fileName, L::TScriptOptions&) {
    scripts << fileName;
    return false;
  };
  messages.clear();
  transferred->CreateDataBase();
  EXPECT_EQ(messages.texts().join("|").toStdString(), "Bitte erst das Projekt speichern");
  EXPECT_EQ(scripts.join("|").toStdString(), "");

  fresh->MnSpeichernClick();
  transferred->MnSpeichernClick();
  ASSERT_EQ(dialogs.saveRequests.size(), 2);
  const auto shown = [](const L::SaveDialogRequest& r) {
    return QStringList({r.title, r.defaultExt, r.initialDir, r.filter, r.fileName}).join("|").toStdString();
  };
  EXPECT_EQ(shown(dialogs.saveRequests[1]), shown(dialogs.saveRequests[0]));
  EXPECT_EQ(dialogs.saveRequests[1].fileName.toStdString(), "");

  const QString file = TestEnvironment::Root() + "Versand.DBL";
  QFile::remove(file);
  dialogs.saveAnswer = file;
  transferred->MnSpeichernClick();
  ASSERT_TRUE(QFile::exists(file));
  transferred->CreateDataBase();
  EXPECT_EQ(scripts.join("|").toStdString(), (TestEnvironment::Root() + "Versand.sql").toStdString());
}

// KUNDE with the multi-valued TELEFON, whose table the transfer places beside KUNDE.
K::CEntity* KundeWithTelefons(K::CProject& source) {
  K::CEntity* kunde =
      ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER", "NAME", "STRASSE", "ORT", "PLZ", "LAND", "TELEFON"});
  K::CAttrib* telefon = kunde->getAttrib(6);
  telefon->setMultiAttribut(true);
  telefon->setMultiAttributEntityName("KUNDE_TELEFON");
  telefon->setMultiAttributRelationName("HAT_TELEFON");
  return kunde;
}

// In the window the boxes are measured with the program's fonts; the table of a multi-valued
// attribute, put beside its entity, moves clear of the entity's box there too.
TEST_F(WindowTransfer, ATableTheTransferPlacesCoversNoBoxInTheWindow) {
  K::CProject source;
  K::CEntity* kunde = KundeWithTelefons(source);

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

// Where the transfer puts the tables it places does not hang on what the view lists show: the
// window draws its boxes as the lists say from the start, and the places are worked out on the
// boxes with all their columns, so no placed table covers another once all columns show.
TEST_F(WindowTransfer, ThePlacesOfPlacedTablesDoNotHangOnTheViewLists) {
  K::CProject source;
  KundeWithTelefons(source);
  auto* option = main->findChild<QComboBox*>("cShowEntityOption");
  std::optional<std::int32_t> placedTop;
  for (int chosen = 0; chosen < option->count(); ++chosen) {
    option->setCurrentIndex(chosen);
    SCOPED_TRACE(option->currentText().toStdString());
    source.ERMTransfer();
    settle();
    ASSERT_EQ(main->childForms().size(), 1);
    auto* window = qobject_cast<L::TFMainLogisches*>(main->childForms().first());
    ASSERT_NE(window, nullptr);
    const L::CProject& logical = *window->getProject();
    ASSERT_EQ(logical.getEntityCount(), 2);
    if (!placedTop) placedTop = logical.getTEntity(1)->getTop();
    EXPECT_EQ(logical.getTEntity(1)->getTop(), *placedTop);

    // All columns shown: the placed table is clear of KUNDE's box.
    window->setShowEntityOption(1, 3);
    EXPECT_EQ(boxes::PlacedBoxOverlap(logical, 1).toStdString(), "");
    window->Discard();
    settle();
  }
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
    QString saved;
    ASSERT_TRUE(source.SaveAs(saved));
    ASSERT_EQ(saved, saveAs.answer);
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

// Diagrams whose transfer places tables itself, as a model file holds them: the first entity
// owns a multi-valued attribute, or is the lower side of a many-to-many relation; or a relation
// of three.
dbk::Attrib KeyAttrib(std::int32_t id, const QString& name) {
  return {.id = id, .name = name, .typ = "INTEGER", .notNull = true, .primaryKey = true};
}
dbk::Entity KeyedEntity(std::int32_t id, const QString& name, std::int32_t top, std::int32_t left) {
  return {.id = id, .name = name, .kurzName = name.left(8).toLower(), .top = top, .left = left,
          .attribs = {KeyAttrib(id + 10, name.left(1) + "NR"), dbk::Attrib{.id = id + 20, .name = "BEZ"}}};
}
dbk::Model MultiValued() {
  dbk::Model m;
  m.entities = {KeyedEntity(1, "KUNDE", 100, 100)};
  m.entities[0].attribs.append(dbk::Attrib{
      .id = 40, .name = "TELEFON", .multi = true, .multiEntity = "KUNDE_TELEFON", .multiRelation = "HAT_TELEFON"});
  return m;
}
dbk::Model ManyToMany() {
  dbk::Model m;
  m.entities = {KeyedEntity(1, "BESTELLUNG", 400, 100), KeyedEntity(2, "ARTIKEL", 100, 400)};
  m.relations = {dbk::Relation{.id = 40, .name = "ENTHAELT", .parentCard = 3, .childCard = 3, .ermName = "ENTHAELT",
                               .fkName = "FK_ENTHAELT", .label = "enthaelt", .parentId = 1, .childId = 2}};
  return m;
}
dbk::Model Ternary() {
  dbk::Model m;
  m.entities = {KeyedEntity(1, "KUNDE", 100, 100), KeyedEntity(2, "ARTIKEL", 100, 400),
                KeyedEntity(3, "LAGER", 400, 250)};
  m.ternaries = {dbk::Ternary{.id = 40, .name = "LIEFERT", .participants = {{1, 2, ""}, {2, 2, ""}, {3, 2, ""}}}};
  return m;
}

// A table's box in the transferred model, in 64 bits so that edges past the int32 range show.
struct Box {
  std::int64_t top, left, width, height;
  std::int64_t bottom() const { return top + height; }
  std::int64_t right() const { return left + width; }
};
QHash<QString, Box> BoxesOf(const L::CProject& project) {
  QHash<QString, Box> out;
  for (const L::CEntity* t : project.getEntityList())
    out.insert(t->getName(), {t->getTop(), t->getLeft(), t->getWidth(), t->getHeight()});
  return out;
}

// A damaged file, one number of a diagram changed, opens without complaint; where the transfer's
// arithmetic on that number would pass the int32 range, the transfer ends in the overflow box
// and its window goes after it. The numbers next to that edge still transfer, the farthest box
// ending on the edge itself. An edge depends on the boxes as the window measures them, so it is
// taken from the undamaged diagram's transfer.
TEST_F(WindowTransfer, ADiagramsNumbersPastTheIntegerEdgeStopTheTransfer) {
  using Entry = RecordingMessageService::Entry;
  enum Field { Top, Left, Cardinality };  // of the first entity, or the ternary's first participant
  using Edge = std::function<std::int64_t(const QHash<QString, Box>&)>;
  const auto at = [](std::int64_t v) -> Edge { return [v](const QHash<QString, Box>&) { return v; }; };
  // The entity's top at which the table placed after it ends on the edge, plus k.
  const auto reaching = [](const char* entity, const char* follower, std::int64_t k) -> Edge {
    return [=](const QHash<QString, Box>& b) { return INT32_MAX - (b[follower].bottom() - b[entity].top) + k; };
  };
  struct Row {
    const char* what;
    dbk::Model (*diagram)();
    Field field;
    Edge value;
    bool overflows;
  };
  const Row rows[] = {
      {"a multi-valued attribute's table 50 below its entity", MultiValued, Top, at(2147483627), true},
      {"a multi-valued attribute's table 50 right of its entity", MultiValued, Left, at(2147483627), true},
      {"a multi-valued attribute's table moved clear down to the edge", MultiValued, Top,
       reaching("KUNDE", "KUNDE_TELEFON", 0), false},
      {"a multi-valued attribute's table moved clear past the edge", MultiValued, Top,
       reaching("KUNDE", "KUNDE_TELEFON", 1), true},
      {"an entity of a many-to-many at the top edge", ManyToMany, Top, at(INT32_MAX), true},
      {"an entity of a many-to-many at the left edge", ManyToMany, Left, at(INT32_MAX), true},
      {"an entity's box ending on the right edge", ManyToMany, Left,
       [](const QHash<QString, Box>& b) { return INT32_MAX - b["BESTELLUNG"].width; }, false},
      {"an entity's box ending past the right edge", ManyToMany, Left,
       [](const QHash<QString, Box>& b) { return INT32_MAX - b["BESTELLUNG"].width + 1; }, true},
      {"an entity's box ending on the bottom edge, the link table 50 below", ManyToMany, Top,
       [](const QHash<QString, Box>& b) { return INT32_MAX - b["BESTELLUNG"].height; }, true},
      {"the link table ending on the edge", ManyToMany, Top, reaching("BESTELLUNG", "ENTHAELT", 0), false},
      {"the link table ending past the edge", ManyToMany, Top, reaching("BESTELLUNG", "ENTHAELT", 1), true},
      {"a participant's cardinality at the int32 minimum", Ternary, Cardinality, at(INT32_MIN), true},
      {"a cardinality whose code would be one below the minimum", Ternary, Cardinality, at(INT32_MIN + 1), true},
      {"a cardinality whose code is the minimum", Ternary, Cardinality, at(INT32_MIN + 2), false},
  };
  const QString file = TestEnvironment::Root() + "Kante.DBK";
  // Writes the diagram as a file, opens it and transfers it as the menu command does.
  const auto transfer = [&](const dbk::Model& model, QList<int>* windowsDuringBox) {
    dbk::Project record;
    record.counter = 100;
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dbk::File(6, record, model).bytes());
    f.close();
    K::CProject source;
    messages.clear();
    EXPECT_TRUE(source.OpenFile(file));
    EXPECT_TRUE(messages.entries().isEmpty());
    messages.onEntry = [&](const Entry&) {
      if (windowsDuringBox) *windowsDuringBox << main->childForms().size();
    };
    Guarded([&] { source.ERMTransfer(); });
    settle();
    messages.onEntry = nullptr;
  };
  const auto transferred = [&]() -> const L::CProject* {
    if (main->childForms().size() != 1) return nullptr;
    auto* window = qobject_cast<L::TFMainLogisches*>(main->childForms().first());
    return window ? window->getProject() : nullptr;
  };
  const auto closeAll = [&] {
    for (TSubForm* child : main->childForms()) child->Discard();
    settle();
  };
  std::map<dbk::Model (*)(), QHash<QString, Box>> undamagedBoxes;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const dbk::Model undamaged = row.diagram();
    if (!undamagedBoxes.contains(row.diagram)) {
      transfer(undamaged, nullptr);
      ASSERT_EQ(messages.texts().join(" | ").toStdString(), "Das ERM-Modell wurde erfolgreich portiert");
      ASSERT_NE(transferred(), nullptr);
      undamagedBoxes[row.diagram] = BoxesOf(*transferred());
      closeAll();
    }

    dbk::Model damaged = undamaged;
    const std::int64_t value = row.value(undamagedBoxes[row.diagram]);
    ASSERT_GE(value, INT32_MIN);
    ASSERT_LE(value, INT32_MAX);
    const auto v = static_cast<std::int32_t>(value);
    if (row.field == Top) damaged.entities[0].top = v;
    if (row.field == Left) damaged.entities[0].left = v;
    if (row.field == Cardinality) damaged.ternaries[0].participants[0].cardinality = v;
    const int observers = OldFiles().observerCount();
    QList<int> windowsDuringBox;
    transfer(damaged, &windowsDuringBox);

    if (row.overflows) {
      QStringList boxes;
      for (const Entry& e : messages.entries()) boxes << e.kind + " " + e.caption + ": " + e.text;
      EXPECT_EQ(boxes.join(" | ").toStdString(), "error Quandrel: Integer-Überlauf");
      EXPECT_EQ(windowsDuringBox, QList<int>({1}));
      EXPECT_TRUE(main->childForms().isEmpty());
      EXPECT_EQ(OldFiles().observerCount(), observers);
    } else {
      EXPECT_EQ(messages.texts().join(" | ").toStdString(), "Das ERM-Modell wurde erfolgreich portiert");
      const L::CProject* logical = transferred();
      ASSERT_NE(logical, nullptr);
      if (row.field != Cardinality) {
        std::int64_t farthest = 0;
        for (const Box& b : BoxesOf(*logical)) farthest = std::max(farthest, row.field == Top ? b.bottom() : b.right());
        EXPECT_EQ(farthest, INT32_MAX);
      }
    }
    closeAll();
  }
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
  return look;
}

// The transferred window shows its model as the same model shows once saved and opened again:
// the colour of the project record it received, the tree in its font, open, its tables and
// relations listed in the order the file holds them, not in the order they were drawn.
TEST_F(WindowTransfer, TheTransferredWindowLooksAsItDoesWhenReopened) {
  target = DefDir + "firebird3.0.def";
  K::CProject source;
  source.setDiagrammColor(0x80FFFF);
  K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER"});
  K::CEntity* auftrag = ktest::AddEntity(source, "AUFTRAG", {"*ANR:INTEGER"});
  K::CEntity* posten = ktest::AddEntity(source, "POSTEN", {"*PNR:INTEGER"});
  ktest::AddRelation(source, "zahlt", kunde, auftrag)->setChildCardinality(2);
  ktest::AddRelation(source, "enthaelt", auftrag, posten)->setChildCardinality(2);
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
  EXPECT_EQ(again.shownNodes.mid(0, 4), QStringList({"Entities", "AUFTRAG", "KUNDE", "POSTEN"}));
  EXPECT_EQ(shown, again);
}

}  // namespace
