#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/MusicPattern.h"
#include "runtime/platform/Sound.h"
#include "runtime/platform/SoundRecipe.h"

namespace rt {

// What a layer is asked to play: for effects no pitch and no length (the
// layer's own count), for music the note's pitch, length and loudness.
struct NoteContext {
  double pitch = 0;     // Hz; 0 for a drum hit or an effect
  double lengthMs = 0;  // how long the note is held
  double gain = 1;
};

// Adds one layer into `out`, starting `offset` samples in. With `wrap` the
// buffer is a loop and whatever runs past its end comes round to its start,
// so that a loop has no seam.
void renderLayer(const LayerRecipe& layer, const NoteContext& note, std::vector<float>& out, int64_t offset,
                 bool wrap, uint64_t seed);

// How long the layer sounds, in ms, from the sound's or note's start.
double layerEndMs(const LayerRecipe& layer, double noteLengthMs);

// Scales the mix so that its loudest sample is `peak` and turns it into samples.
std::vector<int16_t> finishMix(const std::vector<float>& mix, double peak);

// Fades the last milliseconds of a sound that does not loop, so it does not
// end on a click. Its length stays what the recipe says: the game knows it
// before the sound is made.
void fadeTail(std::vector<float>& mix);

std::shared_ptr<Sound> renderEffect(const EffectRecipe& recipe);

// Null, with the reason in `error`, when the track cannot be made (an
// unknown instrument, a pattern that does not fit the loop). The voices are
// spread over up to `threads` threads; the sound is the same for any number.
std::shared_ptr<Sound> renderTrack(const TrackRecipe& recipe, const RecipeBook& book, std::string* error,
                                   unsigned threads = 1);

// What a track is made of, read from its recipe alone: its length, the
// steps of its loop and its voices' patterns and instruments (the book's).
struct TrackShape {
  std::string error;  // why it cannot be made; empty when it can
  double stepMs = 0;
  int loopSteps = 0;
  size_t samples = 0;
  std::vector<Pattern> patterns;
  std::vector<const Instrument*> instruments;
};
TrackShape shapeOf(const TrackRecipe& recipe, const RecipeBook& book);
// A track whose shape has no error, read once for its length and its making.
std::shared_ptr<Sound> renderTrack(const TrackRecipe& recipe, const TrackShape& shape, unsigned threads = 1);

uint64_t seedFor(const std::string& name);

// How many samples a recipe renders to, known before it is rendered. For a
// track that cannot be made, 0 and the reason in `error`.
size_t sampleCount(const EffectRecipe& recipe);
size_t sampleCount(const TrackRecipe& recipe, const RecipeBook& book, std::string* error = nullptr);

}  // namespace rt
