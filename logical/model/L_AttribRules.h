#pragma once
// The rules of the column dialog that need no widgets and are its own (the ones both attribute
// dialogs follow are in frame/AttribRules.h): the string length limits, the autonumber group,
// which catalogue entry a name or the key setting proposes, the duplicate-name test and the
// numbering written on OK.
#include <QString>
#include <cstdint>

#include "frame/AttribRules.h"

namespace L {

class CAttrib;
class CDataBase_TypListe;
class CEntity;

constexpr std::int32_t kStringLengthLimit = 32000;
constexpr std::int32_t kComputedStringLengthLimit = 10000;

// Whether the autonumber group is open after a type change: numerics follow the catalogue's
// numeric autonumbering, integers its identity or autoincrement, any other code the check box.
bool AutoNumberGroupEnabled(const CDataBase_TypListe& catalogue, std::int32_t code, bool boxEnabled);

// Type proposals as a catalogue index, -1 for none.
// While the name is typed: DATUM or DATE, NAME.
std::int32_t TypeForTypedName(const CDataBase_TypListe& catalogue, const QString& text);
// When the name of a new column is left the first time: a number, an amount, a date.
std::int32_t TypeForLeftName(const CDataBase_TypListe& catalogue, const QString& name);
// For a new key column by the project's key type (1 INTEGER, else NUMERIC).
std::int32_t TypeForPrimaryKey(const CDataBase_TypListe& catalogue, std::int32_t keyType);

// The column's place in the table: the object itself, else the first of exactly its name; -1.
std::int32_t AttribPosition(const CEntity& table, const CAttrib& attrib);
// Another column than the one at ownPosition carries the name (upper-cased by the code page).
bool AttribNameTaken(const CEntity& table, std::int32_t ownPosition, const QString& name);

// The numbering a confirmed dialog writes.
enum class Numbering { None, Identity, AutoIncrement };
void StoreNumbering(CAttrib& attrib, Numbering numbering, std::int32_t start, std::int32_t increment);

}  // namespace L
