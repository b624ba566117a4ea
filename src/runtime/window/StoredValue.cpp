#include "runtime/window/StoredValue.h"

#include <fstream>
#include <nlohmann/json.hpp>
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
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("store \"" + store + "\" has not been written (no " + file.string() + ")");
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  std::string error, skipped;
  auto values = doc.is_discarded() ? std::nullopt : storeFromJson(doc, &error, &skipped);
  if (!values) return fail("store file " + file.string() + " cannot be read" + (error.empty() ? "" : ": " + error));
  auto it = values->find(key);
  if (it == values->end()) return fail("store \"" + store + "\" keeps no \"" + key + "\"");
  return it->second;
}

}  // namespace rt
