/*
 * Builds the content record of an entity's box. It starts from EntityBoxContentOf for the name and
 * fonts. Unless the box shows the name only, it adds one row per attribute the show option lets
 * through, holding the name, the short type when types are shown, and the PK and {M} marks.
 */
#include "conceptual/diagram/K_EntityBoxContent.h"

#include "conceptual/model/K_CAttrib.h"
#include "conceptual/model/K_CEntity.h"
#include "conceptual/model/K_Project.h"

namespace K {

namespace {

// Options 2 and 3 let only key attributes through, 4 none, and any other value all.
bool Shown(const CAttrib& a, std::int32_t option) {
  switch (option) {
    case 2:
    case 3: return a.isPrimaryKey();
    case 4: return false;
    default: return true;
  }
}

}  // namespace

// A key that is also multi-valued shows "{M}" written over "PK".
EntityBoxContent MakeBoxContent(const CEntity& e, const TEntityShow& show) {
  EntityBoxContent c = EntityBoxContentOf(e, e.getProject(), show);
  // The samples are set before the name-only return, so they are present in either case.
  c.MarkSamples = {QStringLiteral("PK"), QStringLiteral("{M}")};
  if (c.NameOnly) return c;
  for (std::int32_t i = 0; i < e.getAttribCount(); ++i) {
    const CAttrib* a = e.getAttrib(i);
    if (!Shown(*a, show.ShowOption)) continue;
    EntityBoxRow row;
    row.Name = a->getName();
    if (c.TypesShown) row.Type = a->getDataTypNameShort(show.NameLength);
    if (a->isPrimaryKey()) row.Marks << QStringLiteral("PK");
    if (a->getMultiAttribut()) row.Marks << QStringLiteral("{M}");
    c.Rows.push_back(std::move(row));
  }
  return c;
}

}  // namespace K
