/*
 * Runs the grill station: hands out raw patties and timers, cooks what lies on the grid, keeps the
 * stack of cooked patties and matches the sizzling to the number of patties. `grillArray` says
 * which patty lies on which slot, `cookedArray` holds the stack in order, and `patties` keeps
 * alive those taken from the raw pile until forgetPatty() is called. updateScreen() cooks whether
 * or not the station is on display; `isActive` affects just the sliding of the stack and the
 * volume. After destroy() the updates and the mouse handlers that start something return at once.
 */
#include "varovaZadi/screens/GrillScreen.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/CookingTimer.h"
#include "varovaZadi/models/KitchenPieces.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"

namespace varovaZadi {

GrillScreen::GrillScreen(GameModule& game) : gameObj(game) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerKitchenSymbols(library);
  clip = library.createClip("grillScreenMC");
  clip->setName("grill");
  if (auto boost = clip->getChildByName("boost_btn")) {
    boost->setButtonMode(true);
    listeners_.on(boost, rt::events::kMouseDown, [this] { pressGrillBoost(); });
    // The gate asks the same rule that pressGrillBoost() checks again, so the button and the
    // handler agree.
    boost->setPressGate([&game = gameObj] { return TrainingRules::boosterWorks(game); });
  }
  if (auto glow = clip->getChildByName("boost_bg")) glow->setVisible(false);
  cookedStack = std::make_shared<rt::Sprite>();
  cookedStack->setName("cookedstack");
  listeners_.on(clip->getChildByName("raise_btn"), rt::events::kClick, [this] { clickRaiseStack(); });
  listeners_.on(clip->getChildByName("lower_btn"), rt::events::kClick, [this] { clickLowerStack(); });
  if (auto raw = clip->getChildByName("rawstack")) {
    raw->setButtonMode(true);
    listeners_.on(raw, rt::events::kMouseDown, [this] { grabRawBurger(); });
    // Looks the screen up through the game instead of capturing `this`, so the answer is simply no
    // when the game has no grill screen.
    raw->setPressGate([&game = gameObj] { return game.grillScreen.get() && game.grillScreen.get()->canTakeRawPatty(); });
  }
  for (const char* tab : {"bluetimer", "yellowtimer", "redtimer"}) {
    if (auto t = clip->getChildByName(tab)) {
      t->setButtonMode(true);
      // The tab's name is copied into the handler as a string, since the handler runs long after
      // the loop has ended.
      listeners_.on(t, rt::events::kMouseDown, [this, name = std::string(tab)] { grabCookingTimer(name); });
    }
  }
  startGrillSound();
  // Takes the role of grill surface only if nobody holds it. destroy() gives it up only if this
  // screen is still the holder.
  if (!gameObj.grillSurface) gameObj.grillSurface = this;
}

GrillScreen::~GrillScreen() = default;

void GrillScreen::startGrillSound() {
  if (gameObj.soundManager) grillSound = gameObj.soundManager->playSound("grillburger.wav", true, 0);
}

void GrillScreen::attachScreen() { attachToStage(gameObj, clip); }

bool GrillScreen::upgradeOwned(const char* tag) const { return gameObj.userData && gameObj.userData->hasBonus(tag); }

// Without user data no upgrade counts as owned, so the child is hidden.
void GrillScreen::showUpgrade(const char* child, const char* tag) {
  if (auto c = clip->getChildByName(child)) c->setVisible(upgradeOwned(tag));
}

void GrillScreen::activateScreen() {
  showUpgrade("heatlamp", "heatlamp");
  showUpgrade("boost_btn", "boostbutton");
  showUpgrade("yellowtimer", "mediumtimer");
  showUpgrade("bluetimer", "raretimer");
  showUpgrade("redtimer", "welltimer");
  if (auto glow = clip->getChildByName("boost_bg")) glow->setVisible(false);
  removeAllBurgerHUDs();
  if (gameObj.hud) gameObj.hud->hideTimerAlerts();
  placeCookedStackHere();
  switchToMusicOf(gameObj, StationId::grill);
  if (auto raw = clip->child<rt::Clip>("rawstack")) raw->gotoAndPlay("popup");
  isActive = true;
  gameObj.runGarbageCollection();
}

