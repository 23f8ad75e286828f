// Tables copied from a PostgreSQL model into a Firebird 3.0 model and from there into new
// PostgreSQL and MySQL 5 (MariaDB) models, as "Kopieren aller Entities" and the paste carry them:
// names too long for Firebird, a 31-letter name pasted again and again, a column whose name
// PostgreSQL and MySQL reserve. The check passes each receiving model, and each engine takes its
// script whole and builds the tables the model holds.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <utility>

#include "engines/engine_run.h"
#include "engines/transferred_kinds.h"
#include "logical/script_models.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"

namespace {

// Every table of the model, each in a copy file of its own.
QStringList CopyAll(sscript::Target& t, const QTemporaryDir& folder, const QString& prefix) {
  QStringList files;
  for (L::CEntity* table : t.model().getEntityList()) {
    files << folder.filePath(prefix + QString::number(files.size()) + ".tmp");
    table->SaveToFileName(files.last());
  }
  return files;
}

// A column with a check that names it.
void Checked(L::CProject& p, L::CEntity* table, const QString& column, const QString& checkName) {
  L::CAttrib* a = smodel::AddColumn(p, table, {column, "INTEGER"});
  a->setCheck(true);
  a->setCheckName(checkName);
  a->setCheckText("CHECK (" + column + " > 0)");
}

// What the engine built differs from the model in these lines; empty when it is the same.
QString RunAndCompare(sscript::Target& t, const QString& engine) {
  RecordingMessageService messages;
  if (!t.p().CheckModell()) return "the check refused: " + messages.texts().join(" | ");
  const L::TScriptOptions o;
  const QString script = t.script(o);
  if (!messages.entries().isEmpty()) return "the script said: " + messages.texts().join(" | ");
  // Firebird lists its tables and columns only with their types.
  const bool typed = engine == "firebird";
  const QString said = engine::RunScript(engine, script, typed ? "types" : "catalogue");
  QStringList lines = said.split('\n');
  if (lines.takeFirst() != "catalogue") return said + "\n" + script;
  const QStringList expected =
      typed ? transfer::ExpectedCatalogue(t.model(), o, engine) : kinds::ExpectedCatalogue(t.model(), o, true);
  const QString difference = kinds::Difference(lines, expected);
  return difference.isEmpty() ? QString() : difference + "\n" + script;
}

TEST(PastedTablesEngineTest, TablesCopiedBetweenTargetsRunOnTheirEngines) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  RecordingMessageService messages;

  sscript::Target postgres("postgre_sql.def");
  const QString longColumn = "LIEFERANTENBEZEICHNUNG_DER_FILIALE_NORD_";
  // Key and check names short enough for Firebird: the check measures them, but not the names of
  // tables and columns.
  L::CEntity* kunden = smodel::AddTable(postgres.p(), "KUNDENSTAMMDATEN_DER_FILIALE_NORD_WEST_AB", "PK_KUNDEN",
                                        {{"ID", "INTEGER", 0, 0, true}});
  Checked(postgres.p(), kunden, longColumn + "X", "CH_LIEFERANT");
  smodel::AddColumn(postgres.p(), kunden, {longColumn + "Y", "INTEGER"});

  sscript::Target firebird("firebird3.0.def");
  // Firebird takes ANALYZE, PostgreSQL reserves it. (Firebird 3.0 refuses OFFSET, which its
  // definition does not list.)
  smodel::AddTable(firebird.p(), "PRUEFUNG", "PK_PRUEFUNG", {{"ID", "INTEGER", 0, 0, true}, {"ANALYZE", "INTEGER"}});
  smodel::AddTable(firebird.p(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ_AAAA", "PK_ALPHABET",
                   {{"ID", "INTEGER", 0, 0, true}, {"WERT", "INTEGER"}});

  firebird.p().PasteTables(CopyAll(postgres, folder, "pg-"), 100);
  const QString once = CopyAll(firebird, folder, "fb-")[1];
  for (int i = 0; i < 3; ++i) {
    L::CEntity* copy = firebird.p().PasteTables({once}, 100).value(0);
    ASSERT_TRUE(copy);
    // The copy keeps the key and short names of the table it copies; the check asks for its own.
    copy->setPKName(QString("PK_ALPHABET_%1").arg(i + 2));
    copy->setKurzName(QString("abc%1").arg(i + 2));
  }
  EXPECT_EQ(messages.texts(), QStringList({"Es gibt schon ein Entity mit diesem Namen",
                                           "Es gibt schon ein Entity mit diesem Namen\r\n\r\n(2-mal aufgetreten)",
                                           "Es gibt schon ein Entity mit diesem Namen\r\n\r\n(3-mal aufgetreten)"}));
  EXPECT_EQ(firebird.model().getEntityCount(), 6);
  EXPECT_EQ(RunAndCompare(firebird, "firebird").toStdString(), "");

  const QStringList all = CopyAll(firebird, folder, "fb-all-");
  for (const auto& [def, engine] : {std::pair("postgre_sql.def", "postgres"), std::pair("mySQL5.def", "mariadb")}) {
    SCOPED_TRACE(def);
    messages.clear();
    sscript::Target back(def);
    back.p().PasteTables(all, 100);
    EXPECT_EQ(messages.texts(), QStringList{"Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der "
                                            "Datenbank verwendet\r\nANALYZE"});
    EXPECT_EQ(back.model().getEntityCount(), 5);
    EXPECT_EQ(RunAndCompare(back, engine).toStdString(), "");
  }
}

}  // namespace
