#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clips/art/ArtKit.h"

// The pieces of the sauce wheel's scene, shared by its drawing files.
namespace varovaZadi::art::wheel {

// One sauce of the wheel: its colour and how it is served.
struct SauceLook {
  enum class Shape { squeeze, glass, jar, dollop, tube };
  const char* name;
  uint32_t colour;
  Shape shape;
};
// Sauce k (1 to 20) is at position k - 1; the last is the golden top sauce.
const SauceLook& sauceLook(int sauce);

// The sauce standing upright, its foot at the origin, about 46 points tall.
void drawSauce(Pen& pen, const SauceLook& look);
// A dollop of the sauce falling, its blob at the origin and its trail above.
void drawSquirt(Pen& pen, const SauceLook& look);

std::shared_ptr<rt::SymbolDef> buildWheelFace();
std::shared_ptr<rt::SymbolDef> buildSquirt();
std::shared_ptr<rt::SymbolDef> buildMeterLight(int index);
std::shared_ptr<rt::SymbolDef> buildMeter();
std::shared_ptr<rt::SymbolDef> buildSpinButton();
std::shared_ptr<rt::SymbolDef> buildWheelWorker(bool female);
std::shared_ptr<rt::SymbolDef> buildMagnifo();

// A five-pointed star around (x, y).
Path starPath(double x, double y, double outer, double inner, int points = 5);

}  // namespace varovaZadi::art::wheel
