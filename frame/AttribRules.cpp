/*
 * Turns a type code into length-field settings and typed default text into a DefaultEntry.
 * AppliedTo then writes that entry into a DefaultValue, and Refusal gives the message when reading
 * failed. The file also proposes type names from an attribute name or the key setting.
 */
#include "frame/AttribRules.h"

#include <initializer_list>

#include "frame/DefaultNumbers.h"
#include "frame/Records.h"

LengthFields LengthFieldsFor(std::int32_t code, std::int32_t stringLimit) {
  LengthFields f;
  switch (code) {
    case T_INT_N:
      // Each braced list fills change, totalEnabled, totalLimit, scaleEnabled, total and scale in
      // that order, so INT_N gets total 10 with the scale field off.
      return {true, true, 100, false, 10, 0};
    case T_NUMERIC:
      return {true, true, 100, true, 7, 2};
    case T_STRING:
    case T_VSTRING:
      return {true, true, stringLimit, false, 50, 0};
    case T_CURRENCY:
      return f;
    default:
      // Other codes from T_INT to kTypeCodeCount switch both fields off and set them to 0; codes
      // outside that range keep change false.
      if (code >= T_INT && code <= kTypeCodeCount) f.change = true;
      return f;
  }
}

DefaultEntry ReadDefaultEntry(std::int32_t code, std::int32_t total, std::int32_t scale, const QString& text) {
  DefaultEntry e;
  const QString t = text.trimmed();
  switch (code) {
    case T_INT:
    case T_INT_N:
      e.slot = DefaultEntry::Int;
      e.ok = ReadWholeDefault(t, e.whole);
      break;
    case T_FLOAT:
      e.slot = DefaultEntry::Float;
      e.ok = ReadFloatDefault(t, e.number);
      break;
    case T_NUMERIC:
      e.slot = DefaultEntry::Numeric;
      e.ok = ReadNumericDefault(t, total, scale, e.number);
      break;
    case T_BLOB:
    case T_COMPUTED_BY:
      // Keep leaves ok true, so AppliedTo returns the value unchanged and Refusal is empty.
      e.slot = DefaultEntry::Keep;
      break;
    default:
      if ((code >= T_STRING && code <= T_BOOL) || code == T_MEMO) {
        e.slot = DefaultEntry::Str;
        e.text = t;
      } else {
        e.slot = DefaultEntry::BadCode;
        e.ok = false;
      }
  }
  return e;
}

DefaultValue DefaultEntry::AppliedTo(DefaultValue value) const {
  if (!ok) return value;
  switch (slot) {
    case Int: value.setInt(whole); break;
    case Float: value.setFloat(number); break;
    case Numeric: value.setNumeric(number); break;
    case Str: value.setStr(text); break;
    case Clear: value.clear(); break;
    case Keep:
    case BadCode: break;
  }
  return value;
}

QString DefaultEntry::Refusal() const {
  if (slot == BadCode) return QStringLiteral("Fehlerhafter Index in der Case-Bedingung, Modul AttribEinst");
  if (!ok) return QStringLiteral("Fehlerhafter Eintrag im Defaultwert");
  return QString();
}

QStringList TypeNamesForName(const QString& upperName) {
  const struct {
    std::initializer_list<const char*> parts;
    const char* type;
  } rules[] = {{{"NR", "ID", "ANZ", "COUNT"}, "INTEGER"}, {{"BETRAG"}, "NUMERIC"}, {{"DATUM"}, "DATE"}};
  QStringList names;
  for (const auto& rule : rules) {
    for (const char* part : rule.parts) {
      // This is a substring test, and a rule stops at its first matching part, so each type
      // appears at most once and in rule order; for example, ANZAHL_BETRAG gives INTEGER, then
      // NUMERIC.
      if (upperName.contains(QLatin1String(part))) {
        names << QString::fromLatin1(rule.type);
        break;
      }
    }
  }
  return names;
}

QString PrimaryKeyTypeName(std::int32_t keyType) {
  return keyType == 1 ? QStringLiteral("INTEGER") : QStringLiteral("NUMERIC");
}
