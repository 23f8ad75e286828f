#include "frame/TypeCodeTexts.h"

#include "frame/Records.h"

QString GeneralTypeText(std::int32_t code, TypeTextSide side) {
  switch (code) {
    case T_INT: return QStringLiteral("Integer");
    case T_INT_N: return side == TypeTextSide::Logical ? QStringLiteral("Integer_N") : QStringLiteral("Int_N");
    case T_FLOAT: return QStringLiteral("Float");
    case T_NUMERIC: return QStringLiteral("Numerik / Number");
    case T_STRING: return QStringLiteral("String");
    case T_VSTRING: return QStringLiteral("Variable String");
    case T_DATE: return QStringLiteral("Date");
    case T_TIME: return QStringLiteral("Time");
    case T_DATETIME: return QStringLiteral("DateTime");
    case T_CURRENCY: return QStringLiteral("Currency");
    case T_BOOL: return QStringLiteral("Bool");
    case T_BLOB: return QStringLiteral("BLOB");
    case T_COMPUTED_BY: return QStringLiteral("Computed By");
    case T_COUNTER: return QStringLiteral("Counter");
    case T_UNIQUE: return QStringLiteral("Unique");
    case T_IMAGE: return QStringLiteral("Image");
    case T_MEMO: return QStringLiteral("Memo");
    default: return QStringLiteral("unbekannt: ") + QString::number(code);
  }
}

QString ControlCharsToText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c.unicode() < 32)
      out += u'#' + QString::number(c.unicode());
    else
      out += c;
  }
  return out;
}
