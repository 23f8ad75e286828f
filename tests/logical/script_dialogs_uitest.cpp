/*
 * UI tests for the create-database options dialog TFL_CreateDB and the extra-SQL editor
 * TFSQL_Orders. Widgets are found by object name through Child, and buttons are pressed with
 * Click. For TFL_CreateDB the tests check the state right after Prepare, how boxes map to options
 * and into the generated script, the path check on OK, the existing-file notice and its layout,
 * and the save-file request. For TFSQL_Orders they check that Cancel leaves the project alone and
 * OK writes all four texts back. Messages and dialogs go to recording services so nothing waits
 * for a user.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "frame/Records.h"
#include "logical/script/ui/TFL_CreateDB.h"
#include "logical/script/ui/TFSQL_Orders.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "platform/ui/PagedPanels.h"
#include "support/DialogChildren.h"
#include "support/QStringPrinter.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

namespace {

using Entry = RecordingMessageService::Entry;

// KUNDEN and ARTIKEL are added in that order, and each has a primary key name and one column.
class CreateDBTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  sscript::Target t{"interbase.def"};
  TFL_CreateDB dialog;
  CreateDBTest() {
    smodel::AddTable(t.p(), "KUNDEN", "PK_K", {{"K"}});
    smodel::AddTable(t.p(), "ARTIKEL", "PK_A", {{"A"}});
  }
  QListWidget* list() { return Child<QListWidget>(dialog, "CLBTabellen"); }
  // checked() returns one flag per list row, in row order, so it can be compared with a literal
  // list.
  QList<bool> checked() {
    QList<bool> c;
    for (int i = 0; i < list()->count(); ++i) c << (list()->item(i)->checkState() == Qt::Checked);
    return c;
  }
};

TEST_F(CreateDBTest, StatesAndTextsAfterInit) {
  // Prepare takes the project name, the script path and the model. The window title is built from
  // the project name.
  dialog.Prepare("Shop", "/daten/shop.sql", t.model());
  EXPECT_EQ(dialog.windowTitle(), "Datenbank erzeugen: Shop");
  EXPECT_EQ(Child<QLineEdit>(dialog, "EFileName")->text(), "/daten/shop.sql");
  EXPECT_EQ(Child<PagedPanels>(dialog, "")->currentPage(), 0);
  EXPECT_FALSE(dialog.getConfirmed());
  struct Box {
    const char* name;
    QString text;
    bool checked, enabled;
  };
  // Each row gives a box's expected text, checked state and enabled state right after Prepare.
  // Disabled boxes cannot be changed by the user here.
  const QList<Box> boxes = {
      {"CBTabellen", "Tabellen", true, true},
      {"CBIndizes", "Indizes", true, true},
      {"CBDomains", "Domains", false, false},
      {"CBTriggers", "Triggers", false, false},
      {"CBGeneratoren", "Generatoren", false, true},
      {"CBProzeduren", "Prozeduren", false, false},
      {"CBViews", "Views", false, false},
      {"CBCheck", "Check-Bed.", true, true},
      {"CBSequenzen", "Sequenzen", false, true},
      {"CBBeziehungen", "Beziehungen (Fremdschlüssel, Integritätsbedingungen)", true, true},
      {"CBKommentare", "Kommentare", false, true},
      {"CBBeginEndTabellen", "Begin/End Tabellen-Scripte", false, false},
      {"CBBeginEndDB", "Begin/End für den Datenbank-Scripte", false, false},
      {"CBPKIndex", "Automatische Generierung von Indizes für alle Primärschlüssel", false, true},
      {"CBFKIndex", "Automatische Generierung von Indizes für alle Fremdschlüssel", false, false},
      {"CBPKName", "Primärschlüssel mit Namen", true, true},
      {"CBJava", "Automatische Generierung für Java-Code", false, true},
  };
  for (const Box& b : boxes) {
    auto* box = Child<QCheckBox>(dialog, b.name);
    EXPECT_EQ(box->text(), b.text);
    EXPECT_EQ(box->isChecked(), b.checked) << b.name;
    EXPECT_EQ(box->isEnabled(), b.enabled) << b.name;
  }
  EXPECT_EQ(Child<QCheckBox>(dialog, "CBPKIndex")->toolTip(),
            "In der Datenbank Firebird / Interbase erhält der Primärschlüssel automatisch einen Index");
  auto* variant = Child<QComboBox>(dialog, "CBVariante");
  EXPECT_FALSE(variant->isEditable());
  EXPECT_EQ(variant->currentIndex(), 0);
  EXPECT_EQ(variant->count(), 4);
  EXPECT_EQ(variant->itemText(3), "3. Variante");
  EXPECT_TRUE(Child<QCheckBox>(dialog, "CBDropScript")->isHidden());
  EXPECT_TRUE(Child<QLabel>(dialog, "LbExists")->isHidden());
  // ARTIKEL, added second, is row 1, so the list keeps insertion order rather than sorting by
  // name.
  EXPECT_EQ(list()->item(1)->text(), "ARTIKEL");
  EXPECT_EQ(checked(), (QList<bool>{true, true}));
  // The defaults of the options are the dialog's first state.
  const L::TScriptOptions o = dialog.getOptions();
  L::TScriptOptions defaults;
  defaults.selection = {true, true};
  EXPECT_EQ(o.tables, defaults.tables);
  EXPECT_EQ(o.checks, defaults.checks);
  EXPECT_EQ(o.relations, defaults.relations);
  EXPECT_EQ(o.pkWithName, defaults.pkWithName);
  EXPECT_EQ(o.sequences, defaults.sequences);
  EXPECT_EQ(o.selection, defaults.selection);
}

// Generators and sequences are two options: either ticked alone writes its own section only.
TEST_F(CreateDBTest, GeneratorsAndSequencesAreChosenEachByItsOwnBox) {
  smodel::AddGenerator(t.p(), "G", 1);
  smodel::AddSequenz(t.p(), "S");
  const struct {
    const char* box;
    bool generators, sequences;
  } cases[] = {{"CBGeneratoren", true, false}, {"CBSequenzen", false, true}};
  // Each case uses a fresh dialog, so a box ticked in the previous case does not carry over. The
  // script is then built from the accepted options alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    TFL_CreateDB fresh;
    // The path lies in an existing folder, so OK's path check passes and the dialog is confirmed.
    fresh.Prepare("Shop", TestEnvironment::Root() + "tmp/shop.sql", t.model());
    Child<QCheckBox>(fresh, c.box)->setChecked(true);
    Click(fresh, "BnOk");
    ASSERT_TRUE(fresh.getConfirmed());
    const QString script = t.script(fresh.getOptions());
    EXPECT_EQ(script.contains("CREATE GENERATOR G;"), c.generators);
    EXPECT_EQ(script.contains("CREATE SEQUENCE S;"), c.sequences);
  }
}

TEST_F(CreateDBTest, BlankScriptNameProposesTheDataFolder) {
  // A name of only spaces counts as blank, and the proposal becomes DBSDir followed by the project
  // name and ".sql".
  dialog.Prepare("Shop", "  ", t.model());
  EXPECT_EQ(Child<QLineEdit>(dialog, "EFileName")->text(), DBSDir + "Shop.sql");
}

TEST_F(CreateDBTest, OkRefusesAFolderThatDoesNotExist) {
  // "shop.sql" has no folder part, so the message ends with an empty path. OK also switches the
  // pages back to page 0.
  dialog.Prepare("Shop", "shop.sql", t.model());
  auto* pages = Child<PagedPanels>(dialog, "");
  pages->setCurrentPage(1);
  Click(dialog, "BnOk");
  EXPECT_EQ(messages.entries(), (QList<Entry>{{"warning", "Hinweis", "Der eingebene Pfad ist ungültig\r\nPfad: "}}));
  EXPECT_FALSE(dialog.getConfirmed());
  EXPECT_EQ(pages->currentPage(), 0);

  messages.clear();
  // Once the path is valid, the Java box and the variant index 2 pass straight into the options.
  Child<QLineEdit>(dialog, "EFileName")->setText(TestEnvironment::Root() + "tmp/shop.sql");
  Child<QCheckBox>(dialog, "CBJava")->setChecked(true);
  Child<QComboBox>(dialog, "CBVariante")->setCurrentIndex(2);
  Click(dialog, "BnOk");
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(dialog.getConfirmed());
  EXPECT_EQ(dialog.getFileName(), TestEnvironment::Root() + "tmp/shop.sql");
  EXPECT_TRUE(dialog.getOptions().java);
  EXPECT_EQ(dialog.getOptions().variante, 2);
}

TEST_F(CreateDBTest, ExistingFileNoticeAndTableChoice) {
  const QString existing = TestEnvironment::Root() + "tmp/da.sql";
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  dialog.Prepare("Shop", TestEnvironment::Root() + "tmp/neu.sql", t.model());
  auto* notice = Child<QLabel>(dialog, "LbExists");
  EXPECT_EQ(notice->text(), "Der Dateiname existiert schon");
  // The notice follows the field as it is typed: it shows for an existing file and hides as soon
  // as the name changes.
  Child<QLineEdit>(dialog, "EFileName")->setText(existing);
  EXPECT_FALSE(notice->isHidden());
  Child<QLineEdit>(dialog, "EFileName")->setText(existing + "x");
  EXPECT_TRUE(notice->isHidden());

  auto* nichts = Child<QPushButton>(dialog, "BnNichts");
  EXPECT_EQ(nichts->text(), "Nichts markieren");
  EXPECT_EQ(nichts->toolTip(), "Keine Tabelle wird markiert");
  Click(dialog, "BnNichts");
  EXPECT_EQ(checked(), (QList<bool>{false, false}));
  // The options' selection mirrors the list's check marks right away.
  EXPECT_EQ(dialog.getOptions().selection, (QList<bool>{false, false}));
  EXPECT_EQ(Child<QPushButton>(dialog, "BnAlle")->text(), "&Alle");
  Click(dialog, "BnAlle");
  EXPECT_EQ(checked(), (QList<bool>{true, true}));
}

TEST_F(CreateDBTest, TheExistingFileNoticeMovesNoOption) {
  const QString existing = TestEnvironment::Root() + "tmp/schon.sql";
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  dialog.Prepare("Shop", TestEnvironment::Root() + "tmp/neu.sql", t.model());
  dialog.show();
  auto* name = Child<QLineEdit>(dialog, "EFileName");
  auto* notice = Child<QLabel>(dialog, "LbExists");
  const auto places = [&] {
    // Posted layout requests are handled first, so the positions reflect the notice having just
    // been shown or hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Entry 0 is the dialog's own size, and entry 1 is GBObjekte, the first of the four widgets.
    QList<QRect> out{QRect(QPoint(), dialog.size())};
    for (const char* box : {"GBObjekte", "GBWeitere", "CBTabellen", "CBBeziehungen"}) {
      auto* w = Child<QWidget>(dialog, box);
      out << QRect(w->mapTo(&dialog, QPoint()), w->size());
    }
    return out;
  };
  const QList<QRect> hidden = places();
  name->setText(existing);
  ASSERT_TRUE(notice->isVisible());
  EXPECT_EQ(places(), hidden);
  // The notice stands in its room, clear of the groups below.
  const QRect shown(notice->mapTo(&dialog, QPoint()), notice->size());
  // The notice must end above GBObjekte and be at least as wide as its text needs, so it is not
  // clipped.
  EXPECT_LE(shown.bottom(), hidden[1].top());
  EXPECT_GE(shown.width(), notice->sizeHint().width());
  name->setText(existing + "x");
  EXPECT_TRUE(notice->isHidden());
  EXPECT_EQ(places(), hidden);
}

TEST_F(CreateDBTest, FileButtonAsksTheSaveDialog) {
  TestDialogService dialogs;
  dialogs.saveAnswer = QString("/daten/gewaehlt.sql");
  dialog.Prepare("Shop", "/daten/shop.sql", t.model());
  Click(dialog, "BnFile");
  // The request passes the title, a "*.sql" name pattern, the extension, and a filter of
  // pipe-separated label and pattern pairs. The answer then goes into the file name field.
  ASSERT_EQ(dialogs.saveRequests.size(), 1);
  EXPECT_EQ(dialogs.saveRequests[0].title, "Datei speichern unter");
  EXPECT_EQ(dialogs.saveRequests[0].fileName, "*.sql");
  EXPECT_EQ(dialogs.saveRequests[0].defaultExt, "sql");
  EXPECT_EQ(dialogs.saveRequests[0].filter, "Script-Dateien (*.sql)|*.sql|Alle Dateien (*.*)|*.*|");
  EXPECT_EQ(Child<QLineEdit>(dialog, "EFileName")->text(), "/daten/gewaehlt.sql");
}

TEST(SQLOrdersTest, WritesBackItsFourTexts) {
  RecordingMessageService messages;
  sscript::Target t("interbase.def");
  // Orders 1 to 3 and the variants text map to Memo1 to Memo4: Memo2 shows order 2 and Memo4 holds
  // the variants.
  for (int n = 1; n <= 3; ++n) t.p().setSQL_Orders(n, QString("ALT %1").arg(n));
  t.p().setSQL_Varianten("V");
  TFSQL_Orders dialog;
  dialog.Prepare(t.p());
  EXPECT_EQ(dialog.windowTitle(), "Bearbeiten der zusätzlichen SQL-Befehle");
  auto* tabs = Child<QTabWidget>(dialog, "PageControl1");
  EXPECT_EQ(tabs->tabText(3), "Editor für Varianten");
  EXPECT_EQ(Child<QPlainTextEdit>(dialog, "Memo2")->toPlainText(), "ALT 2");
  Child<QPlainTextEdit>(dialog, "Memo1")->setPlainText("A;\nB;");
  Child<QPlainTextEdit>(dialog, "Memo4")->setPlainText("W");
  tabs->setCurrentIndex(2);
  EXPECT_EQ(dialog.currentMemo(), Child<QPlainTextEdit>(dialog, "Memo3"));
  // Cancel writes nothing back: order 1 keeps its old text.
  Click(dialog, "BnAbbruch");
  EXPECT_FALSE(dialog.getConfirmed());
  EXPECT_EQ(t.p().getSQL_Orders(1), "ALT 1");

  // Prepare is called again so the memos start from the project's texts.
  dialog.Prepare(t.p());
  Child<QPlainTextEdit>(dialog, "Memo1")->setPlainText("A;\nB;");
  Child<QPlainTextEdit>(dialog, "Memo4")->setPlainText("W");
  Click(dialog, "BnOk");
  EXPECT_TRUE(dialog.getConfirmed());
  // The "\n" typed into the memo is stored as "\r\n". Order 3 was never edited, so it keeps its
  // old text.
  EXPECT_EQ(t.p().getSQL_Orders(1), "A;\r\nB;");
  EXPECT_EQ(t.p().getSQL_Orders(3), "ALT 3");
  EXPECT_EQ(t.p().getSQL_Varianten(), "W");
}

}  // namespace
