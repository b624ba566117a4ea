/*
 * Plays one round of skee-ball as a run of phases, with updateScreen as the frame loop. clickPower
 * freezes the meter and turns its power into a landing height for a new flight, and clickLaunch
 * sends that flight up the lane. From the power press on, moveBall steps the flight, acts on the
 * event it reports and copies its position to the ball clip. A catch at the wall fills in skuToWin
 * and amountToWin, but the game finishes only when the flight reports fellOut.
 */
#include "varovaZadi/screens/MiniGameSkeeball.h"

#include <algorithm>
#include <cmath>

#include "clips/minigames/SkeeballSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {

constexpr double SWIRL_TURN = 1;

rt::ClipPtr insideOf(const rt::ClipPtr& hole) { return partOf<rt::Clip>(hole, "swirl.inside"); }

}  // namespace

MiniGameSkeeball::MiniGameSkeeball(MiniGameHost& host, rt::ContainerPtr holder)
    : MiniGame(host, std::move(holder), TYPE_SKEEBALL) {
  setupScreen();
}

// A virtual call in a destructor runs this class's own version; tornDown_ makes it harmless if
// destroy was already called.
MiniGameSkeeball::~MiniGameSkeeball() { destroy(); }

void MiniGameSkeeball::setupScreen() {
  registerSkeeballSymbols(rt::SymbolLibrary::shared());
  showGameClip(SYMBOL, TITLE);
  // The meter must exist before decideDifficulty, which sets its speed and skips that step when
  // there is no meter.
  meter_ = std::make_unique<MiniGamePowerMeter>(std::vector<rt::ContainerPtr>{
      partOf<rt::DisplayObjectContainer>(clip, "lights_left"), partOf<rt::DisplayObjectContainer>(clip, "lights_right")});
  listeners_.on(partOf(clip, "power_btn"), rt::events::kMouseDown, [this] { clickPower(); });
  listeners_.on(partOf(clip, "launch_btn"), rt::events::kMouseDown, [this] { clickLaunch(); });
  // The level comes before the holes because layout() is looked up by whichDifficulty.
  decideDifficulty();
  setupHoles();
  showButtons(true, false);
  if (SoundManager* sounds = screen.gameModule().soundManager.get()) {
    meterSound = sounds->playSound("minigame_powermeter.wav", true);
  }
}

void MiniGameSkeeball::decideDifficulty() {
  // The draw is taken only once every prize is owned.
  const int owned = prizesOwned();
  whichDifficulty = SkeeballRules::level(owned, owned < MiniGamePrizeList::SIZE ? 0 : draw());
  ballAimSpeed = SkeeballRules::aimSpeed(whichDifficulty);
  if (meter_) meter_->meter.speed = SkeeballRules::powerStep(whichDifficulty);
}

void MiniGameSkeeball::setupHoles() {
  // Clearing the old holes first lets a second call replace the set instead of adding to it.
  takeDownParts();
  for (const SkeeballHole& spot : layout()) {
    // Kept in step with the layout even when a clip is missing.
    holes.push_back(createHole(spot.sizeFrame, spot.x, spot.y, spot.prize));
  }
}

// Returns null only when the hole symbol cannot be made; a missing inner part is skipped and the
// hole is still returned.
rt::ClipPtr MiniGameSkeeball::createHole(int sizeFrame, double x, double y, int prize) {
  rt::ClipPtr hole = rt::SymbolLibrary::shared().createClip(HOLE_SYMBOL);
  if (!hole) return nullptr;
  rt::ClipPtr inside = insideOf(hole);
  const int looks = inside ? std::max(1, inside->totalFrames()) : 1;
  // Frames count from 1, so a draw picks one of 1 to looks. With 5 looks, a draw of 0.5 gives
  // floor(2.5) = 2 and frame 3; the min keeps a draw of exactly 1 on frame 5 instead of 6.
  const int look = 1 + std::min(looks - 1, static_cast<int>(std::floor(draw() * looks)));
  hole->gotoAndStop(sizeFrame);
  auto swirl = partOf(hole, "swirl");
  auto mask = partOf<rt::Clip>(hole, "swirlmask");
  // The mask takes the same size frame as the hole, so the swirl is cut to the hole's own size.
  if (mask) mask->gotoAndStop(sizeFrame);
  if (swirl && mask) swirl->setMask(mask);
  if (auto label = partOf<rt::Clip>(hole, "prizelabel")) {
    // A prize of 0 marks the star hole: it shows the star and no amount. Other labels share the
    // look frame of the swirl's inside, so the two match.
    const bool star = prize == 0;
    if (auto mark = partOf(label, "star")) mark->setVisible(star);
    if (auto amount = partOf<rt::TextField>(label, "amount_txt")) amount->setText(star ? "" : std::to_string(prize));
    label->gotoAndStop(star ? STAR_LABEL_FRAME : look);
  }
  if (inside) inside->gotoAndStop(look);
  hole->setPosition(x, y);
  if (auto holder = partOf<rt::DisplayObjectContainer>(clip, "holeholder")) holder->addChild(hole);
  return hole;
}

// The meter steps only before the power press, but its lights are drawn on every frame, so the
// chosen power stays on show while the ball moves.
void MiniGameSkeeball::updateScreen() {
  if (!clip || !meter_) return;
  ++gameTimer;
  if (isSettingPower()) meter_->meter.step();
  meter_->showLights();
  if (isAimingBall() || isLaunching()) moveBall();
  turnSwirls();
}

