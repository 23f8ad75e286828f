// Generated scripts for SQLite run in an in-memory database, statement by statement, with
// foreign keys enforced; every statement must be accepted and the database must hold what the
// model promises.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>

#include "engines/engine_support.h"
#include "engines/model_kinds.h"
#include "engines/random_diagrams.h"
#include "engines/transferred_kinds.h"
#include "logical/model/L_ExampleTables.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/TestEnvironment.h"

namespace {

using engine::EveryOption;

class Database {
 public:
  Database() {
    sqlite3_open(":memory:", &db_);
    exec("PRAGMA foreign_keys = ON");
  }
  ~Database() { sqlite3_close(db_); }

  // Runs every statement of the script in turn; the first refused one is described.
  QString run(const QString& script) {
    const QByteArray utf8 = script.toUtf8();
    const char* tail = utf8.constData();
    while (*tail) {
      const char* begin = tail;
      sqlite3_stmt* stmt = nullptr;
      int rc = sqlite3_prepare_v2(db_, begin, -1, &stmt, &tail);
      if (rc == SQLITE_OK && stmt) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
      }
      sqlite3_finalize(stmt);
      if (rc != SQLITE_OK) {
        const int line = 1 + QByteArray(utf8.constData(), begin - utf8.constData()).count('\n');
        return QString("line %1: %2\n%3").arg(line).arg(sqlite3_errmsg(db_)).arg(QString::fromUtf8(begin).left(300));
      }
      if (!stmt) break;  // only comments or blanks were left
    }
    return QString();
  }

  QStringList rows(const QByteArray& sql) {
    QStringList out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) return {sqlite3_errmsg(db_)};
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    std::sort(out.begin(), out.end());
    return out;
  }

  int count(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      n = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return n;
  }

  smodel::Counts counts() {
    smodel::Counts c;
    c.tables = count("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'");
    c.primaryKeys = count(
        "SELECT count(DISTINCT m.name) FROM sqlite_master m, pragma_table_info(m.name) p "
        "WHERE m.type = 'table' AND p.pk > 0");
    c.foreignKeys = count(
        "SELECT count(*) FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
        "WHERE m.type = 'table' AND f.seq = 0");
    // A check is a clause of the stored CREATE TABLE text.
    c.checks = count(
        "WITH RECURSIVE s(rest, n) AS (SELECT group_concat(sql, ' '), 0 FROM sqlite_master WHERE type = 'table' "
        "UNION ALL SELECT substr(rest, instr(rest, 'CHECK (') + 7), n + 1 FROM s WHERE instr(rest, 'CHECK (') > 0) "
        "SELECT max(n) FROM s");
    c.indexes = count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'IDX\\_%' ESCAPE '\\'");
    return c;
  }

  // Tables, columns, keys, foreign keys and unique constraints and indexes, in the lines the
  // model kinds expect; SQLite writes no NOT NULL, so nullability is left out. With types, each
  // column's declared type follows its name.
  QStringList catalogue(bool types = false) {
    const QByteArray type = types ? "' ' || lower(p.type)" : "''";
    return rows(
        "SELECT 'table ' || upper(m.name) FROM sqlite_master m WHERE m.type = 'table' AND m.name <> 'sqlite_sequence' "
        "UNION ALL SELECT 'column ' || upper(m.name) || '.' || upper(p.name) || " + type + " FROM sqlite_master m, pragma_table_info(m.name) p "
        "  WHERE m.type = 'table' AND m.name <> 'sqlite_sequence' "
        "UNION ALL SELECT 'key ' || upper(m.name) || ' (' || (SELECT group_concat(upper(name), ', ') FROM "
        "  (SELECT name FROM pragma_table_info(m.name) WHERE pk > 0 ORDER BY pk)) || ')' FROM sqlite_master m "
        "  WHERE m.type = 'table' AND EXISTS (SELECT 1 FROM pragma_table_info(m.name) WHERE pk > 0) "
        "UNION ALL SELECT 'unique ' || upper(m.name) || ' (' || (SELECT group_concat(upper(name), ', ') FROM "
        "  (SELECT name FROM pragma_index_info(l.name) ORDER BY seqno)) || ')' FROM sqlite_master m, pragma_index_list(m.name) l "
        "  WHERE m.type = 'table' AND l.[unique] = 1 AND l.origin <> 'pk' "
        "UNION ALL SELECT 'fk ' || upper(m.name) || ' (' || (SELECT group_concat(upper(g.[from]), ', ') FROM "
        "  (SELECT [from] FROM pragma_foreign_key_list(m.name) WHERE id = f.id ORDER BY seq) g) || ') -> ' || upper(f.[table]) "
        "  || ' (' || (SELECT group_concat(upper(g.[to]), ', ') FROM (SELECT [to] FROM pragma_foreign_key_list(m.name) "
        "  WHERE id = f.id ORDER BY seq) g) || ')' FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
        "  WHERE m.type = 'table' AND f.seq = 0 "
        "ORDER BY 1");
  }

 private:
  void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  sqlite3* db_ = nullptr;
};

