// The transfer of the current conceptual model into a new logical model.
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/TypeWordLists.h"
#include "conceptual/model/K_AttribRules.h"
#include "conceptual/model/K_EntityEinstRules.h"
#include "conceptual/model/K_Project.h"
#include "conceptual/transfer/K_TransferHost.h"
#include "frame/Helpers.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "logical/model/L_TransferReceiver.h"
#include "platform/CheckedInt.h"
#include "platform/Codec.h"
#include "platform/Guard.h"
#include "platform/TextRules.h"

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
  r.DataTypCode = a.getDataTypCode();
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

// The letters a cleaned name begins with.
bool IsNameLetter(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// A name that becomes a table's or relation's: made one quietly, and empty where it is a reserved
// word. A name that is one already keeps its letter case, so its transfer stays as it was.
QString ValidName(const CDataBase_TypListe& types, const QString& name) {
  const QString valid = catalog::QuietName(name, false);
  return valid.isEmpty() || types.getTypeWordLists().isReservedWord(FoldAsciiCase(valid)) ? QString() : valid;
}

// A multi-valued attribute's table or relation name as its dialog now stores it: made a name,
// or, where it cannot be one, the name the dialog proposes for an empty field.
QString MultiValuedName(const CDataBase_TypListe& types, const QString& stored, const QString& proposal) {
  const QString name = ValidName(types, stored);
  if (!name.isEmpty()) return name;
  const QString proposed = ValidName(types, proposal);
  return proposed.isEmpty() ? proposal : proposed;
}

// A ternary relation's label as it goes before column names: made a name by the character rules,
// without what stands before its first letter; empty when it has no letter.
QString LabelPrefix(const QString& label) {
  const QString clean = catalog::CleanName(codec::AnsiUpperCase(label), false);
  qsizetype first = 0;
  while (first < clean.size() && !IsNameLetter(clean.at(first))) ++first;
  return clean.mid(first);
}

bool IsManyToMany(const CRelation& r) { return r.getParentCardinality() > 1 && r.getChildCardinality() > 1; }

// The binary relations in the order they are handed over. A relation that copies a weak
// entity's key (from its parent, or from either side of a many-to-many) waits until every
// relation from another entity that adds columns to that entity was handed over, since those
// columns belong to its key; the rest keep model order. A relation of an entity with itself adds
// nothing to its key. Waits that go round in a circle are dropped there, so a cycle keeps model
// order.
//
// The waits form a graph of relations and weak entities: a relation that adds key columns to a
// weak entity points at it, the entity at each relation that copies its key. Waits inside one
// strongly connected part are dropped; the rest are handed over as they become free, the first
// in model order first.
std::vector<const CRelation*> HandOverOrder(const RelationList& relations,
                                            const QSet<std::int32_t>& weakEntities) {
  const std::int32_t n = static_cast<std::int32_t>(relations.size());
  std::vector<const CRelation*> order(relations.begin(), relations.end());
  if (weakEntities.isEmpty()) return order;

  // Nodes: the relations 0..n-1, then one per weak entity that receives columns.
  QHash<std::int32_t, std::int32_t> entityNode;
  std::vector<std::vector<std::int32_t>> givers;  // per entity node: the relations adding columns
  auto weak = [&](std::int32_t entityId) { return weakEntities.contains(entityId); };
  auto fills = [&](const CRelation& r) {
    return !IsManyToMany(r) && r.getParentEntity_ID() != r.getChildEntity_ID() && weak(r.getChildEntity_ID());
  };
  for (std::int32_t i = 0; i < n; ++i) {
    const CRelation& r = *relations.at(i);
    if (!fills(r)) continue;
    auto it = entityNode.constFind(r.getChildEntity_ID());
    if (it == entityNode.constEnd()) {
      it = entityNode.insert(r.getChildEntity_ID(), n + static_cast<std::int32_t>(givers.size()));
      givers.emplace_back();
    }
    givers[static_cast<size_t>(*it - n)].push_back(i);
  }
  if (entityNode.isEmpty()) return order;
  const std::int32_t nodes = n + static_cast<std::int32_t>(givers.size());
  std::vector<std::vector<std::int32_t>> out(static_cast<size_t>(nodes));
  for (std::int32_t e = 0; e < static_cast<std::int32_t>(givers.size()); ++e) {
    for (std::int32_t f : givers[static_cast<size_t>(e)]) out[static_cast<size_t>(f)].push_back(n + e);
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> waits;  // (from, relation), kept apart to drop some
  for (std::int32_t i = 0; i < n; ++i) {
    const CRelation& r = *relations.at(i);
    std::int32_t sources[2] = {r.getParentEntity_ID(), -1};
    if (IsManyToMany(r) && r.getChildEntity_ID() != r.getParentEntity_ID()) sources[1] = r.getChildEntity_ID();
    for (std::int32_t w : sources) {
      const auto node = w == -1 ? entityNode.constEnd() : entityNode.constFind(w);
      if (node != entityNode.constEnd()) waits.emplace_back(*node, i);
    }
  }
  for (const auto& [from, to] : waits) out[static_cast<size_t>(from)].push_back(to);

  // Strongly connected parts (Tarjan, without recursion).
  std::vector<std::int32_t> index(static_cast<size_t>(nodes), -1), low(static_cast<size_t>(nodes), 0),
      part(static_cast<size_t>(nodes), -1);
  std::vector<std::int32_t> stack, path;
  std::vector<size_t> next(static_cast<size_t>(nodes), 0);
  std::vector<bool> onStack(static_cast<size_t>(nodes), false);
  std::int32_t counter = 0;
  std::int32_t parts = 0;
  for (std::int32_t root = 0; root < nodes; ++root) {
    if (index[static_cast<size_t>(root)] >= 0) continue;
    path.push_back(root);
    while (!path.empty()) {
      const auto v = static_cast<size_t>(path.back());
      if (index[v] < 0) {
        index[v] = low[v] = counter++;
        stack.push_back(static_cast<std::int32_t>(v));
        onStack[v] = true;
      }
      if (next[v] < out[v].size()) {
        const auto w = static_cast<size_t>(out[v][next[v]++]);
        if (index[w] < 0) {
          path.push_back(static_cast<std::int32_t>(w));
        } else if (onStack[w]) {
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      path.pop_back();
      if (!path.empty()) {
        const auto u = static_cast<size_t>(path.back());
        low[u] = std::min(low[u], low[v]);
      }
      if (low[v] == index[v]) {
        std::int32_t w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[static_cast<size_t>(w)] = false;
          part[static_cast<size_t>(w)] = parts;
        } while (w != static_cast<std::int32_t>(v));
        ++parts;
      }
    }
  }

  // Only waits between parts remain; the graph is then free of cycles.
  for (auto& targets : out) targets.clear();
  std::vector<std::int32_t> pending(static_cast<size_t>(nodes), 0);
  for (std::int32_t e = 0; e < static_cast<std::int32_t>(givers.size()); ++e) {
    for (std::int32_t f : givers[static_cast<size_t>(e)]) out[static_cast<size_t>(f)].push_back(n + e);
    pending[static_cast<size_t>(n + e)] = static_cast<std::int32_t>(givers[static_cast<size_t>(e)].size());
  }
  for (const auto& [from, to] : waits) {
    if (part[static_cast<size_t>(from)] == part[static_cast<size_t>(to)]) continue;
    out[static_cast<size_t>(from)].push_back(to);
    ++pending[static_cast<size_t>(to)];
  }
  std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> ready;
  for (std::int32_t i = 0; i < n; ++i) {
    if (pending[static_cast<size_t>(i)] == 0) ready.push(i);
  }
  order.clear();
  std::vector<std::int32_t> freed;
  while (!ready.empty()) {
    const std::int32_t i = ready.top();
    ready.pop();
    order.push_back(relations.at(i));
    freed.assign(1, i);
    // An entity whose columns are all there frees its waiters at once.
    while (!freed.empty()) {
      const auto v = static_cast<size_t>(freed.back());
      freed.pop_back();
      for (std::int32_t w : out[v]) {
        if (--pending[static_cast<size_t>(w)] > 0) continue;
        if (w < n) {
          ready.push(w);
        } else {
          freed.push_back(w);
        }
      }
    }
  }
  return order;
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
  std::int32_t skipped = 0;
  // A transfer stopped half way, by a number of the diagram past the int32 range, would leave a
  // half-placed model: its window goes after the error box.
  if (!Guarded([&] { skipped = TransferInto(target); })) {
    host->FreeLogicalModel(target);
    return;
  }
  ShowWarningBox(QStringLiteral("ERM Datenbank-Transfer"),
                 skipped > 0 ? QStringLiteral("Das ERM-Modell wurde portiert.\r\nNicht übernommene Beziehungen: ") +
                                   QString::number(skipped)
                             : QStringLiteral("Das ERM-Modell wurde erfolgreich portiert"));
}

std::int32_t CProject::TransferInto(L::TransferTarget* target) {
  target->setProjectProperties(Rec);
  // A diagram never saved has no name to lend: the model's first save asks as for a new model.
  if (!NoName) {
    const SplitName parts = SplitFileName(FileName);
    target->setProjectFileName(parts.dir + parts.name + QStringLiteral(".DBL"));
  }

  // Entity number -> table number; of equal numbers the first entity counts.
  QHash<std::int32_t, std::int32_t> tables;
  tables.reserve(Modell->getEntityCount());
  QSet<std::int32_t> weakEntities;
  auto tableOf = [&](std::int32_t entityId) { return tables.value(entityId, -1); };
  for (const CEntity* e : Modell->getEntityList()) {
    QString pkName;
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (a->isPrimaryKey()) pkName += a->getName();
    }
    if (!pkName.isEmpty()) pkName.prepend(QStringLiteral("PK_"));
    // The short name goes before column names: one that cannot be made a name counts as none.
    const QString shortName = catalog::CleanedName(KurzNameText(e->getKurzName()), false);
    const std::int32_t table = target->AddEntity(e->getName(), shortName, pkName, e->getBeschreibung(),
                                                 e->isWeakByRelation(), e->getObject_ID(), e->getTop(), e->getLeft());
    if (!tables.contains(e->getObject_ID())) {
      tables.insert(e->getObject_ID(), table);
      if (e->isWeakByRelation()) weakEntities.insert(e->getObject_ID());
    }
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (!a->getMultiAttribut()) AddAttribute(*target, table, *a, a->isPrimaryKey(), a->isNotNull());
    }
  }

  target->EntitiesDone();

  std::int32_t skipped = 0;
  for (const CRelation* r : HandOverOrder(Modell->getRelationList(), weakEntities)) {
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
    // The relation that identifies a weak child; a many-to-many or a self relation adds nothing
    // to the child's key.
    const bool identifies = r->getWeakRelation() && !IsManyToMany(*r) &&
                            r->getParentEntity_ID() != r->getChildEntity_ID() &&
                            weakEntities.contains(r->getChildEntity_ID());
    target->AddRelationEx(r->getRelationsnameERM(), r->getFKRelationsnameERM(), r->getParentCardinality(),
                          r->getChildCardinality(), parent, child, r->getVerbPhrase(), r->getInversVerbPhrase(),
                          r->getBeschreibung(), r->getSelfRelationPos(), attribs, identifies);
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
    const QString label = LabelPrefix(t->getLabelname());
    QList<TAttribRec> attribs;
    for (const CAttrib* a : t->getAttribliste().items()) attribs.append(TernaryAttribRec(*a, label));
    target->AddRelation(t->getName(), t->getEntityCount(), participants, t->getBeschreibung(), attribs);
  }

  // Each multi-valued attribute becomes a weak table of its own beside its entity's.
  const CDataBase_TypListe& types = *getDataBase_TypListe();
  for (const CEntity* e : Modell->getEntityList()) {
    for (const CAttrib* a : e->getAttribliste().items()) {
      if (!a->getMultiAttribut()) continue;
      // An older file holds the two names as typed; the attribute dialog's proposals fill in.
      const QString entityName = MultiValuedName(types, a->getMultiAttributEntityName(),
                                                 MultiNameProposal(MultiName::Entity, e->getName(), a->getName()));
      const std::int32_t table = target->AddEntity(entityName, MakeKurzName(entityName), QString(), QString(), true,
                                                   e->getObject_ID(), CheckedAdd(e->getTop(), 50),
                                                   CheckedAdd(e->getLeft(), 50));
      AddAttribute(*target, table, *a, true, true);
      const QString relationName =
          MultiValuedName(types, a->getMultiAttributRelationName(),
                          MultiNameProposal(MultiName::Relation, e->getName(), a->getName()));
      target->AddRelationEx(relationName, QStringLiteral("FK_") + relationName, 1, 2, tableOf(e->getObject_ID()),
                            table, QString(), QString(), QString(), 1, {}, true);
    }
  }

  target->TransferDone();
  return skipped;
}

}  // namespace K
