// Name services of both catalogues: making valid names, length checks, reserved words, bad indexes.
#include <gtest/gtest.h>

#include "catalog/K_DataBase_TypListe.h"
#include "catalog/L_DataBase_TypListe.h"
#include "catalog/NewEntityName.h"
#include "catalog/TypedName.h"
#include "frame/ModelFileValues.h"
#include "platform/RecordingMessageService.h"
#include "support/ByteBuilder.h"
#include "support/QStringPrinter.h"
#include "support/ScopedDefDir.h"

namespace {

using Entry = RecordingMessageService::Entry;

// A logical catalogue from a version-5 block with the given syntax, length and words.
L::CDataBase_TypListe Logical(bool blanks, const QString& bracketBegin, const QString& bracketEnd, int maxLength,
                              const QStringList& words) {
  ByteBuilder b;
  // The fields before and after maxLength stay fixed here; only the blanks flag, the bracket pair,
  // maxLength and the reserved words change from test to test.
  b.i32(5).str("Test-DBF").str("").b(false).i32(0).b(false).b(false).b(false).b(false).i32(maxLength).i32(0).i32(0);
  // A single data type, VARCHAR with code T_VSTRING, so index 0 is the only valid type index of
  // this catalogue, as the bad-index test relies on.
  b.i32(1).str("VARCHAR").i32(T_VSTRING);
  b.str("'").str(bracketBegin).str(bracketEnd).str("/*").str("*/").str("").str(";").str(";").b(blanks);
  // The count goes before the words so LoadFromFile knows how many strings to read; an empty list
  // writes 0 and no strings.
  b.i32(static_cast<std::int32_t>(words.size()));
  for (const QString& w : words) b.str(w);
  BinReader r(b.bytes());
  L::CDataBase_TypListe c;
  c.LoadFromFile(r);
  return c;
}

// Same layout as LoadTypes in the attribute dialog test, but with the type count, the third zero
// after maxLength, left at 0, so this catalogue has no data types and even getDataTyp(0) is out of
// range on it.
K::CDataBase_TypListe Generic(int maxLength, const QStringList& words) {
  ByteBuilder b;
  b.i32(1).i32(maxLength).i32(0).i32(0).i32(0).i32(static_cast<std::int32_t>(words.size()));
  for (const QString& w : words) b.str(w);
  BinReader r(b.bytes());
  K::CDataBase_TypListe k;
  k.LoadFromFile(r);
  return k;
}

// Expected box for a reserved word; RunNameCases passes the upper-cased result, so "select" is
// reported as SELECT.
Entry ReservedBox(const QString& word) {
  return {"error", "Fehler",
          "Fehler in der Namensgebung,\r\nder gewählte Name wird intern in der Datenbank verwendet\r\n" + word};
}

// One row of a name table: the input, the expected return, the text left in the variable
// afterwards, and whether exactly one reserved-word box is expected rather than none.
struct NameCase {
  QString in;
  bool ok;
  QString out;
  bool reservedBox;
};

template <class Catalogue>
void RunNameCases(const Catalogue& c, std::initializer_list<NameCase> cases) {
  for (const NameCase& nc : cases) {
    SCOPED_TRACE(nc.in.toStdString());
    // A new recorder per row, so boxes from one row are not counted in the next.
    RecordingMessageService messages;
    QString name = nc.in;
    // MakeValidName edits its argument in place, so the copy in name is what gets compared with
    // out.
    EXPECT_EQ(c.MakeValidName(name), nc.ok);
    EXPECT_EQ(name, nc.out);
    EXPECT_EQ(messages.entries(), nc.reservedBox ? QList<Entry>{ReservedBox(nc.out)} : QList<Entry>{});
  }
}

// Built from UTF-8 so the umlaut and the sharp s reach the code intact; it comes out as GROESSE.
const QString kUmlauts = QString::fromUtf8("Größe");

}  // namespace

