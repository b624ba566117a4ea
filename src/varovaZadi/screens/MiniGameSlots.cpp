/*
 * Runs the slot machine from set-up to payout. Set-up goes from level to reels to order, each step
 * using the one before, and any exception on the way becomes setupError. updateScreen then steps
 * all three reels every frame, while clickButton asks a single reel to stop. Once all are settled,
 * the reels' chosen cells are compared with toppingsOrdered, the winnings are set once, and the
 * game waits a while for the reaction before it finishes.
 */
#include "varovaZadi/screens/MiniGameSlots.h"

#include <stdexcept>

#include "api/utils/Tracer.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/CustomerSymbols.h"
#include "clips/minigames/SlotsSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

namespace {

std::string numbered(const char* stem, int k) { return stem + std::to_string(k); }

}  // namespace

MiniGameSlots::MiniGameSlots(MiniGameHost& host, rt::ContainerPtr holder)
    : MiniGame(host, std::move(holder), MiniGame::TYPE_SLOTS) {
  setupScreen();
}

MiniGameSlots::~MiniGameSlots() { destroy(); }

SoundManager* MiniGameSlots::sounds() const { return screen.gameModule().soundManager.get(); }

void MiniGameSlots::playSound(const std::string& name) {
  if (SoundManager* s = sounds()) s->playSound(name);
}

// For parts the machine cannot do without: a missing one throws, and setupScreen turns that into
// setupError. Code that runs during play uses partOf instead and skips what is missing.
template <class T>
std::shared_ptr<T> MiniGameSlots::requirePart(const std::string& path) const {
  auto part = partOf<T>(clip, path);
  if (!part) throw std::runtime_error(std::string("The slot machine has no ") + path + ".");
  return part;
}

rt::ClipPtr MiniGameSlots::spinnerClip(int reel) const { return partOf<rt::Clip>(clip, numbered("spinner", reel)); }

void MiniGameSlots::setupScreen() {
  // Everything here is guarded: a machine that cannot be built says why, and
  // the next frame ends the play with nothing won so the visit goes on.
  try {
    registerCustomerSymbols(rt::SymbolLibrary::shared());
    registerSlotsSymbols(rt::SymbolLibrary::shared());
    showGameClip(SYMBOL, TITLE);
    if (!clip) throw std::runtime_error(std::string("The slot machine ") + SYMBOL + " could not be made.");
    for (int reel = 0; reel < SlotsRules::REELS; ++reel) {
      auto button = requirePart<rt::DisplayObject>(numbered("btn_", reel));
      // The reel number is captured by value, so each button keeps its own instead of sharing the
      // loop variable.
      listeners_.on(button, rt::events::kMouseDown, [this, reel] { clickButton(reel); });
      button->setButtonMode(true);
    }
    // The order matters: the level sets the cell count the reels are filled with, and the critic's
    // order is picked from the filled reels.
    decideDifficulty();
    setupSpinners();
    setupQuilloOrder();
    if (SoundManager* s = sounds()) spinSound = s->playSound("minigame_slotspin.wav", true);
  } catch (const std::exception& e) {
    setupError = e.what();
    // setupFailed() tests for a non-empty text, so an exception with no message must still leave
    // some words here.
    if (setupError.empty()) setupError = "The slot machine could not be set up.";
    Tracer::error("The slot machine could not be set up: ", e.what());
    if (screen.gameModule().apiHelper) screen.gameModule().apiHelper->displayErrorMessage(setupError);
  }
}

void MiniGameSlots::decideDifficulty() {
  const SlotsLevel level = SlotsRules::levelFor(prizesOwned());
  spinnerSpeed = level.speed;
  howManyPerSpinner = level.cells;
}

// Each reel needs one part more than it has cells. With 3 cells, part0 to part2 show cells 0 to 2
// and part3 shows cell 0 again.
void MiniGameSlots::setupSpinners() {
  const SlotsRules::Draw source = [this] { return draw(); };
  for (int r = 0; r < SlotsRules::REELS; ++r) {
    const std::string name = numbered("spinner", r);
    rt::ClipPtr spinner = requirePart(name);
    spinners[r] = SlotsRules::fillReel(r, howManyPerSpinner, source);
    for (int j = 0; j < howManyPerSpinner; ++j) {
      requirePart(name + ".part" + std::to_string(j))->gotoAndStop(std::string(spinners[r][j]));
    }
    // The repeat of the first cell fills the window while the strip wraps round, so no gap shows.
    requirePart(name + ".part" + std::to_string(howManyPerSpinner))->gotoAndStop(std::string(spinners[r][0]));
    spinner->setMask(requirePart<rt::DisplayObject>(numbered("mask", r)));
    SlotsReel& reel = reels[r];
    reel.x = SlotsRules::startX(source);
    // The middle reel gets the negative speed, which makes it run against its neighbours.
    reel.speed = r == 1 ? -spinnerSpeed : spinnerSpeed;
    spinner->setX(reel.x);
  }
}

