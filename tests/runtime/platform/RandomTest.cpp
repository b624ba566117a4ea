/*
 * Checks that seeded draws repeat and stay in [0, 1), and that scripted draws come first, in
 * order, before the seeded ones.
 */
#include "runtime/platform/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(SeededRandom, RepeatsItsSequenceAndStaysInRange) {
  rt::SeededRandom a(42), b(42), c(43);
  bool differs = false;
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    double x = a.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    EXPECT_EQ(x, b.next());
    differs |= x != c.next();
    sum += x;
  }
  EXPECT_TRUE(differs);
  // The mean of 10000 even draws strays by about 0.003, so 0.02 is a wide margin.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  // This generator is 10000 draws in, so reseeding must take it back to the start.
  a.reseed(42);
  rt::SeededRandom fresh(42);
  EXPECT_EQ(a.next(), fresh.next());
}

TEST(ScriptedRandom, GivesTheScriptThenFallsBackToItsSeed) {
  rt::ScriptedRandom r(7);
  r.push(0.25);
  r.push(0.999);
  EXPECT_EQ(r.pending(), 2u);
  EXPECT_EQ(r.next(), 0.25);
  EXPECT_EQ(r.next(), 0.999);
  // Scripted values use up none of the seeded sequence.
  rt::SeededRandom same(7);
  EXPECT_EQ(r.next(), same.next());
}

}  // namespace
