#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "runtime/platform/AtomicFile.h"
#include "runtime/platform/Clock.h"
#include "runtime/platform/LocalStore.h"

namespace rt {

// A store kept in memory and written to one JSON file on flush. Reads come
// from the file once, when the store is opened.
class FileStore : public MemoryStore {
 public:
  // Reads `file` when it exists. A file whose contents are unusable (too
  // large, not JSON, nested too deep, not an object) is set aside as
  // NAME.corrupt-<time>, so nothing is lost or overwritten, logged, and the
  // store starts empty. A file that cannot be read at all (its permissions,
  // not a plain file) is left where it is, logged, and the store starts
  // empty and refuses every flush: it never writes over what it could not
  // read.
  // Dates in the names of set-aside files come from `clock` when given.
  explicit FileStore(std::filesystem::path file, const Clock* clock = nullptr);

  FlushResult flush() override;
  // The copy is NAME.replaced-<time>: the file's bytes as it read them or
  // last wrote them, values it could not take included; for a store never
  // written, its values in the store's own format. It appears whole or not
  // at all.
  FlushResult keepCopy() override;

  const std::filesystem::path& file() const { return file_; }
  void setBeforeReplaceHook(BeforeReplaceHook hook) { beforeReplace_ = std::move(hook); }

 private:
  void load();
  void setAside(const std::string& why);
  void leaveUnread(const std::string& why);
  std::string createFolder() const;

  std::filesystem::path file_;
  // What the file holds, when it holds anything: read from it or written.
  std::optional<std::string> onDisk_;
  const Clock* clock_;
  BeforeReplaceHook beforeReplace_;
};

// Removes the copies that keepCopy of a killed run left empty or cut short
// (runs that wrote them straight under their name) in `folder`, of targets
// that `isOwnTarget` accepts (a file name). Returns how many it removed.
int removeUnfinishedCopies(const std::filesystem::path& folder,
                           const std::function<bool(const std::string& targetName)>& isOwnTarget);

}  // namespace rt
