/*
 * Opens an SDL window with a renderer, turns SDL events into inputs for the game, and shows frames
 * that were composed in memory. pollEvents and present share the state of one texture: an event
 * that costs it its pixels marks it, and the next present uploads the whole frame instead of the
 * changed rectangles. Window and pixel sizes are read together and handed to the mapper.
 */
#include "runtime/window/GameWindow.h"

#include <algorithm>
#include <cstddef>

#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {

// Driver names in order of preference; SDL skips those it was built without.
constexpr const char* kPreferredRenderers[] = {"opengles2", "opengl", "software"};

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const Config& config, std::string* error) {
  auto fail = [&](const std::string& why) {
    // The SDL error is read here, before the half-built window is destroyed, as SDL calls in the
    // destructor could replace it.
    if (error) *error = why + ": " + SDL_GetError();
    return std::unique_ptr<GameWindow>();
  };
  WindowEventMapper::disableSyntheticPointerEvents();
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  std::unique_ptr<GameWindow> w(new GameWindow());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->fullscreen_ = config.fullscreen;
  w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, flags);
  if (!w->window_) return fail("cannot open a window");
  // Portrait sizes are not offered: the game assumes the longer side is the width.
  SDL_SetWindowMinimumSize(w->window_, 320, 240);

  for (const char* driver : kPreferredRenderers) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    const Uint32 rflags = std::string(driver) == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // The hint is only a preference: with index -1 SDL may settle on another driver that fits the
    // flags, so the name is asked of the renderer below.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
    if (w->renderer_) break;
  }
  if (!w->renderer_) return fail("cannot create a renderer");
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0 && info.name) w->rendererName_ = info.name;
  w->refreshSizes();
  return w;
}

GameWindow::~GameWindow() {
  // The texture belongs to the renderer and the renderer to the window, hence this order; any may
  // be null when open gave up halfway.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::refreshSizes() {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // If the output size cannot be read, the window size stands in for it. On a HiDPI display the
  // two differ, such as 1024 points and 2048 pixels across.
  if (SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_) != 0) {
    pixelW_ = ww;
    pixelH_ = wh;
  }
  mapper_.setSizes(ww, wh, pixelW_, pixelH_);
}

std::vector<WindowInput> GameWindow::pollEvents(int timeoutMs) {
  std::vector<WindowInput> out;
  SDL_Event event;
  // Only the first event is waited for; what else is queued is then drained without waiting, so
  // one call returns a batch.
  bool have = timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) != 0 : SDL_PollEvent(&event) != 0;
  while (have) {
    // Done before the mapping, so that events queued behind a resize are mapped with the new
    // sizes.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSizes();
    // A lost device takes its textures with it; a reset of targets may
    // leave the texture's pixels undefined. Either way, upload all again.
    if (event.type == SDL_RENDER_DEVICE_RESET && texture_) {
      SDL_DestroyTexture(texture_);
      texture_ = nullptr;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET) textureStale_ = true;
    if (auto in = mapper_.map(event)) out.push_back(*in);
    have = SDL_PollEvent(&event) != 0;
  }
  return out;
}

void GameWindow::present(const uint8_t* pixels, int width, int height, int stride,
                         const std::vector<PixelRect>& changed) {
  if (!texture_ || textureW_ != width || textureH_ != height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    textureW_ = width;
    textureH_ = height;
    textureStale_ = true;
    if (!texture_) {
      debugOutput(std::string("Cannot create the frame texture: ") + SDL_GetError());
      return;
    }
  }
  if (textureStale_) {
    SDL_UpdateTexture(texture_, nullptr, pixels, stride);
    textureStale_ = false;
  } else {
    for (const PixelRect& r : changed) {
      // The far edges are exclusive. A rectangle from -5 to 20 across is cut to 0 to 20, and one
      // wholly outside the frame is skipped.
      const int x1 = std::max(r.x1, 0), y1 = std::max(r.y1, 0);
      const int x2 = std::min(r.x2, width), y2 = std::min(r.y2, height);
      if (x2 <= x1 || y2 <= y1) continue;
      const SDL_Rect area{x1, y1, x2 - x1, y2 - y1};
      SDL_UpdateTexture(texture_, &area, pixels + static_cast<ptrdiff_t>(y1) * stride + static_cast<ptrdiff_t>(x1) * 4,
                        stride);
    }
  }
  // The frame covers the whole output: clearing it first would only be
  // painted over (a frame's worth of writes with the software renderer).
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void GameWindow::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  refreshSizes();
}

}  // namespace rt
