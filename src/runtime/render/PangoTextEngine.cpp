/*
 * Answers size and character box queries from the field's shared layout; an index the layout has
 * no box for gives nullopt.
 */
#include "runtime/render/PangoTextEngine.h"

namespace rt {

Point PangoTextEngine::measure(const TextField& field) {
  const TextLayout& layout = layouts_->layoutFor(field);
  return {layout.textWidth(), layout.textHeight()};
}

std::optional<Rect> PangoTextEngine::charBox(const TextField& field, int index) {
  Rect box;
  if (!layouts_->layoutFor(field).charBox(index, &box)) return std::nullopt;
  return box;
}

}  // namespace rt
