/*
 * Builds log lines from arguments of mixed types and filters them by level. Each named call passes
 * its own level to write, which checks it first, then turns the arguments into text through the
 * appendText overloads and sends one line to writeLine. msg takes a ready string instead and skips
 * the joining. A new argument type needs its own appendText overload.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "api/utils/StringUtility.h"

namespace api {

// Levelled logging to the debug output. A message is written when the current
// level is at least the message's level; each written call is one line, its
// arguments turned into text and joined with "," (no prefix or time stamp).
class Tracer {
 public:
  // As the current level this lets all the named levels through; as a message level, which is the
  // default of msg, it needs a current level of 99 or more.
  static constexpr int ALL = 99;
  static constexpr int OUTPUT_LEVEL = 5;
  static constexpr int DEBUG_LEVEL = 4;
  static constexpr int INFO_LEVEL = 3;
  static constexpr int WARN_LEVEL = 2;
  static constexpr int ERROR_LEVEL = 1;
  static constexpr int OFF = 0;

  static void setLevel(int whichLevel);
  static int level();
  static bool isWritten(int whichLevel) { return level() >= whichLevel; }

  template <class... Args> static void output(const Args&... args) { write(OUTPUT_LEVEL, args...); }
  template <class... Args> static void debug(const Args&... args) { write(DEBUG_LEVEL, args...); }
  template <class... Args> static void log(const Args&... args) { write(DEBUG_LEVEL, args...); }
  template <class... Args> static void info(const Args&... args) { write(INFO_LEVEL, args...); }
  template <class... Args> static void warn(const Args&... args) { write(WARN_LEVEL, args...); }
  template <class... Args> static void error(const Args&... args) { write(ERROR_LEVEL, args...); }
  static void msg(const std::string& message, int whichLevel = ALL);

  // The text of one argument as a log line shows it.
  static void appendText(std::string& out, std::nullptr_t) { (void)out; }
  static void appendText(std::string& out, std::string_view s) { out += s; }
  // Without this overload a C string would pick the bool one and print "true". A null pointer adds
  // nothing.
  static void appendText(std::string& out, const char* s) {
    if (s) out += s;
  }
  static void appendText(std::string& out, const std::string& s) { out += s; }
  static void appendText(std::string& out, bool b) { out += b ? "true" : "false"; }
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
  static void appendText(std::string& out, T n) {
    // Numbers pass through double, so integers are exact up to 2^53.
    out += StringUtility::numberToText(static_cast<double>(n));
  }
  static void appendText(std::string& out, char c) { out += c; }
  template <class T> static void appendText(std::string& out, const std::optional<T>& v) {
    // An empty optional adds no text but keeps its comma, so the fields after it hold their
    // position.
    if (v) appendText(out, *v);
  }
  template <class T> static void appendText(std::string& out, const std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      // Nested lists flatten: {{1, 2}, {3}} reads "1,2,3".
      appendText(out, list[i]);
    }
  }

 private:
  static void writeLine(const std::string& line);

  template <class... Args> static void write(int whichLevel, const Args&... args) {
    // Checked before any text is built, so a filtered call costs no formatting, though the caller
    // has already evaluated its arguments.
    if (!isWritten(whichLevel)) return;
    std::string line;
    bool first = true;
    auto appendOne = [&line, &first](const auto& arg) {
      if (!first) line += ',';
      first = false;
      appendText(line, arg);
    };
    (appendOne(args), ...);
    writeLine(line);
  }
};

}  // namespace api
