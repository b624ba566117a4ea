/*
 * Works out a slot machine round with functions over three fixed tables, all chance coming through
 * the caller's draw. levelFor() gives the cell count for fillReel(), orderCells() picks the wanted
 * cell on each reel, and stackOrder() lays out three toppings as a burger. runStep(), stopCell()
 * and settleX() share one geometry, with cells 155 points apart leftwards from x 380. matches()
 * and payoutFor() turn the stops into a result.
 */
#include "varovaZadi/models/SlotsRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varovaZadi {

namespace {

// The patty has to stay first: fillReel() counts on the front candidate being the patty for as
// long as it is undrawn.
constexpr SlotsTopping TOPPINGS[] = {
    {.name = "patty", .height = 15, .sauce = false},   {.name = "cheese", .height = 6, .sauce = false},
    {.name = "lettuce", .height = 10, .sauce = false}, {.name = "tomato", .height = 10, .sauce = false},
    {.name = "onion", .height = 10, .sauce = false},   {.name = "pickle", .height = 10, .sauce = false},
    {.name = "bbq", .height = 6, .sauce = true},       {.name = "ketchup", .height = 6, .sauce = true},
    {.name = "mustard", .height = 6, .sauce = true},   {.name = "mayo", .height = 6, .sauce = true},
};

struct LevelRow {
  int fromOwned;
  SlotsLevel level;
};

// Rows by the least number owned they apply to.
constexpr LevelRow LEVELS[] = {
    {.fromOwned = 0, .level = {.speed = 16, .cells = 3}}, {.fromOwned = 1, .level = {.speed = 17, .cells = 3}},
    {.fromOwned = 2, .level = {.speed = 19, .cells = 4}}, {.fromOwned = 3, .level = {.speed = 21, .cells = 4}},
    {.fromOwned = 4, .level = {.speed = 23, .cells = 4}}, {.fromOwned = 5, .level = {.speed = 25, .cells = 5}},
    {.fromOwned = 8, .level = {.speed = 25, .cells = 6}},
};

// payoutFor() indexes this by the number of matches, so row i must be the one for i matches.
constexpr SlotsPayout PAYOUTS[] = {
    {.matches = 0, .topPrize = false, .tipsCents = 0, .sound = "customer_pissed.wav", .reaction = "pissed"},
    {.matches = 1, .topPrize = false, .tipsCents = 50, .sound = "customer_decent.wav", .reaction = "decent"},
    {.matches = 2, .topPrize = false, .tipsCents = 100, .sound = "customer_decent.wav", .reaction = "decent"},
    {.matches = 3, .topPrize = true, .tipsCents = 0, .sound = "customer_happy.wav", .reaction = "happy"},
};

// floor(r * n), kept inside 0 to n - 1 whatever the source returns.
int pick(const SlotsRules::Draw& draw, int n) {
  if (n <= 0) return 0;
  // With n = 10 a draw of 0.99 gives 9, and a draw of exactly 1 is held to 9 as well.
  return std::clamp(static_cast<int>(std::floor(draw() * n)), 0, n - 1);
}

}  // namespace

std::span<const SlotsTopping> SlotsRules::toppings() { return TOPPINGS; }

bool SlotsRules::isSauce(std::string_view name) {
  return std::ranges::any_of(TOPPINGS, [&](const SlotsTopping& t) { return t.name == name && t.sauce; });
}

int SlotsRules::toppingHeight(std::string_view name) {
  for (const SlotsTopping& t : TOPPINGS) {
    if (t.name == name) return t.height;
  }
  return 0;
}

SlotsLevel SlotsRules::levelFor(int owned) {
  SlotsLevel level = LEVELS[0].level;
  // The rows must stay in rising order, since the last one that fits wins: 6 owned takes the row
  // from 5, speed 25 with 5 cells. A negative count keeps the first row.
  for (const LevelRow& row : LEVELS) {
    if (owned >= row.fromOwned) level = row.level;
  }
  return level;
}

