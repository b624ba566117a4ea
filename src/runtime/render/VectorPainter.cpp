/*
 * Turns vector paths into Cairo fills and strokes. paint and paintCoverage both go through
 * paintPaths, which builds each outline with appendPath, fills it through setFill, then strokes it
 * through setStroke. A null PathPaint selects the stencil: one opaque black source is set up front
 * and no path replaces it. The context's matrix is left alone, but its source, fill rule, line
 * settings and current path stay as last set, so a caller that needs them must save and restore
 * them.
 */
#include "runtime/render/VectorPainter.h"

#include <cairo.h>

#include <algorithm>

namespace rt {

namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Pad leaves the switch so that the last return serves both it and a value outside the enum.
cairo_extend_t extendOf(SpreadMethod s) {
  switch (s) {
    case SpreadMethod::Reflect: return CAIRO_EXTEND_REFLECT;
    case SpreadMethod::Repeat: return CAIRO_EXTEND_REPEAT;
    case SpreadMethod::Pad: break;
  }
  return CAIRO_EXTEND_PAD;
}

// Cairo takes xx, yx, xy, yy, x0, y0, so in this order a point maps as x' = a*x + c*y + tx and y'
// = b*x + d*y + ty.
cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

}  // namespace

// Works on the 0..255 scale of the offsets and divides last: red 200 with multiplier 0.5 and
// offset 30 gives 130 / 255, about 0.51. Alpha arrives as 0..1, so it is clamped and scaled up
// first. Bits of rgb above the low 24 are ignored.
Rgba transformColor(uint32_t rgb, double alpha, const ColorTransform& ct) {
  const double r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
  return {clamp01((r * ct.redMultiplier + ct.redOffset) / 255.0), clamp01((g * ct.greenMultiplier + ct.greenOffset) / 255.0),
          clamp01((b * ct.blueMultiplier + ct.blueOffset) / 255.0),
          clamp01((clamp01(alpha) * 255.0 * ct.alphaMultiplier + ct.alphaOffset) / 255.0)};
}

void VectorPainter::appendPath(cairo_t* cr, const VectorPath& path) {
  bool open = false;
  // The pen is tracked here as well as in Cairo, because the control points of a quadratic depend
  // on it. It begins at the origin, so a path that opens with a line starts at 0,0.
  Point pen{0, 0};
  Point start{0, 0};
  // A segment with no sub-path open starts one where the pen stands.
  auto ensureOpen = [&] {
    if (!open) cairo_move_to(cr, pen.x, pen.y);
    open = true;
  };
  for (const PathCommand& c : path.commands) {
    switch (c.op) {
      case PathCommand::Op::MoveTo:
        cairo_move_to(cr, c.to.x, c.to.y);
        pen = start = c.to;
        open = true;
        break;
      case PathCommand::Op::LineTo:
        ensureOpen();
        cairo_line_to(cr, c.to.x, c.to.y);
        pen = c.to;
        break;
      case PathCommand::Op::QuadTo: {
        ensureOpen();
        // A quadratic segment as the cubic that traces it.
        const double c1x = pen.x + 2.0 / 3.0 * (c.c1.x - pen.x), c1y = pen.y + 2.0 / 3.0 * (c.c1.y - pen.y);
        // Each cubic control point lies two thirds of the way from an end to the quadratic's
        // control point: from 0,0 by 3,3 to 6,0 they are 2,2 and 4,2.
        const double c2x = c.to.x + 2.0 / 3.0 * (c.c1.x - c.to.x), c2y = c.to.y + 2.0 / 3.0 * (c.c1.y - c.to.y);
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, c.to.x, c.to.y);
        pen = c.to;
        break;
      }
      case PathCommand::Op::CubicTo:
        ensureOpen();
        cairo_curve_to(cr, c.c1.x, c.c1.y, c.c2.x, c.c2.y, c.to.x, c.to.y);
        pen = c.to;
        break;
      case PathCommand::Op::Close:
        // With nothing open there is nothing to close. Either way the pen returns to the last
        // MoveTo, and a following LineTo starts a new sub-path there through ensureOpen.
        if (open) cairo_close_path(cr);
        pen = start;
        open = false;
        break;
    }
  }
}

