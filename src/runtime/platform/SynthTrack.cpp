/*
 * Plans and renders music tracks. shapeOf checks a recipe against the book and works out its
 * timing, length and parsed patterns; renderTrack then plays each voice's events into a buffer of
 * its own, sums the buffers, adds echoes, fades a track that does not loop and scales the result.
 * Both the length query and the rendering go through shapeOf, so they agree on the sample count.
 */
#include "runtime/platform/MusicPattern.h"
#include "runtime/platform/Synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace rt {

TrackShape shapeOf(const TrackRecipe& recipe, const RecipeBook& book) {
  TrackShape shape;
  // Clearing the count matters because it may already be set when a voice fails; sampleCount must
  // then answer 0.
  auto fail = [&](const std::string& why) {
    shape.error = why;
    shape.samples = 0;
    return shape;
  };
  // A step is a sixteenth note, a quarter of a beat: 125 ms at 120 bpm.
  shape.stepMs = 60000 / recipe.bpm / 4;
  if (recipe.loop) {
    if (book.loopSeconds <= 0) return fail("no loopSeconds is set for the music");
    // Eight seconds at 120 bpm make 64 steps; at 121 bpm they make 64.53, which is refused below.
    // The small tolerance there only absorbs floating-point error.
    const double exactSteps = book.loopSeconds * recipe.bpm / 60 * 4;
    shape.loopSteps = static_cast<int>(std::lround(exactSteps));
    if (std::fabs(exactSteps - shape.loopSteps) > 1e-6)
      return fail("at " + std::to_string(recipe.bpm) + " bpm the loop is not a whole number of sixteenth notes");
    // Every loop is exactly this many samples, whatever its tempo, so loops
    // started together stay together for ever.
    shape.samples = static_cast<size_t>(std::lround(book.loopSeconds * Sound::kSampleRate));
  } else {
    shape.loopSteps = static_cast<int>(std::lround(recipe.beats * 4));
    // A track that does not loop needs room after its last step for notes to ring out. Unknown
    // instruments are passed over here, since the voice loop below reports them by number.
    double longestRelease = 0;
    for (const auto& voice : recipe.voices)
      if (auto it = book.instruments.find(voice.instrument); it != book.instruments.end())
        for (const auto& L : it->second.layers)
          longestRelease = std::max(longestRelease, layerEndMs(L, 0) + 2 * shape.stepMs);
    shape.samples =
        static_cast<size_t>(std::lround((shape.loopSteps * shape.stepMs + longestRelease) * Sound::kSampleRate / 1000));
  }
  for (size_t v = 0; v < recipe.voices.size(); ++v) {
    const VoiceRecipe& voice = recipe.voices[v];
    auto instrument = book.instruments.find(voice.instrument);
    if (instrument == book.instruments.end())
      return fail("voice " + std::to_string(v + 1) + ": no instrument \"" + voice.instrument + "\"");
    std::string why;
    Pattern pattern = parsePattern(voice.pattern, &why);
    // Must come before the modulo below, which would divide by zero for a pattern that failed to
    // parse.
    if (pattern.steps == 0) return fail("voice " + std::to_string(v + 1) + ": " + why);
    // In a loop of 64 steps a pattern of 16 plays four times, while one of 24 would be cut off and
    // is refused.
    if (shape.loopSteps % pattern.steps != 0)
      return fail("voice " + std::to_string(v + 1) + ": " + std::to_string(pattern.steps) +
                  " steps do not divide the loop's " + std::to_string(shape.loopSteps));
    shape.patterns.push_back(std::move(pattern));
    // Points into the book, so the book must outlive the shape and keep its instruments in place.
    shape.instruments.push_back(&instrument->second);
  }
  return shape;
}

size_t sampleCount(const TrackRecipe& recipe, const RecipeBook& book, std::string* error) {
  TrackShape shape = shapeOf(recipe, book);
  if (error) *error = shape.error;
  return shape.samples;
}

std::shared_ptr<Sound> renderTrack(const TrackRecipe& recipe, const RecipeBook& book, std::string* error,
                                   unsigned threads) {
  TrackShape shape = shapeOf(recipe, book);
  if (!shape.error.empty()) {
    if (error) *error = shape.error;
    return nullptr;
  }
  return renderTrack(recipe, shape, threads);
}

