#pragma once
// The rules of the entity dialog that need no widgets.
#include <QString>

namespace K {

class CDataBase_TypListe;

// The short name as the entity dialog stores it: trimmed, a hyphen made "_", made valid, in lower case, since the
// transfer composes names of the logical model with it. False when it cannot be made valid; it
// then stays as it was.
bool TakeKurzName(const CDataBase_TypListe& types, QString& kurz);

}  // namespace K
