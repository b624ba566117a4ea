/*
 * Turns JSON sound recipes into a RecipeBook, forgiving mistakes piece by piece. The folder loader
 * parses the files in sorted order and hands each document to readRecipeFile, which passes its
 * sections to the readers for instruments, effects and tracks. These wrap an object in Fields,
 * which checks types and limits, logs what is wrong and falls back to a usable value. An entry
 * left with nothing to play is dropped with its siblings kept. One book is shared by the whole
 * folder, so file order decides which loop length and which instrument of a repeated name stands.
 */
#include "runtime/platform/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "runtime/platform/DebugOutput.h"

namespace rt {
namespace {

using nlohmann::json;

// Reads one JSON object's fields with their limits and remembers the fields
// it never asked for, so that a misspelt key is reported instead of ignored.
class Fields {
 public:
  // Keeps a reference to the object, not a copy, so the JSON must outlive this reader.
  Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

  // A missing or non-numeric field gives the fallback as it stands, while a number beyond the
  // limits is logged and pulled to the nearest one: a volume of 6 with limits 0 to 4 becomes 4.
  double number(const char* key, double fallback, double lo, double hi) {
    seen_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) return fallback;
    if (!it->is_number()) return complain(key, "is not a number"), fallback;
    double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
      complain(key, "is outside " + trim(lo) + " to " + trim(hi));
      return std::clamp(std::isfinite(v) ? v : fallback, lo, hi);
    }
    return v;
  }

