#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "logical/script/L_ScriptOptions.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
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
  sscript::Target t{"interbase.def"};
  QString dir = TestEnvironment::Root() + "tmp/cmd/";
  int dialogCalls = 0;
  QString dialogSaw;

  ScriptCommandTest() {
    QDir().mkpath(dir);
    smodel::AddTable(t.p(), "A", "PK_A", {{"K", "INTEGER", 0, 0, true}});
    t.p().setModified(false);
  }
  // The dialog answers OK with that file name and options, or cancels.
  void answer(bool ok, const QString& fileName = QString(), L::TScriptOptions options = {}) {
    dialogs.scriptOptions = [=, this](L::CProject&, QString& name, L::TScriptOptions& o) {
      ++dialogCalls;
      dialogSaw = name;
      if (!fileName.isEmpty()) name = fileName;
      o = options;
      return ok;
    };
  }
};

TEST_F(ScriptCommandTest, FindingOfTheCheckEndsBeforeTheDialog) {
  smodel::AddTable(t.p(), "OHNE", "");
  answer(true, dir + "a.sql");
  t.p().CreateSQLScript();
  EXPECT_EQ(dialogCalls, 0);
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Prüfung auf PK_Name");
}

TEST_F(ScriptCommandTest, NeverSavedWithoutScriptName) {
  for (const QString& stored : {QString(), QString(" .sql ")}) {
    messages.clear();
    t.p().setScriptFileName(stored);
    answer(true, dir + "a.sql");
    t.p().CreateSQLScript();
    EXPECT_EQ(dialogCalls, 0);
    EXPECT_EQ(messages.entries(), (QList<Entry>{{"warning", "Hinweis", "Bitte erst das Projekt speichern"}}));
  }
}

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

TEST_F(ScriptCommandTest, EditorThatCannotStart) {
  t.p().setScriptFileName(dir + "a.sql");
  answer(true);
  launcher.code = launch::kNoAssociation;
  t.p().CreateSQLScript();
  ASSERT_GE(messages.entries().size(), 2);
  EXPECT_EQ(messages.entries().last(), (Entry{"error", "Fehler", "Fehler beim Aufruf des SQL-Scriptes"}));
  EXPECT_TRUE(QFile::exists(dir + "a.sql"));
}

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
