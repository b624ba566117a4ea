/*
 * Defines the constant tables of the player record and the narrow accessors through which its
 * other methods reach the game around it. The tables tie numbers and stored keys to titles,
 * toppings and boolean fields, so their order and spelling matter as much as their content. The
 * accessors go through the links on every call instead of caching a pointer, which lets the game
 * fill in or swap the roster, catalogue, badge manager and services after construction. Callers
 * must expect null from the pointer accessors.
 */
#include "varovaZadi/data/UserData.h"

#include "runtime/platform/LocalStore.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/GameData.h"

namespace varovaZadi {

// Indexed by rank, so "Newbie" is rank 1 and entry 0 only keeps the numbering aligned.
// getRankTitle falls back to the last entry for ranks past 53.
const std::array<const char*, 54> UserData::rankTitles = {
    "!",                 "Newbie",           "Trainee",          "Tray Cleaner",
    "Cashier",           "Burger Builder",   "Part-Time Cook",   "Grill Cook",
    "Sandwich Artist",   "Line Cook",        "Head Cook",        "Ticket Handler",
    "Patty Flipper",     "Order Attendant",  "Sandwich Builder", "Burger Stacker",
    "Beef Griller",      "Burger Topper",    "Tip Wrangler",     "Lettuce Lover",
    "Tomato Pro",        "Onion Wrangler",   "Cheese Champ",     "Pickle Pro",
    "Master of Mayo",    "BBQ Saucer",       "Ketchup Fan",      "Mustard Master",
    "Bacon Buddy",       "Onion Ringer",     "Pepperjack Hero",  "Swiss Expert",
    "Rare Griller",      "Secret Saucer",    "Bun Slicer",       "Burger Pro",
    "Patty Presser",     "Medium Master",    "Grease Griller",   "Grill Expert",
    "Build Master",      "Burger Lover",     "Spatula Pro",      "Well-Done Master",
    "Meat Lover",        "Top Topper",       "Charbroiler",      "Tolvenna Buddy",
    "Burger Master",     "Part-Time Manager", "Tolvenna Manager", "Master of Burgers",
    "Ultimate Cook",     "Better Than Vantu!",
};

// Runs in step with toppingNames: position 15 is "special" here and "Awesome Sauce" there. An
// insertion or reordering must be made in both.
const std::array<const char*, UserData::numberOfToppings> UserData::toppingIndexes = {
    "bun_heel", "bun_top", "lettuce", "tomato",  "onion",    "pickle",
    "patty",    "cheese",  "ketchup", "mustard", "mayo",     "bacon",
    "bbq",      "swiss",   "mushroom", "special", "pepperjack", "onionring",
};

const std::array<const char*, UserData::numberOfToppings> UserData::toppingNames = {
    "Bun",       "Bun Top",   "Lettuce",         "Tomato",       "Onion",
    "Pickle",    "Patty",     "American Cheese", "Ketchup",      "Mustard",
    "Mayo",      "Bacon",     "BBQ Sauce",       "Swiss Cheese", "Mushrooms",
    "Awesome Sauce", "Pepperjack Cheese", "Onion Ring",
};

// Pairs each stored key with a member pointer, so one loop can handle all the flags. The last
// value tells whether a new slot is written with the flag at once; four rows wait for the first
// save. A new row also needs the array size raised here and in the class.
const std::array<UserData::FlagKey, 26> UserData::kFlags = {{
    {"traincups", &UserData::hasTrainedCups, true},
    {"trainboost", &UserData::hasTrainedBoost, true},
    {"traincloser", &UserData::hasTrainedCloser, true},
    {"traincritic", &UserData::hasTrainedCritic, true},
    {"trainribbon", &UserData::hasTrainedRibbon, true},
    {"traindecorate", &UserData::hasTrainedDecorate, true},
    {"traininv", &UserData::hasTrainedInventory, true},
    {"trainposter", &UserData::hasTrainedPoster, true},
    {"trainfurni", &UserData::hasTrainedFurni, true},
    {"trainpopup", &UserData::hasTrainedPopup, true},
    {"traintoast", &UserData::hasTrainedToast, true},
    {"trainwaffle", &UserData::hasTrainedWaffle, true},
    {"trainwaffledrag", &UserData::hasTrainedWaffleDrag, false},
    {"trainmixable", &UserData::hasTrainedMixable, true},
    {"traindrinks", &UserData::hasTrainedDrinks, true},
    {"trainorderdrinks", &UserData::hasTrainedOrderDrinks, true},
    {"trainservedrinks", &UserData::hasTrainedServeDrinks, true},
    {"trainminigame", &UserData::hasTrainedMinigame, true},
    {"visitedshop", &UserData::hasVisitedUpgradeShop, true},
    {"visitedbadges", &UserData::hasVisitedBadgesScreen, true},
    {"visitedfurni", &UserData::hasVisitedFurniShop, false},
    {"visitedlobby", &UserData::hasVisitedLobbyEditor, false},
    {"placedfurni", &UserData::hasPlacedFurniture, false},
    {"shownparade", &UserData::didShowParade, true},
    {"clicktwitter", &UserData::didClickTwitter, true},
    {"clickfacebook", &UserData::didClickFacebook, true},
}};

// Copying the links copies references, not the objects behind them, so the places they refer to
// must outlive this object.
UserData::UserData(const UserDataLinks& links) : links_(links) {}

// Without a roster the total is 0, so callers that subtract from it must be ready for a negative
// number.
int UserData::customerTotal() const { return links_.roster ? links_.roster->getCustomerTotal() : 0; }

const GameData* UserData::catalogue() const { return links_.catalogue.get(); }

ChallengeRecorder* UserData::badges() const { return links_.badges; }

ServiceMetrics* UserData::services() const { return links_.metrics; }

}  // namespace varovaZadi
