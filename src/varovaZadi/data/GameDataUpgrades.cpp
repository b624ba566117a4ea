/*
 * Supplies two fixed tables, the upgrades for sale and the hats that can be worn, as read-only
 * views over data built once. They are tied by tag and by position: every hat except the free
 * visor has an upgrade row with the same tag, and its shopID equals that row's place in the shop
 * counted from one. A change to the order or tags of one table therefore has to be carried over to
 * the other.
 */
#include "varovaZadi/data/GameData.h"

// The upgrade shop's rows, in the shop's order, and the hat picker's.

namespace varovaZadi {

namespace {
// Shared by the twelve hat rows, so their effect text stays identical and is changed in one place.
constexpr const char* kWearable = "Improves Waiting Score, Wearable";
}

// The table is a function-local static, built on the first call and kept until the program ends,
// so the returned span stays valid after the function returns.
std::span<const Upgrade> GameData::upgradeRows() {
  // Six tools come first and the twelve hats follow from row 7. Inserting or removing a tool would
  // shift the hats, and oldvisor would no longer stand at the place its shopID of 7 names.
  static const Upgrade rows[] = {
      {.tag = "doorbell", .title = "Doorbell", .price = 3000, .effect = "Alert When Customers Enter",
       .description = "A cheery ding-dong tells you the moment a hungry guest walks in."},
      {.tag = "mediumtimer", .title = "Medium Timers", .price = 9000, .effect = "Alerts for Medium (Yellow) Burgers",
       .description = "Little yellow tabs that pop up when a patty hits a perfect medium."},
      {.tag = "raretimer", .title = "Rare Timers", .price = 9000, .effect = "Alerts for Rare (Blue) Burgers",
       .description = "Little blue tabs that wave hello when a patty is just rare enough."},
      {.tag = "welltimer", .title = "Well-Done Timers", .price = 9000, .effect = "Alerts for Well (Red) Burgers",
       .description = "Little red tabs that shout when a patty is cooked all the way through."},
      {.tag = "heatlamp", .title = "Heat Lamp", .price = 25000, .effect = "Keeps Patties Warm",
       .description = "A cosy glow that keeps finished patties toasty while you build."},
      {.tag = "boostbutton", .title = "Grill Booster", .price = 35000, .effect = "Cooks Burgers Faster",
       .description = "Hold the big button and the grill roars into high gear."},
      {.tag = "oldvisor", .title = "Paper Hat", .price = 3000, .effect = kWearable,
       .description = "A crisp paper hat, folded with pride by a true burger pro."},
      {.tag = "wintercap", .title = "Winter Cap", .price = 4000, .effect = kWearable,
       .description = "A snug knitted cap with a bobble on top for chilly mornings."},
      {.tag = "burgerhat", .title = "Burger Hat", .price = 4000, .effect = kWearable,
       .description = "Show the whole lobby what you love most, right on your head."},
      {.tag = "furcap", .title = "Fur Cap", .price = 10000, .effect = kWearable,
       .description = "A fluffy cap with ear flaps, warm enough for any walk-in freezer."},
      {.tag = "sombrero", .title = "Sombrero", .price = 11000, .effect = kWearable,
       .description = "A wide, bright sombrero that throws shade on a slow day."},
      {.tag = "strawhat", .title = "Straw Hat", .price = 12000, .effect = kWearable,
       .description = "A breezy straw hat for sunny shifts at the counter."},
      {.tag = "captainhat", .title = "Captain Hat", .price = 18000, .effect = kWearable,
       .description = "Steer the shop through every lunch rush like a true captain."},
      {.tag = "chefhat", .title = "Chef Hat", .price = 18000, .effect = kWearable,
       .description = "A tall white toque that says this cook means business."},
      {.tag = "piratehat", .title = "Pirate Hat", .price = 18000, .effect = kWearable,
       .description = "Arr! Every order is treasure when you wear this hat."},
      {.tag = "rangerhat", .title = "Ranger Hat", .price = 25000, .effect = kWearable,
       .description = "A trusty ranger's hat for keeping the lobby in good order."},
      {.tag = "viking", .title = "Viking Helmet", .price = 30000, .effect = kWearable,
       .description = "Horns up! Storm the grill like a fearless burger warrior."},
      {.tag = "crown", .title = "Royal Crown", .price = 100000, .effect = kWearable,
       .description = "A shining golden crown fit for the ruler of all burgers."},
  };
  // The span takes its length from the array, now 18, so a new row needs no separate count.
  return rows;
}

// Fields left out of a row keep the defaults of Hat, which is how the visor gets 0 for both
// numbers. For the crown, position 12 gives shopID 18, the last shop row, and 12 seconds.
std::span<const Hat> GameData::hatRows() {
  // Picker position p (1..12) is owned by bonus index p + 6 and, while worn,
  // adds p seconds of waiting bonus; the visor is free and adds nothing.
  static const Hat rows[] = {
      {.tag = "visor"},
      {.tag = "oldvisor", .shopID = 7, .waitOffset = 1},
      {.tag = "wintercap", .shopID = 8, .waitOffset = 2},
      {.tag = "burgerhat", .shopID = 9, .waitOffset = 3},
      {.tag = "furcap", .shopID = 10, .waitOffset = 4},
      {.tag = "sombrero", .shopID = 11, .waitOffset = 5},
      {.tag = "strawhat", .shopID = 12, .waitOffset = 6},
      {.tag = "captainhat", .shopID = 13, .waitOffset = 7},
      {.tag = "chefhat", .shopID = 14, .waitOffset = 8},
      {.tag = "piratehat", .shopID = 15, .waitOffset = 9},
      {.tag = "rangerhat", .shopID = 16, .waitOffset = 10},
      {.tag = "viking", .shopID = 17, .waitOffset = 11},
      {.tag = "crown", .shopID = 18, .waitOffset = 12},
  };
  // Gives 13 entries, the visor at index 0 included, so index and waitOffset are equal throughout.
  return rows;
}

}  // namespace varovaZadi
