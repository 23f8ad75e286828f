#pragma once
// The rules of the attribute dialog that need no widgets: what a type does to the length and
// scale fields, which texts a default takes for a type, and which type a name suggests.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace K {

class CAttrib;

// The length and scale fields after a type was chosen. keep: both stay as they are.
struct TypeFields {
  bool keep = true;
  bool lengthEnabled = false;
  std::int32_t length = 0;
  bool scaleEnabled = false;
  std::int32_t scale = 0;
};
TypeFields TypeChangeFields(std::int32_t code);

// A default text read for a type code.
struct AttribDefault {
  enum class Outcome { Store, Keep, BadEntry, BadCase };
  enum class Slot { Int, Float, Numeric, Str };
  Outcome outcome = Outcome::Keep;
  Slot slot = Slot::Str;
  std::int32_t intValue = 0;
  double floatValue = 0;
  QString text;

  // Stores the value in its slot; does nothing unless the outcome is Store.
  void StoreIn(CAttrib& attrib) const;
};
// Numbers are read as both attribute dialogs read them (a NUMERIC with scale 0 takes a whole
// number only). Large objects keep the attribute's default; the types without a default rule give
// BadCase.
AttribDefault ReadAttribDefault(std::int32_t code, std::int32_t scale, const QString& text);

// The type name a typed name selects at once: "DATE" for DATUM and DATE, "VCHAR" for NAME;
// empty for every other text.
QString NameChangeTypeName(const QString& text);

// The type names a left name field suggests for a new attribute, best first: INTEGER for a
// counter-like name, NUMERIC for an amount, DATE for a date; the first one the type list holds
// is taken.
QStringList GuessTypeNames(const QString& name);

// The type a new key attribute gets from the project's key type: 1 INTEGER, else NUMERIC.
QString PrimaryKeyTypeName(std::int32_t primaryKeyTyp);

}  // namespace K
