/*
 * Fills the shared furniItems list with the wallpaper and flooring items, one row per pattern,
 * written out as literal data. Both builders only append, so their rows land after whatever the
 * list already holds, in the order written here. The number inside a tag is independent of the
 * row's place in the list. Walls and floors are numbered separately: wall1 and floor1 share the
 * number 1, and it takes the type or the tag's prefix to tell them apart. Category text and type
 * constant are given separately in each row and have to be kept in agreement by hand.
 */
#include "varovaZadi/data/GameData.h"

// Wallpaper and flooring are chosen rather than placed: the lobby stores only
// the number in the tag, which is also the frame its art shows.

namespace varovaZadi {

// Appends 52 rows, one for each wall number from 1 to 53 except 22. Nothing is cleared or looked
// up first, so a second call on the same object would append all 52 again and leave two rows for
// every wallpaper tag. A new pattern needs a number that no row here uses, because the lobby knows
// its wallpaper by that number alone. Renumbering an existing row changes what a stored number
// refers to, while its title, price and description can change without touching that link.
void GameData::buildWallpaper() {
  // The arguments are positional, and the three integers after the type are plain int literals, so
  // swapping two of them still compiles. The first two are 1 in every wallpaper and flooring row.
  // The third is 2 for this row and the eight after it, and 0 for the remaining wallpapers. Place
  // and number already differ here: this is the first wallpaper appended, yet its number is 48.
  furniItems.emplace_back("wall48", "Sunset Stripes", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall49", "Cherry Blossom", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall50", "Harvest Gold", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // The numbers step back from 50 to 45 here, run up to 47 and then go on at 51. Sorting the rows
  // by number would put wall45 ahead of wall48 and so change the order in which furniItems holds
  // them.
  furniItems.emplace_back("wall45", "Candy Cane", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall46", "Spooky Swirl", 7500, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // Five stock descriptions are used in turn, so this sixth row repeats the text of the first,
  // wall48. A description therefore fits many rows and cannot serve to find an item; the tag can,
  // since each one occurs once in this list.
  furniItems.emplace_back("wall47", "Ballpark Brick", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall51", "Starry Night", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall52", "Royal Damask", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // This row has the highest wallpaper number, 53, although 43 more rows follow it. The next
  // unused number has to be found by looking at the whole list, not by adding one to the last row.
  furniItems.emplace_back("wall53", "Ocean Waves", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // From this tenth row on, the third integer after the type is 0 instead of 2. A row moved across
  // this border keeps its own value, so the value and the grouping have to be looked after
  // together. The five rows up to the starter wall run 42, 40, 41, 43, 44, again not in number
  // order.
  furniItems.emplace_back("wall42", "Mint Chip", 7500, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall40", "Peachy Keen", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall41", "Lemon Drop", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall43", "Berry Patch", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall44", "Sky Blue", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // The starter wall is the fifteenth row, not the first, so code that wants it has to go by the
  // tag or the number 1 and not by position. Its price of 1 is the only wallpaper price below
  // 4500. It has a description of its own in place of the stock sentence that would fall on this
  // row, and the rotation carries on after it as if that turn had been used.
  furniItems.emplace_back("wall1", "Starter Wall", 1, "Wallpaper",
                          "The plain wall every new shop starts with.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // First of the fourteen wallpapers whose final argument is false; the others are numbers 16, 18,
  // 23, 28 to 36 and 39. The flag is written out in every row and follows no rule of number or
  // price: wall3 costs the same 5000 and has true.
  furniItems.emplace_back("wall2", "Pizzeria Brick", 5000, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall3", "Sunny Stripes", 5000, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // Prices rise with the number for a stretch: 5000 for walls 2 and 3, 6000 for 4 and 5, 7000 for
  // 6 and 7, 7500 for 8 to 10, 8000 for 11 and 10000 for 12. After that the pattern ends, so a
  // price cannot be worked out from the number.
  furniItems.emplace_back("wall4", "Cream Checks", 6000, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall5", "Tomato Red", 6000, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall6", "Pickle Green", 7000, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall7", "Mustard Diamonds", 7000, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall8", "Blue Gingham", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall9", "Orange Swirl", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall10", "Polka Dots", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall11", "Wood Panels", 8000, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // At 10000 this is the highest wallpaper price, and the only row that has it.
  furniItems.emplace_back("wall12", "Gold Trim", 10000, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall13", "Bubblegum Pink", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall14", "Lime Zigzag", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // The price drops back to 6000 between neighbours at 7500. Such single exceptions, with wall19
  // at 6500 and wall21 at 4500, are easily lost if the rows are ever rewritten as a loop with one
  // common price.
  furniItems.emplace_back("wall15", "Grape Stripes", 6000, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // The flag switches from row to row here: false for wall16, true for wall17, false for wall18
  // and true again from wall19. Copying a neighbouring row as a template can therefore bring along
  // the wrong value.
  furniItems.emplace_back("wall16", "Tropical Leaves", 7500, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall17", "Diner Tiles", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall18", "Fiesta Stripes", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall19", "Cocoa Checks", 6500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall20", "Seafoam Waves", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // Cheapest wallpaper after the starter wall, at 4500.
  furniItems.emplace_back("wall21", "Plain Peach", 4500, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // The numbers go from 21 straight to 23. From wall1 up to wall21 the row, counted from one, is
  // the number plus 14, so wall21 is row 35; from here on it is the number plus 13, so wall23 is
  // row 36. Code that turned a number into a position with one fixed offset would pick a neighbour
  // on one side of this step.
  furniItems.emplace_back("wall23", "Pepperoni Pattern", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall24", "Retro Boomerang", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall25", "Lavender Lace", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall26", "Cookie Crumble", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall27", "Toffee Tiles", 7500, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // Start of the longest run of false flags among the wallpapers, nine rows from wall28 to wall36.
  // All nine cost 7500, as do the rows on either side, so the price gives no hint of where the run
  // begins or ends.
  furniItems.emplace_back("wall28", "Magic Stars", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall29", "Onion Rings", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall30", "Waffle Grid", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall31", "Log Cabin", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall32", "Taco Tiles", 7500, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall33", "Beach Hut", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall34", "Team Pennants", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall35", "Cheese Wheel", 7500, "Wallpaper",
                          "A pattern that makes every customer smile.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("wall36", "Circus Tent", 7500, "Wallpaper",
                          "Roll it on and the whole shop feels brand new.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  // The flag returns to true for this row and wall38 only, before the closing row has false once
  // more.
  furniItems.emplace_back("wall37", "Teal Trellis", 7500, "Wallpaper",
                          "Bright walls for a bright and busy day.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("wall38", "Rose Garden", 7500, "Wallpaper",
                          "A fresh coat of colour to brighten the lobby.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // Row 52 and the last wallpaper, 39 plus 13 by the offset that holds since wall23. Whatever is
  // appended next follows directly, with no marker between the groups, so a reader of the list has
  // to check the type of each item to know where wallpaper stops.
  furniItems.emplace_back("wall39", "Syrup Drizzle", 7500, "Wallpaper",
                          "Give the walls a cheerful new look.",
                          FurniData::TYPE_WALLPAPER, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
}

// Appends 36 rows in the same way, one for each floor number from 1 to 37 except 10. It neither
// reads nor changes the wallpaper rows, so the two builders can run in either order; only the
// positions within furniItems differ. As there, a repeated call would duplicate every row, and the
// numbers have to stay unique among the floors but may coincide with wall numbers.
void GameData::buildFlooring() {
  // The first four rows, 36, 34, 35 and 37, have 2 as the third integer after the type, and all
  // later floors have 0. They also hold the highest floor number, 37, near the front of the group.
  furniItems.emplace_back("floor36", "Blossom Path", 7500, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor34", "Harvest Planks", 7500, "Flooring",
                          "Give the lobby a shiny new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor35", "Candy Tiles", 7500, "Flooring",
                          "Easy to mop, lovely to look at.",
                          FurniData::TYPE_FLOORING, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor37", "Spooky Stone", 7500, "Flooring",
                          "Step right in and admire the new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 2, FurniData::SPECIAL_NONE, "none", "none", true);
  // The value after the two ones changes to 0 here. The numbers up to the starter floor run
  // downwards with one exception, 33, 31, 32, 30, so these rows are not sorted either way.
  furniItems.emplace_back("floor33", "Starry Tiles", 7500, "Flooring",
                          "A floor that makes the whole lobby shine.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // The floors have five stock sentences of their own, used in turn like those of the walls, so
  // this sixth row has the same text as floor36.
  furniItems.emplace_back("floor31", "Marble Squares", 7500, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor32", "Garage Concrete", 7500, "Flooring",
                          "Give the lobby a shiny new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor30", "Ballpark Grass", 7500, "Flooring",
                          "Easy to mop, lovely to look at.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // Ninth floor row, with the number 1 and a price of 1, while every other floor costs at least
  // 7500. As with the starter wall, its own description stands in for one turn of the rotation, so
  // floor2 carries on with the sentence after the one skipped.
  furniItems.emplace_back("floor1", "Starter Floor", 1, "Flooring",
                          "The plain floor every new shop starts with.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // Floors 2, 5, 6 and 7 cost 8500, while 3 and 4 between them cost 7500, so the price does not
  // simply rise with the number.
  furniItems.emplace_back("floor2", "Black and White", 8500, "Flooring",
                          "A floor that makes the whole lobby shine.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor3", "Red Checks", 7500, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor4", "Wood Planks", 7500, "Flooring",
                          "Give the lobby a shiny new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor5", "Blue Tiles", 8500, "Flooring",
                          "Easy to mop, lovely to look at.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor6", "Green Squares", 8500, "Flooring",
                          "Step right in and admire the new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor7", "Golden Parquet", 8500, "Flooring",
                          "A floor that makes the whole lobby shine.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // Floors 8 and 9 share the top flooring price of 10000 but differ in the final flag, true here
  // and false for floor9, so the two values have to be set independently.
  furniItems.emplace_back("floor8", "Royal Carpet", 10000, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor9", "Pizzeria Tiles", 10000, "Flooring",
                          "Give the lobby a shiny new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  // The numbers go from 9 straight to 11. Counted from the first floor row, floor9 is row 17, its
  // number plus 8, while floor11 is row 18, its number plus 7. From this row to the end all prices
  // are 7500.
  furniItems.emplace_back("floor11", "Sandy Stone", 7500, "Flooring",
                          "Easy to mop, lovely to look at.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor12", "Cherry Wood", 7500, "Flooring",
                          "Step right in and admire the new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor13", "Mint Checks", 7500, "Flooring",
                          "A floor that makes the whole lobby shine.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor14", "Peach Tiles", 7500, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor15", "Slate Grey", 7500, "Flooring",
                          "Give the lobby a shiny new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  furniItems.emplace_back("floor16", "Sunny Yellow", 7500, "Flooring",
                          "Easy to mop, lovely to look at.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", true);
  // From here to the last row the final flag is false, thirteen rows from floor17 to floor29.
  // Together with floor9 that makes fourteen floors, the same count as among the wallpapers. A row
  // appended after these by copying the last one would get false as well.
  furniItems.emplace_back("floor17", "Island Sand", 7500, "Flooring",
                          "Step right in and admire the new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor18", "Fiesta Tiles", 7500, "Flooring",
                          "A floor that makes the whole lobby shine.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor19", "Pepperoni Floor", 7500, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor20", "Mosaic Floor", 7500, "Flooring",
                          "Give the lobby a shiny new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor21", "Cabin Logs", 7500, "Flooring",
                          "Easy to mop, lovely to look at.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor22", "Magic Carpet", 7500, "Flooring",
                          "Step right in and admire the new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor23", "Onion Tiles", 7500, "Flooring",
                          "A floor that makes the whole lobby shine.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor24", "Waffle Floor", 7500, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor25", "Trophy Hall", 7500, "Flooring",
                          "Give the lobby a shiny new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor26", "Beach Boards", 7500, "Flooring",
                          "Easy to mop, lovely to look at.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor27", "Taco Floor", 7500, "Flooring",
                          "Step right in and admire the new floor.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  furniItems.emplace_back("floor28", "Tiki Planks", 7500, "Flooring",
                          "A floor that makes the whole lobby shine.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
  // Row 36 of the floors, 29 plus 7. The list ends on a lower number than the 37 near its start,
  // so a new floor should not take 30, which is already in use further up.
  furniItems.emplace_back("floor29", "Pancake Floor", 7500, "Flooring",
                          "A fresh floor that feels great underfoot.",
                          FurniData::TYPE_FLOORING, 1, 1, 0, FurniData::SPECIAL_NONE, "none", "none", false);
}

}  // namespace varovaZadi
