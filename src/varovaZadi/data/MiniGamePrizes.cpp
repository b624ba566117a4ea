/*
 * Holds the fixed prize table of the seven prize games and picks what a top result wins. A game's
 * type leads through listFor to its row, and topPrize then reads that row with the number of
 * pieces owned. While pieces are left, the count itself is the index; once the row is used up,
 * allowedForRandom filters it and the caller's draw chooses. Nothing here changes state or draws
 * random numbers, so the same arguments give the same prize.
 */
#include "varovaZadi/data/MiniGamePrizes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace varovaZadi::MiniGamePrizes {

// A row with fewer than SIZE tags would still compile and end in empty tags, which
// allowedForRandom lets through. The table is static, so the span and pointers into it stay valid.
std::span<const MiniGamePrizeList> lists() {
  // In the order in which each game awards them.
  static const MiniGamePrizeList rows[] = {
      {"cravings", {"poster_magnifo1", "poster_magnifo2", "poster_magnifo3", "wall35", "furni_magnifo_balloon", "furni_velvet_rope_purple", "floor22", "furni_division_pepperoni_trophy", "furni_division_onion_trophy", "wall36", "furni_division_pineapple_trophy", "furni_magnifo_hat", "floor23", "furni_saucewheel"}},
      {"pachinko", {"poster_pizzaslice", "poster_corvanti", "wall28", "poster_vantubrisko", "furni_pizzatable_small", "wall29", "furni_pizza_fence", "furni_pizzatable_medium", "floor17", "furni_pizza_balloons", "furni_pizzatable_large", "floor18", "furni_gumball_anchovy", "furni_pizza_pizzaboxes"}},
      {"skeeball", {"poster_calypso", "poster_kelvara", "poster_ssbrisko", "wall16", "furni_kelvara_table_small", "furni_plants", "furni_kelvara_table_medium", "wall18", "furni_palm_tree", "floor21", "furni_tiki_table", "furni_gumball_sherbet", "floor9", "furni_surfboard"}},
      {"hallway", {"poster_pizzabrisko", "poster_drillo", "wall31", "poster_pizzamonster", "furni_tiles_table_medium", "floor19", "furni_tiles_table_medium2", "furni_onion_2", "wall32", "furni_tiles_table_large", "furni_onion_1", "floor20", "furni_tiles_table_large2", "furni_onion_3"}},
      {"blast", {"poster_pancakes", "poster_wafflemia", "wall23", "poster_frenchtoast", "furni_cabin2_small", "floor28", "furni_cabin2_fence", "furni_cabin2_medium", "wall39", "furni_cabin2_large", "furni_cabin2_waffletable", "floor29", "furni_gum_butterscotch", "furni_cabin2_fireplace"}},
      {"slots", {"poster_burgerzilla", "poster_perfection", "poster_tolvenna", "wall33", "furni_burgertable_small", "furni_cabin_pinetree_small", "wall34", "furni_burgertable_medium", "furni_cabin_pinetree", "floor26", "furni_burgertable_large", "furni_gumball_bbq", "floor27", "furni_burger_burger"}},
      {"wheel", {"poster_selvino", "poster_guacamole", "wall2", "poster_beans", "furni_tacotable_small", "floor24", "furni_taco_fence", "furni_tacotable_medium", "wall30", "furni_taco_cactus", "furni_tacotable_large", "floor25", "furni_gumball_hotpepper", "furni_taco_trophy"}},
  };
  return rows;
}

const MiniGamePrizeList* listFor(std::string_view type) {
  for (const MiniGamePrizeList& list : lists()) {
    if (list.type == type) return &list;
  }
  return nullptr;
}

bool allowedForRandom(std::string_view tag) { return !tag.starts_with("wall") && !tag.starts_with("floor"); }

// The count works as an index only if pieces were won in table order: 3 owned in "cravings" gives
// entry 3, "wall35".
std::string_view topPrize(const MiniGamePrizeList& list, int owned, double r) {
  if (owned < 0) owned = 0;
  if (owned < MiniGamePrizeList::SIZE) return list.tags[static_cast<size_t>(owned)];
  std::vector<std::string_view> again;
  for (std::string_view tag : list.tags) {
    if (allowedForRandom(tag)) again.push_back(tag);
  }
  if (again.empty()) return {};
  const double clamped = std::clamp(r, 0.0, 1.0);
  // "cravings" keeps 10 re-awardable pieces, so r = 0.55 gives floor(5.5) = 5, the pepperoni
  // trophy. A draw of exactly 1.0 would land one past the end, hence the min.
  const auto at = std::min(again.size() - 1, static_cast<size_t>(std::floor(clamped * static_cast<double>(again.size()))));
  return again[at];
}

}  // namespace varovaZadi::MiniGamePrizes
