/*
 * Converts between Windows-1252 bytes and UTF-16 text one unit per byte, using a 32-entry table
 * only for bytes 0x80 to 0x9F; every other byte equals its code point. Case mapping shifts ASCII
 * and the upper Latin-1 letters by 32 and pairs four further characters explicitly.
 */
#include "platform/Codec.h"

#include <array>

namespace codec {
namespace {

// 0x80..0x9F; the five unassigned bytes map to the C1 controls of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A linear search of the table; any other character, including every one above 0xFF, becomes '?'.
char FromUnicodeSlow(char16_t u) {
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QChar FromAnsiChar(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return QChar(kHigh[b - 0x80]);
  return QChar(static_cast<char16_t>(b));
}

char ToAnsiChar(QChar c) {
  const char16_t u = c.unicode();
  // These ranges are identical in both encodings. Code points 0x80 to 0x9F fall through to the
  // table search and are kept only where the table lists them.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  return FromUnicodeSlow(u);
}

QString FromAnsi(const char* data, qsizetype size) {
  QString out(size, Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < size; ++i) d[i] = FromAnsiChar(static_cast<unsigned char>(data[i]));
  return out;
}

QString FromAnsi(const QByteArray& bytes) { return FromAnsi(bytes.constData(), bytes.size()); }

// One byte per UTF-16 unit, so a character outside the BMP becomes two '?'.
QByteArray ToAnsi(const QString& text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  char* d = out.data();
  const QChar* s = text.constData();
  for (qsizetype i = 0; i < text.size(); ++i) d[i] = ToAnsiChar(s[i]);
  return out;
}

QChar AnsiUpper(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'a' && u <= 'z') return QChar(char16_t(u - 32));
  // 0xE0 to 0xFE move down by 32, for example 0xE4 to 0xC4. 0xF7 is excluded and stays as it is.
  // The upper form of 0xFF lies outside Latin-1 and is handled below.
  if ((u >= 0xE0 && u <= 0xFE) && u != 0xF7) return QChar(char16_t(u - 32));
  switch (u) {
    case 0x0161: return QChar(char16_t(0x0160));  // š
    case 0x0153: return QChar(char16_t(0x0152));  // œ
    case 0x017E: return QChar(char16_t(0x017D));  // ž
    case 0x00FF: return QChar(char16_t(0x0178));  // ÿ
    default: return c;
  }
}

QChar AnsiLower(QChar c) {
  const char16_t u = c.unicode();
  if (u >= 'A' && u <= 'Z') return QChar(char16_t(u + 32));
  if ((u >= 0xC0 && u <= 0xDE) && u != 0xD7) return QChar(char16_t(u + 32));
  switch (u) {
    case 0x0160: return QChar(char16_t(0x0161));
    case 0x0152: return QChar(char16_t(0x0153));
    case 0x017D: return QChar(char16_t(0x017E));
    case 0x0178: return QChar(char16_t(0x00FF));
    default: return c;
  }
}

QString AnsiUpperCase(const QString& s) {
  QString out = s;
  for (QChar& c : out) c = AnsiUpper(c);
  return out;
}

QString AnsiLowerCase(const QString& s) {
  QString out = s;
  for (QChar& c : out) c = AnsiLower(c);
  return out;
}

}  // namespace codec
