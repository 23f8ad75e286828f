#include <gtest/gtest.h>

#include <QDir>

#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

namespace {

class ReceiverTest : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  std::unique_ptr<L::CProject> project;
  std::unique_ptr<L::CTransferReceiver> receiver;

  ReceiverTest() {
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    project = std::make_unique<L::CProject>();
    project->Init(DefDir + "firebird2.5.def");
    receiver = std::make_unique<L::CTransferReceiver>(*project);
  }
  std::int32_t table(const QString& name, const QStringList& keys = {}, std::int32_t top = 0) {
    const std::int32_t id = receiver->AddEntity(name, "", "", "", false, 0, top, 0);
    for (const QString& k : keys) column(id, k, true);
    return id;
  }
  void column(std::int32_t table, const QString& name, bool key = false, std::int32_t code = T_INT) {
    TAttribRec r;
    r.Name = name;
    r.PrimaryKey = key;
    r.NotNull = key;
    r.DataTypCode = code;
    receiver->AddAttribute(table, r, 0);
  }
  L::CEntity* get(std::int32_t id) { return project->getModell()->findCEntity_Object_ID(id); }
  QStringList columns(std::int32_t id) {
    QStringList out;
    L::CEntity* t = get(id);
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i) {
      const L::CAttrib* a = t->getAttrib(i);
      out << a->getName() + (a->getPrimaryKey() ? " PK" : "") + (a->getForeignKey() ? " FK" : "");
    }
    return out;
  }
  static TAttribRec Rec(const QString& name, const QString& label = "") {
    TAttribRec r;
    r.Name = name;
    r.RelationLabel = label;
    r.DataTypName = "INTEGER";
    return r;
  }
};

TEST_F(ReceiverTest, TablesTakeShortNameFlagsAndPosition) {
  const std::int32_t id = receiver->AddEntity("KUNDE", "   ", "PK_NR", "Kunden", true, 77, 30, 40);
  const L::CEntity* t = get(id);
  EXPECT_EQ(t->getKurzName(), "kunde");
  EXPECT_EQ(t->getPKName(), "PK_NR");
  EXPECT_TRUE(t->isWeakByRelation());
  EXPECT_EQ(t->getBeschreibung(), "Kunden");
  EXPECT_EQ(t->getTop(), 30);
  EXPECT_EQ(t->getLeft(), 40);
  EXPECT_EQ(get(receiver->AddEntity("X", "XS", "", "", false, 0, 0, 0))->getKurzName(), "XS");
}

TEST_F(ReceiverTest, AttributeTypeIsTheLastOfItsCodeAndTheGivenDefaultFlagWins) {
  const L::CDataBase_TypListe* catalogue = project->getDataBase_TypListe();
  const std::int32_t id = table("T");
  for (std::int32_t code = 1; code <= kTypeCodeCount; ++code) {
    std::int32_t last = -1;
    for (std::int32_t i = 0; i < catalogue->getDataTypCount(); ++i) {
      if (catalogue->getDataTyp(i).Typ == code) last = i;
    }
    EXPECT_EQ(receiver->HasDataType(code), last >= 0) << code;
    if (last < 0) continue;
    TAttribRec r;
    r.Name = QString("C%1").arg(code);
    r.DataTypCode = code;
    r.Length = 12;
    r.Scale = 3;
    r.Default.Int = 5;
    r.UniqueName = "UQ";
    receiver->AddAttribute(id, r, 0);
    const L::CAttrib* a = get(id)->getAttrib(get(id)->getAttribCount() - 1);
    EXPECT_EQ(a->getDataTypIndex(), last) << code;
    EXPECT_FALSE(a->getHasDefault());
    EXPECT_TRUE(a->getUnique());
    EXPECT_EQ(a->getUniqueName(), "UQ");
  }
}

TEST_F(ReceiverTest, ManyToManyBecomesALinkTableWithTwoRelations) {
  const std::int32_t p = table("KUNDE", {"KNR"});
  const std::int32_t c = table("ARTIKEL", {"ANR"});
  receiver->AddRelationEx("KAUFT", "kauft", 2, 3, p, c, "", "", "", 1, {Rec("MENGE")});
  ASSERT_EQ(project->getEntityCount(), 3);
  const std::int32_t link = project->getTEntity(2)->getObject_ID();
  EXPECT_EQ(get(link)->getName(), "KAUFT");
  EXPECT_EQ(get(link)->getKurzName(), "kauft");
  EXPECT_EQ(columns(link), (QStringList{"KNR PK FK", "MENGE", "ANR PK FK"}));
  ASSERT_EQ(project->getRelationCount(), 2);
  const L::CRelation* first = project->getModell()->getRelation(0);
  const L::CRelation* second = project->getModell()->getRelation(1);
  EXPECT_EQ(first->getName(), "KUNDE__KAUFT");
  EXPECT_EQ(first->getFK_Name(), "FK_KUNDE__KAUFT");
  EXPECT_EQ(first->getParentCardinality(), 1);
  EXPECT_EQ(first->getChildCardinality(), 3);
  EXPECT_EQ(second->getParentCardinality(), 0);
  EXPECT_EQ(second->getChildCardinality(), 2);
  // The relation attribute is a column of the link table, never one of the relation's pairs.
  EXPECT_EQ(first->getAttrib_ID_Count(), 1);
  EXPECT_TRUE(first->getPKTransfer());
}

