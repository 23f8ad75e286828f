// The box both model kinds draw for an entity, measured and drawn from plain content with fixed
// metrics: a character is as wide as the font size, a text as high as the size plus 4.
#include <gtest/gtest.h>

#include <functional>

#include "frame/EntityBoxRecord.h"
#include "frame/EntityBoxShape.h"
#include "frame/ProjectProperties.h"
#include "frame/Records.h"
#include "platform/RecordingMessageService.h"
#include "support/DrawListDump.h"

namespace {

// "KUNDE" in 10 bold over two rows: KNR with two key marks, NAME with a type and its own colour.
// Marks 8 bold, names 8, types 8 italic; the mark column is as wide as "PK".
EntityBoxContent Kunde() {
  EntityBoxContent c;
  c.Name = "KUNDE";
  c.Fonts[0] = TFontSpec{"ARIAL", 10, true, false};
  c.Fonts[1] = TFontSpec{"ARIAL", 8, true, false};
  c.Fonts[2] = TFontSpec{"ARIAL", 8, false, false};
  c.Fonts[3] = TFontSpec{"Times New Roman", 8, false, true};
  c.MarkSamples = {"PK", "FK"};
  c.Rows.push_back(EntityBoxRow{"KNR", "", {"PK", "FK"}, std::nullopt});
  c.Rows.push_back(EntityBoxRow{"NAME", "CHAR", {}, TColor(0x00FF00)});
  return c;
}

// Background, header, key, attribute, data-type and line colour; width and height.
const TEntityBox kColours{{}, 0xFFFFFF, 1, 2, 3, 4, 5, 100, 200};

}  // namespace

TEST(EntityBoxShape, SizeFollowsNameRowsMarksAndFonts) {
  struct Case {
    const char* what;
    std::function<void(EntityBoxContent&)> change;
    EntityBoxSize expected;
  };
  const Case cases[] = {
      // Widest row NAME + " , CHAR" 32 + 56, + 20 + mark column 16 + 3; name 14 + 10, + 3,
      // two rows of 12 + 5, and half a row.
      {"as built", [](EntityBoxContent&) {}, {127, 67}},
      {"no rows", [](EntityBoxContent& c) { c.Rows.clear(); }, {60, 33}},  // the name's 50 + 10
      {"name only", [](EntityBoxContent& c) { c.NameOnly = true; }, {60, 27}},
      {"short name only", [](EntityBoxContent& c) { c.NameOnly = true; c.Name = "AB"; }, {39, 27}},  // 16 + 23
      {"weak", [](EntityBoxContent& c) { c.Weak = true; }, {127, 67}},
      {"no mark samples", [](EntityBoxContent& c) { c.MarkSamples.clear(); }, {111, 67}},
      {"widest mark sample", [](EntityBoxContent& c) { c.MarkSamples = {"PK", "PK,(FK)", "FK"}; }, {167, 67}},
      {"no type", [](EntityBoxContent& c) { c.Rows[1].Type.clear(); }, {71, 67}},
      // The type font widens the row whether or not types are shown, its height counts only when they are.
      {"wider type font", [](EntityBoxContent& c) { c.Fonts[3].Size = 10; }, {141, 67}},
      {"wider type font shown", [](EntityBoxContent& c) { c.Fonts[3].Size = 10; c.TypesShown = true; }, {141, 72}},
      {"types shown", [](EntityBoxContent& c) { c.TypesShown = true; }, {127, 67}},
      // The mark font counts in the row height as well as in the mark column.
      {"larger mark font", [](EntityBoxContent& c) { c.Fonts[1].Size = 12; }, {135, 77}},
      {"larger name font", [](EntityBoxContent& c) { c.Fonts[2].Size = 10; }, {135, 72}},
  };
  FixedTextMeasurer measurer;
  for (const Case& c : cases) {
    EntityBoxContent content = Kunde();
    c.change(content);
    EXPECT_EQ(MeasureEntityBox(content, measurer), c.expected) << c.what;
  }
}

