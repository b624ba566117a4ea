#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SymbolDef.h"

namespace rt {
class Clip;
class SymbolLibrary;
}  // namespace rt

namespace varovaZadi::figure {

struct Pose;
struct Proportions;

inline constexpr const char* CUSTOMER_FIGURE = "customerMC";

// The figure every customer outside the parade is drawn with: its holders
// and props moving through every pose, with its labels; solved for a body
// of the given proportions (the standard one is the library's symbol).
std::shared_ptr<rt::SymbolDef> buildCustomerFigure();
std::shared_ptr<rt::SymbolDef> buildCustomerFigure(const Proportions& body);
// The keys and loop ends of its timeline, as code scripts of the symbol.
void registerCustomerFigureScripts(rt::SymbolLibrary& library);

// A pose keyed on a frame; `tween` eases it into the next one.
struct PoseSample {
  int frame;
  std::shared_ptr<const Pose> pose;
  bool tween;
};
// Adds the part holders (and with `props` the book and mug) to a figure's
// timeline, spanning all its frames, moved by the sampled poses.
void placeHolders(rt::SymbolDef& def, const std::vector<PoseSample>& samples, bool props, const Proportions& body);

// Puts the part in a holder of a figure on one of its drawings. False when
// the holder is missing or empty, or its part has no frames.
bool showDrawing(rt::Clip& figure, const char* holder, int drawing);

}  // namespace varovaZadi::figure
