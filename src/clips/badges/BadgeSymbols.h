#pragma once

#include <memory>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// The drop-down notice of an earned badge. Its child `panel` holds the texts
// `title_txt`, `description_txt`, `reward_txt` and `tickets_txt`, the ticket
// icon `ticketicon`, the picture `thumb` (a `badgePictureMC`) and `graybox`.
inline constexpr const char* BADGE_DROPDOWN = "badgeDropdownMC";
// The 70 badge pictures, one a frame: frame n + 1 is badge n's.
inline constexpr const char* BADGE_PICTURE = "badgePictureMC";
inline constexpr int BADGE_PICTURES = 70;

// Registers the notice and the pictures. Repeated calls do nothing more.
void registerBadgeSymbols(rt::SymbolLibrary& library);

namespace art {

class Pen;

// The prize ticket beside a badge's ticket reward, about 18 by 10 points
// around its centre.
void ticketIcon(Pen& pen);
// The pictures, each about 64 points across around the clip's origin.
std::shared_ptr<rt::SymbolDef> buildBadgePictures();
std::shared_ptr<rt::SymbolDef> buildBadgeDropdown();

}  // namespace art

}  // namespace varovaZadi
