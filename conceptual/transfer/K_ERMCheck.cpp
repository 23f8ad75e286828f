// The ERM check: data types the target system lacks, the model's name checks, and entities
// without a primary key at a relation's end or owning a multi-valued attribute.
#include <QSet>

#include <algorithm>
#include <array>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "frame/DuplicateNames.h"
#include "frame/Messages.h"
#include "logical/model/L_TransferReceiver.h"

namespace K {

bool CModell::Check() const {
  // 1. Every name the logical model needs once.
  DuplicateNames names({QStringLiteral("Doppelte Bezeichnung bzgl. Relationen in der Datenbank"),
                        QStringLiteral("Name2 "), QStringLiteral("Typ2: "), QStringLiteral("Relation (FK_Name): ")});
  names.reserve(getEntityCount() + 2 * getRelationCount(), getEntityCount());
  for (const CEntity* e : Entities) {
    names.add(DuplicateNames::Entity, e->getName(), e->getName());
    names.addShortName(e->getName(), e->getKurzName());
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (a->getCheckAttribute()) names.add(DuplicateNames::Check, a->getCheckName(), e->getName(), &a->getName());
    }
  }
  for (const CRelation* r : Relations) {
    names.add(DuplicateNames::Relation, r->getRelationsnameERM(), r->getName());
    names.add(DuplicateNames::FKName, r->getFKRelationsnameERM(), r->getName());
  }
  // 2. The first name that occurs twice (exact comparison); 3. short names of the entities.
  if (!names.Report()) return false;
  // 4. Lengths of the names the relations get in the logical model.
  for (const CRelation* r : Relations) {
    if (!TypListe->CheckNameLength(false, QStringLiteral("Relations"), r->getRelationsnameERM())) return false;
    if (!TypListe->CheckNameLength(false, QStringLiteral("Relations"), r->getFKRelationsnameERM())) return false;
  }
  return true;
}

QString CProject::ERMCheck() {
  TransferHost* host = CurrentTransferHost();
  const QString defFile = host ? host->SelectTarget() : QString();
  if (defFile.isEmpty()) return QString();
  L::TransferTarget* target = host->NewLogicalModel(defFile);
  if (!target) return QString();

  QString findings;
  std::int32_t count = 0;
  // The target is asked once per type code.
  std::array<int, kTypeCodeCount + 2> known{};  // 0 not asked, 1 present, 2 missing
  auto hasType = [&](std::int32_t code) {
    const size_t slot = code >= 1 && code <= kTypeCodeCount ? static_cast<size_t>(code) : kTypeCodeCount + 1;
    if (slot > kTypeCodeCount) return target->HasDataType(code);
    if (known[slot] == 0) known[slot] = target->HasDataType(code) ? 1 : 2;
    return known[slot] == 1;
  };
  // Relation attributes become columns as entity attributes do, so they need a type too.
  auto checkTypes = [&](const QString& owner, const CAttribliste& attribs) {
    for (const CAttrib* a : attribs.items()) {
      if (hasType(a->getDataTypCode())) continue;
      findings += owner + QStringLiteral("   Attributtyp nicht vorhanden: ") + a->getName() + QStringLiteral("  (") +
                  a->getDataTypName() + QStringLiteral("\r\n\r\n");
      ++count;
    }
  };
  for (const CEntity* e : Modell->getEntityList()) {
    checkTypes(QStringLiteral("Entityname: ") + e->getName(), e->getAttribliste());
  }
  for (const CRelation* r : Modell->getRelationList()) {
    checkTypes(QStringLiteral("Relationsname: ") + r->getName(), r->getAttribliste());
  }
  for (const CTernaereRelation* t : Modell->getTernaereRelationList()) {
    checkTypes(QStringLiteral("Relationsname: ") + t->getName(), t->getAttribliste());
  }
  Modell->Check();
  // Every end of a relation, binary or ternary, becomes a foreign key to its entity's key, and
  // so does the table of each multi-valued attribute to its owner's: an entity without a key
  // there is reported once. An end that matches no entity is reported by the transfer's look-up
  // and skipped here.
  QSet<const CEntity*> keyless;
  auto checkKey = [&](const CEntity* e) {
    if (!e || e->getAttribliste().getPrimaryKeyCount() > 0 || keyless.contains(e)) return;
    keyless.insert(e);
    findings += QStringLiteral("Das Entity hat keinen Primärschlüssel: ") + e->getName() + QStringLiteral("\r\n");
    ++count;
  };
  auto checkEnd = [&](std::int32_t id) { checkKey(Modell->getCEntity_Object_ID(id)); };
  for (const CRelation* r : Modell->getRelationList()) {
    checkEnd(r->getParentEntity_ID());
    checkEnd(r->getChildEntity_ID());
  }
  for (const CTernaereRelation* t : Modell->getTernaereRelationList()) {
    const std::int32_t n = std::clamp(t->getEntityCount(), 3, CTernaereRelation::kMaxParticipants);
    for (std::int32_t k = 1; k <= n; ++k) checkEnd(t->getEntity_ID(k));
  }
  const auto multiValued = [](const CAttrib* a) { return a->getMultiAttribut(); };
  for (const CEntity* e : Modell->getEntityList()) {
    if (std::ranges::any_of(e->getAttribliste().items(), multiValued)) checkKey(e);
  }
  host->FreeLogicalModel(target);
  if (count > 0) {
    ShowErrorBox(QStringLiteral("ERM Datenbank-Check"),
                 QStringLiteral("Folgende Fehler sind aufgetreten\r\n\r\n") + findings);
    return QString();
  }
  return defFile;
}

}  // namespace K
