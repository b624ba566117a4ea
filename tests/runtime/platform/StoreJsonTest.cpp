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

// An object has no place in a store: a member that is one is dropped, and
// one inside a list leaves a null where it stood, the rest of the list read.
TEST(StoreJson, ObjectsAreDroppedAndTheListsAroundThemKept) {
  using List = StoreValue::List;
  struct Case {
    const char* text;
    std::map<std::string, StoreValue> values;
    const char* skipped;
  };
  const std::vector<Case> cases = {
      {R"({"rank": 2, "odd": {"a": [1, {"b": 2}]}})", {{"rank", 2}}, "odd"},
      {R"({"list": [1, {"b": 2}, 3]})", {{"list", List{1, nullptr, 3}}}, "list"},
      {R"({"rows": [["chair", 2, 1], [{"x": [1, {}]}, 3]], "rank": 1})",
       {{"rows", List{List{"chair", 2, 1}, List{nullptr, 3}}}, {"rank", 1}}, "rows"},
      {R"({"twice": [{}, [{"a": 1}]], "odd": {}})", {{"twice", List{nullptr, List{nullptr}}}}, "twice, odd"},
  };
  for (const Case& c : cases) {
    const rt::StoreText read = rt::storeFromText(c.text);
    EXPECT_EQ(read.error, "") << c.text;
    EXPECT_EQ(read.values, c.values) << c.text;
    EXPECT_EQ(read.skipped, c.skipped) << c.text;
  }
}

}  // namespace
