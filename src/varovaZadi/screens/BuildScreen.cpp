/*
 * Runs the counter where a burger is put together and clears it when the tray is called in. A
 * press on a tray button goes through clickToppingButton to grabTopping, which makes the single
 * piece in hand, newTopping; that slot is emptied again by toppingPlaced or removeNewTopping.
 * addTray raises animateForTray, after which updateScreen slides the pieces of the counter away
 * step by step until they have arrived. restoreAfterTray puts them back and makes a new burger.
 * The cooked stack belongs to the grill screen and is taken into this clip on activation.
 */
#include "varovaZadi/screens/BuildScreen.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/KitchenPieces.h"
#include "varovaZadi/models/SauceBottle.h"
#include "varovaZadi/screens/GrillScreen.h"

namespace varovaZadi {

namespace {

// The trays that are children of the station itself; every other topping
// has a bin in the side tray.
constexpr const char* kOwnTrays[] = {"bun_top", "cheese", "swiss", "pepperjack"};
constexpr const char* kSideBins[] = {"tomato", "lettuce", "onion", "pickle", "bun_heel", "bacon", "mushroom", "onionring"};
// Each of these has a second clip named "cheesetray_" plus the tag, which has to be shown, hidden
// and shifted together with it.
constexpr const char* kCheeseTrays[] = {"cheese", "swiss", "pepperjack"};

// Slides an object along one axis toward a target; true once it is there.
bool slideTo(rt::DisplayObject& object, bool alongX, double target, double divisor) {
  // The slide changes a plain number in place, so the coordinate is copied out, moved and written
  // back.
  double value = alongX ? object.x() : object.y();
  const bool there = pieces::slide(value, target, divisor);
  if (alongX) {
    object.setX(value);
  } else {
    object.setY(value);
  }
  return there;
}

}  // namespace

// The order matters: symbols are registered before the clip is created from them, and the burger
// and bottles go into layers found inside that clip.
BuildScreen::BuildScreen(GameModule& game) : gameObj(game) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerKitchenSymbols(library);
  clip = library.createClip("buildScreenMC");
  clip->setName("build");
  setUpTrays();
  makeBurger();
  const auto layer = bottleLayer();
  for (const SauceBottle::Spot& spot : SauceBottle::bottleSpots) {
    const std::string tag = spot.tag;
    // These two bottles are made even without user data; the others need their topping unlocked.
    const bool always = tag == "ketchup" || tag == "mustard";
    if (!always && !(gameObj.userData && gameObj.userData->hasTopping(tag))) continue;
    bottles.push_back(SauceBottle::create(gameObj, tag, layer));
  }
  // A surface already registered is left in place, and destroy clears the pointer only if it is
  // still this screen.
  if (!gameObj.buildSurface) gameObj.buildSurface = this;
}

BuildScreen::~BuildScreen() = default;

// Meant to run once per clip: the shifts by OFFSCREEN_LEFT are added to the current x, so a second
// run would move the trays again and hook their buttons twice.
void BuildScreen::setUpTrays() {
  UserData* user = gameObj.userData.get();
  const auto unlocked = [user](const char* tag) { return user && user->hasTopping(tag); };
  for (const char* cheese : {"swiss", "pepperjack"}) {
    const bool shown = unlocked(cheese);
    if (auto tray = clip->getChildByName(cheese)) tray->setVisible(shown);
    if (auto bg = clip->getChildByName(std::string("cheesetray_") + cheese)) bg->setVisible(shown);
  }
  if (auto side = sideTray()) {
    // The tests run from onionring down and the first one unlocked decides the frame. With
    // onionring and bacon unlocked but not mushroom, the frame is still "onionring".
    side->gotoAndStop(unlocked("onionring") ? "onionring"
                      : unlocked("mushroom")  ? "mushroom"
                      : unlocked("bacon")     ? "bacon"
                                              : "normal");
    side->setX(side->x() + gameObj.OFFSCREEN_LEFT);
  }
  for (const char* cheese : kCheeseTrays) {
    for (const std::string& name : {std::string(cheese), std::string("cheesetray_") + cheese}) {
      if (auto c = clip->getChildByName(name)) c->setX(c->x() + gameObj.OFFSCREEN_LEFT);
    }
  }
  // The side tray is on its set-up now, so its buttons are the ones shown.
  const auto hook = [this](const rt::DisplayObjectPtr& button) {
    // A bin that the side tray's current frame does not hold has no button to hook.
    if (!button) return;
    button->setButtonMode(true);
    listeners_.on(button, rt::events::kMouseDown, [this, name = button->name()] { clickToppingButton(name); });
    // The gate applies the same training rule as clickToppingButton and adds the pause, so whether
    // a press is accepted agrees with what the handler would do.
    button->setPressGate([&game = gameObj, tag = toppingOfButton(button->name())] {
      return !game.isPaused && TrainingRules::toppingButtonActs(game, tag);
    });
  };
  for (const char* tag : kOwnTrays) {
    if (auto tray = clip->child<rt::Clip>(tag)) hook(tray->getChildByName(std::string(tag) + "_btn"));
  }
  if (auto side = sideTray()) {
    for (const char* tag : kSideBins) hook(side->getChildByName(std::string(tag) + "_btn"));
  }
}

