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
class SoundLibrary {
 public:
  std::shared_ptr<const Sound> find(const std::string& name) const;
  // 0 for a name the library lacks.
  double lengthMs(const std::string& name) const;
  bool contains(const std::string& name) const { return sounds_.count(name) > 0; }
  std::vector<std::string> names() const;
  size_t size() const { return sounds_.size(); }

  void add(std::shared_ptr<const Sound> sound);

  // Renders every recipe of the book, spread over the machine's cores.
  // Recipes that cannot be made are logged and left out.
  static SoundLibrary render(const RecipeBook& book);
  // The recipes of a folder (assets/sounds), rendered.
  static SoundLibrary load(const std::filesystem::path& folder);

 private:
  std::map<std::string, std::shared_ptr<const Sound>> sounds_;
};

}  // namespace rt
