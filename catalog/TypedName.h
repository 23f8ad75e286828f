#pragma once
// How a dialog or prompt takes a name the user typed, on either model side: trimmed (blanks at
// the ends would become "_"), made valid by the catalogue's character rules, measured against
// its maximum length.
#include <QString>

enum class TypedName { Taken, Invalid, TooLong };

// Taken: name holds the cleaned form. Invalid: nothing shown but a reserved word's box, the
// caller shows its own refusal. TooLong: the catalogue's length notice for `kind` was shown.
// A refused name stays as typed.
template <class Catalogue>
TypedName TakeTypedName(const Catalogue& catalogue, QString& name, const QString& kind) {
  QString clean = name.trimmed();
  if (!catalogue.MakeValidName(clean)) return TypedName::Invalid;
  if (!catalogue.CheckNameLength(true, kind, clean)) return TypedName::TooLong;
  name = clean;
  return TypedName::Taken;
}
