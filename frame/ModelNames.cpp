/*
 * Builds the name proposals, name cuts and message texts that the table and entity dialogs share.
 * The functions are independent of one another, except that NumberStem and CheckNameProposal both
 * cut through CutName.
 */
#include "frame/ModelNames.h"

#include "frame/Messages.h"
#include "platform/Codec.h"
#include "platform/TextRules.h"

// The eight-character limit is applied before filtering, so dropped characters still use up
// places: "Haus-Nr.12" keeps "Haus-Nr.", lower-cases it to "haus-nr." and yields "haus_nr".
QString MakeKurzName(const QString& name) {
  const QString head = codec::AnsiLowerCase(TrimControl(name).left(8));
  QString result;
  for (const QChar c : head) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z')) {
      result.append(c);
    } else if (u == u' ' || u == u'-') {
      result.append(QLatin1Char('_'));
    }
  }
  return result;
}

QString CutName(const QString& name, std::int32_t maxLength) {
  if (name.size() <= maxLength) return name;
  // qMax turns a negative maxLength into an empty cut instead of passing a negative count to
  // left().
  QString cut = name.left(qMax(0, maxLength));
  while (cut.size() > 1 && cut.endsWith(QLatin1Char('_'))) cut.chop(1);
  return cut;
}

QString NumberStem(const QString& name, std::int32_t n, std::int32_t maxLength) {
  // This leaves room for "_" and the digits of n: with maxLength 10 and n 12, the stem is at most
  // 10 - 1 - 2 = 7 characters.
  return CutName(name, maxLength - 1 - static_cast<std::int32_t>(QString::number(n).size()));
}

QString ProposeKurzName(const QString& name) {
  const QString lower = codec::AnsiLowerCase(name);
  QString result;
  result.reserve(lower.size());
  for (const QChar c : lower) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') {
      result.append(c);
    } else if (u == u' ') {
      result.append(QLatin1Char('_'));
    }
  }
  return result;
}

QString UniqueNameProposal(const QString& attribName) { return QStringLiteral("UNIQUE_") + attribName; }

QString CheckNameProposal(const QString& name, std::int32_t maxLength) {
  return CutName(QStringLiteral("CH_") + name, maxLength);
}

// The result is "CHECK (", then the indented name followed by " >0", then ")", with CR LF between
// the lines.
QString CheckTextProposal(const QString& name) { return QStringLiteral("CHECK (\r\n  ") + name + QStringLiteral(" >0\r\n)"); }

QString DeleteQuestionText(const QString& question, const QString& name) {
  return question + QStringLiteral(" \"") + name + QStringLiteral("\" löschen?");
}

void ShowEntityHasRelations() {
  ShowWarningBox(QStringLiteral("Hinweis"),
                 QStringLiteral("Dieses Entity darf nicht gelöscht werden!\r\nEs hat noch Beziehungen"));
}

QString InvalidNameText() {
  return QStringLiteral("Bitte eine gültigen Bezeichnung eingeben.\r\nDer Name muss mit einem Buchstaben anfangen "
                        "und darf nur folgende Zeichen enthalten:\r\nA..Z, 0..9, _");
}
