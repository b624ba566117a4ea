// A day of the game drawn into one retained frame, redrawing only what
// changed, must show on every frame what a full redraw of the same tick
// shows, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/render/TextLayoutCache.h"
#include "support/DayBot.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"

namespace {

using varovaZadi::GameModule;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers every frame still goes through the damage; only
// every so many is compared, and the design size serves two customers.
constexpr int kCompareEvery = 5;
constexpr size_t kDesignCustomers = 2;
#else
constexpr int kCompareEvery = 1;
constexpr size_t kDesignCustomers = 1000;
#endif
// The larger size serves the first customer: taking the order, the
// kitchen and the serving show every screen of the day.
constexpr size_t kLargeCustomers = 1;

// Plays day 2 of a new slot, serving the first `customers` of its lineup
// (all of them, and on to the day's end, when that is all there are).
bool playDay(testsupport::GameHarness& h, testsupport::DayBot& bot, size_t customers) {
  GameModule& game = bot.game();
  game.userData->createNewSlot(1, "Pim");
  game.userData->currentDay = 2;
  game.removeSplashScreen();
  game.setupGame();
  if (!h.clickButton(GameModule::START_DAY_PANEL, "clickContinue") || !bot.settled("order", 900)) return false;
  return bot.serveEveryCustomer(customers);
}

struct Difference {
  int frames = 0, compared = 0, differing = 0;
  int firstFrame = -1, x = 0, y = 0;
  uint32_t kept = 0, full = 0;
  double damaged = 0;  // the share of the frame redrawn, summed
};

// Where the two frames first differ, if they do.
bool firstDifference(const rt::FrameSurface& a, const rt::FrameSurface& b, int* x, int* y) {
  const size_t row = static_cast<size_t>(a.width()) * 4;
  for (int py = 0; py < a.height(); ++py) {
    const uint8_t* ra = a.pixels() + static_cast<ptrdiff_t>(py) * a.stride();
    const uint8_t* rb = b.pixels() + static_cast<ptrdiff_t>(py) * b.stride();
    if (std::memcmp(ra, rb, row) == 0) continue;
    for (int px = 0; px < a.width(); ++px) {
      if (std::memcmp(ra + px * 4, rb + px * 4, 4) != 0) {
        *x = px;
        *y = py;
        return true;
      }
    }
  }
  return false;
}

Difference playAndCompare(int width, int height, size_t customers) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  EXPECT_TRUE(system) << error;
  if (!system) return {};
  rt::DisplayRenderer& renderer = system->renderer();
  // The full redraws come from a renderer of their own with the same
  // settings, which sees every frame and every picture the game draws,
  // so that its cache makes the same choices as the tracked one's.
  rt::DisplayRenderer reference(std::make_shared<rt::TextLayoutCache>(system->fonts()));
  rt::setBitmapDrawHook([&](rt::BitmapData& target, rt::DisplayObject& source, const rt::Matrix& matrix,
                            const rt::ColorTransform* ct, bool smoothing, const std::optional<rt::Rect>& clip) {
    rt::BitmapData scratch(target.width(), target.height(), true, 0);
    scratch.copyPixels(target, rt::Rect{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())},
                       rt::Point{0, 0}, false);
    reference.renderInto(scratch, source, matrix, ct, smoothing, clip);
    renderer.renderInto(target, source, matrix, ct, smoothing, clip);
  });

  testsupport::GameHarness h(width, height, false);
  h.launch();
  testsupport::DayBot bot(h);
  rt::FrameSurface kept(width, height), full(width, height);
  full.setDamageTracking(false);
  Difference d;
  h.headless.stage().setRenderCallback([&](rt::Stage& s) {
    kept.renderStage(s, renderer);
    full.renderStage(s, reference);
    d.damaged += kept.damageShare();
    if (d.frames++ % kCompareEvery != 0) return;
    ++d.compared;
    int x = 0, y = 0;
    if (!firstDifference(kept, full, &x, &y)) return;
    if (d.differing++ == 0) {
      d.firstFrame = d.frames - 1;
      d.x = x;
      d.y = y;
      d.kept = kept.pixel(x, y);
      d.full = full.pixel(x, y);
    }
  });
  EXPECT_TRUE(playDay(h, bot, customers)) << "the day did not play through at " << width << "x" << height;
  h.headless.stage().setRenderCallback(nullptr);
  return d;
}

void expectTheSame(const Difference& d, int width, int height) {
  SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
  EXPECT_GT(d.compared, 100);
  EXPECT_EQ(d.differing, 0) << "first on frame " << d.firstFrame << " at " << d.x << "," << d.y << ": " << std::hex
                            << d.kept << " kept, " << d.full << " drawn afresh";
  // Most frames change little: were every frame drawn whole, the damage
  // would not be tested at all.
  EXPECT_LT(d.damaged / d.frames, 0.5);
}

TEST(DamageEquivalenceTest, AWholeDayAtTheDesignSize) {
  expectTheSame(playAndCompare(640, 480, kDesignCustomers), 640, 480);
}

TEST(DamageEquivalenceTest, TheDaysFirstCustomerAtALargerSize) {
  expectTheSame(playAndCompare(1280, 720, kLargeCustomers), 1280, 720);
}

}  // namespace
