// The cached layout against a full layout of the same model: random models from fixed seeds,
// changed step by step, must give the same lines, stations and messages after every step.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/K_DiagramLayoutCache.h"
#include "conceptual/diagram/K_RelationLines.h"
#include "conceptual/model/K_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using K::CDiagramLayoutCache;
using K::TDiagramLayout;
using K::TLayoutMode;

// Relations are compared position by position, so the cached list must have the same order as the
// full one. Stations are looked up by entity ID after the counts match, so neither side can have
// extra entities. Every side from kStationTop to kStationRight is checked for both station list
// and positions. Messages must match in content and order.
void ExpectSameLayout(const TDiagramLayout& cached, const TDiagramLayout& full) {
  ASSERT_EQ(cached.Relations.size(), full.Relations.size());
  for (std::size_t i = 0; i < full.Relations.size(); ++i) {
    const K::TRelationLines& a = cached.Relations[i];
    const K::TRelationLines& b = full.Relations[i];
    EXPECT_EQ(a.RelationId, b.RelationId);
    EXPECT_EQ(a.Ternary, b.Ternary);
    EXPECT_EQ(a.Pen, b.Pen);
    EXPECT_EQ(a.Lines.Segments, b.Lines.Segments) << "relation " << b.RelationId;
    EXPECT_EQ(a.Lines.Labels, b.Lines.Labels) << "relation " << b.RelationId;
  }
  ASSERT_EQ(cached.Stations.size(), full.Stations.size());
  for (const auto& [id, stations] : full.Stations) {
    const auto it = cached.Stations.find(id);
    ASSERT_NE(it, cached.Stations.end());
    EXPECT_EQ(it->second.getStationAbstand(), stations.getStationAbstand()) << "entity " << id;
    for (int side = K::kStationTop; side <= K::kStationRight; ++side) {
      const auto s = static_cast<K::TStationSide>(side);
      EXPECT_EQ(it->second.getList(s), stations.getList(s)) << "entity " << id << " side " << side;
      EXPECT_EQ(it->second.getPositions(s), stations.getPositions(s)) << "entity " << id << " side " << side;
    }
  }
  EXPECT_EQ(cached.Messages, full.Messages);
}

// seed starts the generator. entities sets the model size. notation and mode go both to the cache
// and to K::Relayout.
struct Seed {
  unsigned seed;
  int entities;
  int notation;
  TLayoutMode mode;
  // Places everything near the int32 limits.
  bool extreme;
};

// Builds a random model from the seed. Entity names repeat every seven (E0..E6). There are
// entities*3/2 relations with random ends, self relations included, and entities/3 ternaries. For
// example, 12 entities give 18 relations and 4 ternaries, and 5 entities give 7 relations and 1
// ternary. Some ends point to IDs no entity has, and cardinalities fall partly outside the codes.
class RandomModel {
 public:
  RandomModel(K::CProject& project, const Seed& s) : p(project), rng(s.seed), extreme(s.extreme) {
    for (int i = 0; i < s.entities; ++i) {
      K::CEntity* e = ktest::AddEntity(p, QStringLiteral("E%1").arg(i % 7));  // repeated names
      place(*e);
      entities << e;
    }
    for (int i = 0; i < s.entities * 3 / 2; ++i) {
      K::CEntity* parent = pick();
      K::CEntity* child = pick();
      // About one relation in four gets true as the last argument.
      K::CRelation* r = ktest::AddRelation(p, QStringLiteral("R%1").arg(i), parent, child, roll(4) == 0);
      if (roll(25) == 0) r->setChildEntity_ID(900000 + i);  // a missing entity
      // The self-relation position ranges from -1 to 5.
      r->setSelfRelationPos(roll(7) - 1);
      cardinalities(*r);
      place(*r);
    }
    for (int i = 0; i < s.entities / 3; ++i) {
      K::CEntity* a = pick();
      K::CEntity* b = pick();
      K::CTernaereRelation* t = ktest::AddTernary(p, QStringLiteral("T%1").arg(i), a, b, pick());
      // About one ternary in fifteen gets its second end pointed at an ID no entity has.
      if (roll(15) == 0) t->setEntity_ID(2, 800000 + i);
      cardinalities(*t);
      place(*t);
    }
  }

