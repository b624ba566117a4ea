/*
 * Appends the prize items to the same furniItems list that buildPosters fills, again as literal
 * rows. Furniture and posters are interleaved, so the type argument, not the position in the list,
 * tells them apart. Each row has the same effect text, a non-zero third number, "none" for both
 * keys and false as its last flag. What varies is the id, the texts, the price, the three numbers
 * and, for the gum rows, the special.
 */
#include "varovaZadi/data/GameData.h"

// The mini-game prizes, posters among them. The shop never sells these;
// their prices are carried but never charged.

namespace varovaZadi {

// Works by appending only: there is no clear, no sort and no test for an id already present, so
// calling it twice on one object doubles the prizes. A row's index depends on what was added
// before this call, which makes the id a steadier way to refer to a prize than its position.
void GameData::buildPrizeFurniture() {
  // Gum rows are marked by SPECIAL_BUBBLEGUM and by nothing else: the effect text is the same as
  // on plain furniture and the keys stay "none". The five gum rows share the price 8500 and the
  // numbers 2, 1, 2, so a new flavour needs only a new id, title and description.
  furniItems.emplace_back("furni_gumball_sherbet", "Sherbet Gum", 8500,
                          "Improves Waiting Score",
                          "Cool, fruity gum that tastes like sherbet.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", false);
  // For furniture the second number is 1 in every row of this method, and only the first and third
  // vary, here 4 and 2. Posters are the rows where the second number moves.
  furniItems.emplace_back("furni_plants", "Potted Plants", 3000,
                          "Improves Waiting Score",
                          "A row of leafy friends to freshen the air.",
                          FurniData::TYPE_FURNI, 4, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_palm_tree", "Palm Tree", 10000,
                          "Improves Waiting Score",
                          "A swaying palm that brings the beach indoors.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  // The third number does not follow from the first. This row pairs 2 with 3, while the palm tree
  // above pairs 3 with 2, so set each by hand and do not compute one from the other.
  furniItems.emplace_back("furni_surfboard", "Surfboard", 15000,
                          "Improves Waiting Score",
                          "Catch a wave, then catch a burger.",
                          FurniData::TYPE_FURNI, 2, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // Start of a pattern that the themed tables repeat: small is 3500 with 2, 1, 1, medium is 5500
  // with 3, 1, 2, and large is 7500 with 4, 1, 3. Each step up adds 2000 to the price and 1 to
  // both the first and third numbers. The sizes are separate rows with separate ids, with no link
  // between them in the data.
  furniItems.emplace_back("furni_kelvara_table_small", "Island Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A little bamboo table with a sea breeze.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_kelvara_table_medium", "Island Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Sand between your toes and a burger in hand.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  // Fills the large place in the island set, with 7500 and 4, 1, 3 like the other large tables,
  // but neither its id nor its title says "large". A search by the "_large" ending would miss it.
  furniItems.emplace_back("furni_tiki_table", "Tiki Table", 7500,
                          "Improves Waiting Score",
                          "A carved tiki table for a tropical feast.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // First poster among the prizes. Every poster in this method carries the price 7500 whatever its
  // numbers are, from 1, 1, 1 up to 3, 3, 4, unlike buildPosters, where prices differ from row to
  // row.
  furniItems.emplace_back("poster_ssbrisko", "S.S. Brisko Poster", 7500,
                          "Improves Waiting Score",
                          "All aboard the grandest burger boat on the seven seas.",
                          FurniData::TYPE_POSTER, 3, 3, 4, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_kelvara", "Kelvara Poster", 7500,
                          "Improves Waiting Score",
                          "Palm trees, sand and a tiki drink with a tiny umbrella.",
                          FurniData::TYPE_POSTER, 3, 2, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_calypso", "Calypso Poster", 7500,
                          "Improves Waiting Score",
                          "A tall, swaying poster full of island rhythm.",
                          FurniData::TYPE_POSTER, 1, 3, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  // The trophy and the cactus below share 10000 and 3, 1, 3. The division trophies further down
  // use the same three numbers with 15000, so price and numbers vary independently.
  furniItems.emplace_back("furni_taco_trophy", "Taco Trophy", 10000,
                          "Improves Waiting Score",
                          "A golden taco for the champion of crunch.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_taco_cactus", "Cactus", 10000,
                          "Improves Waiting Score",
                          "A spiky friend who never needs watering.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // The three themed fences are alike at 3000 with 4, 1, 3. The potted plants have the same price
  // and first number but a third number of 2, so copying that row for a new fence would give it a
  // lower value than its siblings.
  furniItems.emplace_back("furni_taco_fence", "Fiesta Fence", 3000,
                          "Improves Waiting Score",
                          "A colourful fence ready for a party.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // Ids in this set run the words together, "furni_tacotable_", while the fence and trophy use
  // "furni_taco_". A prefix test on "furni_taco_" would therefore skip the three tables.
  furniItems.emplace_back("furni_tacotable_small", "Fiesta Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A bright little table for a spicy snack.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_tacotable_medium", "Fiesta Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Tacos, burgers and good times.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_tacotable_large", "Fiesta Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A big table for a big fiesta.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_gumball_hotpepper", "Hot Pepper Gum", 8500,
                          "Improves Waiting Score",
                          "Fiery gum for the boldest chewers.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", false);
  // Posters that are 2, 3 here usually carry 3 as the third number, but poster_wafflemia has 2, so
  // the value is chosen per row and cannot be filled in from the first two.
  furniItems.emplace_back("poster_selvino", "Selvino Poster", 7500,
                          "Improves Waiting Score",
                          "A spicy fiesta of tacos, peppers and streamers.",
                          FurniData::TYPE_POSTER, 2, 3, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_guacamole", "Guacamole Poster", 7500,
                          "Improves Waiting Score",
                          "Fresh, green and mashed to perfection.",
                          FurniData::TYPE_POSTER, 2, 2, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_beans", "Bean Poster", 7500,
                          "Improves Waiting Score",
                          "A bowl of hearty beans that warms the heart.",
                          FurniData::TYPE_POSTER, 2, 2, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  // Same 4, 1, 3 as the large burger table below but priced 8500 instead of 7500, so equal numbers
  // do not imply an equal price.
  furniItems.emplace_back("furni_burger_burger", "Giant Burger", 8500,
                          "Improves Waiting Score",
                          "A burger so big it needs its own spot in the lobby.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_burgertable_small", "Burger Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A snug table with a patty-shaped top.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_burgertable_medium", "Burger Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Stacked like a burger, sturdy as a grill.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_burgertable_large", "Burger Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A triple-decker table for triple-decker appetites.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_gumball_bbq", "Barbecue Gum", 8500,
                          "Improves Waiting Score",
                          "Smoky barbecue gum, strange but delicious.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", false);
  // Small and full-size pines go up together: 5500 with 3, 1, 3, then 7500 with 4, 1, 4. The small
  // one alone has a suffix in its id, so "furni_cabin_pinetree" is also the beginning of the small
  // one's id. Compare whole ids, since a prefix match would find both.
  furniItems.emplace_back("furni_cabin_pinetree_small", "Little Pine", 5500,
                          "Improves Waiting Score",
                          "A small pine tree that smells like the woods.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_cabin_pinetree", "Pine Tree", 7500,
                          "Improves Waiting Score",
                          "A tall pine tree for a cabin-in-the-woods feel.",
                          FurniData::TYPE_FURNI, 4, 1, 4, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_tolvenna", "Tolvenna Poster", 7500,
                          "Improves Waiting Score",
                          "The shop's own sign, proudly hung at home.",
                          FurniData::TYPE_POSTER, 3, 2, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // Boxes and balloons have the same three numbers, 3, 1, 3, yet cost 5000 and 4000. The pizzeria
  // set continues with a fence and three table sizes that follow the values of the other themes.
  furniItems.emplace_back("furni_pizza_pizzaboxes", "Pizza Boxes", 5000,
                          "Improves Waiting Score",
                          "A wobbly tower of pizza boxes, still warm.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_pizza_balloons", "Pizza Balloons", 4000,
                          "Improves Waiting Score",
                          "Balloons shaped like pizza slices.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_pizza_fence", "Pizzeria Fence", 3000,
                          "Improves Waiting Score",
                          "A little fence with checkered trim.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_pizzatable_small", "Pizzeria Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A checkered table for a slice or two.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_pizzatable_medium", "Pizzeria Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Room for a whole pie and then some.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_pizzatable_large", "Pizzeria Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A long checkered table for pizza night.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_gumball_anchovy", "Anchovy Gum", 8500,
                          "Improves Waiting Score",
                          "Salty anchovy gum for the truly adventurous.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", false);
  // One of three prize posters with 3, 3 for the first two numbers. This one and the boat poster
  // carry 4 as the third, while the pancake poster carries 3.
  furniItems.emplace_back("poster_pizzaslice", "Pizza Slice Poster", 7500,
                          "Improves Waiting Score",
                          "A cheesy slice stretching all the way across the wall.",
                          FurniData::TYPE_POSTER, 3, 3, 4, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_corvanti", "Corvanti Poster", 7500,
                          "Improves Waiting Score",
                          "A warm hello from the pizzeria down the road.",
                          FurniData::TYPE_POSTER, 2, 2, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  // The smallest numbers of any row in this method, 1, 1, 1, but still at the common poster price
  // of 7500. The third number must stay above zero for the row to match its effect text, as it
  // does in the other waiting rows.
  furniItems.emplace_back("poster_vantubrisko", "Vantu Portrait", 7500,
                          "Improves Waiting Score",
                          "A tiny framed portrait of the boss, smiling as always.",
                          FurniData::TYPE_POSTER, 1, 1, 1, FurniData::SPECIAL_NONE, "none", "none", false);
  // The three onions are identical in price, type, numbers and flags; only the id, title and
  // description differ. The digit at the end of the id is what keeps them apart, so it must stay
  // unique if another is added.
  furniItems.emplace_back("furni_onion_1", "Onion Statue", 10000,
                          "Improves Waiting Score",
                          "A proud onion standing tall.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_onion_2", "Onion Friend", 10000,
                          "Improves Waiting Score",
                          "A happy onion that never makes anyone cry.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_onion_3", "Onion Buddy", 10000,
                          "Improves Waiting Score",
                          "A little onion with a great big smile.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // The tiled tables leave the usual size pattern. Medium has 4 as its first number where other
  // medium tables have 3, and large costs 8500 where others cost 7500. Only the third number still
  // steps from 2 to 3, so do not copy values from another set to correct these.
  furniItems.emplace_back("furni_tiles_table_medium", "Tiled Table", 5500,
                          "Improves Waiting Score",
                          "A bright table with hand-painted tiles.",
                          FurniData::TYPE_FURNI, 4, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_tiles_table_large", "Tiled Table (Large)", 8500,
                          "Improves Waiting Score",
                          "Colourful tiles from edge to edge.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // The trailing 2 in the id marks the mosaic design, not a bigger size: this row and the one
  // below repeat the numbers and prices of the two tiled tables. The title does not contain the
  // id's wording, so look the row up by id when tracing it.
  furniItems.emplace_back("furni_tiles_table_medium2", "Mosaic Table", 5500,
                          "Improves Waiting Score",
                          "A cheerful mosaic of little squares.",
                          FurniData::TYPE_FURNI, 4, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_tiles_table_large2", "Mosaic Table (Large)", 8500,
                          "Improves Waiting Score",
                          "A big, bold mosaic for a big, bold lobby.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_pizzamonster", "Pizza Monster Poster", 7500,
                          "Improves Waiting Score",
                          "A gooey pizza monster with a big toothy grin.",
                          FurniData::TYPE_POSTER, 2, 3, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_pizzabrisko", "Pizza Brisko Poster", 7500,
                          "Improves Waiting Score",
                          "The boss tossing dough higher than the ceiling.",
                          FurniData::TYPE_POSTER, 3, 2, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_drillo", "Drillo Poster", 7500,
                          "Improves Waiting Score",
                          "The mighty team mascot, ready for the big game.",
                          FurniData::TYPE_POSTER, 2, 2, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  // The three division trophies match in everything but id and texts: 15000 with 3, 1, 3. Change
  // the price or numbers of one and the others no longer agree, because each row holds its own
  // copy of the values.
  furniItems.emplace_back("furni_division_pepperoni_trophy", "Pepperoni Trophy", 15000,
                          "Improves Waiting Score",
                          "Awarded to the champions of the pepperoni division.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_division_onion_trophy", "Onion Trophy", 15000,
                          "Improves Waiting Score",
                          "Awarded to the champions of the onion division.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_division_pineapple_trophy", "Pineapple Trophy", 15000,
                          "Improves Waiting Score",
                          "Awarded to the champions of the pineapple division.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // Highest price in the method, 25000, with 5 as both the first and third number. The velvet rope
  // below has the same 5, 1, 5 at 10000, and no row here goes above 5 in either place.
  furniItems.emplace_back("furni_saucewheel", "Sauce Wheel", 25000,
                          "Improves Waiting Score",
                          "Spin it and see which sauce comes up.",
                          FurniData::TYPE_FURNI, 5, 1, 5, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_velvet_rope_purple", "Royal Velvet Rope", 10000,
                          "Improves Waiting Score",
                          "A purple rope for very important customers.",
                          FurniData::TYPE_FURNI, 5, 1, 5, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_magnifo_balloon", "Magic Balloons", 5000,
                          "Improves Waiting Score",
                          "Balloons that appeared out of thin air.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_magnifo_hat", "Magic Top Hat", 8500,
                          "Improves Waiting Score",
                          "Who knows what might hop out of this hat?",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // The three Magnifo posters are numbered in their ids but differ in their first two numbers: 2,
  // 2, then 2, 1, then 2, 3, with third numbers 3, 2 and 3. The first is an exception among the 2,
  // 2 posters of this method, which otherwise carry 2 as the third.
  furniItems.emplace_back("poster_magnifo1", "Magnifo Poster", 7500,
                          "Improves Waiting Score",
                          "The great magician pulls a burger out of his hat.",
                          FurniData::TYPE_POSTER, 2, 2, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_magnifo2", "Magic Show Poster", 7500,
                          "Improves Waiting Score",
                          "Tonight only: the most amazing magic show in town.",
                          FurniData::TYPE_POSTER, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_magnifo3", "Magnifo Spotlight", 7500,
                          "Improves Waiting Score",
                          "Magnifo takes a bow under the bright lights.",
                          FurniData::TYPE_POSTER, 2, 3, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // Ids from here use "furni_cabin2_", while the pines above use "furni_cabin_". This table is a
  // single piece outside the small, medium and large set below, and its third number is 4 where
  // the large cabin table has 3 at the same price.
  furniItems.emplace_back("furni_cabin2_waffletable", "Waffle Table", 7500,
                          "Improves Waiting Score",
                          "A table shaped like a giant golden waffle.",
                          FurniData::TYPE_FURNI, 4, 1, 4, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_cabin2_fireplace", "Fireplace", 12000,
                          "Improves Waiting Score",
                          "A crackling fire to warm chilly customers.",
                          FurniData::TYPE_FURNI, 5, 1, 4, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_cabin2_fence", "Log Fence", 3000,
                          "Improves Waiting Score",
                          "A rustic fence made of sturdy logs.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // The cabin tables drop the word "table" from their ids, unlike the other sets, which makes
  // "furni_cabin2_small" recognisable as a table only by its title. Their values still follow the
  // usual steps.
  furniItems.emplace_back("furni_cabin2_small", "Cabin Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A little log table for a cosy bite.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_cabin2_medium", "Cabin Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Carved from a single tree, or so they say.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_cabin2_large", "Cabin Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A big log table for hungry lumberjacks.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  // The id starts with "furni_gum_", not "furni_gumball_" like the other four flavours. Code that
  // needs to find gum should test the special, because a test on the longer prefix would leave
  // this row out.
  furniItems.emplace_back("furni_gum_butterscotch", "Butterscotch Gum", 8500,
                          "Improves Waiting Score",
                          "Sweet butterscotch gum, smooth and golden.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", false);
  furniItems.emplace_back("poster_frenchtoast", "French Toast Poster", 7500,
                          "Improves Waiting Score",
                          "Golden slices dusted with sugar and love.",
                          FurniData::TYPE_POSTER, 2, 2, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("poster_wafflemia", "Wafflemia Poster", 7500,
                          "Improves Waiting Score",
                          "Waffles stacked high and dripping with syrup.",
                          FurniData::TYPE_POSTER, 2, 3, 2, FurniData::SPECIAL_NONE, "none", "none", false);
  // Last row added by this method. A prize appended after it leaves the positions of the rows
  // above unchanged, whereas one inserted higher up shifts every row that follows.
  furniItems.emplace_back("poster_pancakes", "Pancake Poster", 7500,
                          "Improves Waiting Score",
                          "A tower of fluffy pancakes with a pat of butter on top.",
                          FurniData::TYPE_POSTER, 3, 3, 3, FurniData::SPECIAL_NONE, "none", "none", false);
}

}  // namespace varovaZadi
