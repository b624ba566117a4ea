#pragma once

#include <memory>

#include "runtime/display/TextEngine.h"
#include "runtime/render/TextLayoutCache.h"

namespace rt {

// Text measurement with the game's fonts, through Pango; shares its layouts
// with the renderer so that a field is laid out once per change.
class PangoTextEngine : public TextEngine {
 public:
  explicit PangoTextEngine(std::shared_ptr<TextLayoutCache> layouts) : layouts_(std::move(layouts)) {}
  Point measure(const TextField& field) override;
  std::optional<Rect> charBox(const TextField& field, int index) override;

 private:
  std::shared_ptr<TextLayoutCache> layouts_;
};

}  // namespace rt
