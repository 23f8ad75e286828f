#pragma once
// The rules of the entity dialog that need no widgets.
#include <QString>

namespace K {

class CDataBase_TypListe;

// A short name before the character rules clean it: trimmed, a hyphen made "_" as a blank is
// (art-nr is art_nr).
QString KurzNameText(const QString& kurz);

// The short name as the entity dialog stores it: KurzNameText made valid, in lower case, since the
// transfer composes names of the logical model with it. False when it cannot be made valid; it
// then stays as it was.
bool TakeKurzName(const CDataBase_TypListe& types, QString& kurz);

}  // namespace K
