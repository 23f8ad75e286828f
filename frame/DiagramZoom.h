#pragma once
// Zoom arithmetic shared by both diagrams. Positions and font sizes are scaled here and nowhere
// else, so a position taken from 100 % to any zoom and back lands where both model kinds expect.
#include <cstdint>

// Font sizes used to measure and draw stay within these bounds; the stored size is untouched.
constexpr std::int32_t kMinFontSize = 1;
constexpr std::int32_t kMaxFontSize = 1000;

// v shown at zoom oldZoom, rescaled to newZoom: v times the ratio of the zooms as a double,
// rounded to the nearest integer with halves to even, and kept within the int32 range.
// A zoom that is not positive leaves v as it is.
std::int32_t ZoomScale(std::int64_t v, std::int32_t newZoom, std::int32_t oldZoom);

// The size at zoom percent: size × zoom / 100 in exact integers with halves to even, clamped to
// kMinFontSize..kMaxFontSize.
std::int32_t ZoomFontSize(std::int32_t size, std::int32_t zoom);

// Where a box or diamond stands. Top and Left are its position at 100 % zoom, which the model
// files store; ShownTop and ShownLeft are where it stands at Zoom. A zoom step rescales the shown
// position alone, so stepping back and forth never drifts what is saved.
struct TShownPosition {
  std::int32_t Top = 100;
  std::int32_t Left = 100;
  std::int32_t ShownTop = 100;
  std::int32_t ShownLeft = 100;
  std::int32_t Zoom = 100;
  std::int32_t PrevZoom = 100;

  // A stored position (read from a file, pasted), shown where it falls at the zoom.
  void setStoredTop(std::int32_t v);
  void setStoredLeft(std::int32_t v);
  void showStoredPosition();
  // A position on screen set by anything but a zoom step; the 100 % position follows.
  void setShownPosition(std::int32_t top, std::int32_t left);
  // A zoom step from the current zoom; a zoom that is not positive is ignored.
  void setZoom(std::int32_t percent);
  // Takes the zoom without moving anything (an object placed on screen next).
  void setZoomValue(std::int32_t percent);
};
