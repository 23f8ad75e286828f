// The main window with real model windows of both kinds: opening damaged files, and which window
// is active after the ERM check.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMultiMap>
#include <QPainter>
#include <QSet>

#include "catalog/BuiltInDefinitions.h"
#include "catalog/DefText.h"
#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "catalog/incomplete_definitions.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dbkfile_builders.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/diagram/ui/TFMainKonzept.h"
#include "conceptual/model/K_DialogService.h"
#include "conceptual/model/K_Project.h"
#include "app/ui/K_WindowTransferHost.h"
#include "frame/EntityBase.h"
#include "frame/OldFiles.h"
#include "frame/ui/DiagramPaneBase.h"
#include "frame/ui/DiagramView.h"
#include "frame/ui/EntityBoxItem.h"
#include "frame/ui/ModelWindow.h"
#include "app/ui/TFMain.h"
#include "logical/dblfile_builders.h"
#include "logical/script_models.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_DialogService.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"
#include "support/TimerCheck.h"

namespace {

class BothKinds final : public ChildWindowFactory {
 public:
  BothKinds() { InstallChildWindowFactory(this); }
  ~BothKinds() override { InstallChildWindowFactory(nullptr); }
  bool CanCreate(std::int32_t kind) const override { return kind == TSubForm::kKonzept || logical_.CanCreate(kind); }
  TSubForm* Create(std::int32_t kind) override {
    if (kind == TSubForm::kKonzept) return new K::TFMainKonzept;
    return logical_.Create(kind);
  }

