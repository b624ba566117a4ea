#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the two shops' clips: the upgrade shop `upgradeShopMC` and the
// furniture shop `furniShopMC`, their panels, buttons and pictures. The
// furniture shop's pictures are the lobby's own drawings, so this registers
// the furniture and the lobby's symbols too. Repeated calls do nothing more.
void registerShopSymbols(rt::SymbolLibrary& library);

namespace art::shops {
// The holder of the six panels, `panels`: frames 1 to 6 slide a set in from
// the right to stand on 6; "nextset" slides it out to the left until the
// refill frame 11. Frames 12 to 17 slide a set in from the left to stand on
// 17; "prevset" slides it out to the right until the refill frame 22.
inline constexpr int PANELS_STOP = 6;
inline constexpr int PANELS_NEXT_REFILL = 11;
inline constexpr int PANELS_BACK_FROM = 12;
inline constexpr int PANELS_BACK_STOP = 17;
inline constexpr int PANELS_PREV_REFILL = 22;
inline constexpr int PANELS_PER_SET = 6;
// The fireworks stand empty on frame 1 and burst from frame 2.
inline constexpr int FIREWORKS_FRAMES = 26;

// The frame labels of the two pictures: each upgrade's tag, and each lobby
// item's tag (posters, furniture, "wall" + N and "floor" + N).
const std::vector<std::string>& upgradePictureTags();
std::vector<std::string> furniPictureTags();

std::shared_ptr<rt::SymbolDef> buildUpgradeShop();
std::shared_ptr<rt::SymbolDef> buildFurniShop();
std::shared_ptr<rt::SymbolDef> buildUpgradeThumb();
std::shared_ptr<rt::SymbolDef> buildFurniThumb(rt::SymbolLibrary& library);
std::shared_ptr<rt::SymbolDef> buildShopFireworks();
}  // namespace art::shops

}  // namespace varovaZadi
