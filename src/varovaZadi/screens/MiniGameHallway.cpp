/*
 * Runs the hallway game from a frame counter and a few phase flags. Setup draws the level and cast
 * and puts the figures in place; each updateScreen then asks HallwaySchedule which step is due, so
 * the lights go out, the eyes walk and the cover fades in turn. HallwayWalk holds the positions of
 * the eyes, and the methods here copy them to the clips. Door presses count only once the walk is
 * over; the first settles the prize and starts a second timer, which ends the game.
 */
#include "varovaZadi/screens/MiniGameHallway.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/CustomerSymbols.h"
#include "clips/minigames/HallwaySymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/MiniGameLevel.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

namespace {

std::string numbered(const char* stem, int k) { return stem + std::to_string(k); }

void playSound(GameModule& game, const std::string& name) {
  if (game.soundManager) game.soundManager->playSound(name);
}

}  // namespace

// Level 1 only fills the member until setupScreen, called from the body, replaces it through
// decideDifficulty.
MiniGameHallway::MiniGameHallway(MiniGameHost& host, rt::ContainerPtr holder)
    : MiniGame(host, std::move(holder), MiniGame::TYPE_HALLWAY), level(HallwayLevel::forLevel(1)), listeners_(this) {
  setupScreen();
}

MiniGameHallway::~MiniGameHallway() { destroy(); }

// Returns null without customer data, so callers test the figure before using it.
rt::ClipPtr MiniGameHallway::figureFor(int customer, bool justHead) const {
  const GameModule& game = screen.gameModule();
  if (!game.customerData) return nullptr;
  return buildCustomerFigure(game.customerData->getCustomerClipName(customer), justHead);
}

void MiniGameHallway::setupScreen() {
  registerCustomerSymbols(rt::SymbolLibrary::shared());
  registerHallwaySymbols(rt::SymbolLibrary::shared());
  showGameClip(SYMBOL, TITLE);
  // Must come before setupCustomers, which builds its figures from the cast and level chosen here.
  decideDifficulty();
  setupCustomers();
  if (!clip) return;

  if (auto bg = partOf<rt::Clip>(clip, "bg")) {
    const int looks = bg->totalFrames();
    // Frames count from 1. With 5 looks a draw of 0.5 gives frame 3, and the min keeps a draw of
    // 1.0 on frame 5 instead of 6.
    bg->gotoAndStop(1 + std::min(looks - 1, static_cast<int>(draw() * looks)));
  }
  if (auto behind = partOf(clip, "behind")) behind->setMask(partOf(clip, "doormask"));
  for (int door = 1; door <= 4; ++door) {
    auto button = partOf(clip, numbered("btn_", door));
    // The handler holds a bare this, so destroy clears the listeners. The buttons stay hidden
    // until lightsUp shows them.
    listeners_.on(button, rt::events::kMouseDown, [this, door] { clickDoor(door); });
    if (button) button->setVisible(false);
  }
  if (auto cover = partOf(clip, "darkcover")) {
    cover->setAlpha(0);
    // The cover stays in place for the whole game, even at alpha 0, so it and its children must
    // not take the mouse.
    cover->setMouseEnabled(false);
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(cover)) box->setMouseChildren(false);
  }
  for (int k = 1; k <= 4; ++k) {
    if (auto eyes = partOf(clip, numbered("eyes_", k))) eyes->setVisible(false);
  }
}

void MiniGameHallway::decideDifficulty() {
  GameModule& game = screen.gameModule();
  // The namespace is spelled out because the method's own name hides the free function.
  whichDifficulty = varovaZadi::decideDifficulty(type, prizesOwned(), 0);
  level = HallwayLevel::forLevel(whichDifficulty);
  std::vector<int> pool;
  int day = 1;
  if (game.userData) {
    pool = game.userData->getCustomerPool(4, true);
    day = game.userData->getDay();
  }
  // The level has to be set first: its shown count limits which customers may be marked. Without
  // user data the pool is empty and the day is 1, which gives an empty cast and leaves marked at
  // -1.
  cast = HallwayCast::draw(std::move(pool), day, level.shown, game.random);
  lookForWhichCustomer = cast.marked;
  walk.emplace(level, cast);
}

