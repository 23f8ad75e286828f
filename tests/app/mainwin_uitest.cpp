/*
 * These tests drive the real main window against FakeFactory children, a recording message service
 * and, where needed, a recording launcher. Make builds the window and swaps its dialogs for
 * lambdas that read and record fixture fields. It then shows the window without running the event
 * loop, so start timers only fire through ExpireTimer and deleteLater only takes effect through
 * FlushDeletes. Most checks compare the factory's log, message entries, settings keys or the
 * merged menu bar.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QAbstractItemView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "frame/Helpers.h"
#include "frame/OldFiles.h"
#include "frame/Records.h"
#include "app/ui/TFMain.h"
#include "frame/ui/RecentFileMenu.h"
#include "mainwin_fakes.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingLauncher.h"
#include "support/ScopedFolders.h"
#include "support/TestEnvironment.h"
#include "support/TimerCheck.h"

namespace {

using Entry = RecordingMessageService::Entry;

// Because no event loop runs, objects passed to deleteLater stay alive until their DeferredDelete
// events are sent here.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class MainWindow : public ::testing::Test {
 protected:
  // The window is destroyed first and the pending deletions flushed next, so every child is gone
  // while the factory and its log still exist.
  void TearDown() override {
    main.reset();
    FlushDeletes();
  }

  // Each call replaces the previous window, destroying it. An empty targetToChoose is what the
  // tests use as a cancelled chooser.
  TFMain& Make(const QStringList& parameters = {}) {
    main = std::make_unique<TFMain>(parameters);
    main->dialogs.openFiles = [this](QWidget*, const OpenDialogSetup& s) {
      openDialogs.append(s);
      return filesToOpen;
    };
    main->dialogs.chooseTarget = [this](QWidget*) {
      ++targetChoices;
      return targetToChoose;
    };
    // Each run of the options dialog records its withNote flag, so the tests can check both that
    // it ran and how.
    main->dialogs.options = [this](QWidget*, bool withNote) { optionRuns.append(withNote); };
    main->dialogs.productInfo = [](QWidget*) {};
    // Shown but the event loop does not run, so the start timers stay as the constructor set them.
    main->show();
    return *main;
  }

  QComboBox* Combo(const char* name) { return main->findChild<QComboBox*>(name); }
  QMdiArea* Area() { return main->findChild<QMdiArea*>(); }
  // The child's parent widget is the QMdiSubWindow that wraps it, and activating that wrapper
  // makes the child the active one.
  void Activate(TSubForm* child) { Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget())); }
  // The prefix includes the space, so asking for "K1" does not also pick up lines from "K12". For
  // example, "K2 setZoom 100" becomes "setZoom 100".
  QStringList LogOf(const QString& name) const {
    QStringList out;
    for (const QString& line : factory.log)
      if (line.startsWith(name + ' ')) out.append(line.mid(name.size() + 1));
    return out;
  }
  // Only bar actions that carry a menu are collected, by the menu's object name; plain actions are
  // skipped.
  QStringList MenuBarNames() {
    QStringList out;
    for (QAction* a : main->menuBar()->actions())
      if (a->menu()) out.append(a->menu()->objectName());
    return out;
  }
  QList<TMyMenuItem*> RecentEntries(QMenu* menu) {
    QList<TMyMenuItem*> out;
    for (QAction* a : menu->actions())
      if (auto* item = qobject_cast<TMyMenuItem*>(a)) out.append(item);
    return out;
  }

  RecordingMessageService messages;
  // The factory is declared before main, so it is built first and destroyed last, and it stays
  // installed for the window's whole life.
  FakeFactory factory;
  std::unique_ptr<TFMain> main;
  QList<OpenDialogSetup> openDialogs;
  QStringList filesToOpen;
  QString targetToChoose;
  int targetChoices = 0;
  QList<bool> optionRuns;
};

}  // namespace

TEST_F(MainWindow, StartsWithItsListsFoldersAndNoTimerWithoutParameters) {
  // The stored data folder points at a path that does not exist.
  WriteRegString(kRegKey, "DBSPath", TestEnvironment::Root() + "gone/");
  TFMain& m = Make();
  EXPECT_EQ(m.windowTitle(), QStringLiteral("Entwicklung einer Datenbank"));
  EXPECT_EQ(m.menuBar()->objectName(), QStringLiteral("MainMenu1"));
  // In every value these tests use, zoom index i stands for (i+1)*10 percent: 4 gives 50, 9 gives
  // 100, 14 gives 150 and 19 gives 200.
  EXPECT_EQ(Combo("cbZoom")->count(), 20);
  EXPECT_EQ(Combo("cbZoom")->currentText(), QStringLiteral("100 %"));
  EXPECT_EQ(Combo("cbZoom")->itemText(19), QStringLiteral("200 %"));
  EXPECT_EQ(Combo("cShowEntityOption")->itemText(4), QStringLiteral("Entity mit Datentypen"));
  EXPECT_EQ(Combo("cShowEntityOption2")->currentText(), QStringLiteral("max 5 Stellen"));
  for (const char* name : {"cbZoom", "cShowEntityOption", "cShowEntityOption2"}) EXPECT_FALSE(Combo(name)->isEnabled()) << name;
  EXPECT_EQ(m.zoom(), 100);
  EXPECT_EQ(m.nameLength(), 3);
  // Both start timers are armed with no parameters. Their last flag is the one that
  // FoldersThatCannotBeMadeFallBackToTheProgramFolder ties to the options dialog running once
  // Timer1 expires.
  EXPECT_TRUE(TimerSetTo(m.findChild<QTimer*>("TimerParameter"), 100, true, false));
  EXPECT_TRUE(TimerSetTo(m.findChild<QTimer*>("Timer1"), 200, true, false));

  // A data folder that is gone falls back to the program folder's "dbs/", created and stored.
  EXPECT_EQ(DBSDir, ProgDir + "dbs/");
  EXPECT_TRUE(QDir(DBSDir).exists());
  // The folder is read from the DBSPath key but written back under DataPath.
  EXPECT_EQ(ReadRegString(kRegKey, "DataPath", ""), DBSDir);
  EXPECT_EQ(ReadRegString(kRegKey, "DefPath", ""), DefDir);
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(MainWindow, TheZoomListDropsDownTwelveOfItsItems) {
  Make();
  QComboBox* zoom = Combo("cbZoom");
  zoom->setEnabled(true);
  zoom->showPopup();
  QAbstractItemView* view = zoom->view();
  ASSERT_TRUE(view->isVisible());
  int whole = 0;
  // An item counts only if its whole visual rectangle lies inside the viewport, so a half-shown
  // row at the edge is not counted.
  for (int i = 0; i < zoom->count(); ++i)
    if (view->viewport()->rect().contains(view->visualRect(zoom->model()->index(i, 0)))) ++whole;
  EXPECT_EQ(whole, 12);
  zoom->hidePopup();
}

// Plain files named dbs and def inside "blocked" make both subfolders impossible to create. The
// plain file "blockfile" also makes everything below "blockfile/prog/" unreachable.
TEST_F(MainWindow, FoldersThatCannotBeMadeFallBackToTheProgramFolder) {
  ScopedFolders folders;
  const QString blocked = TestEnvironment::Root() + "blocked/";
  const QString gone = TestEnvironment::Root() + "blockfile/prog/";  // below a plain file
  QDir().mkpath(blocked);
  for (const QString& file : {blocked + "dbs", blocked + "def", TestEnvironment::Root() + "blockfile"}) {
    QFile f(file);
    f.open(QIODevice::WriteOnly);
  }
  auto dbsWarning = [](const QString& dir) {
    return Entry{"warning", "Fehler",
                 "Der Pfad für die Datenbanken konnte nicht angelegt werden\r\n" + dir + "dbs/\r\nEs wird der Programmpfad verwendet"};
  };
  auto defWarning = [](const QString& dir) {
    return Entry{"warning", "Fehler",
                 "Der Pfad für die Definitionen konnte nicht angelegt werden\r\n" + dir + "def/\r\nEs wird der Programmpfad verwendet"};
  };
  // The first case falls back to the blocked folder itself and stores it as the data path. The
  // second case cannot even use that, so it adds a data-path warning, writes no DataPath and runs
  // the options dialog after start.
  const struct {
    QString progDir;
    QList<Entry> warnings;
    QString dataPath;  // as stored; "" when not written
    bool optionsAfterStart;
  } cases[] = {
      {blocked, {dbsWarning(blocked), defWarning(blocked)}, blocked, false},
      {gone,
       {dbsWarning(gone), defWarning(gone),
        {"warning", "Fehler", "Der Datenpfad konnte nicht angelegt werden\r\nEs wird der Programmpfad verwendet:\r\n" + gone}},
       "",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progDir.toStdString());
    // Removing the stored settings file makes each case start with no saved folders.
    QFile::remove(TestEnvironment::Root() + "config/BRAVOLT/QUANDREL.ini");
    messages.clear();
    ProgDir = c.progDir;
    TFMain& m = Make();
    // More messages may follow, so only the leading ones are compared, in order.
    ASSERT_GE(messages.entries().size(), c.warnings.size());
    EXPECT_EQ(messages.entries().mid(0, c.warnings.size()), c.warnings);
    EXPECT_EQ(DBSDir, c.progDir);
    EXPECT_EQ(DefDir, c.progDir);
    EXPECT_EQ(ReadRegString(kRegKey, "DataPath", ""), c.dataPath);
    EXPECT_EQ(ReadRegString(kRegKey, "DefPath", ""), c.progDir);
    EXPECT_TRUE(TimerSetTo(m.findChild<QTimer*>("Timer1"), 200, true, c.optionsAfterStart));
    if (c.optionsAfterStart) {
      ExpireTimer(m.findChild<QTimer*>("Timer1"));
      EXPECT_EQ(optionRuns, QList<bool>({true}));
      optionRuns.clear();
    }
    // The window is destroyed here so the next case's Make builds a new one.
    main.reset();
  }
}

// Folders stored without a trailing slash get one added, and are stored back with it.
TEST_F(MainWindow, FoldersStoredWithoutTheirSlashAreReadBackWithIt) {
  ScopedFolders folders;
  const QString defs = TestEnvironment::Root() + "eigene-defs", dbs = TestEnvironment::Root() + "eigene-dbs";
  QDir().mkpath(defs);
  QDir().mkpath(dbs);
  WriteRegString(kRegKey, "DefPath", defs);
  WriteRegString(kRegKey, "DBSPath", dbs);
  Make();
  EXPECT_EQ(DefDir, defs + "/");
  EXPECT_EQ(DBSDir, dbs + "/");
  EXPECT_EQ(ReadRegString(kRegKey, "DefPath", ""), defs + "/");
  EXPECT_EQ(ReadRegString(kRegKey, "DataPath", ""), dbs + "/");
  EXPECT_TRUE(messages.entries().isEmpty());
}

// The recording launcher keeps each call's file, parameters and folder. A second instance is
// started as the test's own executable with "=open" in ProgDir, while the calculator has no
// parameters or folder.
TEST_F(MainWindow, SecondInstanceAndCalculatorGoThroughTheLauncher) {
  RecordingLauncher launcher;
  TFMain& m = Make();
  auto run = [&m](const char* command) { m.findChild<QAction*>(command)->trigger(); };
  auto call = [&launcher](qsizetype i) {
    const RecordingLauncher::Call& c = launcher.calls.at(i);
    return QStringList({c.file, c.parameters, c.folder});
  };
  run("MnNeueQuandrelInstanz");
  run("MnTaschenrechner");
  ASSERT_EQ(launcher.calls.size(), 2);
  const QString self = QCoreApplication::applicationFilePath();
  EXPECT_EQ(call(0), QStringList({self, "=open", ProgDir}));
  EXPECT_EQ(call(1), QStringList({"Calc.exe", "", ""}));
  EXPECT_TRUE(messages.entries().isEmpty());

  // Nothing found to start: the launcher's box first, then the calculator's own.
  launcher.code = launch::kFileNotFound;
  run("MnTaschenrechner");
  run("MnNeueQuandrelInstanz");  // the own executable is a program, so code 2 is shown for it too
  EXPECT_EQ(messages.entries(),
            QList<Entry>({{"error", "Fehler", "Fehler beim Aufruf der Datei/des Programms\r\nCalc.exe\r\nDas Programm existiert nicht"},
                          {"error", "Fehler", "Fehler beim Aufruf des Taschenrechners"},
                          {"error", "Fehler", "Fehler beim Aufruf der Datei/des Programms\r\n" + self + "\r\nDas Programm existiert nicht"}}));
  EXPECT_EQ(launcher.calls.size(), 4);
}

// With no child windows there is no question to ask, so the window hides without any message.
TEST_F(MainWindow, ExitWithoutChildrenClosesAtOnce) {
  TFMain& m = Make();
  m.ExitProgram();
  EXPECT_FALSE(m.isVisible());
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(MainWindow, CommandLineOpenShowsTheOpenDialogThenTheOptions) {
  // With an empty file list the open dialog acts as cancelled, so no child is created.
  filesToOpen = {};
  TFMain& m = Make({"=open", "/d/a.DBL"});
  EXPECT_TRUE(TimerSetTo(m.findChild<QTimer*>("TimerParameter"), 100, true, true));
  ExpireTimer(m.findChild<QTimer*>("TimerParameter"));
  ASSERT_EQ(openDialogs.size(), 1);
  EXPECT_EQ(openDialogs.at(0).title, QStringLiteral("Datenbank-Projekte öffnen"));
  EXPECT_TRUE(openDialogs.at(0).filter.startsWith("Logische Modelle *.DBL|*.DBL|"));
  EXPECT_TRUE(factory.created.isEmpty());  // the file names after "=open" are ignored
  // After "=open", Timer1's last flag is true, so its expiry runs the options dialog once with the
  // note.
  EXPECT_TRUE(TimerSetTo(m.findChild<QTimer*>("Timer1"), 200, true, true));
  EXPECT_TRUE(optionRuns.isEmpty());
  ExpireTimer(m.findChild<QTimer*>("Timer1"));
  EXPECT_EQ(optionRuns, QList<bool>({true}));
  EXPECT_EQ(ReadRegString(kRegKey, "DBSPath", ""), DBSDir);
}

// Only the model extensions open, in any case. Each name on the line moves the data folder to that
// name's folder, which is why "/anders/=OPEN" leaves "/anders/".
TEST_F(MainWindow, CommandLineOpensModelsInOrderAndIgnoresOtherNames) {
  const QString d = TestEnvironment::Root() + "models/";
  TFMain& m = Make({d + "a.dbl", d + "b.DBK", d + "c.txt", d + "ohne", "/anders/=OPEN"});
  EXPECT_TRUE(factory.created.isEmpty());  // nothing opens before the timer expires
  ExpireTimer(m.findChild<QTimer*>("TimerParameter"));
  ASSERT_EQ(factory.created.size(), 2);
  // The logical window gets setZoom but the conceptual one does not; the conceptual one is redrawn
  // before its view option is set instead.
  EXPECT_EQ(LogOf("L1"), QStringList({"Init  | " + d + "a.dbl", "setShowEntityOption 1 3", "setZoom 100"}));
  EXPECT_EQ(LogOf("K2"), QStringList({"Init  | " + d + "b.DBK", "MnNeuzeichnenClick", "setShowEntityOption 1 3"}));
  // Both files join the recent list, with the last one opened at the front.
  EXPECT_EQ(OldFiles().getCount(), 2);
  EXPECT_EQ(OldFiles().getFile(0), d + "b.DBK");
  EXPECT_EQ(DBSDir, "/anders/");  // every name moves the data folder, opened or not
  EXPECT_TRUE(Combo("cbZoom")->isEnabled());
}

TEST_F(MainWindow, TheSameFileTwiceIsRefused) {
  TFMain& m = Make();
  const QString d = TestEnvironment::Root() + "models/";
  m.OpenModelFile(d + "a.DBL");
  // The path is normalised before comparing, so "x/../a.DBL" counts as the same file and is
  // refused with a hint.
  m.OpenModelFile(d + "x/../a.DBL");
  EXPECT_EQ(factory.created.size(), 1);
  EXPECT_EQ(messages.entries(), QList<Entry>({{"warning", "Hinweis", "Die Datei ist schon geladen\r\n" + d + "a.DBL"}}));
  // The comparison keeps letter case, so a name differing only in case opens a second window.
  m.OpenModelFile(d + "A.DBL");  // another file on Linux
  EXPECT_EQ(factory.created.size(), 2);
}

TEST_F(MainWindow, NewProjectsAndTheLogicalWindowForTheConceptualSide) {
  TFMain& m = Make();
  // The view option sent is the list index plus one for both lists: option index 4 gives 5 and
  // length index 3 gives 4, as the logs below show.
  Combo("cbZoom")->setCurrentIndex(19);
  Combo("cShowEntityOption")->setCurrentIndex(4);
  Combo("cShowEntityOption2")->setCurrentIndex(3);
  // Cancelling the chooser creates nothing and leaves the view lists disabled.
  m.NewLogischesModell();  // the chooser is cancelled
  EXPECT_EQ(targetChoices, 1);
  EXPECT_TRUE(factory.created.isEmpty());
  for (const char* name : {"cbZoom", "cShowEntityOption", "cShowEntityOption2"}) EXPECT_FALSE(Combo(name)->isEnabled()) << name;

  // New windows show their boxes as the lists say, as opened ones do.
  targetToChoose = "/def/firebird.def";
  m.NewLogischesModell();
  m.NewKonzeptModell();
  EXPECT_EQ(LogOf("L1"), QStringList({"Init /def/firebird.def | ", "setShowEntityOption 5 4", "setZoom 200"}));
  EXPECT_EQ(LogOf("K2"), QStringList({"Init  | ", "setShowEntityOption 5 4", "setZoom 200"}));

  // Given a definition file, this call asks no chooser, so the count stays at 2. The window it
  // makes gets neither zoom nor view option.
  TSubForm* oracle = m.getNeuLogischesModell(true, "/def/oracle.def");
  ASSERT_NE(oracle, nullptr);
  EXPECT_EQ(LogOf("L3"), QStringList({"Init /def/oracle.def | "}));  // neither zoom nor view option
  EXPECT_EQ(targetChoices, 2);
  // The conceptual check asks it and lets it go again, without a question.
  QPointer<TSubForm> gone = oracle;
  const int observers = OldFiles().observerCount();
  // Discard deletes the window without asking MayClose and takes its recent-file observer with it.
  oracle->Discard();
  FlushDeletes();
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(OldFiles().observerCount(), observers - 1);
  EXPECT_TRUE(LogOf("L3").filter("MayClose").isEmpty());
  EXPECT_EQ(m.childForms().size(), 2);

  targetToChoose.clear();
  // Without a definition file the chooser is asked, and cancelling it gives nullptr.
  EXPECT_EQ(m.getNeuLogischesModell(false, QString()), nullptr);
  EXPECT_EQ(targetChoices, 3);
  EXPECT_TRUE(OldFiles().getCount() == 0);
}

TEST_F(MainWindow, ViewListsReachEveryChildAndAreDisabledWithoutChildren) {
  TFMain& m = Make();
  m.NewKonzeptModell();
  targetToChoose = "/def/x.def";
  m.NewLogischesModell();
  // The name length cuts only the types that "Entity mit Datentypen" shows.
  for (const char* name : {"cbZoom", "cShowEntityOption"}) EXPECT_TRUE(Combo(name)->isEnabled()) << name;
  // The length list stays disabled until the view option at index 4 is chosen, and it is disabled
  // again when another option is chosen.
  EXPECT_FALSE(Combo("cShowEntityOption2")->isEnabled());
  factory.log.clear();

  Combo("cbZoom")->setCurrentIndex(14);
  Combo("cShowEntityOption")->setCurrentIndex(4);
  EXPECT_TRUE(Combo("cShowEntityOption2")->isEnabled());
  Combo("cShowEntityOption2")->setCurrentIndex(0);
  Combo("cShowEntityOption")->setCurrentIndex(1);
  EXPECT_FALSE(Combo("cShowEntityOption2")->isEnabled());
  // Every change goes to both children in the same order. The length is sent along with the
  // option: after length index 0 the option change sends "5 1" and then "2 1".
  const QStringList expected = {"setZoom 150", "setShowEntityOption 5 3", "setShowEntityOption 5 1", "setShowEntityOption 2 1"};
  EXPECT_EQ(LogOf("K1"), expected);
  EXPECT_EQ(LogOf("L2"), expected);

  m.CloseActiveChild();
  FlushDeletes();
  EXPECT_EQ(m.childForms().size(), 1);
  EXPECT_TRUE(Combo("cbZoom")->isEnabled());
  m.CloseActiveChild();
  FlushDeletes();
  EXPECT_TRUE(m.childForms().isEmpty());
  for (const char* name : {"cbZoom", "cShowEntityOption", "cShowEntityOption2"}) EXPECT_FALSE(Combo(name)->isEnabled()) << name;
  // With no children left this call does nothing.
  m.CloseActiveChild();  // none left: nothing happens
}

TEST_F(MainWindow, CheckAndGenerateReachTheActiveChildSaveReachesAll) {
  TFMain& m = Make();
  // With no child, the check button reaches nobody and nothing is logged.
  QTest::mouseClick(m.findChild<QToolButton*>("BnCheckDatabase"), Qt::LeftButton);  // no child: nothing
  m.NewKonzeptModell();
  targetToChoose = "/def/x.def";
  m.NewLogischesModell();
  Activate(factory.created.at(0));
  factory.log.clear();
  QTest::mouseClick(m.findChild<QToolButton*>("BnCheckDatabase"), Qt::LeftButton);
  Activate(factory.created.at(1));
  QTest::mouseClick(m.findChild<QToolButton*>("BnCreateDataBase"), Qt::LeftButton);
  QTest::mouseClick(m.findChild<QToolButton*>("BnSaveProject"), Qt::LeftButton);
  // Check and create reach only the active child, while save reaches every child.
  EXPECT_EQ(LogOf("K1"), QStringList({"CheckDatabase", "SaveProject"}));
  EXPECT_EQ(LogOf("L2"), QStringList({"CreateDataBase", "SaveProject"}));
}

// The conceptual check makes a logical window only to ask it, and lets it go again: the window
// that was checked is active once more, so the next F9 or Ctrl+S works on its model.
TEST_F(MainWindow, AWindowLetGoAfterTheCheckGivesTheActivationBack) {
  // The last window made, K3, is active before the check.
  TFMain& m = Make();
  targetToChoose = "/def/x.def";
  m.NewLogischesModell();
  m.NewLogischesModell();
  m.NewKonzeptModell();
  ASSERT_EQ(m.childForms().size(), 3);
  TSubForm* checked = factory.created.at(2);
  ASSERT_EQ(m.activeChild(), checked);

  TSubForm* asked = m.getNeuLogischesModell(true, "/def/oracle.def");
  ASSERT_EQ(m.activeChild(), asked);
  asked->Discard();
  FlushDeletes();
  // Pending events run here so the activation can return to the checked window after the discarded
  // one is gone.
  QCoreApplication::processEvents();

  EXPECT_EQ(m.childForms().size(), 3);
  EXPECT_EQ(m.activeChild(), checked);
  // K3's File menu is merged back into the bar along with the activation.
  EXPECT_TRUE(MenuBarNames().contains("K3.Datei"));
  factory.log.clear();
  QTest::mouseClick(m.findChild<QToolButton*>("BnCreateDataBase"), Qt::LeftButton);
  EXPECT_EQ(factory.log, QStringList({"K3 CreateDataBase"}));
}

TEST_F(MainWindow, ExitWithACancelFromTheSecondOfThreeChildrenChangesNothing) {
  TFMain& m = Make();
  const QString d = TestEnvironment::Root() + "models/";
  for (const char* n : {"a.DBL", "b.DBK", "c.DBL"}) m.OpenModelFile(d + n);
  const QList<TSubForm*> order = m.childForms();
  ASSERT_EQ(order.size(), 3);
  // childForms keeps opening order, so this is the window for b.DBK.
  auto* second = static_cast<FakeChild*>(order.at(1));
  second->mayClose = false;
  factory.log.clear();

  m.ExitProgram();
  FlushDeletes();
  // Asking stops at the first refusal: the third child is never asked and none is marked as
  // agreed.
  EXPECT_EQ(factory.log, QStringList({order.at(0)->objectName() + " MayClose", second->objectName() + " MayClose"}));
  EXPECT_EQ(m.childForms().size(), 3);
  EXPECT_TRUE(m.isVisible());
  for (TSubForm* child : m.childForms()) EXPECT_FALSE(child->closeAgreed());

  // Closing the main window asks the same way and keeps everything on a refusal.
  factory.log.clear();
  // close() returns false on a refusal and asks the same two children again.
  EXPECT_FALSE(m.close());
  FlushDeletes();
  EXPECT_EQ(m.childForms().size(), 3);
  EXPECT_EQ(factory.log.size(), 2);

  // A save that fails after "Ja" counts as a refusal.
  second->mayClose = true;
  second->saveFails = true;
  // The thrown IOError is shown as a message and stops the exit just like a refusal.
  m.ExitProgram();
  FlushDeletes();
  EXPECT_EQ(m.childForms().size(), 3);
  EXPECT_EQ(messages.texts(), QStringList({"E/A-Fehler 5"}));

  second->saveFails = false;
  factory.log.clear();
  m.ExitProgram();
  FlushDeletes();
  EXPECT_FALSE(m.isVisible());
  EXPECT_TRUE(m.childForms().isEmpty());
  // Agreement is given once per child and not asked again while the windows close. All three files
  // land in the stored recent list.
  EXPECT_EQ(factory.log.filter("MayClose").size(), 3);  // each asked once, none again while closing
  EXPECT_EQ(factory.log.filter("destroyed").size(), 3);
  EXPECT_EQ(ReadRegInteger(kRegKey, "Anz_Old_Files", 0), 3);
}

// A refusal makes the subwindow's close() return false and leaves the recent list untouched.
// Agreeing deletes the child and adds its file.
TEST_F(MainWindow, AChildClosedOnItsOwnAsksAndJoinsTheRecentList) {
  TFMain& m = Make();
  targetToChoose = "/def/x.def";
  m.NewLogischesModell();
  m.OpenModelFile("/d/a.DBL");
  OldFiles().clear();
  QPointer<FakeChild> opened = factory.created.at(1);
  opened->mayClose = false;
  auto* sub = qobject_cast<QMdiSubWindow*>(opened->parentWidget());
  EXPECT_FALSE(sub->close());
  EXPECT_EQ(OldFiles().getCount(), 0);
  opened->mayClose = true;
  EXPECT_TRUE(sub->close());
  FlushDeletes();
  EXPECT_TRUE(opened.isNull());
  EXPECT_EQ(OldFiles().getCount(), 1);
  EXPECT_EQ(OldFiles().getFile(0), "/d/a.DBL");
  // The unnamed one leaves no empty entry behind.
  qobject_cast<QMdiSubWindow*>(factory.created.at(0)->parentWidget())->close();
  EXPECT_EQ(OldFiles().getCount(), 1);
  EXPECT_EQ(OldFiles().observerCount(), 1);  // only the main window is still registered
}

TEST_F(MainWindow, LimitZoomTo100OnEveryChild) {
  TFMain& m = Make();
  m.NewKonzeptModell();
  m.NewKonzeptModell();
  Combo("cbZoom")->setCurrentIndex(4);
  factory.log.clear();
  // At 50 % there is nothing to lower, so no child is told anything.
  m.LimitZoomTo100();
  EXPECT_TRUE(factory.log.isEmpty());
  EXPECT_EQ(m.zoom(), 50);
  Combo("cbZoom")->setCurrentIndex(14);
  factory.log.clear();
  // The call goes through the child's main pointer, which reaches the same window and sends
  // setZoom 100 to every child.
  static_cast<FakeChild*>(m.childForms().at(0))->main->LimitZoomTo100();
  EXPECT_EQ(m.zoom(), 100);
  EXPECT_EQ(LogOf("K1"), QStringList({"setZoom 100"}));
  EXPECT_EQ(LogOf("K2"), QStringList({"setZoom 100"}));
}

TEST_F(MainWindow, MenusMergeWithTheActiveChild) {
  TFMain& m = Make();
  const QStringList own = {"MnDatei", "MnFenster", "MnOptionen", "MnHilfe"};
  EXPECT_EQ(MenuBarNames(), own);
  m.NewKonzeptModell();
  m.NewKonzeptModell();
  // While a child is active, its three menus replace MnDatei and the main window's other menus
  // follow them.
  EXPECT_EQ(MenuBarNames(), QStringList({"K2.Datei", "K2.Projekt", "K2.Schema", "MnFenster", "MnOptionen", "MnHilfe"}));
  Activate(factory.created.at(0));
  EXPECT_EQ(MenuBarNames(), QStringList({"K1.Datei", "K1.Projekt", "K1.Schema", "MnFenster", "MnOptionen", "MnHilfe"}));

  // Only the active child's shortcuts are live.
  m.activateWindow();
  // The key click only reaches a shortcut once the window is really active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
  factory.log.clear();
  QTest::keyClick(&m, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(factory.log, QStringList({"K1 SaveProject"}));

  m.CloseActiveChild();
  m.CloseActiveChild();
  // Closing both children brings back the main window's own menus.
  EXPECT_EQ(MenuBarNames(), own);
}

TEST_F(MainWindow, RecentFileEntriesInEveryWindow) {
  const QString d = TestEnvironment::Root() + "recent/";
  QDir().mkpath(d);
  for (const char* n : {"a.DBL", "b.DBL"}) {
    QFile f(d + n);
    f.open(QIODevice::WriteOnly);
  }
  // The stored recent list holds three names. weg.DBL does not exist and gets no menu entry, so
  // the remaining entries are numbered 1 and 2.
  WriteRegInteger(kRegKey, "Anz_Old_Files", 3);
  WriteRegString(kRegKey, "Old_File_1", d + "a.DBL");
  WriteRegString(kRegKey, "Old_File_2", d + "weg.DBL");
  WriteRegString(kRegKey, "Old_File_3", d + "b.DBL");
  TFMain& m = Make();
  QMenu* file = m.findChild<QMenu*>("MnDatei");
  QList<TMyMenuItem*> entries = RecentEntries(file);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries.at(0)->text(), "&1. " + d + "a.DBL");
  EXPECT_EQ(entries.at(1)->text(), "&2. " + d + "b.DBL");

  // Triggering the entry opens b through the main window.
  entries.at(1)->trigger();  // opens b through the main window
  ASSERT_EQ(factory.created.size(), 1);
  EXPECT_EQ(factory.created.at(0)->fileName, d + "b.DBL");
  // b moved to the front of the list, which tells no one: the menus keep their order.
  EXPECT_EQ(OldFiles().getFile(0), d + "b.DBL");
  EXPECT_EQ(RecentEntries(file).at(0)->FileName, d + "a.DBL");
  // The child's own File menu lists the same entries; its click asks the main window to open.
  QList<TMyMenuItem*> childEntries = RecentEntries(factory.created.at(0)->fileMenu);
  ASSERT_EQ(childEntries.size(), 2);
  EXPECT_EQ(childEntries.at(0)->FileName, d + "a.DBL");
  childEntries.at(0)->trigger();
  ASSERT_EQ(factory.created.size(), 2);
  EXPECT_EQ(factory.created.at(1)->fileName, d + "a.DBL");

  // With a.DBL deleted, its entry shows an error instead of opening, and it is not removed from
  // the list.
  QFile::remove(d + "a.DBL");
  RecentEntries(file).at(0)->trigger();  // a is gone by now
  EXPECT_EQ(messages.entries().last(), (Entry{"error", "Fehler", "Die Datei ist nicht mehr vorhanden\r\n" + d + "a.DBL"}));
  EXPECT_EQ(OldFiles().getCount(), 2);  // the entry stays

  // Clearing the list empties the entries in the main window's menu and in the child's menu.
  m.findChild<QAction*>("MnDateilisteloeschen")->trigger();
  EXPECT_TRUE(RecentEntries(file).isEmpty());
  EXPECT_TRUE(RecentEntries(factory.created.at(0)->fileMenu).isEmpty());
}

TEST_F(MainWindow, HintsGoToTheLastStatusPanel) {
  TFMain& m = Make();
  QStatusTipEvent tip(QStringLiteral("Projekt speichern (^S)"));
  QApplication::sendEvent(m.findChild<QToolButton*>("BnSaveProject"), &tip);
  // The status tip ends up in panel 5 of the status bar.
  EXPECT_EQ(StatusBarPanel(m.statusBar1(), 5)->text(), QStringLiteral("Projekt speichern (^S)"));
}

// No FakeFactory is installed here, so the create and open commands stay visible but disabled.
// Calling them creates no window and leaves no recent entry.
TEST(MainWindowWithoutModelWindows, CommandsStayVisibleAndDisabled) {
  RecordingMessageService messages;
  TFMain m;
  for (const char* name : {"MnNeuLogischesModell", "MnNeuesProjekterzeugenKonzeptionellesModell1", "MnOeffnen",
                           "MnLoadKonzeptModell"}) {
    auto* a = m.findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_FALSE(a->isEnabled()) << name;
    EXPECT_TRUE(a->isVisible()) << name;
  }
  EXPECT_FALSE(m.findChild<QToolButton*>("BnNewProjekt")->isEnabled());
  m.OpenModelFile("/d/a.DBL");
  m.NewKonzeptModell();
  EXPECT_TRUE(m.childForms().isEmpty());
  EXPECT_EQ(OldFiles().getCount(), 0);
}

// Even with no factory, the definition editor can still be opened, and it receives the main window
// as its parent.
TEST(MainWindowWithoutModelWindows, DefinitionEditorIsOpenedFromTheOptionsMenu) {
  RecordingMessageService messages;
  TFMain m;
  int opened = 0;
  m.dialogs.createDataTypes = [&](QWidget* parent) {
    EXPECT_EQ(parent, &m);
    ++opened;
  };
  auto* a = m.findChild<QAction*>("MnCreateDataTypesModell");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isEnabled());
  a->trigger();
  EXPECT_EQ(opened, 1);
}
