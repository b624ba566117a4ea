/*
 * Turns script text into a list of steps, checking words and numbers up front so that a malformed
 * line is reported with its number before anything of a loaded file is played. load reads the file
 * and passes its text to parse, which sends line after line through parseLine; that splits the
 * line into words and fills one step by its verb. A live input can use readLine and parseLine
 * directly and add the steps as they arrive.
 */
#include "runtime/window/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/display/Event.h"

namespace rt {

namespace {

// The whole word must be a finite number: "12px" stops short of the end, and "inf" or "nan", which
// from_chars accepts, fails the last test.
bool number(const std::string& text, double* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end && std::isfinite(*out);
}

// Takes whole numbers from 0 up to what an int holds. "3.5" fails because parsing stops at the
// point, and a number too large for an int fails through ec.
bool count(const std::string& text, int* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end && *out >= 0;
}

bool allDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The words of a line, quotes taken off; `code` is the line without its comment.
std::optional<std::vector<std::string>> words(const std::string& line, std::string* code, std::string* error) {
  // Quotes may open in the middle of a word, so ="New game" comes out as the single word =New
  // game. A '#' outside quotes ends the line even when it directly follows other characters.
  std::vector<std::string> out;
  std::string word;
  bool inWord = false, quoted = false;
  size_t i = 0;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      // Setting inWord here makes "" count as an empty word instead of vanishing.
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) out.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    if (error) *error = "a quote is not closed";
    return std::nullopt;
  }
  if (inWord) out.push_back(std::move(word));
  *code = line.substr(0, i);
  // The part kept for messages loses its blanks at both ends: "  click 10 20  # start" leaves
  // "click 10 20".
  const auto first = code->find_first_not_of(" \t");
  code->erase(0, first == std::string::npos ? code->size() : first);
  while (!code->empty() && (code->back() == ' ' || code->back() == '\t' || code->back() == '\r')) code->pop_back();
  return out;
}

}  // namespace

int InputScript::keyCodeNamed(const std::string& name) {
  std::string n;
  for (char c : name) n += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // Letters give the code of their capital whatever the case written: "q" and "Q" both give 81.
  // Digits give their own character code, 48 for "0".
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return 'A' + (n[0] - 'a');
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return n[0];
  static const std::pair<const char*, int> kNames[] = {
      {"enter", keys::kEnter},   {"return", keys::kEnter},    {"tab", keys::kTab},     {"backspace", keys::kBackspace},
      {"escape", keys::kEscape}, {"esc", keys::kEscape},      {"space", keys::kSpace}, {"delete", keys::kDelete},
      {"left", keys::kLeft},     {"right", keys::kRight},     {"up", keys::kUp},       {"down", keys::kDown},
      {"shift", keys::kShift},   {"control", keys::kControl}, {"ctrl", keys::kControl},
  };
  for (const auto& [word, code] : kNames) {
    if (n == word) return code;
  }
  return 0;
}

std::optional<InputScript> InputScript::load(const std::string& file, std::string* error) {
  std::error_code ec;
  // Opening a folder as a stream can succeed on some systems, so it is ruled out first. With ec
  // the call does not throw, and a missing file goes on to the open below, which reports it.
  if (std::filesystem::is_directory(file, ec)) {
    if (error) *error = "script " + file + " is a folder, not a file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    if (error) *error = "cannot read script " + file;
    return std::nullopt;
  }
  // An empty file reads nothing and is still a script.
  std::string text;
  char buffer[64 * 1024];
  // The last piece is usually short, which makes read fail though bytes arrived; gcount keeps them
  // from being lost. The limit is tested after each piece: 64 full pieces make exactly 4 MB and
  // pass, one byte more is refused.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxBytes) {
      if (error) *error = "script " + file + " is larger than " + std::to_string(kMaxBytes >> 20) + " MB; it is no script";
      return std::nullopt;
    }
  }
  // Reaching the end also sets the fail bit, so only the bad bit tells a real read error.
  if (in.bad()) {
    if (error) *error = "cannot read script " + file;
    return std::nullopt;
  }
  auto script = parse(text, error);
  if (!script && error) *error = file + ": " + *error;
  return script;
}

std::optional<InputScript> InputScript::parse(const std::string& source, std::string* error) {
  InputScript script;
  std::istringstream in(source);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    std::optional<ScriptStep> step;
    // Blank and comment lines are counted too, so the numbers match the file. The first bad line
    // discards the steps read before it.
    if (!parseLine(raw, ++lineNo, &step, error)) return std::nullopt;
    if (step) script.steps_.push_back(std::move(*step));
  }
  return script;
}

bool InputScript::readLine(std::istream& in, std::string* line) {
  line->clear();
  using Traits = std::istream::traits_type;
  bool any = false;
  for (Traits::int_type c = in.get(); !Traits::eq_int_type(c, Traits::eof()); c = in.get()) {
    any = true;
    if (c == '\n') return true;
    line->push_back(Traits::to_char_type(c));
    if (line->size() > kMaxLineBytes) return true;
  }
  // A last line without a newline still counts as a line, and an empty line returned true above;
  // only an end with nothing before it gives false.
  return any;
}