 private:
  L::LogicalWindowFactory logical_;
};

void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ModelWindows : public ::testing::Test {
 protected:
  ModelWindows() {
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    main = std::make_unique<TFMain>();
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    main->dialogs.chooseTarget = [this](QWidget*) { return target; };
    host = std::make_unique<K::WindowTransferHost>(*main);
    K::InstallTransferHost(host.get());
    main->show();
  }
  ~ModelWindows() override {
    K::InstallTransferHost(nullptr);
    main.reset();
    Settle();
  }

  QString put(const QString& name, const QByteArray& bytes) {
    QFile f(dir + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return dir + name;
  }
  RecordingMessageService messages;
  ScopedDefDir defs;
  BothKinds factory;
  std::unique_ptr<TFMain> main;
  std::unique_ptr<K::WindowTransferHost> host;
  QString target;
  QString dir = TestEnvironment::Root() + "windows/";
};

// Each file cut at the end of its header, its project record and its catalogue.
struct Cuts {
  QByteArray file;
  int header, catalogue;
};

Cuts DblCuts() {
  const dbl::Project record;
  const dbl::Model model;
  const QByteArray file = dbl::File(8, record, model).bytes();
  const int header = 7;
  const int catalogue = header + dbl::ProjectRecord(8, record).size() + 8 + dbl::CatalogBlock(model.catalog).size();
  return {file, header, catalogue};
}

Cuts DbkCuts() {
  const dbk::Project record;
  const dbk::Model model;
  const QByteArray file = dbk::File(6, record, model).bytes();
  const int header = 7;
  const int catalogue = header + dbk::ProjectRecord(6, record).size() + 8 + dbk::TypeListBlock(model.types).size();
  return {file, header, catalogue};
}

// The active model window when the user sees it, nullptr while it is minimized.
TSubForm* ShownActive(const TFMain& main) {
  TSubForm* w = main.activeChild();
  auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
  return sub && !sub->isMinimized() ? w : nullptr;
}

// Save dialogs of both kinds that are cancelled; each call notes the model window shown active then.
class SaveDialogWatch final : public K::DialogService, public L::DialogService {
 public:
  explicit SaveDialogWatch(TFMain& main) : main_(main) {
    K::InstallDialogService(this);
    L::InstallDialogService(this);
  }
  ~SaveDialogWatch() override {
    K::InstallDialogService(nullptr);
    L::InstallDialogService(nullptr);
  }
  bool ChooseSaveFile(const SaveDialogRequest& request, QString&) override {
    activeDuringDialog.insert(request.defaultExt, ShownActive(main_));
    return false;
  }
  // The extension of the model kind asked for -> the window active meanwhile.
  QMultiMap<QString, TSubForm*> activeDuringDialog;

 private:
  TFMain& main_;
};

}  // namespace

// A file that cannot be read up to its catalogue leaves no window behind, after its error box;
// one that fails later keeps a window with what was read, whose catalogue takes new names.
TEST_F(ModelWindows, AFailedOpenClosesItsWindowUnlessTheCatalogueWasRead) {
  const Cuts dblCuts = DblCuts();
  const Cuts dbkCuts = DbkCuts();
  ASSERT_GT(dblCuts.file.size(), dblCuts.catalogue + 4);
  ASSERT_GT(dbkCuts.file.size(), dbkCuts.catalogue + 4);
  const struct {
    const char* what;
    const char* name;
    QByteArray bytes;
    bool stays;
  } cases[] = {
      {"empty", "empty.DBL", {}, false},
      {"header only", "header.DBL", dblCuts.file.left(dblCuts.header), false},
      {"wrong header", "wrong.DBL", "XYZ" + dblCuts.file.mid(3), false},
      {"inside the catalogue", "incat.DBL", dblCuts.file.left(dblCuts.catalogue - 5), false},
      {"after the catalogue", "cut.DBL", dblCuts.file.left(dblCuts.catalogue + 2), true},
      {"empty", "empty.DBK", {}, false},
      {"header only", "header.DBK", dbkCuts.file.left(dbkCuts.header), false},
      {"wrong header", "wrong.DBK", "XYZ" + dbkCuts.file.mid(3), false},
      {"inside the catalogue", "incat.DBK", dbkCuts.file.left(dbkCuts.catalogue - 5), false},
      {"after the catalogue", "cut.DBK", dbkCuts.file.left(dbkCuts.catalogue + 2), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.name);
    // A window the user works in is there before and stays active when the open fails.
    main->NewKonzeptModell();
    TSubForm* working = main->activeChild();
    ASSERT_NE(working, nullptr);
    messages.clear();

    const QString file = put(c.name, c.bytes);
    main->dialogs.openFiles = [&](QWidget*, const OpenDialogSetup&) { return QStringList{file}; };
    main->MnOeffnenClick();
    Settle();

    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, "error");
    if (QString(c.what) == "wrong header") {
      EXPECT_TRUE(messages.texts()[0].startsWith("Die Datei hat einen falschen Dateiheader"))
          << messages.texts()[0].toStdString();
    } else {
      // With several files opened at once the user must see which one failed.
      EXPECT_EQ(messages.texts()[0], "Versuch hinter dem Dateiende zu lesen\r\nDatei: " + file);
    }
    const QList<TSubForm*> children = main->childForms();
    ASSERT_EQ(children.size(), c.stays ? 2 : 1);
    if (!c.stays) {
      EXPECT_EQ(main->activeChild(), working);
    } else {
      TSubForm* kept = main->activeChild();
      ASSERT_NE(kept, working);
      EXPECT_TRUE(kept->isUsable());
      EXPECT_EQ(kept->windowTitle(), "(noname)");
      EXPECT_EQ(kept->getFileName(), "");  // no later save can write over the damaged file
      messages.clear();
      // The pane is done reading: a relation added now gets its line laid out.
      if (auto* logical = qobject_cast<L::TFMainLogisches*>(kept)) {
        L::CProject* p = logical->getProject();
        EXPECT_EQ(p->getDataBase_TypListe()->getMaxNameLength(), 31);
        EXPECT_TRUE(p->getDataBase_TypListe()->CheckNameLength(true, "Entity", "KUNDE"));
        L::TL_PEntity* pane = logical->getPanel();
        auto table = [&](const QString& name, int left) {
          L::CEntity* t = p->AddEntity(std::make_unique<L::CEntity>(name, true, p, p->getCounter()));
          t->setBoxPosition(100, left);
          pane->Int_AddCObject(t);
          return t;
        };
        const L::CEntity* a = table("A", 100);
        const L::CEntity* b = table("B", 500);
        auto r = std::make_unique<L::CRelation>(p, "A_B", p->getCounter());
        r->setParentEntity_ID(a->getObject_ID());
        r->setChildEntity_ID(b->getObject_ID());
        p->AddRelation(std::move(r));
        pane->Relayout();
        EXPECT_EQ(pane->lineCount(), 1);
      } else {
        auto* conceptual = qobject_cast<K::TFMainKonzept*>(kept);
        ASSERT_NE(conceptual, nullptr);
        K::CProject* p = conceptual->getProject();
        EXPECT_EQ(p->getDataBase_TypListe()->getMaxNameLength(), 30);
        EXPECT_TRUE(p->getDataBase_TypListe()->CheckNameLength(true, "Entity", "KUNDE"));
        K::TK_PEntity* pane = conceptual->getPanel();
        K::CEntity* a = ktest::AddEntity(*p, "A");
        K::CEntity* b = ktest::AddEntity(*p, "B");
        b->setLeft(600);
        pane->Int_AddCObject(a);
        pane->Int_AddCObject(b);
        const K::CRelation* r = ktest::AddRelation(*p, "A_B", a, b);
        pane->Relayout();
        EXPECT_NE(pane->linesOf(K::kTypRelation, r->getObject_ID()), nullptr);
      }
      EXPECT_TRUE(messages.entries().isEmpty());
      kept->Discard();
    }
    working->Discard();
    Settle();
    ASSERT_TRUE(main->childForms().isEmpty());
  }
}

