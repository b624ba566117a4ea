/*
 * Turns the pages of a shop list by steering the animated panel holder. A click changes whichSet
 * and starts a slide; update, called once a frame, sees the holder reach a refill frame, has the
 * shop fill the panels for the new set and sends the holder on to slide in. On a stop frame it
 * halts the holder and shows the arrows that updatePaging allowed.
 */
#include "varovaZadi/screens/ShopPager.h"

#include <algorithm>

#include "clips/shops/ShopSymbols.h"
#include "runtime/display/Event.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace shops = art::shops;

ShopPager::SetView ShopPager::viewOf(int itemCount, int whichSet) {
  SetView view;
  // With 8 items, set 2 starts at position 6, so 8 - 6 = 2 panels are filled; 8 is not above 12,
  // so just the previous arrow is allowed. The clamp covers full sets and sets past the end.
  view.filled = std::clamp(itemCount - positionOf(whichSet, 1), 0, panelsPerSet);
  view.shouldShowNext = itemCount > panelsPerSet * whichSet;
  view.shouldShowPrev = whichSet > 1;
  return view;
}

std::string ShopPager::priceText(int cents) {
  // Whole dollars round down, as the tips' text has them.
  const int dollars = cents >= 0 ? cents / 100 : -((-cents + 99) / 100);
  // Rounding down keeps the rest within 0 to 99. 1205 cents gives 12 and 5, and the added zero
  // makes it $12.05.
  const int rest = cents - 100 * dollars;
  return "$" + std::to_string(dollars) + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Members are initialised in declaration order: panels comes before clip_, so it is looked up
// before shopClip is moved from.
ShopPager::ShopPager(GameModule& game, rt::ClipPtr shopClip, int itemCount, std::function<void()> refill)
    : panels(partOf<rt::Clip>(shopClip, "panels")),
      gameObj_(game),
      clip_(std::move(shopClip)),
      itemCount_(itemCount),
      refill_(std::move(refill)) {
  listeners_.on(partOf(clip_, "next_btn"), rt::events::kClick, [this] { clickNext(); });
  listeners_.on(partOf(clip_, "prev_btn"), rt::events::kClick, [this] { clickPrevious(); });
  hideArrows();
}

ShopPager::~ShopPager() { destroy(); }

void ShopPager::destroy() { listeners_.clear(); }

bool ShopPager::standing() const {
  if (!panels) return false;
  const int frame = panels->currentFrame();
  return frame == shops::PANELS_STOP || frame == shops::PANELS_BACK_STOP;
}

rt::ClipPtr ShopPager::panel(int p) const { return partOf<rt::Clip>(panels, "panel" + std::to_string(p)); }

void ShopPager::updatePaging() {
  const SetView view = viewOf(itemCount_, whichSet);
  shouldShowNext = view.shouldShowNext;
  shouldShowPrev = view.shouldShowPrev;
}

void ShopPager::hideArrows() {
  for (const char* arrow : {"next_btn", "prev_btn"}) {
    if (auto button = partOf(clip_, arrow)) button->setVisible(false);
  }
}

void ShopPager::update() {
  if (!panels) return;
  const int frame = panels->currentFrame();
  if (standing()) {
    panels->stop();
    if (auto next = partOf(clip_, "next_btn")) next->setVisible(shouldShowNext);
    if (auto prev = partOf(clip_, "prev_btn")) prev->setVisible(shouldShowPrev);
    return;
  }
  hideArrows();
  if (frame == shops::PANELS_NEXT_REFILL) {
    refill_();
    panels->gotoAndPlay(1);
  } else if (frame == shops::PANELS_PREV_REFILL) {
    refill_();
    panels->gotoAndPlay(shops::PANELS_BACK_FROM);
  }
}

void ShopPager::clickNext() {
  if (!standing() || !shouldShowNext) return;
  turn(1, "nextset");
}

void ShopPager::clickPrevious() {
  if (!standing() || !shouldShowPrev) return;
  turn(-1, "prevset");
}

void ShopPager::turn(int by, const char* label) {
  if (gameObj_.soundManager) gameObj_.soundManager->playSound("buttonclick.wav");
  // Changed before the slide starts, so the refill at mid-slide already fills the incoming set.
  whichSet += by;
  if (panels) panels->gotoAndPlay(label);
  hideArrows();
}

}  // namespace varovaZadi
