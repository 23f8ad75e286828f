// The weak chain's edits on PostgreSQL: where the check passes the edited model, its script
// runs whole with a foreign key for every relation; where the check refuses it, the engine
// refuses too or the script lacks a relation's foreign key. The relation and table dialogs
// are stood in for by what they hand the model on OK.
#include <gtest/gtest.h>

#include "engines/engine_run.h"
#include "engines/weak_chain.h"
#include "logical/script/L_ScriptOptions.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"

namespace {

TEST(WeakChainEngineTest, TheEditedChainRunsOnPostgreSqlWhereTheCheckPassesIt) {
  ScopedDefDir defs;
  RecordingMessageService messages;
  TestDialogService dialogs;
  // The key transferred again under the names proposed, which are the key columns' own here.
  dialogs.relation = [&messages](L::CProject& p, L::CRelation& r, L::CEntity* parent, L::CEntity* child,
                                 CCounter& counter, bool) {
    return chain::RelinkInDialog(messages, p, r, *parent, *child, counter, true);
  };
  // WNR deleted, WERKNR added as key where the row replaces it, OK.
  bool replace = false;
  dialogs.entity = [&replace](L::CProject& p, L::CEntity& t, const QList<L::CEntity*>&, CCounter& counter) {
    auto copy = std::make_unique<L::CEntity>("clone", false, &p, &counter);
    copy->Assign(t);
    for (std::int32_t i = copy->getAttribCount() - 1; i >= 0; --i) {
      if (copy->getAttrib(i)->getName() == "WNR") copy->DeleteAttrib(i, false);
    }
    if (replace) {
      auto key = std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), "WERKNR", &counter);
      key->setDBS_DataTyp("INTEGER", 0, 0);
      key->setPrimaryKey(true);
      key->setNotNull(true);
      copy->addAttrib(std::move(key));
    }
    return copy;
  };
  for (const chain::Row& row : chain::Rows()) {
    SCOPED_TRACE(row.what);
    replace = row.edit == chain::Edit::kParentKeyReplaced;
    transfer::Transferred made = chain::Transferred();
    ASSERT_EQ(made.said, transfer::Success());
    L::CModell& m = made.target->model();
    chain::Make(row.edit, m);
    ASSERT_EQ(chain::Pairs(m), row.pairs);
    ASSERT_EQ(chain::Keys(m), row.keys);
    ASSERT_EQ(chain::Check(made.target->p()), row.check);
    messages.clear();
    const QString script = made.target->script(L::TScriptOptions());
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(" | ").toStdString();
    const QString said = engine::RunScript("postgres", script, "counts");
    // A relation whose foreign key the script leaves out: the engine takes the script, but the
    // check must not pass it.
    QStringList withoutKey;
    for (const L::CRelation* r : m.getRelationList()) {
      if (!script.contains(r->getFK_Name() + " FOREIGN KEY (")) withoutKey << r->getName();
    }
    const bool whole = said.startsWith("counts") && withoutKey.isEmpty();
    EXPECT_EQ(whole, *row.check == '\0') << said.toStdString() << "\nwithout a foreign key: "
                                         << withoutKey.join(", ").toStdString() << "\n" << script.toStdString();
  }
}

}  // namespace
