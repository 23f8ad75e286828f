#include <gtest/gtest.h>

#include <memory>

#include "logical/dblfile_builders.h"
#include "logical/diagram/L_EntityBoxContent.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Project.h"
#include "platform/RecordingMessageService.h"
#include "support/DrawListDump.h"

using L::CAttrib;
using L::CEntity;

namespace {

// Fixed metrics: a character is as wide as the font size, a text as high as the size + 4.
// The project's fonts are 10 bold (name), 8 bold (marks), 8 (columns), 8 italic (types).
class EntityLayoutTest : public ::testing::Test {
 protected:
  EntityLayoutTest() { *project.getDataBase_TypListe() = *dbl::LoadCatalog(); }

  CEntity* table(const QString& name) {
    return project.getModell()->addCObject(std::make_unique<CEntity>(name, true, &project, project.getCounter()),
                                           false);
  }
  CAttrib* column(CEntity* t, const QString& name, bool pk, bool fk, const QString& type = "INTEGER", int len = 0) {
    auto a = std::make_unique<CAttrib>(project.getDataBase_TypListe(), name, project.getCounter());
    a->setDBS_DataTyp(type, len, 0);
    a->setPrimaryKey(pk);
    a->setForeignKey(fk);
    return t->addAttrib(std::move(a));
  }
  EntityBoxSize size(const CEntity* t, int option, int nameLength = 3, int zoom = 100) {
    return MeasureEntityBox(L::MakeBoxContent(*t, TEntityShow{option, nameLength, zoom}), measurer);
  }
  void draw(const CEntity* t, const TEntityShow& show, EntityBoxSize s, int top, int left, DrawList& out,
            bool dragging = false) {
    DrawEntityBox(L::MakeBoxContent(*t, show), measurer, t->getBox(), s, top, left, dragging, out);
  }

  RecordingMessageService messages;
  L::CProject project;
  FixedTextMeasurer measurer;
};

}  // namespace

TEST_F(EntityLayoutTest, SizeFollowsNameColumnsAndShowOption) {
  CEntity* kunde = table("KUNDE");
  CEntity* empty = table("AB");
  EXPECT_EQ(size(empty, 1), (EntityBoxSize{39, 33}));  // key width + 23 beats the name's 20 + 10
  EXPECT_EQ(size(kunde, 1), (EntityBoxSize{60, 33}));  // no columns: h + 13 + line height div 2
  EXPECT_EQ(size(kunde, 4), (EntityBoxSize{60, 27}));  // name only: h + 13
  column(kunde, "KNR", true, false);
  column(kunde, "NAME", false, false, "VARCHAR", 40);
  column(kunde, "ORT_FK", false, true, "CHAR", 7);
  struct Case { int option, nameLength; EntityBoxSize expected; };
  const Case cases[] = {
      {1, 3, {87, 84}},    // widest row ORT_FK 48 + 20 + key width 16 + 3
      {2, 3, {87, 67}},    // KNR and ORT_FK
      {3, 3, {63, 50}},    // KNR alone
      {4, 3, {60, 27}},
      {5, 1, {167, 84}},   // "ORT_FK" + " , CHA (7)": 48 + 80
      {5, 2, {175, 84}},   // " , CHAR (7)"
      {5, 3, {175, 84}},   // NAME + " , VARCH (40)": 32 + 104
      {5, 4, {191, 84}},   // NAME + " , VARCHAR (40)"
  };
  for (const Case& c : cases) EXPECT_EQ(size(kunde, c.option, c.nameLength), c.expected) << c.option << "/" << c.nameLength;

  // The data-type font counts in the line height only when types are shown.
  project.setEntityFontSize(4, 10);
  EXPECT_EQ(size(kunde, 1), (EntityBoxSize{87, 84}));
  EXPECT_EQ(size(kunde, 5, 4), (EntityBoxSize{32 + 150 + 39, 24 + 3 * 19 + 3 + 7}));
}

TEST_F(EntityLayoutTest, KeyMarksWidenTheKeyColumn) {
  CEntity* t = table("KUNDE");
  column(t, "KNR", true, true);
  EXPECT_EQ(size(t, 1).Width, 24 + 20 + 40 + 3);  // "PK,FK"
  t->setWeakByRelation(true);
  EXPECT_EQ(size(t, 1).Width, 24 + 20 + 56 + 3);  // "PK,(FK)" is wider
  // At 50 % the fonts are 5 (name) and 4: "KUNDE" is 25 wide and 9 high.
  EXPECT_EQ(size(t, 1, 3, 50), (EntityBoxSize{12 + 20 + 28 + 3, 9 + 10 + 13 + 3 + 4}));
}

