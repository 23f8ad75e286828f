/*
 * Builds L::CDataBase_TypListe catalogues for the tests by writing each field with ByteBuilder in
 * the order LoadFromFile reads them, then loading the result through a BinReader. MakeCatalog lets
 * a test set the types, the sequenz value, the reserved words and the numbering flags, and it
 * fills every other field with fixed values. MakeFullCatalog is MakeCatalog with one fixed type
 * list and the defaults.
 */
#pragma once
// Catalogues for the logical model tests, read from a catalogue block built byte by byte.
#include <initializer_list>
#include <memory>
#include <vector>

#include "catalog/L_DataBase_TypListe.h"
#include "frame/ModelFileValues.h"
#include "frame/Records.h"
#include "support/ByteBuilder.h"

// The catalogue's ways of numbering columns.
struct CatalogNumbering {
  bool identity = false;
  bool autoIncrement = false;
  bool numericAutoNumber = false;
};

inline std::unique_ptr<L::CDataBase_TypListe> MakeCatalog(const std::vector<TDataTyp>& types,
                                                         std::int32_t sequenz = 0,
                                                         std::initializer_list<const char*> reserved = {},
                                                         CatalogNumbering numbering = {}) {
  ByteBuilder b;
  // The order of these writes must match the order in which LoadFromFile reads the fields; the
  // name Test-DBF reappears as the target in the documentation tests.
  b.i32(5).str("Test-DBF").str("").b(false).i32(sequenz).b(false);
  b.b(numbering.identity).b(numbering.autoIncrement).b(numbering.numericAutoNumber);
  // The type count comes before the name and code pairs, and the reserved-word count comes before
  // the words, so the reader knows how many follow.
  b.i32(31).i32(0).i32(0).i32(static_cast<std::int32_t>(types.size()));
  for (const TDataTyp& t : types) b.str(t.Name).i32(t.Typ);
  b.str("'").str("").str("").str("/*").str("*/").str("").str(";").str(";").b(false);
  b.i32(static_cast<std::int32_t>(reserved.size()));
  for (const char* word : reserved) b.str(word);
  auto catalogue = std::make_unique<L::CDataBase_TypListe>();
  BinReader reader(b.bytes());
  catalogue->LoadFromFile(reader);
  return catalogue;
}

// Every code once, VARCHAR the first string type, and one entry of an unknown code.
inline std::unique_ptr<L::CDataBase_TypListe> MakeFullCatalog() {
  return MakeCatalog({{"INTEGER", T_INT},
                      {"VARCHAR", T_VSTRING},
                      {"CHAR", T_STRING},
                      {"DECIMAL", T_NUMERIC},
                      {"FLOAT", T_FLOAT},
                      {"DATE", T_DATE},
                      {"MONEY", T_CURRENCY},
                      {"BLOB", T_BLOB},
                      {"COUNTER", T_COUNTER},
                      {"BOOLEAN", T_BOOL},
                      {"NUMBER", T_INT_N},
                      {"STRANGE", 99},
                      {"MEMO", T_MEMO}});
}
