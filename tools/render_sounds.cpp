// Renders the game's sound recipes to WAV files, to listen to them or look
// at them (sox NAME.wav -n spectrogram), and reports how long rendering took.
//   render_sounds OUT_FOLDER [RECIPE_FOLDER] [NAME...]

#include <chrono>
#include <cstdio>
#include <set>

#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/SoundLibrary.h"
#include "runtime/platform/WavFile.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_FOLDER [RECIPE_FOLDER] [NAME...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::filesystem::path recipes = argc > 2 ? std::filesystem::path(argv[2]) : rt::assetFolder() / "sounds";
  std::set<std::string> only(argv + std::min(argc, 3), argv + argc);
  std::filesystem::create_directories(out);

  auto start = std::chrono::steady_clock::now();
  rt::SoundLibrary library = rt::SoundLibrary::load(recipes);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu sounds rendered in %.0f ms\n", library.size(), ms);

  int failures = 0;
  for (const std::string& name : library.names()) {
    if (!only.empty() && !only.count(name)) continue;
    auto sound = library.find(name);
    std::string file = name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0 ? name : name + ".wav";
    std::string error = rt::writeWavFile(*sound, out / file);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    std::printf("%-28s %7.0f ms\n", name.c_str(), sound->lengthMs());
  }
  return failures ? 1 : 0;
}
