#include "runtime/window/AppOptions.h"

#include <charconv>

namespace rt {

namespace {

bool parseInt(const std::string& text, int* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, int* w, int* h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parseInt(text.substr(0, x), w) && parseInt(text.substr(x + 1), h) && *w > 0 && *h > 0 && *w <= 8192 &&
         *h <= 8192;
}

}  // namespace

std::string AppOptions::usage() {
  return "usage: tolvenna [--headless] [--frames N] [--screenshot FILE.png] [--size WxH]\n"
         "                [--script FILE] [--data-dir DIR] [--fullscreen]\n";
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
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      int n = 0;
      if (!value(&v) || !parseInt(v, &n) || n < 0) return fail("--frames needs a whole number of ticks, 0 or more");
      options.frames = n;
    } else if (arg == "--size") {
      if (!value(&v) || !parseSize(v, &options.width, &options.height)) {
        return fail("--size needs WIDTHxHEIGHT in pixels, for instance 1280x720");
      }
    } else if (arg == "--screenshot") {
      if (!value(&options.screenshot) || options.screenshot.empty()) return fail("--screenshot needs a file name");
    } else if (arg == "--script") {
      if (!value(&options.script) || options.script.empty()) return fail("--script needs a file name");
    } else if (arg == "--data-dir") {
      if (!value(&options.dataDir) || options.dataDir.empty()) return fail("--data-dir needs a folder");
    } else {
      return fail("unknown option " + arg);
    }
  }
  return options;
}

}  // namespace rt
