#pragma once

#include <cairo.h>

#include <vector>

#include "runtime/display/Geometry.h"

// Pictures of the raster cache composed over plain image pixels by our own
// code, where Cairo's general path would cost several times as much per
// frame: the straight copy and the resampling of a picture.
namespace rt {

// Where each row of a picture has ink: columns [first, last) of row y hold
// every pixel of it that is not clear (first >= last for a clear row).
struct InkRows {
  struct Run {
    int first = 0, last = 0;
  };
  std::vector<Run> rows;
};
InkRows inkRowsOf(cairo_surface_t* picture);

// Composes a picture over an image with its top-left pixel at (x, y): the
// straight copy of a picture drawn through the very transform it is shown
// with. Only the inked part of each row is visited (null `ink`: all of it);
// only target pixels inside `clip` change. False, drawing nothing, for a
// target of another kind.
bool copyOver(cairo_surface_t* target, cairo_surface_t* picture, const InkRows* ink, int x, int y, double alpha,
              const Rect& clip);

// Composes a picture over an image through any affine transform, filtered
// bilinearly, the way Cairo composes a surface pattern with its bilinear
// filter: each target pixel samples the picture at its centre, pixels
// beyond the picture's edge count as clear. Moving parts (a limb that
// turns every frame) are composed this way from a picture drawn through a
// near transform; done here, visiting only target pixels that can see ink,
// it costs a fraction of the library's general path. Both surfaces are
// premultiplied ARGB32; `ink` is the picture's (null: every row is inked).
//
// `toTarget` maps picture pixels to target pixels; only target pixels
// inside [clip.x, clip.right()) by [clip.y, clip.bottom()) change. Returns
// false, drawing nothing, when it cannot draw this case (a target of
// another kind, a transform that flattens the picture or is not finite);
// the caller then draws it through Cairo.
bool resampleOver(cairo_surface_t* target, cairo_surface_t* picture, const InkRows* ink, const Matrix& toTarget,
                  double alpha, const Rect& clip);

}  // namespace rt
