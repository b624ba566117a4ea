/*
 * Decides which web links may be opened and hands accepted ones to a backend. open runs
 * isOpenableLink and calls the virtual launch only when it passes, so launch itself checks nothing
 * again. The spawning backend starts a child process per link and keeps its pid until a later
 * reapFinished collects it; the other two keep the link in a list instead.
 */
#include "runtime/platform/LinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "runtime/platform/DebugOutput.h"

extern char** environ;

namespace rt {
namespace {

constexpr size_t kMaxLinkLength = 2048;

// Only text is folded to lower case, so prefix must already be lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isOpenableLink(const std::string& url) {
  if (url.size() > kMaxLinkLength) return false;
  size_t hostStart;
  if (startsWithNoCase(url, "https://")) hostStart = 8;
  else if (startsWithNoCase(url, "http://")) hostStart = 7;
  else return false;
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
  for (size_t i = 0; i < url.size(); ++i) {
    auto b = static_cast<unsigned char>(url[i]);
    if (b <= 0x20 || b == 0x7F) return false;
    // U+0080 to U+009F, the second block of control characters, in UTF-8.
    if (b == 0xC2 && i + 1 < url.size() && static_cast<unsigned char>(url[i + 1]) <= 0x9F) return false;
  }
  return true;
}

bool LinkOpener::open(const std::string& url) {
  if (!isOpenableLink(url)) {
    debugOutput("Error: refused to open link \"" + printableForLog(url) + "\" (only http and https links without spaces)");
    return false;
  }
  return launch(url);
}

SpawnLinkOpener::~SpawnLinkOpener() { reapFinished(); }

size_t SpawnLinkOpener::reapFinished() {
  // waitpid with WNOHANG gives 0 only while the child still runs; a collected pid, or an error
  // such as no such child, drops the entry.
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
  return children_.size();
}

bool SpawnLinkOpener::launch(const std::string& url) {
  reapFinished();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // argv needs writable strings, hence the copies.
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself rather than setting errno.
  int err = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) {
    debugOutput("Error: could not start " + program_ + " to open a link: " + std::strerror(err));
    return false;
  }
  children_.push_back(pid);
  return true;
}

bool LoggedLinkOpener::launch(const std::string& url) {
  requested_.push_back(url);
  debugOutput("Link request, not opened in a run without a window: " + printableForLog(url));
  return true;
}

bool RecordingLinkOpener::launch(const std::string& url) {
  // A launch made to fail is not recorded.
  if (fail_) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace rt
