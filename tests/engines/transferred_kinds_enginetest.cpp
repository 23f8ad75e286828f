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
#include "engines/weak_chain.h"
#include "platform/RecordingMessageService.h"
#include "support/TestDialogService.h"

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

// The link table of TEIL's many-to-many self relation linked again through its relations'
// dialogs, after TEIL's key was replaced or after "DisConnect" of the second relation: each key
// transfer, answered with the names it proposes, leaves a model the check passes and PostgreSQL
// builds with both foreign keys.
TEST(SelfLinkTableEngineTest, LinkedAgainItRunsOnPostgreSql) {
  ScopedDefDir defs;
  RecordingMessageService messages;
  TestDialogService dialogs;
  dialogs.relation = [&messages](L::CProject& p, L::CRelation& r, L::CEntity* parent, L::CEntity* child,
                                 CCounter& counter, bool) {
    return chain::RelinkInDialog(messages, p, r, *parent, *child, counter, false);
  };
  // TEILNR deleted, TNR added as key.
  dialogs.entity = [](L::CProject& p, L::CEntity& t, const QList<L::CEntity*>&, CCounter& counter) {
    auto copy = std::make_unique<L::CEntity>("clone", false, &p, &counter);
    copy->Assign(t);
    copy->DeleteAttrib(0, false);
    auto key = std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), "TNR", &counter);
    key->setDBS_DataTyp("INTEGER", 0, 0);
    key->setPrimaryKey(true);
    key->setNotNull(true);
    copy->addAttrib(std::move(key));
    return copy;
  };
  const transfer::Target postgres = transfer::Targets().front();
  for (const bool keyReplaced : {true, false}) {
    SCOPED_TRACE(keyReplaced ? "key replaced" : "DisConnect");
    K::CProject diagram;
    transfer::BuildSelfLinkTable(diagram);
    transfer::Transferred made = transfer::Transfer(diagram, postgres.def);
    ASSERT_EQ(made.said, transfer::Success());
    L::CModell& m = made.target->model();
    ASSERT_EQ(m.getRelationCount(), 2);
    messages.clear();
    if (keyReplaced) {
      chain::Table(m, "TEIL")->Edit();
      m.getRelation(0)->Edit();
    }
    m.getRelation(1)->Edit();
    EXPECT_EQ(messages.proposals(), keyReplaced ? QStringList({"TNR", "TEIL_TNR"}) : QStringList({"TEIL_TEILNR"}));
    const std::string key = keyReplaced ? "TNR" : "TEILNR";
    EXPECT_EQ(chain::Pairs(m), m.getRelation(0)->getName().toStdString() + ": " + key + ">" + key + " | " +
                                   m.getRelation(1)->getName().toStdString() + ": " + key + ">TEIL_" + key);
    EXPECT_EQ(chain::Check(made.target->p()), "");
    EXPECT_EQ(RunAndCompare(postgres, *made.target, EveryOption()).toStdString(), "");
  }
}

}  // namespace
