/*
 * Builds, starts and ends a game day, and moves the training hints along. setupGame makes the
 * day's objects and opens a start screen, startGame sets them running, and removeGame lets them
 * go. The hud field stands for the whole day: while it is empty, startGame and removeGame return
 * at once. Training shares trainingStep and trainingTimer: a new step rewinds the timer, and each
 * animation call moves it on by one.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/core/Stations.h"

namespace varovaZadi {

void GameModule::setupGame() {
  if (menuScreens) menuScreens->removeScreen(END_OF_DAY);
  removeMiniGameScreen();
  // Without user data the day counts as a later one, so training stays off.
  const bool firstDay = userData && userData->currentDay == 1;
  if (firstDay) {
    training = true;
    trainingStep = 1;
  } else {
    training = false;
  }
  controls.make();
  customerManager.make();
  ticketManager.make();
  hud.make();
  for (const StationRow& station : stationRows()) station.field(*this).makePlain();
  dayWarmup = std::make_unique<DayWarmup>(*this);
  if (firstDay) {
    showStartDayScreen();
  } else {
    showStartDayPanel();
  }
}

// These four conversions need the full screen types, which other code may not include. An empty
// field gives a null pointer.
Lobby* GameModule::lobby() const { return orderScreen.get(); }
Counter* GameModule::takeOrderCounter() const { return takeOrderScreen.get(); }
Counter* GameModule::giveOrderCounter() const { return giveOrderScreen.get(); }
CustomerAlert* GameModule::customerAlert() const { return hud.get(); }

void GameModule::startGame() {
  // Only a built day can start; the start-of-day animation never runs without one.
  if (!hud) return;
  dayIsOver = false;
  stopChugDetection();
  if (soundManager) soundManager->restoreSoundAfterAd();
  controls->setupGameCycle();
  // Day 1 cooks in 4200 frames, later days in 5200.
  totalCookTime = (userData && userData->currentDay == 1) ? trainingCookTime : normalCookTime;
  for (const StationRow& station : stationRows()) {
    if (Station* built = station.object(*this)) built->initStationUpgrades();
  }
  hud->startHUD();
  customerManager->startSpawningCustomers();
}

void GameModule::removeGame() {
  if (!hud) return;
  // Each goes at the end of the tick: the day usually ends from inside its
  // own loop, with the controls' handler and the display's fade on the stack.
  dayObjects.releaseAll();
  // The warm-up is not on the day's list, so it is destroyed here and now rather than at the end
  // of the tick.
  dayWarmup.reset();
  runGarbageCollection();
}

void GameModule::startEndOfDay() {
  removeGame();
  if (menuScreens) menuScreens->showScreen(END_OF_DAY);
}

void GameModule::nextTrainingStep() {
  trainingStep += 1;
  rt::ClipPtr clip = hud ? hud->trainingClip : nullptr;
  if (clip) {
    clip->nextFrame();
    // Frames without an arrow simply have none to move.
    for (const char* name : {"arrow", "arrow2"}) {
      // Keeps the arrow 154 points inside the visible right edge: x is 486 when the edge is 640,
      // and 546 when it is 700.
      if (rt::DisplayObjectPtr arrow = clip->getChildByName(name)) arrow->setX(OFFSCREEN_RIGHT - 154);
    }
    // Step 5 follows the left edge, steps 7 and 9 the right one. With edges at -60 and 700 the
    // clip sits at -60 or at 60; on an unwidened stage all cases give 0.
    if (trainingStep == 5) {
      clip->setX(OFFSCREEN_LEFT);
    } else if (trainingStep == 7 || trainingStep == 9) {
      clip->setX(OFFSCREEN_RIGHT - 640);
    } else {
      clip->setX(0);
    }
  }
  // Rewinds the drag hint so that the new step's animation begins at its first phase.
  trainingTimer = 0;
  if (hud) hud->showTrainingWarning("hidden");
  if (trainingStep > totalTrainingSteps) training = false;
}

namespace {

// A drag hint's point: x moved to the visible edge it is bound to.
rt::Point hintPoint(const rt::PropertyBag& values, const char* xKey, const char* yKey, const char* styleKey,
                    double left, double right) {
  double x = values.number(xKey);
  const std::string style = values.text(styleKey);
  if (style == "left") {
    x += left;
  } else if (style == "right") {
    // Here the stored x is a distance inwards from the right edge: 100 with the edge at 700 gives
    // 600. Any style other than left or right leaves x as it is.
    x = right - x;
  }
  return {x, values.number(yKey)};
}

void showStopped(const rt::ClipPtr& clip, int frame) {
  if (clip) clip->gotoAndStop(frame);
}

}  // namespace

void GameModule::animateTraining() {
  rt::ClipPtr clip = hud ? hud->trainingClip : nullptr;
  auto dragger = clip ? std::dynamic_pointer_cast<rt::Clip>(clip->getChildByName("dragger")) : nullptr;
  if (dragger) {
    auto mouseicon = std::dynamic_pointer_cast<rt::Clip>(dragger->getChildByName("mouseicon"));
    auto pulse = std::dynamic_pointer_cast<rt::Clip>(dragger->getChildByName("pulse"));
    auto arrow = std::dynamic_pointer_cast<rt::Clip>(dragger->getChildByName("arrow"));
    const rt::PropertyBag& values = dragger->props();
    const double t = trainingTimer;
    const rt::Point start =
        hintPoint(values, "startX", "startY", "startOffsetStyle", OFFSCREEN_LEFT, OFFSCREEN_RIGHT);
    const rt::Point end = hintPoint(values, "endX", "endY", "endOffsetStyle", OFFSCREEN_LEFT, OFFSCREEN_RIGHT);
    // The phases below test exact ticks, so they rely on the timer moving by one per call; a
    // skipped 5, 30 or 97 would lose its cue.
    if (t < 5) {
      if (mouseicon) mouseicon->setPosition(start.x, start.y);
      if (pulse) pulse->setPosition(start.x, start.y);
      if (arrow) {
        const double dx = end.x - start.x;
        const double dy = end.y - start.y;
        arrow->setPosition(end.x, end.y);
        // The arrow has its natural length at 250 points and stops growing at 500. An offset of
        // 300 by 400 is 500 long, giving scale 2 and a turn of about 53 degrees.
        arrow->setScaleX(std::min(2.0, std::hypot(dx, dy) / 250));
        arrow->setRotation(std::atan2(dy, dx) * 180 / 3.14159265358979323846);
      }
      showStopped(mouseicon, 1);
      showStopped(pulse, 1);
      showStopped(arrow, 1);
    } else if (t == 5) {
      showStopped(mouseicon, 2);
      if (pulse) pulse->gotoAndPlay("pulse");
    } else if (t == 30) {
      if (arrow) arrow->gotoAndPlay(2);
    } else if (t >= 47 && t <= 87) {
      const double k = (t - 47) / 40;
      // Starts fast and slows to a halt: at tick 67 k is 0.5 and the icon has already covered 0.75
      // of the way; at 87 it is exactly on the end point.
      const double ease = k * (2 - k);
      if (mouseicon) mouseicon->setPosition(start.x + (end.x - start.x) * ease, start.y + (end.y - start.y) * ease);
    } else if (t == 97) {
      showStopped(mouseicon, 3);
    } else if (t >= 112) {
      // The increment below makes this 1, so a repeat runs from 1 to 112. Ticks 1 to 4 still put
      // the pieces back at the start.
      trainingTimer = 0;
    }
  }
  trainingTimer += 1;
}

}  // namespace varovaZadi
