/*
 * Turns recipes into 16-bit samples by adding layers into a float buffer. An effect's buffer is
 * sized first, then each layer's repeats are placed in it and run sample by sample through
 * oscillator, filter, tremolo and envelope. Scaling comes last, because it depends on the loudest
 * sample of the whole mix. Noise and jitter draw from seeds passed in by the caller, so no random
 * state is shared between renders.
 */
#include "runtime/platform/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr double kRate = Sound::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A sine table with linear interpolation: far cheaper than std::sin and, at
// this size, cleaner than anyone can hear.
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    // The entry at kSize repeats the start of the turn, so that interpolating from the last step
    // (4095) has a right-hand neighbour to read.
    for (int i = 0; i <= kSize; ++i) table_[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
  }
  // `phase` in turns; any value.
  float operator()(double phase) const {
    // Taking off the floor keeps only the fraction of a turn: -0.25 becomes 0.75, which is entry
    // 3072 and gives -1.
    double p = (phase - std::floor(phase)) * kSize;
    auto i = static_cast<size_t>(p);
    float frac = static_cast<float>(p - static_cast<double>(i));
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
  }

 private:
  std::array<float, kSize + 1> table_{};
};

const SineTable& sine() {
  // Built on first use; C++ guarantees that threads arriving together wait for one construction,
  // and afterwards the table is only read.
  static const SineTable table;
  return table;
}

// xorshift64*: every noise layer gets its own stream from its seed, so each
// render of a recipe is the same.
struct Noise {
  uint64_t state;
  // A state of zero would stay zero through every shift and xor, so a zero seed is swapped for a
  // fixed nonzero one.
  explicit Noise(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ULL) {}
  uint64_t bits() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1DULL;
  }
  double uniform() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }  // [0, 1)
  double bipolar() { return uniform() * 2 - 1; }
};

// Softens the corners of square and saw waves so high notes do not alias
// into a harsh buzz (the usual polynomial band-limited step).
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// A state-variable filter in its trapezoidal form: stable at any cutoff, so
// sweeps may go anywhere.
struct Filter {
  FilterType type;
  double k, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
  Filter(FilterType t, double q) : type(t), k(1 / q) {}
  // Must run before the first sample, as the coefficients start at zero. It leaves ic1 and ic2
  // alone, so the cutoff can move mid-sound without restarting the filter. The upper clamp keeps
  // the tangent away from its pole at half the sample rate.
  void tune(double cutoff) {
    double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, kRate * 0.45) / kRate);
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double run(double v0) {
    double v3 = v0 - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (type) {
      case FilterType::Lowpass: return v2;
      case FilterType::Highpass: return v0 - k * v1 - v2;
      case FilterType::Bandpass: return v1;
      case FilterType::None: break;
    }
    return v0;
  }
};

double heldMs(const LayerRecipe& L, const NoteContext& note) { return L.length > 0 ? L.length : note.lengthMs; }

// The envelope's level `t` ms into the layer that is held for `hold` ms.
double envelopeAt(const Envelope& e, double t, double hold) {
  auto attackDecay = [&e](double at) {
    if (at < e.attack) return at / e.attack;
    if (e.decay <= 0) return e.sustain;
    // The decay is exponential and never quite ends: after `decay` ms about 0.7% (e^-5) of the
    // drop to the sustain level is left.
    return e.sustain + (1 - e.sustain) * std::exp(-5 * (at - e.attack) / e.decay);
  };
  if (t < hold) return attackDecay(t);
  if (e.release <= 0) return 0;
  double r = (t - hold) / e.release;
  if (r >= 1) return 0;
  // The release starts from the level reached at `hold`, so a note let go during its attack does
  // not jump. With attack 10, hold 5 and release 100 it starts at 0.5 and is at 0.125 after 50 ms.
  return attackDecay(hold) * (1 - r) * (1 - r);
}

