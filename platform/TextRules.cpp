/*
 * Case folding changes only a-z, both in UTF-16 text and in the code-page bytes the sort key is
 * built from. Every other character keeps its case and its place in the order.
 */
#include "platform/TextRules.h"

#include "platform/Codec.h"

namespace {
template <typename Char>
Char FoldChar(Char c) {
  return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}
}  // namespace

QString FoldAsciiCase(const QString& text) {
  QString s = text;
  for (QChar& c : s) c = QChar(FoldChar(c.unicode()));
  return s;
}

QByteArray FoldedSortKey(const QString& text) {
  QByteArray key = codec::ToAnsi(text);
  for (char& c : key) c = FoldChar(c);
  return key;
}

bool FoldedLess(const QString& a, const QString& b) { return FoldedSortKey(a) < FoldedSortKey(b); }

QString TrimControl(const QString& text) {
  // Both ends move inward. Text made only of blanks ends with b == e and gives an empty string.
  qsizetype b = 0, e = text.size();
  while (b < e && text.at(b).unicode() <= u' ') ++b;
  while (e > b && text.at(e - 1).unicode() <= u' ') --e;
  return text.mid(b, e - b);
}
