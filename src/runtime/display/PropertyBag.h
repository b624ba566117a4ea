#pragma once

#include <map>
#include <string>
#include <variant>

namespace rt {

// A value code attaches to a display object by name.
using PropertyValue = std::variant<std::monostate, bool, double, std::string>;

// Loose named values carried by an object (start positions, chosen frames,
// which customer a clip shows). Reading an absent name gives the fallback.
class PropertyBag {
 public:
  void set(const std::string& name, PropertyValue value) { values_[name] = std::move(value); }
  // Each kind spelled out, so a number never narrows and a literal never turns into a flag.
  void set(const std::string& name, double value) { values_[name] = value; }
  void set(const std::string& name, int value) { values_[name] = static_cast<double>(value); }
  void set(const std::string& name, bool value) { values_[name] = value; }
  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  void set(const std::string& name, const char* value) { values_[name] = std::string(value); }
  bool has(const std::string& name) const { return values_.count(name) != 0; }
  void erase(const std::string& name) { values_.erase(name); }
  const PropertyValue* find(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
  }
  double number(const std::string& name, double fallback = 0) const {
    const PropertyValue* v = find(name);
    if (v == nullptr) return fallback;
    if (auto d = std::get_if<double>(v)) return *d;
    if (auto b = std::get_if<bool>(v)) return *b ? 1 : 0;
    return fallback;
  }
  std::string text(const std::string& name, const std::string& fallback = {}) const {
    const PropertyValue* v = find(name);
    if (v == nullptr) return fallback;
    if (auto s = std::get_if<std::string>(v)) return *s;
    return fallback;
  }
  bool flag(const std::string& name, bool fallback = false) const {
    const PropertyValue* v = find(name);
    if (v == nullptr) return fallback;
    if (auto b = std::get_if<bool>(v)) return *b;
    if (auto d = std::get_if<double>(v)) return *d != 0;
    return fallback;
  }

 private:
  std::map<std::string, PropertyValue> values_;
};

}  // namespace rt
