#pragma once
// Text metrics of the real fonts. A size in points becomes a pixel size as on a 96-dpi screen,
// whatever the screen's resolution, so boxes measure the same on every display; results are
// cached per font and text because a large diagram measures the same column names often.
#include <QFont>
#include <QHash>
#include <QSize>

#include "platform/TextMeasurer.h"

// Pixel size of a point size at 96 dpi, rounded as MulDiv(size, 96, 72) rounds.
int FontPixelSize(std::int32_t pointSize);
// The font the diagrams draw and measure with.
QFont QtFontOf(const TFontSpec& spec);

class QtTextMeasurer : public TextMeasurer {
 public:
  std::int32_t TextWidth(const TFontSpec& font, const QString& text) const override;
  std::int32_t TextHeight(const TFontSpec& font, const QString& text) const override;

 private:
  QSize measure(const TFontSpec& font, const QString& text) const;
  mutable QHash<QString, QSize> Cache;
};
