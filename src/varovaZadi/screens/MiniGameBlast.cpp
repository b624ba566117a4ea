/*
 * Runs the bread shooting game as a sequence of frames: an intro, rounds with a pause after each,
 * then an outro that reports the result. updateScreen() counts frames and picks the phase from
 * isIntro and isOutro, while clickScreen() arrives on a press and changes the same breadState,
 * totalHit and shotsRemaining. BlastBread holds a bread's motion, and the methods here copy it
 * onto four pictures per bread, of which the projected flat pair is shown in flight.
 * checkSuccess() must settle the prize before the outro, since the next frame hands it to the
 * host.
 */
#include "varovaZadi/screens/MiniGameBlast.h"

#include <cmath>

#include "clips/minigames/BlastSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/MiniGameLevel.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {

using R = BlastRules;

std::string numbered(const char* stem, int k) { return stem + std::to_string(k); }

std::string shotsText(int shots) { return shots == 1 ? "1 shot" : std::to_string(shots) + " shots"; }

}  // namespace

// Level 1 is a start value that decideDifficulty() replaces; it stays if the clip can't be made,
// because setupScreen() then returns early. setupScreen() can run here since every member is
// already initialised when the constructor's body starts.
MiniGameBlast::MiniGameBlast(MiniGameHost& host, rt::ContainerPtr holder)
    : MiniGame(host, std::move(holder), MiniGame::TYPE_BLAST), tuning(R::tuning(1)) {
  setupScreen();
}

// The base destructor does not call destroy(), so this call takes the clip down if the host has
// not. Inside a destructor it resolves to this class's version.
MiniGameBlast::~MiniGameBlast() { destroy(); }

BlastProjection MiniGameBlast::projection() const { return BlastProjection(screen.gameModule().perspective); }

void MiniGameBlast::playSound(const std::string& name) const {
  if (SoundManager* s = screen.gameModule().soundManager.get()) s->playSound(name);
}

void MiniGameBlast::setText(const std::string& path, const std::string& words) const {
  if (auto field = partOf<rt::TextField>(clip, path)) field->setText(words);
}

void MiniGameBlast::playCompanions(const std::string& label) const {
  for (const char* companion : {"cookie", "pickle"}) {
    if (auto figure = partOf<rt::Clip>(clip, companion)) figure->gotoAndPlay(label);
  }
}

void MiniGameBlast::showShots(int shown) const {
  for (int k = 0; k < R::MAX_SHOTS; ++k) {
    if (auto icon = partOf(clip, numbered("shot_", k))) icon->setVisible(k < shown);
  }
}

// Adding the part as the holder's newest child puts it in front of the others there, or carries it
// over from another holder.
void MiniGameBlast::moveOnTop(const rt::DisplayObjectPtr& part, const std::string& holder) const {
  auto target = partOf<rt::DisplayObjectContainer>(clip, holder);
  if (part && target) target->addChild(part);
}

void MiniGameBlast::setupScreen() {
  registerBlastSymbols(rt::SymbolLibrary::shared());
  showGameClip(SYMBOL, TITLE);
  if (!clip) return;
  clip->setScale(1 / R::UPSCALE);
  decideDifficulty();
  for (int n = 0; n < R::TOTAL_BREADS; ++n) {
    const int k = n + 1;
    breads[n] = partOf(clip, numbered("bread", k));
    shadows[n] = partOf(clip, numbered("shadow", k));
    standins[n] = partOf(clip, numbered("standin", k));
    standinshadows[n] = partOf(clip, numbered("shadowstandin", k));
    moveOnTop(shadows[n], "shadowholder");
    moveOnTop(breads[n], "topholder");
    moveOnTop(standins[n], "standin_topholder");
    moveOnTop(standinshadows[n], "shadowholder");
  }
  for (const char* holder : {"topholder", "backholder"}) {
    if (auto part = partOf(clip, holder)) part->setVisible(false);
  }
  if (auto shadowHolder = partOf(clip, "shadowholder")) shadowHolder->setMask(partOf(clip, "shadowmask"));
  listeners_.on(clip, rt::events::kMouseDown, [this] { clickScreen(); });
  startIntro();
}

