#pragma once

#include <string_view>

// How many wall tiles each poster covers, across and down. The poster art
// draws every sheet to this size and the lobby's catalogue takes its
// posters' footprints from here, so the two are said once and cannot drift.
namespace varovaZadi::furniart {

struct PosterFootprint {
  std::string_view tag;
  int width, depth;
};

inline constexpr PosterFootprint POSTER_FOOTPRINTS[] = {
    // The topping and doneness posters (FoodPosterArt).
    {"poster_american", 2, 2},
    {"poster_swiss", 2, 2},
    {"poster_pepperjack", 2, 2},
    {"poster_mustard", 1, 2},
    {"poster_ketchup", 1, 2},
    {"poster_bbq", 1, 1},
    {"poster_mayo", 1, 1},
    {"poster_awesome", 2, 3},
    {"poster_shrooms", 2, 2},
    {"poster_tomatoes", 2, 3},
    {"poster_pickle", 3, 1},
    {"poster_lettuce", 3, 2},
    {"poster_onions", 2, 3},
    {"poster_onionrings", 2, 3},
    {"poster_bacon", 1, 3},
    {"poster_medium", 3, 3},
    {"poster_rare", 3, 2},
    {"poster_welldone", 3, 2},
    // The picture posters (PicturePosterArt).
    {"poster_burgerzilla", 2, 3},
    {"poster_perfection", 2, 2},
    {"poster_quarrow", 2, 1},
    {"poster_quillo", 3, 1},
    {"poster_window", 3, 3},
    {"poster_ssbrisko", 3, 3},
    {"poster_kelvara", 3, 2},
    {"poster_calypso", 1, 3},
    {"poster_selvino", 2, 3},
    {"poster_guacamole", 2, 2},
    {"poster_beans", 2, 2},
    {"poster_tolvenna", 3, 2},
    {"poster_pizzaslice", 3, 3},
    {"poster_corvanti", 2, 2},
    {"poster_vantubrisko", 1, 1},
    {"poster_pizzamonster", 2, 3},
    {"poster_pizzabrisko", 3, 2},
    {"poster_drillo", 2, 2},
    {"poster_magnifo1", 2, 2},
    {"poster_magnifo2", 2, 1},
    {"poster_magnifo3", 2, 3},
    {"poster_frenchtoast", 2, 2},
    {"poster_wafflemia", 2, 3},
    {"poster_pancakes", 3, 3},
};

// The footprint of a poster, or null for a tag that is not one.
constexpr const PosterFootprint* posterFootprint(std::string_view tag) {
  for (const PosterFootprint& footprint : POSTER_FOOTPRINTS)
    if (footprint.tag == tag) return &footprint;
  return nullptr;
}

}  // namespace varovaZadi::furniart
