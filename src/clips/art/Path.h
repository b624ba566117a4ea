#pragma once

#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Graphics.h"

namespace varovaZadi::art {

// An outline built from numbers, for drawings whose points are computed:
//
//   Path().move(0, 0).line(10, 0).quad(15, 5, 10, 10).close()
//
// Angles are in degrees, clockwise from three o'clock (y points down). A
// command that has no current point (before the first move) or is given a
// number that is not finite is left out and kept as a problem; the pen that
// draws the path records it on the drawing, and the library check names it.
class Path {
 public:
  Path& move(double x, double y);
  Path& line(double x, double y);
  // A line to the point, or the first move if nothing is drawn yet: for
  // outlines whose corners come from a loop (stars, gears, rays).
  Path& to(double x, double y);
  Path& quad(double cx, double cy, double x, double y);
  Path& cubic(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // SVG's endpoint arc to (x, y): the radii, the ellipse's turn, and which of
  // the four candidate arcs (large or small, clockwise or not).
  Path& arcTo(double rx, double ry, double rotation, bool large, bool clockwise, double x, double y);
  // Part of the ellipse around (cx, cy) from angle `from` to `to`, clockwise
  // when `to` is larger. It starts the path if nothing is open, else joins
  // it with a line.
  Path& arc(double cx, double cy, double rx, double ry, double from, double to);
  Path& close();

  // The same, relative to the current point.
  Path& moveBy(double dx, double dy);
  Path& lineBy(double dx, double dy);
  Path& quadBy(double dcx, double dcy, double dx, double dy);
  Path& cubicBy(double dc1x, double dc1y, double dc2x, double dc2y, double dx, double dy);
  Path& arcBy(double rx, double ry, double rotation, bool large, bool clockwise, double dx, double dy);

  // Finishes a figure that is symmetric about the upright line x = axis: the
  // figure drawn since the last move is mirrored across the line, traced back
  // to where it began, and closed. Draw one half, from a point on the axis
  // round to another.
  Path& mirrorClose(double axis = 0);
  // The commands of another path, added as they are.
  Path& append(const Path& other);

  // Copies placed otherwise: mirrored left to right across x = axis,
  // upside down across y = axis, moved, scaled about the origin, or through
  // any matrix (curves stay exact, every command being a curve or a line).
  Path mirrored(double axis = 0) const;
  Path flipped(double axis = 0) const;
  Path translated(double dx, double dy) const;
  Path scaled(double sx, double sy) const;
  Path transformed(const rt::Matrix& m) const;

  const std::vector<rt::PathCommand>& commands() const { return out_.commands; }
  const std::vector<std::string>& problems() const { return problems_; }
  bool empty() const { return out_.commands.empty(); }
  rt::Point current() const { return pen_; }

 private:
  bool usable(const char* what, std::initializer_list<double> numbers);
  rt::VectorPath out_;
  std::vector<std::string> problems_;
  rt::Point pen_, start_;
  bool open_ = false;  // a current point exists
};

}  // namespace varovaZadi::art
