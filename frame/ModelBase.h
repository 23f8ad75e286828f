#pragma once
// What the models of both kinds share: the head of the model record (number, name, date,
// comment), the counter their objects draw numbers from, the index that finds an entity by its
// number, and what one file's model records share while they are read.
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>

#include "frame/OwnerList.h"

class BinReader;
class BinWriter;
class CCounter;

class ModelBase {
 public:
  ModelBase(const ModelBase&) = delete;
  ModelBase& operator=(const ModelBase&) = delete;

  std::int32_t getObject_ID() const { return Object_ID; }
  const QString& getName() const { return Name; }
  void setName(const QString& name) { Name = name; }
  // Days since 1899-12-30, kept exactly as read.
  double getDatum() const { return Datum; }
  void setDatum(double d) { Datum = d; }
  const QString& getKommentar() const { return Kommentar; }
  void setKommentar(const QString& text) { Kommentar = text; }
  CCounter* getCounter() const { return Counter; }

 protected:
  // Takes the counter's next number; name "Modell", today's date.
  explicit ModelBase(CCounter* counter);
  ~ModelBase() = default;

  // Name, date and comment as the model record stores them, behind its catalogue.
  void writeHead(BinWriter& file) const;
  void readHead(BinReader& file);
  // False, after the error box naming the method, when the index is outside 0..count-1.
  static bool checkIndex(std::int32_t index, std::int32_t count, const char* method);

  std::int32_t Object_ID;
  QString Name;
  double Datum;
  QString Kommentar;
  CCounter* Counter;
};

// Number -> first object in list order with that number, over an owner list.
template <typename T>
class NumberIndex {
 public:
  explicit NumberIndex(const OwnerList<T>& list) : List(list) {}

  T* find(std::int32_t id) const {
    if (!Valid) rebuild();
    if (T* o = Map.value(id, nullptr)) {
      if (o->getObject_ID() == id) return o;
    }
    // An object renumbered since the index was built (a reader sets numbers) must not be
    // missed.
    for (T* o : List) {
      if (o->getObject_ID() == id) {
        rebuild();
        return o;
      }
    }
    return nullptr;
  }
  // The object was appended to the list: one behind the others never hides an earlier one of
  // the same number, so adding and looking up in turn stays linear in all.
  void appended(T* object) {
    if (Valid && !Map.contains(object->getObject_ID())) Map.insert(object->getObject_ID(), object);
  }
  void invalidate() { Valid = false; }

 private:
  void rebuild() const {
    Map.clear();
    Map.reserve(List.size());
    // Backwards, so that of equal numbers the first in list order stays.
    for (qsizetype i = List.size() - 1; i >= 0; --i) Map.insert(List.at(i)->getObject_ID(), List.at(i));
    Valid = true;
  }

  const OwnerList<T>& List;
  mutable QHash<std::int32_t, T*> Map;
  mutable bool Valid = true;
};

// What the model records of one file share while it is read.
class ModelFileLoadState {
 public:
  // Set once the first model record's catalogue is in place: from there on what was read can be
  // worked with, even when the rest of the file fails.
  bool CatalogueRead = false;
};

template <typename Catalogue>
class ModelFileLoad : public ModelFileLoadState {
 public:
  // The catalogue of model records older than the catalogue block: read by read(catalogue) at
  // the first such record and shared by all others, so a file of many old records costs one
  // reading.
  template <typename Read>
  const Catalogue& OldRecordCatalogue(Read&& read) {
    if (!Old) {
      auto catalogue = std::make_shared<Catalogue>();
      std::forward<Read>(read)(*catalogue);
      Old = std::move(catalogue);
    }
    return *Old;
  }

 private:
  // Shared, so that the catalogue may stay an incomplete type where a load is only passed on.
  std::shared_ptr<Catalogue> Old;
};
