// Entity boxes and relation diamonds keep their 100 % position for the file whatever the zoom
// shows, and show a position read from a file at their zoom.
#include <gtest/gtest.h>

#include <functional>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/K_DiagramLayout.h"
#include "conceptual/model/K_Project.h"
#include "frame/ModelFileValues.h"
#include "platform/RecordingMessageService.h"
#include "support/ScopedDefDir.h"

namespace {

// Left is the last int32 of the box and diamond records, which end their object's record.
std::int32_t SavedLeft(const QByteArray& record) {
  BinReader r(record.right(4));
  return r.readInt32();
}

struct Kind {
  const char* name;
  std::function<K::CObject*(K::CProject&)> make;
  std::function<TShownPosition&(K::CObject*)> box;
  std::function<void(K::CObject*, int, int)> drag;
  std::function<void(K::CObject*, int)> zoom;
  std::function<QByteArray(K::CObject*)> save;
  std::function<void(K::CObject*, const QByteArray&)> load;
};

TEST(KShownPosition, ZoomStepsKeepTheSavedPositionAndFilePositionsShowAtTheZoom) {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  K::CProject project;
  K::CEntity* a = ktest::AddEntity(project, "A");
  const Kind kinds[] = {
      {"entity", [](K::CProject& p) -> K::CObject* { return ktest::AddEntity(p, "E"); },
       [](K::CObject* o) -> TShownPosition& { return static_cast<K::CEntity*>(o)->getBox(); },
       [](K::CObject* o, int t, int l) { static_cast<K::CEntity*>(o)->setShownPosition(t, l); },
       [](K::CObject* o, int z) { static_cast<K::CEntity*>(o)->setZoom(z); },
       [](K::CObject* o) {
         BinWriter w;
         static_cast<K::CEntity*>(o)->SaveToFile(w);
         return w.data();
       },
       [](K::CObject* o, const QByteArray& bytes) {
         BinReader r(bytes);
         static_cast<K::CEntity*>(o)->LoadFromFile(r);
       }},
      {"diamond", [a](K::CProject& p) -> K::CObject* { return ktest::AddRelation(p, "R", a, a); },
       [](K::CObject* o) -> TShownPosition& { return static_cast<K::CRelation*>(o)->getBox(); },
       [](K::CObject* o, int t, int l) { static_cast<K::CRelation*>(o)->setShownPosition(t, l); },
       [](K::CObject* o, int z) { static_cast<K::CRelation*>(o)->setZoom(z); },
       [](K::CObject* o) {
         BinWriter w;
         static_cast<K::CRelation*>(o)->SaveToFile(w);
         return w.data();
       },
       [](K::CObject* o, const QByteArray& bytes) {
         BinReader r(bytes);
         static_cast<K::CRelation*>(o)->LoadFromFile(r);
       }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    K::CObject* o = k.make(project);
    TShownPosition& box = k.box(o);
    box.setStoredLeft(101);
    k.zoom(o, 50);
    EXPECT_EQ(box.ShownLeft, 50);
    k.zoom(o, 100);
    EXPECT_EQ(box.ShownLeft, 100);
    EXPECT_EQ(SavedLeft(k.save(o)), 101);

    // A drag at 60 % stores the 100 % value; the next step shows from the dragged place.
    k.zoom(o, 60);
    k.drag(o, 0, 1749);
    EXPECT_EQ(SavedLeft(k.save(o)), 2915);
    k.zoom(o, 70);
    EXPECT_EQ(box.ShownLeft, 2041);
    EXPECT_EQ(box.PrevZoom, 60);

    // Read back at 50 %: the file's 2915 shows at 1458 (1457.5 to even), and the layout sees it.
    const QByteArray record = k.save(o);
    k.zoom(o, 50);
    box.setStoredLeft(0);
    k.load(o, record);
    EXPECT_EQ(box.Left, 2915);
    EXPECT_EQ(box.ShownLeft, 1458);
  }
  const K::TLayoutPositions shown = K::ModelPositions();
  EXPECT_EQ(shown.Entity(*project.getModell()->getEntity(1)).Left, 1458);
  EXPECT_EQ(shown.Diamond(*project.getModell()->getRelation(0)).Left, 1458);
  EXPECT_TRUE(messages.texts().isEmpty());
}

}  // namespace
