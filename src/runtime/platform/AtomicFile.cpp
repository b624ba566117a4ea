#include "runtime/platform/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace rt {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
// A write takes milliseconds; a temporary file this old is left from a run
// that died, even when its process number has since gone to another program.
constexpr std::chrono::minutes kTemporaryLifetime{10};

std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes, syncs and closes `fd`; empty on success, else why not.
std::string writeSyncClose(int fd, const std::filesystem::path& path, std::string_view contents) {
  std::string failure;
  if (!writeAll(fd, contents)) failure = errnoText("cannot write " + path.string());
  else if (::fsync(fd) != 0) failure = errnoText("cannot sync " + path.string());
  if (::close(fd) != 0 && failure.empty()) failure = errnoText("cannot close " + path.string());
  return failure;
}

// Without this a new name in the folder may not survive a power cut.
void syncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

std::string randomHex() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    // Only uniqueness matters for correctness, and the exclusive create
    // guarantees that; the clock and a counter keep retries apart.
    static uint64_t counter = 0;
    bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ (++counter << 48);
  }
  static const char digits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (char& c : text) {
    c = digits[bits & 0xf];
    bits >>= 4;
  }
  return text;
}

bool allOf(std::string_view text, bool (*accept)(char)) {
  for (char c : text)
    if (!accept(c)) return false;
  return !text.empty();
}

// The target's file name and the writer's process number of a temporary
// file's name: TARGET.tmp-PID or TARGET.tmp-PID-HEX.
bool parseTemporaryName(const std::string& name, std::string* target, long* pid) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return false;
  std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
  std::string_view digits = rest.substr(0, rest.find('-'));
  if (digits.size() > 9 || !allOf(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
  if (digits.size() < rest.size() &&
      !allOf(rest.substr(digits.size() + 1), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
    return false;
  *target = name.substr(0, mark);
  *pid = std::stol(std::string(digits));
  return true;
}

// Gives `from` the name `to` only where nothing (not even a dangling link)
// stands; false with errno set otherwise.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  // File systems without the flag still refuse to link over a name.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

bool processRuns(long pid) {
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A synced temporary file beside `target` holding `contents`; empty, with
// why in `failure`, when it cannot be written (and then nothing is left).
std::filesystem::path writeTemporaryBeside(const std::filesystem::path& target, std::string_view contents,
                                           std::string* failure) {
  const std::string stem = target.string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-";
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = stem + randomHex();
    fd = createNewFile(temporary);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    *failure = errnoText("cannot create " + temporary.string());
    return {};
  }
  *failure = writeSyncClose(fd, temporary, contents);
  if (!failure->empty()) {
    ::unlink(temporary.c_str());
    return {};
  }
  return temporary;
}

}  // namespace

int createNewFile(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

std::string writeFileAtomically(const std::filesystem::path& target, std::string_view contents,
                                const BeforeReplaceHook& beforeReplace) {
  std::string failure;
  const std::filesystem::path temporary = writeTemporaryBeside(target, contents, &failure);
  if (temporary.empty()) return failure;
  if (beforeReplace && !beforeReplace(temporary)) failure = "interrupted before replacing " + target.string();
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
    failure = errnoText("cannot replace " + target.string());
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  syncFolder(target);
  return {};
}

std::filesystem::path writeNewFileBeside(const std::filesystem::path& original, const std::string& suffix,
                                         std::string_view contents, std::string* failure,
                                         const BeforeReplaceHook& beforeRename) {
  // Written whole under a temporary name first, as every store write is, so
  // that a kill leaves a temporary file the next start-up removes, never a
  // copy that is empty or cut short.
  const std::filesystem::path temporary = writeTemporaryBeside(original, contents, failure);
  if (temporary.empty()) return {};
  if (beforeRename && !beforeRename(temporary)) {
    ::unlink(temporary.c_str());
    *failure = "interrupted before keeping a copy of " + original.string();
    return {};
  }
  const std::string base = original.string() + suffix;
  for (int n = 1; n <= 1000; ++n) {
    const std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
    if (renameWithoutReplacing(temporary, candidate)) {
      syncFolder(candidate);
      return candidate;
    }
    if (errno == EEXIST) continue;
    *failure = errnoText("cannot create " + candidate.string());
    ::unlink(temporary.c_str());
    return {};
  }
  ::unlink(temporary.c_str());
  *failure = "every name for a copy of " + original.string() + " is taken";
  return {};
}

int removeStaleTemporaries(const std::filesystem::path& folder,
                           const std::function<bool(const std::string& targetName)>& isOwnTarget) {
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) return 0;
  const auto now = std::chrono::system_clock::now();
  int removed = 0;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    std::string target;
    long pid = 0;
    if (!parseTemporaryName(name, &target, &pid) || !isOwnTarget(target)) continue;
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) continue;
    const auto written = std::chrono::system_clock::from_time_t(info.st_mtime);
    if (processRuns(pid) && now - written < kTemporaryLifetime) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace rt
