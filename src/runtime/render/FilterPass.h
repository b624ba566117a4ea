#pragma once

#include <cairo.h>

#include "runtime/display/Filters.h"

namespace rt {

// The filters of a display object, applied to its picture (a premultiplied
// ARGB32 image surface holding the object drawn alone). Distances and blur
// sizes are in the object's points and scale with it by `scale` (device
// pixels per point), so a glow looks the same at every screen size.

// How many pixels a filter may spread beyond what the object covers.
int filterSpread(const DisplayFilter& filter, double scale);

// Applies the filter in place.
void applyFilter(cairo_surface_t* picture, const DisplayFilter& filter, double scale);

}  // namespace rt
