#pragma once

#include <functional>
#include <memory>
#include <string>

#include "clips/art/ArtKit.h"

namespace rt {
class SymbolLibrary;
}

// What the kitchen's drawings share.
namespace varovaZadi::art::kitchen {

using Drawing = std::shared_ptr<const rt::VectorContent>;

// A clip that starts stopped, with one drawing on each of its frames and a
// stop on every frame.
std::shared_ptr<rt::SymbolDef> framesOf(const std::string& name, int frames, const std::function<Drawing(int)>& draw);
// A closed outline round (cx, cy) whose edge swells and dips `bumps` times
// by `amount`: patties, lettuce, splats.
Path lumpyEllipse(double cx, double cy, double rx, double ry, int bumps, double amount, double phase = 0);
// A pseudo-random number in [0, 1) from a seed, the same on every run.
double jitter(int seed);

// A plate seen at the kitchen's angle, centred on (cx, cy).
Drawing plate(double cx, double cy);
// A heat lamp hanging from the top of the screen over x `cx`: its shade's
// rim at `rimY`, its warm light falling as far as `floorY`.
std::shared_ptr<rt::SymbolDef> buildHeatLamp(const std::string& name, double cx, double rimY, double floorY);

// The cook clock shared by the patty's timer and info display: a face of
// diameter `size` centred on the clip's origin.
std::shared_ptr<rt::SymbolDef> buildCookClock(const std::string& name, double size);

// A whole patty, side and face, both at one doneness frame (1 raw to 8).
Drawing pattyLook(int frame);
// A timer of type 2, 4 or 6 as the tabs hold it, its top-left at (0, 0).
Drawing timerTabLook(int type);

// A topping as it rests in its tray, at full size, its top-left at (0, 0).
Drawing toppingLook(const std::string& tag);

void registerPattySymbols(rt::SymbolLibrary& library);
void registerToppingSymbols(rt::SymbolLibrary& library);
void registerSauceSymbols(rt::SymbolLibrary& library);
void registerGrillSymbols(rt::SymbolLibrary& library);
void registerBuildSymbols(rt::SymbolLibrary& library);

}  // namespace varovaZadi::art::kitchen
