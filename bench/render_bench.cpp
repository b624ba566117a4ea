// Frame times of a busy scene through the raster cache and through a full
// vector redraw, at 640x480 and at 1920x1080. Prints the medians and their
// ratio. Usage: render_bench [FRAMES [cached|full]]
//   FRAMES   frames per run (default 120)
//   cached   only the cached path, full only the full redraw (for profilers
//            such as valgrind --tool=callgrind, whose counts are steadier)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StageFit.h"
#include "runtime/display/TextField.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"

namespace {

using namespace rt;

// `objects` counts what was placed, not display nodes: a masked face adds a holder, a face and a
// mask but counts once. `animated` points at coins that also hang in the tree under `root`, so
// changing one there changes what the next frame draws.
struct Scene {
  std::shared_ptr<Sprite> root;
  std::vector<std::shared_ptr<DisplayObject>> animated;
  int objects = 0;
};

// Drawn around the origin, so a burger's position and scale act about its middle. The finished
// content is immutable and one copy serves all the burgers.
std::shared_ptr<const VectorContent> burgerContent() {
  Graphics g;
  g.lineStyle(3, 0x4a2c12);
  g.beginGradientFill(FillKind::Linear, {{0, 0xffc46b, 1}, {1, 0xd9822b, 1}}, Matrix::gradientBox(60, 24, 90, -30, -24));
  g.moveTo(-30, 0);
  g.curveTo(-30, -24, 0, -24);
  g.curveTo(30, -24, 30, 0);
  g.lineTo(-30, 0);
  g.endFill();
  g.beginFill(0x6b3e1e);
  g.drawRoundRect(-32, 2, 64, 10, 8);
  g.endFill();
  g.beginFill(0x7cb342);
  g.moveTo(-34, 14);
  // Nine points 8.5 apart run from x = -34 to 34, with y alternating between 14 and 19, which
  // gives the leaf its jagged edge; the last point, i = 8, lands on (34, 14).
  for (int i = 0; i <= 8; ++i) g.lineTo(-34 + i * 8.5, 14 + (i % 2 ? 5 : 0));
  g.lineTo(34, 18);
  g.lineTo(-34, 18);
  g.endFill();
  g.beginGradientFill(FillKind::Linear, {{0, 0xf2b45c, 1}, {1, 0xc9762a, 1}}, Matrix::gradientBox(60, 10, 90, -30, 20));
  g.drawRoundRect(-30, 20, 60, 10, 10);
  g.endFill();
  return g.content();
}

std::shared_ptr<const VectorContent> coinContent() {
  Graphics g;
  g.lineStyle(2, 0x8a6d00);
  g.beginGradientFill(FillKind::Radial, {{0, 0xfff59d, 1}, {1, 0xf9a825, 1}}, Matrix::gradientBox(24, 24, 0, -12, -12));
  g.drawCircle(0, 0, 12);
  g.endFill();
  // The line style is changed only after the fill has ended, so the slash is a bare stroke,
  // thinner than the rim.
  g.lineStyle(1.5, 0x8a6d00);
  g.moveTo(-4, -5);
  g.lineTo(4, 5);
  return g.content();
}

std::shared_ptr<const VectorContent> faceContent() {
  Graphics g;
  g.lineStyle(3, 0x3e2723);
  g.beginGradientFill(FillKind::Radial, {{0, 0xffe0c2, 1}, {1, 0xe0a27a, 1}}, Matrix::gradientBox(50, 56, 0, -25, -28));
  g.drawEllipse(-25, -28, 50, 56);
  g.endFill();
  g.beginFill(0x3e2723);
  g.drawCircle(-9, -6, 4);
  g.drawCircle(9, -6, 4);
  g.endFill();
  // An open stroke with no fill. The control point at y = 20 pulls the curve down to y = 15 at its
  // middle.
  g.lineStyle(3, 0xb71c1c, 1, JointStyle::Round, CapsStyle::Round);
  g.moveTo(-10, 10);
  g.curveTo(0, 20, 10, 10);
  return g.content();
}

std::shared_ptr<TextField> outlined(const std::string& text, double size) {
  auto t = std::make_shared<TextField>();
  TextFormat f;
  f.font = "Archivo Black Regular";
  f.size = size;
  f.color = 0xffffff;
  f.outlineWidth = 2.5;
  f.outlineColor = 0x4a2500;
  f.align = TextAlignment::Center;
  t->setFormat(f);
  t->setBoxSize(140, size * 1.5);
  t->setText(text);
  return t;
}

// Positions are in stage units at either screen size, because the fitted child carries the scale
// and offset. Only the root is returned; `resizer` refers into a local and must not outlive this
// function.
Scene buildScene(const StageFit& fit) {
  Scene s;
  const bench::FittedRoot fitted(fit);
  s.root = fitted.root;
  const auto& resizer = fitted.stage;

  auto wall = std::make_shared<Shape>();
  // Spans x from -137 to 777, which is 137 units beyond each side of a 640-wide stage.
  wall->graphics().beginGradientFill(FillKind::Linear, {{0, 0xffe7c2, 1}, {1, 0xf3b27a, 1}},
                                     Matrix::gradientBox(914, 480, 90, -137, 0));
  wall->graphics().drawRect(-137, 0, 914, 480);
  wall->graphics().endFill();
  resizer->addChild(wall);
  ++s.objects;

  const auto burger = burgerContent(), coin = coinContent(), face = faceContent();
  // Five rows of twelve. Burger 7, for example, sits at (390, 60) with scale 0.7 and alpha 0.6.
  // The five scales matter to a raster cache, as one drawing is needed at several sizes.
  for (int i = 0; i < 60; ++i) {
    auto b = std::make_shared<Shape>(burger);
    b->setPosition(40 + (i % 12) * 50, 60 + (i / 12) * 55);
    b->setScale(0.6 + 0.05 * (i % 5));
    b->setAlpha(i % 7 == 0 ? 0.6 : 1);
    resizer->addChild(b);
    ++s.objects;
  }
  for (int i = 0; i < 50; ++i) {
    auto c = std::make_shared<Shape>(coin);
    c->setPosition(20 + (i % 25) * 25, 340 + (i / 25) * 28);
    c->setRotation(i * 7);
    resizer->addChild(c);
    // Coins 0, 10, 20, 30 and 40 are the moving ones; `run` overwrites their rotation and y before
    // each frame.
    if (i % 10 == 0) s.animated.push_back(c);
    ++s.objects;
  }
  for (int i = 0; i < 24; ++i) {
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(40 + (i % 12) * 52, 420 + (i / 12) * 30);
    auto f = std::make_shared<Shape>(face);
    f->setScale(0.5);
    holder->addChild(f);
    if (i % 6 == 0) {
      // A masked face, as the cook clocks and meters are.
      auto m = std::make_shared<Shape>();
      // Mask and face share a holder, hence one coordinate space. At half scale the face's outline
      // spans y from -14 to 14, and the mask ends at 6, cutting off the lowest 8 units.
      m->graphics().beginFill(0);
      m->graphics().drawRect(-14, -14, 28, 20);
      m->graphics().endFill();
      holder->addChild(m);
      f->setMask(m);
    }
    resizer->addChild(holder);
    ++s.objects;
  }
  const char* words[] = {"Order!", "Grill", "Build", "Tip $1.25", "Perfect", "Day 7", "Continue >", "Rank 12",
                         "Toppings", "Lobby"};
  // Each word appears twice, ten places apart, and in different sizes: "Order!" is 16 at i = 0 and
  // 20 at i = 10.
  for (int i = 0; i < 20; ++i) {
    auto t = outlined(words[i % 10], 16 + (i % 3) * 4);
    t->setPosition((i % 5) * 128, 8 + (i / 5) * 70);
    resizer->addChild(t);
    ++s.objects;
  }
  return s;
}

// Each run builds its own scene and frame, but the renderer is shared between runs. Its caching
// mode is therefore set each time and its cache emptied, or a run would start with pictures left
// by the one before.
double run(RenderSystem& system, int width, int height, bool cached, int frames) {
  const StageFit fit = StageFit::forScreen(width, height);
  Scene scene = buildScene(fit);
  FrameSurface frame(width, height);
  // The cached run redraws what changed, as the window does; the full one
  // draws the whole frame as vectors every time.
  frame.setDamageTracking(cached);
  DisplayRenderer& renderer = system.renderer();
  renderer.setCaching(cached);
  renderer.cache().clear();
  // Five warm-up frames fill the cache.
  return bench::medianFrameMs(frame, *scene.root, renderer, 5, frames, [&](int i) {
    for (size_t k = 0; k < scene.animated.size(); ++k) {
      scene.animated[k]->setRotation(i * 6.0 + static_cast<double>(k) * 20);
      scene.animated[k]->setY(340 + 8 * std::sin(i * 0.2 + static_cast<double>(k)));
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 and is raised to one frame.
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
  const std::string only = argc > 2 ? argv[2] : "";
  if (!only.empty() && only != "cached" && only != "full") {
    std::fprintf(stderr, "usage: render_bench [FRAMES [cached|full]]\n");
    return 2;
  }
  bench::stayOnOneCore();
  std::string error;
  auto system = RenderSystem::start(&error);
  if (!system) {
    std::fprintf(stderr, "render_bench: %s\n", error.c_str());
    return 2;
  }
  // These scenes are built only to be counted, giving 155 objects with 5 animating.
  std::printf("busy scene: %d objects (%d animating), %d frames per run\n",
              buildScene(StageFit::forScreen(640, 480)).objects,
              static_cast<int>(buildScene(StageFit::forScreen(640, 480)).animated.size()), frames);
  std::printf("%-10s %14s %14s %8s\n", "size", "cached (ms)", "full (ms)", "ratio");
  const int sizes[][2] = {{640, 480}, {1920, 1080}};
  for (const auto& size : sizes) {
    // A path left out by the second argument shows as 0, and the ratio is then 0 too; the test on
    // `cached` avoids dividing by zero. With both run, 2 ms cached against 30 ms full prints
    // 15.0x.
    const double cached = only == "full" ? 0 : run(*system, size[0], size[1], true, frames);
    const double full = only == "cached" ? 0 : run(*system, size[0], size[1], false, frames);
    std::printf("%4dx%-5d %14.3f %14.3f %7.1fx\n", size[0], size[1], cached, full, cached > 0 ? full / cached : 0);
  }
  return 0;
}
