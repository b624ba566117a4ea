#include "runtime/platform/Timer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TimerTest : ::testing::Test {
  rt::FakeClock clock{1000};
  rt::TimerQueue queue{clock};

  // Moves the clock in frame-sized steps, pumping between them as the main loop does.
  void run(int64_t ms, int64_t step = 33) {
    for (int64_t t = 0; t < ms; t += step) {
      clock.advance(std::min(step, ms - t));
      queue.pump();
    }
  }
};

TEST_F(TimerTest, RepeatingTimerKeepsItsRhythmUntilStopped) {
  rt::Timer fade(queue, 100);
  std::vector<int64_t> ticks;
  fade.onTick([&] { ticks.push_back(clock.millisSinceStart()); });
  fade.start();
  run(1000, 10);
  EXPECT_EQ(ticks.size(), 10u);
  EXPECT_EQ(ticks.front(), 1100);
  EXPECT_EQ(ticks.back(), 2000);
  fade.stop();
  run(500);
  EXPECT_EQ(ticks.size(), 10u);
  EXPECT_EQ(fade.currentCount(), 10);
}

TEST_F(TimerTest, OneShotCompletesOnceAndCanBeResetAndRestarted) {
  rt::Timer timeout(queue, 10'000, 1);
  int ticks = 0, completes = 0;
  timeout.onTick([&] { ++ticks; });
  timeout.onComplete([&] { ++completes; });
  timeout.start();
  run(9'999, 1111);
  EXPECT_EQ(ticks, 0);
  run(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(timeout.running());
  run(30'000, 1000);
  EXPECT_EQ(ticks, 1);

  timeout.reset();
  timeout.start();
  run(5'000, 1000);
  timeout.reset();  // a new request resets the same timer: it counts from scratch
  timeout.start();
  run(9'000, 1000);
  EXPECT_EQ(ticks, 1);
  run(1'000, 1000);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, CountedTimerCompletesAfterItsLastTick) {
  rt::Timer t(queue, 50, 3);
  std::vector<std::string> events;
  t.onTick([&] { events.push_back("tick" + std::to_string(t.currentCount())); });
  t.onComplete([&] { events.push_back("complete"); });
  t.start();
  run(400, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"tick1", "tick2", "tick3", "complete"}));
  t.start();  // a finished timer started again without a reset ticks once more and completes again
  run(100, 10);
  EXPECT_EQ(events.size(), 6u);
}

TEST_F(TimerTest, ALatePumpTicksOnceAndResumesTheBeat) {
  rt::Timer t(queue, 100);
  int ticks = 0;
  t.onTick([&] { ++ticks; });
  t.start();
  clock.advance(1000);  // a suspended game: one frame a second
  queue.pump();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(t.nextDue(), clock.millisSinceStart() + 100);
}

TEST_F(TimerTest, HandlersMayStopOrDestroyTimersIncludingTheirOwn) {
  auto self = std::make_unique<rt::Timer>(queue, 100);
  auto other = std::make_unique<rt::Timer>(queue, 100);
  int selfTicks = 0, otherTicks = 0;
  self->onTick([&] {
    ++selfTicks;
    self.reset();   // "stop and drop the timer" from its own handler
    other.reset();  // and another that is due in the same pump
  });
  other->onTick([&] { ++otherTicks; });
  self->start();
  other->start();
  run(500);
  EXPECT_EQ(selfTicks, 1);
  EXPECT_EQ(otherTicks, 0);
  EXPECT_EQ(queue.runningCount(), 0u);
}

TEST_F(TimerTest, DueTimersFireInTheOrderTheyFellDue) {
  std::vector<int> order;
  rt::Timer slow(queue, 300, 1), fast(queue, 100, 1);
  slow.onTick([&] { order.push_back(300); });
  fast.onTick([&] { order.push_back(100); });
  slow.start();
  fast.start();
  clock.advance(400);
  queue.pump();
  EXPECT_EQ(order, (std::vector<int>{100, 300}));
}

}  // namespace
