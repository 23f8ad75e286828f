/*
 * Keeps an attribute default, renders it as SQL text by type code, and writes or reads it in model
 * files, where Read must mirror Write field for field.
 */
#include "frame/DefaultValue.h"

#include "frame/Messages.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "platform/NumberText.h"

void DefaultValue::setInt(std::int32_t v) {
  HasDefault = true;
  Int = v;
}

void DefaultValue::setFloat(double v) {
  HasDefault = true;
  Float = v;
}

void DefaultValue::setStr(const QString& v) {
  HasDefault = true;
  Str = v;
}

void DefaultValue::setNumeric(double v) {
  HasDefault = true;
  Numeric = v;
}

void DefaultValue::setInt64(std::int64_t v) {
  HasDefault = true;
  Int64 = v;
}

void DefaultValue::clear() {
  HasDefault = false;
  Int = 0;
  Float = 0;
  Str.clear();
  Numeric = 0;
}

QString DefaultValue::Text(std::int32_t code, bool quote) const {
  if (!HasDefault) return QString();
  switch (code) {
    case T_INT:
    case T_INT_N:
      return QString::number(Int);
    case T_FLOAT:
      return FloatToStrDot(Float);
    case T_NUMERIC:
      return FloatToStrDot(Numeric);
    case T_STRING:
    case T_VSTRING:
      if (!quote) return Str;
      // An SQL literal: an apostrophe inside is doubled.
      return QLatin1Char('\'') + QString(Str).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    case T_DATE:
    case T_TIME:
    case T_DATETIME:
    case T_CURRENCY:
    case T_BOOL:
      return Str;
    default:
      // Only codes from T_BLOB to T_MEMO are silently empty; any other code not handled above
      // reaches the error box, so a new type code needs its own case.
      if (code >= T_BLOB && code <= T_MEMO) return QString();
      ShowErrorBox(QStringLiteral("Fehler"), QStringLiteral("Fehlerhafter Index in der Case-Bedingung, Modul CAttrib, "
                                                            "Methode getDefaultString"));
      return QStringLiteral("ERROR");
  }
}

void DefaultValue::Write(BinWriter& file) const {
  // Int64 is not written, so it does not survive a save and load, and changing this order breaks
  // reading existing files.
  file.writeBool(HasDefault);
  file.writeInt32(Int);
  file.writeDouble(Float);
  WriteLStr(file, Str);
  file.writeDouble(Numeric);
}

void DefaultValue::Read(BinReader& file) {
  HasDefault = file.readBool();
  Int = file.readInt32();
  Float = file.readDouble();
  Str = ReadLStr(file);
  Numeric = file.readDouble();
}
