// Diagrams of every kind, and diagrams drawn at random, built as the conceptual dialogs store
// them and transferred by the program for PostgreSQL, MySQL 5 (MariaDB) and Firebird 3: each
// passes the logical check, runs whole on its engine and builds the catalogue, column types
// included, that the model holds. SQLite runs the same in the core tests.
#include <gtest/gtest.h>

#include <ostream>

#include "engines/engine_run.h"
#include "engines/engine_support.h"
#include "engines/random_diagrams.h"
#include "engines/transferred_kinds.h"
#include "platform/RecordingMessageService.h"

namespace {

using engine::EveryOption;

// What the engine built differs from the model in these lines; empty when it is the same.
QString RunAndCompare(const transfer::Target& target, sscript::Target& t, const L::TScriptOptions& o) {
  RecordingMessageService messages;
  const QString script = t.script(o);
  if (!messages.entries().isEmpty()) return "the script said: " + messages.texts().join(" | ");
  const QString said = engine::RunScript(target.engine, script, "types");
  QStringList lines = said.split('\n');
  if (lines.takeFirst() != "catalogue") return said + "\n" + script;
  const QString difference = kinds::Difference(lines, transfer::ExpectedCatalogue(t.model(), o, target.engine));
  return difference.isEmpty() ? QString() : difference + "\n" + script;
}

}  // namespace

namespace transfer {
void PrintTo(const Target& t, std::ostream* os) { *os << t.def; }
}  // namespace transfer

namespace {

// SQLite runs inside the core tests; the others need engines.sh.
bool OnAServer(const transfer::Target& t) { return QLatin1String(t.engine) != QLatin1String("sqlite"); }

std::vector<transfer::Target> EngineTargets() {
  std::vector<transfer::Target> out;
  for (const transfer::Target& t : transfer::Targets()) {
    if (OnAServer(t)) out.push_back(t);
  }
  return out;
}

class TransferredKindsEngineTest : public ::testing::TestWithParam<transfer::KindCase> {
 protected:
  ScopedDefDir defs;
};

TEST_P(TransferredKindsEngineTest, TransferredDiagramRunsAndBuildsItsCatalogue) {
  const transfer::KindCase& c = GetParam();
  const transfer::Checked checked =
      transfer::TransferAndCheck([&](K::CProject& p) { transfer::Build(p, c.target.def, c.kind); }, c.target.def);
  ASSERT_EQ(checked.fault.toStdString(), transfer::Refusal(c.kind).toStdString());
  if (!checked.fault.isEmpty()) return;
  EXPECT_EQ(checked.flaws.toStdString(), "");
  for (const L::TScriptOptions& o : {L::TScriptOptions(), EveryOption()}) {
    SCOPED_TRACE(QString("every option %1").arg(o.comments).toStdString());
    EXPECT_EQ(RunAndCompare(c.target, *checked.made.target, o).toStdString(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, TransferredKindsEngineTest,
                         ::testing::ValuesIn(transfer::KindCases([](const transfer::KindCase& c) { return OnAServer(c.target); })),
                         transfer::KindCaseName);

// Seeds beyond the core tests' on the engines; a failing seed prints its diagram.
class RandomDiagramsEngineTest : public ::testing::TestWithParam<transfer::Target> {
 protected:
  ScopedDefDir defs;
};

TEST_P(RandomDiagramsEngineTest, EachSeedRunsAndBuildsItsCatalogue) {
  const transfer::Target& target = GetParam();
  for (std::uint32_t seed = 1001; seed <= 1040; ++seed) {
    const randomdiagram::Diagram d = randomdiagram::Draw(seed);
    const transfer::Checked c =
        transfer::TransferAndCheck([&](K::CProject& p) { randomdiagram::Build(p, d, target.def); }, target.def);
    if (!c.fault.isEmpty()) {
      ADD_FAILURE() << c.fault.toStdString() << "\n" << randomdiagram::Describe(d).toStdString();
      continue;
    }
    if (!c.flaws.isEmpty()) ADD_FAILURE() << c.flaws.toStdString() << "\n" << randomdiagram::Describe(d).toStdString();
    const QString difference = RunAndCompare(target, *c.made.target, EveryOption());
    EXPECT_EQ(difference.toStdString(), "") << randomdiagram::Describe(d).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RandomDiagramsEngineTest, ::testing::ValuesIn(EngineTargets()),
                         [](const ::testing::TestParamInfo<transfer::Target>& info) {
                           return std::string(info.param.engine);
                         });

}  // namespace
