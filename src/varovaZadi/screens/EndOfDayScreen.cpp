/*
 * Shows the results of a finished day, saves its scores and leads on to the next screen. The
 * constructor fills in the texts and starts the burger clip; from then on updateScreen runs once a
 * frame and chooses its step by the frame on which scoreclip stands. Its two stop frames count the
 * beats that reveal points and tips, and its last frame carries out endAction. clickContinue and
 * clickQuit set that action and start the closing animation, so the screen changes only when the
 * animation has ended.
 */
#include "varovaZadi/screens/EndOfDayScreen.h"

#include <algorithm>

#include "api/utils/StringUtility.h"
#include "clips/dayend/DayEndSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {

using api::StringUtility;

// Like the two helpers below, it does nothing when the path leads to no such part, so callers need
// not check the clip's make-up.
void setText(const rt::ClipPtr& clip, const std::string& path, const std::string& text) {
  if (auto field = partOf<rt::TextField>(clip, path)) field->setText(text);
}

void show(const rt::ClipPtr& clip, const std::string& path, bool visible) {
  if (auto part = partOf(clip, path)) part->setVisible(visible);
}

void playFrom(const rt::ClipPtr& clip, const std::string& path, int frame) {
  if (auto part = partOf<rt::Clip>(clip, path)) part->gotoAndPlay(frame);
}

// The fraction is cut off, not rounded: 87.9 becomes "87%".
std::string percent(double value) { return std::to_string(static_cast<int>(value)) + "%"; }

}  // namespace

EndOfDayScreen::EndOfDayScreen(GameModule& game, Container screenContainer, const rt::PropertyBag&)
    : gameObj(game),
      container(std::move(screenContainer)),
      scoreStopFrame(art::dayend::SCORE_POINTS),
      tipStopFrame(art::dayend::SCORE_TIPS) {
  setupScreen();
}

EndOfDayScreen::~EndOfDayScreen() { destroy(); }

// Both limits are exclusive: 250 points from 3 customers is about 83 and happy, exactly 80 is ok
// and exactly 60 is sad. A day without customers counts as 0, which avoids the division and gives
// sad.
std::string EndOfDayScreen::moodFor(int points, int customers) {
  const double perCustomer = customers > 0 ? static_cast<double>(points) / customers : 0;
  if (perCustomer > 80) return "score happy";
  if (perCustomer > 60) return "score ok";
  return "score sad";
}

void EndOfDayScreen::setupScreen() {
  UserData* user = gameObj.userData.get();
  // Read once, before the scores are saved, and kept for the title and the metrics.
  day = user ? user->getDay() : 0;
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerDayEndSymbols(library);
  clip = library.createClip("endOfDayMC");
  if (container) container->addChild(clip);
  showTitle();
  int tipsTodayDollars = 0;
  if (user) {
    setText(clip, "burger.overview.day_txt", "Day " + std::to_string(day));
    setText(clip, "burger.overview.customers_txt", std::to_string(user->todayCustomers));
    setText(clip, "burger.waiting.score_txt", percent(user->getTodayWaitingAverage()));
    setText(clip, "burger.building.score_txt", percent(user->getTodayBuildAverage()));
    setText(clip, "burger.grilling.score_txt", percent(user->getTodayGrillAverage()));
    auto total = partOf<rt::DisplayObjectContainer>(clip, "burger.total");
    if (total && gameObj.gameData) {
      qualityText = gameObj.gameData->getTextSheet("quality", user->getTodayTotalAverage(), true);
      if (qualityText) {
        // Centred on the x origin of its parent: a width of 80 puts it at -40.
        qualityText->setPosition(-qualityText->width() / 2, 12);
        total->addChild(qualityText);
      }
    }
    // Before the tips are read, so a badge reward earned here shows in them.
    if (gameObj.challengeManager) gameObj.challengeManager->recordServiceQuality(user->getTodayTotalAverage());
    setText(clip, "scoreclip.tips.today_txt", user->getTipsTodayText());
    setText(clip, "scoreclip.tips.total_txt", user->getTipsTotalText(true));
    // Hundredths become whole dollars with the rest dropped, so 1250 gives 12.
    tipsTodayDollars = user->getTipsToday() / 100;
    // This is the wage as it stands before saveScores; after a promotion tipsBeat reads it again.
    setText(clip, "scoreclip.tips.wage_txt", user->getWeeklyWageText());
    setText(clip, "scoreclip.tips.payday_txt", user->getPaydayMessage(true));
    setText(clip, "scoreclip.points.today_txt", StringUtility::addCommasToNumber(user->getTodayTotalScore()));
    setText(clip, "scoreclip.points.total_txt", StringUtility::addCommasToNumber(user->getTotalPoints(true)));
    setText(clip, "scoreclip.points.rank_title", user->getRankTitle());
    // The rank must be taken before saveScores, since a promotion is found by comparing it with
    // the rank returned there. The old rank is also the label shown until the promotion's beat.
    initialRank = user->getRank();
    createRankLabel(initialRank);
    scoreToday = user->getTodayTotalScore();
    customersToday = user->todayCustomers;
    const int rankAfter = user->saveScores();
    if (rankAfter > initialRank) {
      newRank = rankAfter;
      showRankUpgrade = true;
    }
    user->playedALevel = true;
    // Read after the save, so it counts from the new total; a negative remainder is shown as 0.
    setText(clip, "scoreclip.points.nextrank.nextrank_txt",
            StringUtility::addCommasToNumber(std::max(0, user->getPointsUntilNextRank())));
  }
  // The panel is held on frame 1, which updateScreen takes as the sign that the reveal has not
  // started.
  if (auto score = partOf<rt::Clip>(clip, "scoreclip")) score->gotoAndStop(1);
  // pointsBeat shows the first four of these one at a time, and showNextRank the last.
  for (const char* hidden : {"total_label", "today_label", "today_txt", "total_txt", "nextrank"}) {
    show(clip, std::string("scoreclip.points.") + hidden, false);
  }
  if (container) {
    // The listeners are registered under this screen as owner, which lets destroy remove them from
    // the container in one call.
    container->addEventListener("clickQuit", [this](rt::Event&) { clickQuit(); }, this);
    container->addEventListener("clickContinue", [this](rt::Event&) { clickContinue(); }, this);
  }
  if (auto bg = partOf<rt::Clip>(clip, "bg")) bg->gotoAndStop(4);
  initBackdrop();
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("other");
  // Reaching the last frame of this clip is what sets the score panel going.
  playFrom(clip, "burger", 2);
  const bool female = user && user->whichCharacter == "loretta";
  show(clip, "dwight", !female);
  show(clip, "loretta", female);
  playWorkers("stand");
  if (user && hat_.setupHat(*clip, *user)) hat_.showView("front");
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
  // Sent last because the metrics need the outcome of saveScores: the promotion flag and the new
  // rank.
  sendMetrics(tipsTodayDollars);
}

