#pragma once
// The rules of the attribute dialog that need no widgets and are its own (the ones both attribute
// dialogs follow are in frame/AttribRules.h): which defaults it reads and which type a name
// suggests.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "frame/AttribRules.h"

namespace K {

// A default text read for a type code. Integer(N) has no default rule here and gives BadCode.
DefaultEntry ReadAttribDefault(std::int32_t code, std::int32_t total, std::int32_t scale, const QString& text);

// The type name a typed name selects at once: "DATE" for DATUM and DATE, "VCHAR" for NAME;
// empty for every other text.
QString NameChangeTypeName(const QString& text);

// The type names a left name field suggests for a new attribute, best first; the first one the
// type list holds is taken.
QStringList GuessTypeNames(const QString& name);

}  // namespace K
