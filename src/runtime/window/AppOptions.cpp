/*
 * Turns the command line into an AppOptions, or into the reason why it cannot. The argc form drops
 * the program's name and hands the rest to the vector form, which walks the words once from left
 * to right; its value lambda takes the word after an option and moves the index past it. The first
 * bad word ends the parse through fail, so half-filled options never reach the caller. A repeated
 * option overwrites its earlier value.
 */
#include "runtime/window/AppOptions.h"

#include <charconv>

namespace rt {

namespace {

// from_chars stops at the first character it cannot use, so the end is compared: "12px" is refused
// though 12 was read and stored. It takes no leading space or plus sign, and a number too large
// for T comes back as an error.
template <class T>
bool parseWhole(const std::string& text, T* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits at the first x, so "1280x720x2" fails because "720x2" is not a whole number. Each side
// must be 1 to 8192. A failure may already have written to w or h.
bool parseSize(const std::string& text, int* w, int* h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parseWhole(text.substr(0, x), w) && parseWhole(text.substr(x + 1), h) && *w > 0 && *h > 0 && *w <= 8192 &&
         *h <= 8192;
}

}  // namespace

// The 1024x768 in this text is typed by hand and has to follow the defaults of width and height.
std::string AppOptions::usage() {
  return "usage: tolvenna [--headless] [--frames N] [--screenshot FILE.png] [--size WxH]\n"
         "                [--script FILE] [--strict] [--trace] [--data-dir DIR]\n"
         "                [--seed N] [--stats FILE.json] [--fullscreen] [--help]\n"
         "  --headless        no window and no sound; links and downloads are logged, not started\n"
         "  --frames N        run N ticks, then quit (headless without a script: 1)\n"
         "  --screenshot F    write the last frame as a PNG\n"
         "  --size WxH        the window's or the headless stage's size in pixels (1024x768)\n"
         "  --script F        play the steps of F (see the README, \"Running without a window\");\n"
         "                    - reads them live from standard input and answers each in JSON\n"
         "  --strict          a scripted click that would land on something else fails\n"
         "  --trace           echo each script step, sound and music switch with its tick\n"
         "  --data-dir D      keep the save slots and settings in D\n"
         "  --seed N          seed the game's random draws (printed at start-up when not given)\n"
         "  --stats F         draw every frame and write the frame costs to F as JSON\n"
         "  --fullscreen      start fullscreen\n";
}

std::optional<AppOptions> AppOptions::parse(int argc, char** argv, std::string* error) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args, error);
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string* error) {
  AppOptions options;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::optional<AppOptions>();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The next word, unless there is none or it is an option itself.
    std::string v;
    auto value = [&]() {
      // "-" alone is standard input (a live script), not an option.
      const bool input = arg == "--script" && i + 1 < args.size() && args[i + 1] == "-";
      // A missing or empty word, or one that starts with a dash, is no value, and the index then
      // stays put. This also stops "--frames -5" before it is read as a number.
      if (!input && (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-')) return false;
      v = args[++i];
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--strict") {
      options.strict = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      int n = 0;
      if (!value() || !parseWhole(v, &n) || n < 0) return fail("--frames needs a whole number of ticks, 0 or more");
      // Stays unset without the option, so that a run can tell 0 from no answer and pick its own
      // default.
      options.frames = n;
    } else if (arg == "--size") {
      if (!value() || !parseSize(v, &options.width, &options.height)) {
        return fail("--size needs WIDTHxHEIGHT in pixels, for instance 1280x720");
      }
    } else if (arg == "--seed") {
      uint64_t seed = 0;
      // Takes the full 64-bit range; 18446744073709551616, one past the largest, is refused.
      if (!value() || !parseWhole(v, &seed)) return fail("--seed needs a whole number, 0 or more");
      options.seed = seed;
    } else if (arg == "--screenshot" || arg == "--script" || arg == "--stats" || arg == "--data-dir") {
      const bool folder = arg == "--data-dir";
      if (!value()) return fail(arg + (folder ? " needs a folder" : " needs a file name") + " (not an option)");
      // arg was bound before value() moved the index, so it still names the option here and not
      // its value.
      std::string& out = arg == "--screenshot" ? options.screenshot
                         : arg == "--script"   ? options.script
                         : arg == "--stats"    ? options.stats
                                               : options.dataDir;
      out = v;
    } else {
      return fail("unknown option " + arg);
    }
  }
  return options;
}

}  // namespace rt