// The frame lists this screen as open only once it has been made, so the
// title is given again on the first frame, still with the day remembered.
void EndOfDayScreen::showTitle() {
  if (!gameObj.menuScreens) return;
  gameObj.menuScreens->setScreenTitle("DAY " + std::to_string(day) + " COMPLETE!", GameModule::END_OF_DAY);
  titled_ = gameObj.menuScreens->openCount(GameModule::END_OF_DAY) > 0;
}

void EndOfDayScreen::sendMetrics(int tipsTodayDollars) {
  MenuScreenHost* menus = gameObj.menuScreens.get();
  const UserData* user = gameObj.userData.get();
  if (!menus || !user) return;
  const double moneyDollars = user->totalMoneyEarned / 100;
  menus->trackLevelMetric("CompletedDay", day, "counter");
  if (showRankUpgrade) {
    menus->trackLevelMetric("ReachedRank", newRank, "counter");
    menus->trackLevelMetric("totalMoneyAtRank", newRank, "average", moneyDollars);
    menus->trackLevelMetric("DayReachedRank", newRank, "average", day);
  }
  menus->trackLevelMetric("TotalMoneyAtDay", day, "average", moneyDollars);
  menus->trackLevelMetric("MoneyEarnedToday", day, "average", tipsTodayDollars);
  menus->trackLevelMetric("RankAtDay", day, "average", user->getRank());
}

// Both figures get the label, though only one is visible, so neither falls out of step.
void EndOfDayScreen::playWorkers(const std::string& label) {
  for (const char* worker : {"dwight", "loretta"}) {
    if (auto figure = partOf<rt::Clip>(clip, worker)) figure->gotoAndPlay(label);
  }
}

void EndOfDayScreen::updateScreen() {
  if (!clip) return;
  if (!titled_) showTitle();
  auto score = partOf<rt::Clip>(clip, "scoreclip");
  auto burger = partOf<rt::Clip>(clip, "burger");
  if (!score) return;
  const int frame = score->currentFrame();
  // The burger clip may rest on its last frame, so the test for frame 1 keeps the panel from being
  // started over on every frame.
  if (burger && burger->currentFrame() == burger->totalFrames() && frame == 1) {
    score->gotoAndPlay(2);
  } else if (frame == scoreStopFrame) {
    // The timer counts frames spent on the stop frame, not time, so the beats follow the frame
    // rate.
    revealTimer += 1;
    pointsBeat();
  } else if (frame == tipStopFrame) {
    tipRevealTimer += 1;
    tipsBeat();
  } else if (frame == score->totalFrames()) {
    // The listener goes first, so the change of screen is asked for once even if the clip stays on
    // its last frame.
    clip->removeEventListener(rt::events::kEnterFrame, this);
    // Taken before the call because showing another screen may end this one; the game itself
    // outlives it.
    GameModule& game = gameObj;
    if (endAction == EndAction::continueDay) {
      game.showMiniGameScreen();
    } else if (endAction == EndAction::quit) {
      game.showSplashScreen();
    }
  }
}

