/*
 * Records drawing calls as vector paths and answers bounds and hit tests on them. Graphics holds
 * the current fill, stroke and pen; the first drawing call with a style set opens a path carrying
 * those styles, and later calls append to it until something ends it. Writes go through
 * editable(), which swaps shared content for a private copy, and are followed by changed() so that
 * the version moves. Hit tests check a path's box first, then its flattened fill, then its stroke.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// Control-point distance that makes four cubics a close circle.
constexpr double kKappa = 0.5522847498307936;
// Each curve becomes this many chords whatever its size, so the gap between chord and curve grows
// with the curve.
constexpr int kCurveSteps = 12;

using Polyline = std::vector<Point>;

// Curves as line runs, one per sub-path, for hit testing.
std::vector<Polyline> flatten(const VectorPath& path, std::vector<bool>* closed) {
  std::vector<Polyline> out;
  Point pen, start;
  // Lets a path that does not begin with a MoveTo start at the pen, at first (0,0). The closed
  // flags grow in step with the runs, since pathHit indexes both alike.
  auto current = [&]() -> Polyline& {
    if (out.empty()) {
      out.push_back({pen});
      closed->push_back(false);
    }
    return out.back();
  };
  for (const auto& c : path.commands) {
    switch (c.op) {
      case PathCommand::Op::MoveTo:
        out.push_back({c.to});
        closed->push_back(false);
        pen = start = c.to;
        break;
      case PathCommand::Op::LineTo:
        current().push_back(c.to);
        pen = c.to;
        break;
      case PathCommand::Op::QuadTo: {
        Polyline& pl = current();
        // Starts at 1 because the pen's point is already in the run; the last step has t = 1 and
        // lands on the end point. From (0,0) by control point (10,20) to (20,0), step 6 gives
        // (10,10).
        for (int i = 1; i <= kCurveSteps; ++i) {
          const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
          pl.push_back({u * u * pen.x + 2 * u * t * c.c1.x + t * t * c.to.x, u * u * pen.y + 2 * u * t * c.c1.y + t * t * c.to.y});
        }
        pen = c.to;
        break;
      }
      case PathCommand::Op::CubicTo: {
        Polyline& pl = current();
        for (int i = 1; i <= kCurveSteps; ++i) {
          const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
          const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
          pl.push_back({a * pen.x + b * c.c1.x + d * c.c2.x + e * c.to.x, a * pen.y + b * c.c1.y + d * c.c2.y + e * c.to.y});
        }
        pen = c.to;
        break;
      }
      case PathCommand::Op::Close:
        // A Close before any point has no run to mark and is ignored.
        if (!out.empty()) {
          closed->back() = true;
          pen = start;
        }
        break;
    }
  }
  return out;
}

double segmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // The nearest point's position along the segment, 0 at a and 1 at b; a segment of no length uses
  // a. Clamping keeps it between the ends: for (0,0)-(10,0) and p = (13,4), t goes from 1.3 to 1
  // and the distance is 5.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

// The box of a path's points and control points, grown by half its stroke.
Rect pathBox(const VectorPath& path) {
  BoundsAccumulator acc;
  for (const auto& c : path.commands) {
    // A Close carries only the default (0,0), which would stretch the box to the origin.
    if (c.op == PathCommand::Op::Close) continue;
    acc.add(c.to);
    // A Bezier curve stays within the hull of its control points, so the box may be too large for
    // the curve but not too small.
    if (c.op == PathCommand::Op::QuadTo || c.op == PathCommand::Op::CubicTo) acc.add(c.c1);
    if (c.op == PathCommand::Op::CubicTo) acc.add(c.c2);
  }
  if (acc.empty()) return {};
  Rect r = acc.rect();
  if (path.stroke) {
    // Must match the half width in pathHit, or the box check would reject points the stroke test
    // accepts. The 0.5 floor gives a hairline of width 0 something to hit.
    const double half = std::max(path.stroke->width / 2, 0.5);
    r = {r.x - half, r.y - half, r.width + 2 * half, r.height + 2 * half};
  }
  return r;
}

bool pathHit(const VectorPath& path, Point p) {
  // Most paths are nowhere near the pointer: skip them before flattening.
  const Rect box = pathBox(path);
  if (p.x < box.x || p.y < box.y || p.x > box.right() || p.y > box.bottom()) return false;
  std::vector<bool> closed;
  const std::vector<Polyline> lines = flatten(path, &closed);
  if (path.fill) {
    int winding = 0, crossings = 0;
    for (const Polyline& pl : lines) {
      // Fills close every sub-path.
      for (size_t i = 0; i < pl.size(); ++i) {
        const Point a = pl[i], b = pl[(i + 1) % pl.size()];
        // Counting one end of the edge but not the other makes a ray through a shared corner count
        // properly, and skips level edges, so the division below is never by zero.
        if ((a.y <= p.y) != (b.y <= p.y)) {
          const double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
          // Only crossings to the right of p count. In a square from (0,0) to (10,10) with p =
          // (5,5), the right edge crosses at 10 and counts; the left one crosses at 0 and does
          // not.
          if (xCross > p.x) {
            ++crossings;
            winding += b.y > a.y ? 1 : -1;
          }
        }
      }
    }
    // Two nested squares drawn the same way round give winding 2 and 2 crossings in the inner one:
    // a hit under NonZero, a miss under EvenOdd.
    const bool inside = path.fillRule == FillRule::EvenOdd ? (crossings % 2) == 1 : winding != 0;
    if (inside) return true;
  }
  if (path.stroke) {
    const double half = std::max(path.stroke->width / 2, 0.5);
    for (size_t k = 0; k < lines.size(); ++k) {
      const Polyline& pl = lines[k];
      for (size_t i = 0; i + 1 < pl.size(); ++i) {
        if (segmentDistance(p, pl[i], pl[i + 1]) <= half) return true;
      }
      // Unlike a fill, a stroke has an edge from last point to first only where the sub-path was
      // closed.
      if (closed[k] && pl.size() > 1 && segmentDistance(p, pl.back(), pl.front()) <= half) return true;
    }
  }
  return false;
}
}  // namespace

void VectorPath::addRect(double x, double y, double w, double h) {
  moveTo(x, y);
  lineTo(x + w, y);
  lineTo(x + w, y + h);
  lineTo(x, y + h);
  close();
}

void VectorPath::addRoundRect(double x, double y, double w, double h, double rx, double ry) {
  // Radii stop at half the side so that opposite corners cannot overlap; abs keeps the upper limit
  // from going negative for a negative size.
  rx = std::clamp(rx, 0.0, std::abs(w) / 2);
  ry = std::clamp(ry, 0.0, std::abs(h) / 2);
  if (rx <= 0 || ry <= 0) {
    addRect(x, y, w, h);
    return;
  }
  // How far the control points sit from the box's corner: a radius of 10 gives about 4.48.
  const double kx = rx * (1 - kKappa), ky = ry * (1 - kKappa);
  moveTo(x + rx, y);
  lineTo(x + w - rx, y);
  cubicTo(x + w - kx, y, x + w, y + ky, x + w, y + ry);
  lineTo(x + w, y + h - ry);
  cubicTo(x + w, y + h - ky, x + w - kx, y + h, x + w - rx, y + h);
  lineTo(x + rx, y + h);
  cubicTo(x + kx, y + h, x, y + h - ky, x, y + h - ry);
  lineTo(x, y + ry);
  cubicTo(x, y + ky, x + kx, y, x + rx, y);
  close();
}

void VectorPath::addEllipse(double cx, double cy, double rx, double ry) {
  const double ox = rx * kKappa, oy = ry * kKappa;
  // Runs from the rightmost point through (cx, cy + ry), the leftmost point and (cx, cy - ry), a
  // quarter per cubic.
  moveTo(cx + rx, cy);
  cubicTo(cx + rx, cy + oy, cx + ox, cy + ry, cx, cy + ry);
  cubicTo(cx - ox, cy + ry, cx - rx, cy + oy, cx - rx, cy);
  cubicTo(cx - rx, cy - oy, cx - ox, cy - ry, cx, cy - ry);
  cubicTo(cx + ox, cy - ry, cx + rx, cy - oy, cx + rx, cy);
  close();
}

Rect VectorContent::bounds() const {
  BoundsAccumulator all;
  for (const auto& path : paths) {
    // A path without points has a zero box at the origin, which would wrongly pull (0,0) into the
    // total.
    if (std::any_of(path.commands.begin(), path.commands.end(),
                    [](const PathCommand& c) { return c.op != PathCommand::Op::Close; })) {
      all.add(pathBox(path));
    }
  }
  return all.rect();
}

bool VectorContent::hitTest(Point p) const {
  return std::any_of(paths.begin(), paths.end(), [&](const VectorPath& path) { return pathHit(path, p); });
}

void Graphics::setContent(std::shared_ptr<const VectorContent> shared) {
  content_ = std::move(shared);
  // Dropping own_ makes the next edit copy the new content instead of writing into it. The fill,
  // stroke and pen stay as they were.
  own_.reset();
  pathOpen_ = false;
  changed();
}

VectorContent& Graphics::editable() {
  // When both pointers agree the content is already private and is edited in place.
  if (!own_ || own_ != content_) {
    own_ = content_ ? std::make_shared<VectorContent>(*content_) : std::make_shared<VectorContent>();
    content_ = own_;
  }
  return *own_;
}

VectorPath& Graphics::openPath() {
  VectorContent& c = editable();
  // A new path takes the styles current now and starts at the pen. The returned reference is good
  // only until another path is added, as the vector may move its elements.
  if (!pathOpen_ || c.paths.empty()) {
    VectorPath path;
    path.fill = fill_;
    path.stroke = stroke_;
    path.moveTo(pen_.x, pen_.y);
    c.paths.push_back(std::move(path));
    pathOpen_ = true;
  }
  return c.paths.back();
}

void Graphics::clear() {
  content_.reset();
  own_.reset();
  fill_.reset();
  stroke_.reset();
  pathOpen_ = false;
  pen_ = {};
  changed();
}

void Graphics::lineStyle(double width, uint32_t color, double alpha, JointStyle joints, CapsStyle caps,
                         double miterLimit) {
  if (width < 0 || std::isnan(width)) {
    stroke_.reset();
  } else {
    stroke_ = StrokeStyle{width, color & 0xffffff, alpha, joints, caps, miterLimit, true};
  }
  // Without an open fill, ending the path makes the next drawing call open one with the new
  // stroke, and what is already drawn keeps the old.
  if (pathOpen_ && fill_) {
    // One outline cannot carry two strokes: the latest applies to the open fill.
    editable().paths.back().stroke = stroke_;
    changed();
  } else {
    pathOpen_ = false;
  }
}

void Graphics::beginFill(uint32_t color, double alpha) {
  // Ends the earlier path first, so the next drawing call opens one with the new fill.
  endFill();
  fill_ = FillStyle::solid(color & 0xffffff, alpha);
}

void Graphics::beginGradientFill(FillKind kind, std::vector<GradientStop> stops, const Matrix& matrix,
                                 SpreadMethod spread, double focalPoint) {
  endFill();
  FillStyle f;
  f.kind = kind;
  f.stops = std::move(stops);
  f.matrix = matrix;
  f.spread = spread;
  f.focalPoint = focalPoint;
  fill_ = std::move(f);
}

void Graphics::endFill() {
  // Only a filled path is closed here; an open line that is just stroked stays open.
  if (pathOpen_ && fill_) {
    editable().paths.back().close();
    changed();
  }
  fill_.reset();
  pathOpen_ = false;
}

void Graphics::moveTo(double x, double y) {
  pen_ = {x, y};
  // With no path open, moving the pen is enough: openPath() starts from it.
  if (pathOpen_) {
    editable().paths.back().moveTo(x, y);
    changed();
  }
}

void Graphics::lineTo(double x, double y) {
  // Without a style only the pen moves. The pen is updated last because openPath() may need its
  // old position as the line's start.
  if (fill_ || stroke_) {
    openPath().lineTo(x, y);
    changed();
  }
  pen_ = {x, y};
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
  if (fill_ || stroke_) {
    openPath().quadTo(cx, cy, x, y);
    changed();
  }
  pen_ = {x, y};
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (fill_ || stroke_) {
    openPath().cubicTo(c1x, c1y, c2x, c2y, x, y);
    changed();
  }
  pen_ = {x, y};
}

void Graphics::drawRect(double x, double y, double w, double h) {
  if (!fill_ && !stroke_) return;
  openPath().addRect(x, y, w, h);
  pen_ = {x, y};
  changed();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight) {
  if (!fill_ && !stroke_) return;
  // A negative height, the default, means the same as the width. Both are full diameters, so 20
  // gives a corner radius of 10.
  if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
  openPath().addRoundRect(x, y, w, h, ellipseWidth / 2, ellipseHeight / 2);
  pen_ = {x, y};
  changed();
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  if (!fill_ && !stroke_) return;
  // Turns the box into centre and radii: (0, 0, 40, 20) gives centre (20,10) and radii 20 and 10.
  // The pen then rests at (40,10), where the outline starts and ends.
  openPath().addEllipse(x + w / 2, y + h / 2, w / 2, h / 2);
  pen_ = {x + w, y + h / 2};
  changed();
}

void Graphics::drawCircle(double x, double y, double radius) {
  if (!fill_ && !stroke_) return;
  openPath().addCircle(x, y, radius);
  pen_ = {x + radius, y};
  changed();
}

}  // namespace rt
