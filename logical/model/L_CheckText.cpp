/*
 * Rewrites a check condition one token at a time. Text in apostrophes is copied as is. Each run of
 * letters, digits and underscores is looked up by its folded form and replaced when found. Every
 * other character is copied unchanged.
 */
#include "logical/model/L_CheckText.h"

#include "platform/TextRules.h"

namespace L {

namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

QString RenamedInCheck(const QString& condition, const QHash<QString, QString>& columnOf) {
  QString out;
  out.reserve(condition.size() + 16);
  const QStringView text(condition);
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    qsizetype j = i + 1;
    if (text[i] == QLatin1Char('\'')) {
      // A doubled apostrophe stands inside the text.
      while (j < n) {
        // A pair of apostrophes, as in 'it''s', continues the text; a single one ends it, and an
        // unclosed quote runs to the end.
        if (text[j++] != QLatin1Char('\'')) continue;
        if (j < n && text[j] == QLatin1Char('\'')) {
          ++j;
          continue;
        }
        break;
      }
      out += text.mid(i, j - i);
    } else if (IsWordChar(text[i])) {
      while (j < n && IsWordChar(text[j])) ++j;
      const QStringView word = text.mid(i, j - i);
      const auto column = columnOf.constFind(FoldAsciiCase(word.toString()));
      if (column != columnOf.constEnd()) {
        out += *column;
      } else {
        out += word;
      }
    } else {
      out += text[i];
    }
    i = j;
  }
  return out;
}

}  // namespace L
