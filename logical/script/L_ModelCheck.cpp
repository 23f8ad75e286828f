#include "logical/script/L_ModelCheck.h"

#include <optional>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/DuplicateNames.h"
#include "frame/Messages.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_Modell.h"
#include "logical/model/L_Project.h"
#include "logical/model/L_SequenzFields.h"
#include "logical/script/L_ForeignKeyCheck.h"
#include "logical/script/L_IndexNames.h"

namespace L {

namespace {

void Report(const QString& caption, const QString& text) { ShowMessageText(false, caption, text); }

// The first name the script writes that is longer than the system allows, in table order:
// the key name, the check names of its columns, the name of the table's index. A unique column
// is written UNIQUE without a name, so its name is not measured.
std::optional<QString> FirstNameTooLong(const CModell& model, std::int32_t maxLength) {
  const EntityList& tables = model.getEntityList();
  // Index names are cut to fit; only where the number that keeps two of them apart may not
  // fit into the cut name are they worked out.
  std::optional<IndexNames> indexNames;
  if (IndexNames::CanOutgrow(maxLength, tables.size())) {
    indexNames.emplace(maxLength);
    for (const CEntity* t : tables) indexNames->reserve(*t);
  }
  for (const CEntity* t : tables) {
    if (t->getPKName().size() > maxLength) return t->getPKName();
    const std::int32_t columns = t->getCheckColumnCount() > 0 ? t->getAttribCount() : 0;
    for (std::int32_t k = 0; k < columns; ++k) {
      const CAttrib* a = t->getAttrib(k);
      if (a->getCheck() && a->getCheckName().trimmed().size() > maxLength) return a->getCheckName().trimmed();
    }
    if (indexNames && HasUniqueIndex(*t)) {
      QString name = indexNames->take(t->getName());
      if (name.size() > maxLength) return name;
    }
  }
  return std::nullopt;
}

// The first sequence in list order whose statement the engine would refuse.
const CSequenz* FirstSequenzOutOfLimits(const CModell& model, std::int32_t sequenzOption) {
  for (const CSequenz* s : model.getSequenzList()) {
    if (!SequenzFitsEngine(*s, sequenzOption)) return s;
  }
  return nullptr;
}

}  // namespace

// One walk over the model gathers what every step needs; the findings are then reported in
// the order of the steps.
bool CModell::CheckModell() const {
  const CDataBase_TypListe& catalogue = *getDataBase_TypListe();
  const std::int32_t maxLength = catalogue.getMaxNameLength();

  // The names the database holds once, in the pairwise order: each table's name, key name and
  // check names (last column first), then each relation's name and constraint name, then the
  // sequences and the generators.
  DuplicateNames names({QStringLiteral("Doppelte Bezeichnung in der Datenbank"), QStringLiteral("Name2: "),
                        QStringLiteral("Typ2:  "), QStringLiteral("Relation FK-Name der Relation: ")});
  names.reserve(2 * getEntityCount() + 2 * getRelationCount() + getSequenzCount() + getGeneratorCount(),
                getEntityCount());
  for (const CEntity* t : getEntityList()) {
    // 1. Primary-key constraint names.
    if (t->getPKName().isEmpty()) {
      Report(QStringLiteral("Prüfung auf PK_Name"),
             QStringLiteral("Kein Name für den Constraint PK gesetzt\r\nName: ") + t->getName());
      return false;
    }
    names.add(DuplicateNames::Entity, t->getName(), t->getName());
    names.add(DuplicateNames::PKName, t->getPKName(), t->getName());
    names.addShortName(t->getName(), t->getKurzName());
    if (t->getCheckColumnCount() == 0) continue;
    for (std::int32_t k = t->getAttribCount() - 1; k >= 0; --k) {
      const CAttrib* a = t->getAttrib(k);
      if (a->getCheck()) names.add(DuplicateNames::Check, a->getCheckName(), t->getName(), &a->getName());
    }
  }
  const CRelation* firstTooLong = nullptr;
  for (const CRelation* r : getRelationList()) {
    if (!firstTooLong && (r->getName().size() > maxLength || r->getFK_Name().size() > maxLength)) firstTooLong = r;
    names.add(DuplicateNames::Relation, r->getName(), r->getName());
    names.add(DuplicateNames::FKName, r->getFK_Name(), r->getName());
  }
  for (const CSequenz* s : getSequenzList()) names.add(DuplicateNames::Sequenz, s->getName(), s->getName());
  for (const CGenerator* g : getGeneratorList()) names.add(DuplicateNames::Generator, g->getName(), g->getName());

  // 2. The pairwise order reports the first record whose name occurs again, paired with the
  // next record of that name. 3. Tables against each other by short name: equal table names,
  // and in the relations' step equal relation and constraint names, were all found as names
  // the database holds once, so only the short names remain to be compared.
  if (!names.Report()) return false;

  // Foreign keys that do not fit their parent's key.
  if (!CheckForeignKeys(*this)) return false;

  // Sequences whose limits the engine would refuse.
  if (const CSequenz* s = FirstSequenzOutOfLimits(*this, catalogue.getSequenz())) {
    Report(QStringLiteral("Prüfung der Sequenzen"),
           QStringLiteral("Die Grenzen der Sequenz passen nicht zum Startwert\r\nName: ") + s->getName());
    return false;
  }

  // 4. Lengths of relation and constraint names.
  if (const CRelation* r = firstTooLong) {
    if (!catalogue.CheckNameLength(false, QStringLiteral("Relations"), r->getName())) return false;
    if (!catalogue.CheckNameLength(false, QStringLiteral("RelationsFK"), r->getFK_Name())) {
      ShowErrorBox(QStringLiteral("Fehler"),
                   QStringLiteral("Der Relationsname darf maximal %1 Zeichen lange sein").arg(maxLength) +
                       QStringLiteral("\r\nBitte mit Taste F6 ins Relationsmenü gehen und die Namen kürzen"));
      return false;
    }
  }

  // 5. Every other name the script writes.
  if (const std::optional<QString> name = FirstNameTooLong(*this, maxLength)) {
    Report(QStringLiteral("Prüfung auf Namenslänge"),
           QStringLiteral("Der Name ist länger als %1 Zeichen\r\nName: ").arg(maxLength) + *name);
    return false;
  }
  return true;
}

bool CProject::CheckModell() const { return getModell()->CheckModell(); }

}  // namespace L
