/*
 * Holds one ARGB32 image and redraws it in place, keeping beside it the record of what the last
 * frame drew. Each render hands both to the renderer, so the record has to match the pixels the
 * image holds: whatever replaces the image must drop the record too. Sizes are kept to at least
 * one pixel each way.
 */
#include "runtime/render/FrameSurface.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/render/DisplayRenderer.h"

namespace rt {

FrameSurface::FrameSurface(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {}

FrameSurface::~FrameSurface() { cairo_surface_destroy(surface_); }

void FrameSurface::resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  cairo_surface_destroy(surface_);
  width_ = width;
  height_ = height;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  // The new image holds nothing of the last frame, so the next render must be a full one. A call
  // with the same size returns early and keeps both.
  damage_.forget();
}

void FrameSurface::renderStage(Stage& stage, DisplayRenderer& renderer, uint32_t background) {
  renderer.setQuality(qualityFromWord(stage.quality()));
  renderer.fitMemoryTo(width_, height_);
  render(stage, renderer, background);
}

void FrameSurface::render(DisplayObject& root, DisplayRenderer& renderer, uint32_t background) {
  // With no last frame to compare with, the whole frame counts as damaged.
  if (!tracking_) damage_.forget();
  renderer.renderFrame(surface_, root, root.matrix(), background, damage_);
}

const uint8_t* FrameSurface::pixels() const { return cairo_image_surface_get_data(surface_); }
int FrameSurface::stride() const { return cairo_image_surface_get_stride(surface_); }

uint32_t FrameSurface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint32_t p = reinterpret_cast<const uint32_t*>(pixels() + static_cast<long>(y) * stride())[x];
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  // Cairo stores colour multiplied by alpha; this divides it out, rounding to nearest: red 64 at
  // alpha 128 gives (64 * 255 + 64) / 128 = 128.
  auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
}

bool FrameSurface::writePng(const std::string& path, std::string* error) const {
  return writeSurfacePng(surface_, path, error);
}

bool writeSurfacePng(cairo_surface_t* surface, const std::string& path, std::string* error) {
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace rt
