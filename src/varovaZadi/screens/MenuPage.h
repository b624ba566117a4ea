#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/screens/ScreenListeners.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

class GameModule;

// What every page of the info menu shares: the game, its own clip (a child
// of the menu's clip), the listeners it adds, and the click every press of
// it makes.
class MenuPage {
 public:
  MenuPage(GameModule& game, rt::ClipPtr pageClip) : gameObj(game), clip(std::move(pageClip)), listeners_(this) {}
  virtual ~MenuPage() = default;
  MenuPage(const MenuPage&) = delete;
  MenuPage& operator=(const MenuPage&) = delete;

  GameModule& gameObj;
  rt::ClipPtr clip;

 protected:
  void playClick();
  // A press of a part of the page: the click, then the handler.
  bool onPress(const std::string& path, std::function<void()> handler);
  void setText(const std::string& path, const std::string& text);
  void show(const std::string& path, bool visible);
  // Runs `step` on every frame of `target` (a slide, a page turn) until
  // `stopEachFrame`; a start while one runs changes nothing.
  void startEachFrame(const rt::DisplayObjectPtr& target, std::function<void()> step);
  void stopEachFrame();
  bool runningEachFrame() const { return running_ != nullptr; }
  template <class T = rt::DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const {
    return partOf<T>(clip, path);
  }
  ScreenListeners listeners_;

 private:
  rt::DisplayObjectPtr running_;
};

}  // namespace varovaZadi
