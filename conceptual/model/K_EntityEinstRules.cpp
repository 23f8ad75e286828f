/*
 * Cleans an entity's short name in a fixed order: trim and turn hyphens into underscores, apply
 * the type list's validity rule, then lower-case.
 */
#include "conceptual/model/K_EntityEinstRules.h"

#include "catalog/K_DataBase_TypListe.h"
#include "platform/Codec.h"

namespace K {

QString KurzNameText(const QString& kurz) { return kurz.trimmed().replace(QLatin1Char('-'), QLatin1Char('_')); }

bool TakeKurzName(const CDataBase_TypListe& types, QString& kurz) {
  QString clean = KurzNameText(kurz);
  // On failure only the local copy was changed, so the caller's short name stays as it was.
  if (!types.MakeValidName(clean)) return false;
  kurz = codec::AnsiLowerCase(clean);
  return true;
}

}  // namespace K
