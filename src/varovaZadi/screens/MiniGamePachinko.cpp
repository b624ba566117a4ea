/*
 * Runs one play of a ball-drop game on top of a board model. Setup shows the clip, picks the
 * level, places the ball and lays out the board; updateScreen() then passes through three phases.
 * The ball slides until a press sets didLaunch, falls by drop.update() until it lands, and then a
 * delay runs before finish(). The model in drop holds the position and reports the hits; the clips
 * only follow it, matched by index to the board's bars and bumpers.
 */
#include "varovaZadi/screens/MiniGamePachinko.h"

#include <cmath>
#include <numbers>

#include "clips/minigames/PachinkoSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

MiniGamePachinko::MiniGamePachinko(MiniGameHost& host, rt::ContainerPtr holder)
    : MiniGame(host, std::move(holder), TYPE_PACHINKO) {
  setupScreen();
}

MiniGamePachinko::~MiniGamePachinko() { destroy(); }

void MiniGamePachinko::setupScreen() {
  registerPachinkoSymbols(rt::SymbolLibrary::shared());
  showGameClip(SYMBOL, TITLE);
  if (!clip) return;
  ball = clip->find<rt::DisplayObject>("ball");
  holder_ = clip->find<rt::DisplayObjectContainer>("holder");
  if (auto fireworks = clip->find<rt::Clip>("fireworks")) fireworks->setVisible(false);
  // The level has to be chosen before buildBoard() reads whichDifficulty. The ball can be placed
  // before the board exists, because buildBoard() replaces drop.board and leaves drop.ball alone.
  decideDifficulty();
  resetBall();
  buildBoard();
  clip->addEventListener(rt::events::kMouseDown, [this](rt::Event&) { clickScreen(); }, this);
}

void MiniGamePachinko::decideDifficulty() {
  // The draw is taken only once every prize is owned.
  const int owned = prizesOwned();
  whichDifficulty = PachinkoRules::level(owned, owned < MiniGamePrizeList::SIZE ? 0 : draw());
}

void MiniGamePachinko::buildBoard() {
  takeDownParts();
  drop.board = PachinkoBoard();
  setupWalls();
  setupBumpers();
}

void MiniGamePachinko::setupWalls() {
  drop.board.addWalls();
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  for (const pachinko::Bar& bar : pachinko::level(whichDifficulty).bars) {
    drop.board.addBar(bar);
    // Kept in step with the bars even when a clip is missing.
    rt::ClipPtr anchovy = library.createClip("pachinko_anchovy");
    banks.push_back(anchovy);
    if (!anchovy) continue;
    anchovy->setX(bar.x1);
    anchovy->setY(bar.y1);
    // The angle is taken from the last ramp, so it must be read straight after this bar's
    // addBar(). The conversion turns radians into degrees: pi / 2 becomes 90.
    anchovy->setRotation(radsToDegrees(drop.board.ramps.back().getAngle()));
    if (holder_) holder_->addChild(anchovy);
  }
}

void MiniGamePachinko::setupBumpers() {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  for (const pachinko::BumperSpot& spot : pachinko::level(whichDifficulty).bumpers) {
    drop.board.addBumper(spot);
    rt::ClipPtr topping = library.createClip("pachinko_" + std::string(pachinko::look(spot.topping).name));
    bumpers.push_back(topping);
    if (!topping) continue;
    topping->setX(spot.x);
    topping->setY(spot.y);
    // A look only: every bumper meets the ball as a circle.
    topping->setRotation(std::floor(draw() * 360));
    if (holder_) holder_->addChild(topping);
  }
}

void MiniGamePachinko::resetBall() {
  if (didLaunch) {
    // The only ball has landed: the play is over.
    isDonePlaying = true;
    checkSuccess();
    return;
  }
  drop.ball = {.x = PachinkoBoard::BALL_RADIUS, .y = ballStartY, .speedX = 0, .speedY = 0};
  ballDirection = 1;
  showBall();
}

void MiniGamePachinko::clickScreen() {
  if (didLaunch || destroyed_) return;
  didLaunch = true;
  // The slide changes x directly and gives the ball no sideways speed, so it drops from wherever
  // the slide had brought it.
  drop.ball.speedX = 0;
}

