/*
 * Runs the lobby station: its clip, take-order bubble, day sign, furniture music and the
 * countdowns that send a customer early or end the day. Activation rebuilds what is seen from the
 * customer manager's state and tests for the day's end; updateScreen then advances the sign and
 * the countdowns. The room is drawn into three pictures by a step machine whose progress lives in
 * `prepared_`: prepareStationUpgrades may be called repeatedly to spread the work, and
 * initStationUpgrades finishes the rest and puts the pictures up. The owner calls destroy before
 * the destructor.
 */
#include "varovaZadi/screens/OrderScreen.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "clips/lobby/LobbySymbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Event.h"
#include "runtime/display/PictureWarmer.h"
#include "runtime/display/PiecewiseDraw.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/screens/LobbyBackdrop.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// The music furniture and the loop each plays, by tag and by short name.
struct MusicItem {
  const char* tag;
  const char* shortName;
  // A pointer to member keeps the table constant; the channel itself is read from the current
  // sound manager at each use.
  SoundManager::Channel SoundManager::*track;
};
constexpr MusicItem MUSIC_ITEMS[] = {
    {"furni_jukebox", "jukebox", &SoundManager::track_jukebox},
    {"furni_burgertable2_medium", "boombox", &SoundManager::track_boombox},
    {"furni_phonograph", "phonograph", &SoundManager::track_phonograph},
};

// Either name finds the item; anything else gives null, which callers take as "no music here".
const MusicItem* musicItem(const std::string& name) {
  for (const MusicItem& item : MUSIC_ITEMS) {
    if (name == item.tag || name == item.shortName) return &item;
  }
  return nullptr;
}

}  // namespace

// The lobby's pictures, made ahead a piece at a time: the parts of each are
// drawn into the raster cache over a few calls, so that drawing the picture
// itself only composes them.
struct OrderScreen::Preparation {
  // The steps run in this order. Each picture's parts are warmed before it is drawn, and `done`
  // holds until initStationUpgrades drops the preparation.
  enum class Step { furniture, warmBackdrop, drawBackdrop, warmMiddle, drawMiddle, warmFront, drawFront, done };
  Step step = Step::furniture;
  // The pictures are made for the window's size as it was when they began.
  double upscale = 1;
  // Kept until the piecewise drawing made from it has been dropped.
  rt::ClipPtr backdrop;
  rt::PictureWarmer warmer;
  std::unique_ptr<rt::PiecewiseDraw> drawing;
  std::shared_ptr<rt::Bitmap> backdropPicture, middlePicture, frontPicture;
};

OrderScreen::OrderScreen(GameModule& game) : gameObj(game) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerLobbySymbols(library);
  clip = library.createClip("orderScreenMC");
  if (!clip) {
    // The library always has it; an empty clip keeps the day going without.
    clip = std::make_shared<rt::Clip>();
  }
  clip->setName("order");
  opensign = partOf<rt::Clip>(clip, "opensign");
  if (opensign) {
    opensign->gotoAndStop(1);
    if (auto sign = opensign->child<rt::Clip>("sign")) sign->gotoAndStop(1);
  }
  if (auto bar = clip->findByPath("opensign.sign.opensign.bar")) bar->setScaleX(0);
  clip->setX(game.OFFSCREEN_LEFT);
  // If the stage ran from -100 to 740, this would be 840 and the sign would stand at 695. Both are
  // measured from the clip's left edge, which sits at OFFSCREEN_LEFT.
  offScreenX = game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT;
  if (opensign) opensign->setX(offScreenX - 145);
  for (const char* button : {"takeorder_bubble.clip.takeorder_btn", "takeorder_bubble.clip.takeorder_closer_btn"}) {
    listeners_.on(clip->findByPath(button), rt::events::kClick, [this] { clickTakeOrder(); });
  }
  hideTakeOrderBubble();
  setupHat();
}

// The owner calls destroy first.
OrderScreen::~OrderScreen() = default;

// Looks among the clip's direct children only and gives null for a missing layer, so each caller
// tests the result.
rt::DisplayObjectPtr OrderScreen::layer(const std::string& name) const {
  return clip ? clip->getChildByName(name) : nullptr;
}

