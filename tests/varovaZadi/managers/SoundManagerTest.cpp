/*
 * Checks the music loops, their crossfades, muting and the one-shot effects without real audio or
 * real time. The manager starts all the loops silent in its constructor, and switchMusic() then
 * only shifts volume between them, with a timer moving it in tenths. Silence counts as a track
 * too, named "none". The fixture moves a fake clock and pumps the timer queue, while a recording
 * mixer keeps what was played and with which options. Muting acts on the mixer's global volume and
 * is passed to and from the menu library through events.
 */
#include "varovaZadi/managers/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/QuarrowAPI.h"
#include "runtime/display/Sprite.h"
#include "runtime/platform/Analytics.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/LinkOpener.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Mixer.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/SoundChannel.h"
#include "runtime/platform/SoundLibrary.h"
#include "runtime/platform/Timer.h"
#include "varovaZadi/core/GameModule.h"

namespace {

using varovaZadi::SoundManager;

// The order matters: it is compared with what the mixer recorded, both at construction and after a
// rebuild.
const std::vector<std::string> kLoopsInStartOrder = {"boombox_music", "jukebox_music", "phonograph_music",
                                                     "orderscreen_music", "grillscreen_music",
                                                     "buildscreen_music", "other_music", "title_music"};

std::shared_ptr<rt::Sound> silentSound(const std::string& name, double lengthMs) {
  auto sound = std::make_shared<rt::Sound>();
  sound->name = name;
  // The length comes from the number of samples, so 2000 ms takes twice the sample rate in zeros.
  // The manager's trackLength is later expected to match it.
  sound->samples.assign(static_cast<size_t>(lengthMs * rt::Sound::kSampleRate / 1000), 0);
  return sound;
}

// A sound manager on a hand-moved clock, a recording mixer and a library of
// silent sounds with the game's names.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    for (const auto& name : kLoopsInStartOrder) library.add(silentSound(name, 2000));
    library.add(silentSound("buttonclick.wav", 150));
    game.sounds = &library;
    game.mixer = &mixer;
    game.timers = &timers;
    // The sounds, mixer and timers have to be in place first, because the constructor already
    // starts the loops.
    game.soundManager = std::make_unique<SoundManager>(game);
  }

  SoundManager& sound() { return *game.soundManager; }
  double volume(const std::string& track) { return sound().getSoundTrack(track)->volume(); }

  // One fade step's worth of time, as the main loop delivers it.
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the queue is pumped, so the step is due when the timers are looked
      // at. Going 100 ms at a time delivers the steps one by one.
      clock.advance(100);
      timers.pump();
    }
  }

  // Starts the title music and lets its fade finish.
  void playTitle() {
    sound().switchMusic("title");
    tick(10);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(sound().playingWhichTrack, "title");
  }

  // The timers and the mixer refer to the clock, so it comes first. The game comes last and is
  // therefore destroyed first, while everything its sound manager uses still exists.
  rt::FakeClock clock;
  rt::TimerQueue timers{clock};
  rt::RecordingMixer mixer{clock};
  rt::SoundLibrary library;
  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game{stores, random};
};

TEST_F(SoundManagerTest, StartsAllEightLoopsTogetherSilentAndForever) {
  EXPECT_EQ(mixer.playedNames(), kLoopsInStartOrder);
  for (const auto& played : mixer.played()) {
    ASSERT_NE(played.channel, nullptr) << played.name;
    EXPECT_EQ(played.options.loops, rt::PlayOptions::kForever);
    EXPECT_EQ(played.options.volume, 0);
    EXPECT_EQ(played.options.pan, 0);
    EXPECT_EQ(played.options.startMs, 0);
  }
  EXPECT_DOUBLE_EQ(sound().trackLength, 2000);
  EXPECT_EQ(sound().playingWhichTrack, "none");
  // At the start silence is the track at full volume, so the first fade has something to fade
  // from.
  EXPECT_EQ(volume("none"), 1);
  EXPECT_EQ(sound().track_jukebox->volume(), 0);

  // Later, every loop is at one and the same place in its music.
  clock.advance(1234);
  for (const auto& played : mixer.played())
    EXPECT_DOUBLE_EQ(played.channel->positionMs(), sound().track_order->positionMs());
}

