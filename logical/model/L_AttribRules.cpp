#include "logical/model/L_AttribRules.h"

#include <initializer_list>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/DefaultNumbers.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "platform/Codec.h"

namespace L {

LengthFields LengthFieldsFor(std::int32_t code, std::int32_t stringLimit) {
  LengthFields f;
  switch (code) {
    case T_INT_N:
      return {true, true, 100, false, 10, 0};
    case T_NUMERIC:
      return {true, true, 100, true, 7, 2};
    case T_STRING:
    case T_VSTRING:
      return {true, true, stringLimit, false, 50, 0};
    case T_CURRENCY:
      return f;
    default:
      if (code >= T_INT && code <= kTypeCodeCount) f.change = true;
      return f;
  }
}

bool AutoNumberGroupEnabled(const CDataBase_TypListe& catalogue, std::int32_t code, bool boxEnabled) {
  if (code == T_NUMERIC) return catalogue.getNumericAutoNumber();
  if (code == T_INT) return catalogue.getIntegerIdentify() || catalogue.getIntegerAutoIncrement();
  return boxEnabled;
}

DefaultEntry ReadDefault(std::int32_t code, std::int32_t scale, const QString& text) {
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
      e.ok = ReadNumericDefault(t, scale, e.number);
      break;
    case T_BLOB:
    case T_COMPUTED_BY:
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

void StoreDefault(CAttrib& attrib, const DefaultEntry& entry) {
  if (!entry.ok) return;
  switch (entry.slot) {
    case DefaultEntry::Int: attrib.setDefaultInt(entry.whole); break;
    case DefaultEntry::Float: attrib.setDefaultFloat(entry.number); break;
    case DefaultEntry::Numeric: attrib.setDefaultNumeric(entry.number); break;
    case DefaultEntry::Str: attrib.setDefaultStr(entry.text); break;
    case DefaultEntry::Keep:
    case DefaultEntry::BadCode: break;
  }
}

namespace {

// The first catalogue entry carrying one of the names, whichever comes first in the catalogue.
std::int32_t FirstNamed(const CDataBase_TypListe& catalogue, std::initializer_list<const char*> names) {
  for (std::int32_t i = 0; i < catalogue.getDataTypCount(); ++i) {
    const QString name = catalogue.getDataTyp(i).Name;
    for (const char* n : names)
      if (name == QLatin1String(n)) return i;
  }
  return -1;
}

}  // namespace

std::int32_t TypeForTypedName(const CDataBase_TypListe& catalogue, const QString& text) {
  if (text == QLatin1String("DATUM") || text == QLatin1String("DATE")) return FirstNamed(catalogue, {"TIMESTAMP", "DATE"});
  if (text == QLatin1String("NAME")) return FirstNamed(catalogue, {"VARCHAR2", "VCHAR2", "VCHAR", "VARCHAR"});
  return -1;
}

std::int32_t TypeForLeftName(const CDataBase_TypListe& catalogue, const QString& name) {
  const QString upper = codec::AnsiUpperCase(name);
  auto has = [&](std::initializer_list<const char*> parts) {
    for (const char* p : parts)
      if (upper.contains(QLatin1String(p))) return true;
    return false;
  };
  const struct {
    std::initializer_list<const char*> parts;
    const char* type;
  } rules[] = {{{"NR", "ID", "ANZ", "COUNT"}, "INTEGER"}, {{"BETRAG"}, "NUMERIC"}, {{"DATUM"}, "DATE"}};
  for (const auto& rule : rules) {
    if (!has(rule.parts)) continue;
    const std::int32_t index = catalogue.getDataTypIndex(QString::fromLatin1(rule.type));
    if (index >= 0) return index;
  }
  return -1;
}

std::int32_t TypeForPrimaryKey(const CDataBase_TypListe& catalogue, std::int32_t keyType) {
  return catalogue.getDataTypIndex(keyType == 1 ? QStringLiteral("INTEGER") : QStringLiteral("NUMERIC"));
}

std::int32_t AttribPosition(const CEntity& table, const CAttrib& attrib) {
  const std::int32_t count = table.getAttribCount();
  for (std::int32_t i = 0; i < count; ++i)
    if (table.getAttrib(i) == &attrib) return i;
  for (std::int32_t i = 0; i < count; ++i)
    if (table.getAttrib(i)->getName() == attrib.getName()) return i;
  return -1;
}

bool AttribNameTaken(const CEntity& table, std::int32_t ownPosition, const QString& name) {
  for (std::int32_t i = 0; i < table.getAttribCount(); ++i)
    if (i != ownPosition && codec::AnsiUpperCase(table.getAttrib(i)->getName()) == name) return true;
  return false;
}

void StoreNumbering(CAttrib& attrib, Numbering numbering, std::int32_t start, std::int32_t increment) {
  switch (numbering) {
    case Numbering::Identity:
      attrib.setIdentity(true);
      attrib.setIdentityStart(start);
      attrib.setIdentityIncrement(increment);
      break;
    case Numbering::AutoIncrement:
      attrib.setAutoIncrement(true);
      break;
    case Numbering::None:
      attrib.setIdentity(false);
      attrib.setAutoIncrement(false);
      attrib.setIdentityStart(0);
      attrib.setIdentityIncrement(1);
      break;
  }
}

}  // namespace L
