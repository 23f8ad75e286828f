#include "platform/NativeName.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace nativename {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscape(char16_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at p (at most n bytes available), or 0.
int ValidSequence(const unsigned char* p, qsizetype n) {
  const unsigned char b = p[0];
  if (b < 0x80) return 1;
  int len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;  // no overlong forms
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (n < len || p[1] < lo || p[1] > hi) return 0;
  for (int i = 2; i < len; ++i) {
    if (!IsContinuation(p[i])) return 0;
  }
  return len;
}

}  // namespace

QString Decode(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    // Runs of valid UTF-8 go through Qt's decoder in one piece.
    qsizetype j = i;
    for (int len; j < n && (len = ValidSequence(p + j, n - j)) > 0;) j += len;
    if (j > i) out += QString::fromUtf8(bytes.constData() + i, j - i);
    if (j < n) out += QChar(char16_t(kEscapeBase + p[j++]));
    i = j;
  }
  return out;
}

QByteArray Encode(const QString& name) {
  QByteArray out;
  out.reserve(name.size());
  qsizetype start = 0;
  const qsizetype n = name.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = name.at(i).unicode();
    // A low surrogate after a high one is half of a character, not an escaped byte.
    if (!IsEscape(c) || (i > 0 && name.at(i - 1).isHighSurrogate())) continue;
    out += QStringView(name).mid(start, i - start).toUtf8();
    out += char(c - kEscapeBase);
    start = i + 1;
  }
  out += QStringView(name).mid(start).toUtf8();
  return out;
}

bool QtCanName(const QString& name) { return Encode(name) == name.toUtf8(); }

bool Exists(const QString& name) {
  struct stat st {};
  return !name.isEmpty() && ::stat(Encode(name).constData(), &st) == 0;
}

QString CurrentFolder() {
  const std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
  return path ? Decode(QByteArray(path.get())) : QString();
}

}  // namespace nativename
