/*
 * Checks that a FrameSurface which keeps its pixels from one render to the next ends up the same
 * as one drawn from nothing. Scene builds a small tree, one FrameSurface is rendered before and
 * after a change, and a fresh one then renders the changed tree for comparison. The reported
 * damage is checked as well, so that redrawing too much fails along with redrawing too little. The
 * order matters: without a render before the change there are no old pixels to go wrong.
 */
#include <functional>
#include <memory>

#include "RenderFixture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RasterCache.h"

namespace rt::testing {
namespace {

constexpr int kWidth = 200, kHeight = 150;

// A clip whose second frame shows its dot somewhere else, as a timeline does.
constexpr const char* kSymbols = R"({
  "symbols": {
    "dot": {"kind": "shape", "shape": [{"circle": [0, 0, 6], "fill": "#2e7d32"}]},
    "blinker": {
      "frames": 2,
      "children": [
        {"name": "first", "symbol": "dot", "x": 10, "y": 10, "from": 1, "to": 1},
        {"name": "second", "symbol": "dot", "x": 30, "y": 14, "from": 2, "to": 2}
      ]
    }
  }
})";

std::shared_ptr<Shape> box(double w, double h, uint32_t colour, double alpha = 1) {
  // The box starts at the shape's own origin; callers place it with setPosition.
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(colour, alpha);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

// Something of every kind the renderer draws, each small, over a wall.
struct Scene {
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::shared_ptr<Shape> wall = box(kWidth, kHeight, 0xf3d9b1);
  std::shared_ptr<Shape> red = box(24, 18, 0xc62828), blue = box(24, 18, 0x1565c0, 0.8);
  std::shared_ptr<Shape> drawn = std::make_shared<Shape>();
  std::shared_ptr<TextField> label = std::make_shared<TextField>();
  std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(16, 12, true, 0xff6a1b9a);
  // Members are initialised in the order they are declared, so pixels has to stand before this. A
  // later case paints into pixels and never touches the Bitmap, so the change must be noticed
  // through the shared data.
  std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(pixels);
  std::shared_ptr<Sprite> masked = std::make_shared<Sprite>();
  std::shared_ptr<Shape> window = box(20, 20, 0);
  std::shared_ptr<Sprite> glowing = std::make_shared<Sprite>();
  std::shared_ptr<Shape> glowChild = box(14, 10, 0xfdd835);
  ClipPtr clip;

  explicit Scene(SymbolLibrary& lib) {
    root->addChild(wall);
    red->setPosition(20, 20);
    // Red covers x 20 to 44 and y 20 to 38, blue starts at (34, 28), so they share a 10 by 10
    // square. Only there can swapping the two show.
    blue->setPosition(34, 28);  // over a corner of the red one
    root->addChild(red);
    root->addChild(blue);
    drawn->graphics().lineStyle(2, 0x37474f);
    drawn->graphics().drawCircle(0, 0, 8);
    drawn->setPosition(90, 30);
    root->addChild(drawn);
    label->setText("Pim");
    label->setBoxSize(60, 24);
    label->setPosition(120, 10);
    root->addChild(label);
    picture->setPosition(20, 100);
    root->addChild(picture);
    auto inside = box(40, 30, 0x00838f);
    masked->addChild(inside);
    masked->setPosition(70, 90);
    // The window shows x 75 to 95 and y 95 to 115 of content that spans 70 to 110 and 90 to 120.
    // Moving it to (85, 100) uncovers one strip and hides another while the masked sprite itself
    // stays put.
    window->setPosition(75, 95);  // off the tree, in the root's space
    masked->setMask(window);
    root->addChild(masked);
    glowing->addChild(glowChild);
    // The glow is made from the child's outline, so moving the child changes pixels beyond its own
    // 14 by 10 box.
    glowing->setFilters({GlowFilter{0xff5722, 1, 6, 6, 2, false, false}});
    glowing->setPosition(140, 100);
    root->addChild(glowing);
    clip = lib.createClip("blinker");
    // The dot shows around (160, 60) in frame 1 and (180, 64) in frame 2. With a radius of 6 the
    // two places do not touch, so the old one must be cleared as well as the new one drawn.
    clip->setPosition(150, 50);
    root->addChild(clip);
  }
};

class DamageTest : public RenderTest {
 protected:
  void SetUp() override {
    std::vector<SymbolProblem> problems;
    lib.loadJson(kSymbols, "damage-test", &problems);
    // A fatal failure in SetUp keeps the test body from running, so no scene is built from symbols
    // that did not load.
    ASSERT_TRUE(problems.empty());
  }
  static void expectSamePixels(const FrameSurface& a, const FrameSurface& b) {
    // The first differing pixel ends this helper but not the calling test, so the remaining cases
    // still run. The size is taken from a; b must be at least as large.
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << "at " << x << "," << y;
    }
  }
  SymbolLibrary lib;
};

