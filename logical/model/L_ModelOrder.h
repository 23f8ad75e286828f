#pragma once
// The order of tables and relations in a model after reading and in the file: tables by short
// name, relations by foreign-key constraint name, both compared with a-z folded to A-Z on the
// Windows-1252 bytes; equal keys keep their order.
#include <QList>

#include "logical/model/L_CEntity.h"
#include "logical/model/L_CRelation.h"

namespace L {

QList<CEntity*> SortedByKurzName(const QList<CEntity*>& tables);
QList<CRelation*> SortedByFK_Name(const QList<CRelation*>& relations);
// The same orders, taken by the model's own lists.
void SortByKurzName(EntityList& tables);
void SortByFK_Name(RelationList& relations);

}  // namespace L
