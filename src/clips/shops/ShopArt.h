#pragma once

#include <memory>

#include "clips/art/ArtKit.h"

// What the shops' drawings share: a panel's size and where its picture sits.
namespace varovaZadi::art::shops {

using Drawing = std::shared_ptr<const rt::VectorContent>;

inline constexpr double PANEL_W = 180;
inline constexpr double PANEL_H = 164;
// The picture's centre in a panel, and the box every picture is fitted to.
inline constexpr double THUMB_X = 44;
inline constexpr double THUMB_Y = 70;
inline constexpr double THUMB_BOX = 62;

std::shared_ptr<rt::SymbolDef> buildShopNeedTipsSign();

}  // namespace varovaZadi::art::shops
