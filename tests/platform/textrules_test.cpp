/*
 * Checks the case-folded order of names, folding of ASCII letters only, and trimming of blanks and
 * control characters off both ends.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "platform/TextRules.h"
#include "support/QStringPrinter.h"

TEST(TextRules, FoldedOrderFollowsTheCodePageBytes) {
  const struct {
    const char16_t* a;
    const char16_t* b;
    bool less;
  } cases[] = {
      {u"a", u"Z", true},   {u"Z", u"_", true},   {u"_", u"€", true},  {u"€", u"Š", true},  // € 0x80, Š 0x8A
      {u"Š", u"€", false},  {u"Š", u"Œ", true},   {u"_", u"a", false}, {u"a", u"A", false},
      {u"A", u"a", false},  {u"Ä", u"ä", true},   {u"ab", u"AB_", true}, {u"", u"a", true},
  };
  // "a" and "A" are each not less than the other, so the order treats them as equal keys.
  for (const auto& c : cases) {
    const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
    EXPECT_EQ(FoldedLess(a, b), c.less) << a.toStdString() << " < " << b.toStdString();
  }
  // Equal keys keep their order in a stable sort.
  QStringList names = {QStringLiteral("€"), QStringLiteral("Š"), QStringLiteral("_"), QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("A")};
  // stable_sort keeps "a" before "A" as in the input, since neither is less than the other.
  std::stable_sort(names.begin(), names.end(), FoldedLess);
  EXPECT_EQ(names, QStringList({QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("_"), QStringLiteral("€"), QStringLiteral("Š")}));
  // Only the ASCII letters change case; ä, š and ÿ stay as they are.
  EXPECT_EQ(FoldAsciiCase(QStringLiteral("az_äšÿ1")), QStringLiteral("AZ_äšÿ1"));
}

TEST(TextRules, TrimTakesBlanksAndControlCharactersOffBothEnds) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"  x \t", u"x"}, {u"\x01" u"a b\x1f", u"a b"}, {u" \r\n", u""}, {u"", u""}, {u"\u00A0x\u00A0", u"\u00A0x\u00A0"},
  };
  // The no-break space U+00A0 is kept at both ends, and input of blanks and line ends alone
  // becomes empty.
  for (const auto& c : cases) EXPECT_EQ(TrimControl(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}
