/*
 * Appends the first block of lobby items to furniItems, one literal row per poster. Rows that
 * raise score name a station and a subject through a pair of string keys and, with one exception,
 * carry zero as their third number. Rows that improve waiting do the reverse: a non-zero third
 * number, no special, and "none" for both keys. Nothing is computed or looked up here, so each row
 * must agree with itself: effect text, third number, special and keys are separate arguments.
 */
#include "varovaZadi/data/GameData.h"

// The first lobby rows: the topping and doneness score posters, then the
// other posters of the wall grid.

namespace varovaZadi {

// Each emplace_back adds at the end, so the row order below is the order in the list, after
// whatever furniItems already holds. The list is neither cleared nor checked for an existing id,
// so a second call on the same object would add all of these posters again.
void GameData::buildPosters() {
  // Arguments are matched by position. The three integers after the type sit side by side, as do
  // the two texts after the price, so swapping neighbours still compiles and only the data is
  // wrong. The score key is given apart from the id: poster_american scores "cheese", not
  // "american".
  furniItems.emplace_back("poster_american", "Cheese Poster", 4000,
                          "+ Score with American Cheese",
                          "A golden slice of American cheese, melting with pride.",
                          FurniData::TYPE_POSTER, 2, 2, 0, FurniData::SPECIAL_SCORE, "build", "cheese", true);
  furniItems.emplace_back("poster_swiss", "Swiss Poster", 5000,
                          "+ Score with Swiss Cheese",
                          "Holes and all, the finest Swiss in the land.",
                          FurniData::TYPE_POSTER, 2, 2, 0, FurniData::SPECIAL_SCORE, "build", "swiss", true);
  furniItems.emplace_back("poster_pepperjack", "Pepperjack Poster", 6000,
                          "+ Score with Pepperjack Cheese",
                          "A peppery slice that brings the heat to any stack.",
                          FurniData::TYPE_POSTER, 2, 2, 0, FurniData::SPECIAL_SCORE, "build", "pepperjack", true);
  furniItems.emplace_back("poster_mustard", "Mustard Poster", 6000,
                          "+ Score with Mustard",
                          "A bold yellow squeeze that reminds everyone to go easy.",
                          FurniData::TYPE_POSTER, 1, 2, 0, FurniData::SPECIAL_SCORE, "build", "mustard", true);
  furniItems.emplace_back("poster_ketchup", "Ketchup Poster", 6000,
                          "+ Score with Ketchup",
                          "The reddest, richest ketchup ever poured on a bun.",
                          FurniData::TYPE_POSTER, 1, 2, 0, FurniData::SPECIAL_SCORE, "build", "ketchup", true);
  furniItems.emplace_back("poster_bbq", "BBQ Poster", 5000,
                          "+ Score with BBQ Sauce",
                          "Smoky, sticky and sweet, just like summer.",
                          FurniData::TYPE_POSTER, 1, 1, 0, FurniData::SPECIAL_SCORE, "build", "bbq", true);
  furniItems.emplace_back("poster_mayo", "Mayo Poster", 5000,
                          "+ Score with Mayo",
                          "A creamy dollop of mayo, smooth as can be.",
                          FurniData::TYPE_POSTER, 1, 1, 0, FurniData::SPECIAL_SCORE, "build", "mayo", true);
  // The key here is "special", though the id says awesome and the title says Awesome Sauce. Do not
  // build keys by cutting "poster_" from the id; the mushroom, tomato and onion rows would fail as
  // well, since their ids are plural and their keys singular.
  furniItems.emplace_back("poster_awesome", "Awesome Poster", 9000,
                          "+ Score with Awesome Sauce",
                          "The secret sauce so good it needed its own poster.",
                          FurniData::TYPE_POSTER, 2, 3, 0, FurniData::SPECIAL_SCORE, "build", "special", true);
  furniItems.emplace_back("poster_shrooms", "Mushroom Poster", 8000,
                          "+ Score with Mushrooms",
                          "Plump sizzling mushrooms stacked for a close-up.",
                          FurniData::TYPE_POSTER, 2, 2, 0, FurniData::SPECIAL_SCORE, "build", "mushroom", true);
  furniItems.emplace_back("poster_tomatoes", "Tomato Poster", 10000,
                          "+ Score with Tomato",
                          "Juicy red slices fresh from the vine.",
                          FurniData::TYPE_POSTER, 2, 3, 0, FurniData::SPECIAL_SCORE, "build", "tomato", true);
  furniItems.emplace_back("poster_pickle", "Pickle Poster", 6000,
                          "+ Score with Pickle",
                          "A crunchy dill pickle grinning from ear to ear.",
                          FurniData::TYPE_POSTER, 3, 1, 0, FurniData::SPECIAL_SCORE, "build", "pickle", true);
  furniItems.emplace_back("poster_lettuce", "Lettuce Poster", 7000,
                          "+ Score with Lettuce",
                          "Crisp green leaves that keep every burger fresh.",
                          FurniData::TYPE_POSTER, 3, 2, 0, FurniData::SPECIAL_SCORE, "build", "lettuce", true);
  furniItems.emplace_back("poster_onions", "Onion Poster", 7500,
                          "+ Score with Onion",
                          "Sweet onion rings of the raw and crunchy kind.",
                          FurniData::TYPE_POSTER, 2, 3, 0, FurniData::SPECIAL_SCORE, "build", "onion", true);
  furniItems.emplace_back("poster_onionrings", "Onion Ring Poster", 8500,
                          "+ Score with Onion Rings",
                          "Golden battered rings, crispy on the outside.",
                          FurniData::TYPE_POSTER, 2, 3, 0, FurniData::SPECIAL_SCORE, "build", "onionring", true);
  furniItems.emplace_back("poster_bacon", "Bacon Poster", 7000,
                          "+ Score with Bacon",
                          "Two strips of sizzling bacon, striking a pose.",
                          FurniData::TYPE_POSTER, 1, 3, 0, FurniData::SPECIAL_SCORE, "build", "bacon", true);
  // From here three rows switch the first key from "build" to "grill", and the second names how
  // well the patty is cooked instead of a topping. The two keys have to change together, because
  // "medium" under "build" would match no other row of this table.
  furniItems.emplace_back("poster_medium", "Medium Poster", 12000,
                          "+ Score with Medium Burgers",
                          "A perfect pink-centred patty, the crowd favourite.",
                          FurniData::TYPE_POSTER, 3, 3, 0, FurniData::SPECIAL_SCORE, "grill", "medium", true);
  furniItems.emplace_back("poster_rare", "Rare Poster", 10000,
                          "+ Score with Rare Burgers",
                          "A tender rare patty for the brave and the bold.",
                          FurniData::TYPE_POSTER, 3, 2, 0, FurniData::SPECIAL_SCORE, "grill", "rare", true);
  furniItems.emplace_back("poster_welldone", "Well-Done Poster", 10000,
                          "+ Score with Well Burgers",
                          "A patty cooked all the way through, no pink in sight.",
                          FurniData::TYPE_POSTER, 3, 2, 0, FurniData::SPECIAL_SCORE, "grill", "welldone", true);
  // First of the waiting rows, so the third number is now non-zero (3 here) and both keys are
  // "none". This row and the next also end in false, while the other posters in this method end in
  // true; keep that flag in mind when copying a row from here.
  furniItems.emplace_back("poster_burgerzilla", "Burgerzilla Poster", 7500,
                          "Improves Waiting Score",
                          "The giant burger beast stomps through town for one night only.",
                          FurniData::TYPE_POSTER, 2, 3, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_perfection", "Perfection Poster", 6500,
                          "Improves Waiting Score",
                          "One flawless burger, framed for the whole lobby to admire.",
                          FurniData::TYPE_POSTER, 2, 2, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_quarrow", "Quarrow Poster", 2500,
                          "Improves Waiting Score",
                          "A cheerful hello from the folks who built this shop.",
                          FurniData::TYPE_POSTER, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // The one row that mixes both kinds: it has a score special, keyed to "customer" and "quillo",
  // and also a third number of 1 where the other score posters have 0. Its effect text mentions
  // only the score, so the text alone does not show everything the row carries.
  furniItems.emplace_back("poster_quillo", "Quillo Poster", 5000,
                          "+ Score with Quillo",
                          "The famous critic himself, pen ready and eyebrow raised.",
                          FurniData::TYPE_POSTER, 3, 1, 1, FurniData::SPECIAL_SCORE, "customer", "quillo", true);
  furniItems.emplace_back("poster_window", "Painted Window", 8500,
                          "Improves Waiting Score",
                          "A sunny painted window that makes the lobby feel bigger.",
                          FurniData::TYPE_POSTER, 3, 3, 4, FurniData::SPECIAL_NONE, "none", "none", true);
}

}  // namespace varovaZadi
