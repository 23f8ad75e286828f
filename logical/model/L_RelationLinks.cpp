#include "logical/model/L_RelationLinks.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/Messages.h"
#include "frame/ModelNames.h"
#include "frame/Records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "platform/Codec.h"
#include "platform/TextRules.h"

namespace L {

namespace {

const QString kHinweis = QStringLiteral("Hinweis");
const QString kFehler = QStringLiteral("Fehler");
const QString kAlreadyInChild = QStringLiteral("Das Fremdschlüssel-Attribut ist schon im Child-Entity\r\nProblem-Attribut: ");

void ShowLeavingParentColumn(const CAttrib& column) {
  ShowWarningBox(kHinweis, QStringLiteral("Das Parent-Attribut ") + column.getName() +
                               QStringLiteral(" wird mit dem entfernten Fremdschlüssel gelöscht"));
}

QString LengthText(const CAttrib& a) {
  return QStringLiteral("    Länge: (") + QString::number(a.getDatentypLen1()) + QStringLiteral(" , ") +
         QString::number(a.getDatentypLen2()) + QStringLiteral(" )");
}

}  // namespace

RelationLinks::RelationLinks(CProject& project, const CRelation& relation, const CEntity& parent,
                             const CEntity& child, CCounter& counter)
    : Project(project),
      Catalogue(project.getDataBase_TypListe()),
      Counter(counter),
      Child(child),
      RelationId(relation.getObject_ID()),
      ParentName(parent.getName()),
      ChildName(child.getName()),
      PKTransfer(relation.getPKTransfer()) {
  ParentCopy = std::make_unique<CEntity>(QStringLiteral("clone"), false, &project, &counter, Catalogue);
  ParentCopy->Assign(parent);
  ChildCopy = std::make_unique<CEntity>(QStringLiteral("clone"), false, &project, &counter, Catalogue);
  ChildCopy->Assign(child);
  const std::int32_t count = relation.getAttrib_ID_Count();
  Pairs.reserve(count);
  for (std::int32_t i = 0; i < count; ++i) Pairs.push_back({relation.getParent_Attrib_ID(i), relation.getChild_Attrib_ID(i)});
  ResetMarks();
}

RelationLinks::~RelationLinks() = default;

void RelationLinks::ResetMarks() {
  Links.clear();
  ParentNr.assign(ParentCopy->getAttribCount(), 0);
  const std::int32_t n = ChildCopy->getAttribCount();
  ChildNr.assign(n, 0);
  ChildNew.assign(n, false);
  ChildFK.assign(n, false);
  for (std::int32_t i = 0; i < n; ++i) ChildFK[i] = ChildCopy->getAttrib(i)->getForeignKey();
}

void RelationLinks::LinkPairs() {
  auto position = [](const CEntity& table, std::int32_t id) {
    for (std::int32_t i = 0; i < table.getAttribCount(); ++i) {
      if (table.getAttrib(i)->getObject_ID() == id) return i;
    }
    ShowErrorBox(kFehler, QStringLiteral("Ein Attribut konnte nicht in der Liste gefunden werden\r\nAttribut-Object-ID: ") +
                              QString::number(id));
    return -1;
  };
  // A pair naming a column that is gone is dropped here, so the pair list stays the link list:
  // the offer looks at it, and undoing link r takes pair r.
  std::vector<Pair> linked;
  for (const Pair& pair : Pairs) {
    const std::int32_t p = position(*ParentCopy, pair.parentId);
    if (p < 0) continue;
    const std::int32_t c = position(*ChildCopy, pair.childId);
    if (c < 0) continue;
    // A stored pair stays linked even where the types no longer match: the notice says so, and
    // the check names the relation until a type or the link is changed.
    TypesMatch(*ParentCopy->getAttrib(p), *ChildCopy->getAttrib(c));
    AddLink(p, c, false);
    linked.push_back(pair);
  }
  Pairs = std::move(linked);
  // Without a link the relation is as "DisConnect" leaves it, so the key transfer can link it
  // again.
  if (Links.empty()) PKTransfer = false;
}

bool RelationLinks::Connect(std::int32_t p, std::int32_t c, bool pendingMark) {
  if (p < 0 || p >= ParentCopy->getAttribCount() || c < 0 || c >= ChildCopy->getAttribCount()) return false;
  if (ParentNr[p] != 0) {
    ShowWarningBox(kHinweis, QStringLiteral("Das Attribut des Parent wird schon verwendet"));
    return false;
  }
  if (ChildNr[c] != 0) {
    ShowWarningBox(kHinweis, QStringLiteral("Das Attribut des Child wird schon verwendet"));
    return false;
  }
  CAttrib* pa = ParentCopy->getAttrib(p);
  CAttrib* ca = ChildCopy->getAttrib(c);
  // OK would take the pair out again with the column.
  if (ParentColumnsLeaving().contains(pa->getObject_ID())) {
    ShowLeavingParentColumn(*pa);
    return false;
  }
  if (!TypesMatch(*pa, *ca)) return false;
  if (ChildFK[c]) {
    ShowWarningBox(kHinweis, QStringLiteral("Das Child-Attribut ") + ca->getName() +
                                 QStringLiteral(" ist schon ein Fremdschlüssel"));
    return false;
  }
  AddLink(p, c, pendingMark);
  return true;
}

bool RelationLinks::TypesMatch(const CAttrib& pa, const CAttrib& ca) const {
  if (LinkTypesMatch(*Catalogue, pa, ca)) return true;
  ShowWarningBox(kHinweis, QStringLiteral("Die beiden Attribute müssen den gleichen Datentyp haben\r\nParent: ") +
                               ParentCopy->getName() + QStringLiteral("\r\n    Attribute: ") + pa.getDataTypName() +
                               QStringLiteral("\r\n") + LengthText(pa) + QStringLiteral("\r\nChild:  ") +
                               ChildCopy->getName() + QStringLiteral("\r\n    Attribute: ") + ca.getDataTypName() +
                               QStringLiteral("\r\n") + LengthText(ca));
  return false;
}

void RelationLinks::AddLink(std::int32_t p, std::int32_t c, bool pendingMark) {
  CAttrib* pa = ParentCopy->getAttrib(p);
  CAttrib* ca = ChildCopy->getAttrib(c);
  const auto n = static_cast<std::int32_t>(Links.size()) + 1;
  ParentNr[p] = n;
  ChildNr[c] = n;
  ChildFK[c] = true;
  ca->setForeignKey(true);
  if (pendingMark) ca->setRelation_ID(CAttrib::kHandLinked);
  ca->setForeignKey_Entity_ID(ParentCopy->getObject_ID());
  ca->setForeignKey_Attrib_ID(pa->getObject_ID());
  ChildChanged = true;
  Links.push_back({p, c, pa->getObject_ID(), ca->getObject_ID(), pa->getName(), ca->getName()});
}

bool RelationLinks::DisconnectLink(std::int32_t r) {
  if (r < 1 || r > linkCount()) return false;
  const Link link = Links[r - 1];
  ParentNr[link.parentIndex] = 0;
  ChildNr[link.childIndex] = 0;
  ChildFK[link.childIndex] = false;
  CAttrib* ca = ChildCopy->getAttrib(link.childIndex);
  ca->DropForeignKey();
  if (ca->getRelation_ID() == CAttrib::kHandLinked) ca->setRelation_ID(0);
  if (r - 1 < static_cast<std::int32_t>(Pairs.size())) Pairs.erase(Pairs.begin() + (r - 1));
  Links.erase(Links.begin() + (r - 1));
  return true;
}

bool RelationLinks::DisconnectTransferred() {
  if (!AskYesNo(QString(), QStringLiteral("Wollen Sie wirklich alle Fremdschlüssel entfernen?"))) return false;
  PKTransfer = false;
  // A link to a column the transfer did not make ends as a single link does, or the column
  // would stay a foreign key that no pair names.
  for (const Link& link : Links) {
    CAttrib* ca = ChildCopy->getAttrib(link.childIndex);
    if (ca->getRelation_ID() == RelationId) continue;
    ca->DropForeignKey();
    if (ca->getRelation_ID() == CAttrib::kHandLinked) ca->setRelation_ID(0);
  }
  // Only the foreign keys leave: a column of the relation's own attributes carries its number
  // too, but no link names it.
  QSet<std::int32_t> foreignKeys;
  for (const Link& link : Links) {
    if (ChildCopy->getAttrib(link.childIndex)->getRelation_ID() == RelationId) foreignKeys.insert(link.childId);
  }
  auto drop = [&foreignKeys](CEntity& table) {
    for (std::int32_t i = table.getAttribCount() - 1; i >= 0; --i) {
      if (foreignKeys.contains(table.getAttrib(i)->getObject_ID())) table.DeleteAttrib(i, false);
    }
  };
  drop(*ChildCopy);
  // In a relation of a table with itself both lists show that one table.
  if (isSelf()) drop(*ParentCopy);
  Pairs.clear();
  ResetMarks();
  return true;
}

QSet<std::int32_t> RelationLinks::ColumnsPairedElsewhere() const {
  QSet<std::int32_t> ids;
  for (const auto& r : Project.getModell()->getRelationList()) {
    if (r->getObject_ID() == RelationId || r->getChildEntity_ID() != ChildCopy->getObject_ID()) continue;
    for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i) ids.insert(r->getChild_Attrib_ID(i));
  }
  return ids;
}