// The shape must come from this same recipe without an error: patterns and instruments are looked
// up by the voice's index.
std::shared_ptr<Sound> renderTrack(const TrackRecipe& recipe, const TrackShape& shape, unsigned threads) {
  const double stepMs = shape.stepMs;
  const int loopSteps = shape.loopSteps;
  const size_t loopSamples = shape.samples;
  // Each voice is rendered into its own buffer, the voices spread over
  // `threads`, and the buffers are summed in voice order (so the result is
  // the same whatever the number of threads).
  const std::vector<Pattern>& patterns = shape.patterns;
  const std::vector<const Instrument*>& instruments = shape.instruments;
  const uint64_t seed = seedFor(recipe.name);
  // Writes only to `out` and reads the rest, which is what lets several threads run it at once on
  // different buffers.
  auto renderVoice = [&](size_t v, std::vector<float>& out) {
    const VoiceRecipe& voice = recipe.voices[v];
    const Pattern& pattern = patterns[v];
    out.assign(loopSamples, 0.0f);
    for (int repeat = 0; repeat < loopSteps / pattern.steps; ++repeat) {
      for (const PatternEvent& e : pattern.events) {
        int step = repeat * pattern.steps + e.step;
        // Swing delays odd steps by a fraction of a step: at 125 ms with swing 0.2, step 3 starts
        // at 400 ms instead of 375.
        double startMs = step * stepMs + (step % 2 == 1 ? recipe.swing * stepMs : 0);
        auto offset = static_cast<int64_t>(std::lround(startMs * Sound::kSampleRate / 1000));
        // Notes are held for 92% of their steps, which leaves a small gap before the next: two
        // steps of 125 ms hold for 230.
        NoteContext note{0, e.steps * stepMs * 0.92, e.gain * voice.volume};
        // An event without pitches still has to sound once, so it gets a single pitch of 0.
        std::vector<double> pitches = e.pitches.empty() ? std::vector<double>{0} : e.pitches;
        for (size_t p = 0; p < pitches.size(); ++p) {
          note.pitch = pitches[p];
          // Step, voice, pitch and layer all go into the seed, so noise varies from hit to hit yet
          // comes out the same on each render.
          for (size_t l = 0; l < instruments[v]->layers.size(); ++l)
            renderLayer(instruments[v]->layers[l], note, out, offset, recipe.loop,
                        seed ^ (static_cast<uint64_t>(step) << 20) ^ (v << 12) ^ (p << 8) ^ l);
        }
      }
    }
  };
  std::vector<float> mix(loopSamples, 0.0f);
  auto add = [&mix](const std::vector<float>& voice) {
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += voice[i];
  };
  // The calling thread works too, so it is taken off the count: 4 threads and 3 voices give 2
  // helpers. With no voices nothing is subtracted, which would wrap the unsigned result.
  const size_t helpers = std::min<size_t>(std::max(threads, 1u), recipe.voices.size()) - (recipe.voices.empty() ? 0 : 1);
  if (helpers == 0) {
    // One buffer at a time: many tracks are made at once.
    std::vector<float> voice;
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
      renderVoice(v, voice);
      add(voice);
    }
  } else {
    std::vector<std::vector<float>> voices(recipe.voices.size());
    std::atomic<size_t> nextVoice{0};
    auto work = [&] {
      // The atomic counter hands out each index once, so no two threads fill the same buffer, and
      // a thread that finishes early takes the next voice.
      for (size_t v; (v = nextVoice.fetch_add(1)) < voices.size();) renderVoice(v, voices[v]);
    };
    std::vector<std::thread> pool;
    for (size_t t = 0; t < helpers; ++t) pool.emplace_back(work);
    work();
    // All buffers must be finished before any is summed.
    for (auto& t : pool) t.join();
    for (const auto& voice : voices) add(voice);
  }

  if (recipe.echoGain > 0) {
    const auto delay = static_cast<size_t>(recipe.echoMs * Sound::kSampleRate / 1000) % loopSamples;
    // The echoes read from this copy, so one tap does not feed the next. A gain of 0.5 gives 0.5,
    // 0.25 and 0.125 at one, two and three delays.
    std::vector<float> dry = mix;
    double g = recipe.echoGain;
    for (int tap = 1; tap <= 3; ++tap, g *= recipe.echoGain) {
      size_t shift = (delay * static_cast<size_t>(tap)) % loopSamples;
      // A loop's echoes come round to its start; a jingle's only follow it.
      for (size_t i = recipe.loop ? 0 : shift; i < loopSamples; ++i)
        mix[i] += static_cast<float>(g) * dry[(i + loopSamples - shift) % loopSamples];
    }
  }

  // Comes after the echoes, which would otherwise add sound back onto the faded end.
  if (!recipe.loop) fadeTail(mix);
  auto sound = std::make_shared<Sound>();
  sound->name = recipe.name;
  sound->samples = finishMix(mix, recipe.peak);
  return sound;
}

}  // namespace rt
