// The example tables that the pane's example commands put into a model.
#include <memory>
#include <utility>

#include "frame/ExampleSets.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"

namespace L {

namespace {

// A key column is primary and not null; the one primary column of "KIND" is not.
constexpr int kKey = kExamplePrimaryKey | kExampleNotNull;
// Used by KIND's KNAME, a key column that may be null.
constexpr int kPrimaryOnly = kExamplePrimaryKey;
// Used only in the second set, for KUNDE's PLZ.
constexpr int kNotNull = kExampleNotNull;
constexpr int kNone = kExampleNone;

// Shorthand for a CHAR column of length 50 with no second length and no flags.
ExampleColumn kChar50(const char* name) { return {name, "CHAR", 50, 0, kNone}; }

// Built on the first call as a function-local static and shared by every later call; the table
// numbers are 1 to 3 and 101 to 103.
const ExampleSet& FirstSet() {
  static const ExampleSet set = {
      {1, "KUNDEN",
       {{"KUNDENNR", "INTEGER", 0, 0, kKey}, kChar50("NAME"), kChar50("VORNAME"), kChar50("STRASSE"),
        {"PLZ", "NUMERIC", 5, 0, kNone}, kChar50("ORT")}},
      {2, "ARTIKEL",
       {{"ARTIKELNR", "INTEGER", 0, 0, kKey}, kChar50("BEZEICHNUNG"), {"PREIS", "NUMERIC", 7, 2, kNone},
        {"MENGE", "NUMERIC", 5, 0, kNone}}},
      {3, "BESTELLUNG", {{"BESTNR", "INTEGER", 0, 0, kKey}, {"MENGE", "NUMERIC", 5, 0, kNone}}},
      {101, "MITARBEITER",
       {{"MITNR", "INTEGER", 0, 0, kKey}, kChar50("NAME"), kChar50("VORNAME"), kChar50("STRASSE"),
        {"PLZ", "NUMERIC", 5, 0, kNone}, kChar50("ORT")}},
      {102, "ABTEILUNG", {{"NR", "INTEGER", 0, 0, kKey}, kChar50("NAME")}},
      {103, "KIND", {{"KNAME", "CHAR", 50, 0, kPrimaryOnly}, kChar50("VORNAME")}},
  };
  return set;
}

// Five tables numbered 1 to 5; here KUNDE's PLZ is not null, unlike in the first set.
const ExampleSet& SecondSet() {
  static const ExampleSet set = {
      {1, "KUNDE",
       {{"KUNDENNR", "INTEGER", 0, 0, kKey}, kChar50("NAME"), kChar50("VORNAME"), kChar50("STRASSE"),
        {"PLZ", "NUMERIC", 5, 0, kNotNull}, kChar50("ORT")}},
      {2, "BUCH",
       {{"ISBN", "INTEGER", 0, 0, kKey}, kChar50("TITEL"), {"PREIS", "NUMERIC", 7, 2, kNone},
        {"AUTOR", "CHAR", 40, 0, kNone}}},
      {3, "BESTELLUNG", {{"BESTNR", "INTEGER", 0, 0, kKey}, {"ANZ", "NUMERIC", 5, 0, kNone}}},
      {4, "VERKAEUFER",
       {{"MITNR", "INTEGER", 0, 0, kKey}, kChar50("NAME"), kChar50("VORNAME"), {"TEL", "CHAR", 30, 0, kNone}}},
      {5, "RECHNUNG", {{"RNR", "INTEGER", 0, 0, kKey}, {"DATUM", "DATE", 0, 0, kNone}}},
  };
  return set;
}

// The name stays; the short name keeps what the table got from the name it was created with.
void Fill(CEntity& table, const ExampleSet& set, std::int32_t number) {
  const ExampleTable* t = FindExample(set, number);
  // A number that no table in the set carries leaves the table unchanged, with no message.
  if (!t) return;
  // The example names and types are byte strings, hence fromLatin1.
  table.setName(QString::fromLatin1(t->name));
  for (const ExampleColumn& c : t->columns) {
    // Columns are added in the set's order, each with the table's type catalogue and counter.
    auto a = std::make_unique<CAttrib>(table.getDataBase_TypListe(), QString::fromLatin1(c.name), table.getCounter());
    // The two lengths go with the type; PREIS, for example, becomes NUMERIC with 7 and 2.
    a->setDBS_DataTyp(QString::fromLatin1(c.typ), c.len1, c.len2);
    // kKey sets both this flag and not null; KNAME's kPrimaryOnly sets only this one.
    if (c.flags & kExamplePrimaryKey) a->setPrimaryKey(true);
    if (c.flags & kExampleNotNull) a->setNotNull(true);
    table.addAttrib(std::move(a));
  }
}

}  // namespace

// Fills this table from the first example set.
void CEntity::CreateExample1(std::int32_t number) { Fill(*this, FirstSet(), number); }

// Fills this table from the second example set.
void CEntity::CreateExample2(std::int32_t number) { Fill(*this, SecondSet(), number); }

}  // namespace L
