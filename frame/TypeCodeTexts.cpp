/*
 * Turns the type codes from Records.h into display texts through switches. An unknown code gives
 * "unbekannt: " and its number in GeneralTypeText and DataDefText, and empty text in LengthText
 * and ScaleText. ControlCharsToText makes control characters visible.
 */
#include "frame/TypeCodeTexts.h"

#include "frame/Records.h"

QString GeneralTypeText(std::int32_t code, TypeTextSide side) {
  switch (code) {
    case T_INT: return QStringLiteral("Integer");
    // T_INT_N is the only code whose text depends on the side.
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
    // Every code below 32, tab, CR and LF among them, becomes "#" and its decimal code: a tab
    // gives "#9".
    if (c.unicode() < 32)
      out += u'#' + QString::number(c.unicode());
    else
      out += c;
  }
  return out;
}

QString DataDefText(const QString& typeName, std::int32_t code, std::int32_t total, std::int32_t decimals) {
  switch (code) {
    case T_INT:
    case T_FLOAT:
    case T_DATE:
    case T_TIME:
    case T_DATETIME:
    case T_CURRENCY:
    case T_BOOL:
    case T_BLOB:
      // These types take no size, so the type name stands alone.
      return typeName;
    case T_INT_N:
    case T_STRING:
    case T_VSTRING:
      // The length goes in parentheses: "VARCHAR" with total 50 gives "VARCHAR(50)".
      return typeName + u'(' + QString::number(total) + u')';
    case T_NUMERIC:
      // The scale is shown only when positive: total 10 with decimals 2 gives "(10,2)", and with
      // decimals 0 gives "(10)".
      if (decimals > 0) return typeName + u'(' + QString::number(total) + u',' + QString::number(decimals) + u')';
      return typeName + u'(' + QString::number(total) + u')';
    // Both numbers are ignored for a computed type.
    case T_COMPUTED_BY: return QStringLiteral("??");
    case T_COUNTER: return QStringLiteral("Counter");
    case T_UNIQUE: return QStringLiteral("Unique");
    case T_IMAGE: return QStringLiteral("Image");
    case T_MEMO: return QStringLiteral("Memo");
    default: return QStringLiteral("unbekannt: ") + QString::number(code);
  }
}

QString LengthText(std::int32_t code, std::int32_t length) {
  switch (code) {
    case T_INT_N:
    case T_NUMERIC:
    case T_STRING:
    case T_VSTRING:
      return QString::number(length);
    case T_CURRENCY:
      // Currency shows "X" in place of a length number.
      return QStringLiteral("X");
    default:
      return QString();
  }
}

QString ScaleText(std::int32_t code, std::int32_t scale) {
  if (code == T_NUMERIC) return QString::number(scale);
  // Currency's scale reads "4" whatever scale is passed.
  if (code == T_CURRENCY) return QStringLiteral("4");
  return QString();
}