// "Neues logisches Modell" on a definition that cannot be read, or that reads but cannot hold a
// model, leaves no window behind: the window made for it goes after the error boxes, and the one
// worked in before is active again.
TEST_F(ModelWindows, ANewLogicalModelOnAnUnusableDefinitionLeavesNoWindow) {
  using Entry = RecordingMessageService::Entry;
  QStringList lines = catalog::BuiltInDefinitions().first().lines;
  lines[18] = "viele";
  const QString damaged = put("Kaputt.def", catalog::JoinDefLines(lines));
  QList<UnusableDefinition> cases = {
      {"a damaged file", damaged, {{"error", "Quandrel", "E/A-Fehler 106\r\nDatei: " + damaged}}}};
  cases << WriteIncompleteDefinitions();
  target = DefDir + "firebird2.5.def";
  main->NewLogischesModell();
  TSubForm* working = main->activeChild();
  ASSERT_NE(working, nullptr);

  for (const UnusableDefinition& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    QList<int> windowsDuringBox;
    messages.onEntry = [&](const Entry&) { windowsDuringBox << main->childForms().size(); };

    target = c.path;
    main->findChild<QAction*>("MnNeuLogischesModell")->trigger();
    Settle();
    messages.onEntry = nullptr;

    EXPECT_EQ(messages.entries(), c.boxes);
    EXPECT_EQ(windowsDuringBox, QList<int>(c.boxes.size(), 2));
    EXPECT_EQ(main->childForms(), QList<TSubForm*>({working}));
    EXPECT_EQ(main->activeChild(), working);
  }
}

// F8 on a conceptual window among others: its check makes a logical window and lets it go; the
// checked window is then the active one again, with its menus.
TEST_F(ModelWindows, TheErmCheckLeavesTheCheckedWindowActive) {
  target = DefDir + "firebird2.5.def";
  main->NewLogischesModell();
  main->NewLogischesModell();
  main->NewKonzeptModell();
  ASSERT_EQ(main->childForms().size(), 3);
  auto* checked = qobject_cast<K::TFMainKonzept*>(main->activeChild());
  ASSERT_NE(checked, nullptr);
  QAction* check = nullptr;
  for (const auto& m : checked->mergedMenus())
    if (!check) check = m.menu->findChild<QAction*>("MnCheckModell");
  ASSERT_NE(check, nullptr);

  check->trigger();
  Settle();
  QCoreApplication::processEvents();

  EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('\n').toStdString();
  EXPECT_EQ(main->childForms().size(), 3);
  EXPECT_EQ(main->activeChild(), checked);
  for (const auto& m : checked->mergedMenus()) {
    if (m.group != 0) continue;
    EXPECT_TRUE(main->menuBar()->actions().contains(m.menu->menuAction()));
  }
}

