#include "runtime/platform/StoreJson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace rt {
namespace {

using nlohmann::json;

// Beyond 2^53 a double no longer holds every whole number, so such values go
// out as doubles rather than pretend to an exactness they lack.
constexpr double kExactIntegerLimit = 9007199254740992.0;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Every ill-formed sequence (the longest start of a valid one, or a lone
// bad byte) becomes one U+FFFD, which is how the writer mends texts too.
std::string mendUtf8(std::string_view s, bool* mended) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the first continuation byte
    if (c >= 0xC2 && c <= 0xDF) need = 1;
    else if (c == 0xE0) need = 2, lo = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC) need = 2;
    else if (c == 0xED) need = 2, hi = 0x9F;  // no surrogates
    else if (c >= 0xEE && c <= 0xEF) need = 2;
    else if (c == 0xF0) need = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) need = 3;
    else if (c == 0xF4) need = 3, hi = 0x8F;  // nothing past U+10FFFF
    size_t j = i + 1;
    int got = 0;
    for (; need > 0 && got < need && j < s.size(); ++got, ++j) {
      const auto d = static_cast<unsigned char>(s[j]);
      if (d < (got == 0 ? lo : 0x80) || d > (got == 0 ? hi : 0xBF)) break;
    }
    if (need > 0 && got == need) {
      out.append(s.substr(i, j - i));
    } else {
      out += kReplacement;
      *mended = true;
    }
    i = j;
  }
  return out;
}

// Builds the values straight from the parser's events: no document tree, no
// recursion, and a hard stop past kMaxStoreDepth.
class StoreReader : public json::json_sax_t {
 public:
  explicit StoreReader(StoreText& out) : out_(out) {}

  bool null() override { return value(StoreValue()); }
  bool boolean(bool b) override { return value(StoreValue(b)); }
  bool number_integer(json::number_integer_t n) override { return value(StoreValue(static_cast<double>(n))); }
  bool number_unsigned(json::number_unsigned_t n) override { return value(StoreValue(static_cast<double>(n))); }
  bool number_float(json::number_float_t n, const json::string_t&) override { return value(StoreValue(n)); }
  bool string(json::string_t& s) override { return value(StoreValue(std::move(s))); }
  bool binary(json::binary_t&) override { return fail("the file holds binary data"); }

  bool start_object(std::size_t) override {
    if (depth_ == 0) {
      depth_ = 1;
      return true;
    }
    if (droppedAt_ == 0) droppedAt_ = depth_ + 1;
    return open();
  }
  bool key(json::string_t& k) override {
    if (depth_ == 1) {
      key_ = std::move(k);
      keyNoted_ = false;
    }
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return notAnObject();
    return open();
  }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    return fail("it is not valid JSON (at byte " + std::to_string(position) + ")");
  }

 private:
  bool fail(std::string why) {
    if (out_.error.empty()) out_.error = std::move(why);
    return false;
  }
  bool notAnObject() { return fail("the file does not hold a JSON object"); }

  bool open() {
    if (++depth_ > kMaxStoreDepth) return fail("its values nest more than " + std::to_string(kMaxStoreDepth) + " deep");
    lists_.emplace_back();
    return true;
  }

  bool close() {
    if (--depth_ == 0) return true;
    StoreValue::List items = std::move(lists_.back());
    lists_.pop_back();
    if (droppedAt_ == 0) return value(StoreValue(std::move(items)));
    if (depth_ + 1 > droppedAt_) return true;  // something inside the object dropped
    droppedAt_ = 0;
    noteDropped();
    // An object in a list gives up its place alone, to a null: the list
    // keeps its other items, each where it was.
    return lists_.empty() || value(StoreValue());
  }

  void noteDropped() {
    if (keyNoted_) return;
    keyNoted_ = true;
    if (!out_.skipped.empty()) out_.skipped += ", ";
    out_.skipped += key_;
  }

  bool value(StoreValue v) {
    if (depth_ == 0) return notAnObject();
    if (droppedAt_ != 0) return true;
    if (lists_.empty()) out_.values[key_] = std::move(v);
    else lists_.back().push_back(std::move(v));
    return true;
  }

  StoreText& out_;
  int depth_ = 0;
  std::string key_;
  // The lists open inside the member being read, innermost last; an object
  // there holds a place too, so that its end is matched.
  std::vector<StoreValue::List> lists_;
  // The depth of the object being skipped to its end; 0 when none is.
  int droppedAt_ = 0;
  // The member being read is already named among the skipped.
  bool keyNoted_ = false;
};

// Containers open at once in a value, itself included; stops counting past
// `limit`, so a value built deep in code cannot exhaust the stack here.
int nesting(const StoreValue& value, int limit) {
  const StoreValue::List* list = value.asList();
  if (!list) return 0;
  if (limit <= 0) return 1;
  int deepest = 0;
  for (const StoreValue& item : *list) deepest = std::max(deepest, nesting(item, limit - 1));
  return 1 + deepest;
}

json toJson(const StoreValue& value) {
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
    json array = json::array();
    for (const StoreValue& item : *list) array.push_back(toJson(item));
    return array;
  }
  return nullptr;
}

std::string sizeText(std::size_t bytes) { return std::to_string(bytes) + " bytes"; }

}  // namespace

StoreText storeFromText(std::string_view text) {
  StoreText out;
  if (text.size() > kMaxStoreBytes) {
    out.error = "it is far too large (" + sizeText(text.size()) + ")";
    return out;
  }
  const std::string mended = mendUtf8(text, &out.mended);
  StoreReader reader(out);
  if (!json::sax_parse(mended.begin(), mended.end(), &reader) && out.error.empty())
    out.error = "it is not valid JSON";
  if (!out.error.empty()) out.values.clear();
  return out;
}

std::optional<std::string> storeToText(const std::map<std::string, StoreValue>& values, std::string* error,
                                       std::size_t maxBytes) {
  for (const auto& [key, value] : values) {
    if (1 + nesting(value, kMaxStoreDepth) > kMaxStoreDepth) {
      *error = "the value \"" + key + "\" nests more than " + std::to_string(kMaxStoreDepth) + " deep";
      return std::nullopt;
    }
  }
  json doc = json::object();
  for (const auto& [key, value] : values) doc[key] = toJson(value);
  // Texts are the game's to fill (a typed name); bytes that are not UTF-8
  // become U+FFFD rather than making the write throw.
  constexpr auto replace = json::error_handler_t::replace;
  std::string text = doc.dump(1, '\t', false, replace) + "\n";
  if (text.size() > maxBytes) text = doc.dump(-1, ' ', false, replace) + "\n";
  if (text.size() > maxBytes) {
    *error = "the store would take " + sizeText(text.size()) + ", more than the " + sizeText(maxBytes) +
             " a store may hold";
    return std::nullopt;
  }
  return text;
}

}  // namespace rt