bool InputScript::parseLine(const std::string& raw, int lineNo, std::optional<ScriptStep>* out, std::string* error) {
  out->reset();
  ScriptStep step;
  step.line = lineNo;
  auto fail = [&](const std::string& why) {
    if (error) {
      *error = "line " + std::to_string(lineNo) + ": " + why;
      // The text is still empty when the line is too long or a quote is open, so those messages do
      // not quote it.
      if (!step.text.empty()) *error += " (\"" + step.text + "\")";
    }
    return false;
  };
  if (raw.size() > kMaxLineBytes) return fail("longer than " + std::to_string(kMaxLineBytes) + " characters");
  std::string why;
  const auto found = words(raw, &step.text, &why);
  if (!found) return fail(why);
  const auto& w = *found;
  if (w.empty()) return true;
  const std::string& verb = w[0];
  const size_t args = w.size() - 1;
  using K = ScriptStep::Kind;
  if (verb == "wait") {
    step.kind = K::Wait;
    if (args != 1 || !count(w[1], &step.ticks)) return fail("wait needs a number of ticks");
  } else if (verb == "press" || verb == "move" || verb == "release" || verb == "click") {
    step.kind = verb == "press" ? K::Press : verb == "move" ? K::Move : verb == "release" ? K::Release : K::Click;
    if (args != 2 || !number(w[1], &step.x) || !number(w[2], &step.y)) return fail(verb + " needs X Y in design points");
  } else if (verb == "click-on") {
    step.kind = K::ClickOn;
    if (args != 1) return fail("click-on needs one object path");
    step.path = w[1];
  } else if (verb == "drag") {
    step.kind = K::Drag;
    // The third word tells the two forms apart: "drag a onto b 5 -3" has five arguments and an
    // offset of (5, -3), while "drag a 10 20" has three and a fixed point.
    const bool onto = args >= 2 && w[2] == "onto";
    if (onto) {
      // Without an offset the drop is at the target's middle.
      if ((args != 3 && args != 5) || (args == 5 && (!number(w[4], &step.x) || !number(w[5], &step.y)))) {
        return fail("drag onto needs PATH onto PATH2, then DX DY if wanted");
      }
      step.target = w[3];
    } else if (args != 3 || !number(w[2], &step.x) || !number(w[3], &step.y)) {
      return fail("drag needs PATH X Y, or PATH onto PATH2 [DX DY]");
    }
    step.path = w[1];
  } else if (verb == "wait-for") {
    step.kind = K::WaitFor;
    step.ticks = kDefaultWaitForTicks;
    const bool last = args >= 2 && allDigits(w.back());
    // "wait-for menu visible 60" has three arguments, the last a number, which leaves one
    // condition. With no arguments this unsigned subtraction wraps round, so the test for args < 1
    // has to stay first below.
    const size_t conditions = args - 1 - (last ? 1 : 0);
    if (args < 1 || args > 3 || conditions > 1 || (last && !count(w.back(), &step.ticks))) {
      return fail("wait-for needs PATH, then a condition and a number of ticks if wanted");
    }
    step.path = w[1];
    if (conditions == 1) {
      auto c = StageCondition::parse(w[2], &why);
      if (!c) return fail(why);
      step.condition = *c;
    }
  } else if (verb == "expect") {
    step.kind = K::Expect;
    if (args != 2) return fail("expect needs PATH and a condition (visible, hidden, @LABEL, =\"TEXT\", frame=N, ...)");
    step.path = w[1];
    auto c = StageCondition::parse(w[2], &why);
    if (!c) return fail(why);
    step.condition = *c;
  } else if (verb == "expect-store") {
    step.kind = K::ExpectStore;
    if (args != 3) return fail("expect-store needs STORE KEY VALUE (quote a value with blanks)");
    step.store = w[1];
    step.key = w[2];
    step.value = w[3];
  } else if (verb == "type") {
    step.kind = K::Type;
    if (args != 1 || w[1].empty()) return fail("type needs one text (quote it when it has blanks)");
    step.value = w[1];
  } else if (verb == "key") {
    step.kind = K::Key;
    // Code 0 means an unknown name, so no step with that key code gets into a script.
    if (args != 1 || (step.keyCode = keyCodeNamed(w[1])) == 0) {
      return fail("key needs a key's name: Enter, Tab, Backspace, Escape, Space, Delete, an arrow, A-Z or 0-9");
    }
  } else if (verb == "dump") {
    step.kind = K::Dump;
    if (args > 1) return fail("dump takes at most a file name");
    if (args == 1) step.path = w[1];
  } else if (verb == "screenshot") {
    step.kind = K::Screenshot;
    if (args != 1) return fail("screenshot needs one file name");
    step.path = w[1];
  } else if (verb == "quit") {
    step.kind = K::Quit;
    if (args != 0) return fail("quit takes nothing");
  } else {
    return fail("unknown step \"" + verb + "\"");
  }
  *out = std::move(step);
  return true;
}

}  // namespace rt