// Scale, position and the expanded state are set afresh on each visit, so nothing done to the
// stack elsewhere carries over. The final call starts the slide to where a stack of this height
// belongs.
void GrillScreen::placeCookedStackHere() {
  if (auto holder = clip->child<rt::DisplayObjectContainer>("stackholder")) holder->addChild(cookedStack);
  cookedStack->setScale(1);
  cookedStack->setPosition(cookedStackTargetX, cookedStackTargetY);
  stackIsExpanded = false;
  adjustCookStackLocation();
}

// Neither the cooking nor the sizzling ends here. updateScreen() goes on with both, and
// updateSizzle() switches to the volume for an absent player.
void GrillScreen::deactivateScreen() {
  clip->removeFromParent();
  isActive = false;
}

void GrillScreen::updateScreen() {
  if (destroyed_) return;
  // The boost doubles the cooking done in a frame for every patty on the grid.
  const double amount = isBoosting ? 2 : 1;
  for (auto& row : grillArray) {
    for (auto& slot : row) {
      // A copy: a patty may leave its slot while it cooks.
      if (std::shared_ptr<BurgerPatty> patty = slot) patty->cookBurger(amount);
    }
  }
  if (isActive && tweenCookStack) {
    double y = cookedStack->y();
    // slide() changes `y` in place, and its result ends the movement.
    if (pieces::slide(y, tweenCookStackTargetY, tweenCookStackSpeed)) tweenCookStack = false;
    cookedStack->setY(y);
  }
  updateSizzle();
}

// Aims for a volume of one twelfth per patty, so 6 patties give 0.5 and 12 give 1, and moves
// towards it by `sizzleStep` a frame to avoid jumps. The small tolerance keeps rounding errors
// from counting as a difference.
void GrillScreen::updateSizzle() {
  if (!grillSound) return;
  // Leaves the volume alone during a pause; otherwise the next frame would undo
  // quietSoundWhenPaused().
  if ((gameObj.hud && gameObj.hud->waitingToOpenMenu) || gameObj.isPaused) return;
  const int onGrid = getTotalPattiesOnGrill();
  const double wanted = onGrid / 12.0;
  double next = grillVolume;
  if (wanted > grillVolume + 1e-9) {
    next = grillVolume + sizzleStep;
  } else if (wanted < grillVolume - 1e-9) {
    next = grillVolume - sizzleStep;
  }
  // Away from the station the volume is fixed and `grillVolume` is not updated, so on return the
  // sound continues from the level last reached here.
  if (!isActive) {
    grillSound->setVolume(onGrid > 0 ? sizzleAway : 0);
    return;
  }
  grillVolume = std::clamp(next, 0.0, 1.0);
  grillSound->setVolume(grillVolume);
}

// Drops the old channel and opens a new one. `grillVolume` is kept, and updateSizzle() applies it
// to the new channel.
void GrillScreen::restoreSoundAfterAd() {
  if (grillSound) grillSound->stop();
  grillSound.reset();
  startGrillSound();
}

void GrillScreen::quietSoundWhenPaused() {
  if (grillSound) grillSound->setVolume(0);
}

void GrillScreen::stopSounds() {
  if (grillSound) grillSound->stop();
  grillSound.reset();
  if (boostSound) boostSound->stop();
  boostSound.reset();
  api::Tracer::info("Sounds destroyed.");
}

void GrillScreen::addToCookedStack(const std::shared_ptr<BurgerPatty>& patty) {
  if (!patty) return;
  cookedArray.push_back(patty);
  if (patty->clip) {
    // The stored width and height are reset together with the scale, so that they match the clip
    // again. Grading reads `clipWidth` later.
    patty->clip->setScale(1);
    patty->clipWidth = BurgerPatty::clipNormalWidth;
    patty->clipHeight = BurgerPatty::clipNormalHeight;
  }
}