void OrderScreen::setupHat() {
  if (clip && gameObj.userData) hat.setupHat(*clip, *gameObj.userData);
}

void OrderScreen::attachScreen() {
  // The parent test keeps a clip that is already on the stage from being added again.
  if (gameObj.gameStage && clip->parent() != gameObj.gameStage.get()) gameObj.gameStage->addChild(clip);
}

void OrderScreen::activateScreen() {
  attachScreen();
  if (gameObj.grillScreen) gameObj.grillScreen->removeAllBurgerHUDs();
  if (gameObj.hud) {
    if (auto chime = gameObj.hud->alertClip(GameHUD::Alert::doorChime)) {
      chime->setVisible(false);
      chime->stop();
    }
  }
  if (auto ribbon = layer("ribbon")) ribbon->setVisible(gameObj.userData && gameObj.userData->hasRibbon());
  // The sign opens on the day's first visit only.
  if (opensign && opensign->currentFrame() == 1) opensign->gotoAndPlay(2);
  hideTakeOrderBubble();
  // The bubble is worked out afresh on every activation: it shows only when the first customer in
  // the order line stands still there. One still walking gets none here.
  if (CustomerManager* manager = gameObj.customerManager.get(); manager && !manager->orderline.empty()) {
    const Customer& front = *manager->orderline.front();
    if (!front.isWalking && front.currentLine == Customer::ORDER_LINE) showTakeOrderBubble(front.isCloser);
  }
  // The idle wait in updateScreen counts from this moment, so each visit to the lobby starts it
  // over.
  timeEnteredStation = gameObj.controls ? gameObj.controls->gameplayTimer : 0;
  isActive = true;
  showWorker();
  if (gameObj.customerManager) gameObj.customerManager->updateCustomersForBonuses();
  testEndOfDay();
  gameObj.runGarbageCollection();
}

// Any worker name but "dwight" shows the other figure, and missing user data means "dwight". Both
// figures play the lean, the hidden one too; if either lacks the label, neither is touched.
void OrderScreen::showWorker() {
  const std::string worker = gameObj.userData ? gameObj.userData->whichCharacter : "dwight";
  auto dwight = partOf<rt::Clip>(clip, "dwight");
  auto loretta = partOf<rt::Clip>(clip, "loretta");
  if (!dwight || !loretta || !dwight->hasLabel("leanin") || !loretta->hasLabel("leanin")) {
    Tracer::error("Error Animating Dwight!");
    return;
  }
  dwight->setVisible(worker == "dwight");
  loretta->setVisible(worker != "dwight");
  dwight->gotoAndPlay("leanin");
  loretta->gotoAndPlay("leanin");
  hat.showView("front");
}

// Called from activateScreen alone, so the end of the day is noticed on entering the lobby.
// Without a customer manager the day does not end; without a ticket manager the tickets count as
// done. The station's music starts only when the day goes on.
void OrderScreen::testEndOfDay() {
  const CustomerManager* manager = gameObj.customerManager.get();
  const bool allServed = manager && manager->outOfCustomers(true);
  const bool noTickets = !gameObj.ticketManager || gameObj.ticketManager->outOfTickets();
  if (allServed && noTickets) {
    Tracer::log("End the Day!");
    if (gameObj.soundManager) gameObj.soundManager->playSound("endofday.wav");
    if (gameObj.hud) gameObj.hud->disableStationButtons();
    isWaitingToEnd = true;
    endingTimer = 0;
    return;
  }
  switchToMusicOf(gameObj, StationId::order);
  playFurniMusic();
}

void OrderScreen::deactivateScreen() {
  if (clip) clip->removeFromParent();
  // Turns the loops' volume down to 0 and leaves the channels themselves in place; the next
  // activation can raise it again.
  stopFurniMusic();
  isActive = false;
}

// Compares the number of customers so far with the day's lineup: with a lineup of 8, a total of 7
// leaves one to come and a total of 8 leaves none.
bool OrderScreen::customersRemain() const {
  const CustomerManager* manager = gameObj.customerManager.get();
  return manager && manager->totalCustomers < static_cast<int>(manager->customerLineup.size());
}

