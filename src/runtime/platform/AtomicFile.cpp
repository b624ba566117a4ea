#include "runtime/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {
namespace {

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

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& target, std::string_view contents,
                                const BeforeReplaceHook& beforeReplace) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::filesystem::path temporary = target;
  temporary += ".tmp-" + std::to_string(::getpid());

  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errnoText("cannot create " + temporary.string());
  bool written = writeAll(fd, contents);
  std::string failure;
  if (!written) failure = errnoText("cannot write " + temporary.string());
  else if (::fsync(fd) != 0) failure = errnoText("cannot sync " + temporary.string());
  if (::close(fd) != 0 && failure.empty()) failure = errnoText("cannot close " + temporary.string());
  if (failure.empty() && beforeReplace && !beforeReplace(temporary)) failure = "interrupted before replacing " + target.string();
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
    failure = errnoText("cannot replace " + target.string());
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  // Without this the rename itself may not survive a power cut.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

}  // namespace rt
