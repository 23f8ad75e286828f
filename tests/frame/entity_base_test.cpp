// What both entity kinds share: where the box shows at its zoom, the 100 % geometry the model
// files keep, and the end of the entity record with the box's data.
#include <gtest/gtest.h>

#include <QStringList>

#include "frame/EntityBase.h"
#include "frame/ModelFileValues.h"
#include "support/ByteBuilder.h"

namespace {

class RecordingView : public BoxView {
 public:
  void Neuzeichnen() override { calls << "Neuzeichnen"; }
  void setHint() override { calls << "setHint"; }
  void Moved() override { calls << "Moved"; }
  void Freed() override { calls << "Freed"; }
  QStringList calls;
};

class Entity : public EntityBase {
 public:
  explicit Entity(bool withBox = true, const QString& kurzName = "kunde", const TEntityBox& box = TEntityBox())
      : EntityBase(kurzName, withBox, box) {}
  const QString& getName() const override { return Name; }
  void Edit() override {}
  void SaveToFile(BinWriter&) override {}
  void show(BoxView* view) { View = view; }
  using EntityBase::assignEntity;
  using EntityBase::readBoxRecord;
  using EntityBase::readGeometry;
  using EntityBase::takeGeometryFromBox;
  using EntityBase::writeBoxRecord;
  using EntityBase::writeGeometry;

