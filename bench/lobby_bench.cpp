// Frame times of the lobby with ten customers in its lines, all animating
// (walking, standing, talking, reacting), through the raster cache at
// 640x480 and at 1920x1080. The figures are the game's own, dressed from
// the cast; each frame the figures advance as the stage would advance them.
// Usage: lobby_bench [FRAMES [640x480|1920x1080]]
//   FRAMES   frames per run (default 240)
//   a size   only that size (for profilers such as valgrind --tool=callgrind,
//            whose counts are steadier)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimer.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/CustomerSymbols.h"
#include "clips/art/ArtKit.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/display/StageFit.h"

namespace {

using namespace rt;

struct Scene {
  std::shared_ptr<Sprite> root;
  std::vector<ClipPtr> figures;
};

Scene buildScene(const StageFit& fit) {
  Scene s;
  const bench::FittedRoot fitted(fit);
  s.root = fitted.root;
  const auto& resizer = fitted.stage;
  varovaZadi::art::Pen room;
  room.rect(-137, 0, 914, 300, 0, 0xf6d9a8, 0).rect(-137, 286, 914, 194, 0, 0xc98f5a, 0).rect(-20, 230, 120, 250, 8, 0xe8473b);
  resizer->addChild(std::make_shared<Shape>(room.done()));
  // Five waiting at the back, five queueing for the counter, in as many poses.
  const char* cast[] = {"Quillo", "Dottie", "Oskar", "Makoa", "CaptainHalsa", "Magnifo", "Pirra", "LittleLorenzo",
                        "VantuBrisko", "Henrietta"};
  const char* poses[] = {"stand", "initstand2", "walk", "inittakeorder", "happy", "stand3", "initdance1", "walk",
                         "initdrinkcoffee2", "pissed"};
  for (int i = 0; i < 10; ++i) {
    ClipPtr fig = varovaZadi::buildCustomerFigure(cast[i]);
    const bool back = i < 5;
    fig->setScale(0.6);
    fig->setPosition((back ? 141 : 105) + 85 * (i % 5), back ? 131 : 198);
    fig->gotoAndPlay(poses[i]);
    resizer->addChild(fig);
    s.figures.push_back(fig);
  }
  return s;
}

double run(RenderSystem& system, int width, int height, int frames) {
  Scene scene = buildScene(StageFit::forScreen(width, height));
  FrameSurface frame(width, height);
  DisplayRenderer& renderer = system.renderer();
  renderer.setCaching(true);
  renderer.cache().clear();
  const bool still = std::getenv("LOBBY_STILL") != nullptr;
  // Warm-up frames fill the cache. LOBBY_STILL=1 holds every figure still,
  // for telling motion from drawing.
  return bench::medianFrameMs(frame, *scene.root, renderer, 30, frames, [&](int) {
    if (!still) {
      for (const ClipPtr& f : scene.figures) f->advance();
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 240;
  bench::stayOnOneCore();
  std::string error;
  auto system = RenderSystem::start(&error);
  if (!system) {
    std::fprintf(stderr, "lobby_bench: %s\n", error.c_str());
    return 2;
  }
  varovaZadi::registerCustomerSymbols(SymbolLibrary::shared());
  std::printf("lobby: 10 customer figures animating, %d frames per run\n", frames);
  std::printf("%-10s %14s %10s\n", "size", "cached (ms)", "goal (ms)");
  const int sizes[][3] = {{640, 480, 1}, {1920, 1080, 4}};
  const std::string only = argc > 2 ? argv[2] : "";
  for (const auto& size : sizes) {
    if (!only.empty() && only != std::to_string(size[0]) + "x" + std::to_string(size[1])) continue;
    std::printf("%4dx%-5d %14.3f %10d\n", size[0], size[1], run(*system, size[0], size[1], frames), size[2]);
  }
  return 0;
}
