/*
 * Helpers without widgets that the column dialog calls. They propose catalogue type indices from a
 * name or a key type, find a column's place in a table, test for duplicate names, and write the
 * chosen numbering onto a column. Every type lookup returns -1 when the catalogue has no match.
 */
#include "logical/model/L_AttribRules.h"

#include <initializer_list>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "platform/Codec.h"

namespace L {

bool AutoNumberGroupEnabled(const CDataBase_TypListe& catalogue, std::int32_t code, bool boxEnabled) {
  if (code == T_NUMERIC) return catalogue.getNumericAutoNumber();
  if (code == T_INT) return catalogue.getIntegerIdentify() || catalogue.getIntegerAutoIncrement();
  return boxEnabled;
}

namespace {

// The first catalogue entry carrying one of the names, whichever comes first in the catalogue.
std::int32_t FirstNamed(const CDataBase_TypListe& catalogue, std::initializer_list<const char*> names) {
  // The catalogue order is the outer loop. If DATE sits at index 3 and TIMESTAMP at index 7, the
  // result is 3 even though TIMESTAMP is listed first in names.
  for (std::int32_t i = 0; i < catalogue.getDataTypCount(); ++i) {
    const QString name = catalogue.getDataTyp(i).Name;
    for (const char* n : names)
      if (name == QLatin1String(n)) return i;
  }
  return -1;
}

}  // namespace

std::int32_t TypeForTypedName(const CDataBase_TypListe& catalogue, const QString& text) {
  // The comparison is exact and case-sensitive, so only these upper-case texts give a proposal.
  if (text == QLatin1String("DATUM") || text == QLatin1String("DATE")) return FirstNamed(catalogue, {"TIMESTAMP", "DATE"});
  if (text == QLatin1String("NAME")) return FirstNamed(catalogue, {"VARCHAR2", "VCHAR2", "VCHAR", "VARCHAR"});
  return -1;
}

std::int32_t TypeForLeftName(const CDataBase_TypListe& catalogue, const QString& name) {
  // Candidates are tried in the order TypeNamesForName gives them; the first one the catalogue
  // knows wins.
  for (const QString& type : TypeNamesForName(codec::AnsiUpperCase(name))) {
    const std::int32_t index = catalogue.getDataTypIndex(type);
    if (index >= 0) return index;
  }
  return -1;
}

std::int32_t TypeForPrimaryKey(const CDataBase_TypListe& catalogue, std::int32_t keyType) {
  return catalogue.getDataTypIndex(PrimaryKeyTypeName(keyType));
}

std::int32_t AttribPosition(const CEntity& table, const CAttrib& attrib) {
  const std::int32_t count = table.getAttribCount();
  // The identity pass runs first, so a copy whose name matches an earlier column is still found at
  // its own place.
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
    // The start falls back to 0 and the increment to 1.
    case Numbering::None:
      attrib.setIdentity(false);
      attrib.setAutoIncrement(false);
      attrib.setIdentityStart(0);
      attrib.setIdentityIncrement(1);
      break;
  }
}

}  // namespace L
