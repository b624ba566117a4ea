#include "runtime/platform/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Synth.h"

namespace rt {

struct SoundLibrary::Workers {
  std::vector<std::shared_ptr<SoundInProgress>> queue;
  std::atomic<size_t> next{0};
  std::atomic<bool> stopping{false};
  std::vector<std::thread> threads;

  void work() {
    while (!stopping.load(std::memory_order_relaxed)) {
      const size_t i = next.fetch_add(1);
      if (i >= queue.size()) return;
      queue[i]->runIfUnclaimed();
    }
  }
  ~Workers() {
    // What no one has begun stays unmade; a sound begun is finished first.
    stopping = true;
    for (auto& t : threads) t.join();
  }
};

std::shared_ptr<const Sound> SoundLibrary::find(const std::string& name) const {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return nullptr;
  const std::shared_ptr<const Sound>& sound = it->second;
  if (!sound->inProgress) return sound;
  if (sound->inProgress->done()) return sound->inProgress->poll();
  if (sound->standInSamples > 0) return sound;
  return sound->inProgress->wait();
}

double SoundLibrary::lengthMs(const std::string& name) const {
  auto sound = find(name);
  return sound ? sound->lengthMs() : 0;
}

bool SoundLibrary::contains(const std::string& name) const {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return false;
  const auto& progress = it->second->inProgress;
  return !progress || !progress->done() || progress->poll() != nullptr;
}

std::vector<std::string> SoundLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, sound] : sounds_) out.push_back(name);
  return out;
}

void SoundLibrary::add(std::shared_ptr<const Sound> sound) {
  if (sound) sounds_[sound->name] = std::move(sound);
}

SoundLibrary SoundLibrary::start(const RecipeBook& recipes, const std::vector<std::string>& first, bool onDemand) {
  auto book = std::make_shared<const RecipeBook>(recipes);
  struct Job {
    std::string name;
    size_t loopSamples;
    SoundInProgress::Make make;
    int rank;  // the order in which workers take them up
  };
  std::vector<Job> jobs;
  auto failed = [](const std::string& name, const std::string& why) {
    debugOutput("Error: sound \"" + name + "\" left out: " + why);
  };
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 2u, 16u);
  for (size_t i = 0; i < book->tracks.size(); ++i) {
    const TrackRecipe& track = book->tracks[i];
    // Music wanted first is wanted soon: its voices share the cores.
    const bool urgent = std::find(first.begin(), first.end(), track.name) != first.end();
    const unsigned threads = urgent ? std::max(cores / 2, 1u) : 1u;
    jobs.push_back({track.name, loopSampleCount(track, *book), [book, i, failed, threads]() -> std::shared_ptr<const Sound> {
                      std::string error;
                      auto sound = renderTrack(book->tracks[i], *book, &error, threads);
                      if (!sound) failed(book->tracks[i].name, error);
                      return sound;
                    },
                    2});
  }
  for (size_t i = 0; i < book->effects.size(); ++i) {
    const EffectRecipe& effect = book->effects[i];
    jobs.push_back({effect.name, loopSampleCount(effect),
                    [book, i]() -> std::shared_ptr<const Sound> { return renderEffect(book->effects[i]); }, 1});
  }
  for (Job& job : jobs) {
    auto it = std::find(first.begin(), first.end(), job.name);
    if (it != first.end()) job.rank = -static_cast<int>(first.end() - it);
  }
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.rank < b.rank; });

  SoundLibrary library;
  library.workers_ = std::make_shared<Workers>();
  for (Job& job : jobs) {
    auto standIn = std::make_shared<Sound>();
    standIn->name = job.name;
    standIn->standInSamples = job.loopSamples;
    standIn->inProgress = std::make_shared<SoundInProgress>(std::move(job.make));
    library.workers_->queue.push_back(standIn->inProgress);
    library.sounds_[job.name] = std::move(standIn);
  }
  // Half the cores at most, and a few: the game starts up meanwhile on the
  // main thread, which must not wait its turn behind the music. The music
  // wanted first has its own helpers (above); the rest has seconds to spare.
  const size_t threads = onDemand ? 0 : std::min<size_t>(std::clamp(cores / 2, 1u, 4u), jobs.size());
  Workers* workers = library.workers_.get();
  for (size_t t = 0; t < threads; ++t) workers->threads.emplace_back([workers] { workers->work(); });
  return library;
}

SoundLibrary SoundLibrary::start(const std::filesystem::path& folder, const std::vector<std::string>& first,
                                 bool onDemand) {
  return start(loadRecipeFolder(folder), first, onDemand);
}

void SoundLibrary::finishAll() {
  for (auto it = sounds_.begin(); it != sounds_.end();) {
    if (!it->second->inProgress) {
      ++it;
      continue;
    }
    auto made = it->second->inProgress->wait();
    if (made) {
      it->second = std::move(made);
      ++it;
    } else {
      it = sounds_.erase(it);
    }
  }
  workers_.reset();
}

SoundLibrary SoundLibrary::render(const RecipeBook& book) {
  SoundLibrary library = start(book);
  library.finishAll();
  return library;
}

SoundLibrary SoundLibrary::load(const std::filesystem::path& folder) { return render(loadRecipeFolder(folder)); }

}  // namespace rt