TEST(MakeValidName, LogicalWithoutNameBrackets) {
  // "COLUMN " carries a trailing blank, and "column" is accepted below, so the stored word with
  // its blank does not match the cleaned name.
  const auto c = Logical(false, "", "", 31, {"SELECT", "COLUMN "});
  // Traced rows: hyphens are dropped and blanks become underscores ("Kunden-Nr 1" to KUNDENNR_1),
  // runs of blanks and underscores shrink to one, umlauts are spelled out but é is dropped ("café"
  // to CAF), and a leading hyphen goes before the first-letter check. A rejected name stays as
  // typed, except a reserved word, which comes back upper-cased with its box; "selection" shows
  // that only whole words match.
  RunNameCases(c, {
                      {"Kunden-Nr 1", true, "KUNDENNR_1", false},
                      {kUmlauts, true, "GROESSE", false},
                      {QString::fromUtf8("Übung äöü"), true, "UEBUNG_AEOEUE", false},
                      {"a - b", true, "A_B", false},
                      {"a__ _b", true, "A_B", false},
                      {"-abc", true, "ABC", false},
                      {QString::fromUtf8("café"), true, "CAF", false},
                      {"", false, "", false},
                      {"1abc", false, "1abc", false},
                      {" abc", false, " abc", false},
                      {"_abc", false, "_abc", false},
                      {"!?%", false, "!?%", false},
                      {"select", false, "SELECT", true},
                      {"Select", false, "SELECT", true},
                      {"selection", true, "SELECTION", false},
                      {"column", true, "COLUMN", false},
                  });
}

TEST(MakeValidName, LogicalBlanksNeedBothBrackets) {
  // With blanks allowed and both brackets set, blanks inside the name stay, even two in a row, but
  // a leading blank still fails the first-letter rule.
  RunNameCases(Logical(true, "[", "]", 31, {}), {{"Kunden Nr", true, "KUNDEN NR", false},
                                                 {"a  b", true, "A  B", false},
                                                 {" a", false, " a", false}});
  // A begin bracket without an end bracket is not enough: the blank turns into an underscore.
  RunNameCases(Logical(true, "[", "", 31, {}), {{"Kunden Nr", true, "KUNDEN_NR", false}});
  // Both brackets with the blanks flag off also give an underscore.
  RunNameCases(Logical(false, "[", "]", 31, {}), {{"Kunden Nr", true, "KUNDEN_NR", false}});
}

TEST(MakeValidName, GenericAlwaysTurnsBlanksIntoUnderscores) {
  // ß is spelled out as SS, the period is dropped and two blanks give one underscore; a leading
  // digit or underscore rejects the name and leaves it unchanged.
  RunNameCases(Generic(30, {"SELECT"}), {
                                            {QString::fromUtf8("Größe der Straße"), true, "GROESSE_DER_STRASSE", false},
                                            {"Kunden-Nr.", true, "KUNDENNR", false},
                                            {"a  b", true, "A_B", false},
                                            {"1. Kunde", false, "1. Kunde", false},
                                            {"_Kunde", false, "_Kunde", false},
                                            {"select", false, "SELECT", true},
                                            {"Kunde", true, "KUNDE", false},
                                        });
}

// The limit comes from maxLength 31: exactly 31 characters pass without a box, 32 fail.
TEST(CheckNameLength, LogicalAtTheLimitAndOnePast) {
  const auto c = Logical(false, "", "", 31, {});
  RecordingMessageService messages;
  const QString at(31, QLatin1Char('A'));
  const QString past = at + "B";
  // The first argument picks the box kind: true records a "warning", false (the Entity call below)
  // a "window", with the same text.
  EXPECT_TRUE(c.CheckNameLength(true, "Relations", at));
  EXPECT_TRUE(messages.entries().isEmpty());
  EXPECT_FALSE(c.CheckNameLength(true, "Relations", past));
  EXPECT_FALSE(c.CheckNameLength(false, "Entity", past));
  // Both boxes end with the original name and the name cut to the limit, so the 32-character name
  // is shown next to its first 31 characters.
  const QString tail = "\r\nOriginal  Name: " + past + "\r\ngekürzter Name: " + at;
  EXPECT_EQ(messages.entries(),
            QList<Entry>({{"warning", "Prüfung der Namenslänge", "Der Relations-Name darf maximal 31 Zeichen lang sein:" + tail},
                          {"window", "Prüfung der Namenslänge", "Der Entity-Name darf maximal 31 Zeichen lang sein:" + tail}}));
}

