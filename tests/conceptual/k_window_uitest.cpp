/*
 * Tests the conceptual-model child window TFMainKonzept from its merged menus: captions, shortcuts
 * and hints, the size-step action group, window titles through save and save-as, the redraw timer,
 * pasting entities from the clipboard, and closing. Windows are created through open(), which
 * hands RecordingMain to Init. Any menu action that reaches the main frame is therefore recorded
 * by name. Save-file questions are answered through saves.answer, where an empty answer acts as a
 * cancel. Yes/no/cancel questions are answered through the recording message service, so no real
 * dialog appears.
 */
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QTreeWidgetItem>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/ui/K_GUI_Entity.h"
#include "conceptual/diagram/ui/K_GUI_Relation.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/diagram/ui/TFMainKonzept.h"
#include "conceptual/model/K_Project.h"
#include "frame/ClipboardText.h"
#include "frame/Helpers.h"
#include "frame/Records.h"
#include "platform/RecordingMessageService.h"
#include "platform/TempDir.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TimerCheck.h"

using K::TFMainKonzept;

namespace {

// Each override appends its own name, so tests can compare the exact calls and their order.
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

class KWindowTest : public ::testing::Test {
 protected:
  // An empty fileName opens a new, unnamed project. A given name loads that file, as
  // CaptionsForNewOpenedAndSavedProjects shows.
  std::unique_ptr<TFMainKonzept> open(const QString& fileName = {}) {
    auto w = std::make_unique<TFMainKonzept>();
    w->Init(ChildInit{&main, nullptr, QString(), nullptr, fileName});
    return w;
  }
  // Searches the merged menus in order and returns the first action with that object name, or
  // nullptr when no menu has it.
  static QAction* action(TFMainKonzept& w, const QString& name) {
    for (const auto& m : w.mergedMenus()) {
      if (auto* a = m.menu->findChild<QAction*>(name)) return a;
    }
    return nullptr;
  }

  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::SaveChooser saves;
  RecordingMain main;
};

}  // namespace

TEST_F(KWindowTest, MenusCarryTheirCaptionsKeysAndHints) {
  auto w = open();
  QStringList titles;
  // The number is the menu's merge group. For example, "0&Datei" is group 0 with title "&Datei".
  for (const auto& m : w->mergedMenus()) titles << QString::number(m.group) + m.menu->title();
  EXPECT_EQ(titles, QStringList({"0&Datei", "1&Projekt", "1Ansicht", "1Einfügen", "1&Modell", "1&Schema"}));
  struct Case {
    const char* name;
    const char* caption;
    QKeySequence key;
    const char* hint;
  } cases[] = {
      {"NeuesProjekterzeugenKonzeptionellesModell1", "Neues Projekt erzeugen (Konzeptionelles Modell)",
       QKeySequence(Qt::CTRL | Qt::Key_M), ""},
      {"MnOeffnen1", "Öffnen logisches Modell...", QKeySequence(Qt::CTRL | Qt::Key_O), "Alte Projekte öffnen"},
      {"MnLoadKonzeptModell1", "Öffnen konzeptionelles Modell...", QKeySequence(Qt::CTRL | Qt::Key_K), ""},
      {"MnSpeichernUnter", "speichern &unter", QKeySequence(Qt::Key_F12), "Projekt unter einem anderen Namen speichern"},
      {"MnExportDerDatenNachNotepad", "Export der Daten nach Notepad", QKeySequence(),
       "Export der Daten nach Notepad (Notepad wird automatisch aufgerufen)"},
      {"MnNeuzeichnen", "Neuzeichnen", QKeySequence(Qt::Key_F3), ""},
      {"MnInsertTernaereRelation", "Ternäre Beziehung...", QKeySequence(Qt::CTRL | Qt::Key_T), ""},
      {"MnInsertEntityFromClipboard", "Entity aus der Zwischenablage", QKeySequence(Qt::CTRL | Qt::Key_V), ""},
      {"MnModell_ViewRelation", "Liste aller dualen Beziehungen (Edit, Delete, New)", QKeySequence(Qt::Key_F6),
       "Anzeige einer Liste mit allen Beziehungen"},
      {"MnModell_NeueBeziehung", "Neue Beziehung", QKeySequence(), "Fügt eine neue Beziehung ein"},
      {"MnCheckModell", "Check &Modell...", QKeySequence(Qt::Key_F8), "Prüft das aktuelle Datenbank-Modell"},
      {"MnCreateDateaBase", "Generierung logisches ERM-Modell...", QKeySequence(Qt::Key_F9),
       "Generiert ein neues Fensters"},
  };
  // An empty hint in the table means the action's status tip must be empty. An empty QKeySequence
  // means it has no shortcut.
  for (const Case& c : cases) {
    QAction* a = action(*w, c.name);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->text(), QString(c.caption)) << c.name;
    EXPECT_EQ(a->shortcut(), c.key) << c.name;
    EXPECT_EQ(a->statusTip(), QString(c.hint)) << c.name;
    EXPECT_TRUE(a->isEnabled()) << c.name;
  }
  EXPECT_FALSE(action(*w, "MnVersionen")->isEnabled());
  // These two actions only forward to the main frame, so main.calls holds them in trigger order.
  action(*w, "MnExit")->trigger();
  action(*w, "MnNeuLogischesModell1")->trigger();
  EXPECT_EQ(main.calls, QStringList({"ExitProgram", "NewLogischesModell"}));
}

