#include "runtime/platform/DebugOutput.h"

#include <cstdio>
#include <utility>

namespace rt {
namespace {

std::function<void(const std::string&)>& currentSink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

}  // namespace

void debugOutput(const std::string& line) {
  auto& sink = currentSink();
  if (sink) {
    sink(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

void setDebugOutputSink(std::function<void(const std::string&)> sink) { currentSink() = std::move(sink); }

CapturedDebugOutput::CapturedDebugOutput() : previous_(currentSink()) {
  currentSink() = [this](const std::string& line) { lines_.push_back(line); };
}

CapturedDebugOutput::~CapturedDebugOutput() { currentSink() = std::move(previous_); }

bool CapturedDebugOutput::contains(const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace rt
