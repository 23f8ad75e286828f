#pragma once
// The short name the entity dialog proposes when an entity has none.
#include <QString>

namespace K {

// The name lower-cased by the code page, with a-z kept, every blank turned into "_" and every
// other character (digits, "_", umlauts) dropped. Not cut: the dialog's length check refuses a
// proposal longer than eight characters, so the user sees it whole.
QString ProposeKurzName(const QString& name);

}  // namespace K