void MiniGameHallway::setupCustomers() {
  const size_t count = cast.hallway.size();
  for (size_t i = 0; i < count; ++i) {
    const int slot = static_cast<int>(i) + 1;
    rt::ClipPtr figure = figureFor(cast.hallway[i]);
    // Null figures are stored too, so that entry i keeps matching slot i + 1.
    outsideCustomers.push_back(figure);
    auto holder = partOf<rt::DisplayObjectContainer>(clip, numbered("front_", slot));
    if (holder && figure) {
      figure->setScale(art::hallway::FIGURE_SCALE);
      figure->setPosition(art::hallway::FIGURE_X, art::hallway::FIGURE_Y);
      holder->addChild(figure);
      figure->gotoAndPlay(slot % 2 == 1 ? "portrait" : "stand");
    }
    // At level 1 shown is 2, so slots 3 and 4 are filled but hidden, though their customers still
    // stand behind doors.
    if (holder) holder->setVisible(slot <= level.shown);
  }
  for (int slot = static_cast<int>(count) + 1; slot <= 4; ++slot) {
    if (auto holder = partOf(clip, numbered("front_", slot))) holder->setVisible(false);
  }
  // These figures are built now but join the display only in lightsUp. Null entries are kept
  // because lightsUp and doorFigure index this list in step with cast.doors.
  for (int customer : cast.doors) insideCustomers.push_back(figureFor(customer));

  if (lookForWhichCustomer < 0) return;
  headshot = figureFor(lookForWhichCustomer, true);
  if (auto holder = partOf<rt::DisplayObjectContainer>(clip, "headshotholder"); holder && headshot) {
    headshot->setScale(art::hallway::HEADSHOT_SCALE);
    headshot->setPosition(art::hallway::HEADSHOT_X, art::hallway::HEADSHOT_Y);
    holder->addChild(headshot);
  }
  if (auto name = partOf<rt::TextField>(clip, "customername_txt"); name && screen.gameModule().customerData) {
    name->setText(screen.gameModule().customerData->getCustomerName(lookForWhichCustomer) + "?");
  }
  if (auto arrow = partOf(clip, "arrow")) {
    // DOOR_X is indexed by slot number, from 1; the max keeps a slotOf result of 0 from being used
    // as an index.
    arrow->setX(HallwayWalk::DOOR_X[static_cast<size_t>(std::max(1, cast.slotOf(lookForWhichCustomer)))]);
    arrow->setVisible(true);
  }
}

const rt::ClipPtr& MiniGameHallway::doorFigure(int door) const {
  // The result is a reference, so the null answer needs an object that outlives the call.
  static const rt::ClipPtr none;
  if (door < 1 || door > static_cast<int>(insideCustomers.size())) return none;
  return insideCustomers[static_cast<size_t>(door - 1)];
}

std::array<HallwayWalk::Point, 4> MiniGameHallway::decoyStarts() const {
  std::array<HallwayWalk::Point, 4> starts{};
  for (int k = 1; k <= 4; ++k) {
    if (auto eyes = partOf(clip, numbered("extraeyes_", k))) {
      // The walk works in whole pixels, so the clip's position is rounded to the nearest one.
      starts[static_cast<size_t>(k - 1)] = {static_cast<int>(std::lround(eyes->x())),
                                            static_cast<int>(std::lround(eyes->y()))};
    }
  }
  return starts;
}

void MiniGameHallway::updateScreen() {
  gameTimer += 1;
  switch (HallwaySchedule::stepFor(gameTimer, isHiding, isDoneHiding)) {
    case HallwayStep::lightsOut: startWalking(); break;
    case HallwayStep::lightsUp: lightsUp(); break;
    case HallwayStep::moveEyes: moveEyes(); break;
    case HallwayStep::none: break;
  }
  // Runs beside the step above, so a door pressed while the cover is still fading does not stop
  // the fade.
  if (isOpened) runDoorTimer();
}