// A patty that is not in the stack is ignored. Like addToCookedStack(), this leaves the stack's
// position and buttons to adjustCookStackLocation().
void GrillScreen::removeFromCookedStack(const BurgerPatty* patty) {
  auto it = std::find_if(cookedArray.begin(), cookedArray.end(), [patty](const auto& p) { return p.get() == patty; });
  if (it == cookedArray.end()) return;
  const size_t from = static_cast<size_t>(it - cookedArray.begin());
  cookedArray.erase(it);
  // The patties behind the gap have moved up one index, and they are numbered from 1 starting at
  // the gap. Taking index 1 out of five gives the three that followed it 1, 2 and 3.
  for (size_t i = from; i < cookedArray.size(); ++i) cookedArray[i]->dropBurgerInStack(static_cast<int>(i - from) + 1);
}

void GrillScreen::adjustCookStackLocation() {
  const int n = static_cast<int>(cookedArray.size());
  const bool tall = n > safeAmountInStack;
  // A collapsed stack is shifted by one spacing for each patty over the safe amount: three too
  // many shift it by three spacings. An expanded or short stack goes to its normal place.
  tweenCookStackTargetY = cookedStackTargetY + (tall && !stackIsExpanded ? (n - safeAmountInStack) * cookedStackSpacing : 0);
  tweenCookStack = true;
  // At most one of the two buttons shows: raise for a tall collapsed stack, lower for a tall
  // expanded one, neither for a short one.
  if (auto raise = clip->getChildByName("raise_btn")) raise->setVisible(tall && !stackIsExpanded);
  if (auto lower = clip->getChildByName("lower_btn")) lower->setVisible(tall && stackIsExpanded);
}

void GrillScreen::clickRaiseStack() {
  stackIsExpanded = true;
  adjustCookStackLocation();
}

void GrillScreen::clickLowerStack() {
  stackIsExpanded = false;
  adjustCookStackLocation();
}

rt::ClipPtr GrillScreen::greaseSpot(int column, int row) const {
  // The name has the row first, the reverse of the parameter order.
  return clip->child<rt::Clip>("grease_" + std::to_string(row) + "_" + std::to_string(column));
}

// The result tells whether the grill is the HUD's current station, not whether a spot was found: a
// missing spot still gives true.
bool GrillScreen::addGrease(int column, int row) {
  if (!gameObj.hud || gameObj.hud->currentStation != StationId::grill) return false;
  if (auto spot = greaseSpot(column, row)) spot->gotoAndStop(2);
  return true;
}

void GrillScreen::removeGrease(int column, int row) {
  if (!gameObj.hud || gameObj.hud->currentStation != StationId::grill) return;
  auto spot = greaseSpot(column, row);
  // Frame 2 is where addGrease() stops the spot. A spot on another frame is clean or already
  // playing its way out, and is not started again.
  if (spot && spot->currentFrame() == 2) spot->gotoAndPlay(3);
}

rt::ContainerPtr GrillScreen::trashLayer() const { return clip->child<rt::DisplayObjectContainer>("stackholder"); }

