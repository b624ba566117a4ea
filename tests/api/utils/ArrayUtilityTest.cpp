/*
 * Checks how lists are copied: an absent list, nested lists and lists of pointers.
 */
#include "api/utils/ArrayUtility.h"

#include <gtest/gtest.h>

#include "runtime/platform/StoreValue.h"

namespace {

using api::ArrayUtility;
using rt::StoreValue;

TEST(ArrayUtilityTest, AbsentListCopiesAsEmpty) {
  const std::vector<StoreValue>* none = nullptr;
  EXPECT_TRUE(ArrayUtility::copyMultiArray(none).empty());
}

// The source is changed after copying, once at the innermost level (1 becomes 99) and once at the
// top (3 becomes "changed"), so a list shared at either depth would show in the copy.
TEST(ArrayUtilityTest, CopySharesNoListAtAnyDepthButSharesObjects) {
  int object = 7;
  StoreValue::List inner{StoreValue::List{1, 2}, "x"};
  StoreValue::List source{3, inner};
  StoreValue::List copy = ArrayUtility::copyMultiArray(&source);
  ASSERT_EQ(copy, source);
  (*(*source[1].asList())[0].asList())[0] = 99;
  source[0] = "changed";
  EXPECT_EQ(copy, (StoreValue::List{3, inner}));

  std::vector<int*> refs{&object};
  EXPECT_EQ(ArrayUtility::copyMultiArray(refs)[0], &object);
}

}  // namespace
