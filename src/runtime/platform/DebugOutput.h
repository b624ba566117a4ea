#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

// The platform's debug text output: one line per call. By default lines go
// to standard error; tests capture them.
void debugOutput(const std::string& line);

// Outside text (an address, a name) fit to quote in a log line: control
// characters become '?' and anything past `limit` bytes becomes "...".
std::string printableForLog(const std::string& text, size_t limit = 100);

// Replaces where lines go (an empty function restores standard error).
void setDebugOutputSink(std::function<void(const std::string&)> sink);

// Captures every line written while it lives, and restores the previous sink.
class CapturedDebugOutput {
 public:
  CapturedDebugOutput();
  ~CapturedDebugOutput();
  CapturedDebugOutput(const CapturedDebugOutput&) = delete;
  CapturedDebugOutput& operator=(const CapturedDebugOutput&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }
  // Lets go of all but the newest `count` lines: a long run keeps its tail.
  void keepLast(size_t count);

 private:
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> previous_;
};

}  // namespace rt
