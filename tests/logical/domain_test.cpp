/*
 * Checks how a domain chooses its catalogue entry. At construction it looks up CHAR. If CHAR is
 * missing, it falls back to index 0 with the string code and reports an error. setDBS_DataTyp
 * upper-cases the name before the same lookup.
 */
#include <gtest/gtest.h>

#include "frame/Records.h"
#include "logical/model/L_CDomain.h"
#include "logical/object_catalog.h"
#include "platform/RecordingMessageService.h"

using Entry = RecordingMessageService::Entry;

TEST(Domain, StartsAsCharOrFallsBackToEntryZeroWithTheStringCode) {
  struct Case {
    const char* what;
    std::unique_ptr<L::CDataBase_TypListe> catalogue;
    std::int32_t index, code;
    QList<Entry> messages;
  };
  Case cases[] = {
      {"with CHAR", MakeCatalog({{"INTEGER", T_INT}, {"CHAR", T_STRING}}), 1, T_STRING, {}},
      {"without CHAR", MakeCatalog({{"INTEGER", T_INT}, {"TEXT", T_MEMO}}), 0, T_STRING,
       {{"error", "Fehler", "Fehlerhafter Datentyp: CHAR"}}},
      {"lower-case entry", MakeCatalog({{"INTEGER", T_INT}, {"char", T_STRING}}), 0, T_STRING,
       {{"error", "Fehler", "Fehlerhafter Datentyp: CHAR"}}},
  };
  for (Case& c : cases) {
    RecordingMessageService messages;
    CCounter counter;
    // The counter starts at 40, so the expected ID of 41 shows that the domain advances it before
    // taking its value.
    counter.setValue(40);
    L::CDomain domain(c.catalogue.get(), "Domain_1", &counter);
    EXPECT_EQ(domain.getTyp(), L::kTypDomain) << c.what;
    EXPECT_EQ(domain.getObject_ID(), 41) << c.what;
    EXPECT_EQ(domain.getDataTypIndex(), c.index) << c.what;
    EXPECT_EQ(domain.getDataTypID(), c.code) << c.what;
    // A new domain starts with length 50 and scale 0.
    EXPECT_EQ(domain.getDatentypLen1(), 50) << c.what;
    EXPECT_EQ(domain.getDatentypLen2(), 0) << c.what;
    EXPECT_EQ(domain.getBeschreibung(), "") << c.what;
    EXPECT_EQ(domain.getToDo(), "") << c.what;
    EXPECT_EQ(messages.entries(), c.messages) << c.what;
  }
}

TEST(Domain, TypeNameIsUpperCasedBeforeTheLookUp) {
  auto catalogue = MakeCatalog({{"INTEGER", T_INT}, {"CHAR", T_STRING}, {"FLOAT", T_FLOAT}});
  CCounter counter;
  L::CDomain domain(catalogue.get(), "Domain_1", &counter);
  RecordingMessageService messages;

  // "float" becomes FLOAT, found at index 2.
  domain.setDBS_DataTyp("float", 8, 3);
  EXPECT_EQ(domain.getDataTypIndex(), 2);
  EXPECT_EQ(domain.getDataTypID(), T_FLOAT);

  // An unknown name keeps its spelling in the message; length and scale are stored anyway.
  domain.setDBS_DataTyp("Bigint", 12, 4);
  // The fallback keeps index 0, whose entry is INTEGER, while the code is set to T_STRING, so
  // index and code no longer match the same entry.
  EXPECT_EQ(domain.getDataTypIndex(), 0);
  EXPECT_EQ(domain.getDataTypID(), T_STRING);
  EXPECT_EQ(domain.getDatentypLen1(), 12);
  EXPECT_EQ(domain.getDatentypLen2(), 4);
  EXPECT_EQ(messages.texts(), QStringList{"Fehlerhafter Datentyp: Bigint"});
}