QSet<std::int32_t> RelationLinks::ParentColumnsLeaving() const {
  QSet<std::int32_t> kept;
  for (std::int32_t i = 0; i < ChildCopy->getAttribCount(); ++i) kept.insert(ChildCopy->getAttrib(i)->getObject_ID());
  QList<std::int32_t> removed;
  for (std::int32_t i = 0; i < Child.getAttribCount(); ++i) {
    const std::int32_t id = Child.getAttrib(i)->getObject_ID();
    if (!kept.contains(id)) removed.append(id);
  }
  if (removed.isEmpty()) return {};
  // This relation's pairs are the links at OK, so its stored pairs take nothing along.
  return Project.getModell()
      ->ColumnsLeavingWith(Child.getObject_ID(), removed, RelationId)
      .value(ParentCopy->getObject_ID());
}

bool RelationLinks::isSelf() const { return ParentCopy->getObject_ID() == ChildCopy->getObject_ID(); }

QString RelationLinks::AskColumnName(const QString& proposal, bool takenEnds) const {
  QString text = proposal;
  for (;;) {
    text = InputText(QStringLiteral("Relation erstellen"), QStringLiteral("Fremdschlüsselname"), text);
    if (text.isEmpty()) return QString();
    QString name = text.trimmed();
    if (!Catalogue->MakeValidName(name)) {
      ShowErrorBox(kFehler, InvalidNameText());
      continue;
    }
    if (!Catalogue->CheckNameLength(true, QStringLiteral("Attribut"), name)) continue;
    const QString upper = codec::AnsiUpperCase(name);
    bool taken = false;
    for (std::int32_t i = 0; i < ChildCopy->getAttribCount() && !taken; ++i) {
      taken = codec::AnsiUpperCase(ChildCopy->getAttrib(i)->getName()) == upper;
    }
    if (taken && takenEnds) {
      // The name the copy would have had is taken already: a taken answer ends the transfer.
      ShowErrorBox(kFehler, kAlreadyInChild + name);
      return QString();
    }
    if (taken) {
      ShowErrorBox(kFehler, QStringLiteral("Der Attribname ist schon vergeben!"));
      continue;
    }
    return name;
  }
}

