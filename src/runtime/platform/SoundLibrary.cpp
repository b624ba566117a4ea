#include "runtime/platform/SoundLibrary.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Synth.h"

namespace rt {

// The workers take the sounds in the library's order, those hurried first.
// A library that makes sounds on demand only has one worker, started by the
// first hurry, which makes nothing else.
struct SoundLibrary::Workers {
  std::vector<std::shared_ptr<SoundInProgress>> queue;
  bool inOrder = true;
  std::mutex mutex;
  std::condition_variable wake;
  size_t next = 0;             // the next in order
  std::deque<size_t> hurried;  // places in the queue
  bool stopping = false;
  std::vector<std::thread> threads;

  std::shared_ptr<SoundInProgress> take() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      if (stopping) return nullptr;
      while (!hurried.empty()) {
        const size_t i = hurried.front();
        hurried.pop_front();
        if (!queue[i]->claimed()) return queue[i];
      }
      if (inOrder) {
        // Done with the order, a worker ends: nothing is left to hurry.
        if (next >= queue.size()) return nullptr;
        return queue[next++];
      }
      wake.wait(lock);
    }
  }
  void work() {
    while (auto sound = take()) sound->runIfUnclaimed();
  }
  void hurry(size_t i) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) return;
      hurried.push_back(i);
      if (threads.empty() && !inOrder) threads.emplace_back([this] { work(); });
    }
    wake.notify_one();
  }
  ~Workers() {
    // What no one has begun stays unmade; a sound begun is finished first.
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (auto& t : threads) t.join();
  }
};

std::shared_ptr<const Sound> SoundLibrary::find(const std::string& name) const {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return nullptr;
  const std::shared_ptr<const Sound>& sound = it->second;
  if (!sound->inProgress || !sound->inProgress->done()) return sound;
  // Made: the made sound, or the stand-in still when making it failed, so
  // that what the game is handed never depends on how soon that was.
  auto made = sound->inProgress->usable(*sound);
  return made ? made : sound;
}

double SoundLibrary::lengthMs(const std::string& name) const {
  auto sound = find(name);
  return sound ? sound->lengthMs() : 0;
}

bool SoundLibrary::contains(const std::string& name) const { return sounds_.count(name) > 0; }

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
    size_t samples;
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
    // Left out before anyone sees it, so that no answer changes once made.
    // Its patterns, read here, are not read again where it is made.
    auto shape = std::make_shared<const TrackShape>(shapeOf(track, *book));
    if (!shape->error.empty() || shape->samples == 0) {
      failed(track.name, shape->error.empty() ? "it lasts no time" : shape->error);
      continue;
    }
    // Music wanted first is wanted soon: its voices share the cores.
    const bool urgent = std::find(first.begin(), first.end(), track.name) != first.end();
    const unsigned threads = urgent ? std::max(cores / 2, 1u) : 1u;
    jobs.push_back({track.name, shape->samples,
                    [book, i, shape, threads]() -> std::shared_ptr<const Sound> {
                      return renderTrack(book->tracks[i], *shape, threads);
                    },
                    2});
  }
  for (size_t i = 0; i < book->effects.size(); ++i) {
    const EffectRecipe& effect = book->effects[i];
    jobs.push_back({effect.name, sampleCount(effect),
                    [book, i]() -> std::shared_ptr<const Sound> { return renderEffect(book->effects[i]); }, 1});
  }
  for (Job& job : jobs) {
    auto it = std::find(first.begin(), first.end(), job.name);
    if (it != first.end()) job.rank = -static_cast<int>(first.end() - it);
  }
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.rank < b.rank; });

  SoundLibrary library;
  library.workers_ = std::make_shared<Workers>();
  library.workers_->inOrder = !onDemand;
  const std::weak_ptr<Workers> workers = library.workers_;
  for (Job& job : jobs) {
    auto standIn = std::make_shared<Sound>();
    standIn->name = job.name;
    standIn->standInSamples = job.samples;
    const size_t place = library.workers_->queue.size();
    standIn->inProgress = std::make_shared<SoundInProgress>(std::move(job.make), [workers, place] {
      if (auto w = workers.lock()) w->hurry(place);
    });
    library.workers_->queue.push_back(standIn->inProgress);
    library.sounds_[job.name] = std::move(standIn);
  }
  // Half the cores at most, and a few: the game starts up meanwhile on the
  // main thread, which must not wait its turn behind the music. The music
  // wanted first has its own helpers (above); the rest has seconds to spare.
  const size_t threads = onDemand ? 0 : std::min<size_t>(std::clamp(cores / 2, 1u, 4u), jobs.size());
  Workers* w = library.workers_.get();
  for (size_t t = 0; t < threads; ++t) w->threads.emplace_back([w] { w->work(); });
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
    if (auto made = it->second->inProgress->waitUsable(*it->second)) {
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
