/*
 * Sets the static message level, captures the debug output and compares the lines written, in
 * order.
 */
#include "api/utils/Tracer.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/platform/DebugOutput.h"

namespace {

using api::Tracer;

class TracerTest : public ::testing::Test {
 protected:
  // The level outlasts a test, so it is put back to ALL for the next one.
  void TearDown() override { Tracer::setLevel(Tracer::ALL); }

  // Writes one message at every level and returns what came out.
  std::vector<std::string> writeAllAt(int level) {
    Tracer::setLevel(level);
    rt::CapturedDebugOutput out;
    Tracer::output("output");
    Tracer::debug("debug");
    Tracer::log("log");
    Tracer::info("info");
    Tracer::warn("warn");
    Tracer::error("error");
    Tracer::msg("msg");
    return out.lines();
  }
};

// Raising the level only adds kinds of message: error from 1, info and warn by 3, debug and log at
// 4, output at 5. At 98 msg is still left out; it needs ALL.
TEST_F(TracerTest, LevelDecidesWhatIsWritten) {
  using L = std::vector<std::string>;
  EXPECT_EQ(writeAllAt(Tracer::OFF), L{});
  EXPECT_EQ(writeAllAt(1), L{"error"});
  EXPECT_EQ(writeAllAt(3), (L{"info", "warn", "error"}));
  EXPECT_EQ(writeAllAt(4), (L{"debug", "log", "info", "warn", "error"}));
  EXPECT_EQ(writeAllAt(5), (L{"output", "debug", "log", "info", "warn", "error"}));
  EXPECT_EQ(writeAllAt(98), (L{"output", "debug", "log", "info", "warn", "error"}));
  EXPECT_EQ(writeAllAt(Tracer::ALL), (L{"output", "debug", "log", "info", "warn", "error", "msg"}));
}

TEST_F(TracerTest, ArgumentsAreJoinedWithCommas) {
  rt::CapturedDebugOutput out;
  Tracer::log("a", 5);
  Tracer::debug("a", 5);
  // The list spreads into its elements, while null and the empty optional become empty pieces,
  // hence the double comma and the trailing one.
  Tracer::log(std::vector<int>{1, 2}, nullptr, 2.5, true, std::optional<std::string>{});
  Tracer::msg("quiet", 100);
  EXPECT_EQ(out.lines(), (std::vector<std::string>{"a,5", "a,5", "1,2,,2.5,true,"}));
}

}  // namespace
