#include "runtime/platform/Platform.h"

#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/CurlImageLoader.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/SdlMixer.h"

namespace rt {

void Platform::pumpBetweenFrames() {
  timers.pump();
  images.pump();
  mixer.update();
}

RealPlatform::RealPlatform() : RealPlatform(Options{}) {}

RealPlatform::RealPlatform(Options options)
    : random_(options.seed ? options.seed : static_cast<uint64_t>(clock_.wallMillis())) {
  std::filesystem::path data = options.dataFolder.empty() ? dataFolder() : options.dataFolder;
  if (data.empty()) debugOutput("Error: no data folder (set TOLVENNA_DATA_DIR or HOME); progress will not be saved.");
  stores_ = std::make_unique<FileStoreProvider>(data);
  sounds_ = SoundLibrary::load(options.soundFolder.empty() ? assetFolder() / "sounds" : options.soundFolder);
  mixer_ = openMixer(clock_, options.silent);
  images_ = std::make_unique<CurlImageLoader>();
  services_ = std::unique_ptr<Platform>(new Platform{clock_, timers_, random_, *stores_, sounds_, *mixer_, links_,
                                                     *images_, analytics_, adverts_, achievements_, leaderboards_,
                                                     store_, photos_, webViews_});
}

// Sounds stop before the library that holds them goes.
RealPlatform::~RealPlatform() { mixer_.reset(); }

TestPlatform::TestPlatform()
    : services_{clock, timers, random, stores, sounds, mixer, links, images, analytics, adverts, achievements,
                leaderboards, store, photos, webViews} {}

void TestPlatform::addSound(const std::string& name, double lengthMs) {
  auto sound = std::make_shared<Sound>();
  sound->name = name;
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
