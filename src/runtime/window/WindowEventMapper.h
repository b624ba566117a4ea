#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// What one SDL event means to the game, in drawable (device) pixels.
struct WindowInput {
  enum class Kind {
    PointerDown, PointerMove, PointerUp, Resize, Activate, Deactivate, Quit, ToggleFullscreen, KeyDown, KeyUp, Text
  };
  Kind kind = Kind::Quit;
  double x = 0, y = 0;  // pointer events
  int width = 0, height = 0;  // resize: the new drawable size
  int keyCode = 0;  // key events: letters and digits as their upper-case character, else the usual codes
  std::string text;  // text: the characters typed, UTF-8
};

// Turns SDL's events into the game's: mouse and touch become the one
// pointer (only the first finger down drives it, and SDL's synthetic
// mouse-from-touch events are dropped so nothing arrives twice); a window
// minimised or hidden is a deactivation and restoring it an activation (a
// click in another window is not); size changes report the drawable size.
class WindowEventMapper {
 public:
  // Sets the SDL hints that stop SDL making mouse events from touches and
  // touches from the mouse. Call before SDL_Init.
  static void disableSyntheticPointerEvents();

  // Window size in points and drawable size in pixels, for HiDPI mapping.
  void setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  std::optional<WindowInput> map(const SDL_Event& event);

  bool active() const { return active_; }
  // The key code the stage receives for an SDL key (0 for keys it does not know).
  static int keyCodeOf(SDL_Keycode key);

 private:
  double scaleX() const { return windowW_ > 0 ? static_cast<double>(pixelW_) / windowW_ : 1.0; }
  double scaleY() const { return windowH_ > 0 ? static_cast<double>(pixelH_) / windowH_ : 1.0; }
  std::optional<WindowInput> lifecycle(bool activate);

  int windowW_ = 1, windowH_ = 1, pixelW_ = 1, pixelH_ = 1;
  bool active_ = true;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace rt
