#include "runtime/platform/StoreJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace rt {
namespace {

// Beyond 2^53 a double no longer holds every whole number, so such values go
// out as doubles rather than pretend to an exactness they lack.
constexpr double kExactIntegerLimit = 9007199254740992.0;

nlohmann::json toJson(const StoreValue& value) {
  if (value.isBool()) return *value.asBool();
  if (value.isText()) return *value.asText();
  if (auto n = value.asNumber()) {
    double d = *n;
    // JSON has no NaN or infinity; both read back as absent, and both were
    // false to the truth test anyway.
    if (!std::isfinite(d)) return nullptr;
    if (d == std::trunc(d) && std::fabs(d) <= kExactIntegerLimit) return static_cast<int64_t>(d);
    return d;
  }
  if (const StoreValue::List* list = value.asList()) {
    nlohmann::json array = nlohmann::json::array();
    for (const StoreValue& item : *list) array.push_back(toJson(item));
    return array;
  }
  return nullptr;
}

std::optional<StoreValue> fromJson(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return StoreValue();
    case nlohmann::json::value_t::boolean:
      return StoreValue(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
      return StoreValue(static_cast<double>(j.get<int64_t>()));
    case nlohmann::json::value_t::number_unsigned:
      return StoreValue(static_cast<double>(j.get<uint64_t>()));
    case nlohmann::json::value_t::number_float:
      return StoreValue(j.get<double>());
    case nlohmann::json::value_t::string:
      return StoreValue(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      StoreValue::List list;
      list.reserve(j.size());
      for (const auto& item : j) {
        auto v = fromJson(item);
        if (!v) return std::nullopt;
        list.push_back(std::move(*v));
      }
      return StoreValue(std::move(list));
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

nlohmann::json storeToJson(const std::map<std::string, StoreValue>& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values) doc[key] = toJson(value);
  return doc;
}

std::optional<std::map<std::string, StoreValue>> storeFromJson(const nlohmann::json& doc, std::string* error,
                                                               std::string* skipped) {
  if (!doc.is_object()) {
    if (error) *error = "the file does not hold a JSON object";
    return std::nullopt;
  }
  std::map<std::string, StoreValue> values;
  for (const auto& [key, item] : doc.items()) {
    if (auto v = fromJson(item)) {
      values.emplace(key, std::move(*v));
    } else if (skipped) {
      if (!skipped->empty()) *skipped += ", ";
      *skipped += key;
    }
  }
  return values;
}

}  // namespace rt
