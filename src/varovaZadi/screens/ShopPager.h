#pragma once

#include <functional>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

class GameModule;

// Pages a shop's list through its six panels: the animated holder `panels`
// slides a set out and the next in, refilling the panels while they are out
// of sight, and the paging arrows show only while a set stands still. Both
// shops page alike; each fills the panels its own way.
class ShopPager {
 public:
  static constexpr int panelsPerSet = 6;

  // What set `whichSet` (from 1) of a list of `itemCount` shows: how many of
  // its panels hold an item, and which arrows it may show.
  struct SetView {
    int filled = 0;
    bool shouldShowNext = false;
    bool shouldShowPrev = false;
    bool operator==(const SetView&) const = default;
  };
  static SetView viewOf(int itemCount, int whichSet);
  // The list position (from 0) of panel p (1..6) of set s.
  static int positionOf(int whichSet, int panel) { return panelsPerSet * (whichSet - 1) + (panel - 1); }
  // A price as the panels write it: no thousands commas ($1000.00).
  static std::string priceText(int cents);

  // `refill` fills the six panels for the current set.
  ShopPager(GameModule& game, rt::ClipPtr shopClip, int itemCount, std::function<void()> refill);
  ~ShopPager();
  ShopPager(const ShopPager&) = delete;
  ShopPager& operator=(const ShopPager&) = delete;

  // Once a frame: stands the set still, shows the arrows allowed, refills.
  void update();
  void clickNext();
  void clickPrevious();
  // Whether the set stands still: a press on a panel then acts on what it
  // shows. While it slides, whichSet already names the incoming set.
  bool standing() const;
  // The panel p (1..6), and the list position it shows.
  rt::ClipPtr panel(int p) const;
  int positionAt(int p) const { return positionOf(whichSet, p); }
  bool holdsItem(int p) const { return p >= 1 && p <= panelsPerSet && positionAt(p) < itemCount_; }
  // After a refill: which arrows the set may show.
  void updatePaging();
  void hideArrows();
  void destroy();

  int whichSet = 1;
  bool shouldShowNext = false;
  bool shouldShowPrev = false;
  rt::ClipPtr panels;

 private:
  void turn(int by, const char* label);
  GameModule& gameObj_;
  rt::ClipPtr clip_;
  int itemCount_;
  std::function<void()> refill_;
  ScreenListeners listeners_{this};
};

}  // namespace varovaZadi
