#include "conceptual/model/K_EntityEinstRules.h"

#include "catalog/K_DataBase_TypListe.h"
#include "platform/Codec.h"

namespace K {

bool TakeKurzName(const CDataBase_TypListe& types, QString& kurz) {
  // A hyphen separates the parts of a short name as a blank does (art-nr is art_nr).
  QString clean = kurz.trimmed().replace(QLatin1Char('-'), QLatin1Char('_'));
  if (!types.MakeValidName(clean)) return false;
  kurz = codec::AnsiLowerCase(clean);
  return true;
}

}  // namespace K