TEST_F(SoundManagerTest, FadesFromSilenceToATrackOverASecond) {
  sound().switchMusic("title");
  tick(9);
  // Nine steps of a tenth may carry rounding errors, hence the tolerance. The tenth step must land
  // on exactly 1 and 0.
  EXPECT_NEAR(volume("title"), 0.9, 1e-9);
  EXPECT_NEAR(volume("none"), 0.1, 1e-9);
  EXPECT_EQ(sound().fadingWhichTrack, "title");

  tick();
  EXPECT_EQ(volume("title"), 1);
  EXPECT_EQ(volume("none"), 0);
  EXPECT_EQ(sound().playingWhichTrack, "title");
  EXPECT_EQ(sound().fadingWhichTrack, "none");
  EXPECT_EQ(sound().fadeTimer, nullptr);
  EXPECT_EQ(timers.runningCount(), 0u);
}

TEST_F(SoundManagerTest, RequestsDuringAFadeAreIgnoredOrCutItShort) {
  playTitle();
  sound().switchMusic("order");
  tick(3);
  // Kept to compare identity: a different timer afterwards would mean that the fade had been
  // restarted.
  const rt::Timer* timer = sound().fadeTimer.get();

  // Asking again for the track being faded in changes nothing.
  sound().switchMusic("order");
  EXPECT_EQ(sound().fadeTimer.get(), timer);
  EXPECT_NEAR(volume("order"), 0.3, 1e-9);
  EXPECT_NEAR(volume("title"), 0.7, 1e-9);

  // Another track finishes the running fade at once and fades on from there.
  sound().switchMusic("grill");
  // The interrupted fade jumps from 0.3 and 0.7 to its end values, so that just two tracks take
  // part in the next one.
  EXPECT_EQ(volume("order"), 1);
  EXPECT_EQ(volume("title"), 0);
  EXPECT_EQ(sound().playingWhichTrack, "order");
  EXPECT_EQ(sound().fadingWhichTrack, "grill");
  tick(10);
  EXPECT_EQ(volume("grill"), 1);
  EXPECT_EQ(volume("order"), 0);
  EXPECT_EQ(sound().playingWhichTrack, "grill");
}

TEST_F(SoundManagerTest, SilenceIsItsOwnTrack) {
  // Nothing playing and nothing fading: asking for silence does nothing.
  sound().switchMusic("none");
  EXPECT_EQ(sound().fadeTimer, nullptr);

  // A fade toward silence keeps its timer when a track is asked for during it.
  playTitle();
  sound().switchMusic("none");
  tick(3);
  const rt::Timer* timer = sound().fadeTimer.get();
  ASSERT_NE(timer, nullptr);
  sound().switchMusic("build");
  EXPECT_EQ(sound().fadeTimer.get(), timer);
  // Ten more steps, counted from the new request, bring the build music up fully even though the
  // timer was already running.
  tick(10);
  EXPECT_EQ(volume("build"), 1);
  EXPECT_EQ(volume("title"), 0);
  EXPECT_EQ(sound().playingWhichTrack, "build");

  // "topping" is the build music under another name; unknown names are silence.
  EXPECT_EQ(sound().getSoundTrack("topping"), sound().track_build);
  EXPECT_EQ(sound().getSoundTrack("parade"), sound().track_none);
}

class FakeStation : public varovaZadi::StationSoundRestorer {
 public:
  void restoreSoundAfterAd() override { ++restored; }
  int restored = 0;
};