std::shared_ptr<BurgerPatty> GrillScreen::pattyOnSlot(int column, int row) const {
  // The grid is indexed by row and then column, without a range check, so callers must pass a slot
  // that exists. An empty slot gives null.
  return grillArray[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void GrillScreen::putOnSlot(int column, int row, std::shared_ptr<BurgerPatty> patty) {
  grillArray[static_cast<size_t>(row)][static_cast<size_t>(column)] = std::move(patty);
}

void GrillScreen::leaveSlot(int column, int row, const BurgerPatty* patty) {
  auto& slot = grillArray[static_cast<size_t>(row)][static_cast<size_t>(column)];
  // Empties the slot only if this patty is still in it, so a patty that leaves late does not
  // remove the one that took its place.
  if (slot.get() == patty) slot.reset();
}

// Clears the way for grabRawBurger() to hand out another patty. The placed one lives on through
// `patties`.
void GrillScreen::rawPattyPlaced(const BurgerPatty* patty) {
  if (newRawBurger.get() == patty) newRawBurger.reset();
}

void GrillScreen::showRawPileTakingBack() {
  if (auto raw = clip->child<rt::Clip>("rawstack")) raw->gotoAndPlay("add");
}

void GrillScreen::showTrashSmoke() {
  if (auto smoke = clip->child<rt::Clip>("garbage_effect")) smoke->gotoAndPlay("smoke");
}

void GrillScreen::reloadTimerTab(int type) {
  if (auto tab = clip->child<rt::Clip>(CookingTimer::tabName(type))) tab->gotoAndPlay("reload");
}

void GrillScreen::showFlipShadow(int column, int row) {
  auto spot = greaseSpot(column, row);
  if (auto shadow = spot ? spot->child<rt::Clip>("shadow") : nullptr) shadow->gotoAndPlay(2);
}

void GrillScreen::removeRawBurger() {
  // The member is emptied before destroy() runs, so a callback such as forgetPatty() finds no raw
  // burger, while the local pointer keeps the patty alive until the end.
  std::shared_ptr<BurgerPatty> raw = std::move(newRawBurger);
  newRawBurger.reset();
  if (raw) raw->destroy();
}

int GrillScreen::getTotalPattiesOnGrill() const {
  int n = 0;
  for (const auto& row : grillArray) {
    for (const auto& slot : row) n += slot ? 1 : 0;
  }
  return n;
}

// Covers the three places where a patty can carry a display: the grid, the cooked stack and the
// burger on the build station. Other stations rely on this as well; the hand-over calls it on
// arrival.
void GrillScreen::removeAllBurgerHUDs() {
  for (auto& row : grillArray) {
    for (auto& slot : row) {
      if (slot) slot->removeBurgerHUD();
    }
  }
  for (const auto& patty : cookedArray) patty->removeBurgerHUD();
  Burger* burger = gameObj.buildScreen ? gameObj.buildScreen->currentBurger.get() : nullptr;
  if (burger) {
    for (const auto& part : burger->parts) {
      if (part->type != "patty") continue;
      if (auto* patty = dynamic_cast<BurgerPatty*>(part.get())) patty->removeBurgerHUD();
    }
  }
}

bool GrillScreen::canTakeRawPatty() const {
  return !gameObj.isPaused && TrainingRules::rawPattyComes(gameObj, getTotalPattiesOnGrill());
}

void GrillScreen::grabRawBurger() {
  if (destroyed_ || !canTakeRawPatty()) return;
  // One raw patty may be on its way at a time. The next one comes after rawPattyPlaced(),
  // removeRawBurger() or forgetPatty() has cleared the member.
  if (newRawBurger) {
    api::Tracer::log("Already A Raw Burger!: ", "patty");
    return;
  }
  if (auto raw = clip->child<rt::Clip>("rawstack")) raw->gotoAndPlay("remove");
  const double x = clip->mouseX() - 55;
  const double y = clip->mouseY() - 25;
  newRawBurger = BurgerPatty::create(gameObj, clip, x, y, false);
  patties.push_back(newRawBurger);
  // Comes last, when the patty is already registered in both members, so that whatever the click
  // calls back can find it.
  newRawBurger->clickBurger();
}

void GrillScreen::grabCookingTimer(const std::string& tabName) {
  if (destroyed_ || gameObj.isPaused) return;
  // Red gives 6, yellow gives 4 and any other name gives 2, which in practice is the blue tab.
  const int type = tabName == "redtimer" ? 6 : tabName == "yellowtimer" ? 4 : 2;
  if (auto tab = clip->child<rt::Clip>(tabName)) tab->gotoAndPlay("popup");
  cookingTimers.push_back(CookingTimer::create(gameObj, clip, type, clip->mouseX(), clip->mouseY()));
}

void GrillScreen::pressGrillBoost() {
  if (destroyed_ || !TrainingRules::boosterWorks(gameObj)) return;
  if (auto btn = clip->find<rt::Clip>("boost_btn.btn")) btn->gotoAndStop(2);
  isBoosting = true;
  if (auto glow = clip->getChildByName("boost_bg")) glow->setVisible(true);
  if (gameObj.soundManager) {
    gameObj.soundManager->playSound("press_machine_button.wav");
    // The boost sound loops, so an earlier one is stopped before its channel is replaced;
    // otherwise nothing could reach it any more.
    if (boostSound) boostSound->stop();
    boostSound = gameObj.soundManager->playSound("boosting.wav", true);
  }
  if (gameObj.hud && gameObj.hud->whichContextTraining == "boost") {
    if (gameObj.userData) gameObj.userData->hasTrainedBoost = true;
    gameObj.hud->removeContextTraining();
  }
  // The release is heard on the game and not on the button, so letting go elsewhere also ends the
  // boost. The flag keeps a second press from adding a second listener.
  if (!awaitingBoostRelease_) {
    awaitingBoostRelease_ = true;
    gameObj.addEventListener(rt::events::kMouseUp, [this](rt::Event&) { releaseGrillBoost(); }, this);
  }
}

void GrillScreen::releaseGrillBoost() {
  if (auto btn = clip->find<rt::Clip>("boost_btn.btn")) btn->gotoAndStop(1);
  if (auto glow = clip->getChildByName("boost_bg")) glow->setVisible(false);
  isBoosting = false;
  if (awaitingBoostRelease_) {
    awaitingBoostRelease_ = false;
    gameObj.removeEventListener(rt::events::kMouseUp, this);
  }
  if (gameObj.soundManager) gameObj.soundManager->playSound("release_button.wav");
  if (boostSound) boostSound->stop();
  boostSound.reset();
}

// Drops the references held in `patties` and `newRawBurger`. The grid and the cooked stack are
// left to leaveSlot() and removeFromCookedStack().
void GrillScreen::forgetPatty(const BurgerPatty* patty) {
  pieces::forget(patties, patty);
  if (newRawBurger.get() == patty) newRawBurger.reset();
}

void GrillScreen::forgetTimer(const CookingTimer* timer) { pieces::forget(cookingTimers, timer); }

void GrillScreen::destroy() {
  if (destroyed_) return;
  // Set before anything is torn down, so that a repeated call returns at once.
  destroyed_ = true;
  if (gameObj.grillSurface == this) gameObj.grillSurface = nullptr;
  if (auto boost = clip->getChildByName("boost_btn")) listeners_.off(boost);
  if (awaitingBoostRelease_) {
    awaitingBoostRelease_ = false;
    gameObj.removeEventListener(rt::events::kMouseUp, this);
  }
  isBoosting = false;
  stopSounds();
  for (auto& row : grillArray) {
    for (auto& slot : row) {
      if (slot) slot->destroy();
      slot.reset();
    }
  }
  // Whatever is still on its way somewhere ends here too: raw patties
  // flying back, patties falling into the trash or held, timer tabs.
  std::vector<std::shared_ptr<BurgerPatty>> all;
  // The list is swapped into a local one first, because forgetPatty() changes `patties` and would
  // upset a loop running over it. The timers below get the same treatment because of
  // forgetTimer().
  all.swap(patties);
  for (const auto& patty : all) patty->destroy();
  std::vector<std::shared_ptr<CookingTimer>> timers;
  timers.swap(cookingTimers);
  for (const auto& timer : timers) timer->destroy();
  newRawBurger.reset();
  cookedArray.clear();
  listeners_.clear();
  cookedStack->removeFromParent();
  clip->removeFromParent();
  isActive = false;
}

}  // namespace varovaZadi
