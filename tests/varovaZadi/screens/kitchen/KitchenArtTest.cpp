#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"

namespace {

class KitchenArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { varovaZadi::registerKitchenSymbols(rt::SymbolLibrary::shared()); }
  static rt::ClipPtr make(const std::string& name) { return rt::SymbolLibrary::shared().createClip(name); }
};

// With TOLVENNA_SHOT_DIR set, draws the kitchen's pieces at every frame on
// one sheet for a person to look at.
TEST_F(KitchenArt, SheetForALook) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the sheet";
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  auto sheet = std::make_shared<rt::Sprite>();
  double x = 10, y = 10, rowH = 0;
  const auto add = [&](const rt::DisplayObjectPtr& obj, const std::string& caption) {
    rt::Rect b = obj->getBounds(obj.get());
    if (x + b.width > 1014) {
      x = 10;
      y += rowH + 24;
      rowH = 0;
    }
    obj->setPosition(x - b.x, y - b.y);
    sheet->addChild(obj);
    auto text = std::make_shared<rt::TextField>();
    text->setText(caption);
    text->setBoxSize(std::max(60.0, b.width), 16);
    text->setFontSize(9);
    text->setPosition(x, y + b.height + 2);
    sheet->addChild(text);
    x += std::max(60.0, b.width) + 14;
    rowH = std::max(rowH, b.height);
  };
  for (int f = 1; f <= 8; ++f) {
    auto patty = make("pattyMC");
    patty->find<rt::Clip>("top")->gotoAndStop(f);
    patty->find<rt::Clip>("bottom")->gotoAndStop(f);
    patty->getChildByName("grillmarks")->setVisible(f > 4);
    patty->getChildByName("timer")->setVisible(f == 3);
    add(patty, "patty " + std::to_string(f));
  }
  for (const char* tag : {"bun_heel", "bun_top", "tomato", "lettuce", "onion", "pickle", "onionring"}) {
    add(make(tag), tag);
  }
  for (const char* tag : {"cheese", "swiss", "pepperjack", "bacon", "mushroom"}) {
    for (int f : {1, 4, 6, 7, 9, 12}) {
      auto c = make(tag);
      c->gotoAndStop(f);
      add(c, std::string(tag) + " " + std::to_string(f));
    }
  }
  for (const char* tag : {"ketchup", "mustard", "mayo", "bbq", "special"}) {
    for (int f : {1, 3, 4, 6, 11, 16}) {
      auto c = make(tag);
      c->gotoAndStop(f);
      add(c, std::string(tag) + " " + std::to_string(f));
    }
    add(make(std::string(tag) + "_bottle"), std::string(tag) + "_bottle");
  }
  for (const char* name : {"pattyHudMC", "grabbableTimerMC", "kitchenHudClock", "foodtrayMC"}) add(make(name), name);
  rt::FrameSurface frame(1024, static_cast<int>(y + rowH + 40));
  system->renderer().setQuality(rt::RenderQuality::High);
  frame.render(*sheet, system->renderer(), 0xfff3dc);
  ASSERT_TRUE(frame.writePng(std::string(dir) + "/kitchen_pieces.png", &error)) << error;
}

}  // namespace
