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
    EXPECT_EQ(GeneralTypeText(code, TypeTextSide::Conceptual), code == 2 ? QStringLiteral("Int_N") : expected)
        << code;
  }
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
  for (const auto& c : cases) EXPECT_EQ(ControlCharsToText(c.in), QString::fromUtf8(c.shown));
}
