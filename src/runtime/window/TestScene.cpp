/*
 * Builds a sample scene on the stage and keeps it fitted. build() assembles one container with a
 * backdrop, a title, a grid of symbols and a tick counter, adds it to the stage, registers two
 * stage listeners and then calls fit() once, since no resize event need come first. After that
 * each resize runs fit() again, which rescales the container and redraws the backdrop. The
 * destructor undoes both links to the stage, so the stage must outlive the scene.
 */
#include "runtime/window/TestScene.h"

#include <algorithm>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/window/StageFit.h"

namespace rt {

namespace {

// Box and outline follow the font size: a size of 44 gives a box 70.4 high and an outline of 4.4.
// The height leaves room for one line.
std::shared_ptr<TextField> label(const std::string& name, const std::string& text, double size, double x, double y,
                                 double w) {
  auto t = std::make_shared<TextField>();
  t->setName(name);
  TextFormat f;
  f.font = "Archivo Black Regular";
  f.size = size;
  f.color = 0xffffff;
  f.outlineWidth = size / 10;
  f.outlineColor = 0x5a2a00;
  f.align = TextAlignment::Center;
  t->setFormat(f);
  t->setBoxSize(w, size * 1.6);
  t->setPosition(x, y);
  t->setText(text);
  t->setMouseEnabled(false);
  return t;
}

}  // namespace

std::shared_ptr<TestScene> TestScene::build(Stage& stage, SymbolLibrary& library) {
  std::shared_ptr<TestScene> scene(new TestScene(stage));
  scene->resizer_ = std::make_shared<Sprite>();
  scene->resizer_->setName("resizer");
  scene->backdrop_ = std::make_shared<Sprite>();
  scene->resizer_->addChild(scene->backdrop_);
  scene->resizer_->addChild(label("title_txt", "Tolvenna", 44, 120, 18, 400));

  // Every symbol of the library in a grid, each centred in its cell.
  const std::vector<std::string> names = library.names();
  // At least one column keeps the cell width finite when the library is empty. Three names give
  // three columns of 200, and seven give four columns of 150 over two rows.
  const int columns = std::clamp(static_cast<int>(names.size()), 1, 4);
  const double cellW = 600.0 / columns, cellH = 120;
  int index = 0;
  for (const std::string& name : names) {
    DisplayObjectPtr obj = library.tryCreate(name);
    if (!obj) continue;
    auto cell = std::make_shared<Sprite>();
    cell->setName(name + "_cell");
    cell->setPosition(20 + (index % columns) * cellW, 100 + (index / columns) * cellH);
    const Rect b = obj->getBounds(obj.get());
    // Symbols are shrunk to fit but never enlarged. In a cell 150 wide, a symbol of 280 by 60 gets
    // min(1, 140/280, 90/60) = 0.5. Sizes below 1 count as 1, so empty bounds cannot divide by
    // zero.
    const double fitScale = std::min({1.0, (cellW - 10) / std::max(1.0, b.width), (cellH - 30) / std::max(1.0, b.height)});
    obj->setScale(fitScale);
    // The bounds need not start at the symbol's origin, so the scaled middle of the bounds is
    // subtracted. With b.x = -140 and a width of 280 that middle is 0, and the symbol goes to x =
    // 75 in a cell 150 wide.
    obj->setPosition(cellW / 2 - (b.x + b.width / 2) * fitScale, (cellH - 24) / 2 - (b.y + b.height / 2) * fitScale);
    cell->addChild(obj);
    auto caption = label(name + "_txt", name, 11, 0, cellH - 26, cellW);
    TextFormat f = caption->format();
    f.color = 0x5a2a00;
    f.outlineWidth = 0;
    caption->setFormat(f);
    cell->addChild(caption);
    scene->resizer_->addChild(cell);
    // Counted only for symbols that were made, so a name that yields no object leaves no hole in
    // the grid.
    ++index;
  }
  scene->resizer_->addChild(label("fps_txt", "", 12, 520, 456, 120));
  stage.addChild(scene->resizer_);
  // A shared pointer here would let the stage's listener keep the scene alive, and the destructor
  // that removes the listener would not run.
  std::weak_ptr<TestScene> weak = scene;
  stage.addEventListener(events::kResize, [weak](Event&) {
    if (auto s = weak.lock()) s->fit();
  }, scene.get());
  auto counter = scene->resizer_->child<TextField>("fps_txt");
  stage.addEventListener(events::kEnterFrame, [counter, &stage](Event&) {
    counter->setText("tick " + std::to_string(stage.tickCount()));
  }, scene.get());
  scene->fit();
  return scene;
}

TestScene::~TestScene() {
  // Matches the owner given when both listeners were added, so neither can fire for a scene that
  // is gone.
  stage_.removeListenersOf(this);
  resizer_->removeFromParent();
}

void TestScene::fit() {
  const StageFit fit = StageFit::forScreen(stage_.stageWidth(), stage_.stageHeight());
  resizer_->setScale(fit.scale);
  resizer_->setX(fit.leftOffset);
  resizer_->setY(0);
  // Only the backdrop's children are replaced. The backdrop itself keeps its place in the
  // container, and repeated resizes do not pile up old walls.
  backdrop_->removeChildren();
  auto wall = std::make_shared<Shape>();
  Graphics& g = wall->graphics();
  const double w = fit.offscreenRight - fit.offscreenLeft;
  g.beginGradientFill(FillKind::Linear, {{0, 0xfff1d0, 1}, {1, 0xffc98a, 1}},
                      Matrix::gradientBox(w, 480, 90, fit.offscreenLeft, 0));
  g.drawRect(fit.offscreenLeft, 0, w, 480);
  g.endFill();
  // A checked floor strip along the bottom, as wide as the visible area.
  for (double x = fit.offscreenLeft; x < fit.offscreenRight; x += 32) {
    // Tiles are counted from the left edge of the visible area, so the first one is dark at any
    // width. The last may run past the right edge: a width of 100 takes four tiles, 128 in all.
    const bool dark = static_cast<int>((x - fit.offscreenLeft) / 32) % 2 == 0;
    g.beginFill(dark ? 0xc0392b : 0xfdf2e9);
    g.drawRect(x, 440, 32, 40);
    g.endFill();
  }
  backdrop_->addChild(wall);
}

}  // namespace rt