// Each beat matches one exact timer value and so fires once. With a promotion the rank beat plays
// the fireworks and the panel waits until revealMax; without one it moves on at revealRank.
void EndOfDayScreen::pointsBeat() {
  SoundManager* sound = gameObj.soundManager.get();
  auto play = [sound](const char* which) {
    if (sound) sound->playSound(which);
  };
  auto showTips = [&] {
    // Starting one frame past the stop frame ends the counting of point beats, so revealMax is not
    // reached after an early move.
    playFrom(clip, "scoreclip", art::dayend::SCORE_POINTS + 1);
    play("dropticket.wav");
  };
  switch (revealTimer) {
    case revealTodayLabel:
      show(clip, "scoreclip.points.today_label", true);
      play("talkbubble.wav");
      break;
    case revealTodayPoints:
      show(clip, "scoreclip.points.today_txt", true);
      playWorkers(moodFor(scoreToday, customersToday));
      break;
    case revealTotalLabel:
      show(clip, "scoreclip.points.total_label", true);
      play("talkbubble.wav");
      break;
    case revealTotalPoints: show(clip, "scoreclip.points.total_txt", true); break;
    case revealRank:
      if (!showRankUpgrade) {
        showTips();
        break;
      }
      // Replaces the old rank's picture; createRankLabel releases the one before.
      createRankLabel(newRank);
      if (gameObj.userData) setText(clip, "scoreclip.points.rank_title", gameObj.userData->getRankTitle(newRank));
      playFrom(clip, "scoreclip.points.fireworks", 2);
      play("customer_overjoyed.wav");
      playWorkers("levelup");
      break;
    case revealMax: showTips(); break;
    default: break;
  }
}

// A promotion uses two beats, the new wage at tipRevealRaise and the next rank at tipRevealMax.
// Without one the next rank comes at tipRevealRaise already.
void EndOfDayScreen::tipsBeat() {
  if (tipRevealTimer == tipRevealRaise && showRankUpgrade) {
    if (gameObj.userData) setText(clip, "scoreclip.tips.wage_txt", gameObj.userData->getWeeklyWageText());
    playFrom(clip, "scoreclip.tips.fireworks", 2);
    if (gameObj.soundManager) gameObj.soundManager->playSound("getstar.wav");
  } else if (tipRevealTimer == (showRankUpgrade ? tipRevealMax : tipRevealRaise)) {
    showNextRank();
  }
}

void EndOfDayScreen::showNextRank() {
  show(clip, "scoreclip.points.nextrank", true);
  if (gameObj.soundManager) gameObj.soundManager->playSound("talkbubble.wav");
  // The buttons are enabled here, at the last step of the reveal.
  if (gameObj.menuScreens) gameObj.menuScreens->enableButtons();
}

// The first choice stands: once endAction is set, a further click on either button is ignored. The
// action itself waits for updateScreen to see the panel's last frame.
void EndOfDayScreen::clickContinue() {
  if (endAction != EndAction::none || !clip) return;
  endAction = EndAction::continueDay;
  if (auto curtains = partOf<rt::Clip>(clip, "curtains")) curtains->gotoAndPlay("close");
  startClosing();
}

void EndOfDayScreen::clickQuit() {
  if (endAction != EndAction::none || !clip) return;
  endAction = EndAction::quit;
  if (auto fader = partOf<rt::Clip>(clip, "fader")) fader->gotoAndPlay("fadeout");
  startClosing();
}

// Shared by both ways out. The "raise" animation carries the panel toward the last frame, where
// endAction is acted on.
void EndOfDayScreen::startClosing() {
  if (auto score = partOf<rt::Clip>(clip, "scoreclip")) score->gotoAndPlay("raise");
  if (gameObj.menuScreens) gameObj.menuScreens->transitionScreenOut(GameModule::END_OF_DAY);
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
}

// The old label is released even when no new one can be made, so a stale rank is not left on show.
// The picture is centred on x = 105: a width of 30 puts it at 90.
void EndOfDayScreen::createRankLabel(int rank) {
  releasePicture(rankText);
  auto points = partOf<rt::DisplayObjectContainer>(clip, "scoreclip.points");
  if (!points || !gameObj.gameData) return;
  rankText = gameObj.gameData->getTextSheet("large", rank);
  if (!rankText) return;
  rankText->setPosition(105 - rankText->width() / 2, 158);
  points->addChild(rankText);
}

void EndOfDayScreen::initBackdrop() {
  // Releasing the former picture first lets this be called again without stacking backdrops.
  releasePicture(backdropBitmap);
  backdropBitmap = addCounterBackdrop(gameObj, partOf<rt::DisplayObjectContainer>(clip, "backdrop_holder"), -40);
}

// Can be called more than once, as it is by the destructor after an explicit call: released
// pictures are null by then and a missing clip ends it early. The container's listeners are
// removed before that test because the container is not owned here and may live on, still holding
// callbacks to this screen.
void EndOfDayScreen::destroy() {
  releasePicture(rankText);
  releasePicture(qualityText);
  hat_.remove();
  releasePicture(backdropBitmap);
  if (container) container->removeListenersOf(this);
  if (!clip) return;
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