void MiniGameBlast::decideDifficulty() {
  whichDifficulty = varovaZadi::decideDifficulty(type, prizesOwned(), 0);
  tuning = R::tuning(whichDifficulty);
  shotsPerRound = tuning.shotsPerRound;
  needToHit = tuning.needToHit;
  // A tuning with no fixed bread picks one by chance, and only then is a random number used up.
  whichBread = std::string(tuning.whichBread.empty() ? R::breadFor(tuning, draw()) : tuning.whichBread);
}

void MiniGameBlast::startIntro() {
  for (int k = 0; k < R::MAX_TO_HIT; ++k) {
    if (auto icon = partOf<rt::Clip>(clip, numbered("icon_", k))) {
      icon->gotoAndStop(whichBread + "_unearned");
      icon->setVisible(false);
    }
  }
  showShots(0);
  for (int n = 0; n < R::TOTAL_BREADS; ++n) {
    for (const char* half : {"top", "bottom"}) {
      if (auto part = partOf<rt::Clip>(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(breads[n]), half)) {
        part->gotoAndStop(whichBread);
      }
    }
    for (const auto& picture : {shadows[n], standins[n], standinshadows[n]}) {
      if (auto c = std::dynamic_pointer_cast<rt::Clip>(picture)) c->gotoAndStop(whichBread);
    }
  }
  setText("shots_txt", shotsText(shotsPerRound));
  setText("round_txt", "Round 1 of " + std::to_string(R::MAX_ROUNDS));
  setText("hit_txt", "Hit 0");
  playCompanions("walk");
  const UserData* user = screen.gameModule().userData.get();
  const bool dwight = user && user->whichCharacter == "dwight";
  if (auto cookie = partOf(clip, "cookie")) cookie->setVisible(dwight);
  if (auto pickle = partOf(clip, "pickle")) pickle->setVisible(!dwight);
  isIntro = true;
  gameTimer = 0;
  if (auto inside = partOf<rt::Clip>(clip, "panel.inside")) inside->gotoAndStop(whichBread);
  setText("panel.inside.amount_txt", std::to_string(needToHit));
  if (auto panel = partOf<rt::Clip>(clip, "panel")) panel->gotoAndPlay("show");
  resetBreads(-1);
}

// Clears only what belongs to one round: totalHit carries over, so the hits of all rounds count
// towards needToHit.
void MiniGameBlast::startRound() {
  hasFiredBread = false;
  missedOne = false;
  shotsRemaining = shotsPerRound;
  showShots(shotsPerRound);
  setText("shots_txt", shotsText(shotsPerRound));
  setText("round_txt", "Round " + std::to_string(whichRound) + " of " + std::to_string(R::MAX_ROUNDS));
  playSound("minigame_reloadgun.wav");
  resetBreads(-1);
}

void MiniGameBlast::resetBreads(int which) {
  const BlastProjection view = projection();
  const double f = view.focalLength();
  for (int n = 0; n < R::TOTAL_BREADS; ++n) {
    if (which >= 0 && which != n) continue;
    BlastBread& bread = breadState[n];
    BlastBread::Draws draws;
    // Separate statements fix the order in which the random source is used; as function arguments
    // the four draws could be evaluated in any order.
    draws.speed = draw();
    draws.jump = draw();
    draws.x = draw();
    draws.delay = draw();
    bread.reset(tuning, draws);
    if (breads[n]) {
      breads[n]->setPosition(bread.x, bread.y);
      breads[n]->setZ(bread.z);
      breads[n]->setRotationX(bread.tilt);
      breads[n]->setRotation(bread.spin);
    }
    if (shadows[n]) {
      shadows[n]->setX(bread.x);
      shadows[n]->setZ(bread.z);
    }
    moveOnTop(breads[n], "topholder");
    moveOnTop(standins[n], "standin_topholder");
    // Not divided into stage points: both wait below the stage until launch.
    const double waitScale = f / (f + R::START_Z);
    if (const auto& flat = standins[n]) {
      const rt::Point p = view.project(bread.x, R::GROUND_LEVEL, R::START_Z);
      flat->setPosition(p.x, p.y);
      flat->setScale(waitScale);
      flat->setRotation(bread.spin);
    }
    if (const auto& flat = standinshadows[n]) {
      const rt::Point p = view.project(bread.x, R::SHADOW_PLANE_Y, R::START_Z);
      flat->setPosition(p.x, p.y);
      flat->setScale(waitScale);
    }
  }
}

