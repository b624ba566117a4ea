#pragma once

#include <cairo.h>

#include "runtime/display/Filters.h"
#include "runtime/display/Geometry.h"

namespace rt {

// Per-pixel colour work on premultiplied ARGB32 image surfaces, done on
// straight colours as the filters and transforms are defined.
void applyColorMatrix(cairo_surface_t* surface, const ColorMatrixFilter& filter);
// A new surface holding `source` with the colour transform applied.
cairo_surface_t* colorTransformedCopy(cairo_surface_t* source, const ColorTransform& ct);

}  // namespace rt