struct Model {
  const char* what;
  std::function<void(L::CProject&)> build;
  QString finding = {};  // what the check says; empty when it passes
};

TEST(SQLiteEngineTest, EveryModelRunsWithDefaultsAndEveryOption) {
  RecordingMessageService messages;
  const smodel::Types ty;
  const QList<Model> models = {
      {"example 1", [](L::CProject& p) { L::InsertExampleTables(p, 1); }},
      {"example 2", [](L::CProject& p) { L::InsertExampleTables(p, 2); }},
      {"example 3", [](L::CProject& p) { L::InsertExampleTables(p, 3); }},
      {"small model", [ty](L::CProject& p) { smodel::SmallModel(p, ty, false, false); }},
      {"chain of 200", [ty](L::CProject& p) { smodel::ChainModel(p, ty, 200); }},
      {"torture", [ty](L::CProject& p) { smodel::TortureModel(p, ty); }, smodel::TortureCheckFinding()},
  };
  for (const Model& m : models) {
    for (const L::TScriptOptions& o : {L::TScriptOptions(), EveryOption()}) {
      SCOPED_TRACE(QString("%1, comments %2").arg(m.what).arg(o.comments).toStdString());
      sscript::Target t("sqlite.def");
      m.build(t.p());
      // Key names are given to single-column keys when a model is read.
      const int tables = t.model().getEntityCount();
      t.reopen(TestEnvironment::Root() + "tmp/engine.dbl");
      ASSERT_EQ(t.model().getEntityCount(), tables) << messages.texts().join("|").toStdString();
      t.p().setSQL_Orders(1, "CREATE VIEW V_ONE AS SELECT 1 AS ONE;");
      // The examples name CHAR, which SQLite lacks: the catalogue's fallback is reported then.
      messages.clear();
      EXPECT_EQ(t.p().CheckModell(), m.finding.isEmpty());
      EXPECT_EQ(messages.texts().join("|").toStdString(), m.finding.toStdString());
      messages.clear();
      const QString script = t.script(o);
      EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
      Database db;
      EXPECT_EQ(db.run(script), QString()) << script.toStdString();
      const smodel::Counts expected = engine::Expected(t.model(), o);
      EXPECT_EQ(db.counts(), expected);
      EXPECT_EQ(expected.tables, tables);
    }
  }
}

TEST(SQLiteEngineTest, JavaVariantDecodedRuns) {
  RecordingMessageService messages;
  sscript::Target t("sqlite.def");
  smodel::TortureModel(t.p(), smodel::Types());
  L::TScriptOptions o = EveryOption();
  o.java = true;
  const QString java = t.script(o);
  ASSERT_TRUE(java.contains("public static String getCreateTables() {"));
  Database db;
  EXPECT_EQ(db.run(engine::DecodeJava(java)), QString());
  o.java = false;
  EXPECT_EQ(db.counts(), engine::Expected(t.model(), o));
}

// Models of every kind for SQLite: a model the check passes runs statement by statement and
// builds the catalogue the model holds.
TEST(SQLiteEngineTest, ModelOfEveryKindRunsAndBuildsItsCatalogue) {
  RecordingMessageService messages;
  for (kinds::Kind kind : kinds::Kinds()) {
    if (kinds::KindLeftOut("sqlite.def", kind)) continue;
    for (const L::TScriptOptions& o : {L::TScriptOptions(), EveryOption()}) {
      SCOPED_TRACE(QString("%1, every option %2").arg(kinds::KindName(kind)).arg(o.comments).toStdString());
      sscript::Target t("sqlite.def");
      kinds::Build(t.p(), "sqlite.def", kind);
      messages.clear();
      const bool passed = t.p().CheckModell();
      EXPECT_EQ(passed, kinds::CheckPasses(kind)) << messages.texts().join("|").toStdString();
      if (!passed || !kinds::CheckPasses(kind)) continue;
      const QString script = t.script(o);
      EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
      Database db;
      const QString said = db.run(script);
      EXPECT_EQ(said, QString()) << script.toStdString();
      if (!said.isEmpty()) continue;
      EXPECT_EQ(db.counts(), engine::Expected(t.model(), o));
      if (kinds::ReadBack(kind)) {
        EXPECT_EQ(kinds::Difference(db.catalogue(), kinds::ExpectedCatalogue(t.model(), o, false)).toStdString(), "");
      }
    }
  }
}

