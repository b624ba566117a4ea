#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/Sound.h"
#include "runtime/platform/SoundRecipe.h"

namespace rt {

// The game's sounds by name ("buttonclick.wav", "title_music"). Looking up a
// name the library lacks gives nothing; that is not an error.
//
// A library started with `start` synthesises on worker threads while the
// game starts up. Asking for a sound that is not made yet never waits: its
// stand-in (see Sound), of its exact length, comes at once, and a mixer plays
// that silent until the sound is made. Every answer the library gives (which
// names it has, their lengths) is known before anything is made.
class SoundLibrary {
 public:
  SoundLibrary() = default;

  std::shared_ptr<const Sound> find(const std::string& name) const;
  // 0 for a name the library lacks.
  double lengthMs(const std::string& name) const;
  bool contains(const std::string& name) const;
  std::vector<std::string> names() const;
  size_t size() const { return sounds_.size(); }

  void add(std::shared_ptr<const Sound> sound);

  // Synthesises every recipe of the book in the background, spread over the
  // machine's cores: the names in `first` in their order, then the effects,
  // then the music.
  // Recipes that cannot be made are logged and left out at once. With
  // `onDemand` nothing is made until a device hurries it (see Mixer).
  static SoundLibrary start(const RecipeBook& book, const std::vector<std::string>& first = {}, bool onDemand = false);
  static SoundLibrary start(const std::filesystem::path& folder, const std::vector<std::string>& first = {},
                            bool onDemand = false);
  // Waits until every sound is made; those that failed are left out.
  void finishAll();
  // Every recipe, made before it returns.
  static SoundLibrary render(const RecipeBook& book);
  // The recipes of a folder (assets/sounds), rendered.
  static SoundLibrary load(const std::filesystem::path& folder);

 private:
  struct Workers;
  std::map<std::string, std::shared_ptr<const Sound>> sounds_;
  // Shared by copies; the last one to go stops the workers and waits for them.
  std::shared_ptr<Workers> workers_;
};

}  // namespace rt
