/*
 * Checks the bundle of services the game reaches through rt::Platform, first built from fakes and
 * then from the real parts. With TestPlatform a test scripts and inspects the fakes through the
 * object itself, while the same fakes answer through services(). RealPlatform is pointed at a
 * temporary folder, so its stores and set-aside files can be looked for on disk. In the fake and
 * the headless runs time stands still until advance() or betweenFrames() is called, so timers,
 * music and image requests must be driven by frames before their results are checked.
 */
#include "runtime/platform/Platform.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Timer.h"

namespace {

TEST(TestPlatform, FakesWorkTogetherThroughTheServices) {
  rt::TestPlatform test;
  rt::Platform& p = test.services();
  test.addSound("title_music", 16000);
  // The volume starts at 0 so that the fade below has the whole range to climb.
  auto music = p.mixer.play(p.sounds.find("title_music"), {.loops = rt::PlayOptions::kForever, .volume = 0});
  ASSERT_TRUE(music);

  // A fade of the kind the sound manager runs: ten 100 ms steps.
  rt::Timer fade(p.timers, 100);
  fade.onTick([&] {
    music->setVolume(music->volume() + 0.1);
    // In doubles, ten additions of 0.1 from zero come to just under 1, so the stop may need an
    // eleventh tick.
    if (music->volume() >= 1) fade.stop();
  });
  fade.start();
  // 45 frames of 33 ms make 1485 ms, which leaves room for the fade to end and for a few ticks
  // that must not come after it.
  for (int frame = 0; frame < 45; ++frame) test.advance(33);
  EXPECT_DOUBLE_EQ(music->volume(), 1);
  EXPECT_FALSE(fade.running());
  // The sound is 16000 ms long, so 1485 ms in it has not looped yet and the position is simply the
  // time passed.
  EXPECT_NEAR(music->positionMs(), 45 * 33, 1e-6);

  // A value pushed on the fake comes out of the service, which shows that both names lead to the
  // same object. The store and the links below are checked the same way.
  test.random.push(0.5);
  EXPECT_EQ(p.random.next(), 0.5);
  p.stores.open("QualitySetting").set("quality", "low");
  EXPECT_EQ(test.stores.open("QualitySetting").getText("quality"), "low");
  EXPECT_TRUE(p.links.open("https://example.com/"));
  EXPECT_EQ(test.links.opened().size(), 1u);

  // The address is given its picture before the load, and a frame is run before the state is read.
  test.images.serve("https://promo.example/a.png", rt::Image{1, 1, {0xFF123456}});
  auto request = p.images.load("https://promo.example/a.png");
  test.advance(33);
  EXPECT_EQ(request->state(), rt::ImageRequest::State::Ready);
}

TEST(TestPlatform, SwitchedOffServicesGiveTheirFixedAnswers) {
  rt::TestPlatform test;
  rt::Platform& p = test.services();
  EXPECT_FALSE(p.analytics.isEnabled());
  EXPECT_FALSE(p.adverts.showPreGame("id"));
  EXPECT_FALSE(p.achievements.isAvailable());
  EXPECT_FALSE(p.leaderboards.isAvailable());
  EXPECT_FALSE(p.store.isAvailable());
  EXPECT_FALSE(p.store.areDetailsLoaded());
  // The price without a store is a single space, not an empty string.
  EXPECT_EQ(p.store.localizedPrice("anything"), " ");
  EXPECT_FALSE(p.photos.canAddPictures());
  EXPECT_FALSE(p.photos.addPicture(rt::Image{}));
  EXPECT_FALSE(p.webViews.isSupported());
  // The fake records the call even though isEnabled() is false, so a test can still see what would
  // have been reported.
  p.analytics.customMetric("Continued_Game", "Slots", false);
  ASSERT_EQ(test.analytics.calls().size(), 1u);
  EXPECT_EQ(test.analytics.calls()[0].group, "Slots");
}

TEST(RealPlatform, StartsSilentWithItsStoresInTheGivenFolder) {
  TempFolder dir;
  // The sound folder does not exist, which must give an empty library and not a failure.
  rt::RealPlatform real({.silent = true, .dataFolder = dir.path(), .soundFolder = dir.path() / "no-sounds", .seed = 9});
  rt::Platform& p = real.services();
  EXPECT_TRUE(dynamic_cast<rt::SilentMixer*>(&p.mixer));
  p.stores.open("zirarovezeva_1").set("rank", 2);
  // The file is looked for only after flush() has reported success; set() alone is not relied on
  // to write it.
  EXPECT_TRUE(p.stores.open("zirarovezeva_1").flush().ok);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "zirarovezeva_1.json"));
  EXPECT_EQ(p.sounds.size(), 0u);
  EXPECT_FALSE(p.links.open("javascript:alert(1)"));
  // The first draws must agree, so nothing may draw from the platform's generator while it is
  // being built.
  rt::SeededRandom same(9);
  EXPECT_EQ(p.random.next(), same.next());
  p.pumpBetweenFrames();
}

