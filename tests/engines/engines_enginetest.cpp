// Generated scripts run on PostgreSQL, MariaDB and Firebird: every statement must be accepted,
// and the database must hold what the model promises. The engines are started once for the run
// (tests/engines/engines.sh) and each script gets a fresh database.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engines/engine_run.h"
#include "engines/engine_support.h"
#include "logical/model/L_ExampleTables.h"
#include "logical/script_support.h"
#include "platform/Codec.h"
#include "platform/RecordingMessageService.h"
#include "support/TestEnvironment.h"

namespace {

using engine::CountsText;
using engine::EveryOption;

// What the engine said: the refused statement, or "counts" and seven numbers.
QString RunScript(const QString& engine, const QString& script) { return engine::RunScript(engine, script, "counts"); }

struct Target {
  const char* engine;
  const char* def;
  smodel::Types types;
};

// Test names show the definition, not the bytes of the parameter.
void PrintTo(const Target& t, std::ostream* os) { *os << t.def; }

class EngineTest : public ::testing::TestWithParam<Target> {
 protected:
  RecordingMessageService messages;
};

// The models of the run, each built into a project for the definition.
void BuildModel(int which, sscript::Target& t, const smodel::Types& ty) {
  const bool sequences = t.catalogue().getSequenz() >= 1;
  switch (which) {
    case 0: case 1: case 2:
      L::InsertExampleTables(t.p(), which + 1);
      // Key names are given to single-column keys when a model is read.
      t.reopen(TestEnvironment::Root() + "tmp/example.dbl");
      break;
    case 3:
      smodel::SmallModel(t.p(), ty, false, sequences);
      break;
    case 4:
      smodel::ChainModel(t.p(), ty, 200);
      break;
    default:
      smodel::TortureModel(t.p(), ty);
      break;
  }
}

TEST_P(EngineTest, EveryModelRunsWithDefaultsAndEveryOption) {
  const Target& target = GetParam();
  const char* names[] = {"example 1", "example 2", "example 3", "small model", "chain of 200", "torture"};
  for (int which = 0; which < 6; ++which) {
    for (const L::TScriptOptions& o : {L::TScriptOptions(), EveryOption()}) {
      SCOPED_TRACE(QString("%1, every option %2").arg(names[which]).arg(o.comments).toStdString());
      sscript::Target t(target.def);
      BuildModel(which, t, target.types);
      ASSERT_GT(t.model().getEntityCount(), 0);
      t.p().setSQL_Orders(1, "CREATE VIEW V_ORDERS AS SELECT COUNT(*) AS N FROM " + t.model().getEntity(0)->getName() + ";");
      messages.clear();
      const QString finding = which == 5 ? smodel::TortureCheckFinding() : QString();
      EXPECT_EQ(t.p().CheckModell(), finding.isEmpty());
      EXPECT_EQ(messages.texts().join("|").toStdString(), finding.toStdString());
      const QString script = t.script(o);
      EXPECT_EQ(RunScript(target.engine, script), CountsText(engine::Expected(t.model(), o)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Definitions, EngineTest,
                         ::testing::Values(Target{"postgres", "postgre_sql.def", {"INTEGER", 0, "CHARACTER VARYING", "NUMERIC"}},
                                           Target{"mariadb", "mySQL4.def", {"INTEGER", 11, "VARCHAR", "NUMERIC"}},
                                           Target{"mariadb", "mySQL5.def", {"INTEGER", 11, "VARCHAR", "NUMERIC"}},
                                           Target{"firebird", "interbase.def", {}},
                                           Target{"firebird", "firebird1.0.def", {}},
                                           Target{"firebird", "firebird1.5.def", {}},
                                           Target{"firebird", "firebird2.5.def", {}},
                                           Target{"firebird", "firebird3.0.def", {}}),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           QString name = QString::fromLatin1(info.param.def).section('.', 0, -2);
                           return name.replace('.', '_').toStdString();
                         });

TEST(EngineJavaTest, DecodedJavaVariantRunsOnPostgreSQL) {
  RecordingMessageService messages;
  sscript::Target t("postgre_sql.def");
  smodel::TortureModel(t.p(), {"INTEGER", 0, "CHARACTER VARYING", "NUMERIC"});
  L::TScriptOptions o = EveryOption();
  o.variante = 0;
  o.java = true;
  const QString sql = engine::DecodeJava(t.script(o));
  o.java = false;
  EXPECT_EQ(RunScript("postgres", sql), CountsText(engine::Expected(t.model(), o)));
}

}  // namespace
