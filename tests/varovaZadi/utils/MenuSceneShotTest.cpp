#include <cstdlib>

#include "AdapterFixture.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"

// The six menu screens as a player sees them, drawn headless: each opens by
// label over a stand-in screen and slides in; the drawn frame shows the
// bands over the hosted content. With TOLVENNA_SHOT_DIR set, each frame is
// written there as a PNG to look at.

namespace adaptertest {
namespace {

bool darkBrown(uint32_t argb) {
  const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
  return r < 0x70 && g < 0x40 && b < 0x30 && r > g && g >= b;
}

TEST_F(AdapterTest, OpenFramesAsDrawn) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  registerStandIns({});
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  api::QuarrowAPI& lib = *helper->api;
  for (const char* label : {"SlotSelect", "EndOfDay", "StartDayPanel", "UpgradeScreen", "FurniShopScreen", "MainMenu"}) {
    SCOPED_TRACE(label);
    lib.showScreen(label);
    if (std::string(label) == "StartDayPanel") lib.enableButtons(label, std::vector<std::string>{"Upgrade Shop"});
    stage.step(40);
    rt::FrameSurface frame(640, 480);
    system->renderer().setQuality(rt::RenderQuality::High);
    frame.render(stage.stage(), system->renderer(), 0x000000);
    if (dir != nullptr) {
      ASSERT_TRUE(frame.writePng(std::string(dir) + "/menu_" + label + ".png", &error)) << error;
    }
    // The bands cover the top and bottom edges; the hosted screen shows between them.
    EXPECT_TRUE(darkBrown(frame.pixel(600, 30))) << std::hex << frame.pixel(600, 30);
    EXPECT_TRUE(darkBrown(frame.pixel(20, 476))) << std::hex << frame.pixel(20, 476);
    EXPECT_EQ(frame.pixel(320, 200) & 0xffffff, 0xffd45au);
    lib.removeScreen(label);
  }
}

}  // namespace
}  // namespace adaptertest