  QByteArray record() const {
    BinWriter w;
    writeGeometry(w);
    writeBoxRecord(w);
    return w.data();
  }
  void read(const QByteArray& bytes) {
    BinReader r(bytes);
    readGeometry(r);
    readBoxRecord(r);
  }
  QString Name;
};

struct Pos {
  int top, left;
  bool operator==(const Pos&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Pos& p) { return os << p.top << "," << p.left; }

}  // namespace

TEST(EntityBase, ShownPositionFollowsTheZoomWhileTheStoredGeometryStays) {
  enum Op { Top, Left, TopValue, LeftValue, Shown, Zoom, Take };
  struct Case {
    Op op;
    int a, b;
    Pos shown, box, stored;
    int zoom;
    int moves;
  };
  // One entity through a sequence of changes; each row is the state after its change.
  const Case cases[] = {
      {Top, 101, 0, {101, 100}, {101, 100}, {101, -1}, 100, 1},
      {Left, 1749, 0, {101, 1749}, {101, 1749}, {101, 1749}, 100, 2},
      {Zoom, 50, 0, {50, 874}, {101, 1749}, {101, 1749}, 50, 2},  // halves to even
      {Zoom, 100, 0, {100, 1748}, {101, 1749}, {101, 1749}, 100, 2},
      {Zoom, 50, 0, {50, 874}, {101, 1749}, {101, 1749}, 50, 2},
      // A move on screen stores the 100 % position; the box moved itself, so no call.
      {Shown, 30, 41, {30, 41}, {60, 82}, {60, 82}, 50, 2},
      // Through the model: stored, and shown where it falls at the zoom.
      {Top, 101, 0, {50, 41}, {101, 82}, {101, 82}, 50, 3},
      // The value alone: neither the box nor the view hears of it.
      {TopValue, 7, 0, {50, 41}, {101, 82}, {7, 82}, 50, 3},
      {LeftValue, 9, 0, {50, 41}, {101, 82}, {7, 9}, 50, 3},
      {Take, 60, 0, {50, 41}, {101, 82}, {7, 9}, 60, 3},
      {Shown, 600, 1749, {600, 1749}, {1000, 2915}, {1000, 2915}, 60, 3},
      {Zoom, 70, 0, {700, 2041}, {1000, 2915}, {1000, 2915}, 70, 3},  // scaled from where it stands
      {Zoom, 0, 0, {700, 2041}, {1000, 2915}, {1000, 2915}, 70, 3},  // not a zoom
  };
  Entity e;
  RecordingView view;
  e.show(&view);
  for (const Case& c : cases) {
    switch (c.op) {
      case Top: e.setTop(c.a); break;
      case Left: e.setLeft(c.a); break;
      case TopValue: e.setTopValue(c.a); break;
      case LeftValue: e.setLeftValue(c.a); break;
      case Shown: e.setShownPosition(c.a, c.b); break;
      case Zoom: e.setZoom(c.a); break;
      case Take: e.setZoomValue(c.a); break;
    }
    const TEntityBox& box = e.getBox();
    EXPECT_EQ((Pos{box.ShownTop, box.ShownLeft}), c.shown) << c.op << " " << c.a;
    EXPECT_EQ((Pos{box.Top, box.Left}), c.box) << c.op << " " << c.a;
    EXPECT_EQ((Pos{e.getStoredTop(), e.getStoredLeft()}), c.stored) << c.op << " " << c.a;
    EXPECT_EQ(e.getZoom(), c.zoom) << c.op << " " << c.a;
    EXPECT_EQ(view.calls.count("Moved"), c.moves) << c.op << " " << c.a;
  }
  e.setWeakEntity(true);
  EXPECT_EQ(view.calls.last(), "setHint");
}

TEST(EntityBase, RecordReadBackAtAnotherZoomWritesWhatWasRead) {
  // Background, header, key, attribute, data-type and line colour; width and height.
  Entity e(true, "kunde", TEntityBox{{}, 0xDCDCDC, 0xFF0000, 0x0000FF, 0x202020, 0x303030, 0x101010, 100, 200});
  e.setTop(40);
  e.setLeft(60);
  e.setBoxSize(170, 90);
  e.takeGeometryFromBox();
  const QByteArray record = e.record();
  // Top, Left, Width, Height; three reserved cells; the box: background, line, the count 4,
  // header, key, attribute and data-type colours, Top, Left.
  ByteBuilder expected;
  expected.i32(40).i32(60).i32(170).i32(90).i32(0).i32(0).i32(0);
  expected.i32(0xDCDCDC).i32(0x101010).i32(4).i32(0xFF0000).i32(0x0000FF).i32(0x202020).i32(0x303030);
  expected.i32(40).i32(60);
  EXPECT_EQ(record, expected.bytes());

  Entity back;
  back.setZoomValue(50);
  back.read(record);
  EXPECT_EQ((Pos{back.getStoredTop(), back.getStoredLeft()}), (Pos{40, 60}));
  EXPECT_EQ((Pos{back.getStoredWidth(), back.getStoredHeight()}), (Pos{170, 90}));
  EXPECT_EQ((Pos{back.getBox().ShownTop, back.getBox().ShownLeft}), (Pos{20, 30}));
  // The stored size until the box measures itself.
  EXPECT_EQ((Pos{back.getBox().Width, back.getBox().Height}), (Pos{170, 90}));
  EXPECT_EQ(back.getBox().DatentypColor, 0x303030u);
  back.takeGeometryFromBox();
  EXPECT_EQ(back.record(), record);
}

TEST(EntityBase, AssignTakesTheDataAndStoredGeometryButNotTheBox) {
  Entity source(true, "quelle");
  source.setWeakEntity(true);
  source.setWeakByRelation(true);
  source.setBeschreibung("b");
  source.setTop(5);
  source.setLeft(6);
  source.setBoxSize(70, 80);
  source.takeGeometryFromBox();

  Entity clone(false, "clone");
  clone.assignEntity(source);
  EXPECT_EQ(clone.getKurzName(), "quelle");
  EXPECT_TRUE(clone.isWeakEntity());
  EXPECT_TRUE(clone.isWeakByRelation());
  EXPECT_EQ(clone.getBeschreibung(), "b");
  EXPECT_EQ((Pos{clone.getStoredTop(), clone.getStoredLeft()}), (Pos{5, 6}));
  EXPECT_EQ((Pos{clone.getStoredWidth(), clone.getStoredHeight()}), (Pos{70, 80}));
  EXPECT_FALSE(clone.hasBox());
  EXPECT_EQ((Pos{clone.getBox().Top, clone.getBox().Width}), (Pos{100, 100}));

  Entity boxed;
  boxed.assignEntity(source);
  EXPECT_TRUE(boxed.hasBox());
  EXPECT_EQ((Pos{boxed.getBox().Top, boxed.getBox().Left}), (Pos{100, 100}));
}