void MiniGameBlast::updateScreen() {
  ++gameTimer;
  if (!clip) return;
  // The reveal test below has no upper limit, so it comes second; placed first it would keep
  // taking the frames and hold back the start.
  if (isIntro && gameTimer >= R::DELAY_START_TIMER) {
    isIntro = false;
    startRound();
  } else if (isIntro && gameTimer >= R::REVEAL_START_TIMER) {
    const int icon = R::iconRevealedAt(gameTimer, needToHit);
    if (icon >= 0) {
      if (auto part = partOf(clip, numbered("icon_", icon))) part->setVisible(true);
    }
  } else if (!isIntro && !isOutro) {
    updateBreads();
  } else if (isOutro && !isFinished) {
    // Reached on the frame after endOfRoundStep() set isOutro; the flag keeps later frames out of
    // this branch.
    isFinished = true;
    finish();
  }
}

void MiniGameBlast::placeFlying(int n) {
  const BlastBread& bread = breadState[n];
  const BlastProjection view = projection();
  if (breads[n]) {
    breads[n]->setPosition(bread.x, bread.y);
    breads[n]->setZ(bread.z);
    breads[n]->setRotationX(bread.tilt);
    breads[n]->setVisible(false);
  }
  if (const auto& flat = standins[n]) {
    const rt::Point p = view.project(bread.x, bread.y, bread.z);
    const double s = view.depthScale(bread.z);
    flat->setPosition(p.x / R::UPSCALE, p.y / R::UPSCALE);
    flat->setScaleX(R::standinScaleX(s));
    flat->setScaleY(R::standinScaleY(s, bread.tilt));
    flat->setVisible(true);
  }
  // The shadow recedes a third as far as the bread: with the bread at z 300 it lies at 100.
  const double shadowZ = bread.z / 3;
  const double g = R::shadowScale(bread.y);
  if (const auto& shadow = shadows[n]) {
    shadow->setZ(shadowZ);
    shadow->setX(bread.x);
    shadow->setScale(g);
    shadow->setVisible(false);
  }
  if (const auto& flat = standinshadows[n]) {
    const rt::Point p = view.project(bread.x, R::SHADOW_PLANE_Y, shadowZ);
    flat->setPosition(p.x / R::UPSCALE, p.y / R::UPSCALE);
    flat->setScale(R::standinShadowScale(g, view.depthScale(shadowZ)));
    flat->setVisible(true);
  }
}

// Copies the bread's state as it stands, so the bread must be parked first; clickScreen() calls
// park() just before. The flat pictures are moved by x alone and keep their last y and scale.
void MiniGameBlast::parkPictures(int n) {
  const BlastBread& bread = breadState[n];
  if (breads[n]) {
    breads[n]->setPosition(bread.x, bread.y);
    breads[n]->setZ(bread.z);
  }
  if (shadows[n]) {
    shadows[n]->setX(bread.x);
    shadows[n]->setZ(bread.z);
  }
  if (standins[n]) standins[n]->setX(R::PARKED_FLAT_X);
  if (standinshadows[n]) standinshadows[n]->setX(R::PARKED_FLAT_X);
}

void MiniGameBlast::updateBreads() {
  for (int n = 0; n < R::TOTAL_BREADS; ++n) {
    BlastBread& bread = breadState[n];
    const bool wasInBack = bread.inBack;
    const BlastBread::Step step = bread.fly();
    if (step == BlastBread::Step::idle) continue;
    hasFiredBread = true;
    if (step == BlastBread::Step::launched) playSound("minigame_launchbread.wav");
    if (step == BlastBread::Step::fellOut) {
      missedOne = true;
      parkPictures(n);
      continue;
    }
    placeFlying(n);
    // Setting inBack keeps later frames of the flight from moving the pictures again. They stay in
    // the back holders until resetBreads() returns them to the front ones.
    if (!wasInBack && bread.pastSwitchDepth()) {
      bread.inBack = true;
      moveOnTop(breads[n], "backholder");
      moveOnTop(standins[n], "standin_backholder");
    }
  }
  orderByDepth();
  endOfRoundStep();
}

// The bread with the larger z goes behind the other; equal depths pick bread 1. The reordering
// happens within that picture's current holder, so it settles the two only while they share one.
void MiniGameBlast::orderByDepth() {
  const int farther = breadState[0].z > breadState[1].z ? 0 : 1;
  const auto& flat = standins[farther];
  if (!flat) return;
  if (auto* holder = flat->parent()) holder->sendToBack(flat.get());
}

