#pragma once
// The rules both attribute dialogs follow without widgets: how the length fields follow a type
// code, how a typed default is read and stored, and which type names an attribute name or the
// project's key setting proposes.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "frame/DefaultValue.h"

// The length (total) and scale fields after a type change. Currency and unknown codes leave both
// fields as they are (change false).
struct LengthFields {
  bool change = false;
  bool totalEnabled = false;
  std::int32_t totalLimit = 0;  // the upper limit of an enabled total field; strings take stringLimit
  bool scaleEnabled = false;
  std::int32_t total = 0;
  std::int32_t scale = 0;
};
LengthFields LengthFieldsFor(std::int32_t code, std::int32_t stringLimit);

// A default typed for an attribute of the given type code, total digits (length) and scale.
struct DefaultEntry {
  // Clear, the slot of a default-made entry: the default box is not ticked. Keep: the type takes
  // no default, the old one stays.
  enum Slot { Int, Float, Numeric, Str, Keep, BadCode, Clear };
  Slot slot = Clear;
  bool ok = true;  // false: the text is no number of the slot's kind, or the code has no rule
  std::int32_t whole = 0;
  double number = 0;
  QString text;

  // The default after this entry: a read value in its slot, cleared for Clear; unchanged for an
  // entry that failed, Keep and BadCode.
  DefaultValue AppliedTo(DefaultValue value) const;
  // The error text for an entry that failed; empty otherwise.
  QString Refusal() const;
};
// Whole numbers are read strictly; a NUMERIC at scale 0 takes a whole number only, and at any
// scale no more digits before the point than the column holds; the text codes take the trimmed
// text; the large objects keep the default; other codes are BadCode.
DefaultEntry ReadDefaultEntry(std::int32_t code, std::int32_t total, std::int32_t scale, const QString& text);

// The type names an upper-cased attribute name suggests, best first: INTEGER for a counter-like
// name, NUMERIC for an amount, DATE for a date.
QStringList TypeNamesForName(const QString& upperName);
// The type of a new key attribute by the project's key type: 1 INTEGER, else NUMERIC.
QString PrimaryKeyTypeName(std::int32_t keyType);
