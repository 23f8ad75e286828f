#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include "catalog/L_DataBase_TypListe.h"
#include "conceptual/conceptual_fixtures.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Project.h"
#include "logical/script/L_ScriptFile.h"
#include "platform/RecordingMessageService.h"
#include "support/DiagramBuilder.h"
#include "support/BoxOverlap.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestDialogService.h"
#include "support/TestEnvironment.h"

namespace {

// Every name of the model the check holds once (tables, keys, checks, relations and foreign
// keys) and every column name of a table fits the target and occurs once (case ignored); a
// dialog's name check leaves the names as they are (its upper case aside), so OK without a
// change neither joins nor cuts them.
void ExpectNamesFitAndDiffer(const L::CProject& project) {
  const L::CDataBase_TypListe& catalogue = *project.getDataBase_TypListe();
  const std::int32_t maxLength = catalogue.getMaxNameLength();
  QHash<QString, QString> seen;
  auto note = [&](QHash<QString, QString>& names, const QString& what, const QString& name, bool valid) {
    SCOPED_TRACE((what + " " + name).toStdString());
    EXPECT_LE(name.size(), maxLength);
    if (valid) {
      QString checked = name;
      catalogue.MakeValidName(checked);
      EXPECT_EQ(checked, name.toUpper());
    }
    const QString key = name.toUpper();
    EXPECT_FALSE(names.contains(key)) << "also " << names.value(key).toStdString();
    names.insert(key, what);
  };
  for (const L::CEntity* t : project.getEntityList()) {
    note(seen, "table", t->getName(), true);
    note(seen, "key of " + t->getName(), t->getPKName(), true);
    QHash<QString, QString> columns;
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i) {
      const L::CAttrib* a = t->getAttrib(i);
      note(columns, "column of " + t->getName(), a->getName(), false);
      if (a->getCheck()) note(seen, "check of " + a->getName(), a->getCheckName(), true);
    }
  }
  for (const L::CRelation* r : project.getRelationList()) {
    note(seen, "relation", r->getName(), true);
    note(seen, "foreign key of " + r->getName(), r->getFK_Name(), true);
  }
}