// The rows the foreign keys were written for are enforced by the engine.
TEST(SQLiteEngineTest, ForeignKeysAreEnforced) {
  RecordingMessageService messages;
  sscript::Target t("sqlite.def");
  smodel::SmallModel(t.p(), smodel::Types(), false, false);
  Database db;
  ASSERT_EQ(db.run(t.script(L::TScriptOptions())), QString());
  EXPECT_EQ(db.run("INSERT INTO KUNDE (KNR, NAME) VALUES (1, 'A');"), QString());
  EXPECT_EQ(db.run("INSERT INTO AUFTRAG (ANR, KNR) VALUES (1, 1);"), QString());
  EXPECT_NE(db.run("INSERT INTO AUFTRAG (ANR, KNR) VALUES (2, 99);"), QString());
  EXPECT_NE(db.run("INSERT INTO AUFTRAG (ANR, KNR, BETRAG) VALUES (3, 1, -1);"), QString());
}

// Rows go in along a chain of relations the primary-key transfer made, a weak table the parent
// of the next; a row whose reference names no parent row is refused.
TEST(SQLiteEngineTest, RowsFollowTheKeysTheTransferMade) {
  RecordingMessageService messages;
  sscript::Target t("sqlite.def");
  kinds::Build(t.p(), "sqlite.def", kinds::kTransferredKeys);
  Database db;
  ASSERT_EQ(db.run(t.script(L::TScriptOptions())), QString());
  for (const char* row : {"INSERT INTO KUNDE (KNR) VALUES (7);",
                          "INSERT INTO KONTO (BANK, NR, INHABER) VALUES (1, 'A', 7);",
                          "INSERT INTO BUCHUNG (LFD, K_BANK, K_NR) VALUES (5, 1, 'A');",
                          "INSERT INTO POSTEN (POS, B_LFD, B_BANK, B_NR) VALUES (2, 5, 1, 'A');",
                          "INSERT INTO BELEG (BNR, P_POS, P_LFD, P_BANK, P_NR) VALUES (1, 2, 5, 1, 'A');"}) {
    EXPECT_EQ(db.run(row), QString()) << row;
  }
  EXPECT_NE(db.run("INSERT INTO BELEG (BNR, P_POS, P_LFD, P_BANK, P_NR) VALUES (2, 2, 5, 1, 'B');"), QString());
}

// A weak table's unique index holds its whole key: two notes of one number for two customers.
TEST(SQLiteEngineTest, WeakTableIndexHoldsTheWholeKey) {
  RecordingMessageService messages;
  sscript::Target t("sqlite.def");
  auto* kunde = smodel::AddTable(t.p(), "KUNDE", "PK_KUNDE", {{"KUNDE_NR", "INTEGER", 0, 0, true}});
  auto* notiz = smodel::AddTable(t.p(), "NOTIZ", "PK_NOTIZ", {{"LFD", "INTEGER", 0, 0, true}});
  smodel::AddForeignKey(t.p(), "KUNDE_NOTIZ", "FK_NOTIZ_KUNDE", kunde, kunde->getAttrib(0), notiz, "KUNDE_KUNDE_NR");
  notiz->setWeakByRelation(true);
  L::TScriptOptions o;
  o.pkIndexes = true;
  Database db;
  ASSERT_EQ(db.run(t.script(o)), QString());
  EXPECT_EQ(db.run("INSERT INTO KUNDE (KUNDE_NR) VALUES (1); INSERT INTO KUNDE (KUNDE_NR) VALUES (2);"), QString());
  EXPECT_EQ(db.run("INSERT INTO NOTIZ (LFD, KUNDE_KUNDE_NR) VALUES (1, 1);"), QString());
  EXPECT_EQ(db.run("INSERT INTO NOTIZ (LFD, KUNDE_KUNDE_NR) VALUES (1, 2);"), QString());
  EXPECT_NE(db.run("INSERT INTO NOTIZ (LFD, KUNDE_KUNDE_NR) VALUES (1, 2);"), QString());
}

