#pragma once
// What every logical model holds, however it was made (edited in the dialogs or transferred): every
// relation's tables exist, a relation without a pair has no transfer flag, every pair names
// columns its tables have, every column marked as a foreign key (or linked by hand, or referring
// to a parent column) is named by a pair of a relation into its table, every pair's child column is marked as a foreign key, and no
// table has two columns of one name.
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"
#include "logical/model/L_Modell.h"
#include "platform/Codec.h"

namespace invariants {

struct Finding {
  QString kind;  // which check failed; shrinking keeps to it
  QString what;
};

inline QString Named(const L::CModell& m, std::int32_t tableId, std::int32_t columnId) {
  const L::CEntity* t = m.findCEntity_Object_ID(tableId);
  const L::CAttrib* a = t ? t->findCAttrib_Object_ID(columnId) : nullptr;
  return a ? t->getName() + "." + a->getName() : QString("#%1").arg(columnId);
}

// The first invariant the model breaks; an empty kind when it holds them all.
inline Finding Broken(const L::CModell& m) {
  QSet<std::int32_t> relations;
  for (const L::CRelation* r : m.getRelationList()) relations.insert(r->getObject_ID());
  // Child columns named by a pair, per table.
  QSet<std::pair<std::int32_t, std::int32_t>> paired;
  for (const L::CRelation* r : m.getRelationList()) {
    const L::CEntity* parent = m.findCEntity_Object_ID(r->getParentEntity_ID());
    const L::CEntity* child = m.findCEntity_Object_ID(r->getChildEntity_ID());
    if (!parent || !child) return {"missing table", "relation " + r->getName() + " names a table the model lacks"};
    // Without a pair a relation is as "DisConnect" of all its links leaves it.
    if (r->getAttrib_ID_Count() == 0 && r->getPKTransfer()) {
      return {"transfer flag without pair", "relation " + r->getName() + " has no pair but its transfer flag"};
    }
    for (std::int32_t i = 0; i < r->getAttrib_ID_Count(); ++i) {
      const std::int32_t p = r->getParent_Attrib_ID(i);
      const std::int32_t c = r->getChild_Attrib_ID(i);
      if (!parent->findCAttrib_Object_ID(p) || !child->findCAttrib_Object_ID(c)) {
        return {"missing column", QString("relation %1 pairs %2>%3, a column its tables lack")
                                      .arg(r->getName(), Named(m, parent->getObject_ID(), p),
                                           Named(m, child->getObject_ID(), c))};
      }
      paired.insert({child->getObject_ID(), c});
      if (!child->findCAttrib_Object_ID(c)->getForeignKey()) {
        return {"pair without mark", "relation " + r->getName() + " pairs " + Named(m, child->getObject_ID(), c) +
                                         ", which is not marked as a foreign key"};
      }
    }
  }
  for (const L::CEntity* t : m.getEntityList()) {
    QSet<QString> names;
    for (std::int32_t i = 0; i < t->getAttribCount(); ++i) {
      const L::CAttrib* a = t->getAttrib(i);
      const QString upper = codec::AnsiUpperCase(a->getName());
      if (names.contains(upper)) return {"duplicate column", t->getName() + " has two columns named " + a->getName()};
      names.insert(upper);
      const std::int32_t rel = a->getRelation_ID();
      QStringList marks;
      if (a->getForeignKey()) marks << "FK";
      if (rel == L::CAttrib::kHandLinked) marks << "linked by hand";
      if (a->getForeignKey_Entity_ID() > 0 || a->getForeignKey_Attrib_ID() > 0) {
        marks << "refers to " + Named(m, a->getForeignKey_Entity_ID(), a->getForeignKey_Attrib_ID());
      }
      // A relation's number alone marks no foreign key: the transfer gives it to the columns of a
      // relation's own attributes, which go with the relation and pair with nothing.
      if (rel > 0 && relations.contains(rel) && !marks.isEmpty()) marks << QString("made by relation %1").arg(rel);
      if (!marks.isEmpty() && !paired.contains({t->getObject_ID(), a->getObject_ID()})) {
        return {"mark without pair", t->getName() + "." + a->getName() + " is marked (" + marks.join(", ") +
                                         ") but no pair of a relation into " + t->getName() + " names it"};
      }
    }
  }
  return {};
}

}  // namespace invariants
