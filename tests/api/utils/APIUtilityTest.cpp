#include "api/utils/APIUtility.h"

#include <gtest/gtest.h>

namespace {

using api::APIUtility;
using Texts = std::vector<std::string>;

TEST(APIUtilityTest, RoundTripsTexts) {
  for (const char* text : {"a", "https://example.org/app?id=12&x=y", "Crème brûlée", "🍔 ok"}) {
    const std::string encoded = APIUtility::encrypt(text);
    EXPECT_EQ(APIUtility::decryptString(encoded), text);
  }
  // One record: count width 1, count 2, then "Hi" as 5-digit code groups.
  EXPECT_EQ(APIUtility::encrypt("Hi"), "120007200105");
}

TEST(APIUtilityTest, DecryptReadsRecordsInOrderAndStopsAtMalformedInput) {
  const std::string hi = APIUtility::encrypt("Hi");
  const std::string yo = APIUtility::encrypt("yo");
  struct Case {
    std::string input;
    Texts texts;
  };
  const Case cases[] = {
      {"", {}},
      {hi + yo, {"Hi", "yo"}},
      {"00" + hi + "0" + yo + "000", {"Hi", "yo"}},
      {hi + yo.substr(0, yo.size() - 1), {"Hi"}},           // cut short: dropped
      {hi + "10" + yo, {"Hi"}},                               // count 0 ends decoding
      {hi + "x" + yo, {"Hi"}},                                // not a digit
      {hi + "1a" + yo, {"Hi"}},                               // count not a number
      {hi + "1199999", {"Hi"}},                               // not a code unit
      {"2020007200105", {"Hi"}},                              // two-digit count "02"
  };
  for (const auto& c : cases) EXPECT_EQ(APIUtility::decrypt(c.input), c.texts) << c.input;
}

TEST(APIUtilityTest, DecryptStringOfNoCompleteRecordIsNoText) {
  EXPECT_EQ(APIUtility::decryptString("1200072"), std::nullopt);
  EXPECT_EQ(APIUtility::decryptString(""), std::nullopt);
}

}  // namespace