void OrderScreen::spawnEarly(const char* why) {
  if (why) Tracer::log(why);
  if (gameObj.customerManager) gameObj.customerManager->spawnCustomer();
}

// Takes one spawn interval for the next customer and one more for each after that. With a last
// spawn at 1000, an interval of 500, 3 to come and a day of 5000, closing is 1000 + 500 + 2 * 500
// = 2500, a share of 0.5. The result is capped at 1, and a day length of 0 or less gives 1.
double OrderScreen::predictedClosingShare(double lastSpawnTime, double spawnTiming, int stillToCome, double timePerDay) {
  const double closing = lastSpawnTime + spawnTiming + std::max(0, stillToCome - 1) * spawnTiming;
  return timePerDay > 0 ? std::min(1.0, closing / timePerDay) : 1.0;
}

void OrderScreen::updateSign() {
  const CustomerManager* manager = gameObj.customerManager.get();
  const double clock = gameObj.controls ? gameObj.controls->gameplayTimer : 0;
  auto bar = clip->findByPath("opensign.sign.opensign.bar");
  if (bar) bar->setScaleX(gameObj.timePerDay > 0 ? std::min(1.0, clock / gameObj.timePerDay) : 1.0);
  auto marker = clip->findByPath("opensign.sign.opensign.marker");
  if (!marker || !bar || !manager) return;
  const int stillToCome = static_cast<int>(manager->customerLineup.size()) - manager->totalCustomers;
  // The share is laid along the bar's full width from its left end: 0.5 of 80 puts the marker 40
  // points right of bar->x().
  marker->setX(bar->x() + predictedClosingShare(manager->lastSpawnTime, manager->spawnTiming, stillToCome, gameObj.timePerDay) *
                              signBarWidth);
}

// Only the idle check and the sign need the lobby to be active. The forced customer and the end of
// the day count on while another station is shown.
void OrderScreen::updateScreen() {
  const CustomerManager* manager = gameObj.customerManager.get();
  const bool laterDay = gameObj.userData && gameObj.userData->currentDay > 1;
  if (isActive) {
    const double clock = gameObj.controls ? gameObj.controls->gameplayTimer : 0;
    // The entry time is not renewed by a spawn: once the delay has passed, it is the order line
    // and the lineup that hold back the next early customer.
    if (laterDay && manager && clock - timeEnteredStation > forceCustomerDelay && manager->orderline.empty() &&
        customersRemain()) {
      spawnEarly(nullptr);
    }
    updateSign();
  }
  if (willForceCustomer) {
    clickForceCustomerTimer += 1;
    // The count rises before the test, so with a delay of 90 the 90th update after the deciding
    // press acts.
    if (clickForceCustomerTimer >= clickForceCustomerDelay) {
      willForceCustomer = false;
      // A customer who came meanwhile, or none left to come, drops it.
      if (gameObj.customerManager && gameObj.customerManager->orderline.empty() && customersRemain()) {
        spawnEarly(">> Force a customer!");
      }
    }
  }
  if (isWaitingToEnd) {
    endingTimer += 1;
    if (endingTimer >= endingTimerMax) {
      // Cleared before the transition starts, so the ending is asked for once. dayIsOver is set
      // ahead of the transition too.
      isWaitingToEnd = false;
      gameObj.dayIsOver = true;
      if (gameObj.hud) gameObj.hud->startTransition(StationId::ending);
    }
  }
}

LobbyLayout OrderScreen::lineLayout() const {
  return {.order = {orderLineTargetX, orderLineTargetY, orderLineScale},
          .leave = {leaveLineTargetX, leaveLineTargetY, leaveLineScale},
          .wait = {waitLineTargetX, waitLineTargetY, waitLineScale},
          .spacing = customerSpacing,
          .offScreenX = offScreenX};
}

// The pointers stay owned by furniItems. They go stale when the furniture step or destroy empties
// that list, so they must not be kept across a day's preparation.
std::vector<FurnitureItem*> OrderScreen::placedFurniture() const {
  std::vector<FurnitureItem*> items;
  for (const auto& item : furniItems) items.push_back(item.get());
  return items;
}

