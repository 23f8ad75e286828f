/*
 * Drives the conceptual-to-logical transfer through a recording host and target, and checks what
 * the project's ERMCheck, ERMTransfer and model Check report and hand over. RecordingHost installs
 * itself as the transfer host for the fixture's lifetime. It answers the target choice with a
 * definition path and creates one RecordingTarget per NewLogicalModel call. Each target logs every
 * call as a text line, so tests compare the exact sequence of entities, attributes and relations.
 * Tests that loop over cases reinitialise the shared project and clear recorded messages before
 * each build, then read only the last target made.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include <functional>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dbkfile_builders.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "logical/model/L_TransferReceiver.h"
#include "platform/Clock.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"
#include "support/TestEnvironment.h"

using K::CEntity;
using K::CProject;
using ktest::AddEntity;
using ktest::AddRelation;
using ktest::AddTernary;

namespace {

// Joins each record as name/label/type-name, comma separated, so a relation's attribute list
// compares as one string; an empty list gives an empty string, which shows as {} in the logged
// call.
QString Recs(const QList<TAttribRec>& attribs) {
  QStringList out;
  for (const TAttribRec& r : attribs) out << r.Name + "/" + r.RelationLabel + "/" + r.DataTypName;
  return out.join(',');
}

// Records every transfer call as a line; tables are numbered from 101.
class RecordingTarget : public L::TransferTarget {
 public:
  // One line per call, in call order; tests filter these by prefix, such as "relationex ", and
  // take the second space-separated word as the relation name.
  QStringList calls;
  // Codes HasDataType reports as present; attributes typed otherwise, such as TIME or CURRENCY in
  // the tests below, are what the check reports as missing.
  QSet<std::int32_t> types = {T_INT, T_STRING, T_NUMERIC, T_DATE};
  // Table id handed out by AddEntity and then incremented, so the first entity gets 101 and the
  // second 102; attribute and relation lines name tables by these ids.
  std::int32_t next = 101;
  TProjektRecord record;
  // Type codes of the attributes passed with each ternary relation, in order, so a test can check
  // that columns are typed by code rather than by type name.
  QList<std::int32_t> ternaryCodes;

  void setProjectFileName(const QString& f) override { calls << "file " + f; }
  void setProjectProperties(const TProjektRecord& r) override {
    record = r;
    calls << "properties " + r.ProjektName;
  }
  // Logs name, short name, key constraint name, description, weak flag, source entity id and
  // position, then returns the current table id; e.g. the first call logs "-> 101" and returns
  // 101, leaving next at 102.
  std::int32_t AddEntity(const QString& name, const QString& shortName, const QString& pkName, const QString& description,
                         bool weak, std::int32_t entity, std::int32_t top, std::int32_t left) override {
    calls << QString("entity %1 %2 %3 '%4' %5 e%6 %7,%8 -> %9")
                 .arg(name, shortName, pkName, description)
                 .arg(int(weak))
                 .arg(entity)
                 .arg(top)
                 .arg(left)
                 .arg(next);
    return next++;
  }
  // Logs table id, key and not-null flags, type code, length and scale, default flag and text,
  // check flag and name, and unique name; the third parameter is ignored.
  void AddAttribute(std::int32_t table, const TAttribRec& a, std::int32_t) override {
    calls << QString("attrib %1 %2 pk%3 nn%4 c%5 (%6,%7) d%8'%9' ch%10'%11' u'%12'")
                 .arg(table)
                 .arg(a.Name)
                 .arg(int(a.PrimaryKey))
                 .arg(int(a.NotNull))
                 .arg(a.DataTypCode)
                 .arg(a.Length)
                 .arg(a.Scale)
                 .arg(int(a.Default.HasDefault))
                 .arg(a.Default.Str)
                 .arg(int(a.CheckAttribute))
                 .arg(a.CheckName, a.UniqueName);
  }
  bool HasDataType(std::int32_t code) override { return types.contains(code); }
  // Logs the participant count but only the entity ids in places 1 to 3 of the participant array,
  // so a fourth participant never shows here; it also collects the attributes' type codes.
  void AddRelation(const QString& name, std::int32_t count, const TMultiRelation10& p, const QString&,
                   const QList<TAttribRec>& attribs) override {
    for (const TAttribRec& r : attribs) ternaryCodes << r.DataTypCode;
    calls << QString("relation %1 %2 [%3 %4 %5] {%6}")
                 .arg(name)
                 .arg(count)
                 .arg(p[1].Entity_ID)
                 .arg(p[2].Entity_ID)
                 .arg(p[3].Entity_ID)
                 .arg(Recs(attribs));
  }
  // Logs name, foreign-key name, parent:child cardinalities, parent and child table ids, verb
  // phrase and corner, then the attribute records and a trailing " weak" when handed over weak;
  // tests find weak relations by that suffix.
  void AddRelationEx(const QString& name, const QString& fk, std::int32_t pc, std::int32_t cc, std::int32_t parent,
                     std::int32_t child, const QString& verb, const QString&, const QString&, std::int32_t corner,
                     const QList<TAttribRec>& attribs, bool weak) override {
    calls << QString("relationex %1 %2 %3:%4 %5->%6 '%7' c%8 {%9}%10")
                 .arg(name, fk)
                 .arg(pc)
                 .arg(cc)
                 .arg(parent)
                 .arg(child)
                 .arg(verb)
                 .arg(corner)
                 .arg(Recs(attribs), weak ? " weak" : "");
  }
  // Both completion hooks do nothing; the tests judge the transfer only by the logged calls and
  // the recorded messages.
  void EntitiesDone() override {}
  void TransferDone() override {}
};

// Installs itself as the global transfer host on construction and removes it on destruction, so
// the fixture's project reaches this host for exactly the test's lifetime.
class RecordingHost : public K::TransferHost {
 public:
  // Path returned by SelectTarget; CancelledChoiceChecksNothing clears it and expects the check to
  // stop right after the selection.
  QString choice = "/defs/firebird2.5.def";
  // Owns every target created, in creation order; FreeLogicalModel only logs, so targets stay
  // readable after the transfer. A successful transfer makes two: the first for the type check,
  // the second receiving the model.
  std::vector<std::unique_ptr<RecordingTarget>> made;
  QStringList calls;
  RecordingHost() { K::InstallTransferHost(this); }
  ~RecordingHost() override { K::InstallTransferHost(nullptr); }
  QString SelectTarget() override {
    calls << "select";
    return choice;
  }
  L::TransferTarget* NewLogicalModel(const QString& def) override {
    calls << "new " + def;
    made.push_back(std::make_unique<RecordingTarget>());
    return made.back().get();
  }
  void FreeLogicalModel(L::TransferTarget*) override { calls << "free"; }
  // The most recent target, which after a successful transfer is the one that received the model;
  // needs at least one target made.
  RecordingTarget& last() { return *made.back(); }
};

// Members are built in order and destroyed in reverse: the definition directory and message
// service exist before the host installs itself, and the project is destroyed before the host
// uninstalls itself.
class TransferTest : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  RecordingHost host;
  CProject project;

  // Creates an attribute on the project's type list and counter, types it with length 20 and scale
  // 0, and adds it to the owner's list; Owner is anything with getAttribliste(), here entities,
  // relations and ternary relations.
  template <class Owner>
  K::CAttrib* attrib(Owner* owner, const QString& name, const QString& typ = "CHAR") {
    auto a = std::make_unique<K::CAttrib>(project.getDataBase_TypListe(), name, project.getCounter());
    a->setDataTyp(typ, 20, 0);
    return owner->getAttribliste().addAttrib(std::move(a));
  }
};

// With the choice cleared, ERMCheck only asks for a target: no model is made and nothing is
// reported, even for the TIME attribute the target would lack.
TEST_F(TransferTest, CancelledChoiceChecksNothing) {
  host.choice.clear();
  AddEntity(project, "A", {"X:TIME"});
  EXPECT_EQ(project.ERMCheck(), "");
  EXPECT_EQ(host.calls, QStringList{"select"});
  EXPECT_TRUE(messages.entries().isEmpty());
  // Without any installed host ERMCheck still returns an empty path; the fixture's host destructor
  // installs null again afterwards.
  K::InstallTransferHost(nullptr);
  EXPECT_EQ(project.ERMCheck(), "");
}

// Every end of a relation, binary or ternary, becomes a foreign key to its entity's key.
TEST_F(TransferTest, MissingTypesAndKeylessRelationEndsAreFoundTogether) {
  // KUNDE has a key but two types the target lacks; LOSE lacks a type and a key yet ends two
  // relations; ALLEIN has no key and is only a ternary participant.
  CEntity* a = AddEntity(project, "KUNDE", {"*NR:INTEGER", "ZEIT:TIME", "GELD:CURRENCY"});
  CEntity* b = AddEntity(project, "LOSE", {"ZEIT2:TIME"});
  CEntity* c = AddEntity(project, "ALLEIN", {"X:CHAR"});
  AddRelation(project, "r1", a, b);
  AddRelation(project, "r2", b, b);
  AddTernary(project, "t", a, c, a);
  // Errors make the check return an empty path; the one message lists every missing type in entity
  // order, then each keyless entity once, LOSE only once though it ends two relations.
  EXPECT_EQ(project.ERMCheck(), "");
  // Only the check's target is made and then freed; no second target receives the model.
  EXPECT_EQ(host.calls, (QStringList{"select", "new /defs/firebird2.5.def", "free"}));
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "ERM Datenbank-Check");
  EXPECT_EQ(messages.entries()[0].text,
            "Folgende Fehler sind aufgetreten\r\n\r\n"
            "Entityname: KUNDE   Attributtyp nicht vorhanden: ZEIT  (TIME\r\n\r\n"
            "Entityname: KUNDE   Attributtyp nicht vorhanden: GELD  (CURRENCY\r\n\r\n"
            "Entityname: LOSE   Attributtyp nicht vorhanden: ZEIT2  (TIME\r\n\r\n"
            "Das Entity hat keinen Primärschlüssel: LOSE\r\n"
            "Das Entity hat keinen Primärschlüssel: ALLEIN\r\n");
}

// A relation of four participants, as only a model file holds one; the fourth has no key.
void OpenFourParticipants(CProject& p) {
  // Builds an entity whose single attribute NR is a not-null integer key, with attribute id set to
  // the entity id plus 10.
  const auto keyed = [](std::int32_t id, const QString& name) {
    return dbk::Entity{.id = id, .name = name, .kurzName = name.toLower(),
                       .attribs = {dbk::Attrib{.id = id + 10, .name = "NR", .typ = "INTEGER", .notNull = true,
                                               .primaryKey = true}}};
  };
  dbk::Model m;
  m.entities = {keyed(1, "A"), keyed(2, "B"), keyed(3, "C"),
                dbk::Entity{.id = 4, .name = "LOSE", .kurzName = "lose",
                            .attribs = {dbk::Attrib{.id = 14, .name = "X"}}}};
  // Four participants with entity ids 1 to 4; the fourth, LOSE, has no key.
  m.ternaries = {dbk::Ternary{.id = 20, .participants = {{1, 2, ""}, {2, 2, ""}, {3, 2, ""}, {4, 2, ""}}}};
  dbk::Project record;
  record.counter = 30;
  // Writes the built bytes to a file under the test root and opens it through the project, since
  // the four-participant relation can only come from a file.
  const QString path = TestEnvironment::Root() + "Vier.DBK";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dbk::File(6, record, m).bytes());
  f.close();
  ASSERT_TRUE(p.OpenFile(path));
  // Guards that the file really yielded four participants; otherwise the case would not reach the
  // fourth place at all.
  ASSERT_EQ(p.getModell()->getTernaereRelationList().first()->getEntityCount(), 4);
}

// Every end of a relation, every participant of a ternary one and the table of every
// multi-valued attribute gets a foreign key to its entity's key: an entity without a key there
// is reported once, whatever it has of these, and nothing is transferred. A keyless entity
// with none of them is a table of its own.
TEST_F(TransferTest, KeylessEntitiesThatAForeignKeyNeedsAreReportedOnce) {
  // reported lists keyless entity names in message order; an empty list means the transfer must
  // succeed.
  struct Case {
    const char* what;
    std::function<void(CProject&)> build;
    QStringList reported;
  };
  // In the attribute specs, "*" marks a key attribute, "+" a multi-valued one and ":TYPE" the data
  // type, as the case descriptions and the key flags logged elsewhere show.
  const Case cases[] = {
      {"a keyless entity of no relation", [](CProject& p) { AddEntity(p, "PROTOKOLL", {"ZEIT", "MELDUNG"}); }, {}},
      {"a keyed owner of a multi-valued attribute",
       [](CProject& p) { AddEntity(p, "KONTAKT", {"*NR:INTEGER", "+TELEFON"}); }, {}},
      {"a keyless owner of a multi-valued attribute",
       [](CProject& p) { AddEntity(p, "KONTAKT", {"NAME", "+TELEFON"}); }, {"KONTAKT"}},
      {"a keyless entity whose only attribute is multi-valued",
       [](CProject& p) { AddEntity(p, "KONTAKT", {"+TELEFON"}); }, {"KONTAKT"}},
      {"a keyless owner of two multi-valued attributes",
       [](CProject& p) { AddEntity(p, "KONTAKT", {"NAME", "+TELEFON", "+EMAIL"}); }, {"KONTAKT"}},
      {"a keyless parent",
       [](CProject& p) { AddRelation(p, "r", AddEntity(p, "LOSE", {"X"}), AddEntity(p, "B", {"*NR:INTEGER"})); },
       {"LOSE"}},
      {"keyless at both ends of a self relation and at the end of another",
       [](CProject& p) {
         CEntity* lose = AddEntity(p, "LOSE", {"X"});
         AddRelation(p, "r1", lose, lose);
         AddRelation(p, "r2", AddEntity(p, "B", {"*NR:INTEGER"}), lose);
       },
       {"LOSE"}},
      {"a keyless participant in the first place",
       [](CProject& p) {
         CEntity* lose = AddEntity(p, "LOSE", {"X"});
         AddTernary(p, "t", lose, AddEntity(p, "B", {"*NR:INTEGER"}), AddEntity(p, "C", {"*NR:INTEGER"}));
       },
       {"LOSE"}},
      {"a keyless participant in the third place",
       [](CProject& p) {
         CEntity* a = AddEntity(p, "A", {"*NR:INTEGER"});
         CEntity* b = AddEntity(p, "B", {"*NR:INTEGER"});
         AddTernary(p, "t", a, b, AddEntity(p, "LOSE", {"X"}));
       },
       {"LOSE"}},
      {"a keyless fourth participant read from a model file", OpenFourParticipants, {"LOSE"}},
      {"keyless at ends, in every place of a ternary and owning multi-valued attributes, in the order found",
       [](CProject& p) {
         CEntity* kontakt = AddEntity(p, "KONTAKT", {"NAME", "+TELEFON"});
         CEntity* lose = AddEntity(p, "LOSE", {"X", "+Y", "+Z"});
         CEntity* b = AddEntity(p, "B", {"*NR:INTEGER"});
         AddRelation(p, "r1", b, lose);
         AddRelation(p, "r2", lose, lose);
         AddTernary(p, "t1", lose, lose, lose);
         AddTernary(p, "t2", b, kontakt, lose);
       },
       {"LOSE", "KONTAKT"}},
  };
  // Each case reinitialises the shared project and clears the host's targets and the messages, so
  // counts and texts belong to this case alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project.Init();
    c.build(project);
    host.made.clear();
    messages.clear();
    project.ERMTransfer();
    if (c.reported.isEmpty()) {
      // Two targets: one for the type check and one receiving the model.
      EXPECT_EQ(host.made.size(), 2u);
      EXPECT_EQ(messages.texts(), QStringList{"Das ERM-Modell wurde erfolgreich portiert"});
      continue;
    }
    EXPECT_EQ(host.made.size(), 1u);  // the check's, none to receive the model
    // Rebuilds the expected error text: the common heading, then one line per keyless entity in
    // the order listed.
    QString text = "Folgende Fehler sind aufgetreten\r\n\r\n";
    for (const QString& name : c.reported) text += "Das Entity hat keinen Primärschlüssel: " + name + "\r\n";
    EXPECT_EQ(messages.texts(), QStringList{text});
    EXPECT_EQ(messages.entries().value(0).caption, QString("ERM Datenbank-Check"));
  }
}

// Model Check stops at the first name problem and shows it as a single window message; each case
// asserts exactly one entry.
TEST_F(TransferTest, NameChecksReportTheFirstProblemOnly) {
  struct Case {
    const char* what;
    std::function<void(CProject&)> build;
    QString text;
  };
  const Case cases[] = {
      {"entity and relation",
       [](CProject& p) {
         CEntity* a = AddEntity(p, "KUNDE", {"*NR:INTEGER"});
         AddRelation(p, "kunde", a, a);
       },
       "Doppelte Bezeichnung bzgl. Relationen in der Datenbank\r\nName1: KUNDE\r\nTyp1 : Entity: KUNDE\r\n\r\n"
       "Name2 KUNDE\r\nTyp2: Relation: kunde"},
      {"empty check names",
       [](CProject& p) {
         CEntity* a = AddEntity(p, "A", {"X", "Y"});
         // Turning on checks without naming them leaves two empty check names, which the check
         // counts as duplicates.
         for (K::CAttrib* c : a->getAttribliste().items()) c->setCheckAttribute(true);
       },
       "Doppelte Bezeichnung bzgl. Relationen in der Datenbank\r\nName1: \r\nTyp1 : CheckBedingung des Attributs X "
       "des Entity: A\r\n\r\nName2 \r\nTyp2: CheckBedingung des Attributs Y des Entity: A"},
      {"constraint name and entity",
       [](CProject& p) {
         // An entity named like the foreign-key name FK_R that relation r gets clashes with it.
         CEntity* a = AddEntity(p, "FK_R");
         AddRelation(p, "r", a, a);
       },
       "Doppelte Bezeichnung bzgl. Relationen in der Datenbank\r\nName1: FK_R\r\nTyp1 : Entity: FK_R\r\n\r\n"
       "Name2 FK_R\r\nTyp2: Relation (FK_Name): r"},
      {"short names",
       [](CProject& p) {
         // Short names compare after lowering, so both become kunde.
         AddEntity(p, "Kunde");
         AddEntity(p, "KUNDE");
       },
       "Doppelte Bezeichnung (KurzName) in den Entities\r\nName: Kunde   Kurzname: kunde\r\nName: KUNDE   Kurzname: kunde"},
      {"long relation name",
       [](CProject& p) {
         CEntity* a = AddEntity(p, "A");
         // 31 characters exceed the limit of 30; the message shows the name uppercased, then cut
         // to 30.
         AddRelation(p, QString(31, 'r'), a, a);
       },
       QString("Der Relations-Name darf maximal 30 Zeichen lang sein\r\nName: %1\r\nName: %2").arg(QString(31, 'R'), QString(30, 'R'))},
      {"long foreign-key name of a relation whose own name fits",
       [](CProject& p) {
         CEntity* a = AddEntity(p, "A");
         // 28 characters fit, but FK_ plus 28 is 31, so the foreign-key name is reported and shown
         // cut to FK_ plus 27 letters, 30 in all.
         AddRelation(p, QString(28, 'r'), a, a);
       },
       QString("Der Relations-Name darf maximal 30 Zeichen lang sein\r\nName: FK_%1\r\nName: FK_%2").arg(QString(28, 'R'), QString(27, 'R'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project.Init();
    messages.clear();
    c.build(project);
    EXPECT_FALSE(project.getModell()->Check());
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, "window");
    EXPECT_EQ(messages.entries()[0].text, c.text);
  }
}

// A duplicate name shows its own message under the duplicate-name caption, yet ERMCheck still
// returns the chosen path, so name problems alone do not stop the check.
TEST_F(TransferTest, NameProblemsDoNotStopTheCheck) {
  CEntity* a = AddEntity(project, "KUNDE", {"*NR:INTEGER"});
  AddRelation(project, "kunde", a, a);
  EXPECT_EQ(project.ERMCheck(), "/defs/firebird2.5.def");
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].caption, "Prüfung auf doppelte Namen");
}

TEST_F(TransferTest, TransferHandsOverEveryObjectInOrder) {
  // Saving under Shop.DBK gives the project a file name; the target is later told the same path
  // ending in .DBL.
  ktest::SaveChooser chooser;
  chooser.answer = TestEnvironment::Root() + "Shop.DBK";
  QString saved;
  project.SaveAs(saved);
  CEntity* kunde = AddEntity(project, "KUNDE", {"*KUNDENNR:INTEGER", "*FILIALE:INTEGER", "NAME"});
  // TELEFON is turned into its own weak table TELEFONE, keyed by the attribute and tied to KUNDE
  // by HAT_TELEFON, all handed over after every other relation.
  K::CAttrib* telefon = attrib(kunde, "TELEFON");
  telefon->setMultiAttribut(true);
  telefon->setMultiAttributEntityName("TELEFONE");
  telefon->setMultiAttributRelationName("HAT_TELEFON");
  telefon->setUnique(true);
  telefon->setUniqueName("UQ_TEL");
  CEntity* artikel = AddEntity(project, "Artikel", {"*ARTNR:INTEGER"});
  artikel->setTop(200);
  artikel->setLeft(300);
  // LAGER has no key and no relations, so it is handed over with an empty key name.
  CEntity* lose = AddEntity(project, "LAGER");
  K::CAttrib* ort = attrib(lose, "ORT");
  ort->setDefaultStr("Berlin");
  ort->setCheckAttribute(true);
  ort->setCheckName("CC_ORT");
  K::CRelation* kauft = AddRelation(project, "kauft", kunde, artikel);
  kauft->setVerbPhrase("kauft");
  kauft->setChildCardinality(2);
  K::CRelation* mn = AddRelation(project, "enthaelt", artikel, kunde);
  mn->setParentCardinality(3);
  mn->setChildCardinality(3);
  mn->getAttribliste().addAttrib(std::make_unique<K::CAttrib>(project.getDataBase_TypListe(), "MENGE", project.getCounter()));
  K::CTernaereRelation* t = AddTernary(project, "Liefert", kunde, artikel, kunde);
  t->setLabelname("Liefert");
  t->getAttribliste().addAttrib(std::make_unique<K::CAttrib>(project.getDataBase_TypListe(), "MENGE", project.getCounter()));
  // Cleared so the test can show that a successful transfer leaves the project unmodified.
  project.setModified(false);
  messages.clear();

  project.ERMTransfer();

  ASSERT_EQ(host.made.size(), 2u);  // one to check the types, one to receive the model
  // The multi-valued table's entity line carries KUNDE's id as its source, so k is used in two
  // lines.
  const QString k = QString::number(kunde->getObject_ID());
  // Order: properties, file, each entity with its attributes in model order, binary relations,
  // ternaries, and last the multi-valued tables and their relations; the composite key name joins
  // both key columns after PK_, and the ternary's label prefixes its attribute records.
  EXPECT_EQ(host.last().calls,
            (QStringList{
                "properties Projekt HS-Zorv",
                "file " + TestEnvironment::Root() + "Shop.DBL",
                "entity KUNDE KUNDE PK_KUNDENNRFILIALE '' 0 e" + k + " 100,100 -> 101",
                "attrib 101 KUNDENNR pk1 nn1 c1 (0,0) d0'' ch0'' u''",
                "attrib 101 FILIALE pk1 nn1 c1 (0,0) d0'' ch0'' u''",
                "attrib 101 NAME pk0 nn0 c5 (40,0) d0'' ch0'' u''",
                QString("entity Artikel ARTIKEL PK_ARTNR '' 0 e%1 200,300 -> 102").arg(artikel->getObject_ID()),
                "attrib 102 ARTNR pk1 nn1 c1 (0,0) d0'' ch0'' u''",
                QString("entity LAGER LAGER  '' 0 e%1 100,100 -> 103").arg(lose->getObject_ID()),
                "attrib 103 ORT pk0 nn0 c5 (20,0) d1'Berlin' ch1'CC_ORT' u''",
                "relationex KAUFT FK_KAUFT 0:2 101->102 'kauft' c1 {}",
                "relationex ENTHAELT FK_ENTHAELT 3:3 102->101 '' c1 {MENGE//CHAR}",
                "relation Liefert 3 [101 102 101] {MENGE/LIEFERT/CHAR}",
                "entity TELEFONE telefone  '' 1 e" + k + " 150,150 -> 104",
                "attrib 104 TELEFON pk1 nn1 c5 (20,0) d0'' ch0'' u'UQ_TEL'",
                "relationex HAT_TELEFON FK_HAT_TELEFON 1:2 101->104 '' c1 {} weak",
            }));
  EXPECT_EQ(messages.texts().last(), "Das ERM-Modell wurde erfolgreich portiert");
  EXPECT_FALSE(project.isModified());
}

// A relation drawn weak, stored as the relation dialog stores it: the child is weak by relation.
K::CRelation* AddWeak(CProject& p, const QString& name, const CEntity* parent, CEntity* child) {
  // The child's flag is set before the relation is drawn weak; drawing weak without it, as in the
  // "kept as not weak" case below, leaves the child not weak.
  child->setWeakByRelation(true);
  return AddRelation(p, name, parent, child, true);
}

// A relation that copies a weak entity's key waits for the relations that complete that key,
// whatever order they were drawn in; everything else keeps model order.
TEST_F(TransferTest, RelationsCopyingAWeakKeyWaitForTheRelationsThatMakeIt) {
  struct Case {
    const char* what;
    std::function<void(CProject&)> build;
    QStringList order;
  };
  // Five keyed entities: index 0 LAND, 1 REGION, 2 ORT, 3 KUNDE, 4 WARE.
  const auto entities = [](CProject& p) {
    QList<CEntity*> e;
    for (const char* name : {"LAND", "REGION", "ORT", "KUNDE", "WARE"}) e << AddEntity(p, name, {"*NR:INTEGER"});
    return e;
  };
  // Cardinality 3 on both ends is the many-to-many of these cases; such a relation adds nothing to
  // either key.
  const auto manyToMany = [](CProject& p, const QString& name, const CEntity* a, const CEntity* b) {
    K::CRelation* r = AddRelation(p, name, a, b);
    r->setParentCardinality(3);
    r->setChildCardinality(3);
    return r;
  };
  const Case cases[] = {
      {"weak chain drawn top-down",
       [&](CProject& p) {
         auto e = entities(p);
         AddWeak(p, "land_region", e[0], e[1]);
         AddWeak(p, "region_ort", e[1], e[2]);
       },
       {"LAND_REGION", "REGION_ORT"}},
      {"weak chain drawn bottom-up",
       [&](CProject& p) {
         auto e = entities(p);
         AddWeak(p, "region_ort", e[1], e[2]);
         AddWeak(p, "land_region", e[0], e[1]);
       },
       {"LAND_REGION", "REGION_ORT"}},
      {"the waiting relation goes right after the last one it waits for",
       [&](CProject& p) {
         // A and B copy no weak key and keep their places; ORT_KUNDE copies ORT's key, which
         // REGION_ORT completes after LAND_REGION completes REGION's, so those three follow B in
         // that order, and C comes after them.
         auto e = entities(p);
         AddRelation(p, "a", e[3], e[4]);
         AddRelation(p, "ort_kunde", e[2], e[3]);
         AddWeak(p, "region_ort", e[1], e[2]);
         AddRelation(p, "b", e[4], e[3]);
         AddWeak(p, "land_region", e[0], e[1]);
         AddRelation(p, "c", e[3], e[4]);
       },
       {"A", "B", "LAND_REGION", "REGION_ORT", "ORT_KUNDE", "C"}},
      {"a weak entity on either side of a many-to-many drawn first",
       [&](CProject& p) {
         auto e = entities(p);
         manyToMany(p, "kunde_region", e[3], e[1]);
         manyToMany(p, "region_ware", e[1], e[4]);
         AddRelation(p, "kunde_ware", e[3], e[4]);
         AddWeak(p, "land_region", e[0], e[1]);
       },
       {"KUNDE_WARE", "LAND_REGION", "KUNDE_REGION", "REGION_WARE"}},
      {"a weak entity related with itself waits for the others only",
       [&](CProject& p) {
         auto e = entities(p);
         AddRelation(p, "region_region", e[1], e[1]);
         AddRelation(p, "kunde_region", e[3], e[1]);
         AddWeak(p, "land_region", e[0], e[1]);
       },
       {"KUNDE_REGION", "LAND_REGION", "REGION_REGION"}},
      {"a many-to-many in the middle of a weak chain drawn bottom-up fills no key",
       [&](CProject& p) {
         auto e = entities(p);
         AddWeak(p, "region_ort", e[1], e[2]);
         AddWeak(p, "land_region", e[0], e[1]);
         manyToMany(p, "ort_region", e[2], e[1]);
       },
       {"LAND_REGION", "REGION_ORT", "ORT_REGION"}},
      {"a weak entity's relation with itself fills nothing of its key",
       [&](CProject& p) {
         auto e = entities(p);
         AddWeak(p, "region_ort", e[1], e[2]);
         AddWeak(p, "land_region", e[0], e[1]);
         AddWeak(p, "region_region", e[1], e[1]);
       },
       {"LAND_REGION", "REGION_ORT", "REGION_REGION"}},
      {"a cycle keeps model order",
       [&](CProject& p) {
         auto e = entities(p);
         AddWeak(p, "ort_region", e[2], e[1]);
         AddWeak(p, "region_ort", e[1], e[2]);
         AddRelation(p, "kunde_ware", e[3], e[4]);
       },
       {"ORT_REGION", "REGION_ORT", "KUNDE_WARE"}},
      {"a relation outside a cycle still waits for the column givers in it",
       [&](CProject& p) {
         auto e = entities(p);
         AddRelation(p, "region_kunde", e[1], e[3]);
         AddWeak(p, "ort_region", e[2], e[1]);
         AddWeak(p, "region_ort", e[1], e[2]);
       },
       {"ORT_REGION", "REGION_KUNDE", "REGION_ORT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project.Init();
    messages.clear();
    c.build(project);
    project.ERMTransfer();
    QStringList order;
    // Binary relations are the only ones logged as relationex; the second word is the uppercased
    // relation name.
    for (const QString& call : host.last().calls.filter("relationex ")) order << call.section(' ', 1, 1);
    EXPECT_EQ(order, c.order);
  }
}

// A weak entity's identifying relation is handed over weak, and so is the relation into the
// table of a multi-valued attribute; a weak many-to-many or self relation adds nothing to a key
// and is handed over plain, as is a weak relation into an entity the file keeps as not weak.
TEST_F(TransferTest, OnlyTheRelationsThatIdentifyAWeakChildAreHandedOverWeak) {
  struct Case {
    const char* what;
    std::function<void(CProject&)> build;
    QStringList weak;
  };
  // Every entity here gets the single integer key NR.
  const auto keyed = [](CProject& p, const QString& name) { return AddEntity(p, name, {"*NR:INTEGER"}); };
  const Case cases[] = {
      {"a weak one-to-many and a plain relation into its child",
       [&](CProject& p) {
         CEntity* auftrag = keyed(p, "AUFTRAG");
         CEntity* posten = keyed(p, "POSTEN");
         AddWeak(p, "enthaelt", auftrag, posten)->setChildCardinality(3);
         AddRelation(p, "nennt", keyed(p, "ARTIKEL"), posten)->setChildCardinality(2);
       },
       {"ENTHAELT"}},
      {"a weak many-to-many",
       [&](CProject& p) {
         K::CRelation* r = AddWeak(p, "bucht", keyed(p, "KUNDE"), keyed(p, "KURS"));
         r->setParentCardinality(3);
         r->setChildCardinality(3);
       },
       {}},
      {"a weak entity's weak relation with itself",
       [&](CProject& p) {
         CEntity* teil = keyed(p, "TEIL");
         AddWeak(p, "hat", keyed(p, "PRODUKT"), teil);
         AddWeak(p, "besteht_aus", teil, teil);
       },
       {"HAT"}},
      {"a weak relation into an entity kept as not weak",
       [&](CProject& p) { AddRelation(p, "hat", keyed(p, "KUNDE"), keyed(p, "NOTIZ"), true); }, {}},
      {"a multi-valued attribute's table", [](CProject& p) { AddEntity(p, "KUNDE", {"*NR:INTEGER", "+TEL"}); },
       {"Rel_KUNDE_TEL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project.Init();
    c.build(project);
    messages.clear();
    project.ERMTransfer();
    // Each case must transfer cleanly, so the weak flags below come from a successful transfer.
    ASSERT_EQ(messages.texts(), QStringList{"Das ERM-Modell wurde erfolgreich portiert"});
    QStringList weak;
    for (const QString& call : host.last().calls.filter("relationex ")) {
      // Weakness shows only as the trailing " weak" that RecordingTarget appends.
      if (call.endsWith(" weak")) weak << call.section(' ', 1, 1);
    }
    EXPECT_EQ(weak, c.weak);
  }
}

// The ternary relation's label stands before its attributes' names, so it is made a name and
// loses what stands before its first letter (no column begins with a digit or "_"); each record
// carries the attribute's type code, by which the column is typed.
TEST_F(TransferTest, TernaryLabelsBecomeNamesAndRecordsCarryTheirTypeCode) {
  const struct {
    QString label;
    QString prefix;
  } cases[] = {{"liefert an", "LIEFERT_AN"}, {"Größe & Maß", "GROESSE_MASS"}, {"Liefert", "LIEFERT"}, {"", ""},
                 {"1. Wahl", "WAHL"}, {"_2 x", "X"}, {"2.", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label.toStdString());
    project.Init();
    CEntity* a = AddEntity(project, "A", {"*NR:INTEGER"});
    CEntity* b = AddEntity(project, "B", {"*NR:INTEGER"});
    CEntity* d = AddEntity(project, "D", {"*NR:INTEGER"});
    K::CTernaereRelation* t = AddTernary(project, "t", a, b, d);
    t->setLabelname(c.label);
    // Attributes are added after the label is set; their records carry the label-derived prefix.
    attrib(t, "MENGE", "INTEGER");
    attrib(t, "DATUM", "DATE");
    messages.clear();
    project.ERMTransfer();
    EXPECT_EQ(host.last().calls.filter("relation t ").value(0),
              QString("relation t 3 [101 102 103] {MENGE/%1/INTEGER,DATUM/%1/DATE}").arg(c.prefix));
    // Codes arrive in attribute order: INTEGER as T_INT, DATE as T_DATE.
    EXPECT_EQ(host.last().ternaryCodes, (QList<std::int32_t>{T_INT, T_DATE}));
  }
}

// Relation attributes become columns, so the check finds the types the target lacks for them
// as for entity attributes, naming the relation; nothing of the model is made then.
TEST_F(TransferTest, TheCheckFindsMissingTypesOfRelationAttributes) {
  CEntity* a = AddEntity(project, "KUNDE", {"*NR:INTEGER"});
  CEntity* b = AddEntity(project, "ARTIKEL", {"*NR:INTEGER"});
  CEntity* d = AddEntity(project, "LAGER", {"*NR:INTEGER"});
  K::CRelation* kauft = AddRelation(project, "kauft", a, b);
  attrib(kauft, "ZEIT", "TIME");
  attrib(kauft, "MENGE", "INTEGER");
  attrib(AddTernary(project, "liefert", a, b, d), "GELD", "CURRENCY");
  // The check fails on the relations' missing types, so only the check's target is made and freed,
  // and no model is handed over.
  project.ERMTransfer();
  EXPECT_EQ(host.calls, (QStringList{"select", "new /defs/firebird2.5.def", "free"}));
  ASSERT_EQ(messages.entries().size(), 1);
  EXPECT_EQ(messages.entries()[0].text,
            "Folgende Fehler sind aufgetreten\r\n\r\n"
            "Relationsname: kauft   Attributtyp nicht vorhanden: ZEIT  (TIME\r\n\r\n"
            "Relationsname: liefert   Attributtyp nicht vorhanden: GELD  (CURRENCY\r\n\r\n");
}

// Relations naming ids no entity has are each reported and skipped; the transfer still ends,
// reporting how many were not taken over.
TEST_F(TransferTest, RelationsWithUnknownEndsAreSkippedAndCounted) {
  CEntity* a = AddEntity(project, "A", {"*NR:INTEGER"});
  CEntity* b = AddEntity(project, "B", {"*NR:INTEGER"});
  AddRelation(project, "ok", a, b);
  K::CRelation* noParent = AddRelation(project, "np", a, b);
  noParent->setParentEntity_ID(900);
  K::CRelation* noChild = AddRelation(project, "nc", a, b);
  noChild->setChildEntity_ID(901);
  K::CTernaereRelation* t = AddTernary(project, "t", a, b, a);
  // Place 2 of the ternary; its message names it as "2. Parent".
  t->setEntity_ID(2, 902);
  messages.clear();
  project.ERMTransfer();
  const QStringList texts = messages.texts();
  EXPECT_TRUE(texts.contains("Die Beziehungs-Id konnte nicht gefunden werden\r\nParent: 900"));
  EXPECT_TRUE(texts.contains("Die Beziehungs-Id konnte nicht gefunden werden\r\nChild: 901"));
  EXPECT_TRUE(texts.contains("Die Beziehungs-Id konnte nicht gefunden werden\r\n2. Parent: 902"));
  EXPECT_EQ(texts.last(), "Das ERM-Modell wurde portiert.\r\nNicht übernommene Beziehungen: 3");
  // The filter matches both "relation " and "relationex " lines, so only "ok" reached the target.
  EXPECT_EQ(host.last().calls.filter("relation").size(), 1);
}

// With no entities the transfer asks for some and never contacts the host.
TEST_F(TransferTest, NothingToTransferWithoutEntities) {
  project.ERMTransfer();
  EXPECT_EQ(messages.texts(), QStringList{"Bitte geben Sie Entities ein"});
  EXPECT_TRUE(host.calls.isEmpty());
  AddEntity(project, "A", {"*NR:INTEGER"});
  // With one entity the transfer runs, but the project was never saved.
  project.ERMTransfer();
  // A diagram never saved lends the model no name.
  EXPECT_EQ(host.last().calls.filter("file ").join("|"), "");
}

}  // namespace
