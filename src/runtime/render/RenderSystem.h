#pragma once

#include <memory>
#include <string>

#include "runtime/display/TextEngine.h"
#include "runtime/render/DisplayRenderer.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/TextLayoutCache.h"

namespace rt {

// The render layer as the runtime sees it: the game's fonts, the text
// engine every text field measures with, the bitmap draw hook, and the
// renderer. Made once at start-up; while it lives its engine and hook are
// installed in the display layer. When several live at once (a tool or a
// test beside the game's), the newest serves, and the one before it takes
// over again when it goes.
class RenderSystem {
 public:
  // Empty, with the reason in `error`, when the fonts cannot be loaded or
  // a game face is missing.
  static std::unique_ptr<RenderSystem> start(const std::string& fontDir, std::string* error);
  static std::unique_ptr<RenderSystem> start(std::string* error) { return start(FontLibrary::defaultFontDir(), error); }
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The two faces the game's art asks for by name.
  static constexpr const char* kTitleFace = "Archivo Black Regular";
  static constexpr const char* kTextFace = "Liberation Sans";

  FontLibrary& fonts() { return *fonts_; }
  DisplayRenderer& renderer() { return *renderer_; }
  TextLayoutCache& layouts() { return *layouts_; }

 private:
  RenderSystem() = default;
  void install();
  std::unique_ptr<FontLibrary> fonts_;
  std::shared_ptr<TextLayoutCache> layouts_;
  std::unique_ptr<DisplayRenderer> renderer_;
  std::shared_ptr<TextEngine> engine_;
};

}  // namespace rt
