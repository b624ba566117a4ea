#include "runtime/platform/DebugOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugOutput, CapturesNestRestoringTheOuterSink) {
  rt::CapturedDebugOutput outer;
  rt::debugOutput("one");
  {
    rt::CapturedDebugOutput inner;
    rt::debugOutput("two");
    EXPECT_TRUE(inner.contains("two"));
    EXPECT_FALSE(inner.contains("one"));
  }
  rt::debugOutput("three");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"one", "three"}));
}

}  // namespace
