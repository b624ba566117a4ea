#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the in-day info menu's symbols: `mainmenuMC` (its five pages,
// `fader` and `confirmquit`) and the customer thumbnail
// `menu_customer_thumb`. Repeated calls do nothing more.
void registerMenuSymbols(rt::SymbolLibrary& library);

// A customer's thumbnail picture for the customers page: the head on a card
// of the customer's photo colour ("customer_" + clip name + "_t1.png"), or,
// for one not met yet, a dark silhouette with a question mark ("_t2.png").
// About 38 by 52 points; the caller owns the picture and disposes it.
std::shared_ptr<rt::Bitmap> menuCustomerThumbPicture(const std::string& clipName, const std::string& colour,
                                                     bool active);

namespace art::menu {

inline constexpr const char* MAIN_MENU_CLIP = "mainmenuMC";
inline constexpr const char* CUSTOMER_THUMB = "menu_customer_thumb";

// The help book's topics, in the contents' order: the button is the name +
// "_btn", the topic's first page carries the name as its label.
struct HelpTopic {
  const char* name;
  const char* title;
};
inline constexpr std::array<HelpTopic, 14> HELP_TOPICS{{
    {"orders", "Taking Orders"},
    {"tickets", "Order Tickets"},
    {"building", "Building Burgers"},
    {"grilling", "Grilling Patties"},
    {"basics", "Serving Basics"},
    {"finishing", "Finishing an Order"},
    {"ranking", "Points and Ranks"},
    {"customers", "Customers"},
    {"closers", "Closers"},
    {"rewards", "Stars and Awards"},
    {"upgrades", "Upgrades"},
    {"furnishop", "Furniture Shop"},
    {"payday", "Pay Day"},
    {"badges", "Badges"},
}};

// The photo backdrop's frame labels, one per thumbnail colour of the roster.
struct PhotoColour {
  const char* label;
  uint32_t colour;
};
const std::array<PhotoColour, 18>& photoColours();
// The colour of a label; a warm default for one not in the list.
uint32_t photoColour(const std::string& label);

// The badges panel's timeline: each entry or exit starts on its label and
// ends, stopped, on its marker.
inline constexpr int MEDALS_SLIDE = 8;

std::shared_ptr<rt::SymbolDef> buildMainMenu();
std::shared_ptr<rt::SymbolDef> buildInfoPage();
std::shared_ptr<rt::SymbolDef> buildCustomersPage();
std::shared_ptr<rt::SymbolDef> buildCustomerThumb();
std::shared_ptr<rt::SymbolDef> buildMedalsPage();
std::shared_ptr<rt::SymbolDef> buildHelpPage();
std::shared_ptr<rt::SymbolDef> buildCreditsPage();

}  // namespace art::menu

}  // namespace varovaZadi