// A question or save dialog about one of several models comes with that model's window active
// and shown, also for a model never saved and one whose window was minimized: the toolbar's save
// of every window, and ending the program.
TEST_F(ModelWindows, AQuestionOrSaveDialogAboutAModelMakesItsWindowActive) {
  target = DefDir + "firebird2.5.def";
  for (const bool minimized : {false, true}) {
    SCOPED_TRACE(minimized ? "minimized" : "open");
    main->NewKonzeptModell();
    auto* conceptual = qobject_cast<K::TFMainKonzept*>(main->activeChild());
    main->NewLogischesModell();
    auto* logical = qobject_cast<L::TFMainLogisches*>(main->activeChild());
    // Named as a transferred model is, but never saved.
    logical->getProject()->setFileName(dir + "Shop.DBL");
    main->NewLogischesModell();
    auto* named = qobject_cast<L::TFMainLogisches*>(main->activeChild());
    ASSERT_TRUE(conceptual && logical && named);
    const QString savedFile = dir + "Gespeichert.DBL";
    QFile::remove(savedFile);
    {
      TestDialogService saveAs;
      saveAs.saveAnswer = savedFile;
      QString chosen;
      ASSERT_TRUE(named->getProject()->SaveFile(chosen));
    }
    ASSERT_EQ(main->childForms().size(), 3);
    ASSERT_EQ(main->activeChild(), named);
    ASSERT_EQ(named->getFileName(), savedFile);
    auto subOf = [](TSubForm* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); };
    auto putAway = [&] {
      for (TSubForm* w : {static_cast<TSubForm*>(conceptual), static_cast<TSubForm*>(logical)})
        if (minimized) subOf(w)->showMinimized();
      subOf(named)->mdiArea()->setActiveSubWindow(subOf(named));
      ASSERT_EQ(main->activeChild(), named);
    };

    // Save every window: the named model is written as it is, each other asks for its name.
    putAway();
    {
      SaveDialogWatch dialogs(*main);
      main->BnSaveProjectClick();
      EXPECT_EQ(dialogs.activeDuringDialog,
                (QMultiMap<QString, TSubForm*>{{"dbk", conceptual}, {"dbl", logical}}));
    }

    // End the program with both unnamed models changed and another window active.
    conceptual->getProject()->setModified(true);
    logical->getProject()->setModified(true);
    putAway();
    QList<QPair<QString, TSubForm*>> asked;  // the question, and the window shown active meanwhile
    messages.onEntry = [&](const RecordingMessageService::Entry& e) {
      if (e.kind == "yesnocancel") asked << qMakePair(e.text, ShownActive(*main));
    };
    messages.answerYesNoCancel(kIdNo);
    messages.answerYesNoCancel(kIdCancel);
    main->close();
    messages.onEntry = nullptr;
    ASSERT_EQ(asked.size(), 2);
    QSet<TSubForm*> active;
    for (const auto& [text, window] : asked) {
      ASSERT_NE(window, nullptr) << text.toStdString();
      EXPECT_EQ(text.toStdString(),
                ("Sollen die Änderungen gespeichert werden?\r\nDatei: " + window->getFileName()).toStdString());
      active << window;
    }
    EXPECT_EQ(active, (QSet<TSubForm*>{conceptual, logical}));
    EXPECT_EQ(main->childForms().size(), 3);  // the cancel keeps them all
    for (TSubForm* w : main->childForms()) w->Discard();
    Settle();
  }
}

