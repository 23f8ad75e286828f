/*
 * Checks the example tables that CEntity::CreateExample1 and CreateExample2 build: a call with a
 * known number renames the table and appends that example's columns, which Describe turns into
 * comparable strings. Tables come from make with the fixture's counter and catalogue, so each
 * column's data type is looked up there. The recording message service lets tests check that good
 * input reports nothing and that a type missing from the catalogue reports one error.
 */
#include <gtest/gtest.h>

#include "frame/Records.h"
#include "logical/dblfile_builders.h"
#include "logical/model/L_CAttrib.h"
#include "logical/model/L_CEntity.h"
#include "platform/RecordingMessageService.h"

using L::CEntity;

namespace {

class ExamplesTest : public ::testing::Test {
 protected:
  RecordingMessageService messages;
  // make reads this pointer at each call, so a test may assign another catalogue first, and only
  // the tables made after that see it.
  std::unique_ptr<L::CDataBase_TypListe> catalogue = dbl::LoadCatalog();
  CCounter counter;

  std::unique_ptr<CEntity> make(const QString& name) {
    return std::make_unique<CEntity>(name, true, nullptr, &counter, catalogue.get());
  }
  // One column as "NAME TYPE len,scale" and its flags: PK primary key, NN not null.
  static QStringList Describe(const CEntity& t) {
    QStringList rows;
    for (int i = 0; i < t.getAttribCount(); ++i) {
      const L::CAttrib* a = t.getAttrib(i);
      // A row reads as, say, "PREIS NUMERIC 7,2": name, type name, length and scale, then the
      // flags in the fixed order PK, NN, FK, so expected strings must keep that order.
      QString row = QString("%1 %2 %3,%4").arg(a->getName(), a->getDataTypName()).arg(a->getDatentypLen1()).arg(a->getDatentypLen2());
      if (a->getPrimaryKey()) row += " PK";
      if (a->getNotNull()) row += " NN";
      if (a->getForeignKey()) row += " FK";
      rows << row;
    }
    return rows;
  }
};

}  // namespace

TEST_F(ExamplesTest, EachExampleTableGetsItsNameAndColumns) {
  const QString address[] = {"NAME CHAR 50,0", "VORNAME CHAR 50,0", "STRASSE CHAR 50,0"};
  const struct {
    int set, number;
    QString name;
    QStringList columns;
  } cases[] = {
      {1, 1, "KUNDEN",
       {"KUNDENNR INTEGER 0,0 PK NN", address[0], address[1], address[2], "PLZ NUMERIC 5,0", "ORT CHAR 50,0"}},
      {1, 2, "ARTIKEL",
       {"ARTIKELNR INTEGER 0,0 PK NN", "BEZEICHNUNG CHAR 50,0", "PREIS NUMERIC 7,2", "MENGE NUMERIC 5,0"}},
      {1, 3, "BESTELLUNG", {"BESTNR INTEGER 0,0 PK NN", "MENGE NUMERIC 5,0"}},
      {1, 101, "MITARBEITER",
       {"MITNR INTEGER 0,0 PK NN", address[0], address[1], address[2], "PLZ NUMERIC 5,0", "ORT CHAR 50,0"}},
      {1, 102, "ABTEILUNG", {"NR INTEGER 0,0 PK NN", "NAME CHAR 50,0"}},
      {1, 103, "KIND", {"KNAME CHAR 50,0 PK", "VORNAME CHAR 50,0"}},
      {2, 1, "KUNDE",
       {"KUNDENNR INTEGER 0,0 PK NN", address[0], address[1], address[2], "PLZ NUMERIC 5,0 NN", "ORT CHAR 50,0"}},
      {2, 2, "BUCH", {"ISBN INTEGER 0,0 PK NN", "TITEL CHAR 50,0", "PREIS NUMERIC 7,2", "AUTOR CHAR 40,0"}},
      {2, 3, "BESTELLUNG", {"BESTNR INTEGER 0,0 PK NN", "ANZ NUMERIC 5,0"}},
      {2, 4, "VERKAEUFER", {"MITNR INTEGER 0,0 PK NN", address[0], address[1], "TEL CHAR 30,0"}},
      {2, 5, "RECHNUNG", {"RNR INTEGER 0,0 PK NN", "DATUM DATE 0,0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    // Each case gets a fresh table named X, so the rename and the columns are checked alone; on
    // one shared table the columns would pile up.
    auto t = make("X");
    if (c.set == 1) {
      t->CreateExample1(c.number);
    } else {
      t->CreateExample2(c.number);
    }
    EXPECT_EQ(t->getName(), c.name);
    EXPECT_EQ(Describe(*t), c.columns);
  }
  EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ExamplesTest, ShortNameStaysAndColumnsAreAppended) {
  auto t = make("KUNDEN");
  t->CreateExample2(1);
  EXPECT_EQ(t->getName(), "KUNDE");
  // The short name stays the lowercase form of the name the table was made with, while the example
  // renames the table.
  EXPECT_EQ(t->getKurzName(), "kunden");
  auto twice = make("T");
  twice->CreateExample1(1);
  twice->CreateExample1(1);
  // Set 1, number 1 has six columns; the second call appends them again, 6 + 6 = 12, rather than
  // replacing them.
  EXPECT_EQ(twice->getAttribCount(), 12);
}

TEST_F(ExamplesTest, UnknownNumbersChangeNothing) {
  for (const int number : {0, 4, 100, 104, -1}) {
    auto t = make("T");
    t->CreateExample1(number);
    // 4 is a known number in set 2, so 6 is used there instead.
    t->CreateExample2(number == 4 ? 6 : number);
    EXPECT_EQ(t->getName(), "T");
    EXPECT_EQ(t->getAttribCount(), 0);
  }
}

TEST_F(ExamplesTest, AMissingTypeTakesTheFallbackWithItsMessage) {
  dbl::Catalog noDate;
  noDate.types = {{"INTEGER", T_INT}, {"VARCHAR", T_VSTRING}, {"CHAR", T_STRING}, {"NUMERIC", T_NUMERIC}};
  catalogue = dbl::LoadCatalog(noDate);
  auto t = make("R");
  t->CreateExample2(5);
  ASSERT_EQ(t->getAttribCount(), 2);
  // DATUM falls back to VARCHAR, and the only message names the missing type.
  EXPECT_EQ(t->getAttrib(1)->getDataTypName(), "VARCHAR");
  EXPECT_EQ(messages.texts(), QStringList({"Modul CAttrib, Methode setDBS_DataTyp\r\nFehlerhafter Datentyp: DATE"}));
}