SlotsRules::Reel SlotsRules::fillReel(int reel, int cells, const Draw& draw) {
  Reel candidates;
  for (const SlotsTopping& t : TOPPINGS) candidates.push_back(t.name);
  cells = std::clamp(cells, 0, static_cast<int>(candidates.size()));
  Reel filled;
  for (int j = 0; j < cells; ++j) {
    const bool pattyCell = reel == PATTY_REEL && j == cells - 1;
    // The patty cell makes no draw. If an earlier cell already took the patty, the front candidate
    // is simply the first topping left.
    const auto at = candidates.begin() + (pattyCell ? 0 : pick(draw, static_cast<int>(candidates.size())));
    filled.push_back(*at);
    candidates.erase(at);
  }
  return filled;
}

double SlotsRules::startX(const Draw& draw) { return START_X - std::floor(draw() * PADDING); }

int SlotsRules::pattyReel(std::span<const Reel> reels) {
  for (int r = static_cast<int>(reels.size()) - 1; r >= 0; --r) {
    if (std::ranges::find(reels[static_cast<size_t>(r)], PATTY) != reels[static_cast<size_t>(r)].end()) return r;
  }
  return -1;
}

std::array<int, SlotsRules::REELS> SlotsRules::orderCells(std::span<const Reel> reels, const Draw& draw) {
  std::array<int, REELS> ordered{};
  const int withPatty = pattyReel(reels);
  std::string_view before;
  for (int r = 0; r < REELS && r < static_cast<int>(reels.size()); ++r) {
    const Reel& reel = reels[static_cast<size_t>(r)];
    if (reel.empty()) continue;
    const int n = static_cast<int>(reel.size());
    int cell = pick(draw, n);
    for (int again = 0; again < MAX_SAUCE_REDRAWS && isSauce(reel[static_cast<size_t>(cell)]) && isSauce(before);
         ++again) {
      cell = pick(draw, n);
    }
    // Set after the drawing, so the patty reel uses up draws like any other, and the next reel's
    // sauce test sees the patty as the layer before it.
    if (r == withPatty) cell = static_cast<int>(std::ranges::find(reel, PATTY) - reel.begin());
    ordered[static_cast<size_t>(r)] = cell;
    before = reel[static_cast<size_t>(cell)];
  }
  return ordered;
}

SlotsRules::Stack SlotsRules::stackOrder(const std::array<std::string_view, REELS>& names) {
  Stack stack{};
  for (int r = REELS - 1; r >= 0; --r) {
    // For lettuce, cheese, patty the patty lies at 0, the cheese at -15 and the lettuce at -21.
    // The height comes to 31 and the bun sits at -41.
    stack.layerY[static_cast<size_t>(r)] = -stack.height;
    stack.height += toppingHeight(names[static_cast<size_t>(r)]);
  }
  stack.bunY = -stack.height - BUN_GAP;
  return stack;
}

double SlotsRules::runStep(double x, double speed, int cells) {
  const double strip = PADDING * cells;
  x -= speed;
  // Adding the whole strip keeps the overshoot. With 4 cells the strip is 620 and the low end
  // -240, so -235 at speed 19 goes to -254 and wraps to 366.
  if (speed > 0 && x < START_X - strip) x += strip;
  if (speed < 0 && x > START_X) x -= strip;
  return x;
}

int SlotsRules::stopCell(double x, int cells) {
  // Adding half a cell before the floor rounds to the nearest: x 303 gives 0, while 302.5, exactly
  // halfway, gives 1.
  return std::clamp(static_cast<int>(std::floor((START_X + PADDING / 2 - x) / PADDING)), 0, cells);
}

double SlotsRules::settleX(double from, double to, int t) {
  if (t <= 0) return from;
  if (t >= BOUNCE_FRAMES) return to;
  const double c = to - from;
  // Frame 1 covers about 65% of the way, frame 3 overshoots to about 135%, and the swings then die
  // down. The tests above make both ends exact.
  return from + c * (1 + std::pow(2.0, -t / 2.0) * std::sin((t - 1.5) * std::numbers::pi / 3));
}

bool SlotsRules::matches(int chosen, int ordered, int cells) {
  const auto firstCell = [cells](int cell) { return cell == 0 || cell == cells; };
  return chosen == ordered || (firstCell(chosen) && firstCell(ordered));
}

const SlotsPayout& SlotsRules::payoutFor(int matches) { return PAYOUTS[std::clamp(matches, 0, REELS)]; }

}  // namespace varovaZadi
