#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace varovaZadi {

// One topping a reel can show, with how much it adds to the height of the
// critic's stacked burger.
struct SlotsTopping {
  std::string_view name;
  int height;
  bool sauce;
};

// The reel speed and the cells on each reel for a number of prizes owned.
struct SlotsLevel {
  int speed;
  int cells;
};

// What the number of matching reels wins.
struct SlotsPayout {
  int matches;
  bool topPrize;
  int tipsCents;
  std::string_view sound;
  // How the critic takes it.
  std::string_view reaction;
};

// The slot machine's rules apart from any clip: the toppings, the tuning by
// prizes owned, how the reels are filled and the order drawn, where a reel
// wraps and stops, its elastic settle and what the result pays. Every draw
// is a uniform number in [0, 1) taken from `draw`, in a fixed order, so a
// scripted source gives the same reels every time.
struct SlotsRules {
  using Draw = std::function<double()>;
  using Reel = std::vector<std::string_view>;
  static constexpr int REELS = 3;
  // The reel that stands for the order's bottom layer, which is the patty.
  static constexpr int PATTY_REEL = 2;
  static constexpr std::string_view PATTY = "patty";
  static constexpr double START_X = 380;
  static constexpr double PADDING = 155;
  static constexpr int BOUNCE_FRAMES = 20;
  static constexpr int WAIT_FRAMES = 45;
  static constexpr int MAX_SAUCE_REDRAWS = 10;
  static constexpr int BUN_GAP = 10;

  // The toppings in the order the reels are filled from.
  static std::span<const SlotsTopping> toppings();
  static bool isSauce(std::string_view name);
  // 0 for a name that is no topping.
  static int toppingHeight(std::string_view name);

  // Owned is clamped to 0 to 14.
  static SlotsLevel levelFor(int owned);

  // The names of one reel's n cells, all different. The last cell of the
  // patty reel takes the first topping not yet on it, so that reel always
  // holds the patty.
  static Reel fillReel(int reel, int cells, const Draw& draw);
  // Where a reel starts: anywhere within one cell of cell 0.
  static double startX(const Draw& draw);
  // The highest-numbered reel holding the patty, or -1.
  static int pattyReel(std::span<const Reel> reels);
  // The ordered cell of each reel. Two sauces in a row are drawn again, up
  // to ten more times; the patty reel always orders its patty.
  static std::array<int, REELS> orderCells(std::span<const Reel> reels, const Draw& draw);
  // The y of each ordered layer, top layer first, and of the bun, stacked
  // up from the bottom layer at 0.
  struct Stack {
    std::array<double, REELS> layerY;
    double bunY;
    int height;
  };
  static Stack stackOrder(const std::array<std::string_view, REELS>& names);

  // The x of a reel that shows this cell in the window.
  static double cellX(int cell) { return START_X - PADDING * cell; }
  // One frame of a running reel: its x falls by its speed and wraps, so that
  // it stays between the x of cell n and that of cell 0.
  static double runStep(double x, double speed, int cells);
  // The cell nearest the window, 0 to n; halfway takes the higher one.
  static int stopCell(double x, int cells);
  // The elastic ease-out from `from` to `to` at frame t of 20.
  static double settleX(double from, double to, int t);
  // A stop on cell n, the repeat of cell 0, counts as cell 0.
  static bool matches(int chosen, int ordered, int cells);
  static const SlotsPayout& payoutFor(int matches);
};

}  // namespace varovaZadi
