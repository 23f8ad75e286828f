#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "conceptual/conceptual_fixtures.h"
#include "conceptual/diagram/K_DiamondGeometry.h"
#include "conceptual/diagram/K_EntityBoxContent.h"
#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/DrawListDump.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

using K::CEntity;
using K::TDiamondShow;

namespace {

// Fixed metrics: a character is as wide as the font size, a text as high as the size + 4. The
// project's entity fonts are 10 bold (name), 8 bold (marks), 8 (attributes), 8 italic (types);
// its relation font is 8 bold.
class KBoxGeometryTest : public ::testing::Test {
 protected:
  ScopedDefDir defDir;
  RecordingMessageService messages;
  ktest::RecordingPane pane;
  K::CProject project{&pane};
  FixedTextMeasurer measurer;

  EntityBoxSize size(const CEntity* e, int option, int nameLength = 3, int zoom = 100) {
    return MeasureEntityBox(K::MakeBoxContent(*e, TEntityShow{option, nameLength, zoom}), measurer);
  }
  QString draw(const CEntity* e, const TEntityShow& show, EntityBoxSize s, int top, int left, bool dragging = false) {
    DrawList out;
    DrawEntityBox(K::MakeBoxContent(*e, show), measurer, e->getBox(), s, top, left, dragging, out);
    return DumpDrawList(out);
  }
  EntityBoxSize diamond(const K::CRelationBase* r, int step = 1, int zoom = 100) {
    return K::setGrenzen(*r, measurer, TDiamondShow{zoom, step});
  }
};

TEST_F(KBoxGeometryTest, BoxSizeFollowsNameAttributesShowOptionAndNameLength) {
  CEntity* empty = ktest::AddEntity(project, "AB");
  CEntity* kunde = ktest::AddEntity(project, "KUNDE");
  EXPECT_EQ(size(empty, 1), (EntityBoxSize{47, 33}));  // markW 24 + 23 beats the name's 20 + 10
  EXPECT_EQ(size(kunde, 1), (EntityBoxSize{60, 33}));  // no attributes: nameH + 13 + rowH div 2
  EXPECT_EQ(size(kunde, 4), (EntityBoxSize{60, 27}));  // name only: nameH + 13

  CEntity* e = ktest::AddEntity(project, "KUNDE", {"*KNR:INTEGER", "NAME", "ORT"});
  e->getAttrib(2)->setMultiAttribut(true);
  struct Case {
    int option, nameLength;
    EntityBoxSize expected;
  };
  const Case cases[] = {
      {1, 3, {79, 84}},   // widest row NAME 32 + 20 + markW 24 + 3; 24 + 3 rows of 17 + 3 + 6
      {2, 3, {71, 50}},   // the key attribute alone
      {3, 3, {71, 50}},   // options 2 and 3 show the same
      {4, 3, {60, 27}},
      {5, 1, {127, 84}},  // NAME + " , CHA": 32 + 48
      {5, 3, {135, 84}},  // KNR + " , INTEG" and NAME + " , CHAR" are both 88
      {5, 4, {151, 84}},  // KNR + " , INTEGER": 24 + 80
  };
  for (const Case& c : cases) EXPECT_EQ(size(e, c.option, c.nameLength), c.expected) << c.option << "/" << c.nameLength;

  // The data-type font counts in the row height only where types are shown.
  project.setEntityFontSize(4, 10);
  EXPECT_EQ(size(e, 1), (EntityBoxSize{79, 84}));
  EXPECT_EQ(size(e, 5, 3), (EntityBoxSize{24 + 80 + 47, 27 + 3 * 19 + 7}));

  // At 50 % the fonts are 5 and 4 while the fixed margins stay: name 25 wide and 9 high.
  project.setEntityFontSize(4, 8);
  EXPECT_EQ(size(e, 1, 3, 50), (EntityBoxSize{16 + 20 + 12 + 3, 19 + 3 + 3 * 13 + 4}));
}

TEST_F(KBoxGeometryTest, FontSizesAreClampedForMeasuring) {
  CEntity* e = ktest::AddEntity(project, "KUNDE");
  project.setEntityFontSize(1, 0);
  EXPECT_EQ(size(e, 4), (EntityBoxSize{47, 18}));  // size 1: name 5 wide, 5 high; markW 24 + 23 wins
  project.setEntityFontSize(1, 50000);
  EXPECT_EQ(size(e, 4), (EntityBoxSize{5010, 1017}));
  EXPECT_EQ(project.getEntityFontSize(1), 50000);  // the stored size stays
  project.setEntityFontSize(1, -7);
  EXPECT_EQ(size(e, 4, 3, 200), (EntityBoxSize{71, 18}));  // the marks at 200 %: 48 + 23
  EXPECT_EQ(EntityBoxFont(&project, 2, 50).Size, 4);
}

TEST_F(KBoxGeometryTest, DrawingOfAWeakBoxWithAMultiValuedKey) {
  CEntity* e = ktest::AddEntity(project, "KUNDE", {"*KNR:INTEGER", "NAME"});
  e->getAttrib(0)->setMultiAttribut(true);
  e->setWeakEntity(true);
  const EntityBoxSize s = size(e, 1);
  ASSERT_EQ(s, (EntityBoxSize{79, 67}));
  const QString frame =
      "polygon 25,10 91,10 96,15 96,69 91,74 25,74 20,69 20,15 pen 0 fill ffffff\n";
  const QString shadow =
      "polygon 96,15 99,18 99,72 94,77 28,77 25,74 91,74 96,69 pen 0 fill 0\n";
  const QString name = "text 34,15 \"KUNDE\" ARIAL 10 bold colour ff0000 on ffffff\n";
  EXPECT_EQ(draw(e, TEntityShow{}, s, 10, 20),
            frame + shadow + name +
                "line 20,34 99,34 pen 0\n"
                "line 20,32 99,32 pen 0\n"
                "text 25,39 \"PK\" ARIAL 8 bold colour ff on ffffff\n"
                "text 25,39 \"{M}\" ARIAL 8 bold colour ff on ffffff\n"
                "text 59,39 \"KNR\" ARIAL 8 colour 0 on ffffff\n"
                "text 59,56 \"NAME\" ARIAL 8 colour 0 on ffffff\n"
                "line 54,34 54,72 pen 0\n"
                "line 52,34 52,72 pen 0\n");
  // Name only: no header or column line, but a weak box keeps its second lines.
  EXPECT_EQ(draw(e, TEntityShow{4, 3, 100}, s, 10, 20),
            frame + shadow + name + "line 20,32 99,32 pen 0\nline 52,34 52,72 pen 0\n");
  // While dragged: no shadow, and nothing below the header lines.
  EXPECT_EQ(draw(e, TEntityShow{1, 3, 100}, s, 10, 20, true),
            frame + name + "line 20,34 99,34 pen 0\nline 20,32 99,32 pen 0\n");
}

TEST_F(KBoxGeometryTest, TypesFollowTheNameInTheirOwnFont) {
  CEntity* e = ktest::AddEntity(project, "KUNDE", {"*KNR:INTEGER"});
  e->setBoxColors(0xFFFFFF, 1, 2, 3, 5);
  e->getBox().DatentypColor = 4;
  const QString drawn = draw(e, TEntityShow{5, 1, 100}, size(e, 5, 1), 0, 0);
  EXPECT_TRUE(drawn.contains("text 39,29 \"KNR\" ARIAL 8 colour 3 on ffffff\n"
                             "text 63,29 \" , INT\" Times New Roman 8 italic colour 4 on ffffff\n"))
      << drawn.toStdString();
  // Below 100 % only the fonts shrink: a size 10 name is drawn at 5.
  EXPECT_TRUE(draw(e, TEntityShow{1, 3, 50}, size(e, 1, 3, 50), 0, 0).contains("ARIAL 5 bold"));
}

TEST_F(KBoxGeometryTest, DiamondSizes) {
  CEntity* a = ktest::AddEntity(project, "A");
  CEntity* b = ktest::AddEntity(project, "B");
  K::CRelation* r = ktest::AddRelation(project, "r", a, b);
  K::CRelation* weak = ktest::AddRelation(project, "w", a, b, true);
  K::CTernaereRelation* t = ktest::AddTernary(project, "t", a, b, a);
  // The relation font is 8 and the step 1, so a character is 9 wide.
  struct Case {
    QString label;
    int step;
    double factor;
    EntityBoxSize plain, weak;
  };
  const Case cases[] = {
      {"", 1, 0.2, {50, 50}, {64, 58}},
      {"ABCDEFGHIJ", 1, 0.2, {140, 68}, {154, 76}},   // 90 wide: trunc(18.0) + 50
      {"ABCDEFGHIJ", 0, 0.2, {130, 66}, {144, 74}},   // 80 wide: 16 + 50
      {"ABCDEFGHIJ", -99, 0.2, {25, 25}, {25, 25}},   // symbol only, whatever the label
      {"ABC", 1, 0.5, {77, 63}, {91, 71}},            // 27 × 0.5 = 13.5 truncated
      {"ABC", 1, 10.0, {77, 320}, {91, 328}},
      {"ABC", 1, 10.5, {77, 55}, {91, 63}},           // outside 0..10: drawn as 0.2
      {"ABC", 1, -0.1, {77, 55}, {91, 63}},
      {"ABC", 1, std::nan(""), {77, 55}, {91, 63}},
      {"ABC", 1, std::numeric_limits<double>::infinity(), {77, 55}, {91, 63}},
  };
  for (const Case& c : cases) {
    project.setZusatzFaktorY(c.factor);
    r->setLabelname(c.label);
    weak->setLabelname(c.label);
    t->setLabelname(c.label);
    EXPECT_EQ(diamond(r, c.step), c.plain) << c.label.toStdString() << " " << c.step << " " << c.factor;
    EXPECT_EQ(diamond(weak, c.step), c.weak) << c.label.toStdString() << " " << c.step << " " << c.factor;
    EXPECT_EQ(diamond(t, c.step), c.plain) << "ternary " << c.label.toStdString();
  }

  // A text 100 wide at factor 0.2: 150 × 70, weak 164 × 78 (size 10 at step 0).
  project.setZusatzFaktorY(0.2);
  project.setRelationFontSize(10);
  r->setLabelname("ABCDEFGHIJ");
  weak->setLabelname("ABCDEFGHIJ");
  EXPECT_EQ(diamond(r, 0), (EntityBoxSize{150, 70}));
  EXPECT_EQ(diamond(weak, 0), (EntityBoxSize{164, 78}));
  // Zoom 50 then the step: 5 + 1 per character. Sizes below 1 measure as 1.
  EXPECT_EQ(diamond(r, 1, 50), (EntityBoxSize{110, 62}));
  EXPECT_EQ(diamond(r, -4, 10), (EntityBoxSize{60, 52}));
  project.setRelationFontSize(100000);
  EXPECT_EQ(diamond(r, 4), (EntityBoxSize{10050, 2050}));
}

TEST_F(KBoxGeometryTest, DiamondDrawing) {
  CEntity* a = ktest::AddEntity(project, "A");
  CEntity* b = ktest::AddEntity(project, "B");
  K::CRelation* r = ktest::AddRelation(project, "r", a, b);
  r->setLabelname("hat");
  r->getBox().BackColor = 0xC0C0C0;
  r->getBox().LinieColor = 0x1;
  r->getBox().FontColor = 0xFF0000;
  auto drawn = [&](int step) {
    DrawList out;
    K::zeichne2(*r, measurer, TDiamondShow{100, step}, K::setGrenzen(*r, measurer, TDiamondShow{100, step}), 5, 10,
                out);
    return DumpDrawList(out);
  };
  // 27 wide: 77 × 55; H3 = 52. Text 13 high at (10 + 25, 5 + (55 - 13 - 5) div 2).
  EXPECT_EQ(drawn(1),
            "polygon 48,5 87,31 48,57 10,31 pen 1 fill c0c0c0\n"
            "text 35,23 \"hat\" ARIAL 9 bold colour ff0000\n");
  // With attributes the label is framed in angle brackets and measured with them.
  r->getAttribliste().addAttrib(std::make_unique<K::CAttrib>(project.getDataBase_TypListe(), "X", project.getCounter()));
  EXPECT_EQ(K::DiamondText(*r), "<hat>");
  EXPECT_EQ(diamond(r).Width, 45 + 50);

  r->setWeakRelation(true);
  // 45 wide: 109 × 67, H3 = 64; the text 13 high at (10 + 32, 5 + (67 - 13) div 2).
  EXPECT_EQ(drawn(1),
            "polygon 64,5 119,37 64,69 10,37 pen 1 fill c0c0c0\n"
            "polygon 64,9 112,37 64,65 17,37 pen 1 fill c0c0c0\n"
            "text 42,32 \"<hat>\" ARIAL 9 bold colour ff0000\n");
  // Symbol only: both outlines, no text.
  EXPECT_EQ(drawn(K::kSymbolOnly),
            "polygon 22,5 35,16 22,27 10,16 pen 1 fill c0c0c0\n"
            "polygon 22,9 28,16 22,23 17,16 pen 1 fill c0c0c0\n");
  EXPECT_TRUE(messages.texts().isEmpty());
}

}  // namespace