// A damaged file may place its boxes at either end of the int32 range. Such a model opens and its
// diagram paints on both sides, with a box's relation to itself around each corner, so its loop
// runs past the end, and a relation to a neighbour; Chen's texts stand beside the conceptual
// loop. The sanitizer stops the run where the arithmetic would wrap.
TEST_F(ModelWindows, BoxesAtEitherEndOfTheIntegerRangeOpenAndPaint) {
  for (const bool low : {true, false}) {
    // A place `by` pixels in from the end; at the top end the box at 0 reaches past it.
    const auto at = [low](std::int32_t by) { return low ? INT32_MIN + 10 + by : INT32_MAX - 10 - by; };
    for (const std::int32_t corner : {1, 2, 3, 4}) {
      dbl::Model logical;
      logical.tables = {dbl::Table{.id = 1, .name = "A", .kurzName = "a", .top = at(0), .left = at(0)},
                        dbl::Table{.id = 2, .name = "B", .kurzName = "b", .top = at(0), .left = at(400)}};
      const auto relation = [](std::int32_t id, const char* name, std::int32_t child, std::int32_t selfPos) {
        dbl::Relation r;
        r.id = id;
        r.name = name;
        r.parentId = 1;
        r.childId = child;
        r.selfPos = selfPos;
        return r;
      };
      logical.relations = {relation(3, "A_A", 1, corner), relation(4, "A_B", 2, 1)};
      dbl::Project dblRecord;
      dblRecord.counter = 100;
      dbk::Model conceptual;
      const auto entity = [](std::int32_t id, const QString& name, std::int32_t top, std::int32_t left) {
        return dbk::Entity{.id = id, .name = name, .kurzName = name.toLower(), .top = top, .left = left,
                           .attribs = {dbk::Attrib{.id = id + 10, .name = name + "_NR"},
                                       dbk::Attrib{.id = id + 20, .name = "BEZEICHNUNG"}}};
      };
      conceptual.entities = {entity(1, "KUNDE", at(0), at(0)), entity(2, "ARTIKEL", at(0), at(400))};
      conceptual.relations = {
          dbk::Relation{.id = 3, .name = "A_A", .selfPos = corner, .ermName = "A_A", .parentId = 1, .childId = 1,
                        .diamond = {.top = at(150), .left = at(0)}},
          dbk::Relation{.id = 4, .name = "A_B", .ermName = "A_B", .parentId = 1, .childId = 2,
                        .diamond = {.top = at(150), .left = at(250)}}};
      dbk::Project dbkRecord;
      dbkRecord.counter = 100;
      dbkRecord.notation = 2;  // Chen
      const struct {
        const char* name;
        QByteArray bytes;
      } files[] = {{"Kante.DBL", dbl::File(8, dblRecord, logical).bytes()},
                   {"Kante.DBK", dbk::File(6, dbkRecord, conceptual).bytes()}};
      for (const auto& f : files) {
        SCOPED_TRACE(std::string(f.name) + (low ? " at the bottom end" : " at the top end") + ", corner " +
                     std::to_string(corner));
        const QString file = put(f.name, f.bytes);
        main->dialogs.openFiles = [&](QWidget*, const OpenDialogSetup&) { return QStringList{file}; };
        messages.clear();
        main->MnOeffnenClick();
        Settle();
        auto* window = qobject_cast<TModelWindow*>(main->activeChild());
        ASSERT_NE(window, nullptr);
        if (window->getTimer1()->isActive()) ExpireTimer(window->getTimer1());
        DiagramView* view = window->findChild<DiagramView*>();
        ASSERT_NE(view, nullptr);
        // The area at the end that holds every box and line, the box reaching past the top end.
        const qreal from = low ? qreal{INT32_MIN} : qreal{INT32_MAX} - 800;
        QImage image(1000, 1000, QImage::Format_RGB32);
        QPainter painter(&image);
        view->diagramScene()->render(&painter, QRectF(image.rect()), QRectF(from, from, 1000, 1000));
        painter.end();
        const QList<QGraphicsItem*> items = view->diagramScene()->items();
        EXPECT_GE(items.size(), 4);  // two boxes and two lines at least
        for (const QGraphicsItem* item : items) {
          EXPECT_TRUE(QRectF(from, from, 1000, 1000).contains(item->sceneBoundingRect()));
        }
        // A conceptual box finds no place for a line end at a position below 1, so at the bottom
        // end its lines meet it where they were registered, after a note.
        QStringList boxes;
        for (const auto& e : messages.entries()) {
          if (!(low && e.caption == "Hinweis" && e.text.startsWith("Es gibt zu wenige Stationen"))) boxes << e.text;
        }
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        window->Discard();
        Settle();
      }
    }
  }
}

namespace {

// What the box of the entity or table KUNDE shows in a model window: the texts of its drawing,
// and whether the painted row of its column KNR holds ink well right of the name, where a type
// stands.
struct ShownBox {
  QStringList texts;
  bool inkAfterName = false;
};

ShownBox ShownKunde(TSubForm* window) {
  ShownBox shown;
  auto* pane = window->findChild<DiagramPaneBase*>();
  DiagramView* view = window->findChild<DiagramView*>();
  EXPECT_TRUE(pane && view);
  if (!pane || !view) return shown;
  EntityBoxItem* box = nullptr;
  for (QGraphicsItem* item : view->diagramScene()->items()) {
    auto* b = dynamic_cast<EntityBoxItem*>(item);
    if (b && b->entity() && b->entity()->getName() == "KUNDE") box = b;
  }
  EXPECT_NE(box, nullptr);
  if (!box) return shown;
  const DrawItem* name = nullptr;
  for (const DrawItem& d : box->drawing().Items) {
    if (d.kind != DrawItem::Text) continue;
    shown.texts << d.Content;
    if (d.Content == "KNR") name = &d;
  }
  EXPECT_NE(name, nullptr);
  if (!name) return shown;
  view->ensureVisible(box);
  const QImage shot = view->viewport()->grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  const QPoint origin = view->mapFromScene(box->scenePos());
  const int from = name->X + pane->measurer().TextWidth(name->Font, "KNR") + 8;
  const int to = static_cast<int>(box->boundingRect().width()) - 8;  // clear of the frame and its shadow
  const int height = pane->measurer().TextHeight(name->Font, "KNR");
  for (int y = name->CellTop; y < name->CellTop + height; ++y) {
    for (int x = from; x < to; ++x) {
      const QPoint at((origin + QPoint(x, y)) * ratio);
      if (shot.rect().contains(at) && qGray(shot.pixel(at)) < 128) shown.inkAfterName = true;
    }
  }
  return shown;
}

}  // namespace

