// The transfer of the current conceptual model into a new logical model.
#include <QHash>

#include <algorithm>

#include "conceptual/model/K_Project.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "logical/model/L_TransferReceiver.h"
#include "platform/Codec.h"

namespace K {

namespace {

const QString kNotFound = QStringLiteral("Die Beziehungs-Id konnte nicht gefunden werden\r\n");

// An entity's attribute as a column; the unique name goes along only with the unique flag.
void AddAttribute(L::TransferTarget& target, std::int32_t table, const CAttrib& a, bool primaryKey, bool notNull) {
  TAttribRec r;
  a.getAttribRec(r);
  r.PrimaryKey = primaryKey;
  r.NotNull = notNull;
  if (!r.Unique) r.UniqueName.clear();
  target.AddAttribute(table, r, a.getObject_ID());
}

// A ternary relation's attribute: its values, with the relation's label in the second name field.
TAttribRec TernaryAttribRec(const CAttrib& a, const QString& label) {
  TAttribRec r;
  r.DataTypName = a.getDataTypName();
  r.Name = a.getName();
  r.RelationLabel = label;
  r.NotNull = a.isNotNull();
  r.PrimaryKey = a.isPrimaryKey();
  r.Length = a.getLength();
  r.Scale = a.getScale();
  r.Default = a.getDefault();
  r.CheckAttribute = a.getCheckAttribute();
  r.CheckName = a.getCheckName();
  r.CheckBedingung = a.getCheckBedingung();
  r.Unique = a.getUnique();
  r.UniqueName = a.getUniqueName();
  r.Beschreibung = a.getBeschreibung();
  return r;
}

}  // namespace

void CProject::ERMTransfer() {
  if (Modell->getEntityCount() == 0) {
    ShowWarningBox(QStringLiteral("Hinweis"), QStringLiteral("Bitte geben Sie Entities ein"));
    return;
  }
  const QString defFile = ERMCheck();
  if (defFile.isEmpty()) return;
  TransferHost* host = CurrentTransferHost();
  L::TransferTarget* target = host ? host->NewLogicalModel(defFile) : nullptr;
  if (!target) return;

  target->setProjectProperties(Rec);
  const SplitName parts = SplitFileName(FileName);
  target->setProjectFileName(parts.dir + parts.name + QStringLiteral(".DBL"));

  // Entity number -> table number; of equal numbers the first entity counts.
  QHash<std::int32_t, std::int32_t> tables;
  tables.reserve(Modell->getEntityCount());
  auto tableOf = [&](std::int32_t entityId) { return tables.value(entityId, -1); };
  for (const CEntity* e : Modell->getEntityList()) {
    QString pkName;
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (a->isPrimaryKey()) pkName += a->getName();
    }
    if (!pkName.isEmpty()) pkName.prepend(QStringLiteral("PK_"));
    const std::int32_t table =
        target->AddEntity(e->getName(), codec::AnsiUpperCase(e->getKurzName()), pkName, e->getBeschreibung(),
                          e->isWeakByRelation(), e->getObject_ID(), e->getTop(), e->getLeft());
    if (!tables.contains(e->getObject_ID())) tables.insert(e->getObject_ID(), table);
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (!a->getMultiAttribut()) AddAttribute(*target, table, *a, a->isPrimaryKey(), a->isNotNull());
    }
  }

  std::int32_t skipped = 0;
  for (const CRelation* r : Modell->getRelationList()) {
    const std::int32_t parent = tableOf(r->getParentEntity_ID());
    const std::int32_t child = tableOf(r->getChildEntity_ID());
    if (parent < 0 || child < 0) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   kNotFound + (parent < 0 ? QStringLiteral("Parent: ") + QString::number(r->getParentEntity_ID())
                                           : QStringLiteral("Child: ") + QString::number(r->getChildEntity_ID())));
      ++skipped;
      continue;
    }
    QList<TAttribRec> attribs;
    for (const CAttrib* a : r->getAttribliste().items()) {
      TAttribRec rec;
      a->getAttribRec(rec);
      attribs.append(rec);
    }
    target->AddRelationEx(r->getRelationsnameERM(), r->getFKRelationsnameERM(), r->getParentCardinality(),
                          r->getChildCardinality(), parent, child, r->getVerbPhrase(), r->getInversVerbPhrase(),
                          r->getBeschreibung(), r->getSelfRelationPos(), attribs);
  }

  for (const CTernaereRelation* t : Modell->getTernaereRelationList()) {
    TMultiRelation10 participants;
    t->getMultiRelation(participants);
    const std::int32_t n = std::min(std::max(3, t->getEntityCount()), CTernaereRelation::kMaxParticipants);
    bool found = true;
    for (std::int32_t k = 1; k <= n && found; ++k) {
      const std::int32_t table = tableOf(participants[k].Entity_ID);
      if (table < 0) {
        ShowErrorBox(QStringLiteral("Fehler"), kNotFound + QString::number(k) + QStringLiteral(". Parent: ") +
                                                   QString::number(participants[k].Entity_ID));
        found = false;
      }
      participants[k].Entity_ID = table;
    }
    if (!found) {
      ++skipped;
      continue;
    }
    const QString label = codec::AnsiUpperCase(t->getLabelname());
    QList<TAttribRec> attribs;
    for (const CAttrib* a : t->getAttribliste().items()) attribs.append(TernaryAttribRec(*a, label));
    target->AddRelation(t->getName(), t->getEntityCount(), participants, t->getBeschreibung(), attribs);
  }

  // Each multi-valued attribute becomes a weak table of its own beside its entity's.
  for (const CEntity* e : Modell->getEntityList()) {
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (!a->getMultiAttribut()) continue;
      const QString& entityName = a->getMultiAttributEntityName();
      const std::int32_t table = target->AddEntity(entityName, codec::AnsiUpperCase(entityName), QString(), QString(),
                                                   true, e->getObject_ID(), e->getTop() + 50, e->getLeft() + 50);
      AddAttribute(*target, table, *a, true, true);
      const QString& relationName = a->getMultiAttributRelationName();
      target->AddRelationEx(relationName, QStringLiteral("FK_") + relationName, 1, 2, tableOf(e->getObject_ID()),
                            table, QString(), QString(), QString(), 1, {});
    }
  }

  ShowWarningBox(QStringLiteral("ERM Datenbank-Transfer"),
                 skipped > 0 ? QStringLiteral("Das ERM-Modell wurde portiert.\r\nNicht übernommene Beziehungen: ") +
                                   QString::number(skipped)
                             : QStringLiteral("Das ERM-Modell wurde erfolgreich portiert"));
}

}  // namespace K
