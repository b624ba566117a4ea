/*
 * Builds a vector outline command by command while tracking the current point, the start of the
 * figure and whether a point exists yet. The absolute drawing calls pass their name and numbers
 * through usable() first; a refused call records a problem and leaves commands and pen as they
 * were, so a chain of calls runs on. The relative calls add the pen to their offsets and hand over
 * to the absolute ones. mirrorClose() and transformed() work on the commands already stored, so
 * they see what was accepted, not what was asked for.
 */
#include "clips/art/Path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "runtime/display/SvgPath.h"

namespace varovaZadi::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string numbers(std::initializer_list<double> values) {
  std::string out;
  for (double v : values) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    if (!out.empty()) out += ", ";
    out += buf;
  }
  return out;
}

bool near(rt::Point a, rt::Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

}  // namespace

// The name decides as well as labels: only "move" passes without a current point, so that string
// must match the one move() sends. line(inf, 3) is refused as "line (inf, 3) has a number that is
// not finite".
bool Path::usable(const char* what, std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) {
      problems_.push_back(std::string(what) + " (" + numbers(values) + ") has a number that is not finite");
      return false;
    }
  }
  if (!open_ && std::string_view(what) != "move") {
    problems_.push_back(std::string(what) + " before the first move");
    return false;
  }
  return true;
}

Path& Path::move(double x, double y) {
  if (!usable("move", {x, y})) return *this;
  out_.moveTo(x, y);
  pen_ = start_ = {x, y};
  open_ = true;
  return *this;
}

Path& Path::line(double x, double y) {
  if (!usable("line", {x, y})) return *this;
  out_.lineTo(x, y);
  pen_ = {x, y};
  return *this;
}

Path& Path::to(double x, double y) { return open_ ? line(x, y) : move(x, y); }

Path& Path::quad(double cx, double cy, double x, double y) {
  if (!usable("quad", {cx, cy, x, y})) return *this;
  out_.quadTo(cx, cy, x, y);
  pen_ = {x, y};
  return *this;
}

Path& Path::cubic(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!usable("cubic", {c1x, c1y, c2x, c2y, x, y})) return *this;
  out_.cubicTo(c1x, c1y, c2x, c2y, x, y);
  pen_ = {x, y};
  return *this;
}

Path& Path::arcTo(double rx, double ry, double rotation, bool large, bool clockwise, double x, double y) {
  if (!usable("arcTo", {rx, ry, rotation, x, y})) return *this;
  rt::appendSvgArc(out_, pen_, rx, ry, rotation, large, clockwise, {x, y});
  pen_ = {x, y};
  return *this;
}

Path& Path::arc(double cx, double cy, double rx, double ry, double from, double to) {
  const bool wasOpen = open_;
  // usable() would refuse "arc" on an unopened path, so open_ is raised only for the check and put
  // back before the branch below chooses between move and line.
  open_ = true;  // an arc may start the path
  const bool ok = usable("arc", {cx, cy, rx, ry, from, to});
  open_ = wasOpen;
  if (!ok) return *this;
  auto at = [&](double deg) {
    const double r = deg * kPi / 180;
    return rt::Point{cx + rx * std::cos(r), cy + ry * std::sin(r)};
  };
  const rt::Point first = at(from);
  if (!open_) {
    move(first.x, first.y);
  } else if (!near(first, pen_)) {
    line(first.x, first.y);
  }
  // Endpoint arcs of at most half a turn each, so none is ambiguous.
  const double sweep = to - from;
  // A full 360 gives 2 pieces, and 270 gives 2 of 135 degrees. A sweep of 0 still gives one piece,
  // and taking off 1e-9 stops rounding just above 180 from adding a second.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 180 - 1e-9)));
  for (int i = 1; i <= pieces; ++i) {
    const rt::Point end = at(from + sweep * i / pieces);
    rt::appendSvgArc(out_, pen_, rx, ry, 0, false, sweep > 0, end);
    pen_ = end;
  }
  return *this;
}

Path& Path::close() {
  // The empty list leaves only the current-point check. open_ stays true, so drawing may go on
  // from the figure's start.
  if (!usable("close", {})) return *this;
  out_.close();
  pen_ = start_;
  return *this;
}

