/*
 * Sorts tables by short name and relations by foreign-key constraint name. A key is built once per
 * element, the index pairs are stable-sorted on the key bytes, and the resulting positions are
 * used either to build a new list or to reorder the model's own list in place.
 */
#include "logical/model/L_ModelOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/TextRules.h"

namespace L {

namespace {

// The positions of the items in sorted order. Keys are made once per element, not once per
// comparison.
template <typename List, typename KeyOf>
std::vector<qsizetype> SortOrder(const List& items, KeyOf keyOf) {
  // Each entry keeps its original position beside its folded key, so the result can be given as
  // positions.
  std::vector<std::pair<QByteArray, qsizetype>> keyed;
  keyed.reserve(static_cast<size_t>(items.size()));
  for (qsizetype i = 0; i < items.size(); ++i) keyed.emplace_back(FoldedSortKey(keyOf(items.at(i))), i);
  // The sort is stable and compares only keys, so items with equal keys stay in list order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<qsizetype> order;
  order.reserve(keyed.size());
  for (const auto& entry : keyed) order.push_back(entry.second);
  return order;
}

template <typename T, typename KeyOf>
QList<T*> SortedBy(const QList<T*>& items, KeyOf keyOf) {
  QList<T*> sorted;
  sorted.reserve(items.size());
  for (qsizetype i : SortOrder(items, keyOf)) sorted.append(items.at(i));
  return sorted;
}

QString KurzNameOf(const CEntity* t) { return t->getKurzName(); }
QString FK_NameOf(const CRelation* r) { return r->getFK_Name(); }

}  // namespace

QList<CEntity*> SortedByKurzName(const QList<CEntity*>& tables) { return SortedBy(tables, KurzNameOf); }

QList<CRelation*> SortedByFK_Name(const QList<CRelation*>& relations) { return SortedBy(relations, FK_NameOf); }

// reorder receives the positions of the original items in their new order.
void SortByKurzName(EntityList& tables) { tables.reorder(SortOrder(tables, KurzNameOf)); }

void SortByFK_Name(RelationList& relations) { relations.reorder(SortOrder(relations, FK_NameOf)); }

}  // namespace L
