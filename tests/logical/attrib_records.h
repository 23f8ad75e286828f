#pragma once
// Attribute records for fixtures, built field by field independent of the writer.
#include <QByteArray>
#include <cstdint>

#include "support/ByteBuilder.h"

// An attribute record of the given version, field by field as the file holds it.
inline QByteArray AttribRecord(std::int32_t version, const char* typName = "DECIMAL") {
  ByteBuilder b;
  b.i32(version).i32(77).str("KNR").i32(12).i32(13).str(typName).b(true).i32(9).i32(2);
  b.b(true).b(true).b(true);
  if (version >= 2) b.i32(41).i32(42);
  b.i32(6).b(true).i32(-5).f64(2.5).str("O'Neil").f64(3.25).str("A+B");
  if (version >= 4) b.str("INTEGER").i32(4).i32(1);
  if (version >= 3) {
    b.b(true);
    if (version >= 5) b.b(true);
    b.i32(100).i32(10);
  }
  b.b(true).str("CC_KNR").str("CHECK (KNR>0)").b(true).str("UC_KNR").str("Nummer").str("Pruefen");
  b.i32(0).i32(0).i32(0);
  return b.bytes();
}
