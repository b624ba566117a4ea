#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// The command line of the game.
//   --headless            no window, no audio device, nothing outside started
//   --frames N            run N ticks, then quit (headless: the default is 1)
//   --screenshot FILE     write the last frame as a PNG
//   --size WxH            the window's (or the headless stage's) size in pixels
//   --script FILE         play scripted input (see ScriptRunner); "-" plays it
//                         live from standard input, answering on standard output
//   --strict              a scripted click that lands elsewhere fails
//   --trace               echo each script step and each sound with its tick
//   --data-dir DIR        keep the game's stores in DIR
//   --seed N              seed the game's random source (else from the time)
//   --stats FILE          draw every frame and write its costs as JSON
//   --fullscreen          start fullscreen
// An option's value is never another option: "--screenshot --headless" is
// an error, not a file named "--headless".
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  bool help = false;
  bool strict = false;
  bool trace = false;
  std::optional<int> frames;
  std::string screenshot;
  int width = 1024;
  int height = 768;
  std::string script;
  bool liveScript() const { return script == "-"; }
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string stats;

  // Empty, with the reason in `error`, for an unknown option or a bad value.
  static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string* error);
  static std::optional<AppOptions> parse(int argc, char** argv, std::string* error);
  static std::string usage();
};

}  // namespace rt