void MiniGamePachinko::updateScreen() {
  if (!clip) return;
  if (isDonePlaying) {
    // The counter goes on past the limit if updates continue, so testing for equality makes
    // finish() run once.
    if (++endDelayTimer == PachinkoRules::END_DELAY_TIMER_MAX) finish();
    return;
  }
  ++gameTimer;
  if (didLaunch) {
    fall();
    return;
  }
  const double far = pachinko::BOARD_WIDTH - PachinkoBoard::BALL_RADIUS;
  drop.ball.x += ballSpeed * ballDirection;
  // An overrun is put back on the edge before turning. At a ballSpeed of 10, a ball 4 short of the
  // far edge ends on the edge, not 6 beyond it.
  if (drop.ball.x > far && ballDirection == 1) {
    drop.ball.x = far;
    ballDirection = -1;
  } else if (drop.ball.x < PachinkoBoard::BALL_RADIUS && ballDirection == -1) {
    drop.ball.x = PachinkoBoard::BALL_RADIUS;
    ballDirection = 1;
  }
  drop.ball.y = ballStartY;
  showBall();
}

void MiniGamePachinko::fall() {
  const PachinkoDrop::Frame frame = drop.update(gameTimer);
  for (int bar : frame.hits.bars) bounce(banks, bar);
  for (int bumper : frame.hits.bumpers) bounce(bumpers, bumper);
  for (std::string_view sound : frame.hits.sounds) playSound(std::string(sound));
  showBall();
  if (frame.landed) land();
}

void MiniGamePachinko::land() {
  // The pocket must be stored before resetBall(): with didLaunch set, that call goes on to
  // checkSuccess(), which reads it. It also indexes the five counters, so it has to lie in 0 to 4.
  landedPocket = PachinkoRules::pocketAt(drop.ball.x);
  ++landedWhichHole[static_cast<size_t>(landedPocket)];
  if (auto fireworks = clip->find<rt::Clip>("fireworks")) {
    fireworks->setX(drop.ball.x);
    fireworks->setY(drop.ball.y);
    fireworks->setVisible(true);
    fireworks->gotoAndPlay(1);
  }
  playSound("getstar.wav");
  resetBall();
}

void MiniGamePachinko::checkSuccess() {
  // Until a landing landedPocket is -1, which is read here as pocket 0 instead of becoming a huge
  // index.
  const pachinko::Pocket& pocket = pachinko::pockets()[static_cast<size_t>(landedPocket < 0 ? 0 : landedPocket)];
  if (pocket.top) {
    awardTopPrize();
    playSound("customer_happy.wav");
  } else {
    skuToWin = "tips";
    amountToWin = pocket.tips;
    playSound("customer_decent.wav");
  }
}

double MiniGamePachinko::radsToDegrees(double radians) { return radians * 180 / std::numbers::pi; }

void MiniGamePachinko::showBall() {
  if (ball) {
    ball->setX(drop.ball.x);
    ball->setY(drop.ball.y);
  }
  if (auto shadow = clip ? clip->find<rt::DisplayObject>("shadowball") : nullptr) {
    shadow->setX(drop.ball.x);
    shadow->setY(drop.ball.y);
  }
}

void MiniGamePachinko::playSound(const std::string& name) {
  if (SoundManager* sounds = screen.gameModule().soundManager.get()) sounds->playSound(name);
}

void MiniGamePachinko::bounce(const std::vector<rt::ClipPtr>& clips, int index) {
  // Only the animation is at stake here: a hit on a part with no clip or no "bounce" label is
  // passed over, since the board has already dealt with the ball.
  if (index < 0 || index >= static_cast<int>(clips.size())) return;
  const rt::ClipPtr& part = clips[static_cast<size_t>(index)];
  if (part && part->hasLabel("bounce")) part->gotoAndPlay("bounce");
}

void MiniGamePachinko::takeDownParts() {
  for (const auto& part : banks) {
    if (part) part->removeFromParent();
  }
  for (const auto& part : bumpers) {
    if (part) part->removeFromParent();
  }
  banks.clear();
  bumpers.clear();
}

void MiniGamePachinko::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The listener captures this, so it has to go before the object does. destroyed_ lets the
  // destructor follow an explicit destroy() without repeating the work.
  if (clip) clip->removeListenersOf(this);
  takeDownParts();
  ball.reset();
  holder_.reset();
  MiniGame::destroy();
}

}  // namespace varovaZadi
