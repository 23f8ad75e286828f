#include "logical/script/L_ForeignKeyCheck.h"

#include <QVarLengthArray>

#include "frame/Messages.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Modell.h"

namespace L {

namespace {

using Columns = QVarLengthArray<const CAttrib*, 8>;

// Whether the parent columns are exactly the parent's key, each once, or exactly one column the
// script writes UNIQUE. Runs once over the parent's columns and allocates nothing for small keys.
bool ReferencesKey(const CEntity& parent, const Columns& linked) {
  auto inKey = [&parent](const CAttrib* a) { return InKeyClause(parent, *a); };
  qsizetype keySize = 0;
  for (std::int32_t i = 0; i < parent.getAttribCount(); ++i) keySize += inKey(parent.getAttrib(i)) ? 1 : 0;
  bool whole = linked.size() == keySize;
  for (qsizetype i = 0; i < linked.size() && whole; ++i) {
    whole = inKey(linked[i]);
    for (qsizetype k = 0; k < i && whole; ++k) whole = linked[k] != linked[i];
  }
  return whole || (linked.size() == 1 && linked[0]->getUnique() && linked[0]->getDataTypID() != T_COMPUTED_BY);
}

}  // namespace

bool CheckForeignKeys(const CModell& model) {
  const CDataBase_TypListe& catalogue = *model.getDataBase_TypListe();
  const QString caption = QStringLiteral("Prüfung der Fremdschlüssel");
  Columns parents;
  Columns children;
  for (const CRelation* r : model.getRelationList()) {
    const CEntity* parent = model.findCEntity_Object_ID(r->getParentEntity_ID());
    const CEntity* child = model.findCEntity_Object_ID(r->getChildEntity_ID());
    if (!parent || !child) continue;
    // The pairs the script writes: those whose two columns exist.
    parents.clear();
    children.clear();
    for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i) {
      const CAttrib* p = parent->findCAttrib_Object_ID(r->getParent_Attrib_ID(i));
      const CAttrib* c = p ? child->findCAttrib_Object_ID(r->getChild_Attrib_ID(i)) : nullptr;
      if (!c) continue;
      parents.append(p);
      children.append(c);
    }
    // A relation without a usable pair would write no foreign key: it is refused as one that
    // misses the parent's key.
    if (parents.isEmpty() || !ReferencesKey(*parent, parents)) {
      ShowMessageText(false, caption,
                      QStringLiteral("Die Fremdschlüssel-Attribute passen nicht zum Schlüssel des Parent\r\nRelation: ") +
                          r->getName());
      return false;
    }
    for (qsizetype i = 0; i < parents.size(); ++i) {
      if (LinkTypesMatch(catalogue, *parents[i], *children[i])) continue;
      ShowMessageText(false, caption,
                      QStringLiteral("Der Datentyp des Fremdschlüssel-Attributs passt nicht zum Parent-Attribut\r\n"
                                     "Relation: ") +
                          r->getName() + QStringLiteral("\r\nAttribut: ") + children[i]->getName());
      return false;
    }
  }
  return true;
}

}  // namespace L