TEST_F(ReceiverTest, OneToManyCopiesTheKeysIntoTheChildRenamingCollisions) {
  const std::int32_t p = table("KUNDE", {"NR", "FILIALE"});
  const std::int32_t c = table("BESTELLUNG", {"NR"});
  column(c, "filiale");
  column(c, "KUNDE_FILIALE");
  receiver->AddRelationEx("bestellt", "fk_bestellt", 1, 2, p, c, "", "", "", 3, {Rec("NR")});
  EXPECT_EQ(project->getEntityCount(), 2);
  EXPECT_EQ(columns(c), (QStringList{"NR PK", "filiale", "KUNDE_FILIALE", "kunde_NR FK", "kunde_FILIALE_2 FK", "NR_2"}));
  const L::CRelation* r = project->getModell()->getRelation(0);
  EXPECT_EQ(r->getName(), "bestellt");
  EXPECT_EQ(r->getSelfRelationPos(), 3);
  EXPECT_EQ(r->getAttrib_ID_Count(), 2);
  EXPECT_EQ(r->getParentCardinality(), 1);
  EXPECT_EQ(r->getChildCardinality(), 2);
}

// A weak table's key holds the foreign key of its own relation; a child of it references all of
// it, in the key's order.
TEST_F(ReceiverTest, AWeakParentHandsOnItsWholeKey) {
  const std::int32_t kunde = table("KUNDE", {"KNR"});
  const std::int32_t notiz = receiver->AddEntity("NOTIZ", "", "", "", true, 0, 0, 0);
  column(notiz, "LFD", true);
  receiver->AddRelationEx("hat", "fk_hat", 1, 2, kunde, notiz, "", "", "", 1, {});
  const std::int32_t anhang = table("ANHANG", {"NR"});
  receiver->AddRelationEx("haengt", "fk_haengt", 1, 2, notiz, anhang, "", "", "", 1, {});
  receiver->AddRelationEx("verweist", "verweist", 2, 3, notiz, kunde, "", "", "", 1, {});
  EXPECT_EQ(columns(anhang), (QStringList{"NR PK", "LFD FK", "KNR FK"}));
  ASSERT_EQ(project->getEntityCount(), 4);
  EXPECT_EQ(columns(project->getTEntity(3)->getObject_ID()), (QStringList{"LFD PK FK", "KNR PK FK", "kunde_KNR PK FK"}));
  const L::CEntity* w = get(notiz);
  const L::CEntity* a = get(anhang);
  const L::CRelation* r = project->getModell()->getRelation(1);
  ASSERT_EQ(r->getAttrib_ID_Count(), 2);
  EXPECT_EQ(r->getParent_Attrib_ID(0), w->getAttrib(0)->getObject_ID());
  EXPECT_EQ(r->getChild_Attrib_ID(0), a->getAttrib(1)->getObject_ID());
  EXPECT_EQ(r->getParent_Attrib_ID(1), w->getAttrib(1)->getObject_ID());
  EXPECT_EQ(r->getChild_Attrib_ID(1), a->getAttrib(2)->getObject_ID());
  for (std::int32_t i = 0; i < project->getEntityCount(); ++i) {
    project->getTEntity(i)->setPKName("PK_" + project->getTEntity(i)->getName());
  }
  messages.clear();
  EXPECT_TRUE(project->CheckModell()) << messages.texts().join('|').toStdString();
}