  bool boolean(const char* key, bool fallback) {
    seen_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) return fallback;
    if (!it->is_boolean()) return complain(key, "is not true or false"), fallback;
    return it->get<bool>();
  }

  std::string text(const char* key, const std::string& fallback) {
    seen_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    // Long patterns read better as several lines.
    if (it->is_array()) {
      // The space after each part keeps the last step of one line from running into the first of
      // the next: "a" and "b" become "a b ".
      std::string joined;
      for (const auto& part : *it) {
        if (!part.is_string()) return complain(key, "holds something other than text"), fallback;
        joined += part.get<std::string>() + " ";
      }
      return joined;
    }
    return complain(key, "is not text"), fallback;
  }

  // A pair or triple of numbers such as "vibrato": [rate, depth].
  std::vector<double> numbers(const char* key, size_t minCount, size_t maxCount) {
    // An empty result means missing or malformed, and callers then keep their defaults. Just the
    // count and finiteness are checked here; limits are up to the caller.
    seen_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) return {};
    std::vector<double> out;
    if (it->is_array() && it->size() >= minCount && it->size() <= maxCount) {
      for (const auto& v : *it) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) return complain(key, "holds a non-number"), std::vector<double>{};
        out.push_back(v.get<double>());
      }
      return out;
    }
    complain(key, "should be a list of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers");
    return {};
  }

  // Marks the key as known without checking its type. The pointer leads into the document and is
  // null when the key is missing.
  const json* raw(const char* key) {
    seen_.insert(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

  // Call it after the last read, since a key not yet asked for would be logged as unknown.
  void reportUnknown() const {
    for (const auto& [key, value] : object_.items())
      if (!seen_.count(key)) debugOutput("Sound recipe " + where_ + ": unknown field \"" + key + "\" ignored");
  }

  void complain(const std::string& key, const std::string& why) const {
    debugOutput("Sound recipe " + where_ + ": \"" + key + "\" " + why);
  }

 private:
  // Stream output drops trailing zeros, so a limit reads 20000 rather than 20000.000000.
  static std::string trim(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }

  const json& object_;
  std::string where_;
  std::set<std::string> seen_;
};

// On an unknown name the output is left untouched and false comes back; names match exactly, in
// lower case.
bool parseWave(const std::string& name, Wave& wave) {
  static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},   {"square", Wave::Square},
                                                    {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                                    {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};
  auto it = waves.find(name);
  if (it == waves.end()) return false;
  wave = it->second;
  return true;
}

bool parseFilter(const std::string& name, FilterType& type) {
  static const std::map<std::string, FilterType> types = {{"none", FilterType::None},
                                                          {"lowpass", FilterType::Lowpass},
                                                          {"highpass", FilterType::Highpass},
                                                          {"bandpass", FilterType::Bandpass}};
  auto it = types.find(name);
  if (it == types.end()) return false;
  type = it->second;
  return true;
}

// Returns false when the layer must be dropped; it may then be partly filled, so the caller
// discards it.
bool readLayer(const json& j, const std::string& where, LayerRecipe& L) {
  if (!j.is_object()) {
    debugOutput("Sound recipe " + where + ": a layer is not an object");
    return false;
  }
  Fields f(j, where);
  if (!parseWave(f.text("wave", "sine"), L.wave)) {
    f.complain("wave", "is not one of sine, square, triangle, saw, noise, crackle");
    return false;
  }
  // Read before the pitches, because it settles their unit: a relative layer defaults to 1 times
  // the note and may go up to 64 times, a fixed one defaults to 440 Hz and may go up to 20000.
  L.relative = f.boolean("relative", false);
  const double maxPitch = L.relative ? 64 : 20000;
  L.freq = f.number("freq", L.relative ? 1 : 440, 0.01, maxPitch);
  L.to = f.number("to", 0, 0, maxPitch);
  L.sweepMs = f.number("sweep", 0, 0, 60000);
  L.linearSweep = f.boolean("linear", false);
  L.start = f.number("start", 0, 0, 60000);
  L.length = f.number("length", 0, 0, 60000);
  L.env.attack = f.number("attack", L.env.attack, 0, 60000);
  L.env.decay = f.number("decay", L.env.decay, 0, 60000);
  L.env.sustain = f.number("sustain", L.env.sustain, 0, 1);
  L.env.release = f.number("release", L.env.release, 0, 60000);
  L.volume = f.number("volume", L.volume, 0, 4);
  L.duty = f.number("duty", L.duty, 0.01, 0.99);
  // Pairs and triples are clamped without a message, unlike single numbers: a vibrato of [200, 1]
  // quietly becomes a rate of 100.
  if (auto v = f.numbers("vibrato", 2, 2); !v.empty()) {
    L.vibratoRate = std::clamp(v[0], 0.0, 100.0);
    L.vibratoDepth = std::clamp(v[1], 0.0, 24.0);
  }
  if (auto v = f.numbers("tremolo", 2, 2); !v.empty()) {
    L.tremoloRate = std::clamp(v[0], 0.0, 100.0);
    L.tremoloDepth = std::clamp(v[1], 0.0, 1.0);
  }
  if (auto v = f.numbers("fm", 2, 3); !v.empty()) {
    L.fmRatio = std::clamp(v[0], 0.0, 32.0);
    L.fmIndex = std::clamp(v[1], 0.0, 50.0);
    if (v.size() > 2) L.fmDecay = std::clamp(v[2], 0.0, 60000.0);
  }
  // An unknown filter costs the layer its filter only, whereas an unknown wave drops the layer.
  if (!parseFilter(f.text("filter", "none"), L.filter)) {
    f.complain("filter", "is not one of none, lowpass, highpass, bandpass");
    L.filter = FilterType::None;
  }
  L.cutoff = f.number("cutoff", L.cutoff, 10, 20000);
  L.cutoffTo = f.number("cutoffTo", 0, 0, 20000);
  L.q = f.number("q", L.q, 0.1, 30);
  L.density = f.number("density", 0, 0, 20000);
  // A fraction is cut off, so 2.9 gives 2 repeats; the lower limit of 1 keeps the count from
  // reaching zero.
  L.repeat = static_cast<int>(f.number("repeat", 1, 1, 256));
  L.every = f.number("every", 0, 0, 60000);
  L.semitones = f.numbers("semitones", 1, 256);
  L.repeatGain = f.number("repeatGain", 1, 0, 4);
  L.jitter = f.number("jitter", 0, 0, 1000);
  f.reportUnknown();
  return true;
}

std::vector<LayerRecipe> readLayers(const json& j, const std::string& where) {
  std::vector<LayerRecipe> layers;
  if (!j.is_array()) {
    debugOutput("Sound recipe " + where + ": expected a list of layers");
    return layers;
  }
  for (const auto& item : j) {
    LayerRecipe L;
    if (readLayer(item, where, L)) layers.push_back(std::move(L));
  }
  return layers;
}

void readEffects(const json& effects, const std::string& file, RecipeBook& book) {
  // The JSON library keeps object keys sorted by default, so effects join the book by name within
  // a file, not in the order written.
  for (const auto& [name, body] : effects.items()) {
    std::string where = file + ", " + name;
    EffectRecipe e;
    e.name = name;
    // An effect is either an object with its own settings or, in short form, a bare list of layers
    // that keeps the default peak and does not loop.
    if (body.is_object()) {
      Fields f(body, where);
      e.peak = f.number("peak", e.peak, 0.01, 1);
      e.loopMs = f.number("loopMs", 0, 0, 60000);
      if (const json* layers = f.raw("layers")) e.layers = readLayers(*layers, where);
      f.reportUnknown();
    } else {
      e.layers = readLayers(body, where);
    }
    if (e.layers.empty()) {
      debugOutput("Sound recipe " + where + ": no usable layer, sound left out");
      continue;
    }
    book.effects.push_back(std::move(e));
  }
}

void readTracks(const json& tracks, const std::string& file, RecipeBook& book) {
  for (const auto& [name, body] : tracks.items()) {
    std::string where = file + ", " + name;
    if (!body.is_object()) {
      debugOutput("Sound recipe " + where + ": a track must be an object");
      continue;
    }
    TrackRecipe t;
    t.name = name;
    Fields f(body, where);
    t.bpm = f.number("bpm", t.bpm, 20, 400);
    t.swing = f.number("swing", 0, 0, 0.75);
    t.peak = f.number("peak", t.peak, 0.01, 1);
    t.loop = f.boolean("loop", true);
    t.beats = f.number("beats", 0, 0, 512);
    // A looping track can do without beats, but a jingle has no length unless they are given, so
    // it is skipped.
    if (!t.loop && t.beats <= 0) {
      f.complain("beats", "must be set for a track that does not loop");
      continue;
    }
    if (auto echo = f.numbers("echo", 2, 2); !echo.empty()) {
      t.echoMs = std::clamp(echo[0], 1.0, 2000.0);
      t.echoGain = std::clamp(echo[1], 0.0, 0.9);
    }
    if (const json* voices = f.raw("voices"); voices && voices->is_array()) {
      for (const auto& v : *voices) {
        // An entry that is not an object is passed over without a message; if no voice remains,
        // the track is dropped below.
        if (!v.is_object()) continue;
        Fields vf(v, where);
        VoiceRecipe voice;
        voice.instrument = vf.text("instrument", "");
        voice.volume = vf.number("volume", 1, 0, 4);
        voice.pattern = vf.text("pattern", "");
        vf.reportUnknown();
        t.voices.push_back(std::move(voice));
      }
    }
    f.reportUnknown();
    if (t.voices.empty()) {
      debugOutput("Sound recipe " + where + ": no voices, track left out");
      continue;
    }
    book.tracks.push_back(std::move(t));
  }
}

}  // namespace

