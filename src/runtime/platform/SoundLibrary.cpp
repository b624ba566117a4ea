#include "runtime/platform/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Synth.h"

namespace rt {

std::shared_ptr<const Sound> SoundLibrary::find(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second;
}

double SoundLibrary::lengthMs(const std::string& name) const {
  auto sound = find(name);
  return sound ? sound->lengthMs() : 0;
}

std::vector<std::string> SoundLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, sound] : sounds_) out.push_back(name);
  return out;
}

void SoundLibrary::add(std::shared_ptr<const Sound> sound) {
  if (sound) sounds_[sound->name] = std::move(sound);
}

SoundLibrary SoundLibrary::render(const RecipeBook& book) {
  // Each recipe renders on its own and the longest take a good share of the
  // start-up, so they are spread over the cores, longest first.
  struct Job {
    std::function<std::shared_ptr<Sound>(std::string*)> make;
    std::string name;
    std::shared_ptr<Sound> result;
    std::string error;
  };
  std::vector<Job> jobs;
  for (const auto& track : book.tracks)
    jobs.push_back({[&track, &book](std::string* e) { return renderTrack(track, book, e); }, track.name, nullptr, {}});
  for (const auto& effect : book.effects)
    jobs.push_back({[&effect](std::string*) { return renderEffect(effect); }, effect.name, nullptr, {}});

  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i].result = jobs[i].make(&jobs[i].error);
  };
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<size_t>(jobs.size(), 1)));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  SoundLibrary library;
  for (auto& job : jobs) {
    if (job.result) library.add(std::move(job.result));
    else debugOutput("Error: sound \"" + job.name + "\" left out: " + job.error);
  }
  return library;
}

SoundLibrary SoundLibrary::load(const std::filesystem::path& folder) { return render(loadRecipeFolder(folder)); }

}  // namespace rt
