#include "conceptual/model/K_EntityEinstRules.h"

#include "catalog/K_DataBase_TypListe.h"
#include "platform/Codec.h"

namespace K {

bool TakeKurzName(const CDataBase_TypListe& types, QString& kurz) {
  QString clean = kurz.trimmed();
  if (!types.MakeValidName(clean)) return false;
  kurz = codec::AnsiLowerCase(clean);
  return true;
}

}  // namespace K
