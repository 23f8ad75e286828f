#include "frame/DiagramZoom.h"

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>

std::int32_t ZoomScale(std::int64_t v, std::int32_t newZoom, std::int32_t oldZoom) {
  if (newZoom <= 0 || oldZoom <= 0) return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
  const double ratio = static_cast<double>(newZoom) / static_cast<double>(oldZoom);
  // The ratio is a double on its own first: 1749 × (70 / 60) lies a hair above 2040.5.
  const double scaled = static_cast<double>(v) * ratio;
  if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
  // std::nearbyint follows the rounding mode, which nothing in the program changes from the
  // default to-nearest-even; say so rather than depend on it silently.
  const int saved = std::fegetround();
  if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(scaled);
  if (saved != FE_TONEAREST) std::fesetround(saved);
  return static_cast<std::int32_t>(rounded);
}

std::int32_t ZoomFontSize(std::int32_t size, std::int32_t zoom) {
  const std::int64_t n = static_cast<std::int64_t>(size) * zoom;
  std::int64_t q = n / 100;
  std::int64_t r = n % 100;
  if (r < 0) {  // floor division, so the remainder counts upwards
    q -= 1;
    r += 100;
  }
  if (r > 50 || (r == 50 && (q & 1) != 0)) q += 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, kMinFontSize, kMaxFontSize));
}

void TShownPosition::setStoredTop(std::int32_t v) {
  Top = v;
  ShownTop = ZoomScale(v, Zoom, 100);
}

void TShownPosition::setStoredLeft(std::int32_t v) {
  Left = v;
  ShownLeft = ZoomScale(v, Zoom, 100);
}

void TShownPosition::showStoredPosition() {
  ShownTop = ZoomScale(Top, Zoom, 100);
  ShownLeft = ZoomScale(Left, Zoom, 100);
}

void TShownPosition::setShownPosition(std::int32_t top, std::int32_t left) {
  ShownTop = top;
  ShownLeft = left;
  Top = ZoomScale(top, 100, Zoom);
  Left = ZoomScale(left, 100, Zoom);
}

void TShownPosition::setZoom(std::int32_t percent) {
  if (percent <= 0) return;
  PrevZoom = Zoom;
  Zoom = percent;
  ShownTop = ZoomScale(ShownTop, Zoom, PrevZoom);
  ShownLeft = ZoomScale(ShownLeft, Zoom, PrevZoom);
}

void TShownPosition::setZoomValue(std::int32_t percent) {
  if (percent <= 0) return;
  PrevZoom = Zoom;
  Zoom = percent;
}
