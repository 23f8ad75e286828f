// The ERM check: data types the target system lacks, the model's name checks, and relations
// between entities without a primary key.
#include <array>

#include "catalog/K_DataBase_TypListe.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "frame/Messages.h"
#include "logical/model/L_TransferReceiver.h"
#include "logical/script/L_ModelCheck.h"

namespace K {

namespace {

const QString kDuplicateCaption = QStringLiteral("Prüfung auf doppelte Namen");

// A record of the duplicate test; its text is only built for the pair that is reported.
struct NameRecord {
  enum Kind { Entity, Check, Relation, FKName };
  Kind kind;
  const QString* name;
  const CEntity* entity;
  const CAttrib* attrib;
  const CRelation* relation;
};

QString TypText(const NameRecord& r) {
  switch (r.kind) {
    case NameRecord::Entity:
      return QStringLiteral("Entity: ") + r.entity->getName();
    case NameRecord::Check:
      return QStringLiteral("CheckBedingung des Attributs ") + r.attrib->getName() + QStringLiteral(" des Entity: ") +
             r.entity->getName();
    case NameRecord::Relation:
      return QStringLiteral("Relation: ") + r.relation->getName();
    case NameRecord::FKName:
      return QStringLiteral("Relation (FK_Name): ") + r.relation->getName();
  }
  return QString();
}

}  // namespace

bool CModell::Check() const {
  // 1. Every name the logical model needs once.
  QList<NameRecord> records;
  records.reserve(getEntityCount() + 2 * getRelationCount());
  for (const CEntity* e : Entities) {
    records.append({NameRecord::Entity, &e->getName(), e, nullptr, nullptr});
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (a->getCheckAttribute()) records.append({NameRecord::Check, &a->getCheckName(), e, a, nullptr});
    }
  }
  for (const CRelation* r : Relations) {
    records.append({NameRecord::Relation, &r->getRelationsnameERM(), nullptr, nullptr, r});
    records.append({NameRecord::FKName, &r->getFKRelationsnameERM(), nullptr, nullptr, r});
  }
  // 2. The first name that occurs twice (exact comparison).
  std::vector<QStringView> names;
  names.reserve(static_cast<std::size_t>(records.size()));
  for (const NameRecord& r : records) names.push_back(*r.name);
  const auto [i, j] = L::FirstRepeatedName(names);
  if (i >= 0) {
    const NameRecord& a = records[i];
    const NameRecord& b = records[j];
    ShowMessageText(false, kDuplicateCaption,
                    QStringLiteral("Doppelte Bezeichnung bzgl. Relationen in der Datenbank\r\nName1: ") + *a.name +
                        QStringLiteral("\r\nTyp1 : ") + TypText(a) + QStringLiteral("\r\n\r\nName2 ") + *b.name +
                        QStringLiteral("\r\nTyp2: ") + TypText(b));
    return false;
  }
  // 3. Short names of the entities.
  std::vector<QStringView> shortNames;
  shortNames.reserve(static_cast<std::size_t>(Entities.size()));
  for (const CEntity* e : Entities) shortNames.push_back(e->getKurzName());
  const auto [k, l] = L::FirstRepeatedName(shortNames);
  if (k >= 0) {
    const CEntity* a = Entities.at(k);
    const CEntity* b = Entities.at(l);
    ShowMessageText(false, kDuplicateCaption,
                    QStringLiteral("Doppelte Bezeichnung (KurzName) in den Entities\r\nName: ") + a->getName() +
                        QStringLiteral("   Kurzname: ") + a->getKurzName() + QStringLiteral("\r\nName: ") +
                        b->getName() + QStringLiteral("   Kurzname: ") + b->getKurzName());
    return false;
  }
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
  for (const CEntity* e : Modell->getEntityList()) {
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (hasType(a->getDataTypCode())) continue;
      findings += QStringLiteral("Entityname: ") + e->getName() + QStringLiteral("   Attributtyp nicht vorhanden: ") +
                  a->getName() + QStringLiteral("  (") + a->getDataTypName() + QStringLiteral("\r\n\r\n");
      ++count;
    }
  }
  Modell->Check();
  for (const CRelation* r : Modell->getRelationList()) {
    // An end that matches no entity is reported by the look-up and skipped here.
    for (std::int32_t id : {r->getParentEntity_ID(), r->getChildEntity_ID()}) {
      const CEntity* e = Modell->getCEntity_Object_ID(id);
      if (!e || e->getAttribliste().getPrimaryKeyCount() > 0) continue;
      findings += QStringLiteral("Das Entity hat keinen Primärschlüssel: ") + e->getName() + QStringLiteral("\r\n");
      ++count;
    }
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
