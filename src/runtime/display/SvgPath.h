#pragma once

#include <string>

#include "runtime/display/Graphics.h"

namespace rt {

// Appends the commands of an SVG path text ("M 0 0 L 10 0 Q 15 5 10 10 Z",
// every command of SVG's path syntax, absolute and relative, arcs included)
// to `out`. On a malformed text returns false with the reason in `error`
// and leaves `out` as it was.
bool parseSvgPath(const std::string& d, VectorPath& out, std::string* error = nullptr);

// Appends SVG's endpoint arc from `from` to `to` (radii, the ellipse's turn in
// degrees, the large-arc and sweep flags) as cubic pieces of at most 90
// degrees; a zero radius makes it a line, equal ends make it nothing.
void appendSvgArc(VectorPath& out, Point from, double rx, double ry, double angleDeg, bool largeArc, bool sweep,
                  Point to);

}  // namespace rt
