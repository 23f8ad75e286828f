#pragma once
// The rules of the attribute dialog that need no widgets: how the length fields follow a type
// code, how a typed default is read and stored, which types a name or the project's key setting
// proposes, the texts proposed for constraints, and the duplicate-name test.
#include <QString>
#include <cstdint>

namespace L {

class CAttrib;
class CDataBase_TypListe;
class CEntity;

constexpr std::int32_t kStringLengthLimit = 32000;
constexpr std::int32_t kComputedStringLengthLimit = 10000;

// The length (total) and scale fields after a type change. Code 10 and unknown codes leave both
// fields as they are (change false).
struct LengthFields {
  bool change = false;
  bool totalEnabled = false;
  std::int32_t totalLimit = 0;  // the new upper limit of an enabled total field
  bool scaleEnabled = false;
  std::int32_t total = 0;
  std::int32_t scale = 0;
};
LengthFields LengthFieldsFor(std::int32_t code, std::int32_t stringLimit = kStringLengthLimit);

// Whether the autonumber group is open after a type change: numerics follow the catalogue's
// numeric autonumbering, integers its identity or autoincrement, any other code the check box.
bool AutoNumberGroupEnabled(const CDataBase_TypListe& catalogue, std::int32_t code, bool boxEnabled);

// A default typed for a column of the given type code and scale.
struct DefaultEntry {
  enum Slot { Int, Float, Numeric, Str, Keep, BadCode };
  Slot slot = Keep;
  bool ok = true;  // false: the text is no number of the slot's kind
  std::int32_t whole = 0;
  double number = 0;
  QString text;
};
DefaultEntry ReadDefault(std::int32_t code, std::int32_t scale, const QString& text);
// Writes an entry that was read without fault; Keep and BadCode leave the default as it is.
void StoreDefault(CAttrib& attrib, const DefaultEntry& entry);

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
