/*
 * Tests L::CAttrib, the column attribute: what a new one holds, and how a type name is resolved in
 * the catalogue and reported when it is not. It also covers the length and type texts, the default
 * value as text, and the split between Assign and AssignData. The fixture gives each test a full
 * catalogue, an object counter and a RecordingMessageService that collects every message the class
 * emits. Tests can then assert both the values and the exact message texts, including that none
 * came. Fields and Only turn an attribute into "name=value" lines and filter them, so two
 * attributes compare field by field.
 */
#include <gtest/gtest.h>

#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "logical/attrib_records.h"
#include "logical/model/L_CAttrib.h"
#include "logical/object_catalog.h"
#include "platform/IOError.h"
#include "platform/RecordingMessageService.h"
#include "support/ByteBuilder.h"

using L::CAttrib;
using Entry = RecordingMessageService::Entry;

namespace {

// Every field with a getter, as "name=value" lines, so two attributes compare field by field.
QStringList Fields(const CAttrib& a) {
  QStringList f;
  auto add = [&](const char* n, const QString& v) { f << QString::fromLatin1(n) + u'=' + v; };
  // Seventeen significant digits print any double so it reads back unchanged, so two fields
  // compare equal only when their values are.
  auto num = [&](const char* n, double v) { add(n, QString::number(v, 'g', 17)); };
  add("Name", a.getName());
  num("Object_ID", a.getObject_ID());
  num("Typ", a.getTyp());
  num("ForeignKey_Attrib_ID", a.getForeignKey_Attrib_ID());
  num("ForeignKey_Entity_ID", a.getForeignKey_Entity_ID());
  num("Relation_ID", a.getRelation_ID());
  num("LinkedRelation_ID", a.getLinkedRelation_ID());
  num("DataTypIndex", a.getDataTypIndex());
  num("DataTypID", a.getDataTypID());
  num("Domain", a.getDomain());
  num("Len1", a.getDatentypLen1());
  num("Len2", a.getDatentypLen2());
  num("NotNull", a.getNotNull());
  num("PrimaryKey", a.getPrimaryKey());
  num("ForeignKey", a.getForeignKey());
  add("Formel", a.getFormel());
  num("DataTypIndexComputedBy", a.getDataTypIndexComputedBy());
  num("DataTypIDComputedBy", a.getDataTypIDComputedBy());
  num("Len1ComputedBy", a.getDatentypLen1ComputedBy());
  num("Len2ComputedBy", a.getDatentypLen2ComputedBy());
  num("HasDefault", a.getHasDefault());
  num("DefaultInt", a.getDefaultInt());
  num("DefaultFloat", a.getDefaultFloat());
  add("DefaultStr", a.getDefaultStr());
  num("DefaultNumeric", a.getDefaultNumeric());
  // The 64-bit default goes through double only so it can share the numeric printer.
  num("DefaultInt64", double(a.getDefaultInt64()));
  add("Beschreibung", a.getBeschreibung());
  add("ToDo", a.getToDo());
  num("Identity", a.getIdentity());
  num("AutoIncrement", a.getAutoIncrement());
  num("IdentityStart", a.getIdentityStart());
  num("IdentityIncrement", a.getIdentityIncrement());
  num("Check", a.getCheck());
  add("CheckName", a.getCheckName());
  add("CheckText", a.getCheckText());
  num("Unique", a.getUnique());
  add("UniqueName", a.getUniqueName());
  return f;
}

// Keeps the lines whose text before the first '=' is one of names, in the order of fields, so two
// filtered lists compare line by line.
QStringList Only(const QStringList& fields, const QStringList& names) {
  QStringList out;
  for (const QString& line : fields)
    if (names.contains(line.section(u'=', 0, 0))) out << line;
  return out;
}

// An attribute whose every field differs from a new one.
void FillAll(CAttrib& a) {
  // Each value is chosen to differ from a new attribute made by the fixture, which has the name
  // "SPALTE", VARCHAR 50 and zeroed ids.
  a.setName("ZIELFELD");
  a.setObject_ID(900);
  a.setForeignKey_Attrib_ID(901);
  a.setForeignKey_Entity_ID(902);
  a.setRelation_ID(903);
  a.setLinkedRelation_ID(904);
  a.setDBS_DataTyp("DECIMAL", 9, 2);
  a.setNotNull(true);
  a.setPrimaryKey(true);
  a.setForeignKey(true);
  a.setFormel("A+B");
  a.setDBS_DataTyp2("INTEGER", 4, 1);
  a.setDefaultInt(5);
  a.setDefaultFloat(1.5);
  a.setDefaultStr("x");
  a.setDefaultNumeric(2.25);
  a.setDefaultInt64(7);
  a.setBeschreibung("B");
  a.setToDo("T");
  a.setIdentity(true);
  a.setAutoIncrement(true);
  a.setIdentityStart(100);
  a.setIdentityIncrement(10);
  a.setCheck(true);
  a.setCheckName("CC");
  a.setCheckText("CHECK (X>0)");
  a.setUnique(true);
  a.setUniqueName("UC");
}

class AttribTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  std::unique_ptr<L::CDataBase_TypListe> catalogue = MakeFullCatalog();
  CCounter counter;
  // Each call draws a new object number from the shared counter; length 50 and scale 0 are set
  // with the given type name.
  std::unique_ptr<CAttrib> make(const char* typ = "VARCHAR") {
    auto a = std::make_unique<CAttrib>(catalogue.get(), "SPALTE", &counter);
    a->setDBS_DataTyp(typ, 50, 0);
    return a;
  }
};

}  // namespace

