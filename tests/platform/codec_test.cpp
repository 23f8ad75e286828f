/*
 * Checks conversion between single-byte code-page text and QString, including case mapping that
 * stays inside that code page.
 */
#include <gtest/gtest.h>

#include "platform/Codec.h"

TEST(Codec, AllBytesRoundTrip) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  // Each byte value from 0 to 255 must survive decoding and encoding unchanged.
  EXPECT_EQ(codec::ToAnsi(codec::FromAnsi(all)), all);
}

TEST(Codec, MapsTheHighRangeAndUnmappedCharacters) {
  EXPECT_EQ(codec::FromAnsi(QByteArray("\x80\x81\x9f", 3)), QString::fromUtf16(u"\u20AC\u0081\u0178"));
  // A character the code page cannot hold is written as '?'.
  EXPECT_EQ(codec::ToAnsi(QString::fromUtf16(u"Ä€\u4E2D")), QByteArray("\xC4\x80?"));
}

TEST(Codec, CaseFollowsTheCodePage) {
  struct Case { const char16_t* in; const char16_t* upper; const char16_t* lower; };
  const Case cases[] = {
      {u"abcäöü", u"ABCÄÖÜ", u"abcäöü"},
      {u"ß", u"ß", u"ß"},
      {u"ÿŸ", u"ŸŸ", u"ÿÿ"},
      {u"šœž", u"ŠŒŽ", u"šœž"},
      {u"µ÷×", u"µ÷×", u"µ÷×"},
      {u"_z", u"_Z", u"_z"},
  };
  // Letters whose case partner lies outside the code page, such as ß and µ, stay as they are in
  // both directions.
  for (const Case& c : cases) {
    const QString in = QString::fromUtf16(c.in);
    EXPECT_EQ(codec::AnsiUpperCase(in), QString::fromUtf16(c.upper)) << in.toStdString();
    EXPECT_EQ(codec::AnsiLowerCase(in), QString::fromUtf16(c.lower)) << in.toStdString();
  }
}
