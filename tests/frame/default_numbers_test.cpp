#include <gtest/gtest.h>

#include "frame/DefaultNumbers.h"

TEST(DefaultNumbers, WholeNumbersAreReadStrictlyNumericsByTheirScale) {
  const struct {
    const char* text;
    bool whole;
    std::int32_t wholeValue;
    std::int32_t scale;
    bool numeric;
    double numericValue;
  } cases[] = {
      {"12", true, 12, 0, true, 12},        {" -7 ", true, -7, 0, true, -7},
      {"12.5", false, 0, 0, false, 0},      {"1e3", false, 0, 0, false, 0},
      {"12,5", false, 0, 2, true, 12.5},    {"12.5", false, 0, 2, true, 12.5},
      {"abc", false, 0, 2, false, 0},       {"", false, 0, 0, false, 0},
      {"2147483648", false, 0, 0, false, 0}, {"1e3", false, 0, 1, true, 1000},
  };
  for (const auto& c : cases) {
    std::int32_t whole = 0;
    EXPECT_EQ(ReadWholeDefault(QString::fromLatin1(c.text), whole), c.whole) << c.text;
    if (c.whole) {
      EXPECT_EQ(whole, c.wholeValue) << c.text;
    }
    double numeric = 0;
    EXPECT_EQ(ReadNumericDefault(QString::fromLatin1(c.text), c.scale, numeric), c.numeric) << c.text << " " << c.scale;
    if (c.numeric) {
      EXPECT_EQ(numeric, c.numericValue) << c.text;
    }
  }
  double f = 0;
  EXPECT_TRUE(ReadFloatDefault(" 2,5 ", f));
  EXPECT_EQ(f, 2.5);
  EXPECT_FALSE(ReadFloatDefault("2.5x", f));
}
