#include "logical/diagram/L_EntityBoxContent.h"

#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_ForeignKeys.h"
#include "logical/model/L_Project.h"

namespace L {

namespace {

bool Shown(const CAttrib& a, std::int32_t option) {
  switch (option) {
    case 2: return a.getPrimaryKey() || a.getForeignKey();
    case 3: return a.getPrimaryKey();
    case 4: return false;
    default: return true;
  }
}

}  // namespace

// The mark column is wide enough for "PK,(FK)" in a table that is weak by relation, and for
// "PK,FK" where a column is both keys; a foreign-key column of such a table that belongs to its
// key is named in blue (a reference of the table to itself does not).
EntityBoxContent MakeBoxContent(const CEntity& t, const TEntityShow& show) {
  EntityBoxContent c = EntityBoxContentOf(t, t.getProject(), show);
  c.MarkSamples = {t.isWeakByRelation() ? QStringLiteral("PK,(FK)") : QStringLiteral("PK")};
  for (std::int32_t i = 0; i < t.getAttribCount(); ++i) {
    const CAttrib* a = t.getAttrib(i);
    if (a->getPrimaryKey() && a->getForeignKey()) {
      c.MarkSamples << QStringLiteral("PK,FK");
      break;
    }
  }
  for (std::int32_t i = 0; i < t.getAttribCount(); ++i) {
    const CAttrib* a = t.getAttrib(i);
    if (!Shown(*a, show.ShowOption)) continue;
    EntityBoxRow row;
    row.Name = a->getName();
    if (c.TypesShown) row.Type = a->getDataTypText(show.NameLength);
    if (a->getPrimaryKey() && a->getForeignKey()) {
      row.Marks << QStringLiteral("PK,FK");
    } else if (a->getPrimaryKey()) {
      row.Marks << QStringLiteral("PK");
    }
    const bool identifying = a->getForeignKey() && t.isWeakByRelation() && InKeyClause(t, *a);
    if (a->getForeignKey() && !a->getPrimaryKey()) {
      row.Marks << (identifying ? QStringLiteral("FK,(PK)") : QStringLiteral("FK"));
    }
    if (identifying) row.NameColor = clr::Blue;
    c.Rows.push_back(std::move(row));
  }
  return c;
}

}  // namespace L
