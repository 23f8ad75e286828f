/*
 * Tests the text helpers for type codes: general type names on both sides, control characters
 * shown as "#" and their decimal code, and data definitions built from a name and its lengths.
 */
#include <gtest/gtest.h>

#include "frame/TypeCodeTexts.h"
#include "support/QStringPrinter.h"

TEST(TypeCodeTexts, GeneralTypeOfEveryCodeOnBothSides) {
  // Index i holds the text of code i.
  const char* names[] = {nullptr, "Integer", "Integer_N", "Float", "Numerik / Number", "String",
                         "Variable String", "Date", "Time", "DateTime", "Currency", "Bool", "BLOB",
                         "Computed By", "Counter", "Unique", "Image", "Memo"};
  for (int code = 1; code <= 17; ++code) {
    const QString expected = QString::fromUtf8(names[code]);
    EXPECT_EQ(GeneralTypeText(code), expected) << code;
    // The conceptual side differs from the logical one only at code 2.
    EXPECT_EQ(GeneralTypeText(code, TypeTextSide::Conceptual), code == 2 ? QStringLiteral("Int_N") : expected)
        << code;
  }
  // Codes outside 1 to 17 give "unbekannt: " and the number on either side.
  for (int code : {0, -1, 18, 99})
    for (TypeTextSide side : {TypeTextSide::Logical, TypeTextSide::Conceptual})
      EXPECT_EQ(GeneralTypeText(code, side), QStringLiteral("unbekannt: ") + QString::number(code));
}

TEST(TypeCodeTexts, ControlCharactersShowAsHashAndCode) {
  const struct {
    QString in;
    const char* shown;
  } cases[] = {
      {QStringLiteral("\r\nGO\r\n"), "#13#10GO#13#10"},
      {QStringLiteral(";"), ";"},
      {QString(), ""},
      {QString(QChar(0)) + QChar(31) + QChar(32) + u'#', "#0#31 #"},
      {QStringLiteral("\tä"), "#9ä"},
  };
  // Characters below 32 become "#" and their decimal code; space, "#" and letters beyond ASCII
  // stay as they are.
  for (const auto& c : cases) EXPECT_EQ(ControlCharsToText(c.in), QString::fromUtf8(c.shown));
}

TEST(TypeCodeTexts, DataDefinitionOfEveryCode) {
  const struct {
    std::int32_t code;
    std::int32_t total, decimals;
    const char* shown;
  } cases[] = {
      {1, 10, 2, "T"},         {2, 10, 2, "T(10)"},     {3, 10, 2, "T"},        {4, 10, 2, "T(10,2)"},
      {4, 10, 0, "T(10)"},     {4, 10, -3, "T(10)"},    {5, 50, 0, "T(50)"},    {6, -1, 9, "T(-1)"},
      {7, 1, 1, "T"},          {8, 1, 1, "T"},          {9, 1, 1, "T"},         {10, 1, 1, "T"},
      {11, 1, 1, "T"},         {12, 1, 1, "T"},         {13, 1, 1, "??"},       {14, 1, 1, "Counter"},
      {15, 1, 1, "Unique"},    {16, 1, 1, "Image"},     {17, 1, 1, "Memo"},     {0, 1, 1, "unbekannt: 0"},
      {-1, 1, 1, "unbekannt: -1"}, {18, 1, 1, "unbekannt: 18"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DataDefText(QStringLiteral("T"), c.code, c.total, c.decimals), QString::fromUtf8(c.shown)) << c.code;
}
