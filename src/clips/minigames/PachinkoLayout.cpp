/*
 * Holds the fixed tables that describe the pachinko board and the small lookups into them. Each
 * table is a static array inside its function, built on the first call and handed out as a
 * read-only span, so spans and references into it stay valid after the call. Rows are found by
 * position: a topping by its enum value, a level by its number, a pocket by its place from left to
 * right. Reordering rows therefore changes what callers get, even though nothing fails to compile.
 */
#include "clips/minigames/PachinkoLayout.h"

namespace varovaZadi::art::pachinko {

// Rows must follow the order of the Topping enum, because look() uses the enum value as the index:
// pepperoni is value 3 and so must be the fourth row. The symbol builders keep references to these
// rows for later use, which works only because the array is static.
std::span<const ToppingLook> toppings() {
  static const ToppingLook rows[] = {
      {.topping = Topping::olive, .name = "olive", .radius = 5},
      {.topping = Topping::mushroom, .name = "mushroom", .radius = 10},
      {.topping = Topping::sausage, .name = "sausage", .radius = 12},
      {.topping = Topping::pepperoni, .name = "pepperoni", .radius = 20},
      {.topping = Topping::pepper, .name = "pepper", .radius = 20},
      {.topping = Topping::onion, .name = "onion", .radius = 16},
  };
  return rows;
}

// There is no range check, so a topping added to the enum needs a row in the table too, or this
// reads past its end.
const ToppingLook& look(Topping topping) { return toppings()[static_cast<size_t>(topping)]; }

// The 16 corners make 15 segments; the line is left open at the top, from (640, 0) back to (0, 0).
// The sign placement in the drawing code picks out the third corner and the third from last (x 87
// and 553) as the outer ends of the floor, so adding or removing corners near either end shifts
// the signs of the outer pockets.
std::span<const Point> wallPoints() {
  // Down the left wall, in and out of the five pockets, up the right wall.
  // The side walls lean by two points so that no segment stands upright.
  static const Point points[] = {{0, 0},     {2, 329},   {87, 480},  {135, 480}, {189, 385}, {240, 471},
                                 {289, 385}, {291, 480}, {348, 480}, {350, 385}, {399, 471}, {450, 385},
                                 {506, 480}, {553, 480}, {638, 330}, {640, 0}};
  return points;
}

// Each row gives the bars as x1, y1, x2, y2, then the bumpers as topping, x, y. The row's position
// is the level's number, so a new level goes at the end and TOP_LEVEL must rise with it. The
// anchovy is drawn 78 points long, and bars should stay close to that: the first bar of level 1
// runs 59 across and 51 down, which is 78.
std::span<const Level> levels() {
  using enum Topping;
  // Level 0 is the empty board, which a draw of exactly 0 gives once every
  // prize is owned.
  static const Level rows[] = {
      // Level 0
      {{}, {}},
      // Level 1
      {{{64, 131, 123, 182}, {168, 252, 236, 290}, {392, 260, 458, 218}, {485, 162, 557, 131}, {533, 308, 609, 292}, {56, 284, 124, 323}},
       {{pepperoni, 380, 347}, {sausage, 263, 337}, {sausage, 522, 244}, {sausage, 486, 345}, {pepperoni, 131, 373}, {pepperoni, 604, 187}, {pepperoni, 34, 219}, {pepperoni, 320, 216}, {mushroom, 376, 152}, {mushroom, 262, 154}}},
      // Level 2
      {{{39, 182, 97, 234}, {129, 261, 201, 291}, {538, 224, 600, 177}, {433, 285, 507, 259}},
       {{pepper, 165, 157}, {onion, 392, 221}, {sausage, 579, 298}, {onion, 232, 226}, {sausage, 52, 127}, {pepper, 458, 167}, {sausage, 564, 116}, {pepper, 305, 180}, {sausage, 57, 293}, {olive, 272, 322}, {olive, 355, 322}, {olive, 428, 344}, {olive, 195, 345}, {olive, 126, 346}, {olive, 505, 343}}},
      // Level 3
      {{{70, 152, 128, 204}, {247, 218, 311, 174}, {114, 258, 179, 302}, {364, 316, 438, 290}, {522, 212, 572, 152}},
       {{pepperoni, 231, 335}, {mushroom, 189, 193}, {mushroom, 491, 260}, {mushroom, 379, 191}, {mushroom, 102, 358}, {pepperoni, 459, 139}, {pepperoni, 585, 287}, {pepperoni, 61, 254}, {onion, 328, 244}, {onion, 509, 354}}},
      // Level 4
      {{{200, 231, 264, 186}, {430, 237, 375, 181}, {83, 259, 152, 295}, {470, 294, 539, 258}},
       {{pepperoni, 173, 329}, {pepperoni, 446, 330}, {olive, 350, 246}, {olive, 285, 245}, {pepperoni, 319, 173}, {onion, 463, 165}, {onion, 150, 168}, {pepper, 563, 323}, {pepper, 78, 337}, {olive, 599, 166}, {olive, 529, 168}, {olive, 90, 172}, {olive, 39, 171}}},
      // Level 5
      {{{442, 329, 514, 298}, {123, 312, 198, 333}},
       {{pepper, 103, 249}, {pepper, 373, 216}, {pepper, 520, 238}, {pepper, 232, 221}, {pepperoni, 455, 169}, {pepperoni, 314, 164}, {pepperoni, 168, 169}, {sausage, 377, 361}, {sausage, 255, 364}, {pepperoni, 57, 173}, {pepperoni, 573, 168}, {mushroom, 48, 315}, {mushroom, 593, 305}, {olive, 315, 266}, {olive, 236, 126}, {olive, 389, 126}, {olive, 113, 132}, {olive, 520, 127}}},
      // Level 6
      {{{354, 321, 430, 302}, {212, 304, 284, 335}, {206, 152, 262, 206}, {436, 150, 377, 201}},
       {{pepperoni, 319, 234}, {pepper, 504, 217}, {pepper, 128, 221}, {sausage, 136, 320}, {sausage, 496, 310}, {olive, 596, 205}, {olive, 42, 209}, {olive, 552, 138}, {olive, 96, 141}, {olive, 569, 281}, {olive, 73, 294}}},
      // Level 7
      {{},
       {{mushroom, 419, 280}, {mushroom, 214, 288}, {olive, 530, 174}, {pepperoni, 104, 283}, {pepperoni, 533, 273}, {olive, 589, 154}, {olive, 475, 198}, {olive, 417, 223}, {olive, 220, 229}, {olive, 173, 205}, {olive, 124, 178}, {olive, 74, 155}, {pepperoni, 319, 261}, {pepperoni, 320, 169}, {pepperoni, 628, 234}, {pepperoni, 6, 244}, {olive, 488, 347}, {olive, 541, 360}, {olive, 157, 354}, {olive, 102, 381}, {onion, 270, 343}, {onion, 374, 338}, {olive, 56, 335}, {olive, 587, 315}}},
      // Level 8
      {{{334, 189, 405, 157}, {223, 159, 294, 191}},
       {{pepperoni, 361, 215}, {pepperoni, 266, 217}, {sausage, 432, 283}, {olive, 379, 309}, {sausage, 312, 300}, {olive, 252, 313}, {sausage, 193, 284}, {olive, 84, 319}, {onion, 579, 157}, {onion, 511, 160}, {mushroom, 543, 225}, {onion, 481, 249}, {onion, 523, 345}, {mushroom, 80, 221}, {onion, 134, 257}, {onion, 119, 166}, {onion, 55, 157}, {onion, 139, 358}, {olive, 590, 306}}},
      // Level 9
      {{{405, 270, 341, 309}, {212, 215, 285, 242}},
       {{sausage, 370, 194}, {onion, 431, 136}, {mushroom, 490, 201}, {sausage, 591, 167}, {pepperoni, 572, 300}, {mushroom, 86, 283}, {onion, 172, 181}, {mushroom, 297, 160}, {sausage, 37, 160}, {pepperoni, 180, 304}, {pepper, 449, 352}, {olive, 113, 124}, {olive, 96, 208}, {olive, 253, 295}, {olive, 241, 361}, {olive, 343, 132}, {olive, 331, 255}, {olive, 435, 232}, {olive, 516, 144}, {olive, 499, 301}, {olive, 534, 242}, {olive, 532, 359}, {olive, 602, 242}, {olive, 106, 355}, {olive, 234, 140}}},
      // Level 10
      {{{122, 207, 190, 168}, {433, 147, 501, 186}},
       {{pepperoni, 319, 259}, {olive, 271, 201}, {olive, 268, 313}, {olive, 376, 202}, {olive, 381, 315}, {sausage, 432, 253}, {sausage, 204, 259}, {pepper, 488, 335}, {mushroom, 171, 332}, {onion, 113, 274}, {mushroom, 590, 257}, {sausage, 61, 162}, {onion, 324, 150}, {pepperoni, 576, 150}, {sausage, 55, 317}, {olive, 576, 328}, {onion, 506, 251}}},
      // Level 11
      {{{405, 252, 344, 300}, {528, 173, 595, 133}, {52, 307, 108, 253}, {346, 137, 408, 185}, {533, 249, 599, 291}, {59, 137, 122, 183}, {210, 181, 272, 134}, {211, 258, 275, 303}},
       {{sausage, 158, 320}, {sausage, 308, 219}, {mushroom, 466, 131}, {mushroom, 161, 127}, {sausage, 464, 324}, {olive, 112, 382}, {pepperoni, 164, 226}, {pepper, 464, 224}, {olive, 542, 373}}},
      // Level 12
      {{{512, 295, 580, 256}, {59, 252, 116, 305}},
       {{sausage, 371, 250}, {olive, 303, 279}, {sausage, 430, 210}, {olive, 482, 171}, {olive, 112, 165}, {sausage, 239, 241}, {sausage, 180, 203}, {mushroom, 539, 136}, {mushroom, 56, 119}, {onion, 73, 349}, {onion, 574, 334}, {onion, 158, 346}, {onion, 472, 340}, {olive, 11, 216}, {olive, 619, 196}, {olive, 251, 340}, {olive, 377, 337}}},
      // Level 13
      {{{491, 365, 567, 346}, {70, 345, 142, 376}},
       {{onion, 76, 179}, {onion, 174, 178}, {onion, 275, 177}, {onion, 373, 176}, {onion, 474, 174}, {onion, 570, 172}, {olive, 322, 243}, {olive, 523, 237}, {olive, 124, 244}, {sausage, 224, 242}, {sausage, 423, 242}, {mushroom, 66, 298}, {mushroom, 170, 305}, {mushroom, 284, 302}, {mushroom, 379, 304}, {mushroom, 476, 299}, {mushroom, 575, 294}, {sausage, 621, 235}, {sausage, 18, 241}}},
      // Level 14
      {{{297, 286, 358, 237}, {206, 210, 278, 239}, {189, 120, 236, 182}, {459, 185, 494, 115}},
       {{pepper, 120, 190}, {sausage, 590, 248}, {olive, 281, 355}, {olive, 459, 281}, {sausage, 114, 335}, {onion, 91, 291}, {pepperoni, 530, 288}, {pepperoni, 384, 300}, {pepperoni, 218, 344}, {olive, 400, 362}, {pepper, 543, 182}, {pepperoni, 56, 235}, {olive, 144, 370}, {onion, 531, 370}, {olive, 382, 143}, {olive, 43, 144}}},
  };
  return rows;
}

const Level& level(int which) {
  const auto all = levels();
  // The test is made on the signed number, before the cast below, since -1 cast to size_t would
  // become a huge index. With 15 rows, 14 is the last level accepted; -1 and 15 both give the
  // empty board.
  if (which < 0 || which >= static_cast<int>(all.size())) return all[0];
  return all[static_cast<size_t>(which)];
}

// Rows must run left to right with rising fromX, or pocketAt() picks the wrong one. These limits
// are separate numbers from the wall corners, so moving a wall does not move a pocket's range. The
// drawing shows one coin per 50 cents, so 100 gives two coins and the sign "$1.00".
std::span<const Pocket> pockets() {
  static const Pocket rows[] = {
      {.fromX = 0, .tips = 50, .top = false},   {.fromX = 161, .tips = 100, .top = false},
      {.fromX = 280, .tips = 0, .top = true},   {.fromX = 347, .tips = 100, .top = false},
      {.fromX = 450, .tips = 50, .top = false},
  };
  return rows;
}

int pocketAt(double x) {
  const auto all = pockets();
  // Starting at the first pocket without testing its fromX lets it catch everything to the left,
  // negative x included.
  int at = 0;
  for (size_t i = 1; i < all.size(); ++i) {
    // The last start at or below x wins, so the scan needs no early exit. For x = 300 it passes
    // 161 and 280 but not 347, giving pocket 2, the top one; x = 347 exactly already belongs to
    // pocket 3, and x = 700 stays in pocket 4.
    if (x >= all[i].fromX) at = static_cast<int>(i);
  }
  return at;
}

}  // namespace varovaZadi::art::pachinko
