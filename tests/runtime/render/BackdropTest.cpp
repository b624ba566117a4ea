#include <cstdlib>
#include <memory>

#include "RenderFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/VectorPainter.h"

namespace rt::testing {
namespace {

// A warm wall, shaded top to bottom.
std::shared_ptr<Shape> backdrop(double width, double height) {
  auto wall = std::make_shared<Shape>();
  wall->graphics().beginGradientFill(FillKind::Linear, {{0, 0xffe7c2, 1}, {1, 0xf3b27a, 1}},
                                     Matrix::gradientBox(width, height, 90));
  wall->graphics().drawRect(0, 0, width, height);
  wall->graphics().endFill();
  return wall;
}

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
    auto wall = backdrop(100, 70);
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

void expectSamePixels(const FrameSurface& a, const FrameSurface& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << "at " << x << "," << y;
  }
}

// Frame after frame into one surface, the backdrop is only put back where
// things were drawn over it: what moved, turned, went or came must look as
// it does drawn afresh.
TEST_F(RenderTest, FramesDrawnOverOneBackdropLookAsIfDrawnAfresh) {
  auto root = std::make_shared<Sprite>();
  auto wall = backdrop(130, 90);
  wall->setScale(1.25);
  wall->setPosition(-5.5, -3);
  root->addChild(wall);
  auto coin = std::make_shared<Shape>();
  coin->graphics().lineStyle(2, 0x8a6d00);
  coin->graphics().beginFill(0xf9a825);
  coin->graphics().drawCircle(0, 0, 9);
  coin->graphics().endFill();
  coin->graphics().moveTo(-4, -5);
  coin->graphics().lineTo(4, 5);
  root->addChild(coin);
  auto box = std::make_shared<Shape>();
  box->graphics().beginFill(0x1565c0, 0.7);
  box->graphics().drawRect(0, 0, 20, 14);
  box->graphics().endFill();
  box->setPosition(60, 40);
  root->addChild(box);
  auto hole = std::make_shared<Shape>();  // an erasing group over the backdrop
  hole->graphics().beginFill(0);
  hole->graphics().drawCircle(0, 0, 6);
  hole->graphics().endFill();
  hole->setBlendMode(BlendMode::Erase);
  hole->setPosition(100, 20);
  root->addChild(hole);

  DisplayRenderer& renderer = system_->renderer();
  renderer.cache().clear();
  FrameSurface kept(120, 80);
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    coin->setPosition(10 + frame * 7.3, 30 + (frame % 3) * 4);
    coin->setRotation(frame < 6 ? frame * 9.0 : 0);
    if (frame == 4) root->removeChild(box);
    if (frame == 7) root->addChild(box);
    box->setX(60 - frame);
    hole->setVisible(frame % 4 != 1);
    kept.render(*root, renderer, 0x000000);
    FrameSurface fresh(120, 80);
    fresh.render(*root, renderer, 0x000000);
    expectSamePixels(kept, fresh);
  }
}

// Scenery is seldom a bare rectangle: a door's outline may stand out of the
// foot of the wall. What is left of the wall is opaque all the same and
// still serves as the backdrop; two walls with a gap between do not.
TEST_F(RenderTest, AWallWithAStrokeStandingOutOfItIsStillOpaque) {
  struct Case {
    const char* what;
    bool gap;
  } const cases[] = {{"a door's outline below the wall's foot", false}, {"a gap between two walls", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Graphics g;
    g.beginFill(0xf6d9a8);
    g.drawRect(0, 0, c.gap ? 45 : 100, 60);
    if (c.gap) g.drawRect(55, 0, 45, 60);
    g.endFill();
    g.lineStyle(3, 0x3e2723);
    g.beginFill(0xe8473b);
    g.drawRoundRect(10, 30, 20, 30, 6);
    g.endFill();
    const std::shared_ptr<const VectorContent> content = g.content();
    RasterCache cache;
    RasterCache::Key key{content.get(), 0, 1};
    const Matrix scale{2.25, 0, 0, 2.25, 0, 0};
    RasterCache::bucket(scale, key);
    const RasterCache::Picture* pic = cache.get(key, content, scale, content->bounds(), CAIRO_ANTIALIAS_GRAY,
                                                [&](cairo_t* cr) { VectorPainter::paint(cr, *content); });
    ASSERT_NE(pic, nullptr);
    if (c.gap) {
      EXPECT_TRUE(pic->opaque.empty());
      continue;
    }
    // The wall, 225 by 135 pixels, from the picture's pixel of the origin.
    const int x0 = static_cast<int>(-pic->originX), y0 = static_cast<int>(-pic->originY);
    EXPECT_LE(pic->opaque.x1, x0 + 1);
    EXPECT_LE(pic->opaque.y1, y0 + 1);
    EXPECT_GE(pic->opaque.x2, x0 + 224);
    EXPECT_GE(pic->opaque.y2, y0 + 134);
  }
}

}  // namespace
}  // namespace rt::testing
