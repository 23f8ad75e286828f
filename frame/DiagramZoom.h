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
