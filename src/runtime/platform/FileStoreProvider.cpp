/*
 * Opens JSON stores by name inside one folder and keeps each for the provider's lifetime. The
 * constructor first clears what interrupted runs left there, and only for targets whose names open
 * would accept. After that, open serves repeats from the map, and builds a file-backed store for a
 * valid name or a memory store that fails its flushes for a refused one.
 */
#include "runtime/platform/FileStoreProvider.h"

#include "runtime/platform/DebugOutput.h"

namespace rt {

FileStoreProvider::FileStoreProvider(std::filesystem::path folder, const Clock* clock)
    : folder_(std::move(folder)), clock_(clock) {
  if (folder_.empty()) return;
  const auto isStoreFile = [](const std::string& target) {
    const std::string extension = ".json";
    // The size test turns away a bare ".json", whose store name would be empty; "slot1.json"
    // passes as "slot1".
    return target.size() > extension.size() && target.ends_with(extension) &&
           isValidName(target.substr(0, target.size() - extension.size()));
  };
  const auto tell = [this](int removed, const std::string& what, const std::string& whats) {
    if (removed > 0)
      debugOutput("Removed " + std::to_string(removed) + " " + (removed == 1 ? what : whats) +
                  " left by an interrupted run from " + folder_.string() + ".");
  };
  tell(removeStaleTemporaries(folder_, isStoreFile), "temporary store file", "temporary store files");
  tell(removeUnfinishedCopies(folder_, isStoreFile), "unfinished copy of a store", "unfinished copies of stores");
}

bool FileStoreProvider::isValidName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

LocalStore& FileStoreProvider::open(const std::string& name) {
  // A refused name fills its slot too, so its error is logged only on the first open.
  auto& slot = stores_[name];
  if (slot) return *slot;
  if (!isValidName(name) || folder_.empty()) {
    debugOutput("Error: store name \"" + name + "\" refused" +
                (folder_.empty() ? std::string(" (no data folder)") : std::string(" (only letters, digits, _ and -)")) +
                "; it will not be saved.");
    slot = std::make_unique<MemoryStore>();
    slot->failFlushesWith("store \"" + name + "\" cannot be saved");
  } else {
    slot = std::make_unique<FileStore>(folder_ / (name + ".json"), clock_);
  }
  return *slot;
}

}  // namespace rt
