#include "runtime/platform/StoreJson.h"

#include <gtest/gtest.h>

namespace {

using rt::StoreValue;

// What the writer gives for a store whose indented text is a few times its
// compact one, against a range of limits.
TEST(StoreJson, WriterFallsBackToCompactTextAndNeverPassesTheLimit) {
  const std::map<std::string, StoreValue> values = {
      {"rank", 2}, {"rows", StoreValue::List(50, StoreValue::List{StoreValue::List{"poster_bacon", 1, 0}})}};
  std::string error;
  const std::string indented = *rt::storeToText(values, &error);
  const std::string compact = *rt::storeToText(values, &error, indented.size() - 1);
  ASSERT_LT(compact.size() * 2, indented.size());
  EXPECT_EQ(compact.find('\t'), std::string::npos);
  EXPECT_EQ(*rt::storeToText(values, &error, indented.size()), indented);  // at the limit exactly
  EXPECT_EQ(*rt::storeToText(values, &error, compact.size()), compact);
  EXPECT_EQ(rt::storeFromText(compact).values, values);

  EXPECT_FALSE(rt::storeToText(values, &error, compact.size() - 1));
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

TEST(StoreJson, ReasonForRefusingATextQuotesNoneOfIt) {
  const rt::StoreText garbled = rt::storeFromText("{\"rank\": \x1b[2J}");
  EXPECT_FALSE(garbled.error.empty());
  EXPECT_EQ(garbled.error.find('\x1b'), std::string::npos);  // what reaches the log is ours
  EXPECT_TRUE(garbled.values.empty());
}

}  // namespace