void OrderScreen::customerComing(bool lastOfDay) {
  clicksToStation = 0;
  if (!lastOfDay) return;
  if (auto sign = opensign ? std::dynamic_pointer_cast<rt::Clip>(opensign->getChildByName("sign")) : nullptr) {
    sign->gotoAndPlay(2);
  }
}

void OrderScreen::registerClickForForcing() {
  const CustomerManager* manager = gameObj.customerManager.get();
  const bool laterDay = gameObj.userData && gameObj.userData->currentDay > 1;
  // Presses don't count on the first day, while a forced customer is already pending, while
  // someone is in the order line, with three or more waiting for food, or when the lineup is used
  // up.
  if (!laterDay || willForceCustomer || !manager || !manager->orderline.empty() || manager->waitline.size() > 2 ||
      !customersRemain()) {
    return;
  }
  clicksToStation += 1;
  Tracer::log("Register Click for Forcing Customer (" + std::to_string(clicksToStation) + ")");
  if (clicksToStation >= clicksToForce) {
    Tracer::log(">> Will force a customer out!");
    clickForceCustomerTimer = 0;
    // With clicksToForce at 2 the second counted press gets here. The count starts over, and
    // further presses are ignored until the pending customer is dealt with.
    clicksToStation = 0;
    willForceCustomer = true;
  }
}

void OrderScreen::showTakeOrderBubble(bool isCloser) {
  // Reported before the bubble is looked up, so the training step counts even when the clip has no
  // bubble.
  TrainingRules::complete(gameObj, TrainingRules::Action::CustomerAtCounter);
  auto bubble = partOf<rt::Clip>(clip, "takeorder_bubble");
  if (!bubble) return;
  bubble->setVisible(true);
  if (auto normal = partOf<rt::Clip>(clip, "takeorder_bubble.clip.takeorder_btn")) normal->setVisible(!isCloser);
  if (auto closer = partOf<rt::Clip>(clip, "takeorder_bubble.clip.takeorder_closer_btn")) closer->setVisible(isCloser);
  // The frame and the visible button are set together, as both must match the kind of customer.
  if (auto look = partOf<rt::Clip>(clip, "takeorder_bubble.clip")) look->gotoAndStop(isCloser ? "closer" : "normal");
}

void OrderScreen::hideTakeOrderBubble() {
  if (auto bubble = partOf<rt::Clip>(clip, "takeorder_bubble")) bubble->setVisible(false);
}

bool OrderScreen::isTakeOrderBubbleShown() const {
  auto bubble = partOf<rt::Clip>(clip, "takeorder_bubble");
  return bubble && bubble->visible();
}

void OrderScreen::clickTakeOrder() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  clicksToStation = 0;
  hideTakeOrderBubble();
  TrainingRules::complete(gameObj, TrainingRules::Action::PressTakeOrder);
  if (GameHUD* hud = gameObj.hud.get()) {
    // Only these two context trainings end with the press; any other stays up.
    if (hud->whichContextTraining == "critic" || hud->whichContextTraining == "closer") hud->removeContextTraining();
    hud->startTransition(StationId::takeOrder);
  }
}

void OrderScreen::setMusicVolume(const std::string& tag, double volume) {
  const MusicItem* item = musicItem(tag);
  if (!item || !gameObj.soundManager) return;
  // An item whose channel is not set is skipped, as is a tag outside the music table.
  if (const SoundManager::Channel& track = (*gameObj.soundManager).*(item->track)) track->setVolume(volume);
}

void OrderScreen::playFurniMusic(const std::string& which) {
  if (!gameObj.userData) return;
  for (const MusicItem& item : MUSIC_ITEMS) {
    if (which != "all" && which != item.tag && which != item.shortName) continue;
    // Looking up a tag that has never been muted adds it as false, so an item plays unless it was
    // silenced.
    if (gameObj.userData->isFurniInLobby(item.tag) && !mutedMusic_[item.tag]) setMusicVolume(item.tag, 1);
  }
}

void OrderScreen::stopFurniMusic() {
  // Turns down every item, placed or not, and leaves mutedMusic_ alone, so playFurniMusic still
  // respects what the player silenced.
  for (const MusicItem& item : MUSIC_ITEMS) setMusicVolume(item.tag, 0);
}