  // One change of the model, marked in the cache as the view marks it.
  void change(CDiagramLayoutCache& cache) {
    K::CModell& m = *p.getModell();
    // Eight outcomes. Plain box drags come up twice as often as any other single change.
    switch (roll(8)) {
      case 0:
      case 1: {  // a box dragged
        K::CEntity& e = *entities[roll(entities.size())];
        place(e);
        cache.MarkEntity(e.getObject_ID());
        break;
      }
      case 2: {  // a box measured anew, or renamed
        K::CEntity& e = *entities[roll(entities.size())];
        e.setBoxSize(size(), size());
        if (roll(2) == 0) e.setName(QStringLiteral("N%1").arg(roll(5)));
        cache.MarkEntity(e.getObject_ID());
        break;
      }
      case 3: {  // a diamond dragged
        // A ternary is picked one time in three, but only when there is one; otherwise a binary
        // relation is picked.
        K::CRelationBase* r = roll(3) == 0 && m.getTernaereRelationCount() > 0
                                  ? static_cast<K::CRelationBase*>(m.getTernaereRelation(roll(m.getTernaereRelationCount())))
                                  : m.getRelation(roll(m.getRelationCount()));
        place(*r);
        cache.MarkRelation(r->getObject_ID());
        break;
      }
      case 4: {  // the relation dialog: cardinalities, weak flag, an end
        K::CRelation& r = *m.getRelation(roll(m.getRelationCount()));
        cardinalities(r);
        r.setWeakRelation(roll(2) == 0);
        if (roll(2) == 0) r.setParentEntity_ID(pick()->getObject_ID());
        cache.MarkRelation(r.getObject_ID());
        break;
      }
      case 5: {  // the ternary dialog
        // With no ternaries this step changes nothing and marks nothing. That happens for models
        // with fewer than three entities.
        if (m.getTernaereRelationCount() == 0) break;
        K::CTernaereRelation& t = *m.getTernaereRelation(roll(m.getTernaereRelationCount()));
        cardinalities(t);
        // Ternary ends are numbered 1 to 3.
        t.setEntity_ID(1 + roll(3), pick()->getObject_ID());
        cache.MarkRelation(t.getObject_ID());
        break;
      }
      case 6: {  // a show option: every box measures itself anew
        for (K::CEntity* e : entities) e->setBoxSize(size(), size());
        // Every box changed, so the whole cache is marked rather than each entity.
        cache.MarkAll();
        break;
      }
      default: {  // several drags before one frame
        for (int i = 0; i < 3; ++i) {
          K::CEntity& e = *entities[roll(entities.size())];
          place(e);
          cache.MarkEntity(e.getObject_ID());
        }
        break;
      }
    }
  }

  QList<K::CEntity*> entities;

 private:
  // Returns 0 to n-1 from the generator. For example, roll(6) - 1 spans -1 to 4. n must be
  // positive.
  std::int32_t roll(qsizetype n) { return static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(n)); }
  K::CEntity* pick() { return entities[roll(entities.size())]; }
  std::int32_t coordinate() {
    // Extreme values lie within 400 of INT_MAX or INT_MIN. Otherwise they range from -50 to 849.
    if (extreme) return roll(2) == 0 ? INT_MAX - roll(400) : INT_MIN + roll(400);
    return roll(900) - 50;
  }
  // In extreme mode half the sizes lie within 10 of INT_MAX. Otherwise sizes run from 10 to 159.
  std::int32_t size() { return extreme && roll(2) == 0 ? INT_MAX - roll(10) : 10 + roll(150); }
  void place(K::CEntity& e) {
    e.setShownPosition(coordinate(), coordinate());
    e.setBoxSize(size(), size());
  }
  void place(K::CRelationBase& r) {
    r.setShownPosition(coordinate(), coordinate());
    // Diamond boxes are 25 to 124 wide and 25 to 104 high.
    r.getBox().Width = 25 + roll(100);
    r.getBox().Height = 25 + roll(80);
  }
  void cardinalities(K::CRelation& r) {
    r.setParentCardinality(roll(6) - 1);  // -1 and 4 lie outside the codes
    r.setChildCardinality(roll(6) - 1);
  }
  void cardinalities(K::CTernaereRelation& t) {
    // Each of the three ternary ends gets a code from -1 to 4.
    for (int i = 1; i <= 3; ++i) t.setCardinality(i, roll(6) - 1);
  }

  K::CProject& p;
  std::mt19937 rng;
  bool extreme;
};