RelationLinks::Transfer RelationLinks::TransferPrimaryKeys() {
  // Links stand in the way whether or not a transfer made them: the notice says how to remove
  // them.
  if (!Links.empty()) {
    ShowWarningBox(kHinweis, QStringLiteral("Bitte löschen Sie die verknüpften Attribute mit dem Schalter "
                                            "\"DisConnect\""));
    return Transfer::Refused;
  }
  if (PKTransfer) return Transfer::Nothing;
  // The whole key, as the script writes it: a weak parent's foreign-key columns belong to it.
  const QList<const CAttrib*> keys = KeyColumns(*ParentCopy);
  // Nothing to copy: the dialog stays as it was, so Connect links by hand.
  if (keys.isEmpty()) return Transfer::Nothing;
  // A key column that leaves at OK with a column taken out of the child could not stay linked.
  const QSet<std::int32_t> leaving = ParentColumnsLeaving();
  for (const CAttrib* key : keys) {
    if (!leaving.contains(key->getObject_ID())) continue;
    ShowLeavingParentColumn(*key);
    return Transfer::Refused;
  }
  // A table related with itself always has its key's names, and so has a child that another
  // relation gave the same key's copies (the second relation into a self link table): such a
  // copy proposes a free name. A column of the child's own of that name refuses the transfer.
  const bool self = isSelf();
  const QSet<std::int32_t> otherForeignKeys = self ? QSet<std::int32_t>() : ColumnsPairedElsewhere();
  QSet<const CAttrib*> renamed;
  for (const CAttrib* key : keys) {
    if (self) {
      renamed.insert(key);
      continue;
    }
    for (std::int32_t i = 0; i < ChildCopy->getAttribCount(); ++i) {
      const CAttrib* column = ChildCopy->getAttrib(i);
      if (column->getName() != key->getName()) continue;
      if (!otherForeignKeys.contains(column->getObject_ID())) {
        ShowErrorBox(kFehler, kAlreadyInChild + key->getName());
        return Transfer::Refused;
      }
      renamed.insert(key);
    }
  }
  const QString shortName = codec::AnsiUpperCase(ParentCopy->getKurzName());
  QHash<const CAttrib*, std::int32_t> parentPosition;
  for (std::int32_t i = 0; i < ParentCopy->getAttribCount(); ++i) parentPosition.insert(ParentCopy->getAttrib(i), i);
  // Key column position in the parent, new column position in the child.
  std::vector<std::pair<std::int32_t, std::int32_t>> made;
  for (const CAttrib* key : keys) {
    auto copy = std::make_unique<CAttrib>(Catalogue, QStringLiteral("dummy"), &Counter);
    copy->Assign(*key);
    copy->setObject_ID(Counter.getNext());
    MakeKeyCopy(*Catalogue, *copy, *key, ParentCopy->getObject_ID(), RelationId, false);
    // A copy this transfer made may have taken the key column's own name already.
    const bool rename = renamed.contains(key) || std::any_of(made.begin(), made.end(), [&](const auto& m) {
                          return FoldAsciiCase(ChildCopy->getAttrib(m.second)->getName()) == FoldAsciiCase(key->getName());
                        });
    // Column names are upper case; the table dialog keeps a short name in lower case.
    const QString name = AskColumnName(rename ? FreeCopyName(*ChildCopy, key->getName(), shortName,
                                                             Catalogue->getMaxNameLength())
                                              : key->getName(),
                                       rename);
    if (name.isEmpty()) {
      // A half transfer would leave unlinked foreign-key columns behind.
      for (auto it = made.rbegin(); it != made.rend(); ++it) ChildCopy->DeleteAttrib(it->second, false);
      const auto kept = static_cast<std::size_t>(ChildCopy->getAttribCount());
      ChildNr.resize(kept);
      ChildFK.resize(kept);
      ChildNew.resize(kept);
      return Transfer::Cancelled;
    }
    copy->setName(name);
    ChildCopy->addAttrib(std::move(copy));
    ChildNr.push_back(0);
    ChildFK.push_back(false);
    ChildNew.push_back(true);
    made.emplace_back(parentPosition.value(key), ChildCopy->getAttribCount() - 1);
  }
  PKTransfer = true;
  ChildChanged = true;
  for (auto it = made.rbegin(); it != made.rend(); ++it) Connect(it->first, it->second, false);
  return Transfer::Done;
}

bool RelationLinks::OfferTransfer() {
  if (!FirstVisit || !Pairs.empty()) return false;
  FirstVisit = false;
  return AskYesNo(QString(), QStringLiteral("Sollen die Primärschlüssel des Entity ") + ParentName +
                                QStringLiteral("\r\nin das Child-Entity ") + ChildName +
                                QStringLiteral(" eingetragen werden?"));
}

void RelationLinks::Apply(CRelation& relation, CEntity& child, bool weakByRelation) {
  relation.clear_Attrib_IDs();
  for (const Link& link : Links) relation.add_Attrib_ID(link.parentId, link.childId);
  ChildCopy->setWeakByRelation(weakByRelation);
  if (ChildChanged) {
    // Columns "DisConnect" took out of the copy leave the child, and with them every pair naming
    // them in other relations.
    Project.getModell()->TakeEdited(child, *ChildCopy);
  } else {
    child.setWeakByRelation(weakByRelation);
  }
  Project.getModell()->UnmarkUnpairedColumns(child, relation);
}

}  // namespace L
