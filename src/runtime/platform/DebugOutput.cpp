/*
 * Sends log lines to one process-wide sink, or to standard error when none is set. A single mutex
 * guards both the sink and the captured lines, and it stays held while the sink runs, so a slow
 * sink holds up every thread that logs. A capture swaps itself in as the sink and puts the former
 * one back when destroyed.
 */
#include "runtime/platform/DebugOutput.h"

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <utility>

namespace rt {
namespace {

// Sounds are made on worker threads, and they log too.
std::recursive_mutex& sinkMutex() {
  // Recursive so that a sink may itself call debugOutput() on the same thread without deadlocking.
  static std::recursive_mutex mutex;
  return mutex;
}

std::function<void(const std::string&)>& currentSink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

}  // namespace

void debugOutput(const std::string& line) {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  auto& sink = currentSink();
  if (sink) {
    sink(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

std::string printableForLog(const std::string& text, size_t limit) {
  std::string out;
  // Cuts by bytes, so a multi-byte character can be split at the limit. With a limit of 3,
  // "ab\ncd" becomes "ab?...".
  for (char c : text.substr(0, limit)) {
    auto b = static_cast<unsigned char>(c);
    out += (b < 0x20 || b == 0x7F) ? '?' : c;
  }
  if (text.size() > limit) out += "...";
  return out;
}

void setDebugOutputSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  currentSink() = std::move(sink);
}

CapturedDebugOutput::CapturedDebugOutput() {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  previous_ = currentSink();
  // The sink holds this object's address, and debugOutput() already has the lock when it appends.
  // Nested captures must end in reverse order, or a finished one is put back as the sink.
  currentSink() = [this](const std::string& line) { lines_.push_back(line); };
}

CapturedDebugOutput::~CapturedDebugOutput() {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  currentSink() = std::move(previous_);
}

void CapturedDebugOutput::keepLast(size_t count) {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  if (lines_.size() <= count) return;
  lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(count));
  lines_.shrink_to_fit();
}

bool CapturedDebugOutput::contains(const std::string& fragment) const {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace rt