TEST_F(KWindowTest, TheTenSizeStepsAreOneExclusiveGroup) {
  auto w = open();
  QActionGroup* group = w->getSizeSteps();
  // The group holds ten actions and allows one checked action at a time. On a fresh window the
  // checked one is "Alle Relationen normal".
  ASSERT_EQ(group->actions().size(), 10);
  EXPECT_TRUE(group->isExclusive());
  EXPECT_EQ(group->checkedAction()->text(), "Alle Relationen normal");
  K::CProject* p = w->getProject();
  K::CEntity* a = ktest::AddEntity(*p, "A");
  // The entity is given to the panel so the view has a box for it. The relation is added
  // afterwards, and its diamond is read back at the end.
  w->getPanel()->Int_AddCObject(a);
  K::CRelation* r = ktest::AddRelation(*p, "A_A", a, a);
  action(*w, "MnAllRelationFont_plus4")->trigger();
  // After two triggers only the last stays checked. Switching to symbols gives the diamond a size
  // of 25 by 25.
  action(*w, "MnAllRelationSymbol")->trigger();
  QStringList checked;
  for (QAction* s : group->actions()) {
    if (s->isChecked()) checked << s->text();
  }
  EXPECT_EQ(checked, QStringList{"Alle Relationen als Symbol"});
  EXPECT_EQ(w->getPanel()->diamondOf(r)->getSize(), (EntityBoxSize{25, 25}));
}

TEST_F(KWindowTest, CaptionsForNewOpenedAndSavedProjects) {
  auto w = open();
  // A new project without a file shows "(noname)".
  EXPECT_EQ(w->windowTitle(), "(noname)");
  ktest::AddEntity(*w->getProject(), "A");
  const QString file = defDir.path("Modell.DBK");
  saves.answer = file;
  action(*w, "MnSpeichern")->trigger();
  // After the first save under a chosen name, the title gets the "Entwicklung einer Datenbank: "
  // prefix and the project is no longer modified.
  EXPECT_EQ(w->windowTitle(), "Entwicklung einer Datenbank: " + file);
  EXPECT_FALSE(w->getProject()->isModified());

  auto opened = open(file);
  // A window opened from the file shows the bare file name.
  EXPECT_EQ(opened->windowTitle(), file);
  EXPECT_EQ(opened->getProject()->getEntityCount(), 1);
  // The tree's first root lists the one saved entity and is expanded after loading.
  EXPECT_EQ(opened->getPanel()->root(0)->childCount(), 1);
  EXPECT_TRUE(opened->getPanel()->root(0)->isExpanded());
  // Saving a project that has its file keeps the plain caption.
  opened->getProject()->setModified(true);
  action(*opened, "MnSpeichern")->trigger();
  EXPECT_EQ(opened->windowTitle(), file);

  // A cancelled "speichern unter" changes nothing, the caption included; a save under another
  // name shows that name.
  opened->getProject()->setModified(true);
  // The empty answer cancels the save-as. Title, file name and the modified flag all stay as they
  // were.
  saves.answer.clear();
  action(*opened, "MnSpeichernUnter")->trigger();
  EXPECT_EQ(opened->windowTitle(), file);
  EXPECT_EQ(opened->getFileName(), file);
  EXPECT_TRUE(opened->getProject()->isModified());
  const QString other = defDir.path("Plan.dbk");
  saves.answer = other;
  action(*opened, "MnSpeichernUnter")->trigger();
  EXPECT_EQ(opened->windowTitle(), "Entwicklung einer Datenbank: " + other);
  EXPECT_EQ(opened->getFileName(), other);
  EXPECT_FALSE(opened->getProject()->isModified());
}

