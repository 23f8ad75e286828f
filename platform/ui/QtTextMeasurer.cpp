/*
 * Turns a font spec into a Qt font at a 96-dpi pixel size and measures text with it. Both
 * TextWidth and TextHeight go through measure, which keeps each size in a cache keyed by font and
 * text.
 */
#include "platform/ui/QtTextMeasurer.h"

#include <QFontMetrics>
#include <algorithm>

int FontPixelSize(std::int32_t pointSize) {
  // The size is clamped to 1..1000 and widened to 64 bits before scaling. Adding 36, half of 72,
  // rounds to nearest: 10 points gives (960+36)/72 = 13 pixels.
  const std::int64_t n = static_cast<std::int64_t>(std::clamp(pointSize, 1, 1000)) * 96;
  return static_cast<int>((n + 36) / 72);
}

QFont QtFontOf(const TFontSpec& spec) {
  QFont f(spec.Name);
  f.setPixelSize(FontPixelSize(spec.Size));
  f.setBold(spec.Bold);
  f.setItalic(spec.Italic);
  return f;
}

QSize QtTextMeasurer::measure(const TFontSpec& font, const QString& text) const {
  QString key;
  key.reserve(font.Name.size() + text.size() + 16);
  key += font.Name;
  // The separator keeps name and size apart, so "A1" at size 2 and "A" at size 12 get different
  // keys.
  key += QChar(u'\x1f');
  key += QString::number(font.Size);
  key += font.Bold ? u'b' : u'-';
  key += font.Italic ? u'i' : u'-';
  key += text;
  auto it = Cache.constFind(key);
  if (it != Cache.constEnd()) return *it;
  const QFontMetrics m(QtFontOf(font));
  const QSize size(m.horizontalAdvance(text), m.height());
  Cache.insert(key, size);
  return size;
}

std::int32_t QtTextMeasurer::TextWidth(const TFontSpec& font, const QString& text) const {
  return measure(font, text).width();
}

std::int32_t QtTextMeasurer::TextHeight(const TFontSpec& font, const QString& text) const {
  return measure(font, text).height();
}
