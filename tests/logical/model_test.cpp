/*
 * Checks the logical model through a fixture whose project records tree calls on a pane ("add 1
 * T", "delete 2 R", "repaint") and whose reports land in a recording message service. The helpers
 * file tables, columns and relations without touching the tree, so each test sees only the pane
 * calls it causes. The tests cover filing and deleting by object kind, what deleting a relation or
 * a column undoes in other tables, look-up by number and index, sorting by short name, and reading
 * and writing model records of each version. Records older than version 3 need a Datenbank.def on
 * disk before they are read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CDomain.h"
#include "logical/model/L_EntityInterface.h"
#include "logical/model/L_ModelOrder.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_RelationLinks.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/CutShort.h"
#include "support/RecordingPane.h"
#include "support/TestDialogService.h"

using L::CAttrib;
using L::CEntity;
using L::CModell;
using L::CRelation;

namespace {

// Counts redraws of a table's view; the tests use it to tell whether a deletion changed the child
// table. Its other hooks do nothing.
class RecordingBox : public BoxView {
 public:
  int redraws = 0;
  void Neuzeichnen() override { ++redraws; }
  void setHint() override {}
  void Moved() override {}
  void Freed() override {}
};

// An object of any kind, for the kinds the model does not know.
class OtherObject : public L::CObject {
 public:
  // The kind number is passed straight through, so a test can file an object of a kind the model
  // has no list for, such as 6, or one out of range, such as 0 or 8.
  explicit OtherObject(std::int32_t typ) : CObject("OTHER", typ, 1) {}
  void Edit() override {}
};

// Members are built in the order they are declared, so pane exists before project takes its
// address, and model can only bind to the project's model once project is built.
class ModelTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  RecordingPane pane;
  L::CProject project{&pane};
  CModell& model = *project.getModell();

  // Every project starts with the catalogue from the builders, so new columns can be given types
  // such as INTEGER.
  ModelTest() { *project.getDataBase_TypListe() = *dbl::LoadCatalog(); }

  // Model records before version 3 take the catalogue from "Datenbank.def".
  static void ProvideDatenbankDef() {
    // The default definition files are written first, then Datenbank.def is replaced by a copy of
    // interbase.def. The remove is needed because QFile::copy does not overwrite an existing file.
    QDir().mkpath(DefDir);
    L::CDataBase_TypListe::WriteDefaultDefFiles();
    QFile::remove(DefDir + "Datenbank.def");
    ASSERT_TRUE(QFile::copy(DefDir + "interbase.def", DefDir + "Datenbank.def"));
  }

  CEntity* addTable(const QString& name) {
    // Filing with false keeps the table out of the tree, so no "add" call reaches the pane and
    // later checks of pane.calls see only what the test itself does.
    return model.addCObject(std::make_unique<CEntity>(name, true, &project, project.getCounter()), false);
  }
  CAttrib* addColumn(CEntity* t, const QString& name) {
    return t->addAttrib(std::make_unique<CAttrib>(project.getDataBase_TypListe(), name, project.getCounter()));
  }
  // The ends are set after filing, so the relation starts with no pairs and no flags.
  CRelation* addRelation(CEntity* parent, CEntity* child, const QString& name = "R") {
    CRelation* r = model.addCObject(std::make_unique<CRelation>(&project, name, project.getCounter()), false);
    r->setParentEntity_ID(parent->getObject_ID());
    r->setChildEntity_ID(child->getObject_ID());
    return r;
  }
  QStringList columnNames(const CEntity* t) {
    QStringList names;
    for (int i = 0; i < t->getAttribCount(); ++i) names << t->getAttrib(i)->getName();
    return names;
  }
};

}  // namespace

// The cases run in order on one model, so each count holds everything filed so far. Two tables
// after the second case, then one relation, one generator and one sequence. Only cases filed with
// tree true produce a pane call, and its number is the kind: 1 for a table, 4 for a generator.
TEST_F(ModelTest, FilingFollowsTheKindOfTheObject) {
  CCounter* counter = project.getCounter();
  L::CDataBase_TypListe* catalogue = project.getDataBase_TypListe();
  const struct {
    std::function<std::unique_ptr<L::CObject>()> make;
    bool tree;
    bool kept;
    int entities, relations, generators, sequenzen;
    QStringList calls;
  } cases[] = {
      {[&] { return std::make_unique<CEntity>("T", true, &project, counter); }, false, true, 1, 0, 0, 0, {}},
      {[&] { return std::make_unique<CEntity>("T", true, &project, counter); }, true, true, 2, 0, 0, 0, {"add 1 T"}},
      {[&] { return std::make_unique<CRelation>(&project, "R", counter); }, false, true, 2, 1, 0, 0, {}},
      {[&] { return std::make_unique<L::CGenerator>("G", &project, counter); }, true, true, 2, 1, 1, 0, {"add 4 G"}},
      {[&] { return std::make_unique<L::CSequenz>("S", &project, counter); }, false, true, 2, 1, 1, 1, {}},
      // Kinds the model keeps no list of are freed at once and never reach the tree.
      {[&] { return std::make_unique<L::CDomain>(catalogue, "D", counter); }, true, false, 2, 1, 1, 1, {}},
      {[&] { return std::make_unique<OtherObject>(6); }, true, false, 2, 1, 1, 1, {}},
  };
  // Messages from building the fixture are cleared, so the check after the loop sees only reports
  // from filing.
  messages.clear();
  for (const auto& c : cases) {
    std::unique_ptr<L::CObject> object = c.make();
    SCOPED_TRACE(object->getName().toStdString());
    const L::CObject* raw = object.get();
    pane.calls.clear();
    project.setModified(false);
    // A domain or an object of kind 6 yields nullptr, yet the project is still marked modified, as
    // the next check expects for every case.
    EXPECT_EQ(model.addCObject(std::move(object), c.tree), c.kept ? raw : nullptr);
    EXPECT_TRUE(project.isModified());
    EXPECT_EQ(pane.calls, c.calls);
    EXPECT_EQ(model.getEntityCount(), c.entities);
    EXPECT_EQ(model.getRelationCount(), c.relations);
    EXPECT_EQ(model.getGeneratorCount(), c.generators);
    EXPECT_EQ(model.getSequenzCount(), c.sequenzen);
  }
  // Each filed object is linked back to the model's own list for its kind, not to a copy of it.
  EXPECT_EQ(model.getEntity(0)->getEntityList(), &model.getEntityList());
  EXPECT_EQ(model.getRelation(0)->getRelationList(), &model.getRelationList());
  EXPECT_EQ(model.getGenerator(0)->getGeneratorList(), &model.getGeneratorList());
  EXPECT_EQ(model.getSequenz(0)->getSequenzList(), &model.getSequenzList());
  EXPECT_TRUE(messages.entries().isEmpty());

  // Kinds 0 and 8 are refused before anything changes: no modified flag and no pane call, only an
  // index report naming the kind.
  for (const int typ : {0, 8}) {
    pane.calls.clear();
    project.setModified(false);
    EXPECT_EQ(model.addCObject(std::make_unique<OtherObject>(typ), true), nullptr);
    EXPECT_FALSE(project.isModified());
    EXPECT_TRUE(pane.calls.isEmpty());
  }
  EXPECT_EQ(messages.texts(), QStringList({"Falscher Index in Modul L_Modell, Methode addCObject\r\nIndex: 0",
                                           "Falscher Index in Modul L_Modell, Methode addCObject\r\nIndex: 8"}));
}

// The generator and table are deleted with tree true and appear in the pane calls. The sequence is
// deleted with false and leaves no call. Deleting a domain is reported as a bad index 3, so the
// model does not handle that kind here.
TEST_F(ModelTest, DeletingRemovesFromTreeAndListAndReportsUnknownKinds) {
  CEntity* t = addTable("T");
  L::CGenerator* g = model.addCObject(std::make_unique<L::CGenerator>("G", &project, project.getCounter()), false);
  L::CSequenz* s = model.addCObject(std::make_unique<L::CSequenz>("S", &project, project.getCounter()), false);
  project.setModified(false);
  model.DeleteCObject(g, true);
  model.DeleteCObject(s, false);
  model.DeleteCObject(t, true);
  EXPECT_EQ(pane.calls, QStringList({"delete 4 G", "delete 1 T"}));
  EXPECT_TRUE(project.isModified());
  EXPECT_EQ(model.getEntityCount() + model.getGeneratorCount() + model.getSequenzCount(), 0);

  L::CDomain domain(project.getDataBase_TypListe(), "D", project.getCounter());
  messages.clear();
  model.DeleteCObject(&domain, true);
  EXPECT_EQ(messages.texts(), QStringList({"Falscher Index in Modul L_Modell, Methode DeleteCObject\r\nIndex: 3"}));
}

// Each row gives a child column's creating relation, its linked relation and whether R pairs it,
// then what must hold once R is deleted. Only the column R created leaves the table. Columns tied
// to R lose the mark and both numbers. Columns tied only to O, or linked by hand outside R's
// pairs, stay as they were.
TEST_F(ModelTest, DeletingARelationUndoesItsColumnsOnly) {
  // Columns of the child, by what links them: what the deletion of relation R does to each.
  struct Column {
    const char* name;
    std::int32_t relation;  // creating relation: 0, R, other or hand-linked
    std::int32_t linked;
    bool inPairsOfR;
    bool staysInTable, foreignKeyAfter;
    std::int32_t relationAfter, linkedAfter;
  };
  enum { R = -1, O = -2 };  // stand-ins for the two relations' numbers
  const Column columns[] = {
      {"PLAIN", 0, 0, false, true, false, 0, 0},
      {"CREATED_BY_R", R, 0, true, false, false, 0, 0},
      {"LINKED_BY_R", 0, R, true, true, false, 0, 0},
      {"HAND_IN_R", CAttrib::kHandLinked, 0, true, true, false, 0, 0},
      {"HAND_IN_OTHER", CAttrib::kHandLinked, 0, false, true, true, CAttrib::kHandLinked, 0},
      {"CREATED_BY_OTHER", O, 0, false, true, true, O, 0},
      {"LINKED_BY_OTHER", 0, O, false, true, true, 0, O},
  };
  CEntity* parent = addTable("P");
  CEntity* child = addTable("C");
  CRelation* r = addRelation(parent, child, "R");
  CRelation* other = addRelation(parent, child, "O");
  // Turns R and O into the object numbers of r and other. Any other value, 0 or kHandLinked
  // included, passes through unchanged.
  auto number = [&](std::int32_t v) { return v == R ? r->getObject_ID() : v == O ? other->getObject_ID() : v; };
  for (const Column& c : columns) {
    CAttrib* a = addColumn(child, c.name);
    a->setRelation_ID(number(c.relation));
    a->setLinkedRelation_ID(number(c.linked));
    // A column counts as a foreign key exactly when some relation created it or links it, as the
    // "after" columns assume.
    a->setForeignKey(c.relation != 0 || c.linked != 0);
    // P has no columns, so the parent side of the pair names none; only the child side matters to
    // the deletion.
    if (c.inPairsOfR) r->add_Attrib_ID(1, a->getObject_ID());
  }
  RecordingBox box;
  child->setView(&box);
  // Deleted with tree true, so the pane shows "delete 2 R" and then one "repaint" for the changed
  // child.
  model.DeleteCObject(r, true);

  EXPECT_EQ(model.getRelationCount(), 1);
  for (const Column& c : columns) {
    SCOPED_TRACE(c.name);
    CAttrib* a = nullptr;
    for (int i = 0; i < child->getAttribCount(); ++i) {
      if (child->getAttrib(i)->getName() == c.name) a = child->getAttrib(i);
    }
    // A column the deletion removed ends this row's checks; a column that stayed must still be
    // found by name.
    ASSERT_EQ(a != nullptr, c.staysInTable);
    if (!a) continue;
    EXPECT_EQ(a->getForeignKey(), c.foreignKeyAfter);
    EXPECT_EQ(a->getRelation_ID(), number(c.relationAfter));
    EXPECT_EQ(a->getLinkedRelation_ID(), number(c.linkedAfter));
  }
  EXPECT_EQ(box.redraws, 1);
  EXPECT_EQ(pane.calls, QStringList({"delete 2 R", "repaint"}));
  child->setView(nullptr);
}

// A relation from a table to itself puts that table in use too. Only a table named by no relation
// at either end is free.
TEST_F(ModelTest, ATableIsInUseWhileARelationHasItAsParentOrChild) {
  CEntity* parent = addTable("P");
  CEntity* child = addTable("C");
  CEntity* self = addTable("S");
  CEntity* loose = addTable("L");
  addRelation(parent, child);
  addRelation(self, self);
  const struct {
    CEntity* table;
    bool inUse;
  } cases[] = {{parent, true}, {child, true}, {self, true}, {loose, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table->getName().toStdString());
    EXPECT_EQ(model.HasRelations(c.table), c.inUse);
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

// Deleting R redraws the child only when a child column changes. That happens with a hand link
// that R pairs, or with a column R created even though no pair names it. A hand link R does not
// pair is left alone, and the pane repaints exactly when the box redraws.
TEST_F(ModelTest, RedrawFollowsOnlyAChangeOfTheChild) {
  const struct {
    const char* what;
    std::int32_t relationOfColumn;  // the column's creating relation number; -1 stands for R
    bool inPairs;
    int redraws;
  } cases[] = {
      {"nothing to undo", 0, false, 0},
      {"hand link of R", CAttrib::kHandLinked, true, 1},
      {"hand link of another relation", CAttrib::kHandLinked, false, 0},
      {"column created by R", -1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case files fresh tables into the same model. Tables and relations left by earlier
    // cases name none of these, so they cannot change the result.
    CEntity* parent = addTable("P");
    CEntity* child = addTable("C");
    CRelation* r = addRelation(parent, child);
    CAttrib* a = addColumn(child, "A");
    a->setRelation_ID(c.relationOfColumn == -1 ? r->getObject_ID() : c.relationOfColumn);
    if (c.inPairs) r->add_Attrib_ID(0, a->getObject_ID());
    RecordingBox box;
    child->setView(&box);
    pane.calls.clear();
    model.DeleteCObject(r, false);
    EXPECT_EQ(box.redraws, c.redraws);
    EXPECT_EQ(pane.calls.contains("repaint"), c.redraws > 0);
    child->setView(nullptr);
  }
}

// Relations marked weak decide the child's flag where there are any; a child weak with none
// marked, as older files keep one, stays weak while a relation from another table comes into it.
TEST_F(ModelTest, DeletingARelationRecomputesTheChildsWeakFlagFromTheRelationsLeft) {
  // Example, "none marked, another from a table stays": the child starts weak, the deleted
  // relation is plain and the plain one from P stays. No relation into the child is marked weak,
  // and one comes from another table, so the flag stays true. With only the self relation left it
  // becomes false.
  enum Other { kNone, kPlain, kWeak, kSelf };
  const struct {
    const char* what;
    bool deletedWeak;
    Other other;  // a second relation to the same child that stays
    bool flagAfter;
  } cases[] = {
      {"last weak relation, a plain one stays", true, kPlain, false},
      {"another weak relation stays", true, kWeak, true},
      {"plain relation beside a weak one", false, kWeak, true},
      {"none marked, another from a table stays", false, kPlain, true},
      {"none marked, only the child's relation with itself stays", false, kSelf, false},
      {"none marked, the last one", false, kNone, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CEntity* parent = addTable("P");
    CEntity* child = addTable("C");
    CEntity* unrelated = addTable("U");
    // Both tables start weak, so a false result can only come from the recomputation.
    child->setWeakByRelation(true);
    unrelated->setWeakByRelation(true);
    CRelation* r = addRelation(parent, child);
    r->setWeakRelation(c.deletedWeak);
    if (c.other != kNone) addRelation(c.other == kSelf ? child : parent, child)->setWeakRelation(c.other == kWeak);
    // A weak relation to another table never counts for this child.
    addRelation(parent, unrelated)->setWeakRelation(true);
    model.DeleteCObject(r, false);
    EXPECT_EQ(child->isWeakByRelation(), c.flagAfter);
    EXPECT_TRUE(unrelated->isWeakByRelation());
  }
}

// The child number names no table. The relation is still removed, and the failed look-up is
// reported instead of raising.
TEST_F(ModelTest, DeletingARelationWithoutItsChildReportsTheLookUp) {
  CEntity* parent = addTable("P");
  CRelation* r = addRelation(parent, parent);
  r->setChildEntity_ID(4711);
  messages.clear();
  model.DeleteCObject(r, false);
  EXPECT_EQ(model.getRelationCount(), 0);
  EXPECT_EQ(messages.texts(), QStringList({"Fehler in Modul L_Modell, Methode getCEntity_Object_ID, result = nil"}));
}

// A column that leaves its table takes along every pair naming it; a child column the pair's
// relation made leaves as well, down the chain. A -- AB --> B -- BC --> C, each relation having
// made the child's copies of its parent's key (B's key takes A's, as a weak table's does),
// D's column DA linked by hand to A's key, and D's self relation DD with its copy DP of DK.
TEST_F(ModelTest, AColumnThatLeavesTakesThePairsNamingItDownTheChain) {
  // Expected pairs read "relation: parent column>child column"; expected tables list columns with
  // * on those marked as foreign keys. Before any change the pairs are AB: AK>AK | BC: BK>BK AK>AK
  // | AD: AK>DA | DD: DK>DP. C holds CK BK AK. Example, deleting A's key: AB and AD lose their
  // pairs, the AK copies in B and C leave, and DA stays but loses its mark because it was linked
  // by hand.
  enum How { kRelationDeleted, kTableDialog, kDisconnectAndTransfer };
  const struct {
    const char* what;
    How how;
    const char* subject;  // the relation deleted or disconnected, or the table and its column
    const char* column;
    const char* pairsAfter;
    const char* tablesAfter;
  } cases[] = {
      {"the upper relation deleted", kRelationDeleted, "AB", "", "BC: BK>BK | AD: AK>DA | DD: DK>DP",
       "A: AK AX | B: BK | C: CK BK* | D: DK DA* DP*"},
      {"the parent's key deleted", kTableDialog, "A", "AK", "AB: | BC: BK>BK | AD: | DD: DK>DP",
       "A: AX | B: BK | C: CK BK* | D: DK DA DP*"},
      {"the middle table's copy deleted", kTableDialog, "B", "AK", "AB: | BC: BK>BK | AD: AK>DA | DD: DK>DP",
       "A: AK AX | B: BK | C: CK BK* | D: DK DA* DP*"},
      {"the lowest copy deleted", kTableDialog, "C", "AK", "AB: AK>AK | BC: BK>BK | AD: AK>DA | DD: DK>DP",
       "A: AK AX | B: BK AK* | C: CK BK* | D: DK DA* DP*"},
      {"a column no relation names", kTableDialog, "A", "AX",
       "AB: AK>AK | BC: BK>BK AK>AK | AD: AK>DA | DD: DK>DP", "A: AK | B: BK AK* | C: CK BK* AK* | D: DK DA* DP*"},
      {"the upper key disconnected and transferred again", kDisconnectAndTransfer, "AB", "",
       "AB: AK>AK | BC: BK>BK | AD: AK>DA | DD: DK>DP", "A: AK AX | B: BK AK* | C: CK BK* | D: DK DA* DP*"},
      {"a self relation's copy deleted", kTableDialog, "D", "DP", "AB: AK>AK | BC: BK>BK AK>AK | AD: AK>DA | DD:",
       "A: AK AX | B: BK AK* | C: CK BK* AK* | D: DK DA*"},
      {"a self relation's parent key deleted", kTableDialog, "D", "DK",
       "AB: AK>AK | BC: BK>BK AK>AK | AD: AK>DA | DD:", "A: AK AX | B: BK AK* | C: CK BK* AK* | D: DA*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own project with a copy of the catalogue, so one case's deletions never
    // reach the next.
    L::CProject p{&pane};
    *p.getDataBase_TypListe() = *project.getDataBase_TypListe();
    CModell& m = *p.getModell();
    // Keys are INTEGER primary key columns, each filed under the project's counter.
    auto table = [&](const char* name, std::initializer_list<const char*> keys) {
      CEntity* t = m.addCObject(std::make_unique<CEntity>(name, true, &p, p.getCounter()), false);
      for (const char* k : keys) {
        auto a = std::make_unique<CAttrib>(p.getDataBase_TypListe(), k, p.getCounter());
        a->setDBS_DataTyp("INTEGER", 0, 0);
        a->setPrimaryKey(true);
        t->addAttrib(std::move(a));
      }
      return t;
    };
    auto column = [&](CEntity* t, const char* name) {
      for (int i = 0; i < t->getAttribCount(); ++i) {
        if (t->getAttrib(i)->getName() == name) return t->getAttrib(i);
      }
      return static_cast<CAttrib*>(nullptr);
    };
    // Links parent column name to a child column, made by the relation or linked by hand.
    auto link = [&](CRelation* r, CEntity* parent, const char* from, CEntity* child, const char* to, bool made) {
      CAttrib* a = column(child, to);
      if (!a) {
        a = child->addAttrib(std::make_unique<CAttrib>(p.getDataBase_TypListe(), to, p.getCounter()));
        a->setDBS_DataTyp("INTEGER", 0, 0);
      }
      a->setForeignKey(true);
      a->setRelation_ID(made ? r->getObject_ID() : CAttrib::kHandLinked);
      a->setForeignKey_Entity_ID(parent->getObject_ID());
      a->setForeignKey_Attrib_ID(column(parent, from)->getObject_ID());
      r->add_Attrib_ID(column(parent, from)->getObject_ID(), a->getObject_ID());
    };
    auto relation = [&](const char* name, CEntity* parent, CEntity* child) {
      CRelation* r = m.addCObject(std::make_unique<CRelation>(&p, name, p.getCounter()), false);
      r->setParentEntity_ID(parent->getObject_ID());
      r->setChildEntity_ID(child->getObject_ID());
      // Each relation starts with its transfer flag set, as a relation made by transferring keys
      // would have.
      r->setPKTransfer(true);
      return r;
    };
    CEntity* a = table("A", {"AK"});
    a->addAttrib(std::make_unique<CAttrib>(p.getDataBase_TypListe(), "AX", p.getCounter()));
    CEntity* b = table("B", {"BK"});
    CEntity* ct = table("C", {"CK"});
    CEntity* d = table("D", {"DK"});
    b->setWeakByRelation(true);
    ct->setWeakByRelation(true);
    CRelation* ab = relation("AB", a, b);
    ab->setWeakRelation(true);
    link(ab, a, "AK", b, "AK", true);
    CRelation* bc = relation("BC", b, ct);
    bc->setWeakRelation(true);
    link(bc, b, "BK", ct, "BK", true);
    // BC carries B's copy of AK down into C as well, so C's AK hangs on B's AK. That copy is what
    // a change higher up can take along.
    link(bc, b, "AK", ct, "AK", true);
    link(relation("AD", a, d), a, "AK", d, "DA", false);
    link(relation("DD", d, d), d, "DK", d, "DP", true);
    auto named = [&](const char* name) {
      for (CEntity* t : m.getEntityList()) {
        if (t->getName() == name) return t;
      }
      return static_cast<CEntity*>(nullptr);
    };

    TestDialogService dialogs;
    switch (c.how) {
      case kRelationDeleted:
        m.DeleteCObject(ab, false);
        break;
      case kTableDialog: {
        CEntity* edited = named(c.subject);
        // Plays the table dialog. It returns a copy of the edited table with the case's column
        // deleted, and Edit works from that result.
        dialogs.entity = [&c](L::CProject& in, CEntity& t, const QList<CEntity*>&, CCounter& counter) {
          auto copy = std::make_unique<CEntity>("clone", false, &in, &counter);
          copy->Assign(t);
          for (int i = 0; i < copy->getAttribCount(); ++i) {
            if (copy->getAttrib(i)->getName() == c.column) copy->DeleteAttrib(i, false);
          }
          return copy;
        };
        edited->Edit();
        break;
      }
      case kDisconnectAndTransfer: {
        // The pairs are linked first, so the disconnect sees AB's transferred column. The yes
        // answer is queued before DisconnectTransferred, and the text AK before
        // TransferPrimaryKeys, in the order the calls consume them. The expected result has AK
        // back in B but not in C, so transferring again does not reach down the chain.
        L::RelationLinks links(p, *ab, *a, *b, *p.getCounter());
        links.LinkPairs();
        messages.answerYesNo(true);
        ASSERT_TRUE(links.DisconnectTransferred());
        messages.answerText("AK");
        ASSERT_EQ(links.TransferPrimaryKeys(), L::RelationLinks::Transfer::Done);
        links.Apply(*ab, *b, true);
        break;
      }
    }

    // A pair whose column its table lacks shows as "?", so a stale pair fails the comparison
    // instead of crashing.
    QStringList pairs;
    for (CRelation* r : m.getRelationList()) {
      CEntity* parent = m.findCEntity_Object_ID(r->getParentEntity_ID());
      CEntity* child = m.findCEntity_Object_ID(r->getChildEntity_ID());
      QString line = r->getName() + ":";
      for (int i = 0; i < r->getAttrib_ID_Count(); ++i) {
        const CAttrib* from = parent->findCAttrib_Object_ID(r->getParent_Attrib_ID(i));
        const CAttrib* to = child->findCAttrib_Object_ID(r->getChild_Attrib_ID(i));
        line += " " + (from ? from->getName() : "?") + ">" + (to ? to->getName() : "?");
      }
      pairs << line;
    }
    QStringList tables;
    // Tables are listed in a fixed order, not the model's list order, so the expected strings do
    // not depend on filing order.
    for (CEntity* t : {a, b, ct, d}) {
      QString line = t->getName() + ":";
      for (int i = 0; i < t->getAttribCount(); ++i) {
        const CAttrib* col = t->getAttrib(i);
        line += " " + col->getName() + (col->getForeignKey() ? "*" : "");
      }
      tables << line;
    }
    EXPECT_EQ(pairs.join(" | ").toStdString(), c.pairsAfter);
    EXPECT_EQ(tables.join(" | ").toStdString(), c.tablesAfter);
    // Messages are cleared per case, so reports from one case stay out of the next.
    messages.clear();
  }
}

// When two tables share a number, the look-up returns the first in list order. A table renumbered
// after filing is found under its new number. A table filed under a number already in use does not
// hide the earlier one.
TEST_F(ModelTest, TablesAreFoundByNumberAsTheListWouldFindThem) {
  CEntity* a = addTable("A");
  CEntity* b = addTable("B");
  CEntity* c = addTable("C");
  EXPECT_EQ(model.getCEntity_Object_ID(b->getObject_ID()), b);
  c->setObject_ID(a->getObject_ID());  // two tables of one number: the first in list order
  EXPECT_EQ(model.getCEntity_Object_ID(a->getObject_ID()), a);
  model.DeleteCObject(a, false);
  EXPECT_EQ(model.getCEntity_Object_ID(c->getObject_ID()), c);
  b->setObject_ID(900);  // renumbered while filed
  EXPECT_EQ(model.getCEntity_Object_ID(900), b);
  // Filed after a look-up under a number already taken: the earlier table is still found.
  auto twin = std::make_unique<CEntity>("TWIN", true, &project, project.getCounter());
  twin->setObject_ID(900);
  model.addCObject(std::move(twin), false);
  EXPECT_EQ(model.getCEntity_Object_ID(900), b);
  CEntity* d = addTable("D");
  EXPECT_EQ(model.getCEntity_Object_ID(d->getObject_ID()), d);
  EXPECT_TRUE(messages.entries().isEmpty());
  // Unknown numbers yield nullptr from both look-ups, and each is reported with its own method
  // name.
  EXPECT_EQ(model.getCEntity_Object_ID(12345), nullptr);
  EXPECT_EQ(model.getGUI_Entity_Object_ID(12345), nullptr);
  EXPECT_EQ(messages.texts(),
            QStringList({"Fehler in Modul L_Modell, Methode getCEntity_Object_ID, result = nil",
                         "Fehler in Modul CModell, Methode getGUI_Entity_Object_ID, result = nil"}));
}

// An index outside the list yields nullptr and a report for relations, domains, generators and
// sequences. Tables alone raise std::out_of_range.
TEST_F(ModelTest, BadIndexesAreReported) {
  EXPECT_EQ(model.getRelation(0), nullptr);
  EXPECT_EQ(model.getDomain(0), nullptr);
  EXPECT_EQ(model.getGenerator(-1), nullptr);
  EXPECT_EQ(model.getSequenz(1), nullptr);
  EXPECT_EQ(messages.texts(), QStringList({"Falscher Index in Modul Modell, Methode getRelation: 0",
                                           "Falscher Index in Modul Modell, Methode getDomain: 0",
                                           "Falscher Index in Modul Modell, Methode getGenerator: -1",
                                           "Falscher Index in Modul Modell, Methode getSequenz: 1"}));
  EXPECT_THROW(model.getEntity(0), std::out_of_range);
}

// The copy returned by SortedByKurzName and the list sorted in place by SortByKurzName must agree.
// Both keep a before A because they compare equal.
TEST(ModelOrder, FoldsOnlyAsciiLettersAndKeepsTheOrderOfEqualKeys) {
  CCounter counter;
  const QStringList names = {"b_x", "B", "ba", "a", "A", "bz", "ä", "Z"};
  L::EntityList tables;
  // Tables are made with no project, so this sort needs only short names and a counter.
  for (const QString& n : names) tables.append(std::make_unique<CEntity>("clone", false, nullptr, &counter))->setKurzName(n);
  // "_" sorts after the letters; a and A are equal and keep their order; ä is above ASCII.
  const QStringList expected = {"a", "A", "B", "ba", "bz", "b_x", "Z", "ä"};
  QStringList sorted;
  for (const CEntity* t : L::SortedByKurzName(tables.toList())) sorted << t->getKurzName();
  EXPECT_EQ(sorted, expected);
  L::SortByKurzName(tables);
  sorted.clear();
  for (const CEntity* t : tables) sorted << t->getKurzName();
  EXPECT_EQ(sorted, expected);
}

namespace {

// Builds the bytes of one model at the given version: three tables plus a table 1DATENELR, and
// three relations, one of them X1DATENELRX. The read test expects neither the 1DATENELR table nor
// the X1DATENELRX relation back, while lower-case 1datenelr stays. Its short name zz puts it last
// once tables are sorted by short name.
dbl::Model SampleModel(std::int32_t version) {
  dbl::Model m;
  m.version = version;
  m.id = 3;
  m.name = "Bestellwesen";
  m.datum = 45123.25;
  m.kommentar = "Kommentar";
  dbl::Table kunde;
  kunde.id = 10;
  kunde.name = "KUNDE";
  kunde.kurzName = "kunde";
  kunde.attribs = {{11, "KNR", "INTEGER", 0, 0, true, true}};
  dbl::Table auftrag;
  auftrag.id = 20;
  auftrag.name = "AUFTRAG";
  auftrag.kurzName = "auftrag";
  auftrag.attribs = {{21, "ANR", "INTEGER", 0, 0, true, true},
                     {22, "KNR", "INTEGER", 0, 0, false, false, true, 30, 0, 11, 10}};
  dbl::Table leftover;
  leftover.id = 40;
  leftover.name = "1DATENELR";
  leftover.kurzName = "1datenel";
  dbl::Table lower;
  lower.id = 41;
  lower.name = "1datenelr";
  lower.kurzName = "zz";
  m.tables = {kunde, leftover, auftrag, lower};
  dbl::Relation r;
  r.id = 30;
  r.name = "KUNDE_AUFTRAG";
  r.fkName = "FK_KUNDE_AUFTRAG";
  r.parentId = 10;
  r.childId = 20;
  r.count = 1;
  r.pairSlots[0] = {11, 22};
  // A and the dropped relation copy KUNDE_AUFTRAG's ends and pair, changing only number and names.
  dbl::Relation a = r;
  a.id = 31;
  a.name = "A";
  a.fkName = "FK_A";
  dbl::Relation drop = r;
  drop.id = 32;
  drop.name = "X1DATENELRX";
  m.relations = {r, drop, a};
  m.domainCount = 0;
  m.generators = {{"GEN_KUNDE", 100, "", "offen"}};
  m.sequenzen = {{"SEQ_A", 1, 2, 3, 4, true, false, true, "", "offen"}};
  return m;
}

}  // namespace

// A version 1 record keeps no relations and no column they made: AUFTRAG holds only ANR, and a
// notice says why. Versions 1 and 2 take the system from Datenbank.def, version 3 from the record
// itself. After reading, every model reports record version 3.
TEST_F(ModelTest, EachRecordVersionReadsItsObjectsAndStopsAtTheRecordEnd) {
  ProvideDatenbankDef();
  const struct {
    std::int32_t version;
    QString system;
    QStringList tables;  // name: columns
    QStringList relations;
    QStringList notices;
  } cases[] = {
      {1, "Interbase-DBF", {"AUFTRAG: ANR", "KUNDE: KNR", "1datenelr: "}, {},
       {"Aus technischen Gründen wurden alle Beziehungen gelöscht.\r\n"
        "Bitte tragen Sie die Beziehungen im neuen Format neu ein.\r\n"
        "Es gibt einen Reader, der die alten Beziehungen anzeigt."}},
      {2, "Interbase-DBF", {"AUFTRAG: ANR KNR", "KUNDE: KNR", "1datenelr: "}, {"A", "KUNDE_AUFTRAG"}, {}},
      {3, "Test-DBF", {"AUFTRAG: ANR KNR", "KUNDE: KNR", "1datenelr: "}, {"A", "KUNDE_AUFTRAG"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const ByteBuilder record = dbl::ModelRecord(SampleModel(c.version));
    RecordingPane treeOrder;
    L::CProject fresh(&treeOrder);
    messages.clear();
    CModell& m = *fresh.getModell();  // only the current model reaches the tree
    // An extra value follows the record, so the position check proves reading stops exactly at the
    // record's end and leaves what follows unread.
    BinReader reader(ByteBuilder(record).i32(0x5EED).bytes());
    m.LoadFromFile(reader);
    EXPECT_EQ(reader.pos(), record.size());
    EXPECT_EQ(m.getRecordVersion(), 3);
    EXPECT_EQ(m.getObject_ID(), 3);
    EXPECT_EQ(m.getDataBase_TypListe()->getDBSName(), c.system);
    EXPECT_EQ(m.getName(), "Bestellwesen");
    EXPECT_EQ(m.getDatum(), 45123.25);
    EXPECT_EQ(m.getKommentar(), "Kommentar");
    QStringList tables;
    for (const CEntity* t : m.getEntityList()) tables << t->getName() + ": " + columnNames(t).join(' ');
    EXPECT_EQ(tables, c.tables);
    QStringList relations;
    for (const CRelation* r : m.getRelationList()) relations << r->getName();
    EXPECT_EQ(relations, c.relations);
    ASSERT_EQ(m.getGeneratorCount(), 1);
    EXPECT_EQ(m.getGenerator(0)->getStart(), 100);
    ASSERT_EQ(m.getSequenzCount(), 1);
    EXPECT_EQ(m.getSequenz(0)->getMax(), 4);
    EXPECT_EQ(messages.texts(), c.notices);
    // The tree learns the objects in list order, after sorting.
    QStringList expectedTree;
    for (const QString& t : c.tables) expectedTree << "add 1 " + t.section(':', 0, 0);
    for (const QString& r : c.relations) expectedTree << "add 2 " + r;
    expectedTree << "add 4 GEN_KUNDE" << "add 5 SEQ_A";
    EXPECT_EQ(treeOrder.calls, expectedTree);
  }
}

// The same version 1 record without relations reads with no notice, so the notice depends on there
// having been relations to drop.
TEST_F(ModelTest, NoticeOfDroppedRelationsOnlyWhenThereWereAny) {
  ProvideDatenbankDef();
  dbl::Model m = SampleModel(1);
  m.relations.clear();
  CModell read(&project, project.getCounter());
  BinReader reader(dbl::ModelRecord(m).bytes());
  read.LoadFromFile(reader);
  EXPECT_TRUE(messages.entries().isEmpty());
}

// With the counter at 1000, tables and relations keep their stored numbers: AUFTRAG is 20 and
// KUNDE_AUFTRAG, second after sorting, is 30. Generators and sequences draw new numbers above
// 1000, the sequence after the generator.
TEST_F(ModelTest, ObjectsReadTakeStoredNumbersExceptGeneratorsAndSequences) {
  project.getCounter()->setValue(1000);
  CModell m(&project, project.getCounter());
  BinReader reader(dbl::ModelRecord(SampleModel(3)).bytes());
  m.LoadFromFile(reader);
  EXPECT_EQ(m.getEntity(0)->getObject_ID(), 20);
  EXPECT_EQ(m.getRelation(1)->getObject_ID(), 30);
  EXPECT_GT(m.getGenerator(0)->getObject_ID(), 1000);
  EXPECT_GT(m.getSequenz(0)->getObject_ID(), m.getGenerator(0)->getObject_ID());
  EXPECT_EQ(m.getCEntity_Object_ID(10)->getName(), "KUNDE");
}

// The bytes written for an empty model must equal the builder's record for a default model with
// the same number, and reading them back files nothing.
TEST_F(ModelTest, EmptyModelWritesZeroCountsAndReadsBackEmpty) {
  CModell m(&project, project.getCounter());
  *m.getDataBase_TypListe() = *dbl::LoadCatalog();
  m.setDatum(45000.0);
  BinWriter out;
  m.SaveToFile(out);
  dbl::Model expected;
  expected.id = m.getObject_ID();
  EXPECT_EQ(out.data(), dbl::ModelRecord(expected).bytes());
  CModell back(&project, project.getCounter());
  BinReader reader(out.data());
  back.LoadFromFile(reader);
  EXPECT_EQ(back.getEntityCount() + back.getRelationCount() + back.getGeneratorCount() + back.getSequenzCount(), 0);
}

// B and Z are filed first, yet after a write and a read A and Y come first, so writing sorts. The
// model's own lists keep filing order.
TEST_F(ModelTest, WritingOrdersTablesAndRelationsByTheirKeys) {
  CEntity* b = addTable("B");
  CEntity* a = addTable("A");
  addRelation(b, a, "Z")->setFK_Name("FK_2");
  addRelation(a, b, "Y")->setFK_Name("FK_1");
  BinWriter out;
  model.SaveToFile(out);
  CModell back(&project, project.getCounter());
  BinReader reader(out.data());
  back.LoadFromFile(reader);
  EXPECT_EQ(back.getEntity(0)->getName(), "A");
  EXPECT_EQ(back.getRelation(0)->getName(), "Y");
  // The list in memory keeps the order of filing.
  EXPECT_EQ(model.getEntity(0), b);
}

// A record newer than version 3 raises IOError, and so does a count far larger than the bytes that
// follow. ExpectEveryCutRaises also requires each cut of a valid version 3 record to raise IOError
// rather than read past the end.
TEST_F(ModelTest, BadRecordsRaiseTheReadError) {
  dbl::Model newer = SampleModel(3);
  newer.version = 4;
  QList<QByteArray> bad = {dbl::ModelRecord(newer).bytes()};
  ByteBuilder hugeCount;
  hugeCount.i32(3).i32(1).append(dbl::CatalogBlock({})).str("M").f64(0).str("").i32(0x10000000);
  bad.append(hugeCount.bytes());
  for (const QByteArray& bytes : bad) {
    SCOPED_TRACE(bytes.size());
    CModell m(&project, project.getCounter());
    BinReader reader(bytes);
    EXPECT_THROW(m.LoadFromFile(reader), IOError);
  }
  ExpectEveryCutRaises(
      dbl::ModelRecord(SampleModel(3)).bytes(),
      [&](const QByteArray& bytes) {
        CModell m(&project, project.getCounter());
        BinReader reader(bytes);
        m.LoadFromFile(reader);
      },
      7);
}