void MiniGameSkeeball::moveBall() {
  switch (flight.step()) {
    case SkeeballFlight::Event::jumped:
      // The ball moves from the front holder to the back one as it leaves the lane.
      if (auto back = partOf<rt::DisplayObjectContainer>(clip, "backholder"); back && ball) back->addChild(ball);
      break;
    case SkeeballFlight::Event::reachedWall:
      checkForHittingHole();
      break;
    case SkeeballFlight::Event::fellOut:
      // Leaving the launching phase before finish stops later frames from stepping the flight
      // again.
      phase = Phase::over;
      finish();
      break;
    case SkeeballFlight::Event::none:
      break;
  }
  if (!ball) return;
  // Copied after the event is handled, so a bounce or a catch that changes the flight shows in the
  // same frame.
  ball->setPosition(flight.x, flight.y);
  ball->setScale(flight.scale);
}

void MiniGameSkeeball::turnSwirls() {
  for (size_t i = 0; i < holes.size(); ++i) {
    rt::ClipPtr inside = insideOf(holes[i]);
    if (!inside) continue;
    // The hole that caught the ball turns twice as fast. hitWhichHole starts at -1, so no hole
    // matches before a catch.
    const double turn = static_cast<int>(i) == hitWhichHole ? 2 * SWIRL_TURN : SWIRL_TURN;
    inside->setRotation(inside->rotation() + turn);
  }
}

void MiniGameSkeeball::clickPower() {
  if (!isSettingPower() || !clip) return;
  // Leaving settingPower both blocks a second press and stops the meter, so currentPower() below
  // reads the value the player stopped on.
  phase = Phase::aiming;
  wallTargetY = SkeeballRules::wallTargetY(currentPower());
  flight = SkeeballFlight(ballAimSpeed, wallTargetY);
  ball = rt::SymbolLibrary::shared().createClip(BALL_SYMBOL);
  if (ball) {
    ball->setPosition(flight.x, flight.y);
    ball->gotoAndStop(1);
    if (auto front = partOf<rt::DisplayObjectContainer>(clip, "frontholder")) front->addChild(ball);
  }
  showButtons(false, true);
  playSound("press_machine_button.wav");
  if (meterSound) meterSound->stop();
  meterSound.reset();
}

void MiniGameSkeeball::clickLaunch() {
  if (!isAimingBall() || !clip) return;
  phase = Phase::launching;
  flight.launch();
  if (ball) ball->gotoAndPlay(2);
  showButtons(false, false);
  playSound("press_machine_button.wav");
  playSound("minigame_balllaunch.wav");
}

void MiniGameSkeeball::checkForHittingHole() {
  // The result is an index into the layout, negative for a miss. A miss leaves hitWhichHole and
  // the winnings as they were and only changes the course of the flight.
  const int caught = SkeeballRules::catchingHole(layout(), flight.x, flight.y, flight.scale);
  if (caught < 0) {
    if (auto burst = partOf<rt::Clip>(clip, "hitwall")) {
      burst->setPosition(flight.x, flight.y);
      burst->gotoAndPlay(1);
    }
    flight.bounceOffWall();
    playSound("minigame_ballhitwall.wav");
    return;
  }
  hitWhichHole = caught;
  const SkeeballHole& spot = layout()[static_cast<size_t>(caught)];
  // The same index finds the clip, since setupHoles adds one entry per layout spot.
  const rt::ClipPtr& hole = holes[static_cast<size_t>(caught)];
  if (auto blinker = partOf<rt::Clip>(hole, "swirl.inside.blinker")) blinker->gotoAndPlay(2);
  if (auto label = partOf(hole, "prizelabel")) label->setVisible(false);
  auto swirl = partOf<rt::DisplayObjectContainer>(hole, "swirl");
  // As a child of the swirl the ball turns with it, and the position moveBall sets is now relative
  // to the swirl.
  if (swirl && ball) swirl->addChild(ball);
  flight.enterHole(spot.x, spot.y);
  checkSuccess();
}

void MiniGameSkeeball::checkSuccess() {
  playSound("blenderball_blend.wav");
  // The index is checked here too because this method is public and can be called before any
  // catch; the answer is then no winnings.
  if (hitWhichHole < 0 || hitWhichHole >= static_cast<int>(layout().size())) {
    skuToWin.clear();
    amountToWin = 0;
    return;
  }
  const SkeeballHole& spot = layout()[static_cast<size_t>(hitWhichHole)];
  if (spot.isStar()) {
    awardTopPrize();
  } else {
    skuToWin = "tips";
    amountToWin = spot.prize;
  }
}

void MiniGameSkeeball::playSound(const std::string& name) {
  if (SoundManager* sounds = screen.gameModule().soundManager.get()) sounds->playSound(name);
}

void MiniGameSkeeball::showButtons(bool power, bool launch) {
  if (auto button = partOf(clip, "power_btn")) button->setVisible(power);
  if (auto button = partOf(clip, "launch_btn")) button->setVisible(launch);
}

void MiniGameSkeeball::takeDownParts() {
  for (const rt::ClipPtr& hole : holes) {
    // An entry is null where createHole could not make its clip.
    if (hole) hole->removeFromParent();
  }
  holes.clear();
}

void MiniGameSkeeball::destroy() {
  if (tornDown_) return;
  tornDown_ = true;
  // The meter sound is still held here if the game closes before the power press.
  if (meterSound) meterSound->stop();
  meterSound.reset();
  // The listeners go before the ball and the meter, so no press can arrive while those are being
  // taken down.
  listeners_.clear();
  if (ball) ball->removeFromParent();
  ball.reset();
  takeDownParts();
  meter_.reset();
  MiniGame::destroy();
}

}  // namespace varovaZadi