// Every model window draws its boxes as the view lists say from the start: opened, new of either
// kind and the one a transfer makes. The name-length list can be used exactly while "Entity mit
// Datentypen" is chosen, right after the window came and after another one was activated.
TEST_F(ModelWindows, EveryWindowShowsItsBoxesAsTheViewListsSay) {
  target = DefDir + "firebird2.5.def";
  TestDialogService logicalDialogs;
  ktest::SaveChooser conceptualDialogs;
  // A window the user works in: the lists can be used.
  main->NewKonzeptModell();
  TSubForm* working = main->activeChild();
  ASSERT_NE(working, nullptr);
  QComboBox* option = main->findChild<QComboBox*>("cShowEntityOption");
  QComboBox* length = main->findChild<QComboBox*>("cShowEntityOption2");

  const auto newLogical = [&] {
    main->NewLogischesModell();
    auto* w = qobject_cast<L::TFMainLogisches*>(main->activeChild());
    L::CProject* p = w->getProject();
    L::CEntity* t = smodel::AddTable(*p, "KUNDE", "PK_KUNDE", {{.name = "KNR", .pk = true}});
    t->setBoxPosition(40, 40);
    w->getPanel()->Int_AddCObject(t);
    return static_cast<TSubForm*>(w);
  };
  const auto newConceptual = [&] {
    main->NewKonzeptModell();
    auto* w = qobject_cast<K::TFMainKonzept*>(main->activeChild());
    K::CEntity* e = ktest::AddEntity(*w->getProject(), "KUNDE", {"*KNR:INTEGER"});
    e->setTop(40);
    e->setLeft(40);
    w->getPanel()->Int_AddCObject(e);
    return static_cast<TSubForm*>(w);
  };
  const auto opened = [&](TSubForm* made, const QString& file) {
    QFile::remove(file);
    if (auto* l = qobject_cast<L::TFMainLogisches*>(made)) {
      logicalDialogs.saveAnswer = file;
      QString chosen;
      EXPECT_TRUE(l->getProject()->SaveFile(chosen));
    } else {
      conceptualDialogs.answer = file;
      QString chosen;
      EXPECT_TRUE(qobject_cast<K::TFMainKonzept*>(made)->getProject()->SaveAs(chosen));
      EXPECT_EQ(chosen, file);
    }
    made->Discard();
    Settle();
    main->OpenModelFile(file);
    return main->activeChild();
  };
  const auto transferred = [&] {
    K::CProject source;
    ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER"});
    source.ERMTransfer();
    Settle();
    return main->activeChild();
  };
  const struct {
    const char* kind;
    std::function<TSubForm*()> make;
  } kinds[] = {
      {"opened logical", [&] { return opened(newLogical(), dir + "Kunde.DBL"); }},
      {"opened conceptual", [&] { return opened(newConceptual(), dir + "Kunde.DBK"); }},
      {"new logical", newLogical},
      {"new conceptual", newConceptual},
      {"transferred", transferred},
  };
  for (const int chosen : {0, 4}) {
    const bool types = chosen == 4;
    option->setCurrentIndex(chosen);
    length->setCurrentIndex(3);  // "Gesamte Länge"
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(k.kind) + ", " + option->currentText().toStdString());
      messages.clear();
      TSubForm* window = k.make();
      ASSERT_NE(window, nullptr);
      ASSERT_NE(window, working);
      if (auto* timed = qobject_cast<TModelWindow*>(window); timed && timed->getTimer1()->isActive())
        ExpireTimer(timed->getTimer1());
      EXPECT_EQ(length->isEnabled(), types) << "after the window came";

      const ShownBox shown = ShownKunde(window);
      EXPECT_EQ(shown.texts.filter("INTEGER").size(), types ? 1 : 0) << shown.texts.join('|').toStdString();
      EXPECT_EQ(shown.inkAfterName, types);

      main->findChild<QMdiArea*>()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(working->parentWidget()));
      ASSERT_EQ(main->activeChild(), working);
      EXPECT_EQ(length->isEnabled(), types) << "after another window was activated";
      window->Discard();
      Settle();
    }
  }
}
