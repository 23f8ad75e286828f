// The page "Self-Relation" of both binary relation dialogs: a sketch of a box with the corner
// names of the corner buttons painted outside its corners, so the user can tell the corners apart.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <functional>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/dialogs/TFK_RelationEinst.h"
#include "logical/dialogs/TFL_RelationEinst.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Project.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"
#include "support/DialogChildren.h"
#include "support/RecordingPane.h"
#include "support/ScopedDefDir.h"
#include "support/ShownOnScreen.h"

namespace {

// Both models, logical and conceptual, get one entity MITARBEITER and a relation VORGESETZTER.
// This lets each relation dialog open with the same entity at both ends. messages is checked at
// the end to be empty.
struct CornerSketch : ::testing::Test {
  ScopedDefDir defDir;
  RecordingMessageService messages;
  RecordingPane lpane;
  L::CProject lproject{&lpane};
  L::CEntity* mitarbeiter = nullptr;
  std::unique_ptr<L::CRelation> lrelation;
  ktest::RecordingPane kpane;
  K::CProject kproject{&kpane};
  K::CEntity* kmitarbeiter = nullptr;
  K::CRelation* krelation = nullptr;

  CornerSketch() {
    *lproject.getDataBase_TypListe() = *MakeFullCatalog();
    mitarbeiter =
        lproject.AddEntity(std::make_unique<L::CEntity>("MITARBEITER", true, &lproject, lproject.getCounter()));
    lrelation = std::make_unique<L::CRelation>(&lproject, "VORGESETZTER", lproject.getCounter());
    kproject.getModell()->LoadDefFile();
    kmitarbeiter = ktest::AddEntity(kproject, "MITARBEITER");
    // Passing the same entity as both ends makes this a self-relation.
    krelation = ktest::AddRelation(kproject, "VORGESETZTER", kmitarbeiter, kmitarbeiter);
  }
};

// Each case opens one dialog and names the panel whose click brings up the Self-Relation page.
// That panel name differs between the two dialogs.
const struct DialogCase {
  const char* dialog;
  std::function<std::unique_ptr<QDialog>(CornerSketch&)> open;
  const char* pagePanel;
} kDialogs[] = {
    {"logical",
     [](CornerSketch& f) {
       auto d = std::make_unique<TFL_RelationEinst>();
       d->Prepare(f.lproject, *f.lrelation, *f.mitarbeiter, *f.mitarbeiter, *f.lproject.getCounter(), true);
       return std::unique_ptr<QDialog>(std::move(d));
     },
     "PanelBn5"},
    {"conceptual",
     [](CornerSketch& f) {
       auto d = std::make_unique<TFK_RelationEinst>();
       d->Prepare(f.kproject, *f.krelation, *f.kmitarbeiter, *f.kmitarbeiter, *f.kproject.getCounter(), false);
       return std::unique_ptr<QDialog>(std::move(d));
     },
     "PanelBn3"},
};

// Whether the area shows anything drawn in a dark colour (text or a line) on the light page.
bool DarkInside(const QImage& shown, const QRect& area) {
  // Every pixel of the rect is scanned, its edges included. A lightness below 100 on QColor's
  // 0..255 scale counts as dark.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (shown.pixelColor(x, y).lightness() < 100) return true;
  return false;
}

}  // namespace

TEST_F(CornerSketch, NamesEachCornerOfTheBoxAsTheCornerButtonsDo) {
  enum { LeftTop, RightTop, LeftBottom, RightBottom };
  const char* const names[] = {"Links / Oben", "Rechts / Oben", "Links / Unten", "Rechts / Unten"};
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.dialog);
    std::unique_ptr<QDialog> d = c.open(*this);
    d->show();
    // The page must be shown before the image is taken, since labels on a hidden page are not
    // visible and would not be found below.
    Click(*d, c.pagePanel);
    // The dialog is captured once, and all four corners and the space between them are checked
    // against that one image.
    const QImage shown = ShownOnScreen(*d);
    QRect at[4];
    for (int corner = LeftTop; corner <= RightBottom; ++corner) {
      SCOPED_TRACE(names[corner]);
      QList<QLabel*> labels;
      for (QLabel* l : d->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == QLatin1String(names[corner])) labels << l;
      ASSERT_EQ(labels.size(), 1);
      // The label's top-left is mapped into the dialog's coordinates, so the rect can be looked up
      // in the image of the dialog.
      at[corner] = QRect(labels[0]->mapTo(d.get(), QPoint(0, 0)), labels[0]->size());
      EXPECT_TRUE(DarkInside(shown, at[corner]));
    }
    // Each name stands on its own side of the others, and the box is drawn in the space between.
    EXPECT_LT(at[LeftTop].right(), at[RightTop].left());
    EXPECT_LT(at[LeftBottom].right(), at[RightBottom].left());
    EXPECT_LT(at[LeftTop].bottom(), at[LeftBottom].top());
    EXPECT_LT(at[RightTop].bottom(), at[RightBottom].top());
    // This is the space inside the four names. If the left-top label ends at (80,20) and the
    // right-bottom one starts at (200,150), the rect is (81,21)-(199,149), where the sketch's box
    // lines fall.
    const QRect between(QPoint(at[LeftTop].right() + 1, at[LeftTop].bottom() + 1),
                        QPoint(at[RightBottom].left() - 1, at[RightBottom].top() - 1));
    EXPECT_TRUE(DarkInside(shown, between));
  }
  // This is checked after both dialogs have run, so a message raised by either one fails the test.
  EXPECT_TRUE(messages.entries().isEmpty());
}