TEST(EntityBoxShape, Drawing) {
  // The 127 × 67 box at (20, 10): octagon, shadow band, the name centred in its header.
  const QString frame = "polygon 25,10 139,10 144,15 144,69 139,74 25,74 20,69 20,15 pen 5 fill ffffff\n";
  const QString shadow = "polygon 144,15 147,18 147,72 142,77 28,77 25,74 139,74 144,69 pen 5 fill 5\n";
  const QString name = "text 58,15 \"KUNDE\" ARIAL 10 bold colour 1 on ffffff\n";
  const QString header = "line 20,34 147,34 pen 5\n";
  const QString rows =
      "text 25,39 \"PK\" ARIAL 8 bold colour 2 on ffffff\n"
      "text 25,39 \"FK\" ARIAL 8 bold colour 2 on ffffff\n"
      "text 51,39 \"KNR\" ARIAL 8 colour 3 on ffffff\n"
      "text 51,56 \"NAME\" ARIAL 8 colour ff00 on ffffff\n"
      "text 83,56 \" , CHAR\" Times New Roman 8 italic colour 4 on ffffff\n"
      "line 46,34 46,72 pen 5\n";
  const QString weakHeader = "line 20,32 147,32 pen 5\n";
  const QString weakColumn = "line 44,34 44,72 pen 5\n";
  struct Case {
    const char* what;
    bool weak, nameOnly, dragging;
    QString expected;
  };
  const Case cases[] = {
      {"plain", false, false, false, frame + shadow + name + header + rows},
      {"weak", true, false, false, frame + shadow + name + header + weakHeader + rows + weakColumn},
      // While dragged: no shadow and nothing below the header rules.
      {"dragged", false, false, true, frame + name + header},
      {"weak dragged", true, false, true, frame + name + header + weakHeader},
      // Name only: no header rule and no rows, but a weak box keeps its second rules.
      {"name only", false, true, false, frame + shadow + name},
      {"weak name only", true, true, false, frame + shadow + name + weakHeader + weakColumn},
  };
  FixedTextMeasurer measurer;
  for (const Case& c : cases) {
    EntityBoxContent content = Kunde();
    content.Weak = c.weak;
    content.NameOnly = c.nameOnly;
    DrawList out;
    DrawEntityBox(content, measurer, kColours, EntityBoxSize{127, 67}, 10, 20, c.dragging, out);
    EXPECT_EQ(DumpDrawList(out), c.expected) << c.what;
  }
}

TEST(EntityBoxShape, FontsComeFromTheProjectAtTheZoom) {
  RecordingMessageService messages;
  ProjectProperties project("P", TProjektRecord{});
  project.setEntityFontName(2, "Courier");
  project.setEntityFontSize(2, 12);
  project.setEntityFontBold(2, 1);
  project.setEntityFontItalic(2, 0);
  project.setEntityFontName(3, "Arial");
  project.setEntityFontSize(3, 50000);
  project.setEntityFontBold(3, 2);  // only 1 is bold
  project.setEntityFontItalic(3, 1);
  struct Case {
    const ProjectProperties* project;
    int k, zoom;
    TFontSpec expected;
  };
  const Case cases[] = {
      {&project, 2, 100, {"Courier", 12, true, false}},
      {&project, 2, 50, {"Courier", 6, true, false}},
      {&project, 3, 100, {"Arial", 1000, false, true}},  // measured within bounds
      {nullptr, 2, 100, {"", 8, false, false}},
      {nullptr, 1, 50, {"", 4, false, false}},
      {nullptr, 1, 10, {"", 1, false, false}},
  };
  for (const Case& c : cases) {
    const TFontSpec f = EntityBoxFont(c.project, c.k, c.zoom);
    EXPECT_EQ(f, c.expected) << c.k << "@" << c.zoom << " " << f.Name.toStdString() << " " << f.Size;
  }
  EXPECT_EQ(project.getEntityFontSize(3), 50000);  // the stored size stays
  EXPECT_TRUE(messages.texts().isEmpty());
}
