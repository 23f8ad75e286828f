/*
 * Checks how DocModel's operations turn typed text into a list of paragraphs, each with a font.
 * Typing a line or setting a mark closes the open paragraph and starts a new one. newBlock starts
 * a run of paragraphs, and setFont applies to that whole run, the open paragraph included.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <functional>

#include "platform/DocModel.h"

namespace {

// Builds a font that defaults to 11 points and not bold. kText is also the font a model starts in
// when it is given none.
DocFont F(const char* role, int points = 11, bool bold = false) {
  DocFont f;
  f.role = role;
  f.points = points;
  f.bold = bold;
  return f;
}

const DocFont kText = F("text");
const DocFont kTitle = F("title", 16, true);
const DocFont kName = F("name");

struct Case {
  const char* what;
  std::function<void(DocModel&)> ops;
  QList<DocModel::Paragraph> expected;
};

}  // namespace

TEST(DocModel, OperationsGiveParagraphsAndFonts) {
  const QList<Case> cases = {
      {"a new document is one open paragraph", [](DocModel&) {}, {{"", kText}}},
      {"a line ends its paragraph", [](DocModel& d) { d.typeLine("a"); }, {{"a", kText}, {"", kText}}},
      {"a mark ends the open paragraph",
       [](DocModel& d) {
         // Trace: the first mark closes the empty opening paragraph, "a" closes another, and the
         // second mark closes the empty one after it, leaving a fourth paragraph open.
         d.mark();
         d.typeLine("a");
         d.mark();
       },
       {{"", kText}, {"a", kText}, {"", kText}, {"", kText}}},
      {"a font covers the whole block, text typed before it included, and the open paragraph",
       [](DocModel& d) {
         d.mark();
         d.newBlock();
         d.typeLine("t");
         d.mark();
         // The paragraph closed before newBlock keeps the text font; everything from the block's
         // start onward takes the title font.
         d.setFont(kTitle);
       },
       {{"", kText}, {"t", kTitle}, {"", kTitle}, {"", kTitle}}},
      {"later text keeps the font",
       [](DocModel& d) {
         d.newBlock();
         d.typeLine("t");
         d.setFont(kTitle);
         d.typeLine("u");
         d.mark();
       },
       {{"t", kTitle}, {"u", kTitle}, {"", kTitle}, {"", kTitle}}},
      {"a new block after a font leaves the earlier block alone",
       [](DocModel& d) {
         d.newBlock();
         d.typeLine("t");
         d.setFont(kTitle);
         // The block started here takes the name font below, while the title block before it keeps
         // its own font.
         d.newBlock();
         d.typeLine("n");
         d.setFont(kName);
       },
       {{"t", kTitle}, {"n", kName}, {"", kName}}},
      {"CR LF, CR and LF inside a text each end one paragraph",
       [](DocModel& d) { d.typeLine("a\r\nb\rc\nd"); },
       {{"a", kText}, {"b", kText}, {"c", kText}, {"d", kText}, {"", kText}}},
      {"LF CR is two breaks, a break at the end one more paragraph",
       [](DocModel& d) { d.typeLine("a\n\rb\r\n"); },
       {{"a", kText}, {"", kText}, {"b", kText}, {"", kText}, {"", kText}}},
      {"tabs and blanks stay", [](DocModel& d) { d.typeLine("  a\t\tb  "); }, {{"  a\t\tb  ", kText}, {"", kText}}},
  };
  for (const Case& c : cases) {
    DocModel d;
    c.ops(d);
    EXPECT_EQ(d.paragraphs(), c.expected) << c.what;
  }
}

TEST(DocModel, StartsInTheFontItIsGiven) {
  DocModel d(kName);
  d.typeLine("x");
  EXPECT_EQ(d.paragraphs(), (QList<DocModel::Paragraph>{{"x", kName}, {"", kName}}));
}
