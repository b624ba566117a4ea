#pragma once

#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace rt {

class SymbolLibrary;

// What the window shows until a game is plugged in: the library's symbols on
// a warm backdrop, in a container fitted to the stage the way the game fits
// its own (scaled to the shorter side, centred, the spare width used), with
// a title and a frame counter. Refits itself when the stage is resized.
class TestScene {
 public:
  static std::shared_ptr<TestScene> build(Stage& stage, SymbolLibrary& library);
  ~TestScene();

 private:
  explicit TestScene(Stage& stage) : stage_(stage) {}
  void fit();
  void layoutBackdrop();

  Stage& stage_;
  std::shared_ptr<Sprite> resizer_;
  std::shared_ptr<Sprite> backdrop_;
};

}  // namespace rt