void MiniGameSlots::setupQuilloOrder() {
  const SlotsRules::Draw source = [this] { return draw(); };
  // The order holds cell indexes, not names, and they point into spinners, so the reels must be
  // filled already. Picking from them means every ordered layer is on its reel.
  toppingsOrdered = SlotsRules::orderCells(spinners, source);
  std::array<std::string_view, SlotsRules::REELS> names;
  for (int r = 0; r < SlotsRules::REELS; ++r) names[r] = spinners[r][toppingsOrdered[r]];
  // The heights of the layers and the bun depend on which toppings were picked, so they are worked
  // out for all three together before any is placed.
  const SlotsRules::Stack stack = SlotsRules::stackOrder(names);
  for (int r = 0; r < SlotsRules::REELS; ++r) {
    rt::ClipPtr layer = requirePart(numbered("quilloorder.inside.part", r));
    layer->gotoAndStop(std::string(names[r]));
    layer->setY(stack.layerY[r]);
  }
  requirePart<rt::DisplayObject>("quilloorder.inside.bun")->setY(stack.bunY);
  orderHeight = stack.height;
  rt::ClipPtr order = requirePart("quilloorder");
  order->setMask(requirePart<rt::DisplayObject>("quillomask"));
  placeCritic();
  order->gotoAndPlay(1);
}

// The critic is decoration: without a seat or a figure the game goes on, and playCritic does
// nothing.
void MiniGameSlots::placeCritic() {
  auto seat = partOf<rt::DisplayObjectContainer>(clip, "quilloorder.critic");
  if (!seat) return;
  critic_ = buildCustomerFigure(CRITIC);
  if (!critic_) return;
  critic_->setScale(art::slots::CRITIC_SCALE);
  critic_->setPosition(art::slots::CRITIC_X, art::slots::CRITIC_Y);
  seat->addChild(critic_);
  critic_->gotoAndPlay("takeorder");
}

void MiniGameSlots::playCritic(const std::string& label) {
  if (critic_) critic_->gotoAndPlay(label);
}

std::string MiniGameSlots::orderedName(int reel) const {
  // Gives an empty name for a reel number out of range or a reel not filled, as when set-up failed
  // early.
  if (reel < 0 || reel >= SlotsRules::REELS || spinners[reel].empty()) return "";
  return std::string(spinners[reel][toppingsOrdered[reel]]);
}

int MiniGameSlots::getPositionOfSpinner(int reel) const {
  return SlotsRules::stopCell(reels[reel].x, howManyPerSpinner);
}

void MiniGameSlots::updateScreen() {
  if (setupFailed()) {
    finish();
    return;
  }
  if (!clip) return;
  bool allSettled = true;
  for (int r = 0; r < SlotsRules::REELS; ++r) {
    // A reel goes on stepping after its button is pressed, until it reports settled; the press
    // alone does not count as stopped.
    reels[r].step(howManyPerSpinner);
    if (rt::ClipPtr spinner = spinnerClip(r)) spinner->setX(reels[r].x);
    allSettled = allSettled && reels[r].settled();
  }
  if (!allSettled) return;
  // The first frame with all reels settled pays out, and later ones only count. If waitingTimerMax
  // were 30, finish would come 30 frames after the payout, and the equality test makes that happen
  // once.
  if (!isWaitingToClose) {
    checkSuccess();
    isWaitingToClose = true;
    stopSpinSound();
  } else if (++waitingTimer == waitingTimerMax) {
    finish();
  }
}

void MiniGameSlots::clickButton(int reel) {
  // The running flag lets each reel be stopped once. The range check protects the array, as this
  // method is public.
  if (setupFailed() || reel < 0 || reel >= SlotsRules::REELS || !reels[reel].running) return;
  if (auto button = partOf(clip, numbered("btn_", reel))) button->setVisible(false);
  reels[reel].stop(howManyPerSpinner);
  playSound("minigame_slotstop.wav");
}

int MiniGameSlots::matchCount() const {
  int matched = 0;
  for (int r = 0; r < SlotsRules::REELS; ++r) {
    if (SlotsRules::matches(reels[r].chosen, toppingsOrdered[r], howManyPerSpinner)) ++matched;
  }
  return matched;
}

// Reads the reels' chosen cells, so it is called once all of them have settled. The top prize is
// tested first, then tips; a payout with neither clears the winnings.
void MiniGameSlots::checkSuccess() {
  const SlotsPayout& payout = SlotsRules::payoutFor(matchCount());
  if (payout.topPrize) {
    awardTopPrize();
  } else if (payout.tipsCents > 0) {
    skuToWin = "tips";
    amountToWin = payout.tipsCents;
  } else {
    skuToWin.clear();
    amountToWin = 0;
  }
  playSound(std::string(payout.sound));
  playCritic(std::string(payout.reaction));
  Tracer::log("Slots: ", matchCount(), " of 3 matched.");
}

void MiniGameSlots::stopSpinSound() {
  if (spinSound) spinSound->stop();
  // Dropping the channel makes a second call do nothing, which matters because both the payout and
  // destroy call this.
  spinSound.reset();
}

void MiniGameSlots::destroy() {
  if (tornDown_) return;
  tornDown_ = true;
  stopSpinSound();
  listeners_.clear();
  if (critic_) {
    // The figure is cleared while it is still held, then taken off the screen and released.
    clearCustomer(*critic_, Undress::Silent);
    critic_->removeFromParent();
    critic_.reset();
  }
  MiniGame::destroy();
}

}  // namespace varovaZadi
