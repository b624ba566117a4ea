/*
 * Builds damaged variants of one save slot's text, each addressed by an index. Low indexes swap
 * one top-level value for a wrong one; higher ones draw their damages from a generator seeded by
 * the index. Random damage goes in stages: the parsed slot is changed first, with placeholder
 * strings where a value can't be held as JSON, then it is dumped and the placeholders become raw
 * text, and last the text itself is cut, overwritten or given repeated keys. Each mutation works
 * on its own copy of the slot, so calls don't affect one another.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stress {

// Damaged and hand-edited forms of one save slot's text, as a player's disk
// or a player's editor may leave them. Mutation i is the same on every run
// and on its own (`at(i)`), so a failure names the one to repeat.
//
// The first ones are systematic: every key of the slot given every wrong
// kind of value. The rest combine one to three random damages.
class SlotMutations {
 public:
  struct Mutation {
    std::string name;
    std::string text;
    // The kinds of damage done, without where: "an object", "cut short".
    std::vector<std::string> kinds;
  };

  // The text must be a JSON object. Parsing throws on malformed text, and a list would yield its
  // indexes as keys, which doc[key] later rejects. Just the top-level keys are collected, in the
  // slot's own order.
  SlotMutations(const std::string& slotText, uint64_t seed)
      : original_(slotText), slot_(nlohmann::ordered_json::parse(slotText)), seed_(seed) {
    for (const auto& item : slot_.items()) keys_.push_back(item.key());
  }

  // With 10 keys and 29 wrong values this is 290, so at(290) is the first random mutation. A slot
  // without keys gives 0, which also keeps at() from taking a remainder by zero.
  size_t systematicCount() const { return keys_.size() * wrongValues().size(); }

  Mutation at(size_t i) const {
    if (i < systematicCount()) {
      // Each run of as many mutations as there are wrong values gives each
      // once, to keys that shift from run to run: the first of every kind
      // lands on a key of its own.
      const size_t kinds = wrongValues().size();
      // With 10 keys and 29 values, i = 31 is value 2 of run 1 and takes key (1 + 2) % 10 = 3.
      // There are as many runs as keys, so each pair of key and value comes exactly once.
      const std::string& key = keys_[(i / kinds + i % kinds) % keys_.size()];
      const WrongValue& wrong = wrongValues()[i % kinds];
      return {"\"" + key + "\" as " + wrong.name, withRawValue(slot_, key, wrong.text), {wrong.name}};
    }
    // The generator depends on just the seed and i, so no earlier mutation has to be made first.
    // Adding or moving a draw below changes what the same i produces.
    std::mt19937_64 rng(seed_ * 0x9E3779B97F4A7C15ull + i);
    Mutation m{"", "", {}};
    nlohmann::ordered_json doc = slot_;
    const int damages = 1 + static_cast<int>(rng() % 3);
    std::vector<std::pair<std::string, std::string>> raws;  // placeholders and their raw text
    std::vector<std::string> textDamages;
    for (int d = 0; d < damages; ++d) {
      if (!m.name.empty()) m.name += " + ";
      const std::string done = damage(doc, rng, &raws, &textDamages);
      m.name += done;
      // Cuts the place off the name: "a strange number at /day" becomes "a strange number". When
      // neither marker is found both searches give npos, and the whole name is kept.
      m.kinds.push_back(done.substr(0, std::min(done.find(" at /"), done.find(" for \""))));
    }
    // Raw text goes in before the text damages, because a cut or a changed byte could break a
    // placeholder and leave it in the result. A placeholder that a later damage overwrote is
    // simply not found.
    std::string text = dump(doc);
    for (const auto& [quoted, raw] : raws) replaceAll(&text, quoted, raw);
    for (const std::string& how : textDamages) text = damageText(text, how, rng);
    m.text = std::move(text);
    return m;
  }

  const std::string& original() const { return original_; }

 private:
  struct WrongValue {
    const char* name;
    std::string text;  // raw, not always JSON
  };

  static const std::vector<WrongValue>& wrongValues() {
    // Built once, so the long entries aren't made again for each mutation. 9007199254740993 is
    // 2^53 + 1, which a double can't hold and rounds to an even neighbour.
    static const std::vector<WrongValue> values = {
        {"null", "null"},
        {"true", "true"},
        {"false", "false"},
        {"zero", "0"},
        {"a negative number", "-7"},
        {"a fraction", "2.5"},
        {"minus zero", "-0.0"},
        {"a huge number", "1e308"},
        {"a huge negative number", "-1e308"},
        {"past exact integers", "9007199254740993"},
        {"an overflowing number", "1e999"},
        {"NaN as text", "NaN"},
        {"Infinity as text", "Infinity"},
        {"-Infinity as text", "-Infinity"},
        {"an empty text", "\"\""},
        {"a text", "\"burger\""},
        {"the text NaN", "\"NaN\""},
        {"a number as text", "\"12\""},
        {"a long text", "\"" + std::string(200000, 'x') + "\""},
        {"invalid UTF-8", "\"\xff\xfe\xc0\xaf\xed\xa0\x80\""},
        {"an empty list", "[]"},
        {"a list of lists", "[[], [[]]]"},
        {"a list of texts", "[\"a\", \"b\", \"c\"]"},
        {"a list holding an object", "[1, {\"a\": 1}, 2]"},
        {"an object", "{\"rank\": 3}"},
        {"lists 31 deep", std::string(31, '[') + std::string(31, ']')},
        {"lists 40 deep", std::string(40, '[') + std::string(40, ']')},
        {"a huge list", hugeList(100000, "1")},
        {"a huge list of rows", hugeList(20000, "[\"poster_bacon\", 1, 1]")},
    };
    return values;
  }

  // Written as text, with no document built: hugeList(3, "1") gives "[1,1,1]", and a count of 0
  // gives "[]".
  static std::string hugeList(int n, const std::string& item) {
    std::string text = "[";
    for (int i = 0; i < n; ++i) text += (i ? "," : "") + item;
    return text + "]";
  }

  // The game's own layout, so that damage lands where the game's writes put
  // things.
  static std::string dump(const nlohmann::ordered_json& doc) {
    // The replace handler swaps invalid UTF-8 for the replacement character where the default
    // would throw. Bad bytes therefore have to go in after the dump.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
  }

  static void replaceAll(std::string* text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // isn't replaced again. The pattern must not be empty, or the loop would never end.
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
      text->replace(at, from.size(), to);
  }

  static std::string withRawValue(nlohmann::ordered_json doc, const std::string& key, const std::string& raw) {
    // NaN, 1e999 or broken bytes would not survive as document values, so a unique text marks the
    // spot. Its control characters are escaped by the dump, so the search must use the quoted,
    // dumped form.
    const std::string placeholder = "\x01wrong\x01";
    doc[key] = placeholder;
    std::string text = dump(doc);
    replaceAll(&text, nlohmann::json(placeholder).dump(), raw);
    return text;
  }

  template <class T>
  static const T& pick(const std::vector<T>& from, std::mt19937_64& rng) {
    // The list must not be empty, as the remainder would then divide by zero.
    return from[rng() % from.size()];
  }

  // Every value of the slot and inside its lists, as JSON pointers.
  static void leaves(const nlohmann::ordered_json& value, const nlohmann::json_pointer<std::string>& at,
                     std::vector<nlohmann::json_pointer<std::string>>* out) {
    if (value.is_array()) {
      for (size_t i = 0; i < value.size(); ++i) leaves(value[i], at / i, out);
    } else if (value.is_object()) {
      for (const auto& item : value.items()) leaves(item.value(), at / item.key(), out);
    }
    // Lists and objects are added too, after what they hold: {"a": [1, 2]} gives /a/0, /a/1, /a.
    // The root is left out, since replacing the whole document is a damage of its own.
    if (!at.empty()) out->push_back(at);
  }

  // One damage to the document (or, for raw text, a placeholder the text
  // takes later); its name.
  std::string damage(nlohmann::ordered_json& doc, std::mt19937_64& rng,
                     std::vector<std::pair<std::string, std::string>>* raws,
                     std::vector<std::string>* textDamages) const {
    // Collected anew for each damage, because an earlier one may have removed or reshaped values.
    // Once the document is no longer an object this stays empty.
    std::vector<nlohmann::json_pointer<std::string>> all;
    if (doc.is_object()) leaves(doc, nlohmann::json_pointer<std::string>(), &all);
    // The value holds a text that the dump quotes; the quoted form is then
    // replaced by the raw text.
    const auto raw = [&](const std::string& text) {
      // The running number keeps several placeholders in one document apart, so each gets its own
      // raw text.
      const std::string placeholder = "\x01raw" + std::to_string(raws->size()) + "\x01";
      raws->emplace_back(nlohmann::json(placeholder).dump(), text);
      return placeholder;
    };
    switch (rng() % 12) {
      case 0:
        textDamages->push_back("truncate");
        return "cut short";
      case 1:
        textDamages->push_back("flip");
        return "bytes changed";
      case 2: {
        if (all.empty()) break;
        const auto& at = pick(all, rng);
        static const std::vector<std::string> numbers = {"-1",   "-2147483649", "4294967296", "1e18",
                                                         "1e308", "-1e308",     "1e-320",     "123456789012",
                                                         "NaN",  "Infinity",    "-Infinity",  "1e999"};
        doc[at] = raw(pick(numbers, rng));
        return "a strange number at " + at.to_string();
      }
      case 3: {
        if (all.empty()) break;
        const auto& at = pick(all, rng);
        doc[at] = raw(pick(wrongValues(), rng).text);
        return "a wrong value at " + at.to_string();
      }
      case 4: {
        if (all.empty()) break;
        const auto& at = pick(all, rng);
        // The length is a power of two from 2^10 = 1024 to 2^20 = 1048576 bytes.
        doc[at] = std::string(static_cast<size_t>(1) << (10 + rng() % 11), 'y');
        return "a long text at " + at.to_string();
      }
      case 5: {
        if (all.empty()) break;
        const auto& at = pick(all, rng);
        doc[at] = raw("\"poster\xff\xfe_bacon\xe2\x82\"");
        return "invalid UTF-8 at " + at.to_string();
      }
      case 6: {
        if (all.empty()) break;
        const auto& at = pick(all, rng);
        static const std::vector<int> depths = {30, 31, 32, 33, 1000, 100000};
        const int depth = pick(depths, rng);
        // The nesting exists just in the raw text. In the document, a later call of leaves would
        // recurse once for each level.
        doc[at] = raw(std::string(static_cast<size_t>(depth), '[') + "1" + std::string(static_cast<size_t>(depth), ']'));
        return "lists " + std::to_string(depth) + " deep at " + at.to_string();
      }
      case 7: {
        if (keys_.empty() || !doc.is_object()) break;
        const std::string& key = pick(keys_, rng);
        static const std::vector<std::string> items = {"0", "1", "\"x\"", "[\"furni_jukebox\", 3, 1]", "[]"};
        doc[key] = raw(hugeList(static_cast<int>(1000 + rng() % 200000), pick(items, rng)));
        return "a huge list for \"" + key + "\"";
      }
      case 8: {
        if (all.empty()) break;
        const auto& at = pick(all, rng);
        doc[at] = nlohmann::ordered_json::object({{"tag", "poster_bacon"}, {"n", {1, 2}}});
        return "an object at " + at.to_string();
      }
      case 9: {
        if (keys_.empty() || !doc.is_object()) break;
        const int gone = 1 + static_cast<int>(rng() % keys_.size());
        // Draws may repeat, and erasing an absent key does nothing, so fewer than the drawn number
        // of keys may go.
        for (int k = 0; k < gone; ++k) doc.erase(pick(keys_, rng));
        return "keys missing";
      }
      case 10: {
        if (!doc.is_object()) break;
        static const std::vector<std::string> names = {"", "__proto__", "rank ", "RANK", "extra", "\x01",
                                                       std::string(5000, 'k')};
        const std::string& name = pick(names, rng);
        if (rng() % 2 == 0) doc[name] = pick(wrongValues(), rng).name;
        else doc[name] = nlohmann::ordered_json::object({{name, 1}});
        // A JSON object in memory keeps one value per key, so repeats can be added only once it is
        // text.
        textDamages->push_back("duplicate");
        return "extra and repeated keys";
      }
      case 11: {
        static const std::vector<std::string> wholes = {"", " ", "[]", "null", "\"slot\"", "{", "}", "{}",
                                                        "{\"rank\": 1", "\xef\xbb\xbf{\"rank\": 2}"};
        doc = raw(pick(wholes, rng));
        return "no slot at all";
      }
    }
    // Reached when the chosen damage had nothing to act on, such as a value damage after the whole
    // slot was replaced.
    textDamages->push_back("flip");
    return "bytes changed";
  }

  static std::string damageText(std::string text, const std::string& how, std::mt19937_64& rng) {
    if (text.empty()) return text;
    // The remainder is below the size, so at least one byte is lost and the result may be empty.
    if (how == "truncate") return text.substr(0, rng() % text.size());
    if (how == "flip") {
      const int flips = 1 + static_cast<int>(rng() % 8);
      for (int f = 0; f < flips; ++f) text[rng() % text.size()] = static_cast<char>(rng() % 256);
      return text;
    }
    if (how == "duplicate") {
      const size_t brace = text.find('{');
      // The keys go ahead of the slot's own, with a trailing comma to join them. In an empty
      // object that comma leaves invalid JSON.
      if (brace != std::string::npos) text.insert(brace + 1, "\n\t\"rank\": \"two\",\n\t\"day\": -5,");
    }
    return text;
  }

  std::string original_;
  nlohmann::ordered_json slot_;
  uint64_t seed_;
  std::vector<std::string> keys_;
};

}  // namespace stress
