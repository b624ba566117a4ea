#pragma once

#include <filesystem>

#include "runtime/platform/AtomicFile.h"
#include "runtime/platform/LocalStore.h"

namespace rt {

// A store kept in memory and written to one JSON file on flush. Reads come
// from the file once, when the store is opened.
class FileStore : public MemoryStore {
 public:
  // Reads `file` when it exists. A file that cannot be read or parsed is set
  // aside as NAME.corrupt-<time> (so nothing is lost or overwritten), logged,
  // and the store starts empty.
  explicit FileStore(std::filesystem::path file);

  FlushResult flush() override;

  const std::filesystem::path& file() const { return file_; }
  void setBeforeReplaceHook(BeforeReplaceHook hook) { beforeReplace_ = std::move(hook); }

 private:
  void load();
  void setAside(const std::string& why);

  std::filesystem::path file_;
  BeforeReplaceHook beforeReplace_;
};

}  // namespace rt