TEST_F(EntityLayoutTest, DrawingOfAWeakTableWithForeignKeys) {
  CEntity* t = table("KUNDE");
  column(t, "KNR", true, true);
  column(t, "ORT", false, true);
  t->setWeakByRelation(true);
  const TEntityShow show;
  const EntityBoxSize s = size(t, show.ShowOption);
  ASSERT_EQ(s, (EntityBoxSize{103, 67}));
  DrawList out;
  draw(t, show, s, 10, 20, out);
  EXPECT_EQ(DumpDrawList(out),
            "polygon 25,10 115,10 120,15 120,69 115,74 25,74 20,69 20,15 pen 0 fill f0f0f0\n"
            "polygon 120,15 123,18 123,72 118,77 28,77 25,74 115,74 120,69 pen 0 fill 0\n"
            "text 46,15 \"KUNDE\" ARIAL 10 bold colour ff0000 on f0f0f0\n"
            "line 20,34 123,34 pen 0\n"
            "line 20,32 123,32 pen 0\n"
            "text 25,39 \"PK,FK\" ARIAL 8 bold colour ff on f0f0f0\n"
            "text 91,39 \"KNR\" ARIAL 8 colour ff0000 on f0f0f0\n"
            "text 25,56 \"FK,(PK)\" ARIAL 8 bold colour ff on f0f0f0\n"
            "text 91,56 \"ORT\" ARIAL 8 colour ff0000 on f0f0f0\n"
            "line 86,34 86,72 pen 0\n"
            "line 84,34 84,72 pen 0\n");
}

// A weak table's reference to itself is no part of its key, so the box does not mark it as one.
TEST_F(EntityLayoutTest, AWeakTablesReferenceToItselfIsNotMarkedAsKey) {
  CEntity* t = table("TEIL");
  column(t, "TNR", true, false);
  column(t, "WERK", false, true)->setForeignKey_Entity_ID(t->getObject_ID() + 100);
  column(t, "OBER_TNR", false, true)->setForeignKey_Entity_ID(t->getObject_ID());
  t->setWeakByRelation(true);
  const EntityBoxContent c = L::MakeBoxContent(*t, TEntityShow{});
  ASSERT_EQ(c.Rows.size(), 3u);
  EXPECT_EQ(c.Rows[1].Marks, QStringList{"FK,(PK)"});
  EXPECT_EQ(c.Rows[1].NameColor, clr::Blue);
  EXPECT_EQ(c.Rows[2].Marks, QStringList{"FK"});
  EXPECT_NE(c.Rows[2].NameColor, clr::Blue);
}

TEST_F(EntityLayoutTest, NameOnlyDraggingAndTypes) {
  CEntity* t = table("KUNDE");
  column(t, "KNR", true, false);
  column(t, "NAME", false, false, "VARCHAR", 40);
  t->setBoxColors(0xFFFFFF, 0x1, 0x2, 0x3, 0x4, 0x5);
  const QString frame = "polygon 5,0 55,0 60,5 60,19 55,24 5,24 0,19 0,5 pen 5 fill ffffff\n";
  const QString shadow = "polygon 60,5 63,8 63,22 58,27 8,27 5,24 55,24 60,19 pen 5 fill 5\n";

  // Name only, not weak: frame, shadow and name, nothing else.
  DrawList nameOnly;
  draw(t, TEntityShow{4, 3, 100}, {63, 27}, 0, 0, nameOnly);
  EXPECT_EQ(DumpDrawList(nameOnly), frame + shadow + "text 6,5 \"KUNDE\" ARIAL 10 bold colour 1 on ffffff\n");

  // While dragged: no shadow and no rows.
  DrawList dragged;
  draw(t, TEntityShow{1, 3, 100}, {63, 27}, 0, 0, dragged, true);
  EXPECT_EQ(DumpDrawList(dragged), frame + "text 6,5 \"KUNDE\" ARIAL 10 bold colour 1 on ffffff\nline 0,24 63,24 pen 5\n");

  // Types follow the column name measured in the column font.
  DrawList typed;
  draw(t, TEntityShow{5, 1, 100}, size(t, 5, 1), 0, 0, typed);
  EXPECT_TRUE(DumpDrawList(typed).contains("text 63,46 \" , VAR (40)\" Times New Roman 8 italic colour 4 on ffffff\n"))
      << DumpDrawList(typed).toStdString();
  EXPECT_TRUE(messages.texts().isEmpty());
}