// Called on every frame of play but acts only once both breads are finished. The first such frame
// starts the pause, the following ones count it, and the one that reaches DELAY_BETWEEN_ROUNDS
// moves on. Another round needs both hits and rounds to fall short: with needToHit 5, 4 hits after
// round 3 lead to round 4, while 5 hits end the game.
void MiniGameBlast::endOfRoundStep() {
  if (!breadState[0].finished || !breadState[1].finished) return;
  if (!isBetweenRounds) {
    isBetweenRounds = true;
    delayBetweenTimer = 0;
    if (missedOne) playCompanions("laugh");
    return;
  }
  if (++delayBetweenTimer < R::DELAY_BETWEEN_ROUNDS) return;
  isBetweenRounds = false;
  if (totalHit < needToHit && whichRound < R::MAX_ROUNDS) {
    ++whichRound;
    startRound();
    return;
  }
  checkSuccess();
  isOutro = true;
}

void MiniGameBlast::updateBreadIcons() {
  // Both breads can be hit in one round, so the hits may pass the target: going from 4 to 6 with a
  // target of 5 still turns only 5 icons.
  for (int k = 0; k < needToHit && k < totalHit && k < R::MAX_TO_HIT; ++k) {
    if (auto icon = partOf<rt::Clip>(clip, numbered("icon_", k))) icon->gotoAndStop(whichBread + "_earned");
  }
}

rt::Point MiniGameBlast::projectedBread(int n) const {
  const BlastBread& bread = breadState[n];
  return projection().project(bread.x, bread.y, bread.z);
}

// An accepted press costs a shot, hit or miss. Presses in the intro, the outro, the pause or
// before the first bread leaps are ignored and cost nothing. With no shots left the empty-gun
// sound plays instead, even during the pause.
void MiniGameBlast::clickScreen() {
  if (!clip) return;
  const bool playing = !isIntro && !isOutro;
  if (!playing || isBetweenRounds || !hasFiredBread || shotsRemaining <= 0) {
    if (playing && shotsRemaining <= 0) playSound("minigame_noammo.wav");
    return;
  }
  --shotsRemaining;
  if (auto flasher = partOf<rt::Clip>(clip, "flasher")) flasher->gotoAndPlay("flash");
  playSound("minigame_shootgun.wav");
  setText("shots_txt", shotsText(shotsRemaining));
  for (int k = 0; k < shotsPerRound && k < R::MAX_SHOTS; ++k) {
    if (auto icon = partOf(clip, numbered("shot_", k))) icon->setVisible(k < shotsRemaining);
  }
  const double px = clip->mouseX();
  const double py = clip->mouseY();
  for (int n = 0; n < R::TOTAL_BREADS; ++n) {
    BlastBread& bread = breadState[n];
    const rt::Point p = projectedBread(n);
    // A distance equal to the radius is a hit. The loop goes on after a hit, so one shot can bring
    // down both breads when they overlap.
    if (std::hypot(px - p.x, py - p.y) > R::hitRadius(bread.z)) continue;
    if (auto splash = partOf<rt::Clip>(clip, numbered("break", n + 1))) {
      splash->setPosition(p.x, p.y);
      splash->setScale(1);
      splash->gotoAndPlay(1);
    }
    ++totalHit;
    // The point p was projected before this, so the splash stays where the bread was hit.
    bread.park(R::PARKED_HIT_X);
    parkPictures(n);
    updateBreadIcons();
    playSound("landburger2.wav");
  }
}

void MiniGameBlast::checkSuccess() {
  const BlastResult result = R::result(totalHit, needToHit);
  switch (result.kind) {
    case BlastResult::Kind::topPrize:
      awardTopPrize();
      break;
    case BlastResult::Kind::tips:
      skuToWin = "tips";
      amountToWin = result.cents;
      break;
    case BlastResult::Kind::nothing:
      skuToWin.clear();
      amountToWin = 0;
      break;
  }
}

void MiniGameBlast::destroy() {
  if (tornDown_) return;
  tornDown_ = true;
  // The listeners call into this object, so they go before the base lets go of the clip.
  listeners_.clear();
  MiniGame::destroy();
}

}  // namespace varovaZadi