void VectorPainter::setFill(cairo_t* cr, const FillStyle& fill, double alpha, const ColorTransform& ct) {
  // A gradient without stops has no colours to blend, so it is painted in the fill's plain colour.
  if (fill.kind == FillKind::Solid || fill.stops.empty()) {
    const Rgba c = transformColor(fill.color, fill.alpha, ct);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    return;
  }
  // The gradient is laid out in unit space, from x = -1 to 1 or in a circle of radius 1 round the
  // origin, and the fill's matrix places it. The focal point is held to 0.99 so that it stays
  // inside that circle.
  cairo_pattern_t* pattern = fill.kind == FillKind::Linear
                                 ? cairo_pattern_create_linear(-1, 0, 1, 0)
                                 : cairo_pattern_create_radial(std::clamp(fill.focalPoint, -0.99, 0.99), 0, 0, 0, 0, 1);
  for (const GradientStop& s : fill.stops) {
    const Rgba c = transformColor(s.color, s.alpha, ct);
    cairo_pattern_add_color_stop_rgba(pattern, clamp01(s.ratio), c.r, c.g, c.b, c.a * alpha);
  }
  cairo_pattern_set_extend(pattern, extendOf(fill.spread));
  // Cairo's pattern matrix maps user space to gradient space.
  cairo_matrix_t m = toCairo(fill.matrix.invertible() ? fill.matrix.inverted() : Matrix{});
  // The fill's matrix goes from gradient space to user space, hence the inverse. One that cannot
  // be inverted, such as a scale to zero, gives way to the identity, since Cairo needs an
  // invertible pattern matrix.
  cairo_pattern_set_matrix(pattern, &m);
  cairo_set_source(cr, pattern);
  // The context took its own reference in cairo_set_source, so this gives up only ours.
  cairo_pattern_destroy(pattern);
}

void VectorPainter::setStroke(cairo_t* cr, const StrokeStyle& stroke) {
  if (stroke.width <= 0 || !stroke.scaleWithObject) {
    // Hairlines and unscaled strokes are as wide in device pixels.
    double w = stroke.width <= 0 ? 1.0 : stroke.width, unused = 0;
    // Depends on the matrix in force now, which must still be the same when the path is stroked.
    // At a scale of 2, a width of 1 becomes 0.5 user units, drawn one pixel wide.
    cairo_device_to_user_distance(cr, &w, &unused);
    // A mirrored matrix turns the distance negative, which is no line width.
    cairo_set_line_width(cr, std::abs(w));
  } else {
    cairo_set_line_width(cr, stroke.width);
  }
  switch (stroke.joints) {
    case JointStyle::Round: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    case JointStyle::Miter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    case JointStyle::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
  }
  switch (stroke.caps) {
    case CapsStyle::Round: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
    case CapsStyle::None: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    case CapsStyle::Square: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
  }
  cairo_set_miter_limit(cr, std::max(1.0, stroke.miterLimit));
}

void VectorPainter::paintPaths(cairo_t* cr, const VectorContent& content, const PathPaint* paint) {
  if (!paint) cairo_set_source_rgba(cr, 0, 0, 0, 1);
  for (const VectorPath& path : content.paths) {
    if (path.commands.empty()) continue;
    cairo_new_path(cr);
    appendPath(cr, path);
    if (path.fill) {
      cairo_set_fill_rule(cr, path.fillRule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      if (paint) setFill(cr, *path.fill, paint->alpha, paint->ct);
      // cairo_fill would consume the outline, and the stroke still needs it.
      if (path.stroke) {
        cairo_fill_preserve(cr);
      } else {
        cairo_fill(cr);
      }
    }
    if (path.stroke) {
      setStroke(cr, *path.stroke);
      if (paint) {
        const Rgba c = transformColor(path.stroke->color, path.stroke->alpha, paint->ct);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * paint->alpha);
      }
      cairo_stroke(cr);
    }
    // An outline with neither fill nor stroke is still pending here and would leak into the
    // caller's next drawing.
    cairo_new_path(cr);
  }
}

void VectorPainter::paint(cairo_t* cr, const VectorContent& content, double alpha, const ColorTransform& ct) {
  const PathPaint paint{alpha, ct};
  paintPaths(cr, content, &paint);
}

// Colours and alphas are not consulted, so even a fully transparent fill marks its area.
void VectorPainter::paintCoverage(cairo_t* cr, const VectorContent& content) { paintPaths(cr, content, nullptr); }

}  // namespace rt