void MiniGameHallway::startWalking() {
  // Without this flag stepFor would never return moveEyes.
  isHiding = true;
  if (auto cover = partOf(clip, "darkcover")) cover->setAlpha(1);
  if (auto arrow = partOf(clip, "arrow")) arrow->setVisible(false);
  for (int slot = 1; slot <= 4; ++slot) {
    if (auto holder = partOf(clip, numbered("front_", slot))) holder->setVisible(false);
  }
  // decoyStarts reads where the extraeyes clips stand now, so it has to run before showEyes moves
  // them below.
  walk->start(screen.gameModule().random, decoyStarts());
  for (int k = 1; k <= 4; ++k) {
    showEyes(numbered("eyes_", k), walk->pairs[static_cast<size_t>(k - 1)]);
    // The eyes hold still until moveEyes starts, on frame 116.
    if (auto inside = partOf<rt::Clip>(clip, numbered("eyes_", k) + ".inside")) inside->stop();
    showEyes(numbered("extraeyes_", k), walk->decoys[static_cast<size_t>(k - 1)]);
  }
  playSound(screen.gameModule(), "minigame_noammo.wav");
}

void MiniGameHallway::showEyes(const std::string& name, const HallwayEyes& eyes) {
  auto pair = partOf<rt::Clip>(clip, name);
  if (!pair) return;
  pair->setPosition(eyes.x, eyes.y);
  pair->setVisible(eyes.visible);
}

void MiniGameHallway::moveEyes() {
  // A door sound for each pair seen going in on this frame.
  const size_t wentIn = walk->step(gameTimer, screen.gameModule().random).size();
  for (size_t i = 0; i < wentIn; ++i) playSound(screen.gameModule(), "closedoor.wav");
  for (int k = 1; k <= 4; ++k) {
    const std::string pairName = numbered("eyes_", k);
    const HallwayEyes& pair = walk->pairs[static_cast<size_t>(k - 1)];
    showEyes(pairName, pair);
    if (auto inside = partOf<rt::Clip>(clip, pairName + ".inside")) {
      // Only a pair that is walking and not yet behind its door is animated.
      if (pair.moving() && !pair.inside) {
        inside->play();
      } else {
        inside->stop();
      }
    }
    const std::string decoyName = numbered("extraeyes_", k);
    const HallwayEyes& decoy = walk->decoys[static_cast<size_t>(k - 1)];
    // Only the position is copied; a decoy keeps the visibility startWalking gave it.
    if (auto eyes = partOf<rt::Clip>(clip, decoyName)) eyes->setPosition(decoy.x, decoy.y);
    if (auto inside = partOf<rt::Clip>(clip, decoyName + ".inside")) inside->play();
  }
  if (walk->done()) {
    // Both flags change together, so from the next frame stepFor returns lightsUp and clickDoor
    // accepts a press.
    isHiding = false;
    isDoneHiding = true;
  }
}

// Called on each frame after the walk. The flag keeps the setup to the first call, while the fade
// at the end runs on every call: at 0.05 a frame the cover clears in about 20 frames.
void MiniGameHallway::lightsUp() {
  auto cover = partOf(clip, "darkcover");
  if (!lightsUpStarted_) {
    lightsUpStarted_ = true;
    for (int k = 1; k <= 4; ++k) {
      if (auto eyes = partOf(clip, numbered("eyes_", k))) eyes->setVisible(false);
      if (auto eyes = partOf(clip, numbered("extraeyes_", k))) eyes->setVisible(false);
      if (auto button = partOf(clip, numbered("btn_", k))) button->setVisible(true);
    }
    for (size_t i = 0; i < insideCustomers.size(); ++i) {
      const rt::ClipPtr& figure = insideCustomers[i];
      auto holder = partOf<rt::DisplayObjectContainer>(clip, "behind." + numbered("back_", static_cast<int>(i) + 1));
      if (!figure || !holder) continue;
      figure->setScale(art::hallway::FIGURE_SCALE);
      figure->setPosition(art::hallway::FIGURE_X, art::hallway::FIGURE_Y);
      holder->addChild(figure);
      // The marked customer simply stands. The others get a random pose; with even draws from 0 to
      // 1 that is 30% newspaper, 42% coffee (0.7 times 0.6, as the second test draws again) and
      // 28% dancing.
      if (cast.doors[i] == lookForWhichCustomer) {
        figure->gotoAndPlay("initstand");
      } else if (draw() > 0.7) {
        figure->gotoAndPlay("initreadpaper1");
        if (auto book = figure->child<rt::Clip>("book")) book->gotoAndStop("newspaper");
      } else if (draw() > 0.4) {
        figure->gotoAndPlay("initdrinkcoffee1");
        if (auto mug = figure->child<rt::Clip>("mug")) mug->gotoAndStop("coffee");
      } else {
        figure->gotoAndPlay("initdance1");
      }
    }
  }
  if (cover && cover->alpha() > 0) cover->setAlpha(std::max(0.0, cover->alpha() - FADE_UP_SPEED));
}

