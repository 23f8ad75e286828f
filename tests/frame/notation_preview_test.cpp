/*
 * Tests NotationPreview and CardinalityPreview, which return the segments of a relationship line
 * drawn across a 204 by 75 preview. Each drawing is a line at middle height 37 plus marks chosen
 * by the codes, with the crow's foot at the right end from x 184 to 204.
 */
#include <gtest/gtest.h>

#include "frame/NotationPreview.h"

namespace {

// A line segment, solid unless a pen is given.
PreviewSegment L(int x1, int y1, int x2, int y2, PreviewSegment::Pen pen = PreviewSegment::Pen::Solid) {
  return PreviewLine(x1, y1, x2, y2, pen);
}

}  // namespace

TEST(NotationPreview, EachNotationAt204By75) {
  // H/2 = 37; the crow's foot at the child end closes every drawing.
  const PreviewSegment foot1 = L(184, 37, 204, 57), foot2 = L(184, 37, 204, 17);
  PreviewSegment ellipse = L(164, 17, 174, 57);
  ellipse.kind = PreviewSegment::Kind::Ellipse;
  PreviewSegment n, c;
  n.kind = c.kind = PreviewSegment::Kind::Text;
  n.x1 = 164, c.x1 = 10;
  // Both letters sit at 37 - 13 - 5 = 19, where 13 is the last argument passed to NotationPreview.
  n.y1 = c.y1 = 37 - 13 - 5;
  n.text = "N", c.text = "C";
  const struct {
    int notation;
    PreviewDrawing expected;
  } cases[] = {
      {1, {L(0, 37, 102, 37, PreviewSegment::Pen::Dash), L(102, 37, 204, 37), foot1, foot2}},
      {3, {L(0, 37, 204, 37), ellipse, L(20, 17, 20, 57), foot1, foot2}},
      {2, {L(0, 37, 204, 37), n, c, foot1, foot2}},
      {0, {L(0, 37, 204, 37), foot1, foot2}},
      {7, {L(0, 37, 204, 37), foot1, foot2}},  // a code no dialog offers: a plain line
  };
  for (const auto& k : cases) EXPECT_EQ(NotationPreview(k.notation, 204, 75, 13), k.expected) << k.notation;
}

TEST(CardinalityPreview, HalvesAndFootFollowTheTwoItemsAt204By75) {
  using P = PreviewSegment::Pen;
  const P D = P::Dash, S = P::Solid;
  auto foot = [](P pen) { return PreviewDrawing{L(184, 37, 204, 57, pen), L(184, 37, 204, 17, pen)}; };
  // The halves split at 102: the right half takes the parent's pen and the left half the child's.
  // Two dashed halves join into this one line, while two solid halves stay apart.
  const PreviewSegment whole = L(0, 37, 204, 37, D);
  const struct {
    int parent, child;
    PreviewDrawing expected;
  } cases[] = {
      {0, 3, {}},
      {1, 0, {}},
      {1, 1, {whole}},
      {1, 3, PreviewDrawing{whole} + foot(D)},
      {1, 2, {L(102, 37, 204, 37, D), L(0, 37, 102, 37, S)}},
      {1, 4, PreviewDrawing{L(102, 37, 204, 37, D), L(0, 37, 102, 37, S)} + foot(S)},
      {2, 1, {L(102, 37, 204, 37, S), L(0, 37, 102, 37, D)}},
      // The foot takes the pen of the child's half, drawn last.
      {2, 3, PreviewDrawing{L(102, 37, 204, 37, S), L(0, 37, 102, 37, D)} + foot(D)},
      {2, 4, PreviewDrawing{L(102, 37, 204, 37, S), L(0, 37, 102, 37, S)} + foot(S)},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(CardinalityPreview(k.parent, k.child, 204, 75), k.expected) << k.parent << "/" << k.child;
  }
}