// PostgreSQL's whole numbers are transferred as SERIAL, the last type of their code; the copy in
// the child holds the parent's numbers and takes the plain integer type.
TEST_F(ReceiverTest, ASerialKeyIsCopiedAsAPlainInteger) {
  project = std::make_unique<L::CProject>();
  project->Init(DefDir + "postgre_sql.def");
  receiver = std::make_unique<L::CTransferReceiver>(*project);
  const std::int32_t p = table("KUNDE", {"KNR"});
  const std::int32_t c = table("AUFTRAG", {"ANR"});
  receiver->AddRelationEx("gibt", "fk_gibt", 1, 2, p, c, "", "", "", 1, {});
  ASSERT_EQ(get(p)->getAttrib(0)->getDataTypName(), "SERIAL");
  ASSERT_EQ(columns(c), (QStringList{"ANR PK", "KNR FK"}));
  EXPECT_EQ(get(c)->getAttrib(1)->getDataTypName(), "INTEGER");
  for (std::int32_t i = 0; i < project->getEntityCount(); ++i) {
    project->getTEntity(i)->setPKName("PK_" + project->getTEntity(i)->getName());
  }
  messages.clear();
  EXPECT_TRUE(project->CheckModell()) << messages.texts().join('|').toStdString();
}

// The check and unique the attribute dialog proposes for a key stay with the key: its copies
// hold the parent's values, and a copied check name would stand twice in the model.
TEST_F(ReceiverTest, KeyCopiesTakeNeitherCheckNorUnique) {
  const std::int32_t kunde = table("KUNDE");
  TAttribRec key;
  key.Name = "KUNDENNR";
  key.PrimaryKey = key.NotNull = true;
  key.DataTypCode = T_INT;
  key.CheckAttribute = true;
  key.CheckName = "CH_KUNDENNR";
  key.CheckBedingung = "CHECK (KUNDENNR > 0)";
  key.Unique = true;
  key.UniqueName = "UNIQUE_KUNDENNR";
  receiver->AddAttribute(kunde, key, 0);
  const std::int32_t auftrag = table("AUFTRAG", {"ANR"});
  const std::int32_t artikel = table("ARTIKEL", {"ARTNR"});
  receiver->AddRelationEx("erteilt", "fk_erteilt", 1, 2, kunde, auftrag, "", "", "", 1, {});
  receiver->AddRelationEx("kauft", "kauft", 2, 3, kunde, artikel, "", "", "", 1, {});
  ASSERT_EQ(project->getEntityCount(), 4);
  const std::int32_t link = project->getTEntity(3)->getObject_ID();
  ASSERT_EQ(columns(auftrag), (QStringList{"ANR PK", "KUNDENNR FK"}));
  ASSERT_EQ(columns(link), (QStringList{"KUNDENNR PK FK", "ARTNR PK FK"}));
  for (const L::CAttrib* copy : {get(auftrag)->getAttrib(1), get(link)->getAttrib(0)}) {
    EXPECT_FALSE(copy->getCheck());
    EXPECT_EQ(copy->getCheckName(), "");
    EXPECT_EQ(copy->getCheckText(), "");
    EXPECT_FALSE(copy->getUnique());
    EXPECT_EQ(copy->getUniqueName(), "");
  }
  const L::CAttrib* own = get(kunde)->getAttrib(0);
  EXPECT_EQ(own->getCheckName(), "CH_KUNDENNR");
  EXPECT_TRUE(own->getUnique());
  for (std::int32_t i = 0; i < project->getEntityCount(); ++i) {
    project->getTEntity(i)->setPKName("PK_" + project->getTEntity(i)->getName());
  }
  messages.clear();
  EXPECT_TRUE(project->CheckModell()) << messages.texts().join('|').toStdString();
}

TEST_F(ReceiverTest, RelationOfSeveralTablesGetsALinkTableInTheirMiddle) {
  const std::int32_t a = table("A", {"NR"}, 0);
  const std::int32_t b = table("B", {"NR"}, 100);
  const std::int32_t c = table("C", {"NR"}, 200);
  TMultiRelation10 p;
  InitMultiRelation10(p);
  p[1].Entity_ID = a;
  p[2].Entity_ID = b;
  p[3].Entity_ID = c;
  p[3].Cardinality = 3;
  receiver->AddRelation("LIEFERUNG_X", 3, p, "", {Rec("MENGE", "LIEFERT")});
  ASSERT_EQ(project->getEntityCount(), 4);
  const std::int32_t link = project->getTEntity(3)->getObject_ID();
  EXPECT_EQ(get(link)->getTop(), 100);
  EXPECT_EQ(get(link)->getKurzName(), "LIEFERUN");
  EXPECT_EQ(columns(link), (QStringList{"a_NR PK FK", "b_NR PK FK", "c_NR PK FK", "LIEFERT_MENGE"}));
  ASSERT_EQ(project->getRelationCount(), 3);
  EXPECT_EQ(project->getModell()->getRelation(2)->getName(), "C__LIEFERUN");
  EXPECT_EQ(project->getModell()->getRelation(2)->getParentCardinality(), 1);
  for (std::int32_t bad : {0, 11}) {
    receiver->AddRelation("NONE", bad, p, "", {});
    EXPECT_EQ(project->getEntityCount(), 4) << bad;
  }
}

