/*
 * Plays one spin of the sauce wheel. Until the press, updateScreen runs the power meter; clickSpin
 * then turns the power into a sauce and builds a new WheelSpin aimed at it. From there stepSpin
 * advances the spin each frame and acts on the step it returns, so sounds, payout, squirt and
 * finish all follow the spin's own count. The result is settled at the press, and the turning only
 * shows it.
 */
#include "varovaZadi/screens/MiniGameWheel.h"

#include <string>

#include "api/utils/Tracer.h"
#include "clips/minigames/WheelSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// Both workers get every animation, but setupScreen leaves only one of them visible.
constexpr const char* WORKERS[] = {"dwight", "loretta"};

}  // namespace

MiniGameWheel::MiniGameWheel(MiniGameHost& host, rt::ContainerPtr holder)
    : MiniGame(host, std::move(holder), MiniGame::TYPE_WHEEL) {
  setupScreen();
}

MiniGameWheel::~MiniGameWheel() { destroy(); }

SoundManager* MiniGameWheel::sounds() const { return screen.gameModule().soundManager.get(); }

void MiniGameWheel::setupScreen() {
  registerWheelSymbols(rt::SymbolLibrary::shared());
  showGameClip(SYMBOL, TITLE);
  meter_ = std::make_unique<MiniGamePowerMeter>(std::vector<rt::ContainerPtr>{partOf<rt::DisplayObjectContainer>(clip, "lights")});
  // Must follow the making of the meter, since it only sets that meter's speed.
  decideDifficulty();
  listeners_.on(partOf(clip, "spin_btn"), rt::events::kMouseDown, [this] { clickSpin(); });
  parkSquirt();
  const UserData* user = screen.gameModule().userData.get();
  // Missing user data, or any character other than dwight, falls back to loretta.
  const std::string shown = user && user->whichCharacter == "dwight" ? "dwight" : "loretta";
  for (const char* worker : WORKERS) {
    if (auto figure = partOf(clip, worker)) figure->setVisible(shown == worker);
  }
  playFigures("stand", "stand");
  setupHat();
  if (SoundManager* s = sounds()) meterSound = s->playSound("minigame_powermeter.wav", true);
}

void MiniGameWheel::decideDifficulty() {
  if (meter_) meter_->meter.speed = WheelRules::meterSpeed(prizesOwned());
}

void MiniGameWheel::setupHat() {
  const UserData* user = screen.gameModule().userData.get();
  if (!clip || !user) return;
  if (hat_.setupHat(*clip, *user)) hat_.showView("front");
}

void MiniGameWheel::updateScreen() {
  if (!clip || !meter_) return;
  ++gameTimer;
  // The meter stands still once the wheel spins, but its lights go on showing the chosen power.
  if (!isSpinning) meter_->meter.step();
  meter_->showLights();
  if (isSpinning) stepSpin();
}

void MiniGameWheel::stepSpin() {
  const WheelSpin::Step step = spin.step();
  if (auto wheel = partOf(clip, "wheel")) wheel->setRotation(spin.rotation);
  auto squirt = partOf<rt::Clip>(clip, "squirt");
  switch (step) {
    case WheelSpin::Step::firstTurn:
      if (SoundManager* s = sounds()) s->playSound("minigame_spinwheel.wav");
      break;
    case WheelSpin::Step::stop:
      if (squirt) {
        // The squirt clip has a frame for each sauce, picked by the sauce's number. It is moved
        // from its parked place to the start of its fall before the payout.
        squirt->gotoAndStop(selectedWhichSauce);
        squirt->setY(WheelSpin::SQUIRT_START_Y);
      }
      // The winnings are set when the wheel stops, well before the end step calls finish.
      checkSuccess();
      break;
    case WheelSpin::Step::squirt:
      if (squirt) squirt->setY(spin.squirtY());
      break;
    case WheelSpin::Step::end:
      parkSquirt();
      finish();
      break;
    default:
      break;
  }
}

void MiniGameWheel::clickSpin() {
  if (isSpinning || !meter_) return;
  if (auto button = partOf(clip, "spin_btn")) button->setVisible(false);
  PowerMeter& power = meter_->meter;
  // The power is a reference into the meter, so raising 0 to 1 also reaches the lights and the
  // log.
  if (power.power == 0) power.power = 1;
  // With 18 degrees to a sauce, power 50 is half a turn, or 180 degrees, and picks sauce 10.
  selectedWhichSauce = WheelRules::sauceForPower(power.power);
  spin = WheelSpin(WheelRules::targetRotation(selectedWhichSauce));
  // The logged angle is only the sauce's share; the real target also includes the turning done
  // before the wheel slows.
  const int degrees = static_cast<int>(WheelRules::DEGREES_PER_SAUCE) * selectedWhichSauce;
  Tracer::log("Power = " + std::to_string(power.power) + ". Target Rotation: " + std::to_string(degrees) + " (Sauce " +
              std::to_string(selectedWhichSauce) + ")");
  // Set last among the spin's values, so stepSpin finds the new target ready; it also shuts out a
  // second press.
  isSpinning = true;
  for (const char* worker : WORKERS) {
    if (auto figure = partOf<rt::Clip>(clip, worker)) figure->gotoAndPlay("spinwheel");
  }
  if (SoundManager* s = sounds()) s->playSound("press_machine_button.wav");
  if (meterSound) meterSound->stop();
  meterSound.reset();
}

void MiniGameWheel::checkSuccess() {
  const SaucePrize& prize = WheelRules::prizeOf(selectedWhichSauce);
  if (prize.topPrize) {
    awardTopPrize();
  } else {
    skuToWin = "tips";
    amountToWin = prize.tipsCents;
  }
  playFigures(std::string(prize.reaction.workers), std::string(prize.reaction.host));
  if (SoundManager* s = sounds()) s->playSound(std::string(prize.reaction.sound));
}

void MiniGameWheel::playFigures(const std::string& workers, const std::string& host) {
  for (const char* worker : WORKERS) {
    if (auto figure = partOf<rt::Clip>(clip, worker)) figure->gotoAndPlay(workers);
  }
  if (auto magnifo = partOf<rt::Clip>(clip, "magnifo")) magnifo->gotoAndPlay(host);
}

void MiniGameWheel::parkSquirt() {
  if (auto squirt = partOf(clip, "squirt")) squirt->setY(SQUIRT_PARKED_Y);
}

void MiniGameWheel::destroy() {
  if (tornDown_) return;
  tornDown_ = true;
  // Still held only when the game closes before the spin button was pressed.
  if (meterSound) meterSound->stop();
  meterSound.reset();
  hat_.remove();
  listeners_.clear();
  meter_.reset();
  MiniGame::destroy();
}

}  // namespace varovaZadi