void OrderScreen::toggleMusicMute(const std::string& tag) {
  const MusicItem* item = musicItem(tag);
  // Only the full tag toggles; a short name is found by musicItem but refused here, which keeps
  // the mute map keyed by tags.
  if (!item || tag != item->tag) return;
  const bool muted = !mutedMusic_[item->tag];
  mutedMusic_[item->tag] = muted;
  if (muted) {
    setMusicVolume(item->tag, 0);
  } else if (gameObj.userData && gameObj.userData->isFurniInLobby(item->tag)) {
    setMusicVolume(item->tag, 1);
  }
}

std::pair<int, int> OrderScreen::layerSize() const {
  const double u = gameObj.upscaleAmount;
  // Rounded up so that a fractional edge keeps its pixel: a scale of 1.33 gives 851.2 by 638.4,
  // hence 852 by 639.
  return {static_cast<int>(std::ceil(640 * u)), static_cast<int>(std::ceil(480 * u))};
}

std::shared_ptr<rt::Bitmap> OrderScreen::flattenLayer(const std::string& name) const {
  auto source = layer(name);
  if (!source) return nullptr;
  const double u = gameObj.upscaleAmount;
  const auto [width, height] = layerSize();
  auto pixels = std::make_shared<rt::BitmapData>(width, height, true, 0);
  // The layer's own area, whatever transform it has in the lobby.
  pixels->draw(*source, rt::Matrix::fromTransform(0, 0, u, u, 0), nullptr, true);
  auto picture = std::make_shared<rt::Bitmap>(pixels, true);
  // Undoes the enlargement on the stage: at a scale of 1.5 the 960 pixels are shown 640 points
  // wide, one picture pixel to one window pixel.
  picture->setScale(1 / u);
  return picture;
}

void OrderScreen::addFurni(const FurniData& data, int xtile, int ytile) {
  // Rows 0 and 1 have layers of their own; any other row value lands in the front layer.
  // Everything that isn't furniture goes on the wall, whatever its row.
  const char* name = data.type != FurniData::TYPE_FURNI ? "wall_layer"
                     : ytile == 0                        ? "floor0_layer"
                     : ytile == 1                        ? "floor1_layer"
                                                         : "floor2_layer";
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer(name));
  if (!holder) {
    // The wall and the back row went into the day's picture already.
    Tracer::error(std::string("The lobby has no ") + name + " for " + data.tag);
    return;
  }
  furniItems.push_back(std::make_unique<FurnitureItem>(gameObj, holder, data, xtile, ytile, false, true));
}

