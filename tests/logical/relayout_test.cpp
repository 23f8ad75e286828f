/*
 * Tests CProject::Relayout, which routes the relation lines between table boxes and stores them as
 * each relation's segments. Model builds a project of positioned tables and relations chosen by
 * table index. Its lines() snapshot lets results be compared as plain values. The tests cover
 * routing from the boxes as shown, including zoom, and notation 0 leaving the lines alone. They
 * also check that a missing table is reported once in the returned list. A randomized test checks
 * that moving boxes one at a time through BoxChanged ends with the same lines as a fresh project
 * laid out once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "logical/dblfile_builders.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"

using L::CEntity;
using L::CProject;
using L::CRelation;

namespace {

// parent and child are indices into Model::tables, pc and cc are the cardinalities, and corner
// becomes the self-relation position.
struct Spec {
  int parent, child, pc, cc, corner;
};

// A project of tables at given positions and relations between them by index.
class Model {
 public:
  // The catalog is copied into the project's type list before any table is added.
  Model() { *project.getDataBase_TypListe() = *dbl::LoadCatalog(); }
  // Table names come from the current count, so tables are named T0, T1 and so on, in creation
  // order. setBoxPosition takes top first, then left.
  CEntity* table(int top, int left, int width = 100, int height = 80) {
    CEntity* t = project.getModell()->addCObject(
        std::make_unique<CEntity>(QStringLiteral("T%1").arg(tables.size()), true, &project, project.getCounter()), false);
    t->setBoxPosition(top, left);
    t->setBoxSize(width, height);
    tables.append(t);
    return t;
  }
  // The Spec indices are resolved through tables, so both tables must already exist. The relation
  // stores their object IDs, not pointers.
  CRelation* relation(const Spec& s) {
    CRelation* r = project.getModell()->addCObject(
        std::make_unique<CRelation>(&project, QStringLiteral("R%1").arg(relations.size()), project.getCounter()), false);
    r->setParentEntity_ID(tables[s.parent]->getObject_ID());
    r->setChildEntity_ID(tables[s.child]->getObject_ID());
    r->setParentCardinality(s.pc);
    r->setChildCardinality(s.cc);
    r->setSelfRelationPos(s.corner);
    relations.append(r);
    return r;
  }
  // The snapshot copies every relation's segments in creation order, so two models compare equal
  // only if their relations line up one to one.
  QList<QList<TRelationGraphicRec>> lines() const {
    QList<QList<TRelationGraphicRec>> all;
    for (CRelation* r : relations) all.append(r->getSegments());
    return all;
  }

  CProject project;
  QList<CEntity*> tables;
  QList<CRelation*> relations;
};

}  // namespace

TEST(Relayout, RoutesInListOrderFromTheShownBoxes) {
  RecordingMessageService messages;
  Model m;
  m.table(200, 0);
  m.table(0, 200, 100, 100);
  CRelation* first = m.relation({0, 1, 1, 1, 1});
  CRelation* second = m.relation({0, 1, 1, 1, 1});
  CRelation* self = m.relation({1, 1, 1, 1, 9});
  EXPECT_TRUE(m.project.Relayout().isEmpty());
  // The second relation joins the same two tables as the first. Its first segment starts 25
  // further along, at 105 instead of 80.
  EXPECT_EQ(first->getSegments().first(), (TRelationGraphicRec{80, 200, 80, 150, true, false}));
  EXPECT_EQ(second->getSegments().first(), (TRelationGraphicRec{105, 200, 105, 150, true, false}));
  EXPECT_EQ(self->getSelfRelationPos(), 1);  // corner 9 is written back as 1
  EXPECT_EQ(self->getSegments().first(), (TRelationGraphicRec{200, 30, 150, 30, true, false}));

  // At 50 % the lines follow the boxes where they are shown, not the stored positions.
  for (CEntity* t : m.tables) t->setZoom(50);
  // The test sets the halved box sizes itself, and the expected coordinates halve too: 80 becomes
  // 40, 200 becomes 100 and 150 becomes 75.
  m.tables[0]->setBoxSize(50, 40);  // as the boxes measure themselves at 50 %
  m.tables[1]->setBoxSize(50, 50);
  m.project.Relayout();
  EXPECT_EQ(first->getSegments().first(), (TRelationGraphicRec{40, 100, 40, 75, true, false}));
  EXPECT_TRUE(messages.texts().isEmpty());

  // Notation 0 draws nothing and keeps the lines as they were.
  const auto before = m.lines();
  const auto changes = first->getSegmentsChangeCount();
  m.project.setNotation(0);
  m.tables[0]->setShownPosition(500, 500);
  m.project.Relayout();
  EXPECT_EQ(m.lines(), before);
  EXPECT_EQ(first->getSegmentsChangeCount(), changes);
}

TEST(Relayout, AMissingTableIsReportedOnceAfterTheLayoutAndDrawsNoLine) {
  RecordingMessageService messages;
  Model m;
  m.table(0, 0);
  m.table(0, 300);
  CRelation* good = m.relation({0, 1, 1, 1, 1});
  CRelation* broken = m.relation({0, 1, 1, 1, 1});
  CRelation* alsoBroken = m.relation({1, 0, 1, 1, 1});
  m.project.Relayout();
  // IDs 999 and 998 match no table in the project.
  broken->setChildEntity_ID(999);
  alsoBroken->setParentEntity_ID(998);
  const QString text = QStringLiteral("Fehler in Modul L_Modell, Methode getCEntity_Object_ID, result = nil");
  // Two broken relations still produce a single text in the returned list, and neither of them
  // gets a line.
  EXPECT_EQ(m.project.Relayout(), QStringList{text});
  EXPECT_TRUE(broken->getSegments().isEmpty());
  EXPECT_TRUE(alsoBroken->getSegments().isEmpty());
  EXPECT_EQ(good->getSegments().size(), 4);
  EXPECT_TRUE(m.project.Relayout().isEmpty());  // still there: not again
  broken->setChildEntity_ID(m.tables[1]->getObject_ID());
  alsoBroken->setParentEntity_ID(m.tables[1]->getObject_ID());
  EXPECT_TRUE(m.project.Relayout().isEmpty());
  broken->setChildEntity_ID(999);
  EXPECT_EQ(m.project.Relayout(), QStringList{text});  // gone in between: shown again
  EXPECT_TRUE(messages.texts().isEmpty());             // nothing was shown from inside
}

// Random layouts and moves: after every move the kept lines equal those of a fresh project that
// was never moved and is laid out once.
TEST(Relayout, LinesAfterMovesEqualAFreshLayout) {
  RecordingMessageService messages;
  // A fixed seed makes every run draw the same layouts and moves.
  std::mt19937 rng(20261214);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int tables = 12;
  Model moved;
  QList<QList<int>> geometry;  // top, left, width, height
  for (int i = 0; i < tables; ++i) {
    geometry.append({pick(900), pick(1200), 60 + pick(120), 40 + pick(160)});
    moved.table(geometry[i][0], geometry[i][1], geometry[i][2], geometry[i][3]);
  }
  QList<Spec> specs;
  for (int i = 0; i < 30; ++i) {
    const int parent = pick(tables);
    // About one relation in five is a self relation: when pick(5) is 0, the child is the parent.
    const int child = pick(5) == 0 ? parent : pick(tables);
    // Cardinalities run from -1 to 3 and corners from 0 to 5, so values outside the usual range
    // are drawn as well.
    specs.append({parent, child, pick(5) - 1, pick(5) - 1, pick(6)});
    moved.relation(specs.last());
  }
  moved.project.setNotation(3);
  moved.project.Relayout();
  for (int step = 0; step < 60; ++step) {
    const int i = pick(tables);
    geometry[i][0] = pick(900);
    geometry[i][1] = pick(1200);
    moved.tables[i]->setShownPosition(geometry[i][0], geometry[i][1]);
    // The moved project is told of the change only through BoxChanged and is never laid out again.
    // The fresh project is rebuilt from the current geometry at every step.
    moved.project.getModell()->BoxChanged(moved.tables[i]);

    Model fresh;
    for (const auto& g : geometry) fresh.table(g[0], g[1], g[2], g[3]);
    for (const Spec& s : specs) fresh.relation(s);
    fresh.project.setNotation(3);
    fresh.project.Relayout();
    ASSERT_EQ(moved.lines(), fresh.lines()) << "step " << step;
  }
}
