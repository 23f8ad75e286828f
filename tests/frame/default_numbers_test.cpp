/*
 * Checks three default readers against one table. ReadWholeDefault accepts only a trimmed 32-bit
 * integer. ReadNumericDefault weighs the text against a column's total digits and scale.
 * ReadFloatDefault accepts a comma as well as a point. Each row gives the verdicts of the first
 * two readers on the same text, and values are compared only where that reader succeeded.
 */
#include <gtest/gtest.h>

#include "frame/DefaultNumbers.h"

TEST(DefaultNumbers, WholeNumbersAreReadStrictlyNumericsByTheirScaleAndDigits) {
  const struct {
    const char* text;
    bool whole;
    std::int32_t wholeValue;
    std::int32_t scale;
    bool numeric;
    double numericValue;
    // Rows without a seventh value take 10. With a total of 7 and a scale of 2, "99999.99" fits
    // its five digits before the point, while "100000" and "1e5" have six and fail, although the
    // whole reader takes "100000".
    std::int32_t total = 10;
  } cases[] = {
      {"12", true, 12, 0, true, 12},        {" -7 ", true, -7, 0, true, -7},
      {"12.5", false, 0, 0, false, 0},      {"1e3", false, 0, 0, false, 0},
      {"12,5", false, 0, 2, true, 12.5},    {"12.5", false, 0, 2, true, 12.5},
      {"abc", false, 0, 2, false, 0},       {"", false, 0, 0, false, 0},
      {"2147483648", false, 0, 0, false, 0}, {"1e3", false, 0, 1, true, 1000},
      // Digits before the point: no more than the total less the scale, the sign not counted.
      {"99999.99", false, 0, 2, true, 99999.99, 7},   {"100000", true, 100000, 2, false, 0, 7},
      {"1e5", false, 0, 2, false, 0, 7},              {"9.99e4", false, 0, 2, true, 99900, 7},
      {"-99999,99", false, 0, 2, true, -99999.99, 7}, {"-1E5", false, 0, 2, false, 0, 7},
      {"1e-3", false, 0, 2, true, 0.001, 7},
      {"99999", true, 99999, 0, true, 99999, 5},      {"-100000", true, -100000, 0, false, 0, 5},
      {"0.99", false, 0, 2, true, 0.99, 2},           {"-0,5", false, 0, 2, true, -0.5, 2},
      {"0", true, 0, 2, true, 0, 2},                  {"1", true, 1, 2, false, 0, 2},
      // Scale above the total: no room before the point, so no default fits, 0 included.
      {"0", true, 0, 2, false, 0, 1},                 {"0.05", false, 0, 2, false, 0, 1},
      {"-0,01", false, 0, 2, false, 0, 1},
      {"2147483647", true, 2147483647, 0, true, 2147483647, 10},
      {"2147483647", true, 2147483647, 0, false, 0, 9},
  };
  for (const auto& c : cases) {
    std::int32_t whole = 0;
    EXPECT_EQ(ReadWholeDefault(QString::fromLatin1(c.text), whole), c.whole) << c.text;
    // Only a successful read has its value checked; nothing is asserted about what a failing read
    // leaves in the output.
    if (c.whole) {
      EXPECT_EQ(whole, c.wholeValue) << c.text;
    }
    double numeric = 0;
    EXPECT_EQ(ReadNumericDefault(QString::fromLatin1(c.text), c.total, c.scale, numeric), c.numeric)
        << c.text << " " << c.total << "," << c.scale;
    if (c.numeric) {
      EXPECT_EQ(numeric, c.numericValue) << c.text;
    }
  }
  double f = 0;
  EXPECT_TRUE(ReadFloatDefault(" 2,5 ", f));
  EXPECT_EQ(f, 2.5);
  EXPECT_FALSE(ReadFloatDefault("2.5x", f));
}
