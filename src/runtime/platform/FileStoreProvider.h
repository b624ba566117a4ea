#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/platform/FileStore.h"

namespace rt {

// Hands out one FileStore per name, each in `folder` as NAME.json. A name is
// never trusted as a path: only letters, digits, '_' and '-' are accepted;
// any other name is refused, logged, and given a store that lives in memory
// only, so the caller goes on. Made at start-up, it removes the temporary
// files its stores' writes left when a run was killed.
class FileStoreProvider : public StoreProvider {
 public:
  // The stores date the files they set aside by `clock` when given.
  explicit FileStoreProvider(std::filesystem::path folder, const Clock* clock = nullptr);

  LocalStore& open(const std::string& name) override;

  static bool isValidName(const std::string& name);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  const Clock* clock_;
  std::map<std::string, std::unique_ptr<MemoryStore>> stores_;
};

}  // namespace rt
