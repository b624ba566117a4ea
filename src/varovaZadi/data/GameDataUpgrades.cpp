#include "varovaZadi/data/GameData.h"

// The upgrade shop's rows, in the shop's order, and the hat picker's lists.

namespace varovaZadi {

namespace {
constexpr const char* kWearable = "Improves Waiting Score, Wearable";
}

void GameData::buildShopItems() {
  shopItems = {
      {"doorbell", "Doorbell", 3000, "Alert When Customers Enter",
       "A cheery ding-dong tells you the moment a hungry guest walks in."},
      {"mediumtimer", "Medium Timers", 9000, "Alerts for Medium (Yellow) Burgers",
       "Little yellow tabs that pop up when a patty hits a perfect medium."},
      {"raretimer", "Rare Timers", 9000, "Alerts for Rare (Blue) Burgers",
       "Little blue tabs that wave hello when a patty is just rare enough."},
      {"welltimer", "Well-Done Timers", 9000, "Alerts for Well (Red) Burgers",
       "Little red tabs that shout when a patty is cooked all the way through."},
      {"heatlamp", "Heat Lamp", 25000, "Keeps Patties Warm",
       "A cosy glow that keeps finished patties toasty while you build."},
      {"boostbutton", "Grill Booster", 35000, "Cooks Burgers Faster",
       "Hold the big button and the grill roars into high gear."},
      {"oldvisor", "Paper Hat", 3000, kWearable,
       "A crisp paper hat, folded with pride by a true burger pro."},
      {"wintercap", "Winter Cap", 4000, kWearable,
       "A snug knitted cap with a bobble on top for chilly mornings."},
      {"burgerhat", "Burger Hat", 4000, kWearable,
       "Show the whole lobby what you love most, right on your head."},
      {"furcap", "Fur Cap", 10000, kWearable,
       "A fluffy cap with ear flaps, warm enough for any walk-in freezer."},
      {"sombrero", "Sombrero", 11000, kWearable,
       "A wide, bright sombrero that throws shade on a slow day."},
      {"strawhat", "Straw Hat", 12000, kWearable,
       "A breezy straw hat for sunny shifts at the counter."},
      {"captainhat", "Captain Hat", 18000, kWearable,
       "Steer the shop through every lunch rush like a true captain."},
      {"chefhat", "Chef Hat", 18000, kWearable,
       "A tall white toque that says this cook means business."},
      {"piratehat", "Pirate Hat", 18000, kWearable,
       "Arr! Every order is treasure when you wear this hat."},
      {"rangerhat", "Ranger Hat", 25000, kWearable,
       "A trusty ranger's hat for keeping the lobby in good order."},
      {"viking", "Viking Helmet", 30000, kWearable,
       "Horns up! Storm the grill like a fearless burger warrior."},
      {"crown", "Royal Crown", 100000, kWearable,
       "A shining golden crown fit for the ruler of all burgers."},
  };
}

void GameData::buildHats() {
  // Position p (1..12) is owned by bonus index p + 6 and, while worn, adds
  // p seconds of waiting bonus; the visor is free and adds nothing.
  hatNames = {"visor",      "oldvisor",   "wintercap", "burgerhat", "furcap",
              "sombrero",   "strawhat",   "captainhat", "chefhat",  "piratehat",
              "rangerhat",  "viking",     "crown"};
  hatShopIDs.clear();
  hatWaitOffsets.clear();
  for (size_t position = 0; position < hatNames.size(); ++position) {
    hatShopIDs.push_back(position == 0 ? 0 : static_cast<int>(position) + 6);
    hatWaitOffsets.push_back(static_cast<double>(position));
  }
}

}  // namespace varovaZadi
