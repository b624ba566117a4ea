#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/Analytics.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/FakeImageLoader.h"
#include "runtime/platform/ImageLoader.h"
#include "runtime/platform/LinkOpener.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Mixer.h"
#include "runtime/platform/OutsideServices.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/SoundLibrary.h"
#include "runtime/platform/Timer.h"

namespace rt {

// Every platform service the game reaches, in one place. It only refers to
// the services; RealPlatform and TestPlatform own them.
struct Platform {
  Clock& clock;
  TimerQueue& timers;
  Random& random;
  StoreProvider& stores;
  SoundLibrary& sounds;
  Mixer& mixer;
  LinkOpener& links;
  ImageLoader& images;
  Analytics& analytics;
  Adverts& adverts;
  Achievements& achievements;
  Leaderboards& leaderboards;
  InAppStore& store;
  PhotoLibrary& photos;
  WebViews& webViews;

  // What has to happen between two frames: due timers fire, downloads move
  // on and deliver, finished sounds free their channels. The main loop and
  // the headless stage call it once per frame.
  void pumpBetweenFrames();
};

// The services of a real run.
class RealPlatform {
 public:
  struct Options {
    bool silent = false;                  // no audio device
    // No window: silent, on a clock that moves a frame per tick
    // (advanceFrame), and nothing outside the game is started: links and
    // downloads are logged as requests.
    bool headless = false;
    std::filesystem::path dataFolder;     // empty: rt::dataFolder()
    std::filesystem::path soundFolder;    // empty: the assets' sounds
    std::optional<uint64_t> seed = {};    // empty: from the time and the process
    std::vector<std::string> soundsFirst = {};  // synthesised before the others
    // Sounds are made only when a device asks for them, none ahead: for
    // headless runs, whose silent mixer needs no more than their lengths.
    bool soundsOnDemand = false;
  };

  RealPlatform();
  explicit RealPlatform(Options options);
  ~RealPlatform();
  RealPlatform(const RealPlatform&) = delete;
  RealPlatform& operator=(const RealPlatform&) = delete;

  Platform& services() { return *services_; }
  // The seed of the shared random source, to repeat the run with.
  uint64_t seed() const { return seed_; }
  bool headless() const { return tickClock_ != nullptr; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // What happens between two frames: in a headless run the clock first
  // moves one frame at `frameRate`; then Platform::pumpBetweenFrames.
  void betweenFrames(double frameRate);

  // A seed that differs from run to run: the time mixed with the process.
  static uint64_t freshSeed();

 private:
  std::unique_ptr<Clock> clock_;
  TickClock* tickClock_ = nullptr;  // the clock, in a headless run
  TimerQueue timers_{*clock_};
  uint64_t seed_;
  SeededRandom random_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<StoreProvider> stores_;
  SoundLibrary sounds_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<ImageLoader> images_;
  DisabledAnalytics analytics_;
  Adverts adverts_;
  Achievements achievements_;
  Leaderboards leaderboards_;
  InAppStore store_;
  PhotoLibrary photos_;
  WebViews webViews_;
  std::unique_ptr<Platform> services_;
};

// A full set of fakes for tests, each reachable by its own type: a clock
// moved by hand, scripted randomness, stores in memory, a recording mixer,
// link opener and analytics, and an image loader that answers from memory.
// The sound library starts empty; add silent sounds by name, or load the
// game's own.
class TestPlatform {
 public:
  TestPlatform();
  TestPlatform(const TestPlatform&) = delete;
  TestPlatform& operator=(const TestPlatform&) = delete;

  Platform& services() { return services_; }

  // A silent sound of that length, enough for channels and positions.
  void addSound(const std::string& name, double lengthMs);
  // The game's real sounds, rendered once per test program and shared.
  void useShippedSounds();
  // Moves the clock and does what the main loop does between frames.
  void advance(int64_t ms);

  FakeClock clock;
  TimerQueue timers{clock};
  ScriptedRandom random;
  MemoryStoreProvider stores;
  SoundLibrary sounds;
  RecordingMixer mixer{clock};
  RecordingLinkOpener links;
  FakeImageLoader images;
  RecordingAnalytics analytics;
  Adverts adverts;
  Achievements achievements;
  Leaderboards leaderboards;
  InAppStore store;
  PhotoLibrary photos;
  WebViews webViews;

 private:
  Platform services_;
};

}  // namespace rt
