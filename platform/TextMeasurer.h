#pragma once
// How wide and high a text is in a font. Box sizes are computed through this interface, so the
// core never needs a window: the program measures with the real fonts, tests with fixed metrics.
#include <QString>
#include <cstdint>

// A font as the diagrams use it. Size is in points, already scaled to the zoom.
struct TFontSpec {
  QString Name;
  std::int32_t Size = 8;
  bool Bold = false;
  bool Italic = false;
  bool operator==(const TFontSpec&) const = default;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual std::int32_t TextWidth(const TFontSpec& font, const QString& text) const = 0;
  virtual std::int32_t TextHeight(const TFontSpec& font, const QString& text) const = 0;
};

// Metrics that do not depend on any installed font: every character is as wide as the size,
// every text as high as the size plus 4.
class FixedTextMeasurer : public TextMeasurer {
 public:
  std::int32_t TextWidth(const TFontSpec& font, const QString& text) const override {
    return static_cast<std::int32_t>(text.size()) * font.Size;
  }
  std::int32_t TextHeight(const TFontSpec& font, const QString&) const override { return font.Size + 4; }
};