void renderOnce(const LayerRecipe& L, const NoteContext& note, double semitones, double gain,
                std::vector<float>& out, int64_t offset, bool wrap, uint64_t seed) {
  const double hold = heldMs(L, note);
  const int64_t count = static_cast<int64_t>((hold + L.env.release) * kRate / 1000);
  if (count <= 0 || out.empty()) return;
  // A relative layer's `freq` is a multiple of the note's pitch, or of 440 Hz when there is none;
  // otherwise `freq` is already in Hz and the note's pitch is ignored.
  const double base = L.relative ? (note.pitch > 0 ? note.pitch : 440) : 1;
  const double transpose = std::exp2(semitones / 12);
  const double f0 = L.freq * base * transpose;
  const double f1 = L.to > 0 ? L.to * base * transpose : f0;
  const double sweepMs = L.sweepMs > 0 ? L.sweepMs : std::max(hold, 1.0);
  const double level = L.volume * gain;
  const auto size = static_cast<int64_t>(out.size());

  Noise noise(seed);
  Filter filter(L.filter, L.q);
  double cutoffNow = L.cutoff;
  // The triangle starts at its lowest point because the first half turn of the square it
  // integrates pushes it upwards.
  double phase = 0, modPhase = 0, tri = -1, pop = 0;
  const SineTable& sin = sine();
  for (int64_t n = 0; n < count; ++n) {
    int64_t at = offset + n;
    // The second modulo brings negative positions into range too, as % keeps the sign of its left
    // side in C++.
    if (wrap) at = ((at % size) + size) % size;
    else if (at >= size) break;
    if (at < 0) continue;

    const double tMs = static_cast<double>(n) * 1000 / kRate;
    double env = envelopeAt(L.env, tMs, hold);
    // Silence ends the layer only once the hold is over; an attack also starts from zero and must
    // not stop it.
    if (env <= 0 && tMs > hold) break;

    double p = std::min(tMs / sweepMs, 1.0);
    // Unless linear, the sweep moves by equal ratios, which the ear hears as even: from 200 to 800
    // Hz the halfway point is 400, against 500 for the linear one.
    double f = f1 == f0 ? f0 : L.linearSweep ? f0 + (f1 - f0) * p : f0 * std::pow(f1 / f0, p);
    if (L.vibratoDepth > 0) f *= std::exp2(L.vibratoDepth / 12 * sin(L.vibratoRate * tMs / 1000));
    // Turns per sample, capped at half a turn, the highest frequency the sample rate can carry.
    const double dt = std::min(f / kRate, 0.5);

    double s = 0;
    switch (L.wave) {
      case Wave::Sine:
        if (L.fmRatio > 0) {
          // The index is in radians, so it is divided by a full circle below to match a phase
          // counted in turns.
          double index = L.fmDecay > 0 ? L.fmIndex * std::exp(-tMs / L.fmDecay) : L.fmIndex;
          s = sin(phase + index / kTwoPi * sin(modPhase));
          modPhase += dt * L.fmRatio;
        } else {
          s = sin(phase);
        }
        break;
      // The second correction sees the phase shifted so that it wraps at `duty`, where the pulse
      // falls. A duty of 0.25 averages 0.25 - 0.75 = -0.5, which the last term takes off.
      case Wave::Square:
        // Less the pulse's average (2 duty - 1), so narrow pulses carry no DC.
        s = (phase < L.duty ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 1 - L.duty, 1.0), dt) -
            (2 * L.duty - 1);
        break;
      case Wave::Saw:
        s = 2 * phase - 1 - polyBlep(phase, dt);
        break;
      // Half a turn at +1, times 4 dt, adds up to 2, which carries the wave from -1 to 1. The
      // factor just below 1 lets any offset drain away.
      case Wave::Triangle:
        // A leaky integral of the band-limited square: a triangle without the
        // corners' aliasing.
        tri = tri * 0.9995 + 4 * dt * ((phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.5, 1.0), dt));
        s = tri;
        break;
      case Wave::Noise:
        s = noise.bipolar();
        break;
      case Wave::Crackle:
        // `density` is the average number of pops per second; a new pop replaces what is left of
        // the last one.
        if (noise.uniform() < L.density / kRate) pop = 0.3 + 0.7 * noise.uniform();
        s = pop * noise.bipolar();
        pop *= 0.985;  // each pop dies away within a couple of milliseconds
        break;
    }
    phase += dt;
    if (phase >= 1) phase -= std::floor(phase);

    if (L.filter != FilterType::None) {
      // Retuning costs a tangent and perhaps a power, so it is done once in 32 samples. The cutoff
      // sweep spans hold and release together.
      if ((n & 31) == 0) {
        cutoffNow = L.cutoffTo > 0 ? L.cutoff * std::pow(L.cutoffTo / L.cutoff, std::min(tMs / std::max(hold + L.env.release, 1.0), 1.0)) : L.cutoff;
        filter.tune(cutoffNow);
      }
      s = filter.run(s);
    }
    // The level swings between 1 and 1 - depth, so tremolo only ever lowers it for depths up to 1.
    if (L.tremoloDepth > 0) s *= 1 - L.tremoloDepth * (0.5 + 0.5 * sin(L.tremoloRate * tMs / 1000));
    out[static_cast<size_t>(at)] += static_cast<float>(s * env * level);
  }
}

}  // namespace


