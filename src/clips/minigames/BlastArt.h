#pragma once

#include <memory>
#include <string>

#include "clips/art/ArtKit.h"

// The pieces of the bread blast's scene, shared by its drawing files.
namespace varovaZadi::art::blast {

// The three breads, in the order of their frames.
inline constexpr const char* BREADS[] = {"pancake", "frenchtoast", "waffle"};

// A bread flying toward the viewer's eye line, centred on the origin, about
// 60 across and 26 high; `grey` draws the outline of one not yet earned.
void drawBread(Pen& pen, int kind, bool grey = false);

std::shared_ptr<rt::SymbolDef> buildStandin();
std::shared_ptr<rt::SymbolDef> buildShadow();
std::shared_ptr<rt::SymbolDef> buildBreadHalf(bool top);
std::shared_ptr<rt::SymbolDef> buildFlyingBread();
std::shared_ptr<rt::SymbolDef> buildHitIcon();
std::shared_ptr<rt::SymbolDef> buildShotIcon();
std::shared_ptr<rt::SymbolDef> buildSplash();
std::shared_ptr<rt::SymbolDef> buildFlasher();
std::shared_ptr<rt::SymbolDef> buildPanel();
std::shared_ptr<rt::SymbolDef> buildCompanion(bool pickle);
std::shared_ptr<rt::SymbolDef> buildScene();

}  // namespace varovaZadi::art::blast