void MiniGameHallway::clickDoor(int door) {
  // One press per game: isOpened drops later ones, and presses before the walk has ended are
  // ignored.
  if (isOpened || !isDoneHiding) return;
  // Must be set before checkSuccess, which compares it with the right door.
  choseWhichDoor = door;
  for (int k = 1; k <= 4; ++k) {
    if (auto button = partOf(clip, numbered("btn_", k))) button->setVisible(false);
  }
  isOpened = true;
  if (auto clipOfDoor = partOf<rt::Clip>(clip, numbered("door_", door))) clipOfDoor->gotoAndPlay("open");
  GameModule& game = screen.gameModule();
  if (door == rightDoor()) {
    if (const rt::ClipPtr& figure = doorFigure(door)) figure->gotoAndPlay("overjoyed");
    playSound(game, "customer_overjoyed.wav");
  } else {
    playSound(game, "customer_decent.wav");
  }
  playSound(game, "opendoor.wav");
  checkSuccess();
}

void MiniGameHallway::checkSuccess() {
  if (choseWhichDoor == rightDoor()) {
    awardTopPrize();
  } else {
    // Emptying both fields leaves a wrong pick with no prize.
    skuToWin.clear();
    amountToWin = 0;
  }
}

// Counts frames from the press. After a wrong pick the right door opens on frame 40 to show the
// marked customer, and the game finishes on frame 80 either way. Testing for equality makes each
// event happen once even if frames keep coming.
void MiniGameHallway::runDoorTimer() {
  openedTimer += 1;
  const int right = rightDoor();
  // rightDoor gives 0 when the marked customer is behind no door, and then there is nothing to
  // reveal.
  if (openedTimer == WRONG_DELAY_TIMER_MAX && choseWhichDoor != right && right > 0) {
    if (auto door = partOf<rt::Clip>(clip, numbered("door_", right))) door->gotoAndPlay("open");
    if (const rt::ClipPtr& figure = doorFigure(right)) figure->gotoAndPlay("decent");
  }
  if (openedTimer == OPENED_TIMER_MAX) finish();
}

// Undresses each figure before taking it off the display, then drops the references held here. A
// second call finds empty lists and a null headshot.
void MiniGameHallway::clearCustomers() {
  Tracer::log("Clear customers.");
  auto clearAll = [](std::vector<rt::ClipPtr>& figures) {
    for (const rt::ClipPtr& figure : figures) {
      if (!figure) continue;
      clearCustomer(*figure, Undress::Silent);
      figure->removeFromParent();
    }
    figures.clear();
  };
  clearAll(outsideCustomers);
  clearAll(insideCustomers);
  if (headshot) {
    clearCustomer(*headshot, Undress::Silent);
    headshot->removeFromParent();
    headshot.reset();
  }
}

void MiniGameHallway::destroy() {
  // The destructor calls destroy as well, so the flag lets an earlier explicit call and the
  // destructor both run without repeating the teardown.
  if (cleared_) return;
  cleared_ = true;
  clearCustomers();
  listeners_.clear();
  MiniGame::destroy();
}

}  // namespace varovaZadi