TEST_F(SoundManagerTest, RebuiltLoopsAreSilentUntilTheTrackIsAskedForAgain) {
  playTitle();
  // Holding the old track keeps it available for checking after the rebuild has put new ones in
  // its place.
  const auto oldTitle = sound().track_title;
  FakeStation build;
  FakeStation grill;
  // The third station is missing on purpose: the other two must still be restored, and the gap is
  // only logged.
  sound().dayStations = [&] { return SoundManager::DayStations{&build, &grill, nullptr}; };
  mixer.clear();
  rt::CapturedDebugOutput log;

  sound().restoreSoundAfterAd();
  EXPECT_FALSE(oldTitle->isPlaying());
  EXPECT_EQ(mixer.playedNames(), kLoopsInStartOrder);
  EXPECT_EQ(volume("title"), 0);
  // The name survives the rebuild although the new loop is silent. A request for the same track
  // must therefore look at more than the name, or the music would never come back.
  EXPECT_EQ(sound().playingWhichTrack, "title");
  EXPECT_EQ(build.restored, 1);
  EXPECT_EQ(grill.restored, 1);
  EXPECT_TRUE(log.contains("No Drink Screen to restore its sounds"));
  EXPECT_FALSE(log.contains("No Build Screen"));

  sound().switchMusic("title");
  tick(5);
  EXPECT_NEAR(volume("title"), 0.5, 1e-9);
  tick(5);
  EXPECT_EQ(volume("title"), 1);
  EXPECT_EQ(sound().fadeTimer, nullptr);
}

TEST_F(SoundManagerTest, WhileMutedASwitchIsImmediateAndHeardAfterUnmuting) {
  playTitle();
  sound().muteSound();
  EXPECT_EQ(mixer.globalVolume(), 0);

  sound().switchMusic("grill");
  // Tracks keep their own volumes while the mixer is at 0, which is why the right music is there
  // on unmuting with no further work.
  EXPECT_EQ(volume("grill"), 1);
  EXPECT_EQ(volume("title"), 0);
  EXPECT_EQ(sound().playingWhichTrack, "grill");
  EXPECT_EQ(sound().fadeTimer, nullptr);

  sound().unmuteSound();
  EXPECT_EQ(mixer.globalVolume(), 1);
  EXPECT_EQ(volume("grill"), 1);
}

TEST_F(SoundManagerTest, AMutedSwitchDuringAFadeEndsTheFade) {
  playTitle();
  sound().switchMusic("order");
  tick(4);
  sound().muteSound();
  sound().switchMusic("grill");
  // Twice the length of a fade, so a timer left over from the order music would have time to spoil
  // the volumes checked below.
  tick(20);
  sound().unmuteSound();

  EXPECT_EQ(sound().playingWhichTrack, "grill");
  EXPECT_EQ(sound().fadingWhichTrack, "none");
  EXPECT_EQ(volume("grill"), 1);
  EXPECT_EQ(volume("order"), 0);
  EXPECT_EQ(volume("title"), 0);

  // The next switch fades normally from the grill music.
  sound().switchMusic("build");
  tick(10);
  EXPECT_EQ(volume("build"), 1);
  EXPECT_EQ(volume("grill"), 0);
}

TEST_F(SoundManagerTest, MuteTravelsBothWaysWithTheMenuLibrary) {
  rt::EventDispatcher api;
  std::vector<std::string> heard;
  for (const char* type : {SoundManager::SOUND_IS_MUTED, SoundManager::SOUND_IS_NOT_MUTED})
    sound().addEventListener(type, [&heard](rt::Event& e) {
      EXPECT_TRUE(e.bubbles());
      heard.push_back(e.type());
    });
  int hudRefreshes = 0;
  sound().refreshHudMuteButtons = [&] { ++hudRefreshes; };
  sound().listenToMenuLibrary(api);

  // The day's own buttons refresh themselves: no refresh from here.
  sound().muteSound();
  // Muting again while muted is still announced, which accounts for the two equal entries at the
  // start of the list below.
  sound().muteSound();
  EXPECT_EQ(hudRefreshes, 0);

  // A request from the library doesn't pass through the day's buttons, so here the manager has to
  // refresh them.
  api.dispatchEvent(SoundManager::UNMUTE_SOUND);
  EXPECT_FALSE(sound().isMute);
  EXPECT_EQ(mixer.globalVolume(), 1);
  EXPECT_EQ(hudRefreshes, 1);
  api.dispatchEvent(SoundManager::MUTE_SOUND);
  EXPECT_TRUE(sound().isMute);
  EXPECT_EQ(hudRefreshes, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"soundIsMuted", "soundIsMuted", "soundIsNotMuted", "soundIsMuted"}));

  // The library object is still alive at this point, so the destroyed manager must have taken its
  // listeners off it.
  game.soundManager.reset();
  EXPECT_FALSE(api.hasEventListener(SoundManager::MUTE_SOUND));
  EXPECT_FALSE(api.hasEventListener(SoundManager::UNMUTE_SOUND));
}

