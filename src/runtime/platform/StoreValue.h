#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

// One value held in a local store: nothing, a boolean, a number (a 64-bit
// double; the game keeps whole numbers in it), a text, or a list of values
// (the save slots keep rows such as [text, number, number] in nested lists).
class StoreValue {
 public:
  using List = std::vector<StoreValue>;

  StoreValue() = default;
  StoreValue(std::nullptr_t) {}
  StoreValue(bool b) : v_(b) {}
  StoreValue(double d) : v_(d) {}
  StoreValue(int i) : v_(static_cast<double>(i)) {}
  StoreValue(long long i) : v_(static_cast<double>(i)) {}
  StoreValue(const char* s) : v_(std::string(s)) {}
  StoreValue(std::string s) : v_(std::move(s)) {}
  StoreValue(List l) : v_(std::move(l)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isText() const { return std::holds_alternative<std::string>(v_); }
  bool isList() const { return std::holds_alternative<List>(v_); }

  // Typed reads: empty when the value is of another type.
  std::optional<bool> asBool() const;
  std::optional<double> asNumber() const;
  std::optional<std::string> asText() const;
  const List* asList() const;
  List* asList();

  // The loose truth test the game applies to stored values: false, 0, NaN, "" and
  // nothing are false; everything else, including an empty list, is true.
  bool truthy() const;

  bool operator==(const StoreValue& other) const = default;

 private:
  std::variant<std::monostate, bool, double, std::string, List> v_;
};

}  // namespace rt
