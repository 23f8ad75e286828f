#include "logical/script/L_ForeignKeyCheck.h"

#include "frame/Messages.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Modell.h"

namespace L {

namespace {

// Whether the parent columns, in key order, are exactly the parent's key, or exactly one
// column the script writes UNIQUE.
bool ReferencesKey(const QList<ColumnPair>& pairs, const QList<const CAttrib*>& key) {
  if (pairs.size() == key.size()) {
    bool same = true;
    for (qsizetype i = 0; i < key.size() && same; ++i) same = pairs[i].parent == key[i];
    if (same) return true;
  }
  return pairs.size() == 1 && pairs.first().parent->getUnique() &&
         pairs.first().parent->getDataTypID() != T_COMPUTED_BY;
}

}  // namespace

bool CheckForeignKeys(const CModell& model) {
  const CDataBase_TypListe& catalogue = *model.getDataBase_TypListe();
  const QString caption = QStringLiteral("Prüfung der Fremdschlüssel");
  for (const CRelation* r : model.getRelationList()) {
    const CEntity* parent = model.findCEntity_Object_ID(r->getParentEntity_ID());
    const CEntity* child = model.findCEntity_Object_ID(r->getChildEntity_ID());
    if (!parent || !child) continue;
    const QList<const CAttrib*> key = KeyColumns(*parent);
    const QList<ColumnPair> pairs = KeyOrderedPairs(*r, *parent, *child, key);
    // A relation without a usable pair writes no foreign key.
    if (pairs.isEmpty()) continue;
    if (!ReferencesKey(pairs, key)) {
      ShowMessageText(false, caption,
                      QStringLiteral("Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: ") +
                          r->getName());
      return false;
    }
    for (const ColumnPair& pair : pairs) {
      if (LinkTypesMatch(catalogue, *pair.parent, *pair.child)) continue;
      ShowMessageText(false, caption,
                      QStringLiteral("Der Datentyp des Fremdschlüssel-Attributs passt nicht zum Parent-Attribut\r\n"
                                     "Relation: ") +
                          r->getName() + QStringLiteral("\r\nAttribut: ") + pair.child->getName());
      return false;
    }
  }
  return true;
}

}  // namespace L
