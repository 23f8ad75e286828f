#pragma once
// The outline both kinds of entity box share: an octagon with 5-pixel corners and, unless the box
// is being dragged, a 3-pixel shadow band along its right and bottom edges.
#include <cstdint>

#include "frame/DrawList.h"

// Appends the frame of a box of that size with its upper left corner at (left, top), filled in
// back and outlined in line; the shadow is filled in line. Values beyond int32 are clamped.
void AddEntityBoxFrame(DrawList& out, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                       TColor line, TColor back, bool shadow);