// The generic catalogue words its notice differently: no colon after the limit, and both names are
// labelled "Name:".
TEST(CheckNameLength, GenericAtTheLimitAndOnePast) {
  const auto k = Generic(30, {});
  RecordingMessageService messages;
  const QString at(30, QLatin1Char('x'));
  EXPECT_TRUE(k.CheckNameLength(true, "Attribut", at));
  EXPECT_FALSE(k.CheckNameLength(true, "Attribut", at + "y"));
  EXPECT_EQ(messages.entries(),
            QList<Entry>({{"warning", "Prüfung der Namenslänge",
                           "Der Attribut-Name darf maximal 30 Zeichen lang sein\r\nName: " + at + "y\r\nName: " + at}}));
}

TEST(TakeTypedName, TrimsCleansAndMeasuresOnBothSides) {
  struct Case {
    QString in;
    TypedName result;
    QString out;
    int boxes;
  };
  const QString tooLong = "kunde " + QString(30, QLatin1Char('x'));
  // Only a taken name is written back, trimmed and cleaned; Invalid and TooLong leave the text
  // exactly as passed, trailing blank included. tooLong cleans to KUNDE_ plus 30 X, 36 characters,
  // over both limits.
  const std::initializer_list<Case> cases = {
      {"kunde ", TypedName::Taken, "KUNDE", 0},
      {"  ch knr ", TypedName::Taken, "CH_KNR", 0},
      {" 1abc", TypedName::Invalid, " 1abc", 0},
      {"", TypedName::Invalid, "", 0},
      {"select ", TypedName::Invalid, "select ", 1},
      {tooLong, TypedName::TooLong, tooLong, 1},
  };
  const auto l = Logical(false, "", "", 31, {"SELECT"});
  const auto k = Generic(30, {"SELECT"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.toStdString());
    RecordingMessageService messages;
    QString ln = c.in, kn = c.in;
    EXPECT_EQ(TakeTypedName(l, ln, "Entity"), c.result);
    EXPECT_EQ(TakeTypedName(k, kn, "Attribut"), c.result);
    EXPECT_EQ(ln, c.out);
    EXPECT_EQ(kn, c.out);
    // Each row runs both catalogues, so each expected box is counted twice.
    EXPECT_EQ(messages.entries().size(), 2 * c.boxes);
  }
}

// A new entity's name is asked for again until the catalogue takes it, on both sides.
TEST(AskNewEntityName, AskedAgainUntilTheCatalogueTakesTheName) {
  const auto check = [](const auto& catalogue) {
    RecordingMessageService messages;
    // Answers come in this order: "1abc" fails the first-letter rule, "kundenkartei" has 12
    // characters against a limit of 5 and gets the length box, and " kunde " is trimmed to KUNDE,
    // exactly 5, and taken. That gives three prompts with the two boxes between them.
    for (const char* answer : {"1abc", "kundenkartei", " kunde "}) messages.answerText(answer);
    EXPECT_EQ(AskNewEntityName(catalogue), "KUNDE");
    const QList<Entry> asked = messages.entries();
    ASSERT_EQ(asked.size(), 5);
    for (int i : {0, 2, 4}) EXPECT_EQ(asked[i], (Entry{"name", "Entity-Namen", "Bitte den Namen eingeben"}));
    EXPECT_EQ(asked[1], (Entry{"error", "Fehler", "Der Entity-Name muss mit einem Buchstaben beginnen"}));
    EXPECT_EQ(asked[3].caption, "Prüfung der Namenslänge");
    messages.clear();
    // All three queued answers are used up, so the call is expected to return an empty name.
    EXPECT_EQ(AskNewEntityName(catalogue), "");  // cancelled
  };
  check(Logical(false, "", "", 5, {}));
  check(Generic(5, {}));
}

