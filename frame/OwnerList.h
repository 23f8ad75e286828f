#pragma once
// An ordered list that owns its objects. Reading it gives plain pointers (index, range-for),
// which stay valid while the object is listed; objects come in and go out only as
// std::unique_ptr, so whoever takes one out owns it and nothing is freed twice or lost.
#include <QList>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename T>
class OwnerList {
  using Store = std::vector<std::unique_ptr<T>>;

 public:
  // Walks the list giving T*.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    const_iterator() = default;
    explicit const_iterator(typename Store::const_iterator it) : It(it) {}
    T* operator*() const { return It->get(); }
    T* operator[](difference_type n) const { return It[n].get(); }
    const_iterator& operator++() { ++It; return *this; }
    const_iterator operator++(int) { auto old = *this; ++It; return old; }
    const_iterator& operator--() { --It; return *this; }
    const_iterator operator--(int) { auto old = *this; --It; return old; }
    const_iterator& operator+=(difference_type n) { It += n; return *this; }
    const_iterator& operator-=(difference_type n) { It -= n; return *this; }
    friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
    friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
    friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.It - b.It; }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.It == b.It; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.It <=> b.It; }

   private:
    typename Store::const_iterator It{};
  };
  using iterator = const_iterator;

  OwnerList() = default;
  OwnerList(const OwnerList&) = delete;
  OwnerList& operator=(const OwnerList&) = delete;
  OwnerList(OwnerList&&) noexcept = default;
  OwnerList& operator=(OwnerList&&) noexcept = default;

  qsizetype size() const { return static_cast<qsizetype>(Items.size()); }
  qsizetype count() const { return size(); }
  bool isEmpty() const { return Items.empty(); }
  bool empty() const { return Items.empty(); }
  // An index outside the list raises std::out_of_range.
  T* at(qsizetype i) const { return Items.at(static_cast<size_t>(i)).get(); }
  T* operator[](qsizetype i) const { return at(i); }
  T* first() const { return at(0); }
  T* last() const { return at(size() - 1); }
  const_iterator begin() const { return const_iterator(Items.cbegin()); }
  const_iterator end() const { return const_iterator(Items.cend()); }

  qsizetype indexOf(const T* item) const {
    for (size_t i = 0; i < Items.size(); ++i) {
      if (Items[i].get() == item) return static_cast<qsizetype>(i);
    }
    return -1;
  }
  bool contains(const T* item) const { return indexOf(item) >= 0; }
  // The plain pointers in list order, for code that wants a list of its own.
  QList<T*> toList() const {
    QList<T*> list;
    list.reserve(size());
    for (const auto& p : Items) list.append(p.get());
    return list;
  }

  void reserve(qsizetype n) { Items.reserve(static_cast<size_t>(n)); }
  // Each gives back the object, now owned by the list.
  T* append(std::unique_ptr<T> item) {
    Items.push_back(std::move(item));
    return Items.back().get();
  }
  T* insert(qsizetype i, std::unique_ptr<T> item) {
    if (i < 0 || i > size()) throw std::out_of_range("OwnerList::insert");
    return Items.insert(Items.begin() + i, std::move(item))->get();
  }
  std::unique_ptr<T> takeAt(qsizetype i) {
    if (i < 0 || i >= size()) throw std::out_of_range("OwnerList::takeAt");
    std::unique_ptr<T> item = std::move(Items[static_cast<size_t>(i)]);
    Items.erase(Items.begin() + i);
    return item;
  }
  // Nothing when the object is not listed.
  std::unique_ptr<T> take(const T* item) {
    const qsizetype i = indexOf(item);
    return i < 0 ? nullptr : takeAt(i);
  }
  void move(qsizetype from, qsizetype to) {
    if (from < 0 || from >= size() || to < 0 || to >= size()) throw std::out_of_range("OwnerList::move");
    auto item = std::move(Items[static_cast<size_t>(from)]);
    Items.erase(Items.begin() + from);
    Items.insert(Items.begin() + to, std::move(item));
  }
  // Puts the objects into the order of the given positions (a permutation of 0..size()-1).
  void reorder(const std::vector<qsizetype>& order) {
    if (order.size() != Items.size()) throw std::invalid_argument("OwnerList::reorder");
    Store sorted;
    sorted.reserve(Items.size());
    for (qsizetype i : order) {
      auto& slot = Items.at(static_cast<size_t>(i));
      if (!slot) {
        // A position given twice: put back what was taken so nothing is lost.
        for (size_t k = 0; k < sorted.size(); ++k) Items[static_cast<size_t>(order[k])] = std::move(sorted[k]);
        throw std::invalid_argument("OwnerList::reorder");
      }
      sorted.push_back(std::move(slot));
    }
    Items = std::move(sorted);
  }
  void clear() { Items.clear(); }

 private:
  Store Items;
};
