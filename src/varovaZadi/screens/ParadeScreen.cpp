/*
 * Puts the parade on the overlay and runs it from a per-frame handler. Setup builds the lineup,
 * hands it to the march and releases the first group; from then on each frame moves the parts in
 * `movingParts`, and a leading part that passes its mark calls in the next group. A float leaving
 * after the lineup has run out, or the back button, starts the fade, and the fade's last frame
 * opens the next screen and has this one removed. Everything registered with `this` is taken off
 * again in `destroy`.
 */
#include "varovaZadi/screens/ParadeScreen.h"

#include "api/utils/Tracer.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/ParadeFigure.h"
#include "clips/parade/ParadeSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/DayStartChain.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

// Customer n is looked up by position, so the slot's records must stand in roster-number order.
// Without a roster `numberOf` stays empty and every name becomes -1; without user data nobody
// counts as served. The lambda keeps a bare pointer to the roster, so the input is meant for
// immediate use.
ParadeInput inputOf(const GameModule& game) {
  ParadeInput input;
  const CustomerData* roster = game.customerData.get();
  if (roster) {
    input.customerTotal = roster->getCustomerTotal();
    input.numberOf = [roster](const std::string& name) { return roster->getCustomerIndex(name); };
  }
  if (const UserData* user = game.userData.get()) {
    for (const CustomerRecord& c : user->customers) {
      input.customers.push_back({.unlocked = c.unlocked, .orders = c.visits, .seal = c.seal});
    }
  }
  return input;
}

bool isCar(ParadePartKind kind) { return kind == ParadePartKind::car || kind == ParadePartKind::carMain; }

}  // namespace

ParadeScreen::ParadeScreen(GameModule& game, bool fromButtonIn) : gameObj(game), fromButton(fromButtonIn) {
  setupScreen();
}

ParadeScreen::~ParadeScreen() { destroy(); }

// The order matters: `holder` and `startX` must be set before the first release, which places
// figures with them, and the march must exist before a group can be asked of it. If the screen's
// clip can't be created, setup stops with no march and no handler.
void ParadeScreen::setupScreen() {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerParadeSymbols(library);
  clip = library.createClip(art::parade::SCREEN);
  if (!clip) return;
  // Scripts and checks find the screen by its own name.
  clip->setName("paradeScreen");
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
  holder = partOf<rt::DisplayObjectContainer>(clip, "holder");
  startX = gameObj.OFFSCREEN_LEFT - 20;

  setupCustomerGroups();
  releaseNextGroup();
  didStart = true;

  if (auto button = partOf(clip, "backtogame_btn")) {
    button->addEventListener(rt::events::kClick, [this](rt::Event&) { clickBackToGame(); }, this);
  }
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
  if (auto message = partOf(clip, "message")) message->setVisible(!march->lineup().has("vantubrisko"));
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("title");
  // A parade opened by its button leaves this mark alone.
  if (!fromButton && gameObj.userData) gameObj.userData->didShowParade = true;
  if (auto left = partOf(clip, "fg_left")) left->setX(gameObj.OFFSCREEN_LEFT);
  if (auto right = partOf(clip, "fg_right")) right->setX(gameObj.OFFSCREEN_RIGHT);
}

void ParadeScreen::setupCustomerGroups() {
  ParadeLineup lineup = ParadeLineup::build(inputOf(gameObj));
  for (const ParadeGroupRow& row : ParadeLineup::rows()) {
    if (row.kind != ParadeGroupKind::award) continue;
    const ParadeGroup* g = lineup.group(row.key);
    api::Tracer::log("Award Level ", row.awardLevel, ": ", g ? g->sets.size() : 0, " sets.");
  }
  api::Tracer::log("PARADE: Original Lineup: ", joined(lineup.original));
  api::Tracer::log("Final Lineup before Tallying = ", joined(lineup.order));
  std::string counted;
  for (const std::string& key : lineup.countedFloats) counted += key + ", ";
  api::Tracer::log("Seen Floats in Parade: ", lineup.seenFloats(), ".  ", counted);
  if (gameObj.userData) gameObj.userData->seenFloatsInParade = lineup.seenFloats();
  // Comes last because it moves the lineup away; the logging and the count above still read it,
  // and `g` points into it.
  march.emplace(std::move(lineup));
}

