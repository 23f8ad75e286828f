#include <gtest/gtest.h>

#include <QHash>
#include <climits>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/K_DiagramLayout.h"
#include "conceptual/model/K_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

class KDiagramLayoutTest : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  FixedTextMeasurer measurer;
  QHash<QString, K::TStationBox> at;

  K::TLayoutPositions positions() {
    K::TLayoutPositions p;
    p.Entity = [this](const K::CEntity& e) { return at.value(e.getName()); };
    p.Diamond = [this](const K::CRelationBase& r) { return at.value(r.getName()); };
    return p;
  }
  K::TDiagramLayout layout(K::TLayoutMode mode = K::TLayoutMode::Screen, int notation = 1) {
    return K::Relayout(*project.getModell(), notation, measurer, mode, positions());
  }
  static const K::TRelationLines* find(const K::TDiagramLayout& l, std::int32_t id) {
    for (const K::TRelationLines& r : l.Relations) {
      if (r.RelationId == id) return &r;
    }
    return nullptr;
  }
};

// A left and B right of a binary diamond and a ternary one; C below the ternary diamond. Both
// lines meet A's right side and B's left side.
TEST_F(KDiagramLayoutTest, LineEndsSpreadOnScreenButNotForTernaryLinesInThePicture) {
  K::CEntity* a = ktest::AddEntity(project, "A");
  K::CEntity* b = ktest::AddEntity(project, "B");
  K::CEntity* c = ktest::AddEntity(project, "C");
  K::CRelation* r = ktest::AddRelation(project, "r", a, b, true);
  K::CTernaereRelation* t = ktest::AddTernary(project, "t", a, b, c);
  for (int i = 1; i <= 3; ++i) t->setCardinality(i, 1);
  r->setParentCardinality(1);
  r->setChildCardinality(1);
  at = {{"A", {100, 100, 100, 60}},
        {"B", {500, 100, 100, 60}},
        {"C", {300, 400, 100, 60}},
        {"r", {300, 100, 80, 50}},
        {"t", {300, 150, 80, 50}}};

  const K::TDiagramLayout screen = layout();
  ASSERT_EQ(screen.Relations.size(), 2u);
  const K::TRelationLines* rl = find(screen, r->getObject_ID());
  const K::TRelationLines* tl = find(screen, t->getObject_ID());
  ASSERT_TRUE(rl && tl);
  EXPECT_EQ(rl->Pen, clr::Blue);  // weak
  EXPECT_FALSE(rl->Ternary);
  EXPECT_EQ(tl->Pen, clr::Black);
  EXPECT_TRUE(tl->Ternary);
  // A's right side holds two ends: r's diamond stands higher, so r takes the higher point.
  EXPECT_EQ(rl->Lines.Segments[0], (TRelationGraphicRec{200, 115, 225, 115, true, false}));
  EXPECT_EQ(rl->Lines.Segments[3], (TRelationGraphicRec{500, 115, 475, 115, true, false}));
  EXPECT_EQ(tl->Lines.Segments[0], (TRelationGraphicRec{200, 130, 225, 130, true, false}));
  // Lines to the left, below and to the right of the ternary diamond.
  EXPECT_EQ(tl->Lines.Segments.size(), 9);
  EXPECT_EQ(tl->Lines.Segments[3], (TRelationGraphicRec{350, 400, 350, 375, true, false}));
  EXPECT_EQ(tl->Lines.Segments[6], (TRelationGraphicRec{500, 130, 475, 130, true, false}));
  EXPECT_TRUE(screen.Messages.isEmpty());

  // In the picture the ternary ends are not registered: r's end is alone on the side and keeps
  // the middle, and so does the ternary line.
  const K::TDiagramLayout picture = layout(K::TLayoutMode::Picture);
  EXPECT_EQ(find(picture, r->getObject_ID())->Lines.Segments[0],
            (TRelationGraphicRec{200, 130, 225, 130, true, false}));
  EXPECT_EQ(find(picture, t->getObject_ID())->Lines.Segments[0],
            (TRelationGraphicRec{200, 130, 225, 130, true, false}));

  // Notation 0 lays out nothing.
  const K::TDiagramLayout none = layout(K::TLayoutMode::Screen, 0);
  for (const K::TRelationLines& l : none.Relations) EXPECT_TRUE(l.Lines.Segments.isEmpty());
  EXPECT_TRUE(none.Stations.at(a->getObject_ID()).getList(K::kStationRight).empty());
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(KDiagramLayoutTest, MessagesAreCollectedOnceAndNothingIsShown) {
  K::CEntity* b = ktest::AddEntity(project, "B");
  K::CEntity* small = ktest::AddEntity(project, "Small");
  K::CRelation* lost1 = ktest::AddRelation(project, "lost1", b, b);
  lost1->setChildEntity_ID(9999);
  K::CRelation* lost2 = ktest::AddRelation(project, "lost2", b, b);
  lost2->setParentEntity_ID(9998);
  // Small has room for one line end on its left side, and gets two.
  ktest::AddRelation(project, "s1", small, b);
  ktest::AddRelation(project, "s2", small, b);
  K::CRelation* self = ktest::AddRelation(project, "self", b, b);
  self->setSelfRelationPos(7);
  at = {{"B", {500, 100, 100, 60}},
        {"Small", {900, 100, 20, 20}},
        {"s1", {700, 100, 80, 50}},
        {"s2", {700, 100, 80, 50}},
        {"self", {700, 300, 80, 50}}};

  const K::TDiagramLayout l = layout();
  EXPECT_EQ(l.Messages,
            (QList<K::TLayoutMessage>{
                {"Fehler", "Fehler in Modul CModell, Methode getCEntity_Object_ID, result = nil"},
                {"Hinweis", "Es gibt zu wenige Stationen in der Leftliste, Höhe des Entities zu klein\r\nSmall"}}));
  EXPECT_TRUE(messages.texts().isEmpty());
  // A relation with a missing end draws no line; the self relation is drawn at corner 1 and keeps it.
  EXPECT_TRUE(find(l, lost1->getObject_ID())->Lines.Segments.isEmpty());
  EXPECT_TRUE(find(l, lost2->getObject_ID())->Lines.Segments.isEmpty());
  EXPECT_FALSE(find(l, self->getObject_ID())->Lines.Segments.isEmpty());
  EXPECT_EQ(self->getSelfRelationPos(), 1);
  // The crowded side keeps the points its ends were registered with, the middle.
  for (const K::TStation& s : l.Stations.at(small->getObject_ID()).getList(K::kStationLeft)) EXPECT_EQ(s.y, 110);
}

TEST_F(KDiagramLayoutTest, CoordinatesAtTheInt32LimitsStayInRange) {
  K::CEntity* a = ktest::AddEntity(project, "A");
  K::CEntity* b = ktest::AddEntity(project, "B");
  K::CEntity* c = ktest::AddEntity(project, "C");
  ktest::AddRelation(project, "r", a, b, true);
  ktest::AddRelation(project, "self", c, c);
  ktest::AddTernary(project, "t", a, b, c);
  const std::int64_t lo = INT32_MIN, hi = INT32_MAX;
  at = {{"A", {lo, lo, hi, hi}}, {"B", {hi, hi, hi, hi}}, {"C", {hi, lo, 0, 0}},
        {"r", {lo, hi, hi, hi}}, {"self", {hi, hi, hi, hi}}, {"t", {0, 0, hi, hi}}};
  for (int notation = 0; notation <= 3; ++notation) {
    const K::TDiagramLayout l = layout(K::TLayoutMode::Screen, notation);
    for (const K::TRelationLines& r : l.Relations) {
      for (const TRelationGraphicRec& s : r.Lines.Segments) {
        EXPECT_TRUE(s.x1 >= lo && s.x2 <= hi);  // clamped, not wrapped (UBSan watches the sums)
      }
    }
  }
  EXPECT_TRUE(messages.texts().isEmpty());
}

}  // namespace
