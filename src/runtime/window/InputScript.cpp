#include "runtime/window/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace rt {

namespace {

bool number(const std::string& text, double* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end && std::isfinite(*out);
}

bool count(const std::string& text, int* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end && *out >= 0;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read script " + file;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto script = parse(text.str(), error);
  if (!script && error) *error = file + ": " + *error;
  return script;
}

std::optional<InputScript> InputScript::parse(const std::string& source, std::string* error) {
  InputScript script;
  std::istringstream in(source);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = raw.substr(0, raw.find('#'));
    const auto w = words(line);
    if (w.empty()) continue;
    ScriptStep step;
    step.line = lineNo;
    step.text = line.substr(line.find_first_not_of(" \t"));
    while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\t' || step.text.back() == '\r')) {
      step.text.pop_back();
    }
    auto fail = [&](const std::string& why) {
      if (error) *error = "line " + std::to_string(lineNo) + ": " + why + " (\"" + step.text + "\")";
      return std::optional<InputScript>();
    };
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    if (verb == "wait") {
      step.kind = ScriptStep::Kind::Wait;
      if (args != 1 || !count(w[1], &step.ticks)) return fail("wait needs a number of ticks");
    } else if (verb == "press" || verb == "move" || verb == "release" || verb == "click") {
      step.kind = verb == "press"   ? ScriptStep::Kind::Press
                  : verb == "move"  ? ScriptStep::Kind::Move
                  : verb == "release" ? ScriptStep::Kind::Release
                                      : ScriptStep::Kind::Click;
      if (args != 2 || !number(w[1], &step.x) || !number(w[2], &step.y)) return fail(verb + " needs X Y in stage points");
    } else if (verb == "click-on") {
      step.kind = ScriptStep::Kind::ClickOn;
      if (args != 1) return fail("click-on needs one object path");
      step.path = w[1];
    } else if (verb == "drag") {
      step.kind = ScriptStep::Kind::Drag;
      if (args != 3 || !number(w[2], &step.x) || !number(w[3], &step.y)) return fail("drag needs PATH X Y");
      step.path = w[1];
    } else if (verb == "wait-for") {
      step.kind = ScriptStep::Kind::WaitFor;
      step.ticks = kDefaultWaitForTicks;
      if (args < 1 || args > 2 || (args == 2 && !count(w[2], &step.ticks))) {
        return fail("wait-for needs PATH and an optional number of ticks");
      }
      step.path = w[1];
    } else if (verb == "screenshot") {
      step.kind = ScriptStep::Kind::Screenshot;
      if (args != 1) return fail("screenshot needs one file name (no spaces)");
      step.path = w[1];
    } else if (verb == "quit") {
      step.kind = ScriptStep::Kind::Quit;
      if (args != 0) return fail("quit takes nothing");
    } else {
      return fail("unknown step \"" + verb + "\"");
    }
    script.steps_.push_back(std::move(step));
  }
  return script;
}

}  // namespace rt