void ParadeScreen::releaseNextGroup() {
  if (!march) return;
  const std::optional<ParadeRelease> group = march->releaseNextGroup();
  // The call that finds nobody still counts: it pushes the march's index to the end, and
  // `updateScreen` needs that to let a departing float start the fade.
  if (!group) {
    api::Tracer::debug("Nobody else!");
    return;
  }
  api::Tracer::debug("Releasing ", group->key);
  if (group->kind == ParadeGroupKind::ride) {
    releaseFloat(*group);
  } else {
    releaseWalkers(*group);
  }
}

void ParadeScreen::releaseWalkers(const ParadeRelease& group) {
  if (!holder) return;
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  std::vector<MovingPart> walkers;
  for (size_t i = 0; i < group.members.size(); ++i) {
    rt::ClipPtr figure = library.createClip(figure::PARADE_FIGURE);
    if (!figure) continue;
    buildCustomer(group.members[i], *figure);
    figure->setScaleX(-customerScale);
    figure->setScaleY(customerScale);
    if (group.kind == ParadeGroupKind::host) {
      figure->gotoAndPlay("walkbaton");
    } else if (group.kind == ParadeGroupKind::award && i == 0) {
      figure->gotoAndPlay("walkbanner");
      if (auto inside = figure->find<rt::Clip>("flag.inside")) inside->gotoAndStop(ParadeLineup::levelName(group.awardLevel));
    } else {
      // Separate statements fix the order of the draws; C++ leaves the order of evaluation open
      // for function arguments, so drawing inside the call could swap a and b.
      const double a = gameObj.random.next();
      const double b = gameObj.random.next();
      figure->gotoAndPlay(ParadeMarch::walkerPose(a, b));
    }
    const int index = static_cast<int>(i);
    const double r = index > 0 ? gameObj.random.next() : 0;
    const double s = index > 0 ? gameObj.random.next() : 0;
    const ParadeSpread place = ParadeMarch::spread(index, r, s);
    figure->setPosition(startX + place.dx, customerStartY + place.dy);
    if (place.onTop) {
      holder->addChild(figure);
    } else {
      holder->addChildAt(figure, 0);
    }
    // The width is measured once, after dressing, scaling and posing, and `afterMove` keeps using
    // this value while the figure animates.
    walkers.push_back({figure, ParadePartKind::customer, figure->width()});
  }
  // The rearmost walker hands on to the next group.
  if (!walkers.empty()) walkers.back().kind = ParadePartKind::customerMain;
  movingParts.insert(movingParts.end(), walkers.begin(), walkers.end());
}

void ParadeScreen::releaseFloat(const ParadeRelease& group) {
  if (!holder) return;
  rt::ClipPtr car = rt::SymbolLibrary::shared().createClip(art::parade::FLOAT_PREFIX + group.key);
  if (!car) return;
  car->setPosition(startX, carStartY);
  holder->addChild(car);
  auto seat0 = car->child<rt::Clip>("customer0");
  auto seat1 = car->child<rt::Clip>("customer1");
  const auto [pose0, pose1] = ParadeMarch::riderPoses(group.key, [this] { return gameObj.random.next(); });
  const std::pair<rt::ClipPtr, std::string> seats[] = {{seat0, pose0}, {seat1, pose1}};
  for (size_t i = 0; i < 2; ++i) {
    const auto& [seat, pose] = seats[i];
    if (!seat) continue;
    // Pruning closes gaps, so if only the second of two riders was served, that rider sits in seat
    // 0 and seat 1 is the empty one.
    if (i >= group.members.size()) {
      // An empty seat would still wave its banner and baton as it plays.
      seat->stop();
      seat->setVisible(false);
      continue;
    }
    buildCustomer(group.members[i], *seat);
    seat->gotoAndPlay(pose);
  }
  movingParts.push_back({car, ParadePartKind::carMain, car->width()});
}

// For the worker record each call uses up a turn, so call it once per figure built. The workers'
// float names that record twice, and its two seats get "Dwight" and then "Loretta". The flag lasts
// as long as the screen.
std::string ParadeScreen::getCustomerClipName(int customer) {
  const std::string name = gameObj.customerData ? gameObj.customerData->getCustomerClipName(customer) : "";
  if (name != "Dwight" && name != "Loretta") return name;
  if (didLennart) return "Loretta";
  didLennart = true;
  return "Dwight";
}

