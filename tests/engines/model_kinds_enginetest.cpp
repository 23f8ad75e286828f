// Models of every kind, for each definition of PostgreSQL, MySQL, InterBase and Firebird: a
// model the check passes must run on the engine statement by statement, and PostgreSQL's and
// MariaDB's catalogues must hold what the model holds.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <ostream>

#include "engines/engine_run.h"
#include "engines/engine_support.h"
#include "engines/model_kinds.h"
#include "logical/script_support.h"
#include "platform/Codec.h"
#include "platform/RecordingMessageService.h"
#include "support/TestEnvironment.h"

namespace {

using engine::CountsText;
using engine::EveryOption;

QString RunScript(const QString& engine, const QString& script, bool catalogue) {
  return engine::RunScript(engine, script, catalogue ? "catalogue" : "counts");
}

struct Case {
  kinds::Definition definition;
  kinds::Kind kind;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.definition.def << " " << kinds::KindName(c.kind); }

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const kinds::Definition& d : kinds::Definitions()) {
    if (QLatin1String(d.engine) == QLatin1String("sqlite")) continue;  // in process, in the core tests
    for (kinds::Kind k : kinds::Kinds()) {
      if (!kinds::KindLeftOut(d.def, k)) cases.push_back({d, k});
    }
  }
  return cases;
}

class ModelKindsEngineTest : public ::testing::TestWithParam<Case> {
 protected:
  RecordingMessageService messages;
};

TEST_P(ModelKindsEngineTest, CheckedModelRunsAndBuildsItsCatalogue) {
  const Case& c = GetParam();
  const QString engine = c.definition.engine;
  // PostgreSQL and MariaDB list their catalogues here, Firebird its keys and foreign keys.
  const bool readBack = kinds::ReadBack(c.kind);
  const bool keysOnly = engine == "firebird";
  for (const L::TScriptOptions& o : {L::TScriptOptions(), EveryOption()}) {
    SCOPED_TRACE(QString("every option %1").arg(o.comments).toStdString());
    sscript::Target t(c.definition.def);
    kinds::Build(t.p(), c.definition.def, c.kind);
    // After the additional statements the model brings.
    t.p().setSQL_Orders(1, t.p().getSQL_Orders(1) + "CREATE VIEW V_KINDS AS SELECT COUNT(*) AS N FROM " +
                               t.model().getEntity(0)->getName() + ";");
    messages.clear();
    const bool passed = t.p().CheckModell();
    ASSERT_EQ(passed, kinds::CheckPasses(c.kind)) << messages.texts().join("|").toStdString();
    if (!passed) continue;
    const QString script = t.script(o);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("|").toStdString();
    const QString said = RunScript(engine, script, readBack);
    if (readBack) {
      QStringList lines = said.split('\n');
      ASSERT_EQ(lines.takeFirst().toStdString(), "catalogue") << said.toStdString() << script.toStdString();
      QStringList expected = kinds::ExpectedCatalogue(t.model(), o, true);
      if (keysOnly) {
        expected = expected.filter(QRegularExpression("^(key|fk) "));
        // Firebird lists no more than these; the counts of everything it made are compared too.
        EXPECT_EQ(RunScript(engine, script, false).toStdString(),
                  CountsText(engine::Expected(t.model(), o)).toStdString());
      }
      EXPECT_EQ(kinds::Difference(lines, expected).toStdString(), "") << script.toStdString();
    } else {
      smodel::Counts expected = engine::Expected(t.model(), o);
      if (engine == "postgres") expected.sequences += kinds::SerialColumns(t.model());
      EXPECT_EQ(said.toStdString(), CountsText(expected).toStdString()) << script.toStdString();
    }
  }
}

// Of the descending sequences the dialog accepts, each one the check refuses is refused by
// PostgreSQL too: the check keeps back nothing the engine would take.
TEST(DescendingSequencesEngineTest, WhatTheCheckRefusesTheEngineRefuses) {
  RecordingMessageService messages;
  L::TScriptOptions o;
  o.sequences = true;
  int refused = 0;
  for (const kinds::detail::Descending& d : kinds::detail::AcceptedDescending()) {
    sscript::Target t("postgre_sql.def");
    if (kinds::detail::DescendingPasses(t.catalogue(), d)) continue;
    ++refused;
    kinds::detail::AddDescending(t.p(), "SEQ_D", d);
    const QString script = t.script(o);
    SCOPED_TRACE(script.toStdString());
    messages.clear();
    EXPECT_FALSE(t.p().CheckModell());
    EXPECT_EQ(messages.entries(), QList<RecordingMessageService::Entry>({{"window", "Prüfung der Sequenzen",
                                                                          "Die Grenzen der Sequenz passen nicht zum "
                                                                          "Startwert\r\nName: SEQ_D"}}));
    EXPECT_TRUE(RunScript("postgres", script, false).contains("ERROR"));
  }
  EXPECT_GT(refused, 0);
}

// The known limit stays known: each system column name passes the check and is refused by the
// engine.
TEST(SystemColumnsEngineTest, PostgreSQLRefusesItsSystemColumnNames) {
  RecordingMessageService messages;
  for (const QString& column : kinds::SystemColumnsLeftOut("postgre_sql.def")) {
    SCOPED_TRACE(column.toStdString());
    sscript::Target t("postgre_sql.def");
    smodel::AddTable(t.p(), "T", "PK_T", {{"ID", "INTEGER", 0, 0, true}, {column, "INTEGER"}});
    EXPECT_TRUE(t.p().CheckModell());
    EXPECT_TRUE(RunScript("postgres", t.script(L::TScriptOptions()), false).contains("conflicts with a system column name"));
  }
}

INSTANTIATE_TEST_SUITE_P(Definitions, ModelKindsEngineTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           QString name = QString::fromLatin1(info.param.definition.def).section('.', 0, -2);
                           return (name.replace('.', '_') + "_" + kinds::KindName(info.param.kind)).toStdString();
                         });

}  // namespace
