/*
 * Drives CProject::CreateSQLScript from start to finish without a real user. The options dialog is
 * answered through TestDialogService, the editor launch is only recorded, and the clock is fixed
 * so saves stamp the same time. The tests show what the command does in order: checks run first
 * and stop it before the dialog; a project without a script name gets a warning; the chosen name
 * is stored even on cancel. After that come writing, the editor launch, and how a bad path or an
 * editor that cannot start is handled. A last test feeds stored models with foreign keys that do
 * not fit and expects them refused and left unchanged on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "logical/script/L_ScriptOptions.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/Clock.h"
#include "platform/IOError.h"
#include "platform/Launcher.h"
#include "platform/RecordingMessageService.h"
#include "support/RecordingLauncher.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

using Entry = RecordingMessageService::Entry;

namespace {

class ScriptCommandTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  RecordingLauncher launcher;
  TestDialogService dialogs;
  // A save stamps the date: two saves must not straddle a second.
  FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15))};
  sscript::Target t{"interbase.def"};
  QString dir = TestEnvironment::Root() + "tmp/cmd/";
  int dialogCalls = 0;
  QString dialogSaw;

  // Every test starts with one table A that has a primary key name and one key column K. The
  // modified flag is then cleared, so isModified shows whether the command itself marked the
  // project.
  ScriptCommandTest() {
    InstallClock(&clock);
    QDir().mkpath(dir);
    smodel::AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
    t.p().setModified(false);
  }
  // Removing the clock keeps the fixed time from reaching later tests.
  ~ScriptCommandTest() override { InstallClock(nullptr); }
  // The dialog answers OK with that file name and options, or cancels.
  void answer(bool ok, const QString& fileName = QString(), L::TScriptOptions options = {}) {
    // The lambda keeps its own copies of ok, fileName and options. It records how often it was
    // called and the name it was offered before any change. An empty fileName leaves the proposed
    // name as it was.
    dialogs.scriptOptions = [=, this](L::CProject&, QString& name, L::TScriptOptions& o) {
      ++dialogCalls;
      dialogSaw = name;
      if (!fileName.isEmpty()) name = fileName;
      o = options;
      return ok;
    };
  }
};

// Table OHNE has an empty primary key name, so the primary-key-name check reports it and the
// dialog is never asked.
TEST_F(ScriptCommandTest, FindingOfTheCheckEndsBeforeTheDialog) {
  smodel::AddTable(t.p(), "OHNE", "");
  answer(true, dir + "a.sql");
  t.p().CreateSQLScript();
  EXPECT_EQ(dialogCalls, 0);
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Prüfung auf PK_Name");
}

TEST_F(ScriptCommandTest, NeverSavedWithoutScriptName) {
  // Both a null name and " .sql " count as a project not yet saved: each gives the same warning
  // and no dialog.
  for (const QString& stored : {QString(), QString(" .sql ")}) {
    messages.clear();
    t.p().setScriptFileName(stored);
    answer(true, dir + "a.sql");
    t.p().CreateSQLScript();
    EXPECT_EQ(dialogCalls, 0);
    EXPECT_EQ(messages.entries(), (QList<Entry>{{"warning", "Hinweis", "Bitte erst das Projekt speichern"}}));
  }
}

// From "/daten/Shop.alt.DBL" the proposed name is "/daten/Shop.alt.sql": only the last extension
// is replaced. The name is stored and the project marked modified even though the dialog was
// cancelled.
TEST_F(ScriptCommandTest, SavedProjectGetsItsScriptNameEvenWhenCancelled) {
  t.p().setFileName("/daten/Shop.alt.DBL");
  t.p().setScriptFileName(".sql");
  answer(false);
  t.p().CreateSQLScript();
  EXPECT_EQ(dialogSaw, "/daten/Shop.alt.sql");
  EXPECT_EQ(t.p().getScriptFileName(), "/daten/Shop.alt.sql");
  EXPECT_TRUE(t.p().isModified());
  EXPECT_TRUE(launcher.calls.isEmpty());
}

// With default options table LEER is included, and having no columns it stops the command before
// anything is written. The stored script name also stays at a.sql.
TEST_F(ScriptCommandTest, CheckedTableWithoutColumnsStopsTheCommand) {
  smodel::AddTable(t.p(), "LEER", "PK_LEER");
  t.p().setScriptFileName(dir + "a.sql");
  L::TScriptOptions o;
  answer(true, dir + "b.sql", o);
  t.p().CreateSQLScript();
  EXPECT_EQ(messages.entries(), (QList<Entry>{{"warning", "Fehler", "Das Entity hat keine Attribute\r\nName: LEER"}}));
  EXPECT_FALSE(QFile::exists(dir + "b.sql"));
  EXPECT_EQ(t.p().getScriptFileName(), dir + "a.sql");

  // Unchecked, it does not matter.
  messages.clear();
  // LEER was added after A, so selection {true, false} leaves LEER out and the script is written.
  o.selection = {true, false};
  answer(true, dir + "b.sql", o);
  t.p().CreateSQLScript();
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_TRUE(QFile::exists(dir + "b.sql"));
}

TEST_F(ScriptCommandTest, WritesStoresTheNameAndOpensTheEditor) {
  t.p().setScriptFileName(dir + "a.sql");
  answer(true, dir + "neu.sql");
  t.p().CreateSQLScript();
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_EQ(t.p().getScriptFileName(), dir + "neu.sql");
  EXPECT_TRUE(t.p().isModified());
  EXPECT_TRUE(QFile(dir + "neu.sql").size() > 0);
  ASSERT_EQ(launcher.calls.size(), 1);
  EXPECT_EQ(launcher.calls[0].file, "Notepad.exe");
  EXPECT_EQ(launcher.calls[0].parameters, dir + "neu.sql");
}

// The new name is still stored, but with neither tables nor indexes chosen no file is created and
// no editor is started.
TEST_F(ScriptCommandTest, NeitherTablesNorIndexesWritesNothing) {
  t.p().setScriptFileName(dir + "a.sql");
  L::TScriptOptions o;
  o.tables = o.indexes = false;
  answer(true, dir + "nichts.sql", o);
  t.p().CreateSQLScript();
  EXPECT_EQ(t.p().getScriptFileName(), dir + "nichts.sql");
  EXPECT_FALSE(QFile::exists(dir + "nichts.sql"));
  EXPECT_TRUE(launcher.calls.isEmpty());
  EXPECT_TRUE(messages.entries().isEmpty());
}

// At least two messages are expected, and the last is the launch error. The script file was
// already written before the launch failed.
TEST_F(ScriptCommandTest, EditorThatCannotStart) {
  t.p().setScriptFileName(dir + "a.sql");
  answer(true);
  launcher.code = launch::kNoAssociation;
  t.p().CreateSQLScript();
  ASSERT_GE(messages.entries().size(), 2);
  EXPECT_EQ(messages.entries().last(), (Entry{"error", "Fehler", "Fehler beim Aufruf des SQL-Scriptes"}));
  EXPECT_TRUE(QFile::exists(dir + "a.sql"));
}

// A folder that does not exist gives a warning only. A path that names a directory makes the write
// throw IOError, which leaves CreateSQLScript. In neither case is the editor started.
TEST_F(ScriptCommandTest, NoEditorWhenTheWriterRefusesOrFails) {
  t.p().setScriptFileName(dir + "a.sql");
  answer(true, dir + "fehlt/a.sql");
  t.p().CreateSQLScript();
  EXPECT_EQ(messages.entries(), (QList<Entry>{{"warning", "Hinweis", "Der eingebene Pfad ist ungültig"}}));
  EXPECT_TRUE(launcher.calls.isEmpty());

  ASSERT_TRUE(QDir().mkpath(dir + "ordner.sql"));
  answer(true, dir + "ordner.sql");
  EXPECT_THROW(t.p().CreateSQLScript(), IOError);
  EXPECT_TRUE(launcher.calls.isEmpty());
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty array, which the non-empty assertion catches.
QByteArray Bytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A model file whose relations do not fit their parents' keys, as a hand-edited model or an
// older version's transfer left it: the check names the relation, no script is written, and
// reading and saving leave the file as it was.
TEST_F(ScriptCommandTest, AStoredModelWhoseForeignKeysDoNotFitIsRefusedAndStaysAsStored) {
  const struct {
    const char* what;
    std::function<void(L::CProject&)> build;
    QString finding;
  } cases[] = {
      {"a weak parent referenced by its own key column only",
       [](L::CProject& p) {
         auto* kunde = smodel::AddTable(p, "KUNDE", "PK_KUNDE", {{"KNR", "INTEGER", 0, 0, true}});
         auto* notiz = smodel::AddTable(p, "NOTIZ", "PK_NOTIZ", {{"LFD", "INTEGER", 0, 0, true}});
         smodel::AddForeignKey(p, "KUNDE_NOTIZ", "FK_KUNDE_NOTIZ", kunde, kunde->getAttrib(0), notiz, "KNR");
         // NOTIZ is made weak after its foreign key is added. ANHANG then references NOTIZ through
         // LFD alone, leaving out the copied KNR.
         notiz->setWeakByRelation(true);
         auto* anhang = smodel::AddTable(p, "ANHANG", "PK_ANHANG", {{"ANR", "INTEGER", 0, 0, true}});
         smodel::AddForeignKey(p, "NOTIZ_ANHANG", "FK_NOTIZ_ANHANG", notiz, notiz->getAttrib(0), anhang, "LFD");
       },
       "Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: NOTIZ_ANHANG"},
      {"a key column retyped after the relation",
       [](L::CProject& p) {
         auto* kunde = smodel::AddTable(p, "KUNDE", "PK_KUNDE", {{"KNR", "INTEGER", 0, 0, true}});
         auto* auftrag = smodel::AddTable(p, "AUFTRAG", "PK_AUFTRAG", {{"ANR", "INTEGER", 0, 0, true}});
         smodel::AddForeignKey(p, "KUNDE_AUFTRAG", "FK_KUNDE_AUFTRAG", kunde, kunde->getAttrib(0), auftrag, "KNR");
         // The parent key is retyped to SMALLINT after the foreign key copied it as INTEGER, so
         // the types no longer match.
         kunde->getAttrib(0)->setDBS_DataTyp("SMALLINT", 0, 0);
       },
       "Der Datentyp des Fremdschlüssel-Attributs passt nicht zum Parent-Attribut\r\nRelation: KUNDE_AUFTRAG\r\n"
       "Attribut: KNR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sscript::Target stored("interbase.def");
    c.build(stored.p());
    const QString model = dir + "stored.dbl";
    const QString script = dir + "stored.sql";
    QFile::remove(script);
    stored.p().setScriptFileName(script);
    stored.reopen(model);
    // These bytes are captured after reopen, and the SaveToFile at the end must reproduce them
    // exactly.
    const QByteArray before = Bytes(model);
    ASSERT_FALSE(before.isEmpty());
    // The fixture is shared by all cases, so the recorded messages and the dialog count are reset
    // before each run.
    messages.clear();
    dialogCalls = 0;
    answer(true, script);
    stored.p().CreateSQLScript();
    EXPECT_EQ(messages.entries(), QList<Entry>({{"window", "Prüfung der Fremdschlüssel", c.finding}}));
    EXPECT_EQ(dialogCalls, 0);
    EXPECT_FALSE(QFile::exists(script));
    EXPECT_TRUE(launcher.calls.isEmpty());
    stored.p().SaveToFile();
    EXPECT_EQ(Bytes(model), before);
  }
}