TEST_F(SoundManagerTest, TheMenuLibraryAndTheManagerAgreeOnMute) {
  rt::RecordingLinkOpener links;
  rt::RecordingAnalytics analytics;
  api::QuarrowAPI api(nullptr, std::make_shared<rt::Sprite>(), 640, 480, links, analytics);
  sound().listenToMenuLibrary(api);
  // The line above lets the manager hear the library, and this one lets the library hear the
  // manager. Both are needed for the two mute flags to agree.
  api.initMuteListeners(sound());

  api.setSoundMute();
  EXPECT_TRUE(sound().isMute);
  EXPECT_EQ(mixer.globalVolume(), 0);
  EXPECT_TRUE(api.isMuted);

  // The head-up display's own button goes straight to the manager; the
  // library hears of it.
  sound().unmuteSound();
  EXPECT_FALSE(api.isMuted);
  EXPECT_EQ(mixer.globalVolume(), 1);
  // The library is local to this test and goes before the fixture's manager, so the tie is cut
  // while both exist.
  sound().stopListeningToMenuLibrary();
}

TEST_F(SoundManagerTest, PlaysEffectsByName) {
  mixer.clear();
  EXPECT_EQ(sound().playSound("no_such_sound.wav"), nullptr);

  auto click = sound().playSound("buttonclick.wav");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->volume(), 1);
  EXPECT_EQ(mixer.played().back().options.loops, 0);

  auto alarm = sound().playSound("buttonclick.wav", true, 0.5, -0.25, 40);
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->volume(), 0.5);
  EXPECT_EQ(alarm->pan(), -0.25);
  EXPECT_EQ(mixer.played().back().options.loops, rt::PlayOptions::kForever);
  EXPECT_EQ(mixer.played().back().options.startMs, 40);

  // Muted, a sound starts silent and stays so after unmuting.
  sound().muteSound();
  auto quiet = sound().playSound("buttonclick.wav", false, 0.8);
  sound().unmuteSound();
  ASSERT_NE(quiet, nullptr);
  // An effect takes its silence into its own volume, unlike the loops, so raising the global
  // volume doesn't bring it back.
  EXPECT_EQ(quiet->volume(), 0);
}

TEST(SoundManagerWithoutSounds, StaysSilentAndWorks) {
  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game{stores, random};
  // Capturing has to begin before the manager is built, since the message comes from its
  // constructor.
  rt::CapturedDebugOutput log;
  SoundManager sound(game);
  EXPECT_TRUE(log.contains("Music loop could not start: title_music"));
  // With no loop to measure, the length falls back to 1 and not 0.
  EXPECT_EQ(sound.trackLength, 1);
  EXPECT_EQ(sound.playSound("buttonclick.wav"), nullptr);
  // With no timers to tick a fade, a switch happens at once.
  sound.switchMusic("title");
  EXPECT_EQ(sound.playingWhichTrack, "title");
  EXPECT_EQ(sound.track_title->volume(), 1);
  sound.muteSound();
  sound.switchMusic("order");
  // The volumes are kept up to date even on tracks that have nothing playing.
  EXPECT_EQ(sound.track_order->volume(), 1);
  EXPECT_FALSE(sound.track_order->isPlaying());
}

}  // namespace