TEST_F(KWindowTest, Timer1RedrawsOnce200msAfterInit) {
  auto w = open();
  // The timer must be set to 200 ms right after Init. Once expired it is no longer active, so it
  // fires only once.
  EXPECT_TRUE(TimerSetTo(w->getTimer1(), 200, true, true));
  ExpireTimer(w->getTimer1());
  EXPECT_FALSE(w->getTimer1()->isActive());
}

TEST_F(KWindowTest, PasteRefusesForeignTextAndMissingFiles) {
  auto w = open();
  // A path in the user temp directory that the test never creates, used as the missing file.
  const QString missing = tempdir::UserTempDir() + "Quandrel999.tmp";
  struct Case {
    QString text;
    QString message;
  } cases[] = {
      {"", "Falsches Format"},
      {MakeClipboardText(kClipboardLogical, {missing}), "Falsches Format"},
      {"JVK_Quandrel\r\nPasteFromClipboard\r\nKonzeptionelles Modell\r\n\r\n", "Falsches Format"},
      {MakeClipboardText(kClipboardKonzept, {missing}), "Die Datei existiert nicht\r\n" + missing},
  };
  for (const Case& c : cases) {
    // Cleared each round, so every case must produce exactly its one message.
    messages.clear();
    QGuiApplication::clipboard()->setText(c.text);
    action(*w, "MnInsertEntityFromClipboard")->trigger();
    EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.text.toStdString();
  }
  // No case adds an entity.
  EXPECT_EQ(w->getProject()->getEntityCount(), 0);
}

TEST_F(KWindowTest, TwoPastesInsertTheTwoCopiedEntities) {
  auto w = open();
  K::CEntity* a = ktest::AddEntity(*w->getProject(), "A");
  K::CEntity* b = ktest::AddEntity(*w->getProject(), "B");
  for (K::CEntity* e : {a, b}) w->getPanel()->Int_AddCObject(e);
  auto target = open();
  // Copy and paste alternate, so each paste takes the entity copied just before it. The target
  // keeps the copy order A, B.
  for (K::CEntity* e : {a, b}) {
    w->getPanel()->boxOf(e)->CopyToClipboard();
    action(*target, "MnInsertEntityFromClipboard")->trigger();
  }
  QStringList names;
  for (K::CEntity* e : target->getProject()->getEntityList()) names << e->getName();
  EXPECT_EQ(names, QStringList({"A", "B"}));
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(KWindowTest, CloseProjectAsksThePaneFirst) {
  auto w = open();
  // The added entity gives the close something to ask about.
  ktest::AddEntity(*w->getProject(), "A");
  messages.answerYesNoCancel(kIdCancel);
  // Cancel stops the close: the main frame is not called and the window does not agree to close.
  action(*w, "MnCloseProject")->trigger();
  EXPECT_TRUE(main.calls.isEmpty());
  EXPECT_FALSE(w->closeAgreed());
  messages.answerYesNoCancel(kIdNo);
  // No still closes: the main frame is asked once to close the active child.
  action(*w, "MnCloseProject")->trigger();
  EXPECT_EQ(main.calls, QStringList{"CloseActiveChild"});
  EXPECT_TRUE(w->closeAgreed());
}
