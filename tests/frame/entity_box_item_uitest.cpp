/*
 * Drives the entity box item inside a real graphics scene, over a fake entity, a fake pane that
 * records what the box asks of it, and a fake box that shows only the name. Stage builds each
 * setup: the pane owns the entity, and the box is created, added to the scene, measured and
 * placed. The pane's Calls are cleared afterwards, so a test sees only the calls its own steps
 * cause. Freed boxes go through deleteLater, so tests flush DeferredDelete events before reading
 * the QPointer. Dialogs and the clipboard are observed through the recording message service and
 * the system clipboard.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "frame/ClipboardText.h"
#include "frame/EntityBase.h"
#include "frame/ModelFileValues.h"
#include "frame/ui/EntityBoxItem.h"
#include "frame/ui/EntityBoxPane.h"
#include "platform/RecordingMessageService.h"
#include "support/MenuText.h"
#include "support/QStringPrinter.h"

namespace {

// An entity of neither model side: the kit's box is seen alone, over it and a recording pane.
class FakeEntity final : public EntityBase {
 public:
  explicit FakeEntity(const QString& name) : EntityBase("fake", true), Name(name) {}
  // The entity's destruction tells its view, and that is the box's only news that the entity is
  // gone; the tests then see "freed" from the pane.
  ~FakeEntity() {
    if (View) View->Freed();
  }
  const QString& getName() const override { return Name; }
  void Edit() override { ++Edits; }
  // Writes only the name, which the clipboard test reads back from the copied file with ReadLStr.
  void SaveToFile(BinWriter& file) override { WriteLStr(file, Name); }

  QString Name;
  int Edits = 0;
};

class FakePane final : public EntityBoxPane {
 public:
  const TextMeasurer& measurer() const override { return Measurer; }
  const TEntityShow& getShow() const override { return Show; }
  void markProjectModified() override { Calls << "modified"; }
  void setMoving(bool moving) override { Calls << (moving ? "moving on" : "moving off"); }
  void requestLayout() override { Calls << "layout"; }
  // deleteLater keeps the box alive until DeferredDelete events are sent, which the tests do
  // explicitly before checking the QPointer.
  void ItemFreed(const EntityBase*, EntityBoxItem* box) override {
    Calls << "freed";
    box->deleteLater();
  }
  // With Related set, it refuses and records nothing; otherwise it records "delete" and destroys
  // the entity, whose destructor leads to "freed".
  bool DeleteUnrelatedEntity(EntityBase&) override {
    if (Related) return false;
    Calls << "delete";
    Entity.reset();
    return true;
  }
  void InsertEntity() override { Calls << "insert"; }

  FixedTextMeasurer Measurer;
  TEntityShow Show;
  std::unique_ptr<FakeEntity> Entity;
  bool Related = false;
  QStringList Calls;
};

// Shows the name alone, in the default fonts: 8 points at 100 %.
class FakeBox final : public EntityBoxItem {
 public:
  FakeBox(FakeEntity* entity, FakePane* pane, const QString& kind) : EntityBoxItem(entity, pane, kind, {"Rot", "Grün"}) {}
  void SetColorPreset(int preset) override { Presets << preset; }
  QList<int> Presets;

 protected:
  EntityBoxContent content(const TEntityShow& show) const override {
    EntityBoxContent c;
    c.Name = entity()->getName();
    // Slots 0 to 3 take fonts 1 to 4, and with no project EntityBoxFont gives the default font at
    // the box's zoom.
    for (int k = 1; k <= 4; ++k) c.Fonts[k - 1] = EntityBoxFont(nullptr, k, show.Zoom);
    c.Weak = entity()->isWeak();
    c.MarkSamples = {"PK"};
    return c;
  }
  void addNewEntityEntries(QMenu* menu) override {
    addItemCommand(menu, "Neues Entity", [this] { pane()->InsertEntity(); });
  }
};

// An entity shown at (left 200, top 100) at 100 %, placed and measured as a pane enters a box.
struct Stage {
  // The position is set before the box exists, so CalcGrenzen and setTopLeft place the box from
  // the entity's stored geometry.
  explicit Stage(const QString& kind = kClipboardLogical) {
    pane.Entity = std::make_unique<FakeEntity>("KUNDE");
    entity = pane.Entity.get();
    entity->setTop(100);
    entity->setLeft(200);
    box = new FakeBox(entity, &pane, kind);
    scene.addItem(box);
    box->CalcGrenzen();
    box->setTopLeft();
    pane.Calls.clear();
  }
  // Each event carries both the item-local and the scene position; a release has no buttons held,
  // while press and move hold the left one.
  void send(QEvent::Type type, QPointF at) {
    QGraphicsSceneMouseEvent e(type);
    e.setPos(at);
    e.setScenePos(box->mapToScene(at));
    e.setButton(Qt::LeftButton);
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
    scene.sendEvent(box, &e);
  }

  // The scene goes first: the box lets go of an entity that outlives it.
  FakePane pane;
  QGraphicsScene scene;
  FakeEntity* entity;
  // Goes null once the box is deleted, whether by a deferred delete or by the scene, and the tests
  // read this through isNull.
  QPointer<FakeBox> box;
};

}  // namespace

// The question is always asked. Answering no changes nothing, a related entity gets the refusal
// text after a yes, and only an unrelated yes deletes the entity and frees its box.
TEST(EntityBoxItem, DeletingAsksFirstAndIsRefusedWhileARelationUsesTheEntity) {
  const QString question = "Wollen Sie wirklich das Entity \"KUNDE\" löschen?";
  const QString refused = "Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen";
  const struct Case {
    const char* what;
    bool yes, related;
    QStringList texts, calls;
  } cases[] = {
      {"no", false, false, {question}, {}},
      {"related", true, true, {question, refused}, {}},
      {"yes", true, false, {question}, {"delete", "freed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingMessageService messages;
    Stage s;
    s.pane.Related = c.related;
    messages.answerYesNo(c.yes);
    s.box->DeleteEntity();
    EXPECT_EQ(messages.texts(), c.texts);
    EXPECT_EQ(messages.entries().first().caption, "Entity löschen");
    EXPECT_EQ(s.pane.Calls, c.calls);
    const bool deleted = !c.calls.isEmpty();
    EXPECT_EQ(s.pane.Entity == nullptr, deleted);
    // Only after this flush is the box freed by ItemFreed actually gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(s.box.isNull(), deleted);
  }
}

// Pressing at (10, 10) and moving to (15, 30) shifts the box by (5, 20), from (200, 100) to (205,
// 120); at 100 % the shown and stored positions agree. The layout request and the end of moving
// come only on release.
TEST(EntityBoxItem, ADragMarksTheProjectModifiedMovesTheEntityAndHoldsTheLinesMeanwhile) {
  Stage s;
  s.send(QEvent::GraphicsSceneMousePress, {10, 10});
  EXPECT_EQ(s.pane.Calls, QStringList{"moving on"});
  s.send(QEvent::GraphicsSceneMouseMove, {15, 30});
  EXPECT_EQ(s.pane.Calls, QStringList({"moving on", "modified"}));
  EXPECT_EQ(std::make_pair(s.entity->getBox().ShownLeft, s.entity->getBox().ShownTop), std::make_pair(205, 120));
  EXPECT_EQ(std::make_pair(s.entity->getStoredLeft(), s.entity->getStoredTop()), std::make_pair(205, 120));
  s.send(QEvent::GraphicsSceneMouseRelease, {15, 30});
  EXPECT_EQ(s.pane.Calls, QStringList({"moving on", "modified", "layout", "moving off"}));
  EXPECT_EQ(s.box->pos().toPoint(), QPoint(205, 120));
}

// The zooms run in turn on one box: the position scales from (200, 100), so 50 % puts it at (100,
// 50). The box size is remeasured in the zoomed fonts and copied to the entity's box. The entity's
// box Top and Left stay at their 100 % values throughout.
TEST(EntityBoxItem, ZoomRescalesThePositionAndTheFontsAndShowsHintsAtSeventyOrLess) {
  Stage s;
  // "KUNDE" in 8 points is 40 wide: name + 10; the header 12 + 10 high, the mark rows half of 12.
  ASSERT_EQ(s.box->getSize(), (EntityBoxSize{50, 31}));
  const struct Case {
    int zoom;
    QPoint at;
    EntityBoxSize size;
    bool hint;
  } cases[] = {{50, {100, 50}, {31, 25}, true}, {70, {140, 70}, {40, 28}, true}, {80, {160, 80}, {40, 28}, false},
               {100, {200, 100}, {50, 31}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    s.box->setZoom(c.zoom);
    EXPECT_EQ(s.box->pos().toPoint(), c.at);
    EXPECT_EQ(s.box->getSize(), c.size);
    EXPECT_EQ(std::make_pair(s.entity->getBox().Width, s.entity->getBox().Height), std::make_pair(c.size.Width, c.size.Height));
    EXPECT_EQ(s.box->getShow().Zoom, c.zoom);
    EXPECT_EQ(!s.box->toolTip().isEmpty(), c.hint);
  }
  EXPECT_EQ(std::make_pair(s.entity->getBox().Top, s.entity->getBox().Left), std::make_pair(100, 200));
}

// A zoom of 0 is refused: the zoom stays 100, the box keeps its place and its hint.
TEST(EntityBoxItem, ANewHintShowsAtAnyZoomAndARefusedZoomLeavesTheBox) {
  Stage s;
  FakeBox* box = s.box;
  box->setZoom(100);
  ASSERT_TRUE(box->toolTip().isEmpty());  // hints only at 70 % or less
  // This hint is set while the zoom is 100, so it shows even though zooming alone gives hints only
  // at 70 % or less.
  s.entity->setWeakEntity(true);          // the entity asks its box for the hint anew
  EXPECT_EQ(box->toolTip(), "KUNDE (ist Weak-Entity)");
  box->setTopLeft();
  box->setZoom(0);
  EXPECT_EQ(box->toolTip(), "KUNDE (ist Weak-Entity)");
  EXPECT_EQ(box->getShow().Zoom, 100);
  EXPECT_EQ(box->pos().toPoint(), QPoint(200, 100));
}

TEST(EntityBoxItem, TheHintMarksAnEntityWeakByARelationToo) {
  Stage s;
  s.entity->setWeakByRelation(true);
  s.box->setHint();
  EXPECT_EQ(s.box->toolTip(), "KUNDE (ist Weak-Entity)");
}

// The entity's changes reach its box through the view: a move places it, a redraw measures it.
TEST(EntityBoxItem, TheEntityMovesAndRedrawsItsBox) {
  Stage s;
  // The move reaches the box through the view, and placing it asks the pane for one layout.
  s.entity->setTop(300);
  EXPECT_EQ(s.box->pos().toPoint(), QPoint(200, 300));
  EXPECT_EQ(s.pane.Calls, QStringList{"layout"});
  s.entity->Name = "KUNDENKARTEI";
  // Remeasures the renamed entity: 12 characters at 8 pixels plus 10, copied to the entity's box,
  // with a second layout request.
  s.box->Neuzeichnen();
  EXPECT_EQ(s.box->getSize().Width, 12 * 8 + 10);
  EXPECT_EQ(s.entity->getBox().Width, 12 * 8 + 10);
  EXPECT_EQ(s.pane.Calls, QStringList({"layout", "layout"}));
}

// "Grün" is the second preset and arrives as 2. The menu belongs to the unique_ptr, not the box,
// so it outlives both entity and box. Once they are gone, its entries do nothing: the clipboard
// keeps its text, and no call or message follows "freed".
TEST(EntityBoxItem, TheMenuOffersTheSidesEntriesAndOutlivesItsEntity) {
  RecordingMessageService messages;
  Stage s;
  const std::unique_ptr<QMenu> menu(s.box->CreatePopupMenu());
  EXPECT_EQ(MenuCaptions(*menu), QStringList({"Eigenschaften", "-", "Farben", "[Rot|Grün]", "-", "Neues Entity",
                                              "Entity löschen", "-", "Entity kopieren"}));
  MenuEntry(*menu, "Eigenschaften")->trigger();
  MenuEntry(*menu, "Grün")->trigger();
  MenuEntry(*menu, "Neues Entity")->trigger();
  EXPECT_EQ(s.entity->Edits, 1);
  EXPECT_EQ(s.box->Presets, QList<int>{2});
  EXPECT_EQ(s.pane.Calls, QStringList{"insert"});

  s.pane.Entity.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(s.box.isNull());
  QGuiApplication::clipboard()->setText("kept");
  for (const char* entry : {"Eigenschaften", "Rot", "Neues Entity", "Entity löschen", "Entity kopieren"}) {
    MenuEntry(*menu, entry)->trigger();
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  EXPECT_EQ(s.pane.Calls, QStringList({"insert", "freed"}));
  EXPECT_TRUE(messages.texts().isEmpty());
}

// Copying twice writes two different files. Each copy leaves four lines: the third names the kind,
// and the fourth is the file, which holds what SaveToFile wrote.
TEST(EntityBoxItem, OneCopiedEntityGoesToTheClipboardAsFourLines) {
  for (const QString& kind : {kClipboardLogical, kClipboardKonzept}) {
    SCOPED_TRACE(kind.toStdString());
    Stage s(kind);
    s.box->CopyToClipboard();
    const QString first = QGuiApplication::clipboard()->text();
    s.box->CopyToClipboard();
    const QStringList lines = ClipboardLines(QGuiApplication::clipboard()->text());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], kind);
    EXPECT_NE(ClipboardLines(first)[3], lines[3]);  // two copies, two files
    QStringList files;
    ASSERT_TRUE(ClipboardFiles(QGuiApplication::clipboard()->text(), kind, files));
    EXPECT_EQ(files, QStringList{lines[3]});
    QFile file(lines[3]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    BinReader record(file.readAll());
    EXPECT_EQ(ReadLStr(record), "KUNDE");
  }
}