void ParadeScreen::buildCustomer(int customer, rt::Clip& figure) {
  // The namespace is spelled out because the member of the same name hides the free function.
  varovaZadi::buildCustomer(figure, getCustomerClipName(customer));
}

void ParadeScreen::clearCustomer(rt::Clip& figure) { varovaZadi::clearCustomer(figure, Undress::Silent); }

void ParadeScreen::strip(const MovingPart& part) {
  if (!isCar(part.kind)) {
    clearCustomer(*part.clip);
    return;
  }
  // An empty seat has nothing to clear, and that is no failure.
  for (const char* seat : {"customer0", "customer1"}) {
    if (auto rider = part.clip->child<rt::Clip>(seat)) clearCustomer(*rider);
  }
}

void ParadeScreen::updateScreen() {
  if (!didStart || ended_ || !march) return;
  const double rightEdge = gameObj.OFFSCREEN_RIGHT;
  // Newest first; a group released now joins the walk from the next frame.
  for (size_t n = movingParts.size(); n-- > 0;) {
    MovingPart& part = movingParts[n];
    part.clip->setX(part.clip->x() + ParadeMarch::speedOf(part.kind));
    switch (ParadeMarch::afterMove(part.kind, part.clip->x(), part.width, march->whichOrder, rightEdge)) {
      case ParadePartStep::none: break;
      case ParadePartStep::leave: {
        // A copy, because the erase on the next line makes `part` refer to another entry or to
        // none.
        const MovingPart gone = part;
        movingParts.erase(movingParts.begin() + static_cast<std::ptrdiff_t>(n));
        strip(gone);
        gone.clip->removeFromParent();
        // `ranOut` turns true only when a lead has asked for a group and found none. The workers'
        // float is always kept and stands near the end of the table, after the last walkers, so a
        // float closes the parade and walkers need not be checked.
        if (isCar(gone.kind) && march->ranOut()) startFade();
        break;
      }
      case ParadePartStep::releaseNext:
        // Demoting the lead first does two jobs: it won't ask for another group on the next frame,
        // and `part` is not touched after the release, which may grow `movingParts` and leave the
        // reference dangling.
        part.kind = isCar(part.kind) ? ParadePartKind::car : ParadePartKind::customer;
        releaseNextGroup();
        break;
    }
  }
  auto fade = fader();
  if (fade && fade->currentFrame() == fade->totalFrames()) {
    // `leadOn` asks the game module to remove this screen, so it stays the last step and no member
    // is used after it.
    didStart = false;
    leadOn();
  }
}

rt::ClipPtr ParadeScreen::fader() const { return partOf<rt::Clip>(clip, "fader"); }

void ParadeScreen::startFade() {
  // Without this check a second trigger, such as the last float leaving after a click, would send
  // the running fade back to its start.
  if (fadeStarted) return;
  fadeStarted = true;
  if (auto fade = fader()) fade->gotoAndPlay("fadeout");
}

// Only starts the fade; the parade keeps moving beneath it, and the screen ends through
// `updateScreen` like any other run.
void ParadeScreen::clickBackToGame() {
  if (ended_) return;
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  startFade();
  if (auto button = partOf(clip, "backtogame_btn")) button->setVisible(false);
}

void ParadeScreen::leadOn() {
  if (ended_) return;
  // Set before the next screen is shown, so a click or frame that arrives meanwhile does nothing.
  ended_ = true;
  if (fromButton) {
    gameObj.showStartDayPanel();
  } else {
    DayStartChain::showFrom(gameObj, DayStartStep::payDay);
  }
  gameObj.removeParadeScreen();
}

// May run more than once, since the destructor calls it too; the flag makes later calls do
// nothing. Figures are stripped while the list still holds them. The listeners capture `this`, so
// they have to come off both the clip and the button before the object goes.
void ParadeScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  for (const MovingPart& part : movingParts) strip(part);
  movingParts.clear();
  if (!clip) return;
  clip->removeListenersOf(this);
  if (auto button = partOf(clip, "backtogame_btn")) button->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
  holder.reset();
}

}  // namespace varovaZadi