// Without a folder given, the stores live in the player's data folder
// (here TOLVENNA_DATA_DIR), so progress is kept between runs.
TEST(RealPlatform, WithoutAFolderGivenTheStoresLiveInTheDataFolder) {
  TempFolder dir;
  const char* before = std::getenv("TOLVENNA_DATA_DIR");
  // Copied because setenv may invalidate the text getenv points to. Afterwards the pointer is only
  // compared with null.
  const std::string saved = before ? before : "";
  setenv("TOLVENNA_DATA_DIR", dir.path().c_str(), 1);
  {
    rt::RealPlatform real({.silent = true, .dataFolder = {}, .soundFolder = dir.path() / "no-sounds", .seed = 9});
    // The checks in this block are EXPECTs: a failing ASSERT would leave the test before the
    // variable is put back.
    EXPECT_EQ(real.dataFolder(), dir.path());
    rt::LocalStore& slot = real.services().stores.open("zirarovezeva_1");
    slot.set("rank", 2);
    EXPECT_TRUE(slot.flush().ok);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "zirarovezeva_1.json"));
  }
  // A variable that was unset is removed again, since setting it to "" would leave it defined.
  if (before) {
    setenv("TOLVENNA_DATA_DIR", saved.c_str(), 1);
  } else {
    unsetenv("TOLVENNA_DATA_DIR");
  }
}

// A run without a window starts nothing outside the game: links and
// downloads are logged with their addresses, and its clock moves a frame at a
// time from a fixed date.
TEST(RealPlatform, HeadlessRunsStartNothingOutsideAndFollowTheirTicks) {
  TempFolder dir;
  const auto marker = dir.path() / "launched";
  {
    // The inner scope closes the script before it is made executable and run; a file still open
    // for writing cannot be started on Linux.
    std::ofstream opener(dir.path() / "xdg-open");
    // PATH will hold only the temporary folder, so the script names its shell in full and makes
    // the marker with a redirection, which needs no other program.
    opener << "#!/bin/sh\n: > '" << marker.string() << "'\n";
  }
  ::chmod((dir.path() / "xdg-open").c_str(), 0700);
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", dir.path().c_str(), 1);
  // The temporary stream is closed at the end of this statement, so the broken store is on disk
  // before the platform starts.
  std::ofstream(dir.path() / "slot_1.json") << "{ not a store";
  rt::CapturedDebugOutput log;
  {
    rt::RealPlatform headless({.headless = true, .dataFolder = dir.path(), .soundFolder = dir.path() / "no-sounds"});
    rt::Platform& p = headless.services();
    EXPECT_TRUE(headless.headless());
    // The request counts as handled although it is only logged.
    EXPECT_TRUE(p.links.open("https://games.example/more?platform=desktop"));
    EXPECT_TRUE(log.contains("Link request, not opened in a run without a window: https://games.example/more?platform=desktop"));
    std::string failure;
    auto picture = p.images.load("https://promo.example/icon1.png");
    ASSERT_NE(picture, nullptr);
    // The handler is attached after load() has returned, and the failure is checked only once
    // frames have run.
    picture->onError([&failure](const std::string& why) { failure = why; });
    EXPECT_TRUE(log.contains("Image request, not fetched in a run without a window: https://promo.example/icon1.png"));

    const int64_t wall = p.clock.wallMillis();
    int fired = 0;
    rt::Timer timer(p.timers, 100, 1);
    timer.onTick([&fired] { ++fired; });
    timer.start();
    // A frame at 30 per second is 33.3 ms. The lost fractions must be made up, or three frames
    // would give 99 ms and the 100 ms timer would not fire.
    for (int frame = 0; frame < 3; ++frame) headless.betweenFrames(30);
    EXPECT_EQ(p.clock.millisSinceStart(), 100);  // 33, 33 and 34
    EXPECT_EQ(p.clock.wallMillis() - wall, 100);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(picture->state(), rt::ImageRequest::State::Failed);
    EXPECT_FALSE(failure.empty());
    // A file set aside is dated by the run's clock too, so a repeated run names it alike.
    p.stores.open("slot_1");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "slot_1.json.corrupt-20231114T221320Z"));
  }
  // A new headless platform starts at the same moment as a plain TickClock, whatever the machine's
  // own clock says.
  EXPECT_EQ(rt::RealPlatform({.headless = true, .dataFolder = dir.path(), .soundFolder = dir.path() / "no-sounds"})
                .services()
                .clock.wallMillis(),
            rt::TickClock().wallMillis());
  // The same opener, found by the same search, does start outside a headless run.
  rt::SpawnLinkOpener windowed;
  EXPECT_TRUE(windowed.open("https://games.example/more"));
  // The opener runs as a separate process, so the test waits for it, for at most 500 rounds of 10
  // ms or about 5 seconds.
  for (int i = 0; i < 500 && windowed.reapFinished() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::setenv("PATH", savedPath.c_str(), 1);
  EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST(RealPlatform, ASeedRepeatsItsDrawsAndAFreshOneIsPrinted) {
  TempFolder dir;
  // No seed is given here, so each platform built from these options picks its own.
  const rt::RealPlatform::Options quiet{.headless = true, .dataFolder = dir.path(), .soundFolder = dir.path() / "none"};
  rt::RealPlatform first(quiet);
  rt::RealPlatform second(quiet);
  EXPECT_NE(first.seed(), second.seed());
  // Whole numbers below 2^53 fit a double exactly, so such a seed survives being held as one.
  EXPECT_LT(first.seed(), 1ULL << 53);
  auto replayOptions = quiet;
  replayOptions.seed = first.seed();
  rt::RealPlatform replay(replayOptions);
  EXPECT_EQ(replay.seed(), first.seed());
  // Neither generator has been drawn from yet, so the two sequences are compared from their first
  // values.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(replay.services().random.next(), first.services().random.next());
}

}  // namespace
