/*
 * Appends the lobby furniture to furniItems, one row per call and with no branches, so the order
 * of the calls is the order getFurniStoreTags later pages through. Every row has the furniture
 * type, so fitPostersToTheirArt passes it by and the grid size written here is final. The first
 * seven sets each open with a small, medium and large table; the general stock follows them.
 * Prices, sizes and waiting seconds are written by hand, and none is worked out from another.
 */
#include "varovaZadi/data/GameData.h"

// The furniture the shop sells, in the order it lists them.

namespace varovaZadi {

// Each row reads: tag, title, price in cents, effect line, description, type, columns, rows,
// waiting seconds, special, score type, topping type, in store. The three numbers after the type
// are easy to swap unnoticed: 2, 1, 1 is two columns, one row, one second. Appending can move the
// vector's storage, so pointers from getFurniFromTag must not be held across it. Running it twice
// would list every sold item twice, while look-ups by tag would still answer the first copy.
void GameData::buildFurniture() {
  // The pattern for most themed tables: small, medium and large cost 3500, 5500 and 7500 cents,
  // cover 2, 3 and 4 columns, and add 1, 2 and 3 seconds. A change to one set's numbers leaves the
  // other sets as they are, because each row spells out its own.
  furniItems.emplace_back("furni_halloween_table_small", "Spooky Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A little table for two brave little ghosts.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_halloween_table_medium", "Spooky Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Cobwebs included at no extra charge.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_halloween_table_large", "Spooky Table (Large)", 7500,
                          "Improves Waiting Score",
                          "Room for a whole monster family feast.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Same width as the small table but twice its seconds, at 6000 cents instead of 3500. Width
  // limits how many copies fit side by side, so seconds per column matter as well as price.
  furniItems.emplace_back("furni_halloween_belltower_ghost", "Bell Tower Ghost", 6000,
                          "Improves Waiting Score",
                          "A friendly ghost who rings the bell on every full moon.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_halloween_spider", "Giant Spider", 8500,
                          "Improves Waiting Score",
                          "A big fuzzy spider who only wants a hug.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Four seconds for 10000 cents, or 2500 cents a second, the same rate as the large table above:
  // 7500 / 3.
  furniItems.emplace_back("furni_halloween_bats", "Bat Roost", 10000,
                          "Improves Waiting Score",
                          "A flutter of bats hanging around for a snack.",
                          FurniData::TYPE_FURNI, 4, 1, 4, FurniData::SPECIAL_NONE, "none", "none", true);
  // The special, not the word gumball in the tag, makes this a bubblegum item. Four rows here
  // carry it, all two columns wide and worth 2 seconds; the three themed ones cost 8500 cents and
  // the plain machine 7000.
  furniItems.emplace_back("furni_halloween_gumball_licorice", "Licorice Gum", 8500,
                          "Improves Waiting Score",
                          "Black licorice gumballs for a spooky chew.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", true);
  // The sizes of a table are separate rows tied together only by their names. Each has its own
  // tag, so buying or placing one says nothing about the other two.
  furniItems.emplace_back("furni_raradovezivuriv_table_small", "Blossom Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A tidy little table under falling petals.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_raradovezivuriv_table_medium", "Blossom Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Petals drift down on every bite.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_raradovezivuriv_table_large", "Blossom Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A long table for a spring blossom picnic.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Price, width and seconds equal those of the large table just above, so between these two rows
  // the choice is one of looks alone.
  furniItems.emplace_back("furni_raradovezivuriv_fence", "Garden Fence", 7500,
                          "Improves Waiting Score",
                          "A neat bamboo fence for a calm little garden.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Three seconds in two columns, the same numbers as the bonsai below. Two of them fill the four
  // columns of the large table and add 6 seconds against its 3, for 16000 cents against 7500.
  furniItems.emplace_back("furni_raradovezivuriv_flag", "Festival Flag", 8000,
                          "Improves Waiting Score",
                          "A fluttering banner for the spring festival.",
                          FurniData::TYPE_FURNI, 2, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_raradovezivuriv_bonsai", "Bonsai Tree", 8000,
                          "Improves Waiting Score",
                          "A tiny tree with a very big personality.",
                          FurniData::TYPE_FURNI, 2, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Differs from the other themed gum rows only in tag, title and description; the price,
  // footprint, seconds and special are the same.
  furniItems.emplace_back("furni_raradovezivuriv_gumball_bobabubbles", "Boba Bubble Gum", 8500,
                          "Improves Waiting Score",
                          "Chewy bubble gum with a burst of boba flavour.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", true);
  // Follows the common table pattern. The tag is also the library symbol and the thumbnail's frame
  // label, so renaming it here means renaming both of those, and any tag already stored elsewhere
  // would no longer be found.
  furniItems.emplace_back("furni_vovirozav_table_small", "Garage Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A little table built from spare parts.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_vovirozav_table_medium", "Garage Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Bolted together and built to last.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_vovirozav_table_large", "Garage Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A big workbench fit for a big appetite.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Five columns and 5 seconds for 10000 cents, which is 2000 a second. It is wider than the other
  // fences in this table, which cover four columns.
  furniItems.emplace_back("furni_vovirozav_chainlink", "Chain Link Fence", 10000,
                          "Improves Waiting Score",
                          "A tough fence for a tough-looking lobby.",
                          FurniData::TYPE_FURNI, 5, 1, 5, FurniData::SPECIAL_NONE, "none", "none", true);
  // Same footprint and seconds as the tire stack below, yet 40000 cents against 13000. The arcade
  // special is the only other field that sets the two apart in play, so dropping it would leave a
  // dearer tire stack.
  furniItems.emplace_back("furni_vovirozav_arcade_duvo", "Rowdy Duvo Arcade", 40000,
                          "Improves Waiting Score",
                          "Rev your engine and race for the high score.",
                          FurniData::TYPE_FURNI, 5, 1, 5, FurniData::SPECIAL_ARCADE, "none", "none", true);
  // No special, so the 5 waiting seconds are all this row adds beyond its looks.
  furniItems.emplace_back("furni_vovirozav_tires", "Tire Stack", 13000,
                          "Improves Waiting Score",
                          "A stack of big rubber tires, great for sitting on.",
                          FurniData::TYPE_FURNI, 5, 1, 5, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_vovirozav_gumball_chocolate", "Choco Chili Gum", 8500,
                          "Improves Waiting Score",
                          "Chocolate gum with a little chili kick.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", true);
  // Prices are whole cents in an int, so 3500 means 35.00. Writing 35 here would make the table
  // cost 0.35.
  furniItems.emplace_back("furni_thanksgiving_table_small", "Harvest Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A cosy table for giving thanks.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_thanksgiving_table_medium", "Harvest Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Plenty of room for seconds.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_thanksgiving_table_large", "Harvest Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A grand table for the whole family feast.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Four columns and 3 seconds like the large harvest table, for 500 cents less. Near twins like
  // these are told apart by tag only, as nothing compares rows by their numbers.
  furniItems.emplace_back("furni_thanksgiving_cornstalks", "Cornstalks", 7000,
                          "Improves Waiting Score",
                          "Tall golden cornstalks rustling in the breeze.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Same four columns and 4 seconds as the holiday tree further down, but 13000 cents against
  // 9500. Prices do not follow from the other fields, so changing the seconds will not move the
  // price.
  furniItems.emplace_back("furni_thanksgiving_tree", "Autumn Tree", 13000,
                          "Improves Waiting Score",
                          "A tree dressed in red, orange and gold.",
                          FurniData::TYPE_FURNI, 4, 1, 4, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_christmas_table_small", "Holiday Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A little table with a candy cane on top.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_christmas_table_medium", "Holiday Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Jingle bells and burgers for everyone.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_christmas_table_large", "Holiday Table (Large)", 7500,
                          "Improves Waiting Score",
                          "A big festive table for a big festive meal.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_christmas_tree", "Holiday Tree", 9500,
                          "Improves Waiting Score",
                          "A twinkling tree with a burger star on top.",
                          FurniData::TYPE_FURNI, 4, 1, 4, FurniData::SPECIAL_NONE, "none", "none", true);
  // As wide and as dear as the large holiday table, with 2 seconds instead of 3.
  furniItems.emplace_back("furni_christmas_poinsettia", "Poinsettias", 7500,
                          "Improves Waiting Score",
                          "Bright red flowers to warm up winter days.",
                          FurniData::TYPE_FURNI, 4, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_baseball_table_small", "Ballpark Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A little table for the seventh-inning stretch.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_baseball_table_medium", "Ballpark Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Take me out to the burger shop.",
                          FurniData::TYPE_FURNI, 3, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_baseball_table_large", "Ballpark Table (Large)", 7500,
                          "Improves Waiting Score",
                          "Room for the whole team after the big win.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Three seconds for 3500 cents, about 1167 a second, the lowest rate in this table. Its four
  // columns are the other side of the bargain: the small table costs the same and covers two, but
  // adds only 1 second.
  furniItems.emplace_back("furni_baseball_fence", "Outfield Fence", 3500,
                          "Improves Waiting Score",
                          "A home run would clear this fence easily.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Price, width and seconds are close to the medium table's; the cart adds one second more, 3
  // against 2. Despite the description it has no special, so it is plain furniture to the code.
  furniItems.emplace_back("furni_baseball_peanuts", "Peanut Cart", 5500,
                          "Improves Waiting Score",
                          "Get your peanuts here, fresh and roasted.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // These three tags run the set's name and the word table together, while the fence and lamp
  // below put an underscore after the name. Look-ups compare the whole tag exactly, so keep both
  // spellings. The seconds are 2, 3 and 4, one more per size than in the sets above, at the same
  // prices.
  furniItems.emplace_back("furni_dabrelletable_small", "Café Table (Small)", 3500,
                          "Improves Waiting Score",
                          "A dainty café table with curly legs.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_dabrelletable_medium", "Café Table (Medium)", 5500,
                          "Improves Waiting Score",
                          "Perfect for a fancy afternoon bite.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_dabrelletable_large", "Café Table (Large)", 7500,
                          "Improves Waiting Score",
                          "An elegant table for an elegant crowd.",
                          FurniData::TYPE_FURNI, 4, 1, 4, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_dabrelle_fencewings", "Winged Fence", 8500,
                          "Improves Waiting Score",
                          "A graceful iron fence with little wings.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // As many seconds as the winged fence in half the columns, for 10000 cents against 8500.
  furniItems.emplace_back("furni_dabrelle_streetlamp", "Street Lamp", 10000,
                          "Improves Waiting Score",
                          "A charming old lamp that glows all night.",
                          FurniData::TYPE_FURNI, 2, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Six seconds in three columns. The music special is shared with the phonograph and the boombox
  // further down, which each add 3 seconds; code that asks for music should test the special and
  // not this tag.
  furniItems.emplace_back("furni_jukebox", "Jukebox", 45000,
                          "Improves Waiting Score",
                          "Drop a coin and let the good tunes roll.",
                          FurniData::TYPE_FURNI, 3, 1, 6, FurniData::SPECIAL_MUSIC, "none", "none", true);
  // The one row in this table with the newspaper special. Comics and books have specials of their
  // own, so the three kinds of reading are told apart and are not treated as one group.
  furniItems.emplace_back("furni_newspapers", "Newspaper Stand", 8000,
                          "Improves Waiting Score",
                          "Catch up on the news while you wait.",
                          FurniData::TYPE_FURNI, 3, 1, 4, FurniData::SPECIAL_NEWSPAPER, "none", "none", true);
  // All four arcade rows cover five columns and share one special. Seconds and price vary: 5
  // seconds for 40000 cents, or 6 seconds for 45000 or 50000.
  furniItems.emplace_back("furni_arcade_dorritnvale", "DnV Arcade Game", 50000,
                          "Improves Waiting Score",
                          "A classic dungeon crawl in a shiny cabinet.",
                          FurniData::TYPE_FURNI, 5, 1, 6, FurniData::SPECIAL_ARCADE, "none", "none", true);
  furniItems.emplace_back("furni_arcade_vantubrisko", "Vantu Brisko Arcade", 40000,
                          "Improves Waiting Score",
                          "Help the boss dodge flying burgers for points.",
                          FurniData::TYPE_FURNI, 5, 1, 5, FurniData::SPECIAL_ARCADE, "none", "none", true);
  furniItems.emplace_back("furni_arcade_tarkle", "Tarkle Arcade Game", 45000,
                          "Improves Waiting Score",
                          "A blinking, beeping arcade game everyone loves.",
                          FurniData::TYPE_FURNI, 5, 1, 6, FurniData::SPECIAL_ARCADE, "none", "none", true);
  // The plain fence: four columns, 2 seconds, 4000 cents, so 2000 a second, the same rate as the
  // chain link fence.
  furniItems.emplace_back("furni_fence", "Picket Fence", 4000,
                          "Improves Waiting Score",
                          "A tidy white fence to keep the line in order.",
                          FurniData::TYPE_FURNI, 4, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // Price and seconds match the bookshelf's, 15000 cents and 3 seconds, but this rack needs two
  // columns where the shelf needs five.
  furniItems.emplace_back("furni_comicbooks", "Comic Books", 15000,
                          "Improves Waiting Score",
                          "A rack of colourful comics for a quick read.",
                          FurniData::TYPE_FURNI, 2, 1, 3, FurniData::SPECIAL_COMICS, "none", "none", true);
  // Coffee, soda and punch each have their own special and each add 4 seconds. They differ in
  // width, 3, 4 and 2 columns, and in price, 7000, 25000 and 7500 cents.
  furniItems.emplace_back("furni_coffee", "Coffee Station", 7000,
                          "Improves Waiting Score",
                          "Hot coffee for customers who need a little pep.",
                          FurniData::TYPE_FURNI, 3, 1, 4, FurniData::SPECIAL_COFFEE, "none", "none", true);
  furniItems.emplace_back("furni_popmachine", "Soda Machine", 25000,
                          "Improves Waiting Score",
                          "Fizzy drinks in every colour of the rainbow.",
                          FurniData::TYPE_FURNI, 4, 1, 4, FurniData::SPECIAL_SODA, "none", "none", true);
  furniItems.emplace_back("furni_tiki_punch", "Tropical Punch", 7500,
                          "Improves Waiting Score",
                          "A fruity bowl of punch with a tiki twist.",
                          FurniData::TYPE_FURNI, 2, 1, 4, FurniData::SPECIAL_PUNCH, "none", "none", true);
  // The plain gum machine, cheaper than the themed ones by 1500 cents with the same effect on
  // waiting.
  furniItems.emplace_back("furni_gumballmachine", "Gumballs", 7000,
                          "Improves Waiting Score",
                          "Turn the crank for a rainbow of gumballs.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_BUBBLEGUM, "none", "none", true);
  // Two seconds over five columns, so it uses a lot of floor for what it adds: a pair of small
  // café tables takes four columns and adds 4.
  furniItems.emplace_back("furni_velvet_rope", "Velvet Rope", 7500,
                          "Improves Waiting Score",
                          "Make every guest feel like a star.",
                          FurniData::TYPE_FURNI, 5, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_tall_pillar", "Tall Pillar", 10000,
                          "Improves Waiting Score",
                          "A grand marble pillar for a grand lobby.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // The only score item here. Score type "customer" with "vesparo" names the customer family that
  // earns the bonus, and both strings must be spelt exactly as the grading expects. The row still
  // adds its 3 waiting seconds. The effect line is plain text shown to the player and nothing
  // derives it from these fields, so a change to the bonus needs a change to the text as well.
  furniItems.emplace_back("furni_vesparo_painting", "Vesparo Painting", 12000,
                          "+ Waiting, + Vesparo Tips",
                          "A lovely portrait of the whole Vesparo family.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_SCORE, "customer", "vesparo", true);
  // Two of these cost and cover as much as one large statue, 20000 cents and four columns, but add
  // 4 seconds against its 3, because the seconds count per placed copy.
  furniItems.emplace_back("furni_gilded_small", "Gilded Statue (Small)", 10000,
                          "Improves Waiting Score",
                          "A shiny little statue polished to a gleam.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_gilded_large", "Gilded Statue (Large)", 20000,
                          "Improves Waiting Score",
                          "A dazzling golden statue you can see from the street.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Half the jukebox's seconds in the same three columns, for 17500 cents against 45000, with the
  // same music special.
  furniItems.emplace_back("furni_phonograph", "Phonograph", 17500,
                          "Improves Waiting Score",
                          "Old-time tunes spinning on a brass horn.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_MUSIC, "none", "none", true);
  // Four seconds in two columns, as much as the punch bowl adds in the same space, but at 30000
  // cents and with no special.
  furniItems.emplace_back("furni_vantubrisko_bust", "Vantu Bust", 30000,
                          "Improves Waiting Score",
                          "A proud marble bust of the boss himself.",
                          FurniData::TYPE_FURNI, 2, 1, 4, FurniData::SPECIAL_NONE, "none", "none", true);
  // The one row with the book special. It is found by that value, so a second shelf would need the
  // same constant, not just a similar tag.
  furniItems.emplace_back("furni_bookshelf", "Bookshelf", 15000,
                          "Improves Waiting Score",
                          "Shelves of good books for a long wait.",
                          FurniData::TYPE_FURNI, 5, 1, 3, FurniData::SPECIAL_BOOK, "none", "none", true);
  // The numbers in the flag tags are part of the names and not a ranking. Flag 2 is the cheapest
  // with 1 second, while flags 1 and 3 both add 2 seconds at 3500 and 5000 cents.
  furniItems.emplace_back("furni_flag1", "Checkered Flag", 3500,
                          "Improves Waiting Score",
                          "A bold flag that waves the shop's colours.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_flag2", "Pennant Flag", 2500,
                          "Improves Waiting Score",
                          "A little pennant for a little cheer.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_flag3", "Star Flag", 5000,
                          "Improves Waiting Score",
                          "A bright flag full of stars and stripes.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // Only small and large are tables in this set. Both add a little more than the plain tables at
  // the end: 2 and 3 seconds against 1 and 2, for 1000 cents more each.
  furniItems.emplace_back("furni_burgertable2_small", "Bun Table (Small)", 4500,
                          "Improves Waiting Score",
                          "A cute table shaped like a sesame bun.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_burgertable2_large", "Bun Table (Large)", 8500,
                          "Improves Waiting Score",
                          "A big bun-shaped table for big burger fans.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // The tag says medium table but the item is a boombox with the music special. The tag is the key
  // and the art's name, so keep it as it is and go by the title and special to see what the player
  // gets.
  furniItems.emplace_back("furni_burgertable2_medium", "Tolvenna Boombox", 10000,
                          "Improves Waiting Score",
                          "A burger-shaped boombox that pumps out the beats.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_MUSIC, "none", "none", true);
  // Same price, width and seconds as the boombox above, without the music special.
  furniItems.emplace_back("furni_burger_glassblock", "Glass Block Wall", 10000,
                          "Improves Waiting Score",
                          "Sparkly glass blocks that let the sunshine in.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("furni_burger_fence", "Burger Fence", 6000,
                          "Improves Waiting Score",
                          "A fence topped with little burgers.",
                          FurniData::TYPE_FURNI, 4, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Not in the store: getFurniStoreTags leaves it out, while getFurniFromTag still finds it, so a
  // copy already in a lobby keeps its size and seconds. Its price stays filled in but the shop
  // does not list it.
  furniItems.emplace_back("furni_tolvenna_balloon", "Tolvenna Balloons", 4000,
                          "Improves Waiting Score",
                          "A bunch of balloons for a very special day.",
                          FurniData::TYPE_FURNI, 3, 1, 3, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("furni_spatula", "Giant Spatula", 8000,
                          "Improves Waiting Score",
                          "A spatula big enough to flip the whole shop.",
                          FurniData::TYPE_FURNI, 2, 1, 3, FurniData::SPECIAL_NONE, "none", "none", true);
  // Costs the same as the giant spatula and covers the same two columns, with 2 seconds instead of
  // 3.
  furniItems.emplace_back("furni_burger_hangingplant", "Hanging Plant", 8000,
                          "Improves Waiting Score",
                          "A leafy plant that brightens any corner.",
                          FurniData::TYPE_FURNI, 2, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // The plain tables charge the common table prices but add 1, 1 and 2 seconds, less than the
  // themed sets from the medium size up.
  furniItems.emplace_back("furni_small_table", "Small Table", 3500,
                          "Improves Waiting Score",
                          "A simple table for a quick bite.",
                          FurniData::TYPE_FURNI, 2, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  // Adds no more seconds than the small table, though it costs 2000 cents more and is one column
  // wider.
  furniItems.emplace_back("furni_medium_table", "Medium Table", 5500,
                          "Improves Waiting Score",
                          "A sturdy table with room for friends.",
                          FurniData::TYPE_FURNI, 3, 1, 1, FurniData::SPECIAL_NONE, "none", "none", true);
  // The last row, so a new item appended after it is paged after all the others here. Inserting
  // one higher up shifts the shop's pages but breaks no look-up, since items are found by tag and
  // not by position.
  furniItems.emplace_back("furni_large_table", "Large Table", 7500,
                          "Improves Waiting Score",
                          "A long table for the whole gang.",
                          FurniData::TYPE_FURNI, 4, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
}

}  // namespace varovaZadi
