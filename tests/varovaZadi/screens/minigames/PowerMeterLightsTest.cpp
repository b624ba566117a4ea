#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clips/minigames/WheelSymbols.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/screens/MiniGamePowerMeter.h"

using varovaZadi::MiniGamePowerMeter;
using varovaZadi::PowerMeter;

namespace {

// A column of the nine lights, all resting dark; `skip` leaves one out.
std::shared_ptr<rt::Sprite> column(int skip = -1) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  varovaZadi::registerWheelSymbols(library);
  auto c = std::make_shared<rt::Sprite>();
  for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) {
    if (i == skip) continue;
    auto light = library.createClip("wheelMeterLight" + std::to_string(i));
    if (!light) continue;
    light->setName("light" + std::to_string(i));
    c->addChild(light);
  }
  return c;
}

std::vector<bool> litOf(const rt::Sprite& c) {
  std::vector<bool> lit;
  for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) {
    auto light = c.find<rt::Clip>("light" + std::to_string(i));
    lit.push_back(light && MiniGamePowerMeter::isLit(light->currentFrame()));
  }
  return lit;
}

}  // namespace

// Two columns either side of a lane show the same light; the second only
// copies the first, and a column missing a light shows the rest.
TEST(PowerMeterLights, EveryColumnShowsTheOneLightOfThePower) {
  auto left = column();
  auto right = column(3);
  MiniGamePowerMeter meter({left, right, nullptr});
  meter.meter.speed = 12;
  for (int frame = 0; frame < 30; ++frame) {
    meter.meter.step();
    meter.showLights();
    const int want = PowerMeter::litLight(meter.meter.power);
    std::vector<bool> expected(PowerMeter::NUM_LIGHTS, false);
    expected[want] = true;
    EXPECT_EQ(litOf(*left), expected) << "power " << meter.meter.power;
    if (want != 3) {
      EXPECT_EQ(litOf(*right), expected) << "power " << meter.meter.power;
    }
  }
}

TEST(PowerMeterLights, ALitLightIsNotStartedAgainAndGoesDarkWhenThePowerMoves) {
  auto lights = column();
  MiniGamePowerMeter meter({lights});
  auto top = lights->find<rt::Clip>("light8");
  ASSERT_TRUE(top);
  meter.meter.power = 96;
  meter.showLights();
  ASSERT_EQ(top->currentFrame(), 2);
  top->gotoAndStop(4);  // its glow has run on
  meter.meter.power = 100;
  meter.showLights();
  EXPECT_EQ(top->currentFrame(), 4);
  meter.meter.power = 80;
  meter.showLights();
  EXPECT_FALSE(MiniGamePowerMeter::isLit(top->currentFrame()));
  EXPECT_EQ(top->currentLabel(), "off");
}
