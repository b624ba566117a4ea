/*
 * Looks up one key of a store in one of two ways, chosen by the provider's run-time type: a file
 * provider's store is parsed afresh from its file on each call, any other is asked through its
 * open store. Each way of finding nothing goes through one lambda, which sets the reason if the
 * caller wants it and returns empty.
 */
#include "runtime/window/StoredValue.h"

#include <fstream>
#include <filesystem>
#include <sstream>

#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/StoreJson.h"

namespace rt {

std::optional<StoreValue> readStoredValue(StoreProvider& stores, const std::string& store, const std::string& key,
                                          std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::optional<StoreValue>();
  };
  auto* files = dynamic_cast<FileStoreProvider*>(&stores);
  if (!files) {
    const StoreValue* value = stores.open(store).get(key);
    if (!value) return fail("store \"" + store + "\" keeps no \"" + key + "\"");
    return *value;
  }
  // A script's word is no path: only the names the stores accept.
  if (!FileStoreProvider::isValidName(store)) return fail("\"" + store + "\" is no store name");
  const auto file = files->folder() / (store + ".json");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    return fail("store \"" + store + "\" has not been written (no " + file.string() + ")");
  }
  // The size is tested before the text is loaded, so an oversized file never reaches memory. ec is
  // read after the file_size call that sets it, so a failed size query is refused too.
  if (std::filesystem::file_size(file, ec) > kMaxStoreBytes || ec) return fail("store file " + file.string() + " is not one");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  StoreText read = storeFromText(text.str());
  if (!read.error.empty()) return fail("store file " + file.string() + " cannot be read: " + read.error);
  const auto* values = &read.values;
  auto it = values->find(key);
  if (it == values->end()) return fail("store \"" + store + "\" keeps no \"" + key + "\"");
  return it->second;
}

}  // namespace rt
