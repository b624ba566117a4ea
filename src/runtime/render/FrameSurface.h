#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/render/FrameDamage.h"

namespace rt {

class DisplayObject;
class DisplayRenderer;
class Stage;

// One frame in memory, as large as the stage in device pixels: the window
// uploads it as a texture, a headless run writes it as a PNG. Both come from
// the same drawing, so a screenshot shows what the window would show.
// The frame is retained: each render redraws only what changed since the
// last (see FrameDamage) and says where, so the window uploads only that.
// Its pixels are drawn only by render(), which redraws only where its own
// drawing changed: what else draws into surface() stays where it did not.
class FrameSurface {
 public:
  FrameSurface(int width, int height);
  ~FrameSurface();
  FrameSurface(const FrameSurface&) = delete;
  FrameSurface& operator=(const FrameSurface&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Makes the frame this size (its content is lost).
  void resize(int width, int height);

  // Clears to `background` (0xRRGGBB: what shows beyond the game's stage)
  // and draws the stage at its quality.
  void renderStage(Stage& stage, DisplayRenderer& renderer, uint32_t background = 0x000000);
  // The same for any tree, at the renderer's quality.
  void render(DisplayObject& root, DisplayRenderer& renderer, uint32_t background = 0x000000);

  // What the last render redrew (the whole frame when it drew it all).
  const std::vector<PixelRect>& damage() const { return damage_.rects(); }
  // The share of the frame the last render redrew, 0 to 1.
  double damageShare() const { return damage_.share(); }
  // Off: every render draws the whole frame (for comparing against).
  void setDamageTracking(bool on) { tracking_ = on; }

  const uint8_t* pixels() const;
  int stride() const;
  // Unpremultiplied 0xAARRGGBB.
  uint32_t pixel(int x, int y) const;
  cairo_surface_t* surface() const { return surface_; }

  // False, with the reason in `error`, when the file cannot be written.
  bool writePng(const std::string& path, std::string* error = nullptr) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  FrameDamage damage_;
  bool tracking_ = true;
};

// Writes any image surface as a PNG.
bool writeSurfacePng(cairo_surface_t* surface, const std::string& path, std::string* error = nullptr);

}  // namespace rt
