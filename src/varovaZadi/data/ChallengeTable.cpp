/*
 * Holds the badge table as constant data and turns a row into the keyed values a Challenge is
 * constructed from. badgeTable() hands out one shared array that is built on first use and then
 * only read; paramsOf() copies a row into a fresh ChallengeParams map and leaves out the optional
 * keys the row does not set. The row index is the badge's identity, and saved tallies are matched
 * to badges by that same index, so rows must keep their places. A new badge therefore goes at the
 * end, together with a higher BADGE_COUNT.
 */
#include "varovaZadi/data/ChallengeTable.h"

#include <initializer_list>

namespace varovaZadi {

namespace {

// Packs several words into one list value, so that a criterion of many names fits the same field
// as a single text or number. The words keep the order they are written in. In the table each such
// list goes with a target equal to its length: the three burger timers have target 3, the
// seventeen toppings target 17.
rt::StoreValue texts(std::initializer_list<const char*> words) {
  // Starts empty, so a call without words would give an empty list, which is not the same as
  // having no criterion. Rows without a criterion leave key at null and value at its default
  // instead.
  rt::StoreValue::List list;
  // The pointers come from string literals in the rows, which live as long as the program, so
  // nothing here depends on how long the initializer list itself lasts.
  for (const char* w : words) list.emplace_back(w);
  // The list turns into a StoreValue through the return type, which lets the call stand directly
  // behind .value in a row.
  return list;
}

}  // namespace

// clang-format off
const std::array<BadgeRow, BADGE_COUNT>& badgeTable() {
  // Built once, on the first call; the initialization of a function-local static is thread-safe.
  // More than BADGE_COUNT rows do not compile, but fewer do: the places left over would hold rows
  // with a null type and target 0, so the count in the header must move with the rows. Designated
  // initializers must follow the field order of BadgeRow, though fields may be skipped and then
  // take their defaults. Target and description state the same amount separately, as in 5 and
  // "Reach Rank 5", so change both together.
  static const std::array<BadgeRow, BADGE_COUNT> rows = {{
      {.type = Challenge::RANK, .target = 5, .reward = 3000, .tickets = 1, .title = "Work up the Ranks", .description = "Reach Rank 5", .showTally = false},
      {.type = Challenge::RANK, .target = 10, .reward = 5000, .tickets = 2, .title = "Regular Worker", .description = "Reach Rank 10", .showTally = false},
      {.type = Challenge::RANK, .target = 20, .reward = 7000, .tickets = 3, .title = "Burger Career", .description = "Reach Rank 20", .showTally = false},
      {.type = Challenge::RANK, .target = 30, .reward = 9000, .tickets = 4, .title = "Long Haul", .description = "Reach Rank 30", .showTally = false},
      {.type = Challenge::RANK, .target = 40, .reward = 9000, .tickets = 5, .title = "Burgers for Life", .description = "Reach Rank 40", .showTally = false},
      {.type = Challenge::RANK, .target = 53, .reward = 20000, .tickets = 6, .title = "Better Than Vantu!", .description = "Reach Rank 53", .showTally = false},
      {.type = Challenge::MINIGAME, .target = 7, .reward = 2500, .title = "Game Show Contestant", .description = "Play all of Magnifo's Mini-Games"},
      {.type = Challenge::PRIZE, .target = 1, .reward = 1500, .title = "Winner!", .description = "Earn a Prize in one of Magnifo's Mini-Games"},
      {.type = Challenge::PRIZE, .target = 20, .reward = 3000, .title = "Big Winner", .description = "Earn 20 Prizes in Magnifo's Mini-Games"},
      {.type = Challenge::MULTIPRIZE, .target = 7, .reward = 2000, .title = "Skillful Contestant", .description = "Earn a Prize in each of Magnifo's Mini-Games"},
      {.type = Challenge::MULTIPRIZE, .target = 35, .reward = 5000, .title = "Grand Prize Winner", .description = "Earn 5 Prizes or more in each of Magnifo's Mini-Games"},
      {.type = Challenge::FURNITURE, .key = "upgrades", .value = "any", .target = 50, .reward = 5000, .tickets = 10, .title = "Super Shopper", .description = "Buy any 50 items from the Furniture Shop"},
      {.type = Challenge::FURNITURE, .key = "upgrades", .value = "poster", .target = 8, .reward = 1500, .tickets = 3, .title = "Advertiser", .description = "Buy any 8 Posters from the Furniture Shop"},
      {.type = Challenge::FURNITURE, .key = "upgrades", .value = "furni", .target = 8, .reward = 1500, .title = "Interior Decorator", .description = "Buy any 8 floor decorations from the Furniture Shop"},
      {.type = Challenge::UPGRADES, .key = "upgrades", .value = texts({"mediumtimer", "raretimer", "welltimer"}), .target = 3, .reward = 4000, .title = "Timekeeper", .description = "Buy all of the Burger Timers"},
      {.type = Challenge::UPGRADES, .key = "upgrades", .value = texts({"doorbell", "mediumtimer", "raretimer", "welltimer", "heatlamp", "boostbutton"}), .target = 6, .reward = 5000, .title = "Upgrade Assistance", .description = "Buy all of the Station Upgrades"},
      {.type = Challenge::UPGRADES, .key = "upgrades", .value = texts({"wintercap", "furcap", "burgerhat", "rangerhat", "strawhat", "chefhat", "captainhat", "piratehat", "viking", "sombrero", "oldvisor", "crown"}), .target = 12, .reward = 10000, .tickets = 2, .title = "Serving in Style", .description = "Buy all of the hats"},
      {.type = Challenge::SEALS, .key = "sealType", .value = "bronze", .target = 5, .reward = 3000, .title = "Bronze Beginning", .description = "Earn 5 Bronze Customer Awards"},
      {.type = Challenge::SEALS, .key = "sealType", .value = "bronze", .target = 15, .reward = 5000, .title = "Repeat Customers", .description = "Earn 15 Bronze Customer Awards"},
      {.type = Challenge::SEALS, .key = "sealType", .value = "silver", .target = 10, .reward = 7000, .title = "Silver Medal", .description = "Earn 10 Silver Customer Awards"},
      {.type = Challenge::SEALS, .key = "sealType", .value = "gold", .target = 15, .reward = 10000, .title = "Restaurant Regulars", .description = "Earn 15 Gold Customer Awards"},
      {.type = Challenge::SEALS, .key = "sealType", .value = "gold", .target = 65, .reward = 50000, .tickets = 3, .title = "Go For the Gold", .description = "Earn Gold Customer Awards on all customers!"},
      {.type = Challenge::SCORE, .key = "customer", .value = "any", .scoreType = "Waiting", .score = 100, .target = 20, .reward = 7000, .title = "Order Expert", .description = "Get a 100% Waiting Score on 20 orders"},
      {.type = Challenge::SCORE, .key = "customer", .value = "any", .scoreType = "Grilling", .score = 100, .target = 20, .reward = 7000, .title = "Grill Expert", .description = "Get a 100% Grilling Score on 20 orders"},
      {.type = Challenge::SCORE, .key = "customer", .value = "any", .scoreType = "Building", .score = 100, .target = 20, .reward = 7000, .title = "Build Expert", .description = "Get a 100% Building Score on 20 orders"},
      {.type = Challenge::SCORE, .key = "customer", .value = "any", .scoreType = "Overall", .score = 100, .target = 30, .reward = 10000, .tickets = 3, .title = "Perfect!", .description = "Get a Perfect Score on 30 orders"},
      {.type = Challenge::RIBBON, .target = 1, .reward = 4000, .title = "Critically Acclaimed", .description = "Get a Blue Ribbon from Quillo the Food Critic", .showTally = false},
      {.type = Challenge::RIBBON, .target = 5, .reward = 10000, .title = "Award Winning Burgers", .description = "Get 5 Blue Ribbons from Quillo the Food Critic"},
      {.type = Challenge::SERVICEQUALITY, .key = "percentQuality", .value = 90, .target = 5, .reward = 5000, .title = "Quality Assurance", .description = "Get 90% Service Quality or higher on five different days"},
      {.type = Challenge::SERVICEQUALITY, .key = "percentQuality", .value = 95, .target = 20, .reward = 10000, .title = "High Quality", .description = "Get 95% Service Quality or higher on 20 different days"},
      {.type = Challenge::PAYDAY, .target = 1, .reward = 1000, .title = "First Paycheck", .description = "Get your first paycheck on Pay Day", .showTally = false},
      {.type = Challenge::PAYDAY, .target = 4, .reward = 5000, .title = "Month's Pay", .description = "Receive your wages on four Pay Days"},
      {.type = Challenge::SERVECUSTOMERS, .key = "customers", .value = texts({"Ornella Vesparo", "Tullio Vesparo", "Piero Vesparo", "Little Lorenzo"}), .target = 4, .reward = 15000, .title = "Vesparo Family", .description = "Serve everyone in the Vesparo Family Quartet"},
      {.type = Challenge::SERVECUSTOMERS, .key = "customers", .value = texts({"Tammet", "Grover", "Rusty", "Ellory", "Ysolde", "Makoa", "Quillo"}), .target = 7, .reward = 5000, .title = "Closer Crowd", .description = "Serve all of the Closers"},
      {.type = Challenge::SERVECUSTOMERS, .key = "customers", .value = texts({"Ferris", "Renzo"}), .target = 2, .reward = 5000, .title = "Meet the Developers", .description = "Serve Ferris and Renzo from Quarrow Studios!"},
      {.type = Challenge::SERVECUSTOMERS, .key = "customers", .value = "all", .target = 65, .reward = 30000, .tickets = 3, .title = "The Gang's All Here", .description = "Serve all of the customers!"},
      {.type = Challenge::UNLOCKTOPPING, .key = "toppings", .value = texts({"cheese", "swiss", "pepperjack"}), .target = 3, .reward = 3000, .title = "Cheese Please", .description = "Unlock all of the Cheeses"},
      {.type = Challenge::UNLOCKTOPPING, .key = "toppings", .value = texts({"ketchup", "mustard", "mayo", "bbq", "special"}), .target = 5, .reward = 4000, .title = "Sauce Sampler", .description = "Unlock all of the Sauces"},
      {.type = Challenge::UNLOCKTOPPING, .key = "toppings", .value = texts({"cheese", "swiss", "pepperjack", "ketchup", "mustard", "mayo", "bbq", "special", "bun_heel", "bun_top", "onion", "pickle", "tomato", "lettuce", "onionring", "mushroom", "bacon"}), .target = 17, .reward = 5000, .title = "Building Materials", .description = "Unlock all of the Toppings"},
      {.type = Challenge::HAT, .key = "hat", .value = "oldvisor", .target = 30, .reward = 3000, .title = "Classic Uniform", .description = "Serve 30 Customers while wearing the Paper Hat"},
      {.type = Challenge::HAT, .key = "hat", .value = "wintercap", .target = 30, .reward = 3000, .title = "Cold Climate", .description = "Serve 30 Customers while wearing the Winter Cap"},
      {.type = Challenge::HAT, .key = "hat", .value = "burgerhat", .target = 30, .reward = 3000, .title = "Gimmicky", .description = "Serve 30 Customers while wearing the Burger Hat"},
      {.type = Challenge::HAT, .key = "hat", .value = "furcap", .target = 40, .reward = 4000, .title = "Keeping Warm", .description = "Serve 40 Customers while wearing the Fur Cap"},
      {.type = Challenge::HAT, .key = "hat", .value = "sombrero", .target = 40, .reward = 4000, .title = "Burger Fiesta", .description = "Serve 40 Customers while wearing the Sombrero"},
      {.type = Challenge::HAT, .key = "hat", .value = "strawhat", .target = 45, .reward = 4500, .tickets = 1, .title = "Beach Bum", .description = "Serve 45 Customers while wearing the Straw Hat"},
      {.type = Challenge::HAT, .key = "hat", .value = "captainhat", .target = 45, .reward = 4500, .tickets = 1, .title = "S.S. Brisko", .description = "Serve 45 Customers while wearing the Captain Hat"},
      {.type = Challenge::HAT, .key = "hat", .value = "chefhat", .target = 50, .reward = 5000, .tickets = 2, .title = "Culinary Cap", .description = "Serve 50 Customers while wearing the Chef Hat"},
      {.type = Challenge::HAT, .key = "hat", .value = "piratehat", .target = 60, .reward = 6000, .tickets = 2, .title = "Seven Seas", .description = "Serve 60 Customers while wearing the Pirate Hat"},
      {.type = Challenge::HAT, .key = "hat", .value = "rangerhat", .target = 70, .reward = 7000, .tickets = 2, .title = "Mountaineer", .description = "Serve 70 Customers while wearing the Ranger Hat"},
      {.type = Challenge::HAT, .key = "hat", .value = "viking", .target = 80, .reward = 8000, .tickets = 3, .title = "Burgers from the North", .description = "Serve 80 Customers while wearing the Viking Helmet"},
      {.type = Challenge::HAT, .key = "hat", .value = "crown", .target = 100, .reward = 10000, .tickets = 3, .title = "Burger Royalty", .description = "Serve 100 Customers while wearing the Crown"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "medium", .target = 5, .reward = 1000, .title = "Warming Up", .description = "Serve 5 orders with Medium Burgers"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "medium", .target = 30, .reward = 2500, .title = "Burger Flipper", .description = "Serve 30 orders with Medium Burgers"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "rare", .target = 30, .reward = 2500, .title = "Still Mooing", .description = "Serve 30 orders with Rare Burgers"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "welldone", .target = 30, .reward = 2500, .title = "Char-Broiled", .description = "Serve 30 orders with Well-Done Burgers"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "cheese", .target = 30, .reward = 2500, .title = "All American", .description = "Serve 30 orders with American Cheese"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "swiss", .target = 30, .reward = 2500, .title = "Full of Holes", .description = "Serve 30 orders with Swiss Cheese"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "pepperjack", .target = 30, .reward = 2500, .title = "Jack it Up", .description = "Serve 30 orders with Pepperjack"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "tomato", .target = 30, .reward = 2500, .title = "You Say Tomato", .description = "Serve 30 orders with Tomatoes"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "lettuce", .target = 30, .reward = 2500, .title = "Leafy Greens", .description = "Serve 30 orders with Lettuce"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "pickle", .target = 30, .reward = 2500, .title = "Pickle in the Middle", .description = "Serve 30 orders with Pickles"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "onion", .target = 30, .reward = 2500, .title = "I'm Not Crying", .description = "Serve 30 orders with Onions"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "mushroom", .target = 30, .reward = 2500, .title = "Save Room for Shrooms", .description = "Serve 30 orders with Mushrooms"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "bacon", .target = 30, .reward = 2500, .title = "Fry it Up", .description = "Serve 30 orders with Bacon"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "onionring", .target = 30, .reward = 2500, .title = "Deep Fried", .description = "Serve 30 orders with Onion Rings"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "ketchup", .target = 30, .reward = 2500, .title = "Catch Up!", .description = "Serve 30 orders with Ketchup"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "mustard", .target = 30, .reward = 2500, .title = "Classic Yellow", .description = "Serve 30 orders with Mustard"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "mayo", .target = 30, .reward = 2500, .title = "Mayor of Mayo", .description = "Serve 30 orders with Mayo"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "bbq", .target = 30, .reward = 2500, .title = "Smokehouse", .description = "Serve 30 orders with BBQ Sauce"},
      {.type = Challenge::USETOPPING, .key = "topping", .value = "special", .target = 30, .reward = 2500, .title = "Awesomesauce!", .description = "Serve 30 orders with Awesome Sauce"},
  }};
  // The array lasts until static objects are destroyed at program exit, so callers may keep a
  // reference to a row. Bind the result to a reference: plain auto would copy all 70 rows.
  return rows;
}
// clang-format on

ChallengeParams paramsOf(const BadgeRow& row) {
  // Six keys are written for every badge, even where the row leaves the field at its default: a
  // row without tickets gives tickets 0, one that does not set showTally gives true. The kind is
  // not among them, because Challenge takes it as a separate argument, so row.type has to be
  // passed alongside this map. The compiler does not check the spelling of the keys against the
  // code that reads them. Example: the first row gives targetAmount 5, rewardMoney 3000, tickets
  // 1, its two texts and showTally false.
  ChallengeParams params{
      {"targetAmount", row.target}, {"rewardMoney", row.reward}, {"tickets", row.tickets},
      {"title", row.title},         {"description", row.description}, {"showTally", row.showTally},
  };
  // Kinds such as rank, ribbon and payday have no criterion and a null key; the test is needed
  // because a std::string cannot be made from a null pointer. The row itself names the entry, so
  // one line serves all kinds: the Winter Cap row adds hat = "wintercap", the 90% quality row adds
  // percentQuality = 90. operator[] would replace one of the six entries above if a key had the
  // same name, for instance "title"; no row uses such a key, and new ones must not either.
  if (row.key) params[row.key] = row.value;
  // Only the four score rows name a grade. For the others both keys stay out of the map, so a
  // reader finds score absent and not a misleading 0, which is merely the field's default. Setting
  // score in a row without scoreType has no effect, as this test looks at scoreType alone.
  if (row.scoreType) {
    // These come on top of the entry written from key and value, so a score badge has three
    // criterion entries: "Order Expert" ends with customer "any", scoreType "Waiting" and score
    // 100, nine entries in all.
    params["scoreType"] = row.scoreType;
    // This is the threshold for a single order, while targetAmount is the number of orders needed:
    // 100 and 20 for "Order Expert".
    params["score"] = row.score;
  }
  // Each call gives the caller a map of its own, so adding or replacing entries leaves the shared
  // table as it is. A std::map sorts by key, so the order of the writes above does not show in it.
  return params;
}

}  // namespace varovaZadi
