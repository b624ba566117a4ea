#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/FrameDamage.h"
#include "runtime/window/WindowEventMapper.h"

namespace rt {

// The game's one window: resizable, landscape, HiDPI-aware, showing one
// frame texture per tick that the renderer composed in memory. It prefers a
// GPU-backed SDL renderer and falls back to the software one.
class GameWindow {
 public:
  struct Config {
    std::string title = "Tolvenna";
    int width = 1024;   // in window points
    int height = 768;
    bool fullscreen = false;
  };

  // Empty, with SDL's reason in `error`, when no window can be made.
  static std::unique_ptr<GameWindow> open(const Config& config, std::string* error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The drawable size in device pixels.
  int pixelWidth() const { return pixelW_; }
  int pixelHeight() const { return pixelH_; }
  const std::string& rendererName() const { return rendererName_; }

  // Waits for events until `timeoutMs` passes (0: only what is queued) and
  // returns what they mean to the game.
  std::vector<WindowInput> pollEvents(int timeoutMs);

  // Shows one frame of premultiplied 32-bit pixels in Cairo's layout, as
  // large as the drawable. The texture is kept between frames: only the
  // `changed` rectangles are uploaded, unless the texture is new or lost.
  void present(const uint8_t* pixels, int width, int height, int stride, const std::vector<PixelRect>& changed);

  void toggleFullscreen();

 private:
  GameWindow() = default;
  void refreshSizes();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  bool textureStale_ = true;  // its pixels are not the last frame's
  int pixelW_ = 0, pixelH_ = 0;
  std::string rendererName_;
  WindowEventMapper mapper_;
  bool fullscreen_ = false;
};

}  // namespace rt