class KLayoutCacheTest : public ::testing::TestWithParam<Seed> {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  K::CProject project;
  FixedTextMeasurer measurer;
};

// Checks the cached layout against a full relayout after the first Update and after each of 60
// random changes. Each step also requires that every relation whose segments, labels or pen
// changed is in the ID list Update returns. In picture mode it then redraws every ternary with
// empty stations and requires no station to belong to a ternary.
TEST_P(KLayoutCacheTest, EveryChangeGivesTheFullLayout) {
  const Seed s = GetParam();
  RandomModel model(project, s);
  CDiagramLayoutCache cache(measurer, s.mode);
  cache.setModel(project.getModell());
  cache.setNotation(s.notation);
  // A new cache with a model has not been laid out yet, so it starts dirty.
  EXPECT_TRUE(cache.isDirty());
  cache.Update();
  EXPECT_FALSE(cache.isDirty());
  ExpectSameLayout(cache.Layout(), K::Relayout(*project.getModell(), s.notation, measurer, s.mode));
  // The loop stops at the first failing step, so one fault does not repeat through the remaining
  // steps.
  for (int step = 0; step < 60 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    // A copy of the layout before the change is needed to find which lines changed.
    const TDiagramLayout before = cache.Layout();
    model.change(cache);
    const std::vector<std::int32_t> changed = cache.Update();
    const TDiagramLayout full = K::Relayout(*project.getModell(), s.notation, measurer, s.mode);
    ExpectSameLayout(cache.Layout(), full);
    // Whatever line changed is among the relations the view is told to repaint.
    for (std::size_t i = 0; i < full.Relations.size() && i < before.Relations.size(); ++i) {
      if (full.Relations[i].Lines.Segments == before.Relations[i].Lines.Segments &&
          full.Relations[i].Lines.Labels == before.Relations[i].Lines.Labels && full.Relations[i].Pen == before.Relations[i].Pen) {
        continue;
      }
      EXPECT_NE(std::find(changed.begin(), changed.end(), full.Relations[i].RelationId), changed.end())
          << "relation " << full.Relations[i].RelationId;
    }
  }
  if (s.mode == TLayoutMode::Picture) {
    // In the picture ternary ends take no part in the spreading: each line leaves the middle of
    // its side, as if no station were registered at all.
    for (const K::TRelationLines& lines : cache.Layout().Relations) {
      if (!lines.Ternary) continue;
      const K::CTernaereRelation* t = nullptr;
      // Keeps scanning to the end, so with shared IDs the last matching ternary wins.
      for (int i = 0; i < project.getModell()->getTernaereRelationCount(); ++i) {
        if (project.getModell()->getTernaereRelation(i)->getObject_ID() == lines.RelationId) {
          t = project.getModell()->getTernaereRelation(i);
        }
      }
      ASSERT_NE(t, nullptr);
      // A fresh station set per end, with nothing registered, so each line leaves the middle of
      // its side.
      K::CStations none[3];
      K::TTernaryEnd ends[3];
      K::TStationBox boxes[3];
      const K::TLayoutPositions shown = K::ModelPositions();
      for (int i = 0; i < 3; ++i) {
        const K::CEntity* e = project.getModell()->findCEntity_Object_ID(t->getEntity_ID(i + 1));
        if (e) boxes[i] = shown.Entity(*e);
        // A missing entity gives the end a null box, and the cardinality comes from the same
        // 1-based end number.
        ends[i] = K::TTernaryEnd{e ? &boxes[i] : nullptr, &none[i], t->getCardinality(i + 1)};
      }
      const std::unique_ptr<K::CNotation> notation = K::MakeNotation(s.notation);
      K::TLineDrawing middles;
      K::DrawTernaryRelation(notation.get(), measurer, ends, shown.Diamond(*t), t->getObject_ID(), 0, middles);
      EXPECT_EQ(lines.Lines.Segments, middles.Segments);
      EXPECT_EQ(lines.Lines.Labels, middles.Labels);
    }
    for (const auto& [id, stations] : cache.Layout().Stations) {
      for (int side = K::kStationTop; side <= K::kStationRight; ++side) {
        for (const K::TStation& st : stations.getList(static_cast<K::TStationSide>(side))) {
          for (int i = 0; i < project.getModell()->getTernaereRelationCount(); ++i) {
            // No station on any side of any entity may be owned by a ternary.
            EXPECT_NE(st.owner, project.getModell()->getTernaereRelation(i)->getObject_ID());
          }
        }
      }
    }
  }
  EXPECT_TRUE(messages.texts().isEmpty());  // layout shows nothing itself
}