TEST_F(ReceiverTest, UnknownTableNumbersAreReportedAndAddNothing) {
  const std::int32_t p = table("P", {"NR"});
  messages.clear();
  column(999, "X");
  receiver->AddRelationEx("R", "FK_R", 1, 2, p, 998, "", "", "", 1, {});
  EXPECT_EQ(project->getRelationCount(), 0);
  EXPECT_EQ(messages.entries().size(), 2);
}

// A host whose new logical models are real projects with a receiver.
class LogicalHost : public K::TransferHost {
 public:
  struct Model {
    std::unique_ptr<L::CProject> project = std::make_unique<L::CProject>();
    std::unique_ptr<L::CTransferReceiver> receiver;
  };
  std::vector<std::unique_ptr<Model>> models;
  LogicalHost() { K::InstallTransferHost(this); }
  ~LogicalHost() override { K::InstallTransferHost(nullptr); }
  QString SelectTarget() override { return DefDir + "firebird2.5.def"; }
  L::TransferTarget* NewLogicalModel(const QString& def) override {
    auto m = std::make_unique<Model>();
    m->project->Init(def);
    m->receiver = std::make_unique<L::CTransferReceiver>(*m->project);
    models.push_back(std::move(m));
    return models.back()->receiver.get();
  }
  void FreeLogicalModel(L::TransferTarget* target) override {
    std::erase_if(models, [&](const auto& m) { return m->receiver.get() == target; });
  }
};

TEST_F(ReceiverTest, ConceptualModelBecomesALogicalProjectThatSavesAndReadsBack) {
  LogicalHost host;
  K::CProject source;
  K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER", "NAME"});
  K::CAttrib* telefon = kunde->getAttrib(1);
  telefon->setMultiAttribut(true);
  telefon->setMultiAttributEntityName("TELEFONE");
  telefon->setMultiAttributRelationName("HAT_TELEFON");
  K::CEntity* artikel = ktest::AddEntity(source, "ARTIKEL", {"*ANR:INTEGER", "BEZ"});
  K::CEntity* bestellung = ktest::AddEntity(source, "BESTELLUNG", {"*BNR:INTEGER"});
  ktest::AddRelation(source, "gibt_auf", kunde, bestellung)->setChildCardinality(2);
  K::CRelation* mn = ktest::AddRelation(source, "enthaelt", bestellung, artikel);
  mn->setParentCardinality(3);
  mn->setChildCardinality(3);
  mn->getAttribliste().addAttrib(std::make_unique<K::CAttrib>(source.getDataBase_TypListe(), "MENGE", source.getCounter()));
  ktest::AddTernary(source, "liefert", kunde, artikel, bestellung)->setLabelname("Liefert");
  messages.clear();

  source.ERMTransfer();
  ASSERT_EQ(host.models.size(), 1u);
  EXPECT_EQ(messages.texts().last(), "Das ERM-Modell wurde erfolgreich portiert");
  L::CProject& logical = *host.models[0]->project;
  // KUNDE, ARTIKEL, BESTELLUNG, the link tables of the m:n and the ternary relation, TELEFONE.
  EXPECT_EQ(logical.getEntityCount(), 6);
  EXPECT_EQ(logical.getRelationCount(), 1 + 2 + 3 + 1);

  const QString path = TestEnvironment::Root() + "transfer.dbl";
  TestDialogService dialogs;
  dialogs.saveAnswer = path;
  QString saved;
  ASSERT_TRUE(logical.SaveAs(saved));
  L::CProject back;
  ASSERT_TRUE(back.OpenFile(path));
  ASSERT_EQ(back.getEntityCount(), logical.getEntityCount());
  QStringList before, after;
  for (L::CProject* p : {&logical, &back}) {
    QStringList& out2 = p == &logical ? before : after;
    for (const L::CEntity* t : p->getEntityList()) {
      QStringList cols;
      for (std::int32_t i = 0; i < t->getAttribCount(); ++i) cols << t->getAttrib(i)->getName();
      out2 << t->getName() + "(" + cols.join(',') + ")";
    }
    for (const L::CRelation* r : p->getRelationList()) out2 << r->getName() + "/" + r->getFK_Name();
    out2.sort();
  }
  EXPECT_EQ(after, before);
  EXPECT_TRUE(before.contains("TELEFONE(NAME,KNR)")) << before.join(' ').toStdString();
}

}  // namespace
