#include "runtime/platform/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/StoreJson.h"

namespace rt {
namespace {

constexpr char kCopyMark[] = ".replaced-";

// The copies' names carry the clock's date: the system's, or the run's own in
// a headless run, so that a repeated run names its copies alike.
std::string timeStamp(const Clock* clock) {
  std::time_t now = clock ? static_cast<std::time_t>(clock->wallMillis() / 1000) : std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

enum class ReadOutcome { kRead, kAbsent, kTooLarge, kUnreadable };

// Reads at most one byte past the largest store, so a huge or endless file
// (a device, a file still growing) costs no more than that.
ReadOutcome readStoreFile(const std::filesystem::path& file, std::string* text, std::string* why) {
  // Non-blocking, so that a pipe planted under the store's name cannot hang
  // the game before its first frame.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::kAbsent;
    *why = std::strerror(errno);
    return ReadOutcome::kUnreadable;
  }
  struct stat info {};
  ReadOutcome outcome = ReadOutcome::kRead;
  if (::fstat(fd, &info) != 0) {
    *why = std::strerror(errno);
    outcome = ReadOutcome::kUnreadable;
  } else if (!S_ISREG(info.st_mode)) {
    *why = "it is not a plain file";
    outcome = ReadOutcome::kUnreadable;
  }
  char buffer[64 * 1024];
  while (outcome == ReadOutcome::kRead) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = std::strerror(errno);
      outcome = ReadOutcome::kUnreadable;
    } else if (n == 0) {
      break;
    } else {
      text->append(buffer, static_cast<size_t>(n));
      if (text->size() > kMaxStoreBytes) outcome = ReadOutcome::kTooLarge;
    }
  }
  ::close(fd);
  return outcome;
}

}  // namespace

FileStore::FileStore(std::filesystem::path file, const Clock* clock) : file_(std::move(file)), clock_(clock) { load(); }

void FileStore::load() {
  std::string text, why;
  switch (readStoreFile(file_, &text, &why)) {
    case ReadOutcome::kAbsent:
      return;
    case ReadOutcome::kUnreadable:
      leaveUnread(why);
      return;
    case ReadOutcome::kTooLarge:
      setAside("it is far too large");
      return;
    case ReadOutcome::kRead:
      break;
  }
  StoreText read = storeFromText(text);
  if (!read.error.empty()) {
    setAside(read.error);
    return;
  }
  if (!read.skipped.empty())
    debugOutput("Store " + file_.string() + ": dropped values of an unknown kind: " + printableForLog(read.skipped, 200));
  if (read.mended) debugOutput("Store " + file_.string() + ": bytes that are not UTF-8 were read as U+FFFD.");
  // What was dropped or mended is only missing from the store, not from the
  // file: a copy kept before it is replaced has every byte.
  if (!read.values.empty() || !read.skipped.empty()) onDisk_ = std::move(text);
  values_ = std::move(read.values);
}

void FileStore::setAside(const std::string& why) {
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + timeStamp(clock_);
  std::filesystem::path candidate = aside;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
    candidate = aside;
    candidate += "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, candidate, ec);
  debugOutput("Error: store file " + file_.string() + " is unusable (" + why + "); " +
              (ec ? "could not set it aside: " + ec.message() : "set aside as " + candidate.string()) +
              "; starting empty.");
}

void FileStore::leaveUnread(const std::string& why) {
  failure_ = file_.string() + " cannot be read (" + why + "), so it is not written over";
  debugOutput("Error: store file " + file_.string() + " cannot be read (" + why +
              "); it is left where it is, the store starts empty and nothing will be saved over it.");
}

std::string FileStore::createFolder() const {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  return ec ? "cannot create " + file_.parent_path().string() + ": " + ec.message() : std::string();
}

FlushResult FileStore::flush() {
  ++flushCount_;
  if (!failure_.empty()) return {false, failure_};
  if (std::string failure = createFolder(); !failure.empty()) return {false, failure};
  std::string error;
  const std::optional<std::string> text = storeToText(values_, &error);
  if (!text) return {false, error + "; " + file_.string() + " is left as it was"};
  std::string failure = writeFileAtomically(file_, *text, beforeReplace_);
  if (!failure.empty()) return {false, failure};
  if (values_.empty()) onDisk_.reset();
  else onDisk_ = std::move(*text);
  return {};
}

FlushResult FileStore::keepCopy() {
  if (!onDisk_ && values_.empty()) return {};
  if (!failure_.empty()) return {false, failure_};
  std::string failure = createFolder();
  std::filesystem::path copy;
  if (failure.empty()) {
    // A store never written has only its values to keep.
    const std::optional<std::string> text = onDisk_ ? onDisk_ : storeToText(values_, &failure);
    if (text) copy = writeNewFileBeside(file_, kCopyMark + timeStamp(clock_), *text, &failure, beforeReplace_);
  }
  if (copy.empty()) {
    failure_ = "no copy of " + file_.string() + " could be kept (" + failure + "), so it is not written over";
    debugOutput("Error: " + failure_ + ".");
    return {false, failure_};
  }
  debugOutput("Store " + file_.string() + " is about to be replaced; what it held is kept in " + copy.string() + ".");
  return {};
}

int removeUnfinishedCopies(const std::filesystem::path& folder,
                           const std::function<bool(const std::string& targetName)>& isOwnTarget) {
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) return 0;
  int removed = 0;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    const size_t mark = name.find(kCopyMark);
    if (mark == std::string::npos || mark == 0 || !isOwnTarget(name.substr(0, mark))) continue;
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    std::string text, why;
    // Copies are only ever made of texts that read whole, so one that does
    // not is a write cut short.
    if (readStoreFile(entry.path(), &text, &why) != ReadOutcome::kRead) continue;
    if (!text.empty() && storeFromText(text).error.empty()) continue;
    if (std::filesystem::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace rt