// Covers notations 0 to 3 and both modes, with extreme placement for seeds 8 and 9. Test names
// come from the seed, for example seed5.
INSTANTIATE_TEST_SUITE_P(Seeds, KLayoutCacheTest,
                         ::testing::Values(Seed{1, 12, 1, TLayoutMode::Screen, false},
                                           Seed{2, 30, 2, TLayoutMode::Screen, false},
                                           Seed{3, 30, 3, TLayoutMode::Screen, false},
                                           Seed{4, 5, 1, TLayoutMode::Screen, false},
                                           Seed{5, 40, 3, TLayoutMode::Picture, false},
                                           Seed{6, 20, 2, TLayoutMode::Picture, false},
                                           Seed{7, 20, 0, TLayoutMode::Screen, false},
                                           Seed{8, 15, 3, TLayoutMode::Screen, true},
                                           Seed{9, 15, 1, TLayoutMode::Picture, true}),
                         [](const ::testing::TestParamInfo<Seed>& info) { return "seed" + std::to_string(info.param.seed); });

class KLayoutCacheCases : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  K::CProject project;
  FixedTextMeasurer measurer;
};

// A message is handed over once, and again only after a layout that did not find it.
TEST_F(KLayoutCacheCases, MessagesAreHandedOverOncePerAppearance) {
  K::CEntity* a = ktest::AddEntity(project, "A");
  K::CEntity* small = ktest::AddEntity(project, "Small");
  a->setShownPosition(100, 100);
  a->setBoxSize(100, 60);
  small->setShownPosition(100, 500);
  small->setBoxSize(20, 20);
  K::CRelation* r1 = ktest::AddRelation(project, "r1", small, a);
  K::CRelation* r2 = ktest::AddRelation(project, "r2", small, a);
  r1->setShownPosition(100, 300);
  r2->setShownPosition(110, 300);
  const K::TLayoutMessage crowded{"Hinweis",
                                  "Es gibt zu wenige Stationen in der Leftliste, Höhe des Entities zu klein\r\nSmall"};

  CDiagramLayoutCache cache(measurer);
  cache.setModel(project.getModell());
  cache.Update();
  // TakeMessages hands the message over and empties it, so a second call returns nothing.
  EXPECT_EQ(cache.TakeMessages(), QList<K::TLayoutMessage>{crowded});
  EXPECT_TRUE(cache.TakeMessages().isEmpty());
  cache.MarkRelation(r2->getObject_ID());  // still crowded: nothing new
  cache.Update();
  // The message is still in the layout but was already handed over, so nothing is new.
  EXPECT_TRUE(cache.TakeMessages().isEmpty());
  small->setBoxSize(20, 200);  // room for both
  cache.MarkEntity(small->getObject_ID());
  cache.Update();
  // At 200 high both lines fit, and the message leaves the layout.
  EXPECT_TRUE(cache.Layout().Messages.isEmpty());
  small->setBoxSize(20, 20);
  cache.MarkEntity(small->getObject_ID());
  cache.Update();
  // After a layout without the message, its return counts as new and is handed over again.
  EXPECT_EQ(cache.TakeMessages(), QList<K::TLayoutMessage>{crowded});

  // A relation that loses its entity draws nothing and reports the lookup, once.
  r1->setChildEntity_ID(4711);
  cache.MarkRelation(r1->getObject_ID());
  const std::vector<std::int32_t> changed = cache.Update();
  // The relation that lost its end is reported as changed, has no segments, and gives the
  // missing-entity message once.
  EXPECT_NE(std::find(changed.begin(), changed.end(), r1->getObject_ID()), changed.end());
  EXPECT_TRUE(cache.Lines(r1->getObject_ID())->Lines.Segments.isEmpty());
  EXPECT_EQ(cache.TakeMessages(), QList<K::TLayoutMessage>{K::MissingEntityMessage()});
  // No relation has ID 4711, so no lines are stored under it.
  EXPECT_EQ(cache.Lines(4711), nullptr);
  EXPECT_TRUE(messages.texts().isEmpty());
}