// Returns true while work is left. A call handles one step or a slice of one; the time limit
// reaches only the warming and the backdrop's drawing, while the furniture and the two floor
// pictures are each done in one go.
bool OrderScreen::prepareStationUpgrades(double milliseconds) {
  using Step = Preparation::Step;
  // A window resized while they were under way would leave pictures of
  // two sizes: they begin again for the new one.
  if (prepared_ && prepared_->upscale != gameObj.upscaleAmount) prepared_.reset();
  if (!prepared_) {
    prepared_ = std::make_unique<Preparation>();
    prepared_->upscale = gameObj.upscaleAmount;
  }
  Preparation& p = *prepared_;
  const LobbyPictureFrame frame = lobbyBackdropFrame(gameObj);
  auto warmLayer = [&](const char* name) {
    const auto [width, height] = layerSize();
    if (auto source = layer(name)) p.warmer.add(*source, frame.toPixels, width, height);
  };
  switch (p.step) {
    case Step::furniture: {
      // A restart after a resize comes through here as well, so the earlier round's items go
      // before the placement is read again.
      for (auto& item : furniItems) item->destroy();
      furniItems.clear();
      if (gameObj.userData && gameObj.gameData) {
        for (const LobbyPlacementRow& row : gameObj.userData->lobbyPlacement) {
          const FurniData* data = gameObj.gameData->getFurniFromTag(row.tag);
          // The save is an editable file: a row that names no poster or piece
          // of furniture stands for nothing that can be placed.
          if (!data || (data->type != FurniData::TYPE_FURNI && data->type != FurniData::TYPE_POSTER)) {
            Tracer::error("Lobby placement names no poster or furniture: " + row.tag);
            continue;
          }
          addFurni(*data, static_cast<int>(row.x), static_cast<int>(row.y));
        }
      }
      // Gathered after addFurni has filled these layers, so that the posters and the back row
      // become part of the backdrop.
      std::vector<rt::DisplayObjectPtr> moved;
      for (const char* name : {"wall_layer", "floor0_layer"}) {
        if (auto l = layer(name)) moved.push_back(l);
      }
      p.backdrop = lobbyBackdropClip(gameObj, moved);
      if (p.backdrop) p.warmer.add(*p.backdrop, frame.toPixels, frame.width, frame.height);
      p.step = Step::warmBackdrop;
      return true;
    }
    case Step::warmBackdrop:
      if (p.warmer.step(milliseconds)) return true;
      // Its masked floor and walls cost a frame's time each to put together.
      if (p.backdrop) p.drawing = std::make_unique<rt::PiecewiseDraw>(lobbyBackdropPixels(gameObj), *p.backdrop, frame.toPixels);
      p.step = Step::drawBackdrop;
      return true;
    case Step::drawBackdrop:
      if (p.drawing && p.drawing->step(milliseconds)) return true;
      // Taken only once the drawing reports no more work. The drawing is then dropped before the
      // clip it was made from.
      if (p.drawing) p.backdropPicture = lobbyPicture(gameObj, p.drawing->target());
      p.drawing.reset();
      p.backdrop.reset();
      warmLayer("floor1_layer");
      p.step = Step::warmMiddle;
      return true;
    case Step::warmMiddle:
      if (!p.warmer.step(milliseconds)) p.step = Step::drawMiddle;
      return true;
    case Step::drawMiddle:
      // The front layer is queued only after the middle one is drawn, so the warmer holds one
      // picture's parts at a time.
      p.middlePicture = flattenLayer("floor1_layer");
      warmLayer("floor2_layer");
      p.step = Step::warmFront;
      return true;
    case Step::warmFront:
      if (!p.warmer.step(milliseconds)) p.step = Step::drawFront;
      return true;
    case Step::drawFront:
      p.frontPicture = flattenLayer("floor2_layer");
      // The pictures stand in for the pieces from now on.
      for (auto& item : furniItems) item->destroy();
      p.step = Step::done;
      return false;
    case Step::done: return false;
  }
  return false;
}

void OrderScreen::initStationUpgrades() {
  // What is not ready yet is done now, all of it.
  while (prepareStationUpgrades(1e9)) {
  }
  // Not null here: the loop has called prepareStationUpgrades at least once, which creates the
  // preparation and keeps it at `done`.
  Preparation& p = *prepared_;
  // The previous picture is released before the new one takes its place in the same member.
  releasePicture(backdropBitmap);
  backdropBitmap = std::move(p.backdropPicture);
  if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer("backdrop_holder")); holder && backdropBitmap) {
    holder->addChild(backdropBitmap);
  }
  releasePicture(middleBitmap);
  releasePicture(frontBitmap);
  middleBitmap = std::move(p.middlePicture);
  frontBitmap = std::move(p.frontPicture);
  // The pairs hold pointers to the members, so the test below sees whether a picture was made; a
  // layer that could not be flattened gets none.
  for (auto [bitmap, name] : {std::pair{&middleBitmap, "floor1_layer"}, {&frontBitmap, "floor2_layer"}}) {
    auto target = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer(name));
    if (target && *bitmap) target->addChild(*bitmap);
  }
  // A later day's start makes its own.
  prepared_.reset();
}

void OrderScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The button listeners go first, so no press can reach a screen that is being taken apart.
  listeners_.clear();
  hat.remove();
  prepared_.reset();
  releasePicture(backdropBitmap);
  releasePicture(middleBitmap);
  releasePicture(frontBitmap);
  for (auto& item : furniItems) item->destroy();
  furniItems.clear();
  if (clip) clip->removeFromParent();
  // With these three flags down, a later updateScreen finds nothing to do.
  isActive = false;
  isWaitingToEnd = false;
  willForceCustomer = false;
}

}  // namespace varovaZadi
