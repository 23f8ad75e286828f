#pragma once
// Colour values as the model files keep them: $00BBGGRR for plain colours, $FF0000nn for the
// system colour with index nn. The conversion to QColor lives with the widgets.
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000u) == 0xFF000000u; }

namespace clr {
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Navy = 0x800000;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor BtnFace = 0xFF00000F;
constexpr TColor Window = 0xFF000005;
constexpr TColor WindowText = 0xFF000008;
}  // namespace clr