void BuildScreen::makeBurger() {
  auto layer = clip->child<rt::DisplayObjectContainer>("burgerholder");
  currentBurger = std::make_shared<Burger>(gameObj, layer, burgerX, burgerY);
}

// currentBurger is emptied before the old burger is torn down, so burger() already returns null to
// anything that asks during destroy.
void BuildScreen::dropBurger() {
  if (!currentBurger) return;
  std::shared_ptr<Burger> old = std::move(currentBurger);
  currentBurger.reset();
  old->destroy();
  // The burger's own handlers may be on the stack: it goes at the end of the tick.
  if (rt::Stage* stage = gameObj.gameHost()) stage->deferRelease(std::shared_ptr<void>(old));
}

rt::ClipPtr BuildScreen::sideTray() const { return clip->child<rt::Clip>("stack"); }
rt::ClipPtr BuildScreen::bottleLayer() const { return clip->child<rt::Clip>("bottleholder"); }
rt::ContainerPtr BuildScreen::holder() const { return clip->child<rt::DisplayObjectContainer>("holder"); }

rt::ClipPtr BuildScreen::trayOf(const std::string& tag) const {
  for (const char* own : kOwnTrays) {
    if (tag == own) return clip->child<rt::Clip>(tag);
  }
  auto side = sideTray();
  return side ? side->child<rt::Clip>(tag) : nullptr;
}

// A side tray bin is placed in the side tray's own points, so that tray's position is added: a bin
// at (40, 60) in a tray at (100, 200) gives (140, 260). A tag with no tray falls back to the
// burger's position.
rt::Point BuildScreen::returnPointOf(const std::string& tag) const {
  auto tray = trayOf(tag);
  if (!tray) return {burgerX, burgerY};
  rt::Point p{tray->x(), tray->y()};
  if (BurgerTopping::kindOf(tag) && BurgerTopping::kindOf(tag)->onSideTray) {
    if (auto side = sideTray()) p = {p.x + side->x(), p.y + side->y()};
  }
  return p;
}

void BuildScreen::attachScreen() { attachToStage(gameObj, clip); }

// The drop grows with the stack so that a tall one clears the counter too: a height of 40 gives
// 285 + 40 + 60 = 385. With no grill screen it is 345.
double BuildScreen::stackAwayY() const {
  const double shown = gameObj.grillScreen ? gameObj.grillScreen->cookedStack->height() : 0;
  return cookedStackTargetY + shown + stackAwayDrop;
}

void BuildScreen::activateScreen() {
  if (auto lamp = clip->getChildByName("heatlamp")) {
    lamp->setVisible(gameObj.userData && gameObj.userData->hasBonus("heatlamp"));
  }
  if (GrillScreen* grill = gameObj.grillScreen.get()) {
    auto stack = grill->cookedStack;
    if (auto layer = clip->child<rt::DisplayObjectContainer>("stackholder")) layer->addChild(stack);
    grill->tweenCookStack = false;
    stack->setScale(toppingScale);
    stack->setX(cookedStackTargetX);
    stack->setY(cookedStackTargetY);
    // When the burger already has its tray, the stack is put straight at its lowered place,
    // because slideAway does not move it while this station is hidden.
    if (currentBurger && currentBurger->trayClip) stack->setY(stackAwayY());
    grill->removeAllBurgerHUDs();
  }
  switchToMusicOf(gameObj, StationId::build);
  isActive = true;
  gameObj.runGarbageCollection();
}

void BuildScreen::deactivateScreen() {
  clip->removeFromParent();
  isActive = false;
}

// isActive is not tested here, so a slide that has begun goes on if the player leaves the station.
void BuildScreen::updateScreen() {
  if (destroyed_ || !animateForTray) return;
  slideAway();
}

