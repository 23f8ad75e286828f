/*
 * Drives the logical model window on its own, with no main window around it: the fixture opens
 * each window through Init with a recording MainInterface, and the tests reach commands by
 * triggering actions found in the window's merged menus, as the user would. The helpers file
 * tables and relations straight into the project. For tables they also tell the panel, so each
 * table gets its tree node and box. Messages, dialog answers, launches, documents and disk syncs
 * go through recording services, so each test compares exactly what would have reached the user or
 * the disk.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Records.h"
#include "logical/diagram/ui/L_GUI_Entity.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/L_RelationLineItem.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/RecordingDocument.h"
#include "support/RecordingLauncher.h"
#include "support/ScopedDefDir.h"
#include "support/SyncCalls.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"
#include "support/TimerCheck.h"

using L::CEntity;
using L::TFMainLogisches;

namespace {

// Logs each MainInterface call by name, in order of arrival and never cleared, so a test can see
// that a menu command was passed on to the main window instead of being handled in the child.
class RecordingMain : public MainInterface {
 public:
  QStringList calls;
  void NewKonzeptModell() override { calls << "NewKonzeptModell"; }
  void NewLogischesModell() override { calls << "NewLogischesModell"; }
  void OpenLogischesModell() override { calls << "OpenLogischesModell"; }
  void OpenKonzeptModell() override { calls << "OpenKonzeptModell"; }
  void CloseActiveChild() override { calls << "CloseActiveChild"; }
  void ExitProgram() override { calls << "ExitProgram"; }
  void LimitZoomTo100() override { calls << "LimitZoomTo100"; }
};

// The constructor body runs after every member, the ScopedDefDir included, so the default def
// files are written once the def folder is in place and before any open() names one of them.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { L::CDataBase_TypListe::WriteDefaultDefFiles(); }

  // An empty fileName makes a new model on the def file from DefDir; a given fileName opens that
  // file and passes no def path at all. The caller owns the window.
  std::unique_ptr<TFMainLogisches> open(const QString& fileName = {}, const QString& def = "interbase.def") {
    auto w = std::make_unique<TFMainLogisches>();
    w->Init(ChildInit{&main, nullptr, fileName.isEmpty() ? DefDir + def : QString(), nullptr, fileName});
    return w;
  }
  // Searches the merged menus in their order and returns the first action of that object name, or
  // nullptr when no merged menu holds it.
  QAction* action(TFMainLogisches& w, const QString& name) {
    for (const auto& m : w.mergedMenus()) {
      if (auto* a = m.menu->findChild<QAction*>(name)) return a;
    }
    return nullptr;
  }
  // Numbers the table from the project's counter, places its box at (top, left), and hands
  // ownership to the project. It then registers the filed pointer with the panel, which gives the
  // table its tree node and box. The returned pointer is owned by the project.
  CEntity* table(TFMainLogisches& w, const QString& name, int top, int left) {
    L::CProject* p = w.getProject();
    auto t = std::make_unique<CEntity>(name, true, p, p->getCounter());
    t->setBoxPosition(top, left);
    CEntity* filed = p->AddEntity(std::move(t));
    w.getPanel()->Int_AddCObject(filed);
    return filed;
  }
  // Only the parent and child IDs are set, with no column pairs. The name joins both table names:
  // A and B give "A_B". The panel is not told about the relation, so it gets no segments until the
  // timer's repaint (see TimerRepaintsOnceAfterInit).
  L::CRelation* relation(TFMainLogisches& w, CEntity* parent, CEntity* child) {
    L::CProject* p = w.getProject();
    auto r = std::make_unique<L::CRelation>(p, parent->getName() + "_" + child->getName(), p->getCounter());
    r->setParentEntity_ID(parent->getObject_ID());
    r->setChildEntity_ID(child->getObject_ID());
    return p->AddRelation(std::move(r));
  }

  RecordingMessageService messages;
  TestDialogService dialogs;
  ScopedDefDir defs;
  // Given as the MainInterface of every window that open() makes.
  RecordingMain main;
};

}  // namespace

TEST_F(WindowTest, MenusCarryTheirNamesHintsAndShortcuts) {
  auto w = open();
  QStringList menus;
  // Group 0 holds the file menu and group 1 holds the model's own menus; the main window merges
  // them into its bar in this order.
  for (const auto& m : w->mergedMenus()) menus << QString("%1 %2").arg(m.menu->objectName()).arg(m.group);
  EXPECT_EQ(menus, QStringList({"Datei1 0", "MnProjekt 1", "MnKopieren 1", "MnEinfuegen 1", "MnModell 1", "MnSchema 1"}));
  EXPECT_EQ(action(*w, "MnSpeichernUnter")->shortcut(), QKeySequence(Qt::Key_F12));
  EXPECT_EQ(action(*w, "MnOeffnen")->statusTip(), "Alte Projekte öffnen");
  EXPECT_FALSE(action(*w, "MnVersionen")->isEnabled());
  EXPECT_FALSE(action(*w, "NeueDomain1")->isVisible());
  // Both commands belong to the main window, so the child only forwards them, which main.calls
  // records in trigger order.
  action(*w, "MnNeuLogischesModell1")->trigger();
  action(*w, "MnExit")->trigger();
  EXPECT_EQ(main.calls, QStringList({"NewLogischesModell", "ExitProgram"}));
  // Enabled by hand so that the trigger reaches the handler, which only answers that the command
  // is not implemented.
  action(*w, "MnDomain")->setEnabled(true);
  action(*w, "MnDomain")->trigger();
  EXPECT_EQ(messages.texts(), QStringList{"Noch nicht implementiert"});
}

TEST_F(WindowTest, SchemaMenuChecksTheModelAndOpensTheScriptDialog) {
  auto w = open();
  CEntity* kunde = table(*w, "KUNDE", 10, 10);
  // The new table has no key name, so the check stops at its first step, which shows one window
  // under the PK_Name caption.
  action(*w, "MnCheckModell")->trigger();
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Prüfung auf PK_Name");

  // The script command runs its check, then wants a saved project.
  kunde->setPKName("PK_KUNDE");
  messages.clear();
  // With the key name set the check passes, and the unnamed project stops the script command
  // before any dialog opens.
  action(*w, "MnCreateDateaBase")->trigger();
  EXPECT_EQ(messages.texts(), QStringList{"Bitte erst das Projekt speichern"});
}

TEST_F(WindowTest, DocumentationExportsRunFromTheExportMenu) {
  auto w = open();
  table(*w, "KUNDE", 10, 10);
  RecordingLauncher launcher;
  RecordingDocumentService documents;
  // The Notepad export writes Projekt.txt into ProgDir and hands that path to the launcher. The
  // Word export builds one document through the document service, writing a line for each table
  // and showing the document as its last step. Neither export puts up a message.
  action(*w, "MnExportDerDatenNachNotepad")->trigger();
  ASSERT_EQ(launcher.calls.size(), 1);
  EXPECT_EQ(launcher.calls[0].parameters, ProgDir + "Projekt.txt");
  action(*w, "MnExportDerDatenNachWinword")->trigger();
  EXPECT_EQ(documents.made, 1);
  EXPECT_TRUE(documents.log.contains("line KUNDE"));
  EXPECT_EQ(documents.log.last(), "show");
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(WindowTest, InsertMenuFollowsTheTargetSystem) {
  struct Case { const char* def; };
  // For each target system, UpdateInsertMenu has to enable the generator, sequence and domain
  // entries exactly as the system's type list allows them. The entry for a new generator stays
  // enabled on every system.
  for (const char* def : {"interbase.def", "mysql.def", "oracle.def"}) {
    auto w = open({}, def);
    const L::CDataBase_TypListe* types = w->getProject()->getDataBase_TypListe();
    w->UpdateInsertMenu();
    EXPECT_EQ(action(*w, "MnInsertGenerator")->isEnabled(), types->getGenerator()) << def;
    EXPECT_EQ(action(*w, "MnInsertSequenz")->isEnabled(), types->getSequenz() > 0) << def;
    EXPECT_EQ(action(*w, "MnDomain")->isEnabled(), types->getDomains()) << def;
    EXPECT_TRUE(action(*w, "MnNeuenGenerator")->isEnabled()) << def;
  }
}

TEST_F(WindowTest, TimerRepaintsOnceAfterInit) {
  auto w = open();
  // Init leaves Timer1 armed as TimerSetTo checks. The relation added after Init has no segments
  // until the timer fires.
  EXPECT_TRUE(TimerSetTo(w->getTimer1(), 200, true, true));
  CEntity* a = table(*w, "A", 0, 0);
  CEntity* b = table(*w, "B", 0, 300);
  L::CRelation* r = relation(*w, a, b);
  EXPECT_TRUE(r->getSegments().isEmpty());
  ExpireTimer(w->getTimer1());
  // Once it has fired the timer stays stopped, so the repaint runs once and not on every tick.
  EXPECT_FALSE(w->getTimer1()->isActive());
  EXPECT_EQ(r->getSegments().size(), 6);  // route and the child's crow's foot
  EXPECT_EQ(w->getPanel()->lineCount(), 1);
}

TEST_F(WindowTest, CaptionsThroughNewSaveSaveAsAndOpen) {
  auto w = open();
  // A model made from a def file has no file name yet, and the caption shows so.
  EXPECT_EQ(w->windowTitle(), "(noname)");

  // Cut short inside the last table: the read error; the tables read before the cut stay, each
  // with its node and box, under no name.
  auto saved = open();
  table(*saved, "A", 10, 10);
  // Long enough that the table count still fits the bytes left, so the reading starts on B.
  table(*saved, "B", 10, 300)->setBeschreibung(QString(1000, 'x'));
  const QString good = TestEnvironment::Root() + "tmp/cut.dbl";
  QFile::remove(good);  // one left by another test would be asked about
  dialogs.saveAnswer = good;
  saved->SaveProject();
  QFile cut(saved->getFileName());
  ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
  // The cut takes 48 bytes from the end of the file.
  cut.resize(cut.size() - 28 - 20);  // the model's 24 bytes after its tables, the version count, 20 of B
  cut.close();
  auto partial = std::make_unique<TFMainLogisches>();
  // Init reports the cut by throwing. The window still has to be usable: table A, which was read
  // before the cut, keeps its node and box, and the project keeps no file name.
  EXPECT_ANY_THROW(partial->Init(ChildInit{&main, nullptr, QString(), nullptr, saved->getFileName()}));
  EXPECT_TRUE(partial->getProject()->getFileName().isEmpty());
  EXPECT_TRUE(partial->isUsable());
  const L::EntityList& kept = partial->getProject()->getEntityList();
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(kept.first()->getName(), "A");
  EXPECT_EQ(partial->getPanel()->root(L::kTypEntity)->childCount(), kept.size());
  for (const CEntity* t : kept) EXPECT_NE(partial->getPanel()->boxOf(t), nullptr);
  EXPECT_EQ(partial->windowTitle(), "(noname)");
  table(*w, "KUNDE", 40, 60);
  const QString file = TestEnvironment::Root() + "tmp/caption.dbl";
  QFile::remove(file);  // one left by an earlier run would be asked about
  dialogs.saveAnswer = file;
  // On an unnamed model, Speichern goes through the save dialog (dialogs.saveAnswer). The caption
  // then gets the long prefix, and the modified flag is cleared.
  action(*w, "MnSpeichern")->trigger();
  EXPECT_EQ(w->windowTitle(), "Entwicklung einer Datenbank: " + file);
  EXPECT_EQ(w->getFileName(), file);
  EXPECT_FALSE(w->getProject()->isModified());

  // A cancelled "Speichern unter" leaves the modified flag and the caption.
  w->getProject()->setModified(true);
  // With no answer set, the save dialog is cancelled.
  dialogs.saveAnswer.reset();
  action(*w, "MnSpeichernUnter")->trigger();
  EXPECT_TRUE(w->getProject()->isModified());
  EXPECT_EQ(w->windowTitle(), "Entwicklung einer Datenbank: " + file);

  auto reopened = open(file);
  // A window opened on a file shows the bare path, without the prefix used after a first save.
  EXPECT_EQ(reopened->windowTitle(), file);
  ASSERT_EQ(reopened->getProject()->getEntityCount(), 1);
  EXPECT_NE(reopened->getPanel()->boxOf(reopened->getProject()->getEntityList()[0]), nullptr);
  // Saving an opened model asks nothing and keeps the caption.
  dialogs.saveRequests.clear();
  action(*reopened, "MnSpeichern")->trigger();
  EXPECT_TRUE(dialogs.saveRequests.isEmpty());
  EXPECT_EQ(reopened->windowTitle(), file);
}

TEST_F(WindowTest, AModelSavedAt50PercentStoresItsPositionsAt100) {
  auto w = open();
  // At 50 % zoom the top of 101 is shown as 50, because the division rounds down.
  CEntity* t = table(*w, "KUNDE", 101, 1749);
  w->setZoom(50);
  EXPECT_EQ(t->getTop(), 50);
  const QString file = TestEnvironment::Root() + "tmp/zoom50.dbl";
  dialogs.saveAnswer = file;
  // The file must hold the 100 % positions. Doubling the shown 874 would give 1748, not 1749, so a
  // reopened left of 1749 shows that the stored value is not the halved one.
  w->SaveProject();
  auto reopened = open(file);
  CEntity* back = reopened->getProject()->getEntityList()[0];
  EXPECT_EQ(back->getTop(), 101);
  EXPECT_EQ(back->getLeft(), 1749);
}

TEST_F(WindowTest, AFileThatCannotBeReadLeavesAnEmptyProjectWithoutName) {
  const QString file = TestEnvironment::Root() + "tmp/broken.dbl";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a model");
  // Nine bytes of text fail the header check, so the window ends up on an empty project with no
  // name.
  f.close();
  auto w = std::make_unique<TFMainLogisches>();
  w->Init(ChildInit{&main, nullptr, QString(), nullptr, file});
  ASSERT_EQ(messages.texts().size(), 1);
  // The message text goes on after its first line, so only its start is compared.
  EXPECT_TRUE(messages.texts()[0].startsWith("Die Datei hat einen falschen Dateiheader")) << messages.texts()[0].toStdString();
  EXPECT_TRUE(w->getProject()->getFileName().isEmpty());
  EXPECT_EQ(w->getProject()->getEntityCount(), 0);
  EXPECT_EQ(w->windowTitle(), "(noname)");

  // Cut short inside the last table: the read error; the tables read before the cut stay, each
  // with its node and box, under no name.
  auto saved = open();
  table(*saved, "A", 10, 10);
  // Long enough that the table count still fits the bytes left, so the reading starts on B.
  table(*saved, "B", 10, 300)->setBeschreibung(QString(1000, 'x'));
  const QString good = TestEnvironment::Root() + "tmp/cut.dbl";
  QFile::remove(good);  // one left by another test would be asked about
  dialogs.saveAnswer = good;
  saved->SaveProject();
  QFile cut(saved->getFileName());
  ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
  cut.resize(cut.size() - 28 - 20);  // the model's 24 bytes after its tables, the version count, 20 of B
  cut.close();
  auto partial = std::make_unique<TFMainLogisches>();
  EXPECT_ANY_THROW(partial->Init(ChildInit{&main, nullptr, QString(), nullptr, saved->getFileName()}));
  EXPECT_TRUE(partial->getProject()->getFileName().isEmpty());
  EXPECT_TRUE(partial->isUsable());
  const L::EntityList& kept = partial->getProject()->getEntityList();
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(kept.first()->getName(), "A");
  EXPECT_EQ(partial->getPanel()->root(L::kTypEntity)->childCount(), kept.size());
  for (const CEntity* t : kept) EXPECT_NE(partial->getPanel()->boxOf(t), nullptr);
  EXPECT_EQ(partial->windowTitle(), "(noname)");
}

TEST_F(WindowTest, CopyAllTablesAndPasteThemIntoAnotherWindow) {
  auto source = open();
  table(*source, "A", 10, 10);
  table(*source, "B", 10, 300);
  // Five lines: three header lines and then one copy file for each of the two tables.
  action(*source, "MnKopierenAllerEntities")->trigger();
  const QStringList lines = ClipboardLines(QGuiApplication::clipboard()->text());
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines.mid(0, 3), QStringList({"JVK_Quandrel", "PasteFromClipboard", "Logisches Modell"}));
  EXPECT_TRUE(QFileInfo(lines[3]).fileName().startsWith("Quandrel-1"));

  auto target = open();
  action(*target, "MnInsertEntityFromClipboard")->trigger();
  // The first paste fills the empty target with A and B. The second one clashes with them, so the
  // copies are renamed with the suffix _Kopie.
  action(*target, "MnInsertEntityFromClipboard")->trigger();
  QStringList names;
  for (CEntity* t : target->getProject()->getEntityList()) names << t->getName();
  EXPECT_EQ(names, QStringList({"A", "B", "A_Kopie", "B_Kopie"}));

  // A model without tables copies three lines, which do not paste.
  auto empty = open();
  // With no tables, only the three header lines are copied, and ClipboardFiles refuses those, so
  // the paste reports the format.
  action(*empty, "MnKopierenAllerEntities")->trigger();
  messages.clear();
  action(*target, "MnInsertEntityFromClipboard")->trigger();
  EXPECT_EQ(messages.texts(), QStringList{"Falsches Format"});
}

// The copy files live only as long as the clipboard text naming them: they are not synced to the
// disk one by one, while the model file is.
TEST_F(WindowTest, CopyFilesAreNotSyncedButTheModelFileIs) {
  auto source = open();
  CEntity* a = table(*source, "A", 10, 10);
  table(*source, "B", 10, 300);
  const QString model = TestEnvironment::Root() + "tmp/synced.dbl";
  QFile::remove(model);
  const struct {
    const char* what;
    std::function<void()> save;
    bool synced;
  } cases[] = {
      {"all tables copied", [&] { action(*source, "MnKopierenAllerEntities")->trigger(); }, false},
      {"a box copied", [&] { source->getPanel()->boxOf(a)->CopyToClipboard(); }, false},
      {"model saved",
       [&] {
         dialogs.saveAnswer = model;
         source->SaveProject();
       },
       true},
  };
  // A copy counts as synced when synccalls::Count rose during its save. Only the model save may
  // raise it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = synccalls::Count();
    c.save();
    EXPECT_EQ(synccalls::Count() > before, c.synced);
  }
  // The copy files are whole: they paste.
  action(*source, "MnKopierenAllerEntities")->trigger();
  auto target = open();
  action(*target, "MnInsertEntityFromClipboard")->trigger();
  EXPECT_EQ(target->getProject()->getEntityCount(), 2);
}

TEST(ClipboardText, LinesAndFormat) {
  // CR LF and a bare LF both end a line. A final line break adds no empty entry, while an empty
  // line inside the text is kept: "a\r\n\r\n" gives "a" and "".
  EXPECT_EQ(ClipboardLines("a\r\nb\nc\r\n"), QStringList({"a", "b", "c"}));
  EXPECT_EQ(ClipboardLines("a\r\n\r\n"), QStringList({"a", ""}));
  EXPECT_EQ(ClipboardLines(""), QStringList());
  QStringList files;
  // The header alone names no file, and a text of the conceptual kind is refused when the logical
  // kind is asked for.
  EXPECT_FALSE(ClipboardFiles("JVK_Quandrel\r\nPasteFromClipboard\r\nLogisches Modell\r\n", kClipboardLogical, files));
  EXPECT_FALSE(ClipboardFiles(MakeClipboardText(kClipboardKonzept, {"x"}), kClipboardLogical, files));

  // Only existing files of the own temporary folder with the prefix are read.
  const QString own = MakeTempFileName(kClipboardFilePrefix, "tmp");
  const QString otherPrefix = MakeTempFileName("Other", "tmp");
  const QString outside = TestEnvironment::Root() + "Quandrel0.tmp";
  // A file that has the prefix but lies outside the temporary folder.
  QFile(outside).open(QIODevice::WriteOnly);
  ASSERT_TRUE(ClipboardFiles(MakeClipboardText(kClipboardLogical, {own, otherPrefix, outside, own + "x"}),
                             kClipboardLogical, files));
  EXPECT_EQ(files, QStringList{own});
}

TEST_F(WindowTest, ADamagedCopyFileIsReportedAndThePasteInsertsNothing) {
  auto source = open();
  table(*source, "A", 10, 10);
  table(*source, "B", 10, 300);
  const struct {
    const char* which;
    int line;  // of the clipboard text
  } cases[] = {{"first", 3}, {"last", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.which);
    action(*source, "MnKopierenAllerEntities")->trigger();
    const QStringList lines = ClipboardLines(QGuiApplication::clipboard()->text());
    ASSERT_EQ(lines.size(), 5);
    QFile damaged(lines[c.line]);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Each case copies again first, so the earlier damage never carries over into the next case.
    damaged.resize(20);  // cut short inside the record
    damaged.close();
    auto target = open();
    messages.clear();
    action(*target, "MnInsertEntityFromClipboard")->trigger();
    // Every file is read before anything comes in: a damaged one anywhere leaves the model as it was.
    EXPECT_EQ(target->getProject()->getEntityCount(), 0);
    EXPECT_EQ(target->getPanel()->root(L::kTypEntity)->childCount(), 0);
    EXPECT_FALSE(target->getProject()->isModified());
    // The error names the damaged file, whether it is the first or the last one read.
    EXPECT_EQ(messages.texts(), QStringList{"E/A-Fehler 100\r\nDatei: " + lines[c.line] +
                                            "\r\nGrund: Versuch hinter dem Dateiende zu lesen"});
  }
}

// Commands that insert many tables at once show each distinct box once, with its count: the
// example tables on a PostgreSQL model lack CHAR, and its tables pasted into Firebird lack the
// PostgreSQL type names.
TEST_F(WindowTest, TablesInsertedAtOnceShowEachDistinctBoxOnceWithItsCount) {
  // Every example table on PostgreSQL hits the missing CHAR type. The nine failures make one
  // message with its count instead of nine windows, and all five tables still come in.
  auto postgres = open({}, "postgre_sql.def");
  messages.clear();
  postgres->getPanel()->InsertExample2();
  EXPECT_EQ(messages.texts(), QStringList{"Modul CAttrib, Methode setDBS_DataTyp\r\nFehlerhafter Datentyp: CHAR"
                                          "\r\n\r\n(9-mal aufgetreten)"});
  EXPECT_EQ(postgres->getProject()->getEntityCount(), 5);

  action(*postgres, "MnKopierenAllerEntities")->trigger();
  auto firebird = open();
  messages.clear();
  // open() uses interbase.def, so the pasted PostgreSQL columns now carry a type name this system
  // lacks, again reported once with its count of nine.
  action(*firebird, "MnInsertEntityFromClipboard")->trigger();
  EXPECT_EQ(firebird->getProject()->getEntityCount(), 5);
  EXPECT_EQ(messages.texts(), QStringList{"Modul CAttrib, Methode setDBS_DataTyp\r\nFehlerhafter Datentyp: "
                                          "CHARACTER VARYING\r\n\r\n(9-mal aufgetreten)"});
}
