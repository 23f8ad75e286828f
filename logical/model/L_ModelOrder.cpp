#include "logical/model/L_ModelOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Codec.h"

namespace L {

QByteArray OrderKey(const QString& name) {
  QByteArray key = codec::ToAnsi(name);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

namespace {

// Keys are made once per element, not once per comparison.
template <typename T, typename KeyOf>
QList<T*> SortedBy(const QList<T*>& items, KeyOf keyOf) {
  std::vector<std::pair<QByteArray, T*>> keyed;
  keyed.reserve(static_cast<size_t>(items.size()));
  for (T* item : items) keyed.emplace_back(OrderKey(keyOf(item)), item);
  // QByteArray compares its bytes unsigned, as the code page orders them.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<T*> sorted;
  sorted.reserve(items.size());
  for (const auto& entry : keyed) sorted.append(entry.second);
  return sorted;
}

}  // namespace

EntityList SortedByKurzName(const EntityList& tables) {
  return SortedBy(tables, [](const CEntity* t) { return t->getKurzName(); });
}

RelationList SortedByFK_Name(const RelationList& relations) {
  return SortedBy(relations, [](const CRelation* r) { return r->getFK_Name(); });
}

}  // namespace L
