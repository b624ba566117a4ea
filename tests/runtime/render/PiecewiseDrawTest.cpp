#include <memory>

#include "RenderFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PiecewiseDraw.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace rt::testing {
namespace {

std::shared_ptr<Shape> blob(uint32_t rgb, double x, double y, double r, double alpha = 1) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawCircle(0, 0, r);
  s->graphics().endFill();
  s->setPosition(x, y);
  return s;
}

// A room's layers: plain containers nested and moved, a masked group whose
// mask stands elsewhere in the tree, a faded group, a tinted one and
// something hidden; parts overlap, so drawing them out of order shows.
std::shared_ptr<Sprite> room() {
  auto root = std::make_shared<Sprite>();
  auto holder = std::make_shared<Sprite>();
  holder->setPosition(7.5, 3.25);
  root->addChild(holder);
  auto floor = std::make_shared<Sprite>();
  for (int i = 0; i < 3; ++i) floor->addChild(blob(0x8855aa + static_cast<uint32_t>(i * 0x1100), 30 + 25 * i, 60, 28));
  auto mask = blob(0, 50, 70, 30);
  holder->addChild(mask);
  floor->setMask(mask);
  holder->addChild(floor);
  auto faded = std::make_shared<Sprite>();
  faded->setAlpha(0.5);
  faded->addChild(blob(0x22aa44, 60, 40, 20));
  faded->addChild(blob(0x2244aa, 75, 45, 20));
  holder->addChild(faded);
  auto tinted = std::make_shared<Sprite>();
  tinted->setColorTransform(ColorTransform::tint(0xdd3322));
  tinted->addChild(blob(0xffffff, 90, 20, 15));
  root->addChild(tinted);
  auto hidden = blob(0x000000, 50, 50, 40);
  hidden->setVisible(false);
  root->addChild(hidden);
  root->addChild(blob(0xeeaa00, 40, 30, 12, 0.7));
  root->setPosition(300, 300);  // where the subtree stands does not matter
  return root;
}

TEST_F(RenderTest, APiecewiseDrawGivesThePixelsOfOneDraw) {
  auto tree = room();
  const Matrix toPixels = Matrix::fromTransform(1.5, 0, 2.25, 2.25, 0);
  BitmapData whole(300, 220, true, 0);
  whole.draw(*tree, toPixels);

  auto pieces = std::make_shared<BitmapData>(300, 220, true, 0);
  PiecewiseDraw drawing(pieces, *tree, toPixels);
  // The floor group, the faded group, the tinted blob, the last blob; the
  // mask and the hidden blob are none.
  EXPECT_EQ(drawing.parts(), 4u);
  int steps = 0;
  while (drawing.step(0)) ++steps;
  EXPECT_EQ(steps + 1, 4);
  EXPECT_TRUE(drawing.done());
  EXPECT_TRUE(samePixels(whole, *pieces));
}

TEST_F(RenderTest, APiecewiseDrawOfASubtreeThatIsNotPlainDrawsItWhole) {
  auto tree = room();
  tree->setAlpha(0.6);
  BitmapData whole(160, 120, true, 0);
  whole.draw(*tree, {});
  auto pieces = std::make_shared<BitmapData>(160, 120, true, 0);
  PiecewiseDraw drawing(pieces, *tree, {});
  EXPECT_EQ(drawing.parts(), 1u);
  EXPECT_FALSE(drawing.step(0));
  EXPECT_TRUE(samePixels(whole, *pieces));
}

}  // namespace
}  // namespace rt::testing
