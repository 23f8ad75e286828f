// A copy of a weak table (logical) or entity (conceptual), copied and pasted through the model
// windows' commands into its own model or a new one.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/ui/K_GUI_Entity.h"
#include "conceptual/diagram/ui/K_PEntity.h"
#include "conceptual/diagram/ui/TFMainKonzept.h"
#include "frame/Helpers.h"
#include "logical/diagram/ui/L_PEntity.h"
#include "logical/diagram/ui/TFMainLogisches.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptFile.h"
#include "logical/script_support.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

QAction* Command(const TSubForm& w, const QString& name) {
  for (const auto& m : w.mergedMenus()) {
    if (auto* a = m.menu->findChild<QAction*>(name)) return a;
  }
  return nullptr;
}

// What the pasted copy of POSTEN is.
struct Copy {
  QString name;
  bool weakByRelation;
  bool weakEntity;
  // Logical: whether the script remarks it as weak, and its key clause there.
  bool weakRemark;
  QString key;
};

class PastedCopies : public ::testing::Test {
 protected:
  PastedCopies() { L::CDataBase_TypListe::WriteDefaultDefFiles(); }

  // AUFTRAG and POSTEN, weak by the weak relation from AUFTRAG, whose key column it holds; all
  // tables copied and pasted.
  Copy Logical(bool sameModel, bool ownWeak) {
    auto open = [] {
      auto w = std::make_unique<L::TFMainLogisches>();
      w->Init(ChildInit{nullptr, nullptr, DefDir + "interbase.def", nullptr, QString()});
      return w;
    };
    auto source = open();
    L::CProject& p = *source->getProject();
    auto table = [&](const QString& name, const QString& key) {
      auto t = std::make_unique<L::CEntity>(name, true, &p, p.getCounter());
      L::CAttrib* k = t->addAttrib(std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), key, p.getCounter()));
      k->setDBS_DataTyp("INTEGER", 0, 0);
      k->setPrimaryKey(true);
      L::CEntity* filed = p.AddEntity(std::move(t));
      source->getPanel()->Int_AddCObject(filed);
      return filed;
    };
    L::CEntity* auftrag = table("AUFTRAG", "ANR");
    L::CEntity* posten = table("POSTEN", "PNR");
    auto r = std::make_unique<L::CRelation>(&p, "AUFTRAG_POSTEN", p.getCounter());
    r->setParentEntity_ID(auftrag->getObject_ID());
    r->setChildEntity_ID(posten->getObject_ID());
    r->setWeakRelation(true);
    L::CAttrib* fk = posten->addAttrib(std::make_unique<L::CAttrib>(p.getDataBase_TypListe(), "ANR", p.getCounter()));
    fk->setDBS_DataTyp("INTEGER", 0, 0);
    fk->setForeignKey(true);
    fk->setRelation_ID(r->getObject_ID());
    r->add_Attrib_ID(auftrag->getAttrib(0)->getObject_ID(), fk->getObject_ID());
    p.AddRelation(std::move(r));
    posten->setWeakByRelation(true);
    posten->setWeakEntity(ownWeak);
    EXPECT_EQ(sscript::KeyClause(*p.getModell(), *posten), "PRIMARY KEY (PNR, ANR)");

    Command(*source, "MnKopierenAllerEntities")->trigger();
    std::unique_ptr<L::TFMainLogisches> fresh = sameModel ? nullptr : open();
    L::TFMainLogisches& target = sameModel ? *source : *fresh;
    Command(target, "MnInsertEntityFromClipboard")->trigger();
    L::CModell& model = *target.getProject()->getModell();
    const L::CEntity* copy = model.getEntityList().last();
    L::ScriptFile script;
    model.writeEntitySQL(script, "", "", static_cast<std::int32_t>(model.getEntityList().size() - 1), true);
    return {copy->getName(), copy->isWeakByRelation(), copy->isWeakEntity(),
            script.text().contains("Tabelle ist ein Weak-Entity"), sscript::KeyClause(model, *copy)};
  }

  // AUFTRAG and POSTEN, weak by the weak relation from AUFTRAG; POSTEN's box copied and pasted.
  Copy Conceptual(bool sameModel, bool ownWeak) {
    auto open = [] {
      auto w = std::make_unique<K::TFMainKonzept>();
      w->Init(ChildInit{nullptr, nullptr, QString(), nullptr, QString()});
      return w;
    };
    auto source = open();
    K::CProject& p = *source->getProject();
    K::CEntity* auftrag = ktest::AddEntity(p, "AUFTRAG", {"*ANR:INTEGER"});
    K::CEntity* posten = ktest::AddEntity(p, "POSTEN", {"*PNR:INTEGER"});
    for (K::CEntity* e : {auftrag, posten}) source->getPanel()->Int_AddCObject(e);
    ktest::AddRelation(p, "AUFTRAG_POSTEN", auftrag, posten, true);
    p.getModell()->UpdateWeakByRelation(posten);
    EXPECT_TRUE(posten->isWeakByRelation());
    posten->setWeakEntity(ownWeak);

    source->getPanel()->boxOf(posten)->CopyToClipboard();
    std::unique_ptr<K::TFMainKonzept> fresh = sameModel ? nullptr : open();
    K::TFMainKonzept& target = sameModel ? *source : *fresh;
    Command(target, "MnInsertEntityFromClipboard")->trigger();
    const K::CEntity* copy = target.getProject()->getEntityList().last();
    return {copy->getName(), copy->isWeakByRelation(), copy->isWeakEntity(), false, QString()};
  }

  ScopedDefDir defs;
  RecordingMessageService messages;
};

// It comes without its relations, so no relation makes it weak; its own weak choice stays, and
// with it alone the script's remark. Its key is what it holds itself, as before.
TEST_F(PastedCopies, AWeakTablesCopyIsNotWeakByRelation) {
  const struct Case {
    const char* side;
    bool sameModel;
    bool ownWeak;
    QString name;
  } cases[] = {
      {"logical", true, false, "POSTEN_Kopie"},  {"logical", false, false, "POSTEN"},
      {"logical", false, true, "POSTEN"},        {"conceptual", true, false, "POSTEN_Kopie"},
      {"conceptual", false, false, "POSTEN"},    {"conceptual", true, true, "POSTEN_Kopie"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + (c.sameModel ? " into its model" : " into a new model") +
                 (c.ownWeak ? ", weak by its own choice" : ""));
    const bool logical = QString(c.side) == "logical";
    const Copy copy = logical ? Logical(c.sameModel, c.ownWeak) : Conceptual(c.sameModel, c.ownWeak);
    EXPECT_EQ(copy.name, c.name);
    EXPECT_FALSE(copy.weakByRelation);
    EXPECT_EQ(copy.weakEntity, c.ownWeak);
    if (!logical) continue;
    EXPECT_EQ(copy.weakRemark, c.ownWeak);
    EXPECT_EQ(copy.key, "PRIMARY KEY (PNR)");
  }
}

}  // namespace