uint64_t seedFor(const std::string& name) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  return h;
}

double layerEndMs(const LayerRecipe& L, double noteLengthMs) {
  double hold = L.length > 0 ? L.length : noteLengthMs;
  // Counts the jitter in full, though each repeat draws less. Start 10, three repeats every 100,
  // jitter 5, hold 50 and release 20 give 285 ms.
  return L.start + (L.repeat - 1) * L.every + L.jitter + hold + L.env.release;
}

void renderLayer(const LayerRecipe& L, const NoteContext& note, std::vector<float>& out, int64_t offset, bool wrap,
                 uint64_t seed) {
  // Jitter has its own stream, so drawing it does not disturb the noise inside the repeats.
  Noise timing(seed ^ 0x5DEECE66DULL);
  double gain = note.gain;
  for (int r = 0; r < L.repeat; ++r) {
    double semis = L.semitones.empty() ? 0 : L.semitones[static_cast<size_t>(r) % L.semitones.size()];
    double startMs = L.start + r * L.every + (L.jitter > 0 ? timing.uniform() * L.jitter : 0);
    auto at = offset + static_cast<int64_t>(startMs * kRate / 1000);
    renderOnce(L, note, semis, gain, out, at, wrap, seed + static_cast<uint64_t>(r) * 0x9E3779B97F4A7C15ULL);
    // Loudness compounds: with a repeatGain of 0.5 the repeats play at 1, 0.5 and 0.25 of the
    // note's gain.
    gain *= L.repeatGain;
  }
}

std::vector<int16_t> finishMix(const std::vector<float>& mix, double peak) {
  float loudest = 0;
  for (float s : mix) loudest = std::max(loudest, std::fabs(s));
  // A silent mix gets scale 0 rather than a division by zero. With peak 0.5 and a loudest sample
  // of 2, the scale is 8191.75.
  double scale = loudest > 0 ? peak * 32767 / loudest : 0;
  std::vector<int16_t> samples(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lrint(std::clamp(mix[i] * scale, -32767.0, 32767.0)));
  return samples;
}

void fadeTail(std::vector<float>& mix) {
  const size_t fade = std::min<size_t>(mix.size(), static_cast<size_t>(kRate * 0.004));
  // Counts back from the end, so the very last sample is multiplied by 0.
  for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

size_t sampleCount(const EffectRecipe& recipe) {
  if (recipe.loopMs > 0) return static_cast<size_t>(std::ceil(recipe.loopMs * kRate / 1000));
  double endMs = 0;
  // Effects have no note, so the length passed is 0, matching the empty NoteContext that
  // renderEffect uses.
  for (const auto& L : recipe.layers) endMs = std::max(endMs, layerEndMs(L, 0));
  return static_cast<size_t>(std::ceil(endMs * kRate / 1000)) + 1;
}

std::shared_ptr<Sound> renderEffect(const EffectRecipe& recipe) {
  const bool loop = recipe.loopMs > 0;
  std::vector<float> mix(sampleCount(recipe), 0.0f);
  uint64_t seed = seedFor(recipe.name);
  for (size_t i = 0; i < recipe.layers.size(); ++i) renderLayer(recipe.layers[i], {}, mix, 0, loop, seed + i);
  // A loop keeps its tail, as fading it would leave a dip at the seam.
  if (!loop) fadeTail(mix);
  auto sound = std::make_shared<Sound>();
  sound->name = recipe.name;
  sound->samples = finishMix(mix, recipe.peak);
  return sound;
}

}  // namespace rt
