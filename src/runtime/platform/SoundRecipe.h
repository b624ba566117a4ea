#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace rt {

// How the game's sounds are made: every sound is synthesised from a recipe
// (assets/sounds/*.json; the README there describes the format).

enum class Wave { Sine, Square, Triangle, Saw, Noise, Crackle };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
  double attack = 2;   // ms to full level
  double decay = 0;    // ms from full level down to `sustain`
  double sustain = 1;  // level held until the layer's length has passed
  double release = 30; // ms from there to silence
};

// One sound source: an oscillator or noise, shaped by an envelope and an
// optional filter, repeated as a little figure when asked.
struct LayerRecipe {
  Wave wave = Wave::Sine;
  double freq = 440;       // Hz, or a multiple of the note's pitch when `relative`
  double to = 0;           // where the pitch sweeps to (same unit); 0: no sweep
  bool relative = false;
  double sweepMs = 0;      // 0: over the layer's length
  bool linearSweep = false;
  double start = 0;        // ms after the sound or note begins
  double length = 0;       // ms before the release; 0: the note's length
  Envelope env;
  double volume = 0.5;
  double duty = 0.5;       // share of each square period spent high
  double vibratoRate = 0;  // Hz
  double vibratoDepth = 0; // semitones
  double tremoloRate = 0;  // Hz
  double tremoloDepth = 0; // 0 to 1
  double fmRatio = 0;      // modulator pitch over carrier pitch; 0: no FM
  double fmIndex = 0;
  double fmDecay = 0;      // ms for the modulation to fall to a third; 0: steady
  FilterType filter = FilterType::None;
  double cutoff = 1000;    // Hz
  double cutoffTo = 0;     // Hz at the layer's end; 0: fixed
  double q = 0.707;
  double density = 0;      // pops per second, for crackle
  int repeat = 1;          // times the layer sounds
  double every = 0;        // ms between repeats
  std::vector<double> semitones;  // pitch of each repeat, cycling
  double repeatGain = 1;   // level of each repeat relative to the one before
  double jitter = 0;       // ms of random give in the repeats' timing
};

struct EffectRecipe {
  std::string name;
  std::vector<LayerRecipe> layers;
  double peak = 0.7;  // loudest sample after rendering, 0 to 1
  // When set, the sound is a seamless loop of exactly this many ms: what
  // rings on past the end is laid over the start.
  double loopMs = 0;
};

struct Instrument {
  std::vector<LayerRecipe> layers;
};

struct VoiceRecipe {
  std::string instrument;
  double volume = 1;
  std::string pattern;  // sixteenth-note steps, see the README
};

struct TrackRecipe {
  std::string name;
  double bpm = 120;
  double swing = 0;      // share of a step by which off-beat sixteenths lag
  double echoMs = 0;
  double echoGain = 0;
  std::vector<VoiceRecipe> voices;
  double peak = 0.6;
  // A jingle rather than a loop: `beats` long, and its last notes ring out.
  bool loop = true;
  double beats = 0;
};

struct RecipeBook {
  double loopSeconds = 0;  // every music track is exactly this long
  std::map<std::string, Instrument> instruments;
  std::vector<EffectRecipe> effects;
  std::vector<TrackRecipe> tracks;
};

// Adds one recipe file's contents to `book`. Problems are logged with the
// file's name; a broken entry is skipped and the rest still load.
void readRecipeFile(const nlohmann::json& doc, const std::string& fileName, RecipeBook& book);

// Every *.json file of the folder, in name order.
RecipeBook loadRecipeFolder(const std::filesystem::path& folder);

}  // namespace rt