class ReceiverTest : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  std::unique_ptr<L::CProject> project;
  std::unique_ptr<L::CTransferReceiver> receiver;

  ReceiverTest() {
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    use("firebird2.5.def");
  }
  // A new project for that definition, with its receiver.
  void use(const QString& def) {
    receiver.reset();
    project = std::make_unique<L::CProject>();
    project->Init(DefDir + def);
    receiver = std::make_unique<L::CTransferReceiver>(*project);
  }
  std::int32_t table(const QString& name, const QStringList& keys = {}, std::int32_t top = 0) {
    const std::int32_t id = receiver->AddEntity(name, "", "", "", false, 0, top, 0);
    for (const QString& k : keys) column(id, k, true);
    return id;
  }
  void column(std::int32_t table, const QString& name, bool key = false, std::int32_t code = T_INT,
              const QString& typeName = "INTEGER") {
    TAttribRec r;
    r.Name = name;
    r.PrimaryKey = key;
    r.NotNull = key;
    r.DataTypCode = code;
    r.DataTypName = typeName;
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
    r.DataTypCode = T_INT;
    return r;
  }
  // The type name and length of the table's column of that name.
  QString typeOf(std::int32_t id, const QString& name) {
    const L::CEntity* t = get(id);
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i) {
      const L::CAttrib* a = t->getAttrib(i);
      if (a->getName() == name) return a->getDataTypName() + QString("(%1)").arg(a->getDatentypLen1());
    }
    return "none";
  }
  QStringList relationNames() {
    QStringList out;
    for (const L::CRelation* r : project->getRelationList()) out << r->getName() + "/" + r->getFK_Name();
    return out;
  }
  void expectCheckPasses() {
    messages.clear();
    EXPECT_TRUE(project->CheckModell()) << messages.texts().join('|').toStdString();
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

// A column takes the type of its conceptual type's name where the target has one of that code,
// else the first of the code that does not number itself: never the last of the code, which
// made every INTEGER a SERIAL and every VCHAR a TEXT on PostgreSQL.
TEST_F(ReceiverTest, AttributeTypeIsTheNamedOneElseTheFirstThatDoesNotNumberItself) {
  // PostgreSQL's types with a self-numbering one first of its code.
  QList<QByteArray> lines = defDir.read("postgre_sql.def").split('\n');
  const auto at = [&](const char* name) {
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].trimmed() == name && lines[i + 1].trimmed() == "T_INT") return i;
    }
    return qsizetype(-1);
  };
  const qsizetype serial = at("SERIAL");
  const qsizetype bigint = at("BIGINT");
  ASSERT_GT(serial, bigint);
  lines.move(serial + 1, bigint);
  lines.move(serial + 1, bigint);
  defDir.write("serial_first.def", lines.join('\n'));

  struct Case {
    const char* def;
    std::int32_t code;
    const char* conceptual;
    const char* type;
  };
  const Case cases[] = {
      {"postgre_sql.def", T_INT, "INTEGER", "INTEGER"},
      {"postgre_sql.def", T_INT, "LONG", "BIGINT"},
      {"postgre_sql.def", T_VSTRING, "VCHAR", "CHARACTER VARYING"},
      {"postgre_sql.def", T_TIME, "TIME", "TIME"},
      {"postgre_sql.def", T_FLOAT, "FLOAT", "DOUBLE PRECISION"},
      {"postgre_sql.def", T_DATETIME, "TIMESTAMP", "TIMESTAMP"},
      {"informix.def", T_INT, "INTEGER", "INTEGER"},
      {"firebird3.0.def", T_INT, "INTEGER", "INTEGER"},
      {"sqlite.def", T_VSTRING, "vchar", "VARCHAR"},
      {"mySQL5.def", T_NUMERIC, "NUMERIC", "NUMERIC"},
      {"serial_first.def", T_INT, "LONG", "BIGINT"},
      {"serial_first.def", T_INT, "INTEGER", "INTEGER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.def) + " " + c.conceptual);
    use(c.def);
    const std::int32_t id = table("T");
    TAttribRec r;
    r.Name = "C";
    r.DataTypCode = c.code;
    r.DataTypName = c.conceptual;
    r.Length = 12;
    r.Scale = 3;
    r.Default.Int = 5;
    r.UniqueName = "UQ";
    receiver->AddAttribute(id, r, 0);
    const L::CAttrib* a = get(id)->getAttrib(0);
    EXPECT_EQ(a->getDataTypName(), c.type);
    EXPECT_EQ(a->getDatentypLen1(), 12);
    EXPECT_FALSE(a->getHasDefault());
    EXPECT_TRUE(a->getUnique());
    EXPECT_EQ(a->getUniqueName(), "UQ");
  }
  // Whether the target has a type of a code still counts every type of it.
  use("postgre_sql.def");
  const L::CDataBase_TypListe* catalogue = project->getDataBase_TypListe();
  for (std::int32_t code = 0; code <= kTypeCodeCount + 1; ++code) {
    EXPECT_EQ(receiver->HasDataType(code), catalogue->getFirstDataTypIndexOfCode(code) >= 0) << code;
  }
  EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(ReceiverTest, ManyToManyBecomesALinkTableWithTwoRelations) {
  const std::int32_t p = table("KUNDE", {"KNR"});
  const std::int32_t c = table("ARTIKEL", {"ANR"});
  receiver->AddRelationEx("KAUFT", "kauft", 2, 3, p, c, "", "", "", 1, {Rec("MENGE")}, false);
  ASSERT_EQ(project->getEntityCount(), 3);
  const std::int32_t link = project->getTEntity(2)->getObject_ID();
  EXPECT_EQ(get(link)->getName(), "KAUFT");
  EXPECT_EQ(get(link)->getKurzName(), "kauft");
  EXPECT_EQ(columns(link), (QStringList{"KNR PK FK", "MENGE", "ANR PK FK"}));
  ASSERT_EQ(project->getRelationCount(), 2);
  const L::CRelation* first = project->getModell()->getRelation(0);
  const L::CRelation* second = project->getModell()->getRelation(1);
  EXPECT_EQ(first->getName(), "KUNDE_KAUFT");
  EXPECT_EQ(first->getFK_Name(), "FK_KUNDE_KAUFT");
  EXPECT_EQ(first->getParentCardinality(), 1);
  EXPECT_EQ(first->getChildCardinality(), 3);
  EXPECT_EQ(second->getParentCardinality(), 0);
  EXPECT_EQ(second->getChildCardinality(), 2);
  // The relation attribute is a column of the link table, never one of the relation's pairs.
  EXPECT_EQ(first->getAttrib_ID_Count(), 1);
  EXPECT_TRUE(first->getPKTransfer());
}

// A relation handed over weak is marked weak, as the relation dialog marks the one that
// identifies its child; the relations of a link table never are.
TEST_F(ReceiverTest, ARelationHandedOverWeakIsMarkedWeak) {
  const struct {
    const char* what;
    std::int32_t parentCardinality, childCardinality;
    bool weak;
    QList<bool> marked;
  } cases[] = {
      {"weak one to many", 1, 2, true, {true}},
      {"plain one to many", 1, 2, false, {false}},
      {"many to many, asked weak", 2, 3, true, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    use("firebird2.5.def");
    const std::int32_t p = table("AUFTRAG", {"ANR"});
    const std::int32_t w = receiver->AddEntity("POSTEN", "", "", "", true, 0, 0, 0);
    column(w, "PNR", true);
    receiver->AddRelationEx("ENTHAELT", "FK_ENTHAELT", c.parentCardinality, c.childCardinality, p, w, "", "", "", 1,
                            {}, c.weak);
    QList<bool> marked;
    for (const L::CRelation* r : project->getRelationList()) marked << r->getWeakRelation();
    EXPECT_EQ(marked, c.marked);
  }
}

TEST_F(ReceiverTest, OneToManyCopiesTheKeysIntoTheChildRenamingCollisions) {
  const std::int32_t p = table("KUNDE", {"NR", "FILIALE"});
  const std::int32_t c = table("BESTELLUNG", {"NR"});
  column(c, "filiale");
  column(c, "KUNDE_FILIALE");
  receiver->AddRelationEx("bestellt", "fk_bestellt", 1, 2, p, c, "", "", "", 3, {Rec("NR")}, false);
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
  receiver->AddRelationEx("hat", "fk_hat", 1, 2, kunde, notiz, "", "", "", 1, {}, false);
  const std::int32_t anhang = table("ANHANG", {"NR"});
  receiver->AddRelationEx("haengt", "fk_haengt", 1, 2, notiz, anhang, "", "", "", 1, {}, false);
  receiver->AddRelationEx("verweist", "verweist", 2, 3, notiz, kunde, "", "", "", 1, {}, false);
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

// A SERIAL key's copy in the child holds the parent's numbers and takes the plain integer type.
TEST_F(ReceiverTest, ASerialKeyIsCopiedAsAPlainInteger) {
  use("postgre_sql.def");
  const std::int32_t p = table("KUNDE");
  column(p, "KNR", true, T_INT, "SERIAL");
  const std::int32_t c = table("AUFTRAG", {"ANR"});
  receiver->AddRelationEx("gibt", "fk_gibt", 1, 2, p, c, "", "", "", 1, {}, false);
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
  receiver->AddRelationEx("erteilt", "fk_erteilt", 1, 2, kunde, auftrag, "", "", "", 1, {}, false);
  receiver->AddRelationEx("kauft", "kauft", 2, 3, kunde, artikel, "", "", "", 1, {}, false);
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

// Each participant's relation has the participant's choice on its child side; on its parent
// side "C" where the participant is optional and "Exakt" where it is mandatory.
TEST_F(ReceiverTest, RelationOfSeveralTablesGetsALinkTableInTheirMiddle) {
  const std::int32_t a = table("A", {"NR"}, 0);
  const std::int32_t b = table("B", {"NR"}, 100);
  const std::int32_t c = table("C", {"NR"}, 200);
  const std::int32_t d = table("D", {"NR"}, 300);
  TMultiRelation10 p;
  InitMultiRelation10(p);
  const std::int32_t ids[] = {a, b, c, d};
  const std::int32_t chosen[] = {0, 1, 2, 3};  // C, 1, CM, M
  for (int i = 0; i < 4; ++i) {
    p[i + 1].Entity_ID = ids[i];
    p[i + 1].Cardinality = chosen[i];
  }
  receiver->AddRelation("LIEFERUNG_X", 4, p, "", {Rec("MENGE", "LIEFERT")});
  ASSERT_EQ(project->getEntityCount(), 5);
  const std::int32_t link = project->getTEntity(4)->getObject_ID();
  EXPECT_EQ(get(link)->getTop(), 150);
  EXPECT_EQ(get(link)->getKurzName(), "LIEFERUN");
  EXPECT_EQ(columns(link), (QStringList{"a_NR PK FK", "b_NR PK FK", "c_NR PK FK", "d_NR PK FK", "LIEFERT_MENGE"}));
  ASSERT_EQ(project->getRelationCount(), 4);
  EXPECT_EQ(project->getModell()->getRelation(2)->getName(), "C_LIEFERUN");
  QStringList codes;
  for (std::int32_t i = 0; i < 4; ++i) {
    const L::CRelation* r = project->getModell()->getRelation(i);
    codes << QString("%1:%2").arg(r->getParentCardinality()).arg(r->getChildCardinality());
  }
  EXPECT_EQ(codes, (QStringList{"0:0", "1:1", "0:2", "1:3"}));
  for (std::int32_t bad : {0, 11}) {
    receiver->AddRelation("NONE", bad, p, "", {});
    EXPECT_EQ(project->getEntityCount(), 5) << bad;
  }
}

TEST_F(ReceiverTest, UnknownTableNumbersAreReportedAndAddNothing) {
  const std::int32_t p = table("P", {"NR"});
  messages.clear();
  column(999, "X");
  receiver->AddRelationEx("R", "FK_R", 1, 2, p, 998, "", "", "", 1, {}, false);
  EXPECT_EQ(project->getRelationCount(), 0);
  EXPECT_EQ(messages.entries().size(), 2);
}

// Tables the transfer makes beside the entities' own get a key name: "PK_" and their name, cut
// to the target's longest name as the table dialog cuts its proposal; a table name made longer
// than the target takes is cut too.
TEST_F(ReceiverTest, LinkAndMultiValuedTablesGetAKeyName) {
  const QString longName = QString("LIEFERBEZIEHUNG_ZWISCHEN_LAGERN_X");  // 33 > 31 characters
  const QString cutName = longName.left(31);
  struct Case {
    const char* what;
    std::function<void(std::int32_t, std::int32_t)> make;
    QString table;
    QString pkName;
  };
  const Case cases[] = {
      {"many to many", [&](std::int32_t p, std::int32_t c) {
         receiver->AddRelationEx("KAUFT", "FK_KAUFT", 2, 3, p, c, "", "", "", 1, {}, false);
       }, "KAUFT", "PK_KAUFT"},
      {"many to many, long name", [&](std::int32_t p, std::int32_t c) {
         receiver->AddRelationEx(longName, "FK_L", 2, 3, p, c, "", "", "", 1, {}, false);
       }, cutName, ("PK_" + cutName).left(31)},
      {"ternary", [&](std::int32_t p, std::int32_t c) {
         TMultiRelation10 m;
         InitMultiRelation10(m);
         m[1].Entity_ID = p;
         m[2].Entity_ID = c;
         m[3].Entity_ID = receiver->AddEntity("LAGER", "LAGER", "PK_LNR", "", false, 0, 0, 0);
         column(m[3].Entity_ID, "LNR", true);
         receiver->AddRelation("LIEFERT", 3, m, "", {});
       }, "LIEFERT", "PK_LIEFERT"},
      {"multi-valued attribute", [&](std::int32_t p, std::int32_t) {
         const std::int32_t id = receiver->AddEntity("TELEFONE", "telefone", "", "", true, 0, 0, 0);
         column(id, "TELEFON", true, T_STRING, "CHAR");
         receiver->AddRelationEx("HAT_TELEFON", "FK_HAT_TELEFON", 1, 2, p, id, "", "", "", 1, {}, false);
       }, "TELEFONE", "PK_TELEFONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use("firebird3.0.def");
    ASSERT_EQ(project->getDataBase_TypListe()->getMaxNameLength(), 31);
    const std::int32_t p = receiver->AddEntity("KUNDE", "KUNDE", "PK_KNR", "", false, 0, 0, 0);
    column(p, "KNR", true);
    const std::int32_t a = receiver->AddEntity("ARTIKEL", "ARTIKEL", "PK_ANR", "", false, 0, 0, 0);
    column(a, "ANR", true);
    c.make(p, a);
    const L::CEntity* made = project->getTEntity(project->getEntityCount() - 1);
    EXPECT_EQ(made->getName(), c.table);
    EXPECT_EQ(made->getPKName(), c.pkName);
    expectCheckPasses();
  }
}

// Relation attributes are typed by their type code as entity attributes are: the conceptual
// type name ("VCHAR") is no type of any target, and looking it up raised an error box and left
// a column of the wrong type.
TEST_F(ReceiverTest, RelationAttributesAreTypedByTheirCode) {
  struct Case {
    const char* what;
    std::int32_t parentCardinality;
    bool ternary;
    QString column;
  };
  const Case cases[] = {
      {"many to many", 2, false, "BEMERKUNG"},
      {"one to many", 1, false, "BEMERKUNG"},
      {"ternary", 2, true, "LIEFERT_BEMERKUNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use("postgre_sql.def");
    const std::int32_t p = table("KUNDE", {"KNR"});
    const std::int32_t a = table("ARTIKEL", {"ANR"});
    TAttribRec text = Rec("BEMERKUNG", "LIEFERT");
    text.DataTypName = "VCHAR";
    text.DataTypCode = T_VSTRING;
    text.Length = 200;
    TAttribRec number = Rec("MENGE", "LIEFERT");
    number.DataTypName = "";  // the ternary relation's records came without a name before
    messages.clear();
    if (c.ternary) {
      TMultiRelation10 m;
      InitMultiRelation10(m);
      m[1].Entity_ID = p;
      m[2].Entity_ID = a;
      m[3].Entity_ID = table("LAGER", {"LNR"});
      receiver->AddRelation("LIEFERT", 3, m, "", {text, number});
    } else {
      receiver->AddRelationEx("KAUFT", "FK_KAUFT", c.parentCardinality, 3, p, a, "", "", "", 1, {text, number}, false);
    }
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
    const std::int32_t holder = project->getTEntity(project->getEntityCount() - 1)->getObject_ID();
    EXPECT_EQ(typeOf(holder, c.column), "CHARACTER VARYING(200)");
    EXPECT_EQ(typeOf(holder, c.ternary ? "LIEFERT_MENGE" : "MENGE"), "BIGINT(0)");
  }
}

// A relation attribute ticked as key joins an entity's table outside its key, which every
// relation into and out of the table references; only a table made for the relation takes it
// into its key. Its unique constraint only a many-to-many link table keeps.
TEST_F(ReceiverTest, ARelationAttributesKeyTickCountsOnlyInTheRelationsOwnTable) {
  struct Case {
    const char* what;
    std::int32_t parentCardinality, childCardinality;
    bool self, ternary;
    QStringList holderColumns;
    std::string unique;  // STATUS's unique flag and name as the holder keeps them
  };
  const Case cases[] = {
      {"one to many", 1, 2, false, false, {"ANR PK", "TNR FK", "STATUS"}, ""},
      {"one to one", 0, 1, false, false, {"ANR PK", "TNR FK", "STATUS"}, ""},
      {"self, one to C", 1, 0, true, false, {"TNR PK", "teil_TNR FK", "STATUS"}, ""},
      {"many to many", 2, 3, false, false, {"TNR PK FK", "STATUS PK", "ANR PK FK"}, "UNIQUE UQ_STATUS"},
      {"ternary", 2, 0, false, true, {"teil_TNR PK FK", "art_ANR PK FK", "lager_LNR PK FK", "X_STATUS PK"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use("postgre_sql.def");
    const std::int32_t teil = table("TEIL", {"TNR"});
    const std::int32_t other = c.self ? teil : table("ART", {"ANR"});
    TAttribRec status = Rec("STATUS", "X");
    status.PrimaryKey = status.NotNull = status.Unique = true;
    status.UniqueName = "UQ_STATUS";
    if (c.ternary) {
      TMultiRelation10 m;
      InitMultiRelation10(m);
      m[1].Entity_ID = teil;
      m[2].Entity_ID = other;
      m[3].Entity_ID = table("LAGER", {"LNR"});
      receiver->AddRelation("X", 3, m, "", {status});
    } else {
      receiver->AddRelationEx("X", "FK_X", c.parentCardinality, c.childCardinality, teil, other, "", "", "", 1,
                              {status}, false);
    }
    // The last table: the link table where one was made, else the child.
    const L::CEntity* holder = project->getTEntity(project->getEntityCount() - 1);
    EXPECT_EQ(columns(holder->getObject_ID()), c.holderColumns);
    for (std::int32_t i = 0; i < holder->getAttribCount(); ++i) {
      const L::CAttrib* a = holder->getAttrib(i);
      if (a->getName().endsWith("STATUS")) {
        EXPECT_TRUE(a->isNotNull());
        EXPECT_EQ((QString(a->getUnique() ? "UNIQUE " : "") + a->getUniqueName()).toStdString(), c.unique);
      }
    }
    expectCheckPasses();
  }
}

// The attribute dialog proposes "CH_" + the attribute's name, so relations with an attribute of
// one name bring checks of one name, which the ERM check does not compare: the later ones give
// way, case ignored, and the model passes its check.
TEST_F(ReceiverTest, RelationAttributeChecksGiveWayToChecksOfTheModel) {
  use("postgre_sql.def");
  const std::int32_t kunde = table("KUNDE", {"KNR"});
  TAttribRec own = Rec("MENGE");
  own.CheckAttribute = true;
  own.CheckName = "CH_MENGE";
  own.CheckBedingung = "MENGE > 0";
  receiver->AddAttribute(kunde, own, 0);
  const std::int32_t artikel = table("ARTIKEL", {"ANR"});
  const std::int32_t lager = table("LAGER", {"LNR"});
  auto menge = [](const QString& checkName) {
    TAttribRec r = Rec("MENGE", "LIEFERT");
    r.CheckAttribute = true;
    r.CheckName = checkName;
    r.CheckBedingung = "MENGE > 0";
    return r;
  };
  receiver->AddRelationEx("KAUFT", "FK_KAUFT", 2, 3, kunde, artikel, "", "", "", 1, {menge("CH_MENGE")}, false);
  receiver->AddRelationEx("BESTELLT", "FK_BESTELLT", 1, 2, kunde, lager, "", "", "", 1, {menge("ch_menge")}, false);
  TMultiRelation10 m;
  InitMultiRelation10(m);
  m[1].Entity_ID = kunde;
  m[2].Entity_ID = artikel;
  m[3].Entity_ID = lager;
  receiver->AddRelation("LIEFERT", 3, m, "", {menge("CH_MENGE")});
  QStringList checks;
  for (std::int32_t i = 0; i < project->getEntityCount(); ++i) {
    const L::CEntity* t = project->getTEntity(i);
    for (std::int32_t k = 0; k < t->getAttribCount(); ++k) {
      const L::CAttrib* a = t->getAttrib(k);
      if (a->getCheck()) checks << t->getName() + "." + a->getName() + " " + a->getCheckName() + ": " + a->getCheckText();
    }
  }
  EXPECT_EQ(checks, QStringList({"KUNDE.MENGE CH_MENGE: MENGE > 0", "LAGER.MENGE ch_menge_3: MENGE > 0",
                                 "KAUFT.MENGE CH_MENGE_2: MENGE > 0",
                                 "LIEFERT.LIEFERT_MENGE CH_MENGE_4: LIEFERT_MENGE > 0"}))
      << checks.join('|').toStdString();
  expectCheckPasses();
}

// A many-to-many relation of a table with itself (a bill of materials) makes two relations;
// the second one's names get "_2", or the check refuses them as one name twice.
TEST_F(ReceiverTest, SelfManyToManyNamesItsSecondRelationApart) {
  const std::int32_t teil = receiver->AddEntity("TEIL", "TEIL", "PK_TNR", "", false, 0, 0, 0);
  column(teil, "TNR", true);
  receiver->AddRelationEx("STUECKLISTE", "FK_STUECKLISTE", 3, 3, teil, teil, "", "", "", 1, {}, false);
  EXPECT_EQ(relationNames(), (QStringList{"TEIL_FK_STUECKLISTE/FK_TEIL_FK_STUECKLISTE",
                                          "TEIL_FK_STUECKLISTE_2/FK_TEIL_FK_STUECKLISTE_2"}));
  EXPECT_EQ(columns(project->getTEntity(1)->getObject_ID()), (QStringList{"TNR PK FK", "TEIL_TNR PK FK"}));
  expectCheckPasses();
}

// A table the transfer makes gets a short name as a new table does, and none that an earlier
// table has (case ignored): its last characters give way to a number within 8 characters. The
// relations of a many-to-many link table keep the whole foreign-key name; those of a ternary
// relation's table take its short name, so they stay apart too.
TEST_F(ReceiverTest, ShortNamesAreMadeAsForANewTableAndNeverRepeat) {
  const std::int32_t kunde = receiver->AddEntity("KUNDE", "PRUEFUNG", "PK_KNR", "", false, 0, 0, 0);
  column(kunde, "KNR", true);
  const std::int32_t artikel = receiver->AddEntity("ARTIKEL", "ARTIKEL", "PK_ANR", "", false, 0, 0, 0);
  column(artikel, "ANR", true);
  const std::int32_t kunde2 = receiver->AddEntity("KUNDE2", "pruefung", "PK_K2", "", false, 0, 0, 0);
  column(kunde2, "K2", true);
  receiver->AddEntity("ART", "ART", "", "", false, 0, 0, 0);
  receiver->AddRelationEx("KAUFT", "fk_kunde_artikel", 2, 3, kunde, artikel, "", "", "", 1, {}, false);
  receiver->AddRelationEx("MERKT", "FK_KUNDE_ART_M", 2, 3, kunde, artikel, "", "", "", 1, {}, false);
  receiver->AddRelationEx("BEWERTET", "FK-Kunde Artikel", 2, 3, kunde, artikel, "", "", "", 1, {}, false);
  TMultiRelation10 m;
  InitMultiRelation10(m);
  m[1].Entity_ID = kunde;
  m[2].Entity_ID = artikel;
  m[3].Entity_ID = kunde2;
  receiver->AddRelation("PRUEFUNGEN", 3, m, "", {});
  receiver->AddRelation("PRUEFUNGSPLAN", 3, m, "", {});
  const std::int32_t telefone = receiver->AddEntity("TELEFON-NUMMERN", "telefon_", "", "", true, 0, 0, 0);
  column(telefone, "TELEFON", true, T_STRING, "CHAR");
  receiver->AddEntity("TELEFON", "TELEFON_", "", "", true, 0, 0, 0);
  QStringList shortNames;
  for (const L::CEntity* t : project->getEntityList()) shortNames << t->getName() + ":" + t->getKurzName();
  EXPECT_EQ(shortNames, (QStringList{"KUNDE:PRUEFUNG", "ARTIKEL:ARTIKEL", "KUNDE2:pruefun2", "ART:ART",
                                     "KAUFT:fkkunde", "MERKT:fkkunde2", "BEWERTET:fk_kunde", "PRUEFUNGEN:PRUEFUN3",
                                     "PRUEFUNGSPLAN:PRUEFUN4", "TELEFON-NUMMERN:telefon_", "TELEFON:TELEFON2"}));
  const QStringList relations = relationNames();
  EXPECT_EQ(relations.mid(0, 4), (QStringList{"KUNDE_FK_KUNDE_ARTIKEL/FK_KUNDE_FK_KUNDE_ARTIKEL",
                                               "ARTIKEL_FK_KUNDE_ARTIKEL/FK_ARTIKEL_FK_KUNDE_ARTIKEL",
                                               "KUNDE_FK_KUNDE_ART_M/FK_KUNDE_FK_KUNDE_ART_M",
                                               "ARTIKEL_FK_KUNDE_ART_M/FK_ARTIKEL_FK_KUNDE_ART_M"}));
  EXPECT_EQ(relations.mid(6), (QStringList{"KUNDE_PRUEFUN3/FK_KUNDE_PRUEFUN3",
                                           "ARTIKEL_PRUEFUN3/FK_ARTIKEL_PRUEFUN3",
                                           "KUNDE2_PRUEFUN3/FK_KUNDE2_PRUEFUN3",
                                           "KUNDE_PRUEFUN4/FK_KUNDE_PRUEFUN4",
                                           "ARTIKEL_PRUEFUN4/FK_ARTIKEL_PRUEFUN4",
                                           "KUNDE2_PRUEFUN4/FK_KUNDE2_PRUEFUN4"}));
  expectCheckPasses();
}

// Two entities keyed alike hand over one key name; the later table takes its own, and where
// that one is taken too, its last characters give way to a number.
TEST_F(ReceiverTest, AKeyNameAnEarlierTableHasGivesWayToTheTablesOwn) {
  use("firebird3.0.def");
  const QString longName = "BESTELLUNGSPOSITIONEN_DES_KUNDEN";  // 32 characters
  const QString longKey = "PK_KUNDENNUMMER_DER_HAUPTFILIALE";  // "PK_" and a 29-character key
  struct Case {
    QString table;
    QString given;
    QString pkName;
  };
  const Case cases[] = {
      {"KUNDE", "PK_ID", "PK_ID"},
      {"ARTIKEL", "PK_ID", "PK_ARTIKEL"},
      {"LAGER", "PK_NR", "PK_NR"},
      {longName, "PK_Id", ("PK_" + longName).left(31)},
      // Cut to 31 characters, a name that begins alike proposes the same key name once more.
      // The cut leaves no "_" before the number.
      {longName.left(30) + "XY", "PK_ID", ("PK_" + longName).left(28) + "_2"},
      {"ORT", "PK_ID_2", "PK_ID_2"},
      // A key name handed over too long is taken as cut: cut, the later one is the earlier's.
      {"FILIALE", longKey, longKey.left(31)},
      {"LIEFERANT", longKey, "PK_LIEFERANT"},
  };
  for (const Case& c : cases) {
    const std::int32_t id = receiver->AddEntity(c.table, "", c.given, "", false, 0, 0, 0);
    column(id, "ID", true);
    EXPECT_EQ(get(id)->getPKName(), c.pkName) << c.table.toStdString();
  }
}

// An entity drawn without key attributes (a log table) becomes a table with the key name a new
// table proposes, and the script writes no key clause for it: the check took it for a table
// whose key the user forgot to name.
TEST_F(ReceiverTest, ATableWithoutKeyColumnsGetsTheKeyNameANewTableProposes) {
  const QString longest = "PROTOKOLL_DER_AENDERUNGEN_IM_L";  // 30 characters
  // Eleven tables of one year each whose key names are cut to one: the number's second digit
  // takes one more character off the stem.
  const QString yearly = "AENDERUNGSPROTOKOLL_DER_JAHR";  // 28 characters
  QStringList years;
  for (int year = 10; year <= 20; ++year) years << yearly + QString::number(year);
  QStringList yearKeys{"PK_AENDERUNGSPROTOKOLL_DER_JAHR"};
  for (int n = 2; n <= 9; ++n) yearKeys << "PK_AENDERUNGSPROTOKOLL_DER_JA_" + QString::number(n);
  yearKeys << "PK_AENDERUNGSPROTOKOLL_DER_J_10" << "PK_AENDERUNGSPROTOKOLL_DER_J_11";
  struct Case {
    const char* def;
    QStringList tables;
    QStringList keyNames;
  };
  const Case cases[] = {
      {"firebird3.0.def", {"PROTOKOLL"}, {"PK_PROTOKOLL"}},
      {"postgre_sql.def", {"PROTOKOLL", "PK_PROTOKOLL"}, {"PK_PROTOKOLL", "PK_PK_PROTOKOLL_2"}},
      // Cut to the target's length, the two proposals are one: the later gives way.
      {"oracle2.def", {longest, longest.left(29) + "X"}, {"PK_PROTOKOLL_DER_AENDERUNGEN_I", "PK_PROTOKOLL_DER_AENDERUNGEN_2"}},
      {"sqlite.def", {"PROTOKOLL"}, {"PK_PROTOKOLL"}},
      {"firebird2.5.def", years, yearKeys},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.def);
    use(c.def);
    QStringList keyNames;
    for (const QString& name : c.tables) {
      const std::int32_t id = receiver->AddEntity(name, "", "", "", false, 0, 0, 0);
      column(id, "EINTRAG", false, T_STRING, "CHAR");
      keyNames << get(id)->getPKName();
    }
    EXPECT_EQ(keyNames, c.keyNames);
    for (std::int32_t i = 0; i < project->getEntityCount(); ++i) {
      L::ScriptFile f;
      project->getModell()->writeEntitySQL(f, "", "", i, true);
      EXPECT_FALSE(f.text().contains("PRIMARY KEY")) << f.text().toStdString();
    }
    expectCheckPasses();
  }
}

// Names are compared without regard to case on both sides: a name taken in lower case makes
// the same name in upper case give way, and the other way round.
TEST_F(ReceiverTest, TakenNamesAreComparedWithoutCaseOnBothSides) {
  use("postgre_sql.def");
  const std::int32_t lower = receiver->AddEntity("KUNDE", "", "pk_id", "", false, 0, 0, 0);
  column(lower, "ID", true);
  TAttribRec menge = Rec("MENGE");
  menge.CheckAttribute = true;
  menge.CheckName = "ch_menge";
  menge.CheckBedingung = "MENGE > 0";
  receiver->AddAttribute(lower, menge, 0);
  const std::int32_t upper = receiver->AddEntity("ARTIKEL", "", "PK_ID", "", false, 0, 0, 0);
  column(upper, "ID", true);
  const std::int32_t again = receiver->AddEntity("LAGER", "", "Pk_Artikel", "", false, 0, 0, 0);
  column(again, "ID", true);
  menge.CheckName = "CH_MENGE";
  receiver->AddRelationEx("BESTELLT", "FK_BESTELLT", 1, 2, lower, upper, "", "", "", 1, {menge}, false);
  EXPECT_EQ(get(lower)->getPKName(), "pk_id");
  EXPECT_EQ(get(upper)->getPKName(), "PK_ARTIKEL");
  EXPECT_EQ(get(again)->getPKName(), "PK_LAGER");
  EXPECT_EQ(columns(upper), (QStringList{"ID PK", "kunde_ID FK", "MENGE"}));
  EXPECT_EQ(get(upper)->getAttrib(2)->getCheckName(), "CH_MENGE_2");
  expectCheckPasses();
}

// Every name the transfer composes fits the target's longest name and is one the model does
// not have yet: cut without leaving "_" at its end, then numbered within the length. Composed
// relation names join their parts with one "_", as the relation dialog keeps them.
TEST_F(ReceiverTest, ComposedNamesFitTheTargetAndNeverRepeat) {
  const auto checkNames = [&] {
    QStringList out;
    for (const L::CEntity* t : project->getEntityList()) {
      for (std::int32_t k = 0; k < t->getAttribCount(); ++k) {
        if (t->getAttrib(k)->getCheck()) out << t->getAttrib(k)->getCheckName();
      }
    }
    return out;
  };
  const auto lastTable = [&] {
    const L::CEntity* t = project->getTEntity(project->getEntityCount() - 1);
    return QStringList{t->getName() + ":" + t->getPKName()} + columns(t->getObject_ID());
  };
  const auto checked = [](const QString& name, const QString& checkName) {
    TAttribRec r = Rec(name);
    r.CheckAttribute = true;
    r.CheckName = checkName;
    r.CheckBedingung = name + " > 0";
    return r;
  };
  const QString longKey = "KUNDENNUMMER_DER_HAUPTFILIALE";  // 29 characters
  const QString label = "LIEFERT_AN_DEN_GROSSHANDEL_NORD";  // 31 characters
  struct Case {
    const char* what;
    const char* def;
    std::function<QStringList()> make;
    QStringList names;
  };
  const Case cases[] = {
      {"many to many with the dialog's names, Firebird", "firebird3.0.def", [&] {
         receiver->AddRelationEx("BESTELLUNG_ARTIKEL", "FK_BESTELLUNG_ARTIKEL", 3, 3, table("BESTELLUNG", {"BNR"}),
                                 table("ARTIKEL", {"ANR"}), "", "", "", 1, {}, false);
         return relationNames();
       }, {"BESTELLUNG_FK_BESTELLUNG_ARTIKE/FK_BESTELLUNG_FK_BESTELLUNG_ART",
           "ARTIKEL_FK_BESTELLUNG_ARTIKEL/FK_ARTIKEL_FK_BESTELLUNG_ARTIKE"}},
      {"many to many with the dialog's names, Oracle", "oracle2.def", [&] {
         receiver->AddRelationEx("BESTELLUNG_ARTIKEL", "FK_BESTELLUNG_ARTIKEL", 3, 3, table("BESTELLUNG", {"BNR"}),
                                 table("ARTIKEL", {"ANR"}), "", "", "", 1, {}, false);
         return relationNames();
       }, {"BESTELLUNG_FK_BESTELLUNG_ARTIK/FK_BESTELLUNG_FK_BESTELLUNG_AR",
           "ARTIKEL_FK_BESTELLUNG_ARTIKEL/FK_ARTIKEL_FK_BESTELLUNG_ARTIK"}},
      {"names cut alike", "firebird3.0.def", [&] {
         const std::int32_t p = table("BESTELLUNG", {"BNR"});
         const std::int32_t c = table("ARTIKEL", {"ANR"});
         receiver->AddRelationEx("ENTHAELT", "FK_BESTELLUNG_ARTIKEL_A", 3, 3, p, c, "", "", "", 1, {}, false);
         receiver->AddRelationEx("MERKT", "FK_BESTELLUNG_ARTIKEL_B", 3, 3, p, c, "", "", "", 1, {}, false);
         return relationNames().mid(2, 1);
       }, {"BESTELLUNG_FK_BESTELLUNG_ARTI_2/FK_BESTELLUNG_FK_BESTELLUNG_A_2"}},
      {"a self relation's second name meets a drawn one", "postgre_sql.def", [&] {
         const std::int32_t vertrag = table("VERTRAG", {"VNR"});
         receiver->AddRelationEx("HAT", "FK_HAT", 3, 3, vertrag, vertrag, "", "", "", 1, {}, false);
         receiver->AddRelationEx("HAT_2", "FK_HAT_2", 3, 3, vertrag, table("PARTNER", {"PNR"}), "", "", "", 1, {},
                                 false);
         return relationNames();
       }, {"VERTRAG_FK_HAT/FK_VERTRAG_FK_HAT", "VERTRAG_FK_HAT_2/FK_VERTRAG_FK_HAT_2",
           "VERTRAG_FK_HAT_2_2/FK_VERTRAG_FK_HAT_2_2", "PARTNER_FK_HAT_2/FK_PARTNER_FK_HAT_2"}},
      {"a drawn relation meets a composed name", "postgre_sql.def", [&] {
         const std::int32_t kunde = table("KUNDE", {"KNR"});
         const std::int32_t artikel = table("ARTIKEL", {"ANR"});
         receiver->AddRelationEx("KAUFT", "FK_KAUFT", 3, 3, kunde, artikel, "", "", "", 1, {}, false);
         receiver->AddRelationEx("KUNDE_FK_KAUFT", "FK_KUNDE_FK_KAUFT", 1, 2, kunde, artikel, "", "", "", 1, {}, false);
         return relationNames().mid(2);
       }, {"KUNDE_FK_KAUFT_2/FK_KUNDE_FK_KAUFT_2"}},
      {"a table name made of two table names", "firebird3.0.def", [&] {
         receiver->AddRelationEx("", "FK_L", 3, 3, table("BESTELLPOSITION_DES_KUNDEN", {"BNR"}),
                                 table("ARTIKEL_IM_LAGER", {"ANR"}), "", "", "", 1, {}, false);
         return QStringList{project->getTEntity(2)->getName(), project->getTEntity(2)->getPKName()};
       }, {"BESTELLPOSITION_DES_KUNDEN_ARTI", "PK_BESTELLPOSITION_DES_KUNDEN_A"}},
      {"a relation's name that a table has", "postgre_sql.def", [&] {
         const std::int32_t kunde = table("KUNDE", {"KNR"});
         receiver->AddRelationEx("ARTIKEL", "FK_KAUFT", 3, 3, kunde, table("ARTIKEL", {"ANR"}), "", "", "", 1, {},
                                 false);
         return lastTable();
       }, {"ARTIKEL_2:PK_ARTIKEL_2", "KNR PK FK", "ANR PK FK"}},
      {"check names of relation attributes, cut and numbered", "firebird3.0.def", [&] {
         const std::int32_t kunde = table("KUNDE", {"KNR"});
         const std::int32_t artikel = table("ARTIKEL", {"ANR"});
         const TAttribRec r = checked("MENGE", "CH_MENGE_VERWALTUNGSSTAMMDATEN");
         receiver->AddRelationEx("KAUFT", "FK_KAUFT", 3, 3, kunde, artikel, "", "", "", 1, {r}, false);
         receiver->AddRelationEx("MERKT", "FK_MERKT", 3, 3, kunde, artikel, "", "", "", 1, {r}, false);
         return checkNames();
       }, {"CH_MENGE_VERWALTUNGSSTAMMDATEN", "CH_MENGE_VERWALTUNGSSTAMMDATE_2"}},
      {"the same on Oracle", "oracle2.def", [&] {
         const std::int32_t kunde = table("KUNDE", {"KNR"});
         const std::int32_t artikel = table("ARTIKEL", {"ANR"});
         const TAttribRec r = checked("MENGE", "CH_MENGE_VERWALTUNGSSTAMMDATEN_DES_LAGERS");
         receiver->AddRelationEx("KAUFT", "FK_KAUFT", 3, 3, kunde, artikel, "", "", "", 1, {r}, false);
         receiver->AddRelationEx("MERKT", "FK_MERKT", 3, 3, kunde, artikel, "", "", "", 1, {r}, false);
         return checkNames();
       }, {"CH_MENGE_VERWALTUNGSSTAMMDATEN", "CH_MENGE_VERWALTUNGSSTAMMDAT_2"}},
      {"a multi-valued attribute's check after a relation attribute's", "postgre_sql.def", [&] {
         const std::int32_t kunde = table("KUNDE", {"KNR"});
         receiver->AddRelationEx("KAUFT", "FK_KAUFT", 3, 3, kunde, table("ARTIKEL", {"ANR"}), "", "", "", 1,
                                 {checked("MENGE", "CH_MENGE")}, false);
         const std::int32_t multi = receiver->AddEntity("KUNDE_MENGE", "kunde_me", "", "", true, 0, 0, 0);
         TAttribRec r = checked("MENGE", "CH_MENGE");
         r.PrimaryKey = r.NotNull = true;
         receiver->AddAttribute(multi, r, 0);
         receiver->AddRelationEx("REL_KUNDE_MENGE", "FK_REL_KUNDE_MENGE", 1, 2, kunde, multi, "", "", "", 1, {}, false);
         return checkNames();
       }, {"CH_MENGE", "CH_MENGE_2"}},
      {"an entity's check gives way too", "postgre_sql.def", [&] {
         table("KUNDE", {"KNR"});
         receiver->AddAttribute(table("ARTIKEL", {"ANR"}), checked("MENGE", "KUNDE"), 0);
         return checkNames();
       }, {"KUNDE_2"}},
      {"column names of key copies and ternary attributes", "firebird3.0.def", [&] {
         const std::int32_t kunde = receiver->AddEntity("KUNDE", "KUNDE", "", "", false, 0, 0, 0);
         column(kunde, longKey + "X", true);
         const std::int32_t filiale = receiver->AddEntity("FILIALE", "FILIALE", "", "", false, 0, 0, 0);
         column(filiale, longKey + "Y", true);
         TMultiRelation10 m;
         InitMultiRelation10(m);
         m[1].Entity_ID = kunde;
         m[2].Entity_ID = filiale;
         m[3].Entity_ID = table("LAGER", {"LNR"});
         receiver->AddRelation("LIEFERT", 3, m, "",
                               {Rec("MENGE_IM_ERSTEN_HALBJAHR", label), Rec("MENGE_IM_ZWEITEN_HALBJAHR", label),
                                Rec("LNR", label)});
         return lastTable();
       }, {"LIEFERT:PK_LIEFERT", "KUNDE_KUNDENNUMMER_DER_HAUPTFIL PK FK", "FILIALE_KUNDENNUMMER_DER_HAUPTF PK FK",
           "lager_LNR PK FK", "LIEFERT_AN_DEN_GROSSHANDEL_NORD", "LIEFERT_AN_DEN_GROSSHANDEL_NO_2",
           "LIEFERT_AN_DEN_GROSSHANDEL_NO_3"}},
      {"ternary attributes without a label", "firebird3.0.def", [&] {
         TMultiRelation10 m;
         InitMultiRelation10(m);
         m[1].Entity_ID = table("KUNDE", {"KNR"});
         m[2].Entity_ID = table("ARTIKEL", {"ANR"});
         m[3].Entity_ID = table("LAGER", {"LNR"});
         receiver->AddRelation("LIEFERT", 3, m, "", {Rec("MENGE"), Rec("LAGER_LNR")});
         return lastTable();
       }, {"LIEFERT:PK_LIEFERT", "kunde_KNR PK FK", "artikel_ANR PK FK", "lager_LNR PK FK", "MENGE", "LAGER_LNR_2"}},
      {"a key copy that meets a column of the child", "firebird3.0.def", [&] {
         const std::int32_t kunde = receiver->AddEntity("KUNDE", "KUNDENST", "", "", false, 0, 0, 0);
         column(kunde, longKey + "XY", true);
         const std::int32_t auftrag = table("AUFTRAG", {"ANR"});
         column(auftrag, longKey + "XY");
         column(auftrag, "KUNDENST_" + longKey.left(22));
         receiver->AddRelationEx("ERTEILT", "FK_ERTEILT", 1, 2, kunde, auftrag, "", "", "", 1, {}, false);
         receiver->AddRelationEx("ZAHLT", "FK_ZAHLT", 1, 2, kunde, auftrag, "", "", "", 1, {}, false);
         return columns(auftrag);
       }, {"ANR PK", longKey + "XY", "KUNDENST_" + longKey.left(22), "KUNDENST_KUNDENNUMMER_DER_HAU_2 FK",
           "KUNDENST_KUNDENNUMMER_DER_HAU_3 FK"}},
      {"a key copy that begins with the parent's short name already", "firebird3.0.def", [&] {
         const std::int32_t kunde = table("KUNDE", {"KUNDE_NR"});
         const std::int32_t auftrag = table("AUFTRAG", {"NR"});
         column(auftrag, "KUNDE_NR");
         receiver->AddRelationEx("ERTEILT", "FK_ERTEILT", 1, 2, kunde, auftrag, "", "", "", 1, {}, false);
         return columns(auftrag);
       }, {"NR PK", "KUNDE_NR", "KUNDE_NR_2 FK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    use(c.def);
    messages.clear();
    EXPECT_EQ(c.make(), c.names);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
    ExpectNamesFitAndDiffer(*project);
    expectCheckPasses();
  }
}

// A relation attribute's check condition names the relation's attributes; where their columns
// got other names (a label before them, a number after them), the condition follows, word by
// word and case ignored, and text in apostrophes stays a value.
TEST_F(ReceiverTest, CheckConditionsNameTheColumnsOfTheRelationsAttributes) {
  struct Case {
    QStringList attribs;  // the first one has the check
    QString condition;
    QString renamed;
    bool ternary = true;  // else one to many, into a child that has a column NR
  };
  const Case cases[] = {
      {{"MENGE", "MAXMENGE"}, "CHECK (MENGE <= MAXMENGE)", "CHECK (LIEFERT_MENGE <= LIEFERT_MAXMENGE)"},
      {{"ART"}, "CHECK (ART IN ('ART', 'TYP'))", "CHECK (LIEFERT_ART IN ('ART', 'TYP'))"},
      {{"MENGE"}, "menge > 0", "LIEFERT_MENGE > 0"},
      {{"ART"}, "START <> ART AND ART_ALT IS NULL OR 2ART = ART2 OR Art",
       "START <> LIEFERT_ART AND ART_ALT IS NULL OR 2ART = ART2 OR LIEFERT_ART"},
      {{"ART"}, "ART <> 'it''s ART' AND 'ART''' <> ART AND ''=''||ART||''",
       "LIEFERT_ART <> 'it''s ART' AND 'ART''' <> LIEFERT_ART AND ''=''||LIEFERT_ART||''"},
      {{"ART"}, "  ART\t<>\r\n'ART ", "  LIEFERT_ART\t<>\r\n'ART "},
      {{"ART"}, "ART > KNR", "LIEFERT_ART > KNR"},
      {{"NR", "MAX_NR"}, "NR BETWEEN 1 AND max_nr", "NR_2 BETWEEN 1 AND MAX_NR", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition.toStdString());
    use("postgre_sql.def");
    const std::int32_t kunde = table("KUNDE", {"KNR"});
    const std::int32_t lager = table("LAGER", {"NR"});
    QList<TAttribRec> attribs;
    for (const QString& name : c.attribs) attribs << Rec(name, "LIEFERT");
    attribs[0].CheckAttribute = true;
    attribs[0].CheckName = "CH_" + c.attribs[0];
    attribs[0].CheckBedingung = c.condition;
    if (c.ternary) {
      TMultiRelation10 m;
      InitMultiRelation10(m);
      m[1].Entity_ID = kunde;
      m[2].Entity_ID = lager;
      m[3].Entity_ID = table("ARTIKEL", {"ANR"});
      receiver->AddRelation("LIEFERT", 3, m, "", attribs);
    } else {
      receiver->AddRelationEx("LIEFERT", "FK_LIEFERT", 1, 2, kunde, lager, "", "", "", 1, attribs, false);
    }
    const L::CEntity* holder = project->getTEntity(project->getEntityCount() - 1);
    QString condition;
    for (std::int32_t i = 0; i < holder->getAttribCount(); ++i) {
      if (holder->getAttrib(i)->getCheck()) condition = holder->getAttrib(i)->getCheckText();
    }
    EXPECT_EQ(condition, c.renamed);
    expectCheckPasses();
  }
}

// Records, for each table box, how many columns the table had each time it was measured.
class MeasuringPane : public L::EntityInterface {
 public:
  struct View : BoxView {
    const L::CEntity* table = nullptr;
    QList<std::int32_t> measured;
    void Neuzeichnen() override { measured << table->getAttribCount(); }
    void setHint() override {}
    void Moved() override {}
    void Freed() override {}
  };
  std::vector<std::unique_ptr<View>> views;
  void Int_AddCObject(L::CObject* o) override {
    if (o->getTyp() != L::kTypEntity) return;
    auto view = std::make_unique<View>();
    view->table = static_cast<L::CEntity*>(o);
    static_cast<L::CEntity*>(o)->setView(view.get());
    views.push_back(std::move(view));
  }
  void Int_RenameCObject(L::CObject*, const QString&, const QString&) override {}
  void Int_DeleteCObject(L::CObject*) override {}
  void RepaintDiagram() override {}
  void requestLayout() override {}
  void setMoving(bool) override {}
};

// A link table's box is measured once all its columns are there, the second side's key too.
TEST_F(ReceiverTest, ALinkTableIsMeasuredWithAllItsColumns) {
  MeasuringPane pane;
  project->setPEntity(&pane);
  const std::int32_t p = table("KUNDE", {"KNR", "FILIALE"});
  const std::int32_t c = table("ARTIKEL", {"ANR"});
  receiver->AddRelationEx("KAUFT", "FK_KAUFT", 2, 3, p, c, "", "", "", 1, {Rec("MENGE")}, false);
  TMultiRelation10 m;
  InitMultiRelation10(m);
  m[1].Entity_ID = p;
  m[2].Entity_ID = c;
  m[3].Entity_ID = c;
  receiver->AddRelation("LIEFERT", 3, m, "", {Rec("MENGE", "LIEFERT")});
  ASSERT_EQ(pane.views.size(), 4u);
  for (const auto& view : pane.views) {
    SCOPED_TRACE(view->table->getName().toStdString());
    ASSERT_FALSE(view->measured.isEmpty());
    EXPECT_EQ(view->measured.last(), view->table->getAttribCount());
  }
  EXPECT_EQ(pane.views[2]->table->getAttribCount(), 4);
  project->setPEntity(nullptr);
  for (const auto& view : pane.views) const_cast<L::CEntity*>(view->table)->setView(nullptr);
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
  QString def = "firebird2.5.def";
  QString SelectTarget() override { return DefDir + def; }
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
  QFile::remove(path);  // one left by an earlier run would be asked about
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
    for (const L::CRelation* r : p->getRelationList()) {
      out2 << r->getName() + "/" + r->getFK_Name() + (r->getWeakRelation() ? " weak" : "");
    }
    out2.sort();
  }
  EXPECT_EQ(after, before);
  EXPECT_TRUE(before.contains("TELEFONE(NAME,KNR)")) << before.join(' ').toStdString();
  EXPECT_TRUE(before.contains("HAT_TELEFON/FK_HAT_TELEFON weak")) << before.join(' ').toStdString();
}

// Names as an older file holds them, stored before the dialogs cleaned them: the table and
// relation names of a multi-valued attribute and an entity's short name become names as the
// dialogs make them (a name already valid keeps its letter case); an empty or unusable table or
// relation name becomes the one the attribute dialog proposes, an unusable short name counts as
// none. The names made of them fit the target and never repeat.
TEST_F(ReceiverTest, NamesAnOlderFileHoldsBecomeValidNames) {
  struct Case {
    const char* what;
    QString entityName, relationName, shortName;
    QStringList made;  // the ternary relation's table, the multi-valued attribute's, its relation
  };
  const Case cases[] = {
      {"names as typed", "Telefon Nummer", "hat Telefon", "art-nr",
       {"LIEFERT:PK_LIEFERT(KUNDE_KNR,ART_NR_ANR,LAGER_LNR)", "TELEFON_NUMMER:PK_TELEFON_NUMMER(TELEFON,KNR)",
        "HAT_TELEFON/FK_HAT_TELEFON"}},
      {"names already valid, in lower case too", "Telefone", "Rel_KUNDE_TELEFON", "art_nr",
       {"LIEFERT:PK_LIEFERT(KUNDE_KNR,ART_NR_ANR,LAGER_LNR)", "Telefone:PK_Telefone(TELEFON,KNR)",
        "Rel_KUNDE_TELEFON/FK_REL_KUNDE_TELEFON"}},
      {"empty names", "", "", "",
       {"LIEFERT:PK_LIEFERT(KUNDE_KNR,artikel_ANR,LAGER_LNR)", "KUNDE_TELEFON:PK_KUNDE_TELEFON(TELEFON,KNR)",
        "Rel_KUNDE_TELEFON/FK_REL_KUNDE_TELEFON"}},
      {"names that cannot be made names", "  ", "2te Mail", "1a",
       {"LIEFERT:PK_LIEFERT(KUNDE_KNR,artikel_ANR,LAGER_LNR)", "KUNDE_TELEFON:PK_KUNDE_TELEFON(TELEFON,KNR)",
        "Rel_KUNDE_TELEFON/FK_REL_KUNDE_TELEFON"}},
      {"reserved words, and a short name without a letter", "order", "Table", "-",
       {"LIEFERT:PK_LIEFERT(KUNDE_KNR,artikel_ANR,LAGER_LNR)", "KUNDE_TELEFON:PK_KUNDE_TELEFON(TELEFON,KNR)",
        "Rel_KUNDE_TELEFON/FK_REL_KUNDE_TELEFON"}},
      {"names taken and too long", "Kunde", "hat die Telefonnummern des Kunden", "größe",
       {"LIEFERT:PK_LIEFERT(KUNDE_KNR,GROESSE_ANR,LAGER_LNR)", "Kunde_2:PK_Kunde_2(TELEFON,KNR)",
        "HAT_DIE_TELEFONNUMMERN_DES_KUND/FK_HAT_DIE_TELEFONNUMMERN_DES_K"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogicalHost host;
    host.def = "firebird3.0.def";
    K::CProject source;
    K::CEntity* kunde = ktest::AddEntity(source, "KUNDE", {"*KNR:INTEGER", "TELEFON"});
    K::CAttrib* telefon = kunde->getAttrib(1);
    telefon->setMultiAttribut(true);
    telefon->setMultiAttributEntityName(c.entityName);
    telefon->setMultiAttributRelationName(c.relationName);
    K::CEntity* artikel = ktest::AddEntity(source, "ARTIKEL", {"*ANR:INTEGER"});
    artikel->setKurzName(c.shortName);
    K::CEntity* lager = ktest::AddEntity(source, "LAGER", {"*LNR:INTEGER"});
    ktest::AddTernary(source, "LIEFERT", kunde, artikel, lager);
    messages.clear();

    source.ERMTransfer();
    ASSERT_EQ(host.models.size(), 1u);
    EXPECT_EQ(messages.texts(), QStringList{"Das ERM-Modell wurde erfolgreich portiert"});
    L::CProject& logical = *host.models[0]->project;
    ASSERT_EQ(logical.getEntityCount(), 5);
    QStringList made;
    for (std::int32_t i = 3; i < 5; ++i) {
      const L::CEntity* t = logical.getTEntity(i);
      QStringList cols;
      for (std::int32_t k = 0; k < t->getAttribCount(); ++k) cols << t->getAttrib(k)->getName();
      made << t->getName() + ":" + t->getPKName() + "(" + cols.join(',') + ")";
    }
    const L::CRelation* last = logical.getRelationList().last();
    made << last->getName() + "/" + last->getFK_Name();
    EXPECT_EQ(made, c.made);
    ExpectNamesFitAndDiffer(logical);
    messages.clear();
    EXPECT_TRUE(logical.CheckModell()) << messages.texts().join('|').toStdString();
  }
}

// The diagrams a user draws, stored as the conceptual dialogs store them, transferred for each
// target whose types they use: the logical model passes its check as it comes, without a box on
// the way. Relations are drawn in an order that needs the transfer's own: the weak chain
// bottom-up, the weak entity's many-to-many before its identifying relation.
TEST_F(ReceiverTest, DrawnDiagramsTransferIntoModelsTheCheckTakes) {
  struct Target {
    const char* def;
    const char* key;  // a type the target has for keys
    const char* date;
    QStringList types;  // of the key, a relation attribute of each kind and the ternary's text
  };
  const Target targets[] = {
      {"firebird3.0.def", "INTEGER", "DATE", {"INTEGER(0)", "VARCHAR(200)", "INTEGER(0)", "VARCHAR(80)"}},
      {"postgre_sql.def", "INTEGER", "DATE",
       {"INTEGER(0)", "CHARACTER VARYING(200)", "INTEGER(0)", "CHARACTER VARYING(80)"}},
      {"mySQL5.def", "NUMERIC", "DATE", {"NUMERIC(40)", "VARCHAR(200)", "NUMERIC(0)", "VARCHAR(80)"}},
      {"sqlite.def", "INTEGER", "TIMESTAMP", {"INTEGER(0)", "VARCHAR(200)", "INTEGER(0)", "VARCHAR(80)"}},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.def);
    LogicalHost host;
    host.def = target.def;
    K::CProject source;
    const QString key = target.key;
    auto entity = [&](const QString& name, const QStringList& attribs) {
      QStringList typed;
      for (const QString& a : attribs) typed << (a.contains(':') ? a : a + ":" + key);
      return ktest::AddEntity(source, name, typed);
    };
    auto weak = [&](const QString& name, K::CEntity* parent, K::CEntity* child) {
      child->setWeakByRelation(true);
      return ktest::AddRelation(source, name, parent, child, true);
    };
    auto manyToMany = [&](const QString& name, K::CEntity* a, K::CEntity* b, const QString& fkName) {
      K::CRelation* r = ktest::AddRelation(source, name, a, b);
      r->setParentCardinality(3);
      r->setChildCardinality(3);
      r->setFKRelationsnameERM(fkName);
      return r;
    };
    auto relationAttrib = [&](K::CAttribliste& list, const QString& name, const QString& type, std::int32_t length) {
      auto a = std::make_unique<K::CAttrib>(source.getDataBase_TypListe(), name, source.getCounter());
      a->setDataTyp(type, length, 0);
      list.addAttrib(std::move(a));
    };
    K::CEntity* kunde = entity("KUNDE", {"*KNR", "NAME:VCHAR", "TELEFON:VCHAR"});
    K::CAttrib* telefon = kunde->getAttrib(2);
    telefon->setMultiAttribut(true);
    telefon->setMultiAttributEntityName("TELEFONE");
    telefon->setMultiAttributRelationName("HAT_TELEFON");
    K::CEntity* artikel = entity("ARTIKEL", {"*ID"});
    K::CEntity* lager = entity("LAGER", {"*ID", QString("SEIT:") + target.date});
    K::CEntity* land = entity("LAND", {"*LNR"});
    K::CEntity* region = entity("REGION", {"*RNR"});
    K::CEntity* ort = entity("ORT", {"*ONR"});
    K::CEntity* teil = entity("TEIL", {"*TNR"});
    K::CEntity* pruefung = entity("PRUEFUNG", {"*PNR"});
    K::CRelation* kauft = manyToMany("kauft", kunde, artikel, "FK_KUNDE_ARTIKEL");
    relationAttrib(kauft->getAttribliste(), "BEMERKUNG", "VCHAR", 200);
    relationAttrib(kauft->getAttribliste(), "MENGE", key, 0);
    manyToMany("merkt", kunde, artikel, "FK_KUNDE_ARTIKEL_M");
    weak("region_ort", region, ort);
    manyToMany("bietet", region, artikel, "FK_BIETET");
    weak("land_region", land, region);
    manyToMany("stueckliste", teil, teil, "FK_STUECKLISTE");
    ktest::AddRelation(source, "ersetzt", teil, teil)->setChildCardinality(2);
    ktest::AddRelation(source, "prueft", pruefung, lager)->setChildCardinality(2);
    K::CTernaereRelation* t = ktest::AddTernary(source, "PRUEFUNGEN", kunde, artikel, lager);
    t->setLabelname("liefert an");
    relationAttrib(t->getAttribliste(), "MENGE", key, 0);
    relationAttrib(t->getAttribliste(), "HINWEIS", "VCHAR", 80);
    messages.clear();

    source.ERMTransfer();
    ASSERT_EQ(host.models.size(), 1u);
    EXPECT_EQ(messages.texts(), QStringList{"Das ERM-Modell wurde erfolgreich portiert"});
    L::CProject& logical = *host.models[0]->project;
    messages.clear();
    EXPECT_TRUE(logical.CheckModell()) << messages.texts().join('|').toStdString();

    QStringList tables;
    for (const L::CEntity* e : logical.getEntityList()) {
      QStringList cols;
      for (std::int32_t i = 0; i < e->getAttribCount(); ++i) cols << e->getAttrib(i)->getName();
      tables << e->getName() + ":" + e->getKurzName() + ":" + e->getPKName() + "(" + cols.join(',') + ")";
    }
    const QStringList expected = {
        "KUNDE:KUNDE:PK_KNR(KNR,NAME)",
        "ARTIKEL:ARTIKEL:PK_ID(ID)",
        "LAGER:LAGER:PK_LAGER(ID,SEIT,PNR)",
        "LAND:LAND:PK_LNR(LNR)",
        "REGION:REGION:PK_RNR(RNR,LNR)",
        "ORT:ORT:PK_ONR(ONR,RNR,LNR)",
        "TEIL:TEIL:PK_TNR(TNR,TEIL_TNR)",
        "PRUEFUNG:PRUEFUNG:PK_PNR(PNR)",
        "KAUFT:fkkunde:PK_KAUFT(KNR,BEMERKUNG,MENGE,ID)",
        "MERKT:fkkunde2:PK_MERKT(KNR,ID)",
        "BIETET:fkbiete:PK_BIETET(RNR,LNR,ID)",
        "STUECKLISTE:fkstuec:PK_STUECKLISTE(TNR,TEIL_TNR)",
        "PRUEFUNGEN:PRUEFUN2:PK_PRUEFUNGEN(KUNDE_KNR,ARTIKEL_ID,LAGER_ID,LIEFERT_AN_MENGE,LIEFERT_AN_HINWEIS)",
        "TELEFONE:telefone:PK_TELEFONE(TELEFON,KNR)",
    };
    EXPECT_EQ(tables, expected);
    const auto typeIn = [&](std::int32_t table, const QString& column) {
      const L::CEntity* e = logical.getTEntity(table);
      for (std::int32_t i = 0; i < e->getAttribCount(); ++i) {
        const L::CAttrib* a = e->getAttrib(i);
        if (a->getName() == column) return a->getDataTypName() + QString("(%1)").arg(a->getDatentypLen1());
      }
      return QString("none");
    };
    EXPECT_EQ((QStringList{typeIn(0, "KNR"), typeIn(8, "BEMERKUNG"), typeIn(8, "MENGE"),
                           typeIn(12, "LIEFERT_AN_HINWEIS")}),
              target.types);
  }
}

// A diagram whose entity, attribute and relation names are all as long as the dialogs allow
// (30 characters) transfers for the targets with the shortest names: every name the transfer
// composes (keys, checks, relations, link and multi-valued tables, prefixed and labelled
// columns) fits and is made once, and the check passes without an edit.
TEST_F(ReceiverTest, LongestNamesTransferIntoModelsTheCheckTakes) {
  using diagram::Attr;
  // 30 characters: the head, "X" up to the length, the tail.
  const auto full = [](const QString& head, const QString& tail = "") {
    return head + QString(30 - head.size() - tail.size(), 'X') + tail;
  };
  const auto checked = [](const QString& name) {
    Attr a = diagram::Plain(name);
    a.check = true;
    return a;
  };
  for (const char* def : {"firebird3.0.def", "oracle2.def"}) {
    SCOPED_TRACE(def);
    LogicalHost host;
    host.def = def;
    K::CProject source;
    diagram::Builder b(source);
    Attr telefon = checked(full("TELEFON_"));
    telefon.multi = true;
    // Both proposed check names are cut to one; the ERM check names the pair and the user types
    // the second apart.
    Attr angabe2 = checked(full("ANGABE_", "2"));
    angabe2.checkName = full("CH_ANGABE_", "2");
    K::CEntity* kunde = b.entity(full("KUNDE_"), {diagram::Key(full("NUMMER_")), checked(full("ANGABE_", "1")),
                                                  angabe2, telefon});
    K::CEntity* artikel = b.entity(full("ARTIKEL_"), {diagram::Key(full("NUMMER_"))});
    K::CEntity* auftrag = b.entity(full("AUFTRAG_"), {diagram::Key(full("POSITION_")), diagram::Plain(full("NUMMER_"))});
    b.entity(full("PROTOKOLL_"), {diagram::Plain(full("EINTRAG_"))});
    K::CEntity* lager = b.entity(full("LAGER_"), {diagram::Key(full("NUMMER_"))});
    const auto relation = [&](K::CEntity* p, K::CEntity* c, std::int32_t cards, const QString& head,
                              const QList<Attr>& attrs = {}) {
      K::CRelation* r = b.relation(p, c, cards == diagram::M ? diagram::M : diagram::One, cards, false, full(head),
                                   attrs, full(head));
      r->setFKRelationsnameERM(full("FK_" + head));
      return r;
    };
    relation(kunde, auftrag, diagram::CM, "ERTEILT_");
    K::CRelation* kauft = relation(kunde, artikel, diagram::M, "KAUFT_", {checked(full("MENGE_")), diagram::Plain(full("MAXIMUM_"))});
    kauft->getAttribliste().getAttrib(0)->setCheckBedingung(full("MENGE_").toLower() + " <= " + full("MAXIMUM_"));
    relation(artikel, artikel, diagram::M, "STUECKLISTE_");
    K::CTernaereRelation* t = b.ternary(kunde, artikel, lager, full("LIEFERT_AN_"),
                                        {checked(full("MENGE_", "1")), diagram::Plain(full("MENGE_", "2"))},
                                        full("LIEFERUNG_"));
    t->getAttribliste().getAttrib(0)->setCheckBedingung("CHECK (" + full("MENGE_", "1") + " <= " + full("MENGE_", "2") + ")");
    messages.clear();

    source.ERMTransfer();
    ASSERT_EQ(host.models.size(), 1u);
    EXPECT_EQ(messages.texts(), QStringList{"Das ERM-Modell wurde erfolgreich portiert"});
    L::CProject& logical = *host.models[0]->project;
    messages.clear();
    EXPECT_TRUE(logical.CheckModell()) << messages.texts().join('|').toStdString();
    ExpectNamesFitAndDiffer(logical);
    // KUNDE, ARTIKEL, AUFTRAG, PROTOKOLL, LAGER, two link tables, the ternary's and the
    // multi-valued attribute's table.
    ASSERT_EQ(logical.getEntityCount(), 9);
    // The conditions name the columns of their relation's attributes.
    for (const std::int32_t holder : {5, 7}) {
      const L::CEntity* e = logical.getTEntity(holder);
      SCOPED_TRACE(e->getName().toStdString());
      QStringList plain;
      QString condition;
      for (std::int32_t i = 0; i < e->getAttribCount(); ++i) {
        const L::CAttrib* a = e->getAttrib(i);
        if (a->getForeignKey()) continue;
        plain << a->getName();
        if (a->getCheck()) condition = a->getCheckText();
      }
      ASSERT_EQ(plain.size(), 2);
      EXPECT_TRUE(condition.contains(plain[0] + " <= " + plain[1])) << condition.toStdString();
    }
  }
}

// A table's columns and its key clause, by name.
QString TableAndKey(const L::CEntity& t) {
  QStringList cols, key;
  for (std::int32_t i = 0; i < t.getAttribCount(); ++i) cols << t.getAttrib(i)->getName();
  for (const L::CAttrib* a : L::KeyColumns(t)) key << a->getName();
  return t.getName() + "(" + cols.join(',') + ") key(" + key.join(',') + ")";
}

// The parent and child columns of a relation's pairs in the order the script writes them.
QString Pairs(const L::CProject& p, const L::CRelation& r) {
  const L::CEntity* parent = p.getModell()->findCEntity_Object_ID(r.getParentEntity_ID());
  const L::CEntity* child = p.getModell()->findCEntity_Object_ID(r.getChildEntity_ID());
  QStringList out;
  for (const L::ColumnPair& pair : L::KeyOrderedPairs(r, *parent, *child)) {
    out << pair.parent->getName() + ">" + pair.child->getName();
  }
  return r.getName() + ": " + out.join(',');
}

// "TEIL besteht aus TEIL" with TEIL weak: the copies its relation with itself makes are no part
// of its key, so that relation references the key TEIL's identifying relation makes, drawn
// before it or after. A cycle of weak relations between two entities makes no key; the check
// names one of its relations.
TEST_F(ReceiverTest, AWeakEntitysSelfRelationReferencesTheKeyItsIdentifiersMake) {
  struct Case {
    const char* what;
    bool cycle;
    QStringList tables;
    QStringList pairs;
    QString finding;
  };
  const Case cases[] = {
      {"a weak entity related with itself",
       false,
       {"PRODUKT(PNR) key(PNR)", "TEIL(TNR,PNR,TEIL_TNR,TEIL_PNR) key(TNR,PNR)"},
       {"HAT: PNR>PNR", "BESTEHT_AUS: TNR>TEIL_TNR,PNR>TEIL_PNR"},
       ""},
      {"a cycle of weak relations between two entities",
       true,
       {"PRODUKT(PNR,TNR) key(PNR,TNR)", "TEIL(TNR,PNR,PRODUKT_TNR) key(TNR,PNR,PRODUKT_TNR)"},
       {"GEHOERT_ZU: TNR>TNR", "HAT: PNR>PNR,TNR>PRODUKT_TNR"},
       "Prüfung der Fremdschlüssel|Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\n"
       "Relation: GEHOERT_ZU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogicalHost host;
    K::CProject source;
    K::CEntity* produkt = ktest::AddEntity(source, "PRODUKT", {"*PNR:INTEGER"});
    K::CEntity* teil = ktest::AddEntity(source, "TEIL", {"*TNR:INTEGER"});
    teil->setWeakByRelation(true);
    if (c.cycle) {
      produkt->setWeakByRelation(true);
      ktest::AddRelation(source, "gehoert_zu", teil, produkt, true)->setChildCardinality(2);
    } else {
      ktest::AddRelation(source, "besteht_aus", teil, teil, true)->setChildCardinality(2);
    }
    ktest::AddRelation(source, "hat", produkt, teil, true)->setChildCardinality(2);
    messages.clear();
    source.ERMTransfer();
    ASSERT_EQ(host.models.size(), 1u);
    const L::CProject& logical = *host.models[0]->project;
    QStringList tables, pairs;
    for (const L::CEntity* t : logical.getEntityList()) tables << TableAndKey(*t);
    for (const L::CRelation* r : logical.getRelationList()) pairs << Pairs(logical, *r);
    EXPECT_EQ(tables, c.tables);
    EXPECT_EQ(pairs, c.pairs);
    messages.clear();
    EXPECT_EQ(logical.CheckModell(), c.finding.isEmpty());
    QStringList found;
    for (const auto& e : messages.entries()) found << e.caption + "|" + e.text;
    EXPECT_EQ(found.join('\n'), c.finding);
  }
}

// The tables the transfer places itself (link tables, a ternary relation's, a multi-valued
// attribute's) cover no other table once all their columns are there: a link table starts below
// the lower of its two tables, each goes down from its start until it keeps 20 pixels from every
// box, its left kept. The tables of the entities stay where they were drawn.
TEST_F(ReceiverTest, TablesTheTransferPlacesCoverNoOtherTable) {
  LogicalHost host;
  K::CProject source;
  const auto entity = [&](const QString& name, const QStringList& attribs, int top, int left) {
    K::CEntity* e = ktest::AddEntity(source, name, attribs);
    e->setTop(top);
    e->setLeft(left);
    return e;
  };
  K::CEntity* kunde = entity("KUNDE", {"*KNR:INTEGER", "NAME", "ORT", "TELEFON"}, 300, 700);
  K::CAttrib* telefon = kunde->getAttrib(3);
  telefon->setMultiAttribut(true);
  telefon->setMultiAttributEntityName("KUNDE_TELEFON");
  telefon->setMultiAttributRelationName("HAT_TELEFON");
  K::CEntity* artikel = entity("ARTIKEL", {"*ANR:INTEGER", "BEZ", "PREIS", "GEWICHT", "FARBE"}, 50, 700);
  K::CEntity* bestellung = entity("BESTELLUNG", {"*BNR:INTEGER", "DATUM"}, 50, 400);
  K::CEntity* lieferant = entity("LIEFERANT", {"*LNR:INTEGER", "NAME"}, 300, 100);
  K::CEntity* fern = entity("FERN", {"*FNR:INTEGER"}, 50, 3000);
  K::CEntity* weit = entity("WEIT", {"*WNR:INTEGER"}, 50, 5000);
  const auto manyToMany = [&](const QString& name, K::CEntity* a, K::CEntity* b) {
    K::CRelation* r = ktest::AddRelation(source, name, a, b);
    r->setParentCardinality(3);
    r->setChildCardinality(3);
    r->setRelationsnameERM(name);
    return r;
  };
  manyToMany("BESTELLUNG_ARTIKEL", bestellung, artikel);
  manyToMany("ARTIKEL_ARTIKEL", artikel, artikel);
  manyToMany("FERN_FERN", fern, fern);
  manyToMany("FERN_WEIT", fern, weit);
  manyToMany("WEIT_FERN", fern, weit);
  ktest::AddTernary(source, "LIEFERANT_ARTIKEL_KUNDE", lieferant, artikel, kunde);
  messages.clear();
  source.ERMTransfer();
  ASSERT_EQ(host.models.size(), 1u);
  const L::CProject& logical = *host.models[0]->project;
  ASSERT_EQ(logical.getEntityCount(), 13);
  EXPECT_EQ(boxes::PlacedBoxOverlap(logical, 6).toStdString(), "");

  QHash<QString, const L::CEntity*> table;
  for (const L::CEntity* t : logical.getEntityList()) table.insert(t->getName(), t);
  for (const K::CEntity* e : source.getModell()->getEntityList()) {
    SCOPED_TRACE(e->getName().toStdString());
    EXPECT_EQ(table[e->getName()]->getTop(), e->getTop());
    EXPECT_EQ(table[e->getName()]->getLeft(), e->getLeft());
  }
  const auto bottom = [&](const QString& name) { return table[name]->getTop() + table[name]->getHeight(); };
  // Where each placed table starts: its top is where it may go down from, its left stays.
  struct Start {
    QString name;
    std::int32_t top;
    std::int32_t left;
  };
  const Start starts[] = {
      {"BESTELLUNG_ARTIKEL", std::max(bottom("BESTELLUNG"), bottom("ARTIKEL")) + 50, 550},
      {"ARTIKEL_ARTIKEL", bottom("ARTIKEL") + 50, 700},
      {"FERN_FERN", bottom("FERN") + 50, 3000},
      {"FERN_WEIT", std::max(bottom("FERN"), bottom("WEIT")) + 50, 4000},
      {"WEIT_FERN", std::max(bottom("FERN"), bottom("WEIT")) + 50, 4000},
      {"LIEFERANT_ARTIKEL_KUNDE", (300 + 50 + 300) / 3, (100 + 700 + 700) / 3},
      {"KUNDE_TELEFON", 350, 750},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.name.toStdString());
    ASSERT_TRUE(table.contains(s.name));
    EXPECT_GE(table[s.name]->getTop(), s.top);
    EXPECT_EQ(table[s.name]->getLeft(), s.left);
    EXPECT_GT(table[s.name]->getHeight(), 40);  // measured with its columns
  }
  // With nothing in its way a table stays where it starts.
  EXPECT_EQ(table["FERN_FERN"]->getTop(), bottom("FERN") + 50);
  // Two made at one place: the first made moves first, below the second where that one still
  // stands, and the second then stays.
  EXPECT_EQ(table["WEIT_FERN"]->getTop(), std::max(bottom("FERN"), bottom("WEIT")) + 50);
  EXPECT_EQ(table["FERN_WEIT"]->getTop(), bottom("WEIT_FERN") + 20);
}
}  // namespace