void readRecipeFile(const json& doc, const std::string& fileName, RecipeBook& book) {
  if (!doc.is_object()) {
    debugOutput("Sound recipe " + fileName + ": the file must hold one object");
    return;
  }
  Fields f(doc, fileName);
  if (const json* loop = f.raw("loopSeconds")) {
    // A value that is not a number becomes 0, which the range test then refuses.
    double seconds = loop->is_number() ? loop->get<double>() : 0;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(seconds >= 1 && seconds <= 120)) {
      f.complain("loopSeconds", "must be a number from 1 to 120");
    } else if (book.loopSeconds != 0 && book.loopSeconds != seconds) {
      f.complain("loopSeconds", "differs from another file's; the music loops must all be one length");
    } else {
      // Zero in the book means no file has set it yet. The first valid value stays: after 30, a
      // later 40 is logged and ignored, and another 30 passes.
      book.loopSeconds = seconds;
    }
  }
  if (const json* instruments = f.raw("instruments"); instruments && instruments->is_object())
    for (const auto& [name, layers] : instruments->items()) {
      Instrument ins{readLayers(layers, fileName + ", instrument " + name)};
      // A later instrument of the same name replaces the earlier one, but one without usable
      // layers leaves it in place. Effects and tracks are appended instead, so repeated names stay
      // in the book.
      if (!ins.layers.empty()) book.instruments[name] = std::move(ins);
    }
  if (const json* effects = f.raw("effects"); effects && effects->is_object()) readEffects(*effects, fileName, book);
  if (const json* tracks = f.raw("tracks"); tracks && tracks->is_object()) readTracks(*tracks, fileName, book);
  // Asked for just to mark it as known, or the next line would log it.
  f.raw("about");  // free text for whoever edits the file
  f.reportUnknown();
}

RecipeBook loadRecipeFolder(const std::filesystem::path& folder) {
  RecipeBook book;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // A folder that cannot be opened gives no entries, so the book returned is empty rather than an
  // exception thrown.
  if (ec) debugOutput("Error: cannot read the sound recipes in " + folder.string() + ": " + ec.message());
  // Directory order is unspecified; sorting makes the outcome the same on each machine when files
  // disagree.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments turn exceptions off and let comments in the JSON through. Bad text
    // yields a discarded value, as does a file that could not be opened, whose text is empty.
    json doc = json::parse(text.str(), nullptr, false, true);
    if (doc.is_discarded()) {
      debugOutput("Error: sound recipe " + path.filename().string() + " is not valid JSON");
      continue;
    }
    readRecipeFile(doc, path.filename().string(), book);
  }
  return book;
}

}  // namespace rt
