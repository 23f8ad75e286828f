// The example entities that the pane's example commands put into a model.
#include "conceptual/model/K_CEntity.h"
#include "frame/ExampleSets.h"

namespace K {

namespace {

constexpr int kPK = kExamplePrimaryKey;
constexpr int kNN = kExampleNotNull;
constexpr int kNone = kExampleNone;

// Key columns are INTEGER with length and scale 0 and carry both the primary-key bit and the
// not-null bit.
ExampleColumn Key(const char* name) { return {name, "INTEGER", 0, 0, kPK | kNN}; }
ExampleColumn Char(const char* name, std::int32_t length) { return {name, "CHAR", length, 0, kNone}; }
// scale defaults to 0 and flags to none, so Numeric("MENGE", 11) becomes NUMERIC with length 11,
// scale 0 and neither flag.
ExampleColumn Numeric(const char* name, std::int32_t length, std::int32_t scale = 0, int flags = kNone) {
  return {name, "NUMERIC", length, scale, flags};
}

const ExampleSet& FirstSet() {
  // Built once, on first use, as a function-local static. Its tables carry the numbers 1, 2, 3,
  // 101, 102 and 103. KIND's key column is CHAR 50 with only the primary-key bit, unlike the
  // columns built by Key.
  static const ExampleSet set = {
      {1, "KUNDEN",
       {Key("KUNDENNR"), Char("NAME", 40), Char("VORNAME", 40), Char("STRASSE", 40), Numeric("PLZ", 5, 0, kNN),
        Char("ORT", 40)}},
      {2, "ARTIKEL", {Key("ARTIKELNR"), Char("BEZEICHNUNG", 30), Numeric("PREIS", 7, 2), Numeric("MENGE", 11)}},
      {3, "BESTELLUNG", {Key("BESTNR"), Numeric("MENGE", 8)}},
      {101, "MITARBEITER",
       {Key("MITNR"), Char("NAME", 40), Char("VORNAME", 40), Char("STRASSE", 30), Numeric("PLZ", 5),
        Char("ORT", 30)}},
      {102, "ABTEILUNG", {Key("NR"), Char("NAME", 40)}},
      {103, "KIND", {{"KNAME", "CHAR", 50, 0, kPK}, Char("VORNAME", 50)}},
  };
  return set;
}

const ExampleSet& SecondSet() {
  // Uses the same numbers 1 to 3 as the first set, with some different lengths. Here BESTELLUNG
  // also carries KUNDENNR and ARTIKELNR as plain INTEGER columns without key flags.
  static const ExampleSet set = {
      {1, "KUNDEN",
       {Key("KUNDENNR"), Char("NAME", 40), Char("VORNAME", 40), Char("STRASSE", 30), Numeric("PLZ", 5, 0, kNN),
        Char("ORT", 30)}},
      {2, "ARTIKEL", {Key("ARTIKELNR"), Char("BEZEICHNUNG", 50), Numeric("PREIS", 7, 2), Numeric("MENGE", 7)}},
      {3, "BESTELLUNG",
       {Key("BESTNR"), {"KUNDENNR", "INTEGER", 0, 0, kNone}, {"ARTIKELNR", "INTEGER", 0, 0, kNone},
        Numeric("MENGE", 8)}},
  };
  return set;
}

// The name is set directly; the short name keeps what the entity got when it was created.
void Fill(CEntity& entity, const ExampleSet& set, std::int32_t number) {
  const ExampleTable* e = FindExample(set, number);
  // A number that is not in the set leaves the name and the attributes untouched.
  if (!e) return;
  entity.setName(QString::fromLatin1(e->name));
  CAttribliste& list = entity.getAttribliste();
  for (const ExampleColumn& a : e->columns) {
    // Each attribute gets the type list of the entity's attribute list and the entity's counter.
    auto attrib = std::make_unique<CAttrib>(entity.getAttribliste().getDataBase_TypListe(), QString::fromLatin1(a.name),
                                            entity.getCounter());
    attrib->setDataTyp(QString::fromLatin1(a.typ), a.len1, a.len2);
    // Each flag is tested by its own bit. Key columns therefore set both flags, and KIND's KNAME
    // sets only the primary key.
    attrib->setPrimaryKey(a.flags & kPK);
    attrib->setNotNull(a.flags & kNN);
    // Attributes are appended after any the entity already has; nothing is cleared first.
    list.addAttrib(std::move(attrib));
  }
}

}  // namespace

void CEntity::CreateExample1(std::int32_t number) { Fill(*this, FirstSet(), number); }

void CEntity::CreateExample2(std::int32_t number) { Fill(*this, SecondSet(), number); }

}  // namespace K
