#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/FakeChallengeRecorder.h"
#include "support/FakeServiceMetrics.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"

// A game module with the real roster and catalogues, memory stores, scripted
// draws and fakes for the badge manager and the outside services.
class UserDataTest : public ::testing::Test {
 protected:
  UserDataTest() {
    game.createModels();
    game.challengeManager = &badges;
    game.metrics = &metrics;
  }

  varovaZadi::UserData& user() { return *game.userData; }
  rt::MemoryStore& slot(int n) { return stores.open("zirarovezeva_" + std::to_string(n)); }

  // Commits a day with the given points.
  double commitDay(double points) {
    user().addToDailyScore(0, 0, 0, 0, points, 0);
    return user().saveScores();
  }

  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game{stores, random};
  testsupport::FakeChallengeRecorder badges;
  testsupport::FakeServiceMetrics metrics;
  rt::CapturedDebugOutput log;
};
