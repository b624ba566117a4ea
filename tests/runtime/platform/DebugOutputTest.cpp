/*
 * Checks that CapturedDebugOutput takes the lines sent to debugOutput while it is the innermost
 * capture, and that trimming it leaves it capturing.
 */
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

TEST(DebugOutput, AKeptTailHoldsTheNewestLinesAndGoesOnCapturing) {
  rt::CapturedDebugOutput log;
  for (const char* line : {"a", "b", "c", "d"}) rt::debugOutput(line);
  // Four lines are held, fewer than five, so nothing is dropped; keepLast(2) then leaves c and d.
  log.keepLast(5);
  EXPECT_EQ(log.lines().size(), 4u);
  log.keepLast(2);
  rt::debugOutput("e");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"c", "d", "e"}));
  log.keepLast(0);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