Path& Path::moveBy(double dx, double dy) { return move(pen_.x + dx, pen_.y + dy); }
Path& Path::lineBy(double dx, double dy) { return line(pen_.x + dx, pen_.y + dy); }
Path& Path::quadBy(double dcx, double dcy, double dx, double dy) {
  return quad(pen_.x + dcx, pen_.y + dcy, pen_.x + dx, pen_.y + dy);
}
Path& Path::cubicBy(double dc1x, double dc1y, double dc2x, double dc2y, double dx, double dy) {
  return cubic(pen_.x + dc1x, pen_.y + dc1y, pen_.x + dc2x, pen_.y + dc2y, pen_.x + dx, pen_.y + dy);
}
Path& Path::arcBy(double rx, double ry, double rotation, bool large, bool clockwise, double dx, double dy) {
  return arcTo(rx, ry, rotation, large, clockwise, pen_.x + dx, pen_.y + dy);
}

Path& Path::mirrorClose(double axis) {
  if (!usable("mirrorClose", {axis})) return *this;
  const auto& cmds = out_.commands;
  size_t startAt = cmds.size();
  while (startAt > 0 && cmds[startAt - 1].op != rt::PathCommand::Op::MoveTo) --startAt;
  if (startAt == 0) {
    problems_.emplace_back("mirrorClose with no figure drawn since the last move");
    return *this;
  }
  // The half: its first point, then each piece in order.
  const rt::Point first = cmds[startAt - 1].to;
  // A copy, because the calls below append to the same vector and could move its elements while
  // they are being read.
  const std::vector<rt::PathCommand> half(cmds.begin() + static_cast<std::ptrdiff_t>(startAt), cmds.end());
  for (const rt::PathCommand& c : half) {
    if (c.op == rt::PathCommand::Op::Close) {
      problems_.emplace_back("mirrorClose after the figure was closed");
      return *this;
    }
  }
  auto m = [axis](rt::Point p) { return rt::Point{2 * axis - p.x, p.y}; };
  const rt::Point across = m(pen_);
  if (!near(across, pen_)) out_.lineTo(across.x, across.y);
  // Walks the half backwards, each piece ending at the mirror of the point it began from. With
  // axis 0, move(0, -10).line(14, -10).line(0, 6) adds lines to (-14, -10) and (0, -10) before
  // closing. A half that ends off the axis first gets the bridging line above.
  for (size_t i = half.size(); i-- > 0;) {
    const rt::PathCommand& c = half[i];
    const rt::Point back = m(i == 0 ? first : half[i - 1].to);
    switch (c.op) {
      case rt::PathCommand::Op::QuadTo: {
        const rt::Point k = m(c.c1);
        out_.quadTo(k.x, k.y, back.x, back.y);
        break;
      }
      case rt::PathCommand::Op::CubicTo: {
        // Run backwards, a cubic meets its second control point first, so the two swap places.
        const rt::Point k1 = m(c.c2), k2 = m(c.c1);
        out_.cubicTo(k1.x, k1.y, k2.x, k2.y, back.x, back.y);
        break;
      }
      default:
        out_.lineTo(back.x, back.y);
        break;
    }
  }
  out_.close();
  pen_ = start_;
  return *this;
}

Path& Path::append(const Path& other) {
  out_.commands.insert(out_.commands.end(), other.out_.commands.begin(), other.out_.commands.end());
  problems_.insert(problems_.end(), other.problems_.begin(), other.problems_.end());
  if (other.open_) {
    pen_ = other.pen_;
    start_ = other.start_;
    open_ = true;
  }
  return *this;
}

Path Path::transformed(const rt::Matrix& matrix) const {
  Path out = *this;
  for (rt::PathCommand& c : out.out_.commands) {
    using Op = rt::PathCommand::Op;
    // Only the points an operation uses are mapped: one control point for a quad, two for a cubic,
    // and no end point for Close.
    if (c.op == Op::QuadTo || c.op == Op::CubicTo) c.c1 = matrix.apply(c.c1);
    if (c.op == Op::CubicTo) c.c2 = matrix.apply(c.c2);
    if (c.op != Op::Close) c.to = matrix.apply(c.to);
  }
  out.pen_ = matrix.apply(pen_);
  out.start_ = matrix.apply(start_);
  return out;
}

Path Path::mirrored(double axis) const { return transformed({-1, 0, 0, 1, 2 * axis, 0}); }
Path Path::flipped(double axis) const { return transformed({1, 0, 0, -1, 0, 2 * axis}); }
Path Path::translated(double dx, double dy) const { return transformed(rt::Matrix::translation(dx, dy)); }
Path Path::scaled(double sx, double sy) const { return transformed({sx, 0, 0, sy, 0, 0}); }

}  // namespace varovaZadi::art
