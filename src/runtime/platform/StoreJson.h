#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "runtime/platform/StoreValue.h"

namespace rt {

// The on-disk form of a store: one JSON object, a member per key. Whole
// numbers are written as integers so that they read back exactly.
nlohmann::json storeToJson(const std::map<std::string, StoreValue>& values);

// Empty, with the reason in `error`, when the document is not an object.
// A member of a shape no store writes (an object) is dropped and named in
// `skipped`, so one odd value does not cost the rest of the file.
std::optional<std::map<std::string, StoreValue>> storeFromJson(const nlohmann::json& doc, std::string* error,
                                                               std::string* skipped);

}  // namespace rt
