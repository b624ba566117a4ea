#include <cstdlib>
#include <memory>

#include "RenderFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace rt::testing {
namespace {

// A wall-to-wall backdrop is copied into the frame in place of clearing and
// blending; where one of its edges falls between pixels inside the frame,
// that part-covered column must still show the background through it.
TEST_F(RenderTest, BackdropLooksTheSameCopiedAsBlended) {
  struct Case {
    const char* what;
    double scale, x, y;
  } const cases[] = {
      {"edges on whole pixels", 1, -10, 0},
      {"edges between pixels, beyond the frame", 2.25, -68.25, -0.5},
      {"left edge between pixels, inside the frame", 1, 3.5, 0},
      {"bottom edge between pixels, inside the frame", 1.1, -4, -6.4},
      {"right edge between pixels, on the frame's last column", 0.9625, -1, -2},
  };
  DisplayRenderer& renderer = system_->renderer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = std::make_shared<Sprite>();
    auto wall = std::make_shared<Shape>();
    wall->graphics().beginGradientFill(FillKind::Linear, {{0, 0xffe7c2, 1}, {1, 0xf3b27a, 1}},
                                       Matrix::gradientBox(100, 70, 90));
    wall->graphics().drawRect(0, 0, 100, 70);
    wall->graphics().endFill();
    wall->setScale(c.scale);
    wall->setPosition(c.x, c.y);
    root->addChild(wall);

    renderer.cache().clear();
    auto copied = draw(*root, 96, 60, 0x0000ff);
    renderer.setCaching(false);
    auto blended = draw(*root, 96, 60, 0x0000ff);
    renderer.setCaching(true);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 96; ++x) {
        const uint32_t a = copied->pixel(x, y), b = blended->pixel(x, y);
        ASSERT_EQ(a >> 24, 0xffu) << "at " << x << "," << y;
        for (int shift = 0; shift < 24; shift += 8) {
          ASSERT_LE(std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)), 1)
              << "at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace rt::testing
