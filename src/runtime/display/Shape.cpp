/*
 * Gives Shape and Sprite one rule for their own bounds: the drawing's rectangle, mapped by the
 * caller's matrix, is added to the accumulator unless the drawing is empty.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/Sprite.h"

namespace rt {

namespace {
void addGraphicsBounds(const Graphics& g, const Matrix& toSpace, BoundsAccumulator& acc) {
  if (!g.empty()) acc.add(toSpace.applyToRect(g.bounds()));
}
}  // namespace

void Shape::contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const {
  addGraphicsBounds(graphics_, toSpace, acc);
}

void Sprite::contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const {
  addGraphicsBounds(graphics_, toSpace, acc);
}

}  // namespace rt
