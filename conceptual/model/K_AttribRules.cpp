#include "conceptual/model/K_AttribRules.h"

#include "conceptual/model/K_CAttrib.h"
#include "frame/DefaultNumbers.h"
#include "frame/Records.h"
#include "platform/TextRules.h"

namespace K {

TypeFields TypeChangeFields(std::int32_t code) {
  switch (code) {
    case T_INT_N:
      return {false, true, 10, false, 0};
    case T_NUMERIC:
      return {false, true, 7, true, 2};
    case T_STRING:
    case T_VSTRING:
      return {false, true, 50, false, 0};
    case T_CURRENCY:
      return {};
    default:
      if (code >= T_INT && code <= T_MEMO) return {false, false, 0, false, 0};
      return {};
  }
}

void AttribDefault::StoreIn(CAttrib& attrib) const {
  if (outcome != Outcome::Store) return;
  switch (slot) {
    case Slot::Int:
      attrib.setDefaultInt(intValue);
      break;
    case Slot::Float:
      attrib.setDefaultFloat(floatValue);
      break;
    case Slot::Numeric:
      attrib.setDefaultNumeric(floatValue);
      break;
    case Slot::Str:
      attrib.setDefaultStr(text);
      break;
  }
}

AttribDefault ReadAttribDefault(std::int32_t code, std::int32_t scale, const QString& text) {
  using Outcome = AttribDefault::Outcome;
  using Slot = AttribDefault::Slot;
  AttribDefault d;
  const QString trimmed = text.trimmed();
  auto outcome = [](bool read) { return read ? Outcome::Store : Outcome::BadEntry; };
  switch (code) {
    case T_INT:
      d.slot = Slot::Int;
      d.outcome = outcome(ReadWholeDefault(trimmed, d.intValue));
      break;
    case T_FLOAT:
      d.slot = Slot::Float;
      d.outcome = outcome(ReadFloatDefault(trimmed, d.floatValue));
      break;
    case T_NUMERIC:
      d.slot = Slot::Numeric;
      d.outcome = outcome(ReadNumericDefault(trimmed, scale, d.floatValue));
      break;
    case T_STRING:
    case T_VSTRING:
    case T_DATE:
    case T_TIME:
    case T_DATETIME:
    case T_CURRENCY:
    case T_BOOL:
    case T_MEMO:
      d.outcome = Outcome::Store;
      d.slot = Slot::Str;
      d.text = trimmed;
      break;
    case T_BLOB:
    case T_COMPUTED_BY:
      d.outcome = Outcome::Keep;
      break;
    default:
      d.outcome = Outcome::BadCase;
      break;
  }
  return d;
}

QString NameChangeTypeName(const QString& text) {
  if (text == QLatin1String("DATUM") || text == QLatin1String("DATE")) return QStringLiteral("DATE");
  if (text == QLatin1String("NAME")) return QStringLiteral("VCHAR");
  return QString();
}

QStringList GuessTypeNames(const QString& name) {
  const QString upper = FoldAsciiCase(name);
  QStringList names;
  for (const char* part : {"NR", "ID", "ANZ", "COUNT"}) {
    if (upper.contains(QLatin1String(part))) {
      names << QStringLiteral("INTEGER");
      break;
    }
  }
  if (upper.contains(QLatin1String("BETRAG"))) names << QStringLiteral("NUMERIC");
  if (upper.contains(QLatin1String("DATUM"))) names << QStringLiteral("DATE");
  return names;
}

QString PrimaryKeyTypeName(std::int32_t primaryKeyTyp) {
  return primaryKeyTyp == 1 ? QStringLiteral("INTEGER") : QStringLiteral("NUMERIC");
}

}  // namespace K