// Objects added or removed without a mark, and numbers used twice, still give the full layout.
TEST_F(KLayoutCacheCases, UnmarkedAdditionsAndSharedNumbersFallBackToTheFullLayout) {
  K::CEntity* a = ktest::AddEntity(project, "A");
  K::CEntity* b = ktest::AddEntity(project, "B");
  b->setShownPosition(100, 400);
  ktest::AddRelation(project, "r", a, b);
  CDiagramLayoutCache cache(measurer);
  cache.setModel(project.getModell());
  cache.Update();
  // This relation is added with no mark, yet the next Update matches the full layout and holds two
  // relations.
  ktest::AddRelation(project, "s", b, a);
  cache.Update();
  ExpectSameLayout(cache.Layout(), K::Relayout(*project.getModell(), 1, measurer, TLayoutMode::Screen));
  EXPECT_EQ(cache.Layout().Relations.size(), 2u);

  K::CEntity* twin = ktest::AddEntity(project, "Twin");
  // Twin takes a's number, so one ID now names two entities. The later mark on that ID must still
  // give the full layout.
  twin->setObject_ID(a->getObject_ID());
  twin->setShownPosition(300, 100);
  cache.MarkAll();
  cache.Update();
  a->setShownPosition(0, 0);
  cache.MarkEntity(a->getObject_ID());
  cache.Update();
  ExpectSameLayout(cache.Layout(), K::Relayout(*project.getModell(), 1, measurer, TLayoutMode::Screen));
}

// Objects that take new numbers in place, as pasted ones do, and a full layout marked after it:
// the cache must look them up by their new numbers.
TEST_F(KLayoutCacheCases, ObjectsThatTakeNewNumbersAreIndexedAnew) {
  K::CEntity* a = ktest::AddEntity(project, "A");
  K::CEntity* b = ktest::AddEntity(project, "B");
  b->setShownPosition(100, 400);
  K::CRelation* r = ktest::AddRelation(project, "r", a, b);
  CDiagramLayoutCache cache(measurer);
  cache.setModel(project.getModell());
  cache.Update();

  // Both a and r take new numbers, and r's parent end follows a. After MarkAll the lines must be
  // found under 70001, not the old ID, and with no message.
  a->setObject_ID(70000);
  r->setParentEntity_ID(70000);
  r->setObject_ID(70001);
  cache.MarkAll();
  cache.Update();
  ExpectSameLayout(cache.Layout(), K::Relayout(*project.getModell(), 1, measurer, TLayoutMode::Screen));
  ASSERT_NE(cache.Lines(70001), nullptr);
  EXPECT_FALSE(cache.Lines(70001)->Lines.Segments.isEmpty());
  EXPECT_TRUE(cache.TakeMessages().isEmpty());
}

}  // namespace