TEST_F(AttribTest, NewAttributeTakesTheDefaultStringTypeAndTheNextNumber) {
  // The constructor takes the counter's value plus one, so 9 gives the object id 10.
  counter.setValue(9);
  CAttrib a(catalogue.get(), "KNR", &counter);
  EXPECT_EQ(a.getTyp(), 1001);
  EXPECT_EQ(a.getObject_ID(), 10);
  EXPECT_EQ(a.getDataTypName(), "VARCHAR");
  EXPECT_EQ(a.getDataTypID(), T_VSTRING);
  EXPECT_EQ(a.getDatentypLen1(), 50);
  EXPECT_EQ(a.getDatentypLen2(), 0);
  EXPECT_EQ(a.getDataTypIndexComputedBy(), -1);
  EXPECT_EQ(a.getRecordVersion(), 5);
  EXPECT_EQ(a.getRelation_ID(), 0);
  EXPECT_EQ(a.getForeignKey_Attrib_ID(), 0);
  // A new attribute has record version 5, no computed-by type (index -1) and all key and default
  // flags clear, and emits no message.
  EXPECT_FALSE(a.getNotNull() || a.getPrimaryKey() || a.getForeignKey() || a.getHasDefault());
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(AttribTest, TypeLookUpAndItsFallbacks) {
  const QString unknown =
      QStringLiteral("Modul CAttrib, Methode setDBS_DataTyp\r\nFehlerhafter Datentyp: ");
  struct Case {
    std::initializer_list<TDataTyp> types;
    const char* name;
    std::int32_t index, code;
    QStringList messages;
  };
  // Exact names are found after upper-casing, and an exact entry wins over another with the same
  // code. A name not in the catalogue but of a known code, like "numeric", silently takes the
  // first entry with that code. An unknown name reports an error and takes the first string-type
  // entry, or -1 if none, with the string code.
  const Case cases[] = {
      {{{"INTEGER", T_INT}, {"CHAR", T_STRING}}, "char", 1, T_STRING, {}},
      // Upper case by the code page: ä pairs with Ä, ß stays ß.
      {{{"INTEGER", T_INT}, {"STRAßE", T_STRING}, {"MÄRZ", T_DATE}}, "straße", 1, T_STRING, {}},
      {{{"INTEGER", T_INT}, {"STRAßE", T_STRING}, {"MÄRZ", T_DATE}}, "märz", 2, T_DATE, {}},
      {{{"INTEGER", T_INT}, {"DECIMAL", T_NUMERIC}, {"NUMBER", T_NUMERIC}}, "numeric", 1, T_NUMERIC, {}},
      {{{"DECIMAL", T_NUMERIC}, {"NUMERIC", T_NUMERIC}}, "NUMERIC", 1, T_NUMERIC, {}},
      // The first string type is taken with the string code, whatever its own code.
      {{{"INTEGER", T_INT}, {"TEXT", T_VSTRING}, {"CHAR", T_STRING}}, "Bigint", 1, T_STRING,
       {unknown + "Bigint"}},
      {{{"INTEGER", T_INT}}, "NUMERIC", -1, T_STRING, {unknown + "NUMERIC"}},
      // An entry stored in lower case is never found.
      {{{"INTEGER", T_INT}, {"varchar", T_VSTRING}}, "VARCHAR", 1, T_STRING, {unknown + "VARCHAR"}},
  };
  for (const Case& c : cases) {
    auto cat = MakeCatalog(c.types);
    // Each case builds its own catalogue and attribute; the constructor's default type lookup may
    // emit messages of its own, so they are cleared before the call under test.
    CAttrib a(cat.get(), "A", &counter);
    messages.clear();
    // Length 10 and scale 3 are kept in every case, even when the name is unknown.
    a.setDBS_DataTyp(c.name, 10, 3);
    EXPECT_EQ(a.getDataTypIndex(), c.index) << c.name;
    EXPECT_EQ(a.getDataTypID(), c.code) << c.name;
    EXPECT_EQ(a.getDatentypLen1(), 10) << c.name;
    EXPECT_EQ(a.getDatentypLen2(), 3) << c.name;
    EXPECT_EQ(messages.texts(), c.messages) << c.name;
  }
}

TEST_F(AttribTest, ComputedByTypeIsLookedUpSilently) {
  auto aOwner = make();
  CAttrib& a = *aOwner;
  // A lower-case computed-by name resolves like the column type does; index 3 of the full
  // catalogue is the DECIMAL entry.
  a.setDBS_DataTyp2("numeric", 7, 2);
  EXPECT_EQ(a.getDataTypIndexComputedBy(), 3);  // DECIMAL
  EXPECT_EQ(a.getDataTypIDComputedBy(), T_NUMERIC);
  // An empty name clears index and code to -1 yet still stores the lengths, and reports nothing.
  a.setDBS_DataTyp2("", 4, 1);
  EXPECT_EQ(a.getDataTypIndexComputedBy(), -1);
  EXPECT_EQ(a.getDataTypIDComputedBy(), -1);
  EXPECT_EQ(a.getDatentypLen1ComputedBy(), 4);
  EXPECT_EQ(a.getDatentypLen2ComputedBy(), 1);
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(AttribTest, LengthTextsAndTypeTextByCode) {
  struct Case {
    const char* typ;
    std::int32_t mode;
    const char* len1;
    const char* len2;
    const char* text;
  };
  // The mode picks the text form: modes 1 and 3 give the short forms ("INT", "VAR", "DECIM"),
  // modes 0 and 4 the full names. Length texts are empty for types without a length; MONEY shows
  // "X" and "4" whatever lengths were set.
  const Case cases[] = {
      {"INTEGER", 1, "", "", "INT"},
      {"VARCHAR", 1, "7", "", "VAR (7)"},
      {"VARCHAR", 4, "7", "", "VARCHAR (7)"},
      {"CHAR", 2, "7", "", "CHAR (7)"},
      {"DECIMAL", 3, "7", "2", "DECIM (7,2)"},
      {"DECIMAL", 0, "7", "2", "DECIMAL (7,2)"},
      {"NUMBER", 4, "7", "", "NUMBER (7)"},
      {"MONEY", 4, "X", "4", "MONEY (X,4)"},
      {"FLOAT", 4, "", "", "FLOAT"},
      {"DATE", 4, "", "", "DATE"},
      {"MEMO", 2, "", "", "MEMO"},
  };
  for (const Case& c : cases) {
    auto aOwner = make(c.typ);
    CAttrib& a = *aOwner;
    // make already set the type with 50 and 0; setting it again with 7 and 2 makes the texts show
    // the new lengths.
    a.setDBS_DataTyp(c.typ, 7, 2);
    EXPECT_EQ(a.getStringDatentypLen1(), c.len1) << c.typ;
    EXPECT_EQ(a.getStringDatentypLen2(), c.len2) << c.typ;
    EXPECT_EQ(a.getDataTypText(c.mode), c.text) << c.typ << " " << c.mode;
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(AttribTest, UnknownTypeCodeGivesErrorTexts) {
  auto aOwner = make("STRANGE");
  CAttrib& a = *aOwner;
  // Later expectations rely on an unknown name giving code 99, so the test stops here if it does
  // not.
  ASSERT_EQ(a.getDataTypID(), 99);
  a.setDefaultStr("x");
  EXPECT_EQ(a.getStringDatentypLen1(), "ERROR");
  EXPECT_EQ(a.getStringDatentypLen2(), "");
  EXPECT_EQ(a.getDefaultString(false), "ERROR");
  // Each of the three calls logs one error in call order, even getStringDatentypLen2, which still
  // returns an empty text.
  EXPECT_EQ(messages.entries(),
            (QList<Entry>{
                {"error", "Fehler",
                 "Fehlerhafte Case-Anweisung in Modul L_CAttrib, Methode getStringDatentypLen1\r\n_TypIndex: 99"},
                {"error", "Fehler",
                 "Fehlerhafte Case-Anweisung in Modul L_CAttrib, Methode getStringDatentypLen2\r\n_TypIndex: 99"},
                {"error", "Fehler",
                 "Fehlerhafter Index in der Case-Bedingung, Modul CAttrib, Methode getDefaultString"}}));
}

// The text by type code is the default's own; here the column's code is what picks the slot.
TEST_F(AttribTest, DefaultStringByCode) {
  struct Case {
    const char* typ;
    void (*set)(CAttrib&);
    bool quote;
    const char* expected;
  };
  // The quote flag wraps string defaults in apostrophes and doubles any inside, as 'O''Neil'
  // shows. MONEY returns its text "1,5" unquoted, and COUNTER returns nothing. INTEGER reads its
  // integer slot, so a string default gives "0". A cleared HasDefault gives an empty text.
  const Case cases[] = {
      {"NUMBER", [](CAttrib& a) { a.setDefaultInt(7); }, true, "7"},
      {"DECIMAL", [](CAttrib& a) { a.setDefaultNumeric(12.5); }, false, "12.5"},
      {"CHAR", [](CAttrib& a) { a.setDefaultStr("O'Neil"); }, true, "'O''Neil'"},
      {"MONEY", [](CAttrib& a) { a.setDefaultStr("1,5"); }, true, "1,5"},
      {"COUNTER", [](CAttrib& a) { a.setDefaultInt(3); }, true, ""},
      {"INTEGER", [](CAttrib& a) { a.setDefaultStr("x"); }, true, "0"},
      {"CHAR", [](CAttrib& a) { a.setDefaultStr("x"); a.setHasDefault(false); }, true, ""},
  };
  for (const Case& c : cases) {
    auto aOwner = make(c.typ);
    CAttrib& a = *aOwner;
    c.set(a);
    EXPECT_EQ(a.getDefaultString(c.quote), c.expected) << c.typ;
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(AttribTest, AssignCopiesEverythingAndAssignDataOnlyTheColumnData) {
  auto sourceOwner = make();
  CAttrib& source = *sourceOwner;
  // Loading the record first sets fields no setter reaches, such as the domain flag; FillAll then
  // overwrites every settable field.
  BinReader reader(AttribRecord(5));  // the only way to a set domain flag
  source.LoadFromFile(reader);
  FillAll(source);
  // These are the fields AssignData must leave untouched: name, ids, links and key flags.
  const QStringList identity = {"Name", "Object_ID", "Typ", "ForeignKey_Attrib_ID",
                                "ForeignKey_Entity_ID", "Relation_ID", "LinkedRelation_ID",
                                "PrimaryKey", "ForeignKey"};

  auto wholeOwner = make();
  CAttrib& whole = *wholeOwner;
  whole.Assign(source);
  // Assign makes the whole field list equal, identity included.
  EXPECT_EQ(Fields(whole), Fields(source));

  auto dataOwner = make();
  CAttrib& data = *dataOwner;
  const QStringList before = Fields(data);
  data.AssignData(source);
  const QStringList after = Fields(data);
  // AssignData leaves the target's own identity fields as they were before the call.
  EXPECT_EQ(Only(after, identity), Only(before, identity));
  QStringList dataNames;
  // Every field not in the identity list counts as column data.
  for (const QString& line : after)
    if (!identity.contains(line.section(u'=', 0, 0))) dataNames << line.section(u'=', 0, 0);
  // All column-data fields end equal to the source's.
  EXPECT_EQ(Only(after, dataNames), Only(Fields(source), dataNames));
  // Every column-data field really differs from a new attribute's, so the check above bites.
  for (const QString& n : dataNames) EXPECT_NE(Only(before, {n}), Only(after, {n})) << n.toStdString();
}

TEST_F(AttribTest, DomainNameIsEmptyWhileTheFlagIsClear) {
  // A new attribute's domain flag is clear, so no domain name is given.
  EXPECT_EQ(make()->getDomainName(), "");
}