// A catalogue that never loaded a block takes only the empty name; these lines also pin its
// default string type, its missing string type index (-1), its quote and its terminator.
TEST(CheckNameLength, NewCataloguesRefuseEveryNonEmptyName) {
  RecordingMessageService messages;
  const L::CDataBase_TypListe l;
  const K::CDataBase_TypListe k;
  EXPECT_TRUE(l.CheckNameLength(true, "Entity", ""));
  EXPECT_FALSE(l.CheckNameLength(true, "Entity", "A"));
  EXPECT_TRUE(k.CheckNameLength(true, "Attribut", ""));
  EXPECT_FALSE(k.CheckNameLength(true, "Attribut", "A"));
  EXPECT_EQ(l.getDefaultStringTyp(), "VARCHAR");
  EXPECT_EQ(k.getDefaultStringTyp(), "CHAR");
  EXPECT_EQ(l.getFirstStringTypIndex(), -1);
  EXPECT_EQ(l.getQuote(), "'");
  EXPECT_EQ(l.getTerminator(), ";");
}

TEST(CheckReservedWord, HashedAnswersEqualAScanOfTheList) {
  ScopedDefDir dir;
  RecordingMessageService messages;
  L::CDataBase_TypListe c;
  // The word list comes from db2.def as written into the scoped folder, not from a fixed list in
  // the test.
  c.LoadFromDefFile(dir.path("db2.def"));
  QStringList words, probes;
  for (int i = 0; i < c.getReservedWordCount(); ++i) words << c.getReservedWord(i);
  // Five probes per word: as stored, lower case, with a trailing blank, trimmed, and without its
  // last character, so case, blanks and prefixes are all compared.
  for (const QString& w : words) probes << w << w.toLower() << w + " " << w.trimmed() << w.left(w.size() - 1);
  for (const QString& p : probes) {
    // CheckReservedWord returns true when the name is free, so the expected answer is the negation
    // of a plain upper-case lookup in the word list.
    const bool scan = !words.contains(p.toUpper());
    EXPECT_EQ(c.CheckReservedWord(p), scan) << p.toStdString();
  }
}

TEST(CatalogueIndexes, BadIndexesGiveTheBoxAndTheNeutralResult) {
  const auto c = Logical(false, "", "", 31, {"SELECT"});
  const auto k = Generic(30, {"SELECT"});
  RecordingMessageService messages;
  TDataTyp t;
  // The overload with an out parameter fills the neutral type "Error" with code -1 for an index
  // before the start.
  c.getDataTyp(-1, t);
  EXPECT_EQ(t, (TDataTyp{"Error", -1}));
  // This generic catalogue has no types at all, so index 0 already gives the box.
  EXPECT_EQ(k.getDataTyp(0), (TDataTyp{"Error", -1}));
  // One reserved word is loaded, so index 1 is one past the end and the fallback word comes back.
  EXPECT_EQ(c.getReservedWord(1), "XXXXXXXX");
  EXPECT_EQ(k.getReservedWord(-1), "XXXXXXXX");
  // A valid index gives the loaded type and adds no box, as the list below shows.
  EXPECT_EQ(c.getDataTyp(0), (TDataTyp{"VARCHAR", T_VSTRING}));
  const QString typ = "Falscher Parameter in Modul CDataTyp, Methode getDataTyp: ";
  const QString word = "Falscher Parameter in Modul CDataTyp, Methode getReservedWord: ";
  // One error box per bad call, in call order, each ending with the index that was passed.
  EXPECT_EQ(messages.entries(), QList<Entry>({{"error", "Fehler", typ + "-1"},
                                              {"error", "Fehler", typ + "0"},
                                              {"error", "Fehler", word + "1"},
                                              {"error", "Fehler", word + "-1"}}));
}

TEST(CatalogueLookups, FirstEntryByNameAndByCode) {
  ScopedDefDir dir;
  L::CDataBase_TypListe c;
  c.LoadFromDefFile(dir.path("oracle2.def"));
  // Lookup by name is case-sensitive: "varchar" is not found although VARCHAR is.
  EXPECT_EQ(c.getDataTypIndex("VARCHAR"), 10);
  EXPECT_EQ(c.getDataTypIndex("varchar"), -1);
  // Lookup by code returns the lowest index carrying that code.
  EXPECT_EQ(c.getFirstDataTypIndexOfCode(T_NUMERIC), 13);  // DEC before NUMBER
  // -1 for a code that no type of the file carries.
  EXPECT_EQ(c.getFirstDataTypIndexOfCode(T_BOOL), -1);
  EXPECT_TRUE(c.hasDataTypCode(T_BLOB));
  EXPECT_FALSE(c.hasDataTypCode(T_MEMO));
}