// Each kind of change, drawn into a frame that keeps the last one's pixels,
// must look as the same tree drawn afresh; a change the damage missed
// leaves the old pixels there. Each redraws only part of the frame.
TEST_F(DamageTest, EveryKindOfChangeRedrawsWhereItShows) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
  } const cases[] = {
      {"a move", [](Scene& s) { s.red->setX(26); }},
      {"a move of less than a pixel", [](Scene& s) { s.red->setX(20.6); }},
      {"a timeline frame", [](Scene& s) { s.clip->gotoAndStop(2); }},
      {"alpha", [](Scene& s) { s.blue->setAlpha(0.3); }},
      {"a colour transform", [](Scene& s) { s.red->setColorTransform(ColorTransform::tint(0x00ff00)); }},
      {"text", [](Scene& s) { s.label->setText("Pam"); }},
      {"an object added", [](Scene& s) { s.root->addChild(box(10, 10, 0x000000)); }},
      {"an object removed", [](Scene& s) { s.root->removeChild(s.red); }},
      {"hidden", [](Scene& s) { s.drawn->setVisible(false); }},
      {"two overlapping objects swapped", [](Scene& s) { s.root->swapChildren(s.red.get(), s.blue.get()); }},
      {"a bitmap's pixels", [](Scene& s) { s.pixels->fillRect(Rect{2, 2, 6, 6}, 0xffffffff); }},
      {"run-time drawing", [](Scene& s) {
         // The square reaches 3 from the centre, well inside the circle of radius 8. The shape's
         // bounds stay the same, so the change must be noticed from the drawing and not from a new
         // size.
         s.drawn->graphics().beginFill(0x37474f);
         s.drawn->graphics().drawRect(-3, -3, 6, 6);
         s.drawn->graphics().endFill();
       }},
      {"a mask moved", [](Scene& s) { s.window->setPosition(85, 100); }},
      {"a child of a filtered group", [](Scene& s) { s.glowChild->setX(4); }},
  };
  DisplayRenderer& renderer = system_->renderer();
  renderer.setQuality(RenderQuality::Medium);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An emptied cache and a new scene for each case keep pictures and changes of earlier cases
    // out of this one.
    renderer.cache().clear();
    Scene scene(lib);
    FrameSurface kept(kWidth, kHeight);
    kept.render(*scene.root, renderer, 0x000000);
    // The first render has no earlier frame to build on; this second one, of an unchanged tree,
    // must report no damage.
    kept.render(*scene.root, renderer, 0x000000);
    EXPECT_TRUE(kept.damage().empty()) << "nothing changed, nothing redrawn";
    c.change(scene);
    kept.render(*scene.root, renderer, 0x000000);
    EXPECT_GT(kept.damageShare(), 0);
    // The upper bound matters: a renderer that redrew the whole frame would pass the pixel
    // comparison without its damage being tested at all.
    EXPECT_LT(kept.damageShare(), 0.5);
    // A new surface has no old pixels to keep. A place the damage missed in kept therefore shows
    // up as a difference.
    FrameSurface fresh(kWidth, kHeight);
    fresh.render(*scene.root, renderer, 0x000000);
    expectSamePixels(kept, fresh);
  }
}

// What changes the frame as a whole redraws all of it.
TEST_F(DamageTest, ChangesToTheWholeFrameRedrawItAll) {
  DisplayRenderer& renderer = system_->renderer();
  Scene scene(lib);
  scene.wall->setVisible(false);  // so that the background shows
  FrameSurface kept(kWidth, kHeight);
  renderer.setQuality(RenderQuality::Medium);
  kept.render(*scene.root, renderer, 0x000000);
  auto wholeFrame = [&] {
    // One rectangle equal to the frame is required; several that cover it together would not
    // count.
    return kept.damage().size() == 1 && kept.damage()[0] == PixelRect{0, 0, kWidth, kHeight};
  };
  EXPECT_TRUE(wholeFrame()) << "the first frame";
  kept.render(*scene.root, renderer, 0x202020);
  EXPECT_TRUE(wholeFrame()) << "a new background";
  renderer.setQuality(RenderQuality::High);
  kept.render(*scene.root, renderer, 0x202020);
  EXPECT_TRUE(wholeFrame()) << "a new quality";
  renderer.setQuality(RenderQuality::Medium);
  // A second renderer on the same fonts with a layout cache of its own. Tree and background stay
  // as they were, so the change of renderer alone has to cause the full redraw.
  DisplayRenderer other(std::make_shared<TextLayoutCache>(system_->fonts()));
  kept.render(*scene.root, other, 0x202020);
  EXPECT_TRUE(wholeFrame()) << "another renderer";
  kept.render(*scene.root, renderer, 0x202020);
  EXPECT_TRUE(wholeFrame()) << "back from another renderer";
  kept.resize(kWidth + 10, kHeight);
  // The size ends as it began, so comparing sizes at the next render would find nothing; the
  // resizing itself has to discard the old pixels.
  kept.resize(kWidth, kHeight);
  kept.render(*scene.root, renderer, 0x202020);
  EXPECT_TRUE(wholeFrame()) << "a resized frame";
  // The stage fit changing moves every step: each is redrawn where it was and is.
  scene.root->setScale(1.5);
  kept.render(*scene.root, renderer, 0x202020);
  FrameSurface fresh(kWidth, kHeight);
  fresh.render(*scene.root, renderer, 0x202020);
  expectSamePixels(kept, fresh);
}

}  // namespace
}  // namespace rt::testing