void BuildScreen::slideAway() {
  for (const char* tag : kOwnTrays) {
    if (auto tray = clip->child<rt::Clip>(tag)) tray->gotoAndPlay("hide");
  }
  bool stackThere = true;
  if (GrillScreen* grill = gameObj.grillScreen.get()) {
    // While the station is hidden the stack counts as arrived and is left alone; otherwise the
    // slide could not end until the player came back.
    if (isActive) stackThere = slideTo(*grill->cookedStack, false, stackAwayY(), stackTweenSpeed);
  }
  bool bottlesThere = true;
  if (auto layer = bottleLayer()) bottlesThere = slideTo(*layer, true, bottlesAwayX, bottlesTweenSpeed);
  bool sideThere = true;
  if (auto side = sideTray()) {
    sideThere = slideTo(*side, true, gameObj.OFFSCREEN_LEFT + sideTrayAwayOffset, toppingStackTweenSpeed);
  }
  // The three results are gathered first and joined here, so each part moves on every pass even
  // when another is still on its way.
  if (stackThere && bottlesThere && sideThere) animateForTray = false;
}

void BuildScreen::addTray() {
  animateForTray = true;
  if (currentBurger) currentBurger->addTray();
}

// The flag is cleared first, or the next updateScreen would slide everything away again. The old
// burger is dropped before the new one is made in the same layer.
void BuildScreen::restoreAfterTray() {
  animateForTray = false;
  if (auto layer = bottleLayer()) layer->setX(0);
  if (auto side = sideTray()) side->setX(gameObj.OFFSCREEN_LEFT + sideTrayHomeOffset);
  if (GrillScreen* grill = gameObj.grillScreen.get()) grill->cookedStack->setY(cookedStackTargetY);
  for (const char* tag : kOwnTrays) {
    if (auto tray = clip->child<rt::Clip>(tag)) tray->gotoAndPlay("static");
  }
  dropBurger();
  makeBurger();
}

// The last four characters are cut without checking what they are: "bun_top_btn" has 11 and keeps
// 7. A name of four or fewer leaves nothing.
std::string BuildScreen::toppingOfButton(const std::string& buttonName) {
  return buttonName.size() <= 4 ? std::string() : buttonName.substr(0, buttonName.size() - 4);
}

void BuildScreen::clickToppingButton(const std::string& buttonName) {
  const std::string tag = toppingOfButton(buttonName);
  if (tag.empty() || !TrainingRules::toppingButtonActs(gameObj, tag)) return;
  grabTopping(tag);
}

// One piece can be in hand at a time; a further grab is logged and ignored. The pause is tested
// again because this method can be called without passing the button's gate.
void BuildScreen::grabTopping(const std::string& tag) {
  if (destroyed_ || gameObj.isPaused) return;
  if (newTopping) {
    api::Tracer::log("Already A Topping!: ", newTopping->type);
    return;
  }
  if (auto tray = trayOf(tag)) tray->gotoAndPlay("remove");
  const auto layer = holder();
  // The pointer is read in the points of the layer that will hold the piece, so that it starts
  // under the pointer.
  const double x = layer ? layer->mouseX() : clip->mouseX();
  const double y = layer ? layer->mouseY() : clip->mouseY();
  newTopping = BurgerTopping::create(gameObj, tag, layer, x, y, true);
}

// The piece may be in hand or flying back, so both places are searched. kept holds a reference
// while it is taken out of them, which keeps the object alive until its destroy has run. A piece
// found in neither place is only logged.
void BuildScreen::removeNewTopping(const BurgerTopping* piece) {
  std::shared_ptr<BurgerTopping> kept;
  if (newTopping.get() == piece) {
    kept = std::move(newTopping);
    newTopping.reset();
  }
  for (const auto& t : returningToppings) {
    if (t.get() == piece) kept = t;
  }
  pieces::forget(returningToppings, piece);
  if (!kept) {
    api::Tracer::error("Could not destroy this topping!");
    return;
  }
  kept->destroy();
}

void BuildScreen::keepTopping(const std::shared_ptr<BurgerTopping>& piece) {
  if (piece) returningToppings.push_back(piece);
}

// Empties the hand without destroying the piece, so the next grab can begin.
void BuildScreen::toppingPlaced(const BurgerTopping* piece) {
  if (newTopping.get() == piece) newTopping.reset();
}

void BuildScreen::forgetTopping(const BurgerTopping* piece) { pieces::forget(returningToppings, piece); }

void BuildScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (gameObj.buildSurface == this) gameObj.buildSurface = nullptr;
  listeners_.clear();
  dropBurger();
  if (newTopping) newTopping->destroy();
  newTopping.reset();
  // The lists are swapped into locals before the loops, so a call to forgetTopping from a piece
  // being destroyed cannot change the vector being walked.
  std::vector<std::shared_ptr<BurgerTopping>> flying;
  flying.swap(returningToppings);
  for (const auto& piece : flying) piece->destroy();
  std::vector<std::shared_ptr<SauceBottle>> all;
  all.swap(bottles);
  for (const auto& bottle : all) bottle->destroy();
  clip->removeFromParent();
  isActive = false;
}

}  // namespace varovaZadi
