#pragma once

#include <string>

#include "runtime/display/Graphics.h"

namespace rt {

// Appends the commands of an SVG path text ("M 0 0 L 10 0 Q 15 5 10 10 Z",
// every command of SVG's path syntax, absolute and relative, arcs included)
// to `out`. On a malformed text returns false with the reason in `error`
// and leaves `out` as it was.
bool parseSvgPath(const std::string& d, VectorPath& out, std::string* error = nullptr);

}  // namespace rt