// Diagrams of every kind, built as the conceptual dialogs store them and transferred by the
// program for each of the four targets, pass the logical check, or are refused as the kind
// says; for SQLite the script runs and builds the catalogue, column types included, that the
// model holds.
TEST(TransferredDiagramTest, EveryKindPassesTheCheckAndRunsOnSQLite) {
  ScopedDefDir defs;
  for (transfer::Kind kind : transfer::Kinds()) {
    const QList<transfer::Target> targets = transfer::Targets() + transfer::CheckedOnlyFor(kind);
    for (const transfer::Target& target : targets) {
      SCOPED_TRACE(QString("%1 for %2").arg(transfer::KindName(kind), target.def).toStdString());
      const transfer::Checked c = transfer::TransferAndCheck(
          [&](K::CProject& p) { transfer::Build(p, target.def, kind); }, target.def);
      EXPECT_EQ(c.fault.toStdString(), transfer::Refusal(kind).toStdString());
      EXPECT_EQ(c.flaws.toStdString(), "");
      if (!c.fault.isEmpty() || QLatin1String(target.engine) != QLatin1String("sqlite")) continue;
      sscript::Target& t = *c.made.target;
      for (const L::TScriptOptions& o : {L::TScriptOptions(), EveryOption()}) {
        RecordingMessageService messages;
        const QString script = t.script(o);
        EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
        Database db;
        const QString said = db.run(script);
        EXPECT_EQ(said.toStdString(), "") << script.toStdString();
        if (!said.isEmpty()) continue;
        EXPECT_EQ(kinds::Difference(db.catalogue(true), transfer::ExpectedCatalogue(t.model(), o, "sqlite")).toStdString(),
                  "")
            << script.toStdString();
      }
    }
  }
}

// A relation attribute's check condition names the columns its relation's attributes became,
// on every target; text in apostrophes and words that only hold a name stay as typed.
TEST(TransferredDiagramTest, ConditionsNameTheColumnsOfTheirRelation) {
  ScopedDefDir defs;
  for (const transfer::Target& target : transfer::Targets()) {
    for (const transfer::Condition& expected : transfer::TransferredConditions()) {
      SCOPED_TRACE(QString("%1 for %2").arg(expected.column, target.def).toStdString());
      K::CProject project;
      transfer::Build(project, target.def, expected.kind);
      const transfer::Transferred made = transfer::Transfer(project, target.def);
      ASSERT_TRUE(made.target);
      const L::CAttrib* column = nullptr;
      for (int i = 0; i < made.target->model().getEntityCount(); ++i) {
        const L::CEntity* t = made.target->model().getEntity(i);
        for (int k = 0; k < t->getAttribCount() && t->getName() == expected.table; ++k) {
          if (t->getAttrib(k)->getName() == expected.column) column = t->getAttrib(k);
        }
      }
      ASSERT_TRUE(column);
      EXPECT_EQ(column->getCheckText().toStdString(), expected.text);
    }
  }
}

// Names the transfer composes beyond a target's maximum are cut to it, so the check takes them.
TEST(TransferredDiagramTest, ComposedNamesOverTheMaximumAreCut) {
  ScopedDefDir defs;
  const auto build = [](K::CProject& p) {
    diagram::Builder b(p);
    K::CEntity* student = b.entity("Studenten", {diagram::Key("MATRIKELNR")});
    K::CEntity* vorlesung = b.entity("Vorlesung", {diagram::Key("VNR")});
    b.relation(student, vorlesung, diagram::CM, diagram::CM);
  };
  EXPECT_EQ(transfer::TransferAndCheck(build, "postgre_sql.def").fault.toStdString(), "");
  EXPECT_EQ(transfer::TransferAndCheck(build, "firebird3.0.def").fault.toStdString(), "");
}

// Diagrams drawn at random from what the dialogs allow, transferred for the four targets, pass
// the check; for SQLite the script runs whole and builds what the model holds. The engine tests
// run further seeds on PostgreSQL, MariaDB and Firebird.
TEST(TransferredDiagramTest, RandomDiagramsPassTheCheckAndRunOnSQLite) {
  ScopedDefDir defs;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const randomdiagram::Diagram d = randomdiagram::Draw(seed);
    for (const transfer::Target& target : transfer::Targets()) {
      const transfer::Checked c =
          transfer::TransferAndCheck([&](K::CProject& p) { randomdiagram::Build(p, d, target.def); }, target.def);
      if (!c.fault.isEmpty()) {
        ADD_FAILURE() << target.def << ": " << c.fault.toStdString() << "\n" << randomdiagram::Describe(d).toStdString();
        continue;
      }
      if (!c.flaws.isEmpty()) {
        ADD_FAILURE() << target.def << ": " << c.flaws.toStdString() << "\n" << randomdiagram::Describe(d).toStdString();
      }
      if (QLatin1String(target.engine) != QLatin1String("sqlite")) continue;
      sscript::Target& t = *c.made.target;
      const L::TScriptOptions o = EveryOption();
      RecordingMessageService messages;
      const QString script = t.script(o);
      Database db;
      const QString said = db.run(script);
      if (!said.isEmpty()) {
        ADD_FAILURE() << said.toStdString() << "\n" << randomdiagram::Describe(d).toStdString();
        continue;
      }
      const QString difference =
          kinds::Difference(db.catalogue(true), transfer::ExpectedCatalogue(t.model(), o, "sqlite"));
      EXPECT_EQ(difference.toStdString(), "") << randomdiagram::Describe(d).toStdString();
    }
  }
}

}  // namespace
