/*
 * Builds the set of services the game runs on, for a real run or for a test, and moves them on
 * between frames. RealPlatform picks its services by the options, owns them and then binds
 * references to them in one Platform; TestPlatform does the same with fakes. A clock that is moved
 * by frames or by hand moves before pumpBetweenFrames, so timers falling due in that stretch can
 * fire in the same call.
 */
#include "runtime/platform/Platform.h"

#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/CurlImageLoader.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/OfflineImageLoader.h"
#include "runtime/platform/SdlMixer.h"

#include <unistd.h>

#include <chrono>

namespace rt {

void Platform::pumpBetweenFrames() {
  timers.pump();
  images.pump();
  mixer.update();
}

RealPlatform::RealPlatform() : RealPlatform(Options{}) {}

namespace {

std::unique_ptr<Clock> clockFor(const RealPlatform::Options& options) {
  if (options.headless) return std::make_unique<TickClock>();
  return std::make_unique<SystemClock>();
}

}  // namespace

uint64_t RealPlatform::freshSeed() {
  const auto wall = static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  const auto steady = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // After the mask below, the low 13 bits of the process id remain, in bits 40 to 52.
  uint64_t seed = wall ^ (static_cast<uint64_t>(::getpid()) << 40) ^ (steady * 0x9E3779B97F4A7C15ULL);
  // Kept to 53 bits, so that it reads back exactly wherever it is written.
  return seed & ((1ULL << 53) - 1);
}

// The initialisers run in the order the header declares the fields: the clock before the cast that
// looks at it, the seed before the generator that takes it. The cast gives null for a SystemClock,
// and that null is how the other methods know the run is not headless.
RealPlatform::RealPlatform(Options options)
    : clock_(clockFor(options)),
      tickClock_(dynamic_cast<TickClock*>(clock_.get())),
      seed_(options.seed ? *options.seed : freshSeed()),
      random_(seed_) {
  dataFolder_ = options.dataFolder.empty() ? rt::dataFolder() : options.dataFolder;
  if (dataFolder_.empty()) debugOutput("Error: no data folder (set TOLVENNA_DATA_DIR or HOME); progress will not be saved.");
  stores_ = std::make_unique<FileStoreProvider>(dataFolder_, clock_.get());
  sounds_ = SoundLibrary::start(options.soundFolder.empty() ? assetFolder() / "sounds" : options.soundFolder,
                                options.soundsFirst, options.soundsOnDemand);
  // `silent` alone only mutes the run; links and downloads are replaced for `headless` alone.
  mixer_ = openMixer(*clock_, options.silent || options.headless);
  if (options.headless) {
    links_ = std::make_unique<LoggedLinkOpener>();
    images_ = std::make_unique<OfflineImageLoader>();
  } else {
    links_ = std::make_unique<SpawnLinkOpener>();
    images_ = std::make_unique<CurlImageLoader>();
  }
  // Built last, because it binds references to the objects the pointers hold at this moment.
  services_ = std::unique_ptr<Platform>(new Platform{*clock_, timers_, random_, *stores_, sounds_, *mixer_, *links_,
                                                     *images_, analytics_, adverts_, achievements_, leaderboards_,
                                                     store_, photos_, webViews_});
}

// Sounds stop before the library that holds them goes.
RealPlatform::~RealPlatform() { mixer_.reset(); }

void RealPlatform::betweenFrames(double frameRate) {
  if (tickClock_) tickClock_->advanceFrame(frameRate);
  services_->pumpBetweenFrames();
}

TestPlatform::TestPlatform()
    : services_{clock, timers, random, stores, sounds, mixer, links, images, analytics, adverts, achievements,
                leaderboards, store, photos, webViews} {}

void TestPlatform::addSound(const std::string& name, double lengthMs) {
  auto sound = std::make_shared<Sound>();
  sound->name = name;
  // 500 ms gives half of kSampleRate samples; a fraction of a sample is dropped.
  sound->samples.assign(static_cast<size_t>(lengthMs * Sound::kSampleRate / 1000), 0);
  sounds.add(std::move(sound));
}

void TestPlatform::useShippedSounds() {
  static const SoundLibrary shipped = SoundLibrary::load(assetFolder() / "sounds");
  for (const auto& name : shipped.names()) sounds.add(shipped.find(name));
}

void TestPlatform::advance(int64_t ms) {
  clock.advance(ms);
  services_.pumpBetweenFrames();
}

}  // namespace rt
