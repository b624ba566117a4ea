/*
 * Checks the text that numbers and frame counts turn into, including negative, fractional and
 * not-a-number input.
 */
#include "api/utils/StringUtility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using api::StringUtility;

// The minus sign takes no part in the grouping, so -123456 does not become "-,123,456".
TEST(StringUtilityTest, AddCommasToNumber) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {999, "999"},           {1000, "1,000"},
      {99999999, "99,999,999"}, {-123, "-123"},   {-123456, "-123,456"},
      {-1234567, "-1,234,567"}, {1234567, "1,234,567"}, {1234.5, "1,234.5"},
  };
  for (const auto& [num, text] : cases) EXPECT_EQ(StringUtility::addCommasToNumber(num), text) << num;
}

// Thirty frames make a second, and the last pair is rounded hundredths: 1 frame is 3.33 and shows
// 03, while 1799 frames leave 29 of 30, or 96.67, and show 97. Without hours the minutes run past
// 59, so 108000 frames read 60:00:00.
TEST(StringUtilityTest, ConvertFramesToTimecode) {
  struct Case {
    double frames;
    bool centis, hours;
    const char* text;
  };
  const Case cases[] = {
      {0, true, false, "00:00:00"},      {1, true, false, "00:00:03"},
      {45, true, false, "00:01:50"},     {1799, true, false, "00:59:97"},
      {1800, true, false, "01:00:00"},   {10800, true, false, "06:00:00"},
      {10800, false, false, "06:00"},    {108000, true, false, "60:00:00"},
      {108000, true, true, "01:00:00:00"}, {1234567, true, false, "685:52:23"},
      {-40, true, false, "00:00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringUtility::convertFramesToTimecode(c.frames, c.centis, c.hours), c.text) << c.frames;
}

TEST(StringUtilityTest, NumberToText) {
  EXPECT_EQ(StringUtility::numberToText(5), "5");
  EXPECT_EQ(StringUtility::numberToText(-0.0), "0");
  EXPECT_EQ(StringUtility::numberToText(0.1), "0.1");
  EXPECT_EQ(StringUtility::numberToText(1e21), "1e+21");
  EXPECT_EQ(StringUtility::numberToText(std::nan("")), "NaN");
}

}  // namespace
