#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

// The command line of the game.
//   --headless            no window and no audio device
//   --frames N            run N ticks, then quit (headless: the default is 1)
//   --screenshot FILE     write the last frame as a PNG
//   --size WxH            the window's (or the headless stage's) size in pixels
//   --script FILE         play scripted input (see ScriptRunner)
//   --data-dir DIR        keep the game's stores in DIR
//   --fullscreen          start fullscreen
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  bool help = false;
  std::optional<int> frames;
  std::string screenshot;
  int width = 1024;
  int height = 768;
  std::string script;
  std::string dataDir;

  // Empty, with the reason in `error`, for an unknown option or a bad value.
  static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string* error);
  static std::optional<AppOptions> parse(int argc, char** argv, std::string* error);
  static std::string usage();
};

}  // namespace rt
