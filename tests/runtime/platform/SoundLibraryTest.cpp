/*
 * Checks the path from recipe text to playable samples: patterns are parsed, recipe files are read
 * into a RecipeBook, and a SoundLibrary renders the book. The shipped sounds are measured for
 * loudness, length and clean loops, while small books written in the tests cover bad entries,
 * repeatability and threads. A library can be rendered whole, or started so that find() hands out
 * sounds still being made; the tests hold the second way against the first. Captured debug output
 * stands in for error returns, so the capture has to exist before the step whose messages are
 * checked.
 */
#include "runtime/platform/SoundLibrary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <nlohmann/json.hpp>

#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/MusicPattern.h"
#include "runtime/platform/Synth.h"
#include "runtime/platform/SoundRecipe.h"

namespace {

// Rendering the whole library takes a moment; every test here shares one.
const rt::SoundLibrary& shipped() {
  static const rt::SoundLibrary library = rt::SoundLibrary::load(rt::assetFolder() / "sounds");
  return library;
}

// Gives the loudness of samples [from, to) as a fraction of full scale: a steady 3277 gives about
// 0.1. The end is cut to the sound's length, and an empty range gives 0 instead of a division by
// zero.
double rms(const rt::Sound& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.samples.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s.samples[i]) * s.samples[i];
  return to > from ? std::sqrt(sum / double(to - from)) / 32768 : 0;
}

TEST(ShippedSounds, EveryNameTheGamePlaysIsThereAndAudible) {
  const char* names[] = {
      "applause.wav", "blenderball_blend.wav", "boing.wav", "boosting.wav", "buttonclick.wav", "closedoor.wav",
      "customer_overjoyed.wav", "customer_happy.wav", "customer_decent.wav", "customer_worried.wav",
      "customer_upset.wav", "customer_pissed.wav", "doorchime.wav", "dropticket.wav", "droptopping.wav",
      "endofday.wav", "getstar.wav", "giveorder_drumroll.wav", "grabticket.wav", "grabtopping.wav",
      "grillburger.wav", "landburger1.wav", "landburger2.wav", "minigame_ballhitwall.wav",
      "minigame_balllaunch.wav", "minigame_fill", "minigame_launchbread.wav", "minigame_music",
      "minigame_noammo.wav", "minigame_powermeter.wav", "minigame_reloadgun.wav", "minigame_shootgun.wav",
      "minigame_slotspin.wav", "minigame_slotstop.wav", "minigame_spinwheel.wav", "minigame_theme",
      "multicoin.wav", "opendoor.wav", "press_machine_button.wav", "release_button.wav", "singlecoin.wav",
      "startofday.wav", "takephoto.wav", "talkbubble.wav", "timeralarm.wav", "trayslide.wav",
      "orderscreen_music", "grillscreen_music", "buildscreen_music", "title_music", "other_music",
      "boombox_music", "jukebox_music", "phonograph_music"};
  // A missing name stops the test, because the sound is dereferenced next; the later checks go on
  // so that one run lists every bad sound.
  for (const char* name : names) {
    auto sound = shipped().find(name);
    ASSERT_TRUE(sound) << name;
    EXPECT_GT(sound->lengthMs(), 20) << name;
    EXPECT_LT(sound->lengthMs(), 20000) << name;
    EXPECT_GT(rms(*sound), 0.01) << name;
    int16_t peak = 0;
    double sum = 0;
    for (int16_t s : sound->samples) {
      peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
      sum += s;
    }
    EXPECT_LT(peak, 32767) << name << " clips";
    // A lopsided wave wastes loudness and clicks when it starts or stops.
    EXPECT_LT(std::fabs(sum / double(sound->samples.size())) / 32768, 0.01) << name << " carries DC";
  }
  // An unknown name is an ordinary answer, a null sound and a length of 0.
  EXPECT_FALSE(shipped().find("no_such_sound.wav"));
  EXPECT_EQ(shipped().lengthMs("no_such_sound.wav"), 0);
}

TEST(ShippedSounds, MusicLoopsAreAllOneLengthAndSeamless) {
  const char* loops[] = {"orderscreen_music", "grillscreen_music", "buildscreen_music", "title_music",
                         "other_music", "boombox_music", "jukebox_music", "phonograph_music",
                         "minigame_music", "minigame_fill"};
  // The first track sets the length for the others, compared in samples, so even a difference of
  // one sample is caught.
  const size_t length = shipped().find("orderscreen_music")->samples.size();
  for (const char* name : loops) {
    auto s = shipped().find(name);
    ASSERT_TRUE(s) << name;
    EXPECT_EQ(s->samples.size(), length) << name;
    // Loud right up to the seam on both sides: nothing fades out or in there.
    const size_t edge = rt::Sound::kSampleRate / 2;
    // The half second at each end must have more than a fifth of the track's overall loudness: a
    // track at 0.1 needs more than 0.02 there.
    EXPECT_GT(rms(*s, s->samples.size() - edge), rms(*s) * 0.2) << name;
    EXPECT_GT(rms(*s, 0, edge), rms(*s) * 0.2) << name;
  }
}

TEST(ShippedSounds, LoopedEffectsDoNotJumpAtTheirSeam) {
  for (const char* name : {"grillburger.wav", "boosting.wav"}) {
    auto s = shipped().find(name);
    ASSERT_TRUE(s);
    // When looped, the last sample is followed by the first, so their difference is the step heard
    // at the seam. It is taken as an int, since 20000 and -20000 lie 40000 apart, too much for 16
    // bits.
    int jump = std::abs(s->samples.back() - s->samples.front());
    EXPECT_LT(jump, 12000) << name;
    EXPECT_GT(rms(*s, 0, 441), 0.01) << name;  // not faded in from silence
  }
}

// Reads the text as if it were a recipe file called test.json. Text that is not valid JSON throws
// out of the parser and fails the test.
rt::RecipeBook bookFrom(const std::string& text) {
  rt::RecipeBook book;
  rt::readRecipeFile(nlohmann::json::parse(text), "test.json", book);
  return book;
}

TEST(SoundRecipes, ProblemsAreReportedAndOnlyTheBrokenEntryIsLost) {
  rt::CapturedDebugOutput log;
  // Each bad entry has one fault of its own. "misfit" has three steps where "fits" has eight at
  // the same tempo, "offbeat" would need 2 s * 100 / 60 = 3.33 beats, "nobody" names an instrument
  // that is not defined, and "badnote" uses a letter that is no note here.
  auto book = bookFrom(R"({
    "loopSeconds": 2,
    "instruments": {"bass": [{"wave": "triangle", "relative": true, "freq": 1}]},
    "effects": {
      "good.wav": [{"wave": "sine", "freq": 440, "length": 50}],
      "typo.wav": [{"wave": "sine", "frequency": 440, "length": 50}],
      "loud.wav": [{"wave": "sine", "freq": 99999, "length": 50}],
      "badwave.wav": [{"wave": "kazoo", "length": 50}]
    },
    "tracks": {
      "fits": {"bpm": 120, "voices": [{"instrument": "bass", "pattern": "C2 - . . E2 . G2 ."}]},
      "misfit": {"bpm": 120, "voices": [{"instrument": "bass", "pattern": "C2 . ."}]},
      "offbeat": {"bpm": 100, "voices": [{"instrument": "bass", "pattern": "C2"}]},
      "nobody": {"bpm": 120, "voices": [{"instrument": "tuba", "pattern": "C2"}]},
      "badnote": {"bpm": 120, "voices": [{"instrument": "bass", "pattern": "H2"}]}
    }
  })");
  // These three are checked before rendering, so reading the file must already have reported them.
  EXPECT_TRUE(log.contains("\"frequency\"")) << "misspelt fields are named";
  EXPECT_TRUE(log.contains("\"freq\" is outside"));
  EXPECT_TRUE(log.contains("badwave.wav"));
  auto library = rt::SoundLibrary::render(book);
  EXPECT_TRUE(library.contains("good.wav"));
  EXPECT_TRUE(library.contains("typo.wav"));  // the unknown field is ignored, the rest stands
  EXPECT_TRUE(library.contains("loud.wav"));  // clamped into range
  EXPECT_FALSE(library.contains("badwave.wav"));
  EXPECT_TRUE(library.contains("fits"));
  // The loop is exactly two seconds of samples, with no tail added after it.
  EXPECT_EQ(library.find("fits")->samples.size(), 2u * rt::Sound::kSampleRate);
  for (const char* name : {"misfit", "offbeat", "nobody", "badnote"}) {
    EXPECT_FALSE(library.contains(name)) << name;
    EXPECT_TRUE(log.contains(std::string("\"") + name + "\" left out")) << name;
  }
}

TEST(SoundRecipes, LoopLengthsMustAgreeAcrossFiles) {
  rt::CapturedDebugOutput log;
  rt::RecipeBook book;
  rt::readRecipeFile(nlohmann::json::parse(R"({"loopSeconds": 16})"), "a.json", book);
  rt::readRecipeFile(nlohmann::json::parse(R"({"loopSeconds": 12})"), "b.json", book);
  // The first file's value stands, and the file that disagrees is the one named.
  EXPECT_EQ(book.loopSeconds, 16);
  EXPECT_TRUE(log.contains("b.json"));
}

TEST(SoundRecipes, RenderingIsRepeatable) {
  auto book = bookFrom(R"({"effects": {"fizz.wav": [{"wave": "noise", "length": 40}, {"wave": "crackle", "density": 300, "length": 40}]}})");
  // Noise and crackle would differ between two renders if their random draws were not repeatable,
  // so the samples are compared one for one.
  EXPECT_EQ(rt::SoundLibrary::render(book).find("fizz.wav")->samples,
            rt::SoundLibrary::render(book).find("fizz.wav")->samples);
}

TEST(SoundRecipes, ATrackIsTheSameWhateverTheThreadsItIsMadeOn) {
  // The track mixes a filter, frequency modulation, noise and an echo, so a result that hung on
  // how the work was shared out has several places to show.
  auto book = bookFrom(R"({
    "loopSeconds": 2,
    "instruments": {"bass": [{"wave": "saw", "relative": true, "freq": 1, "filter": "lowpass", "cutoff": 800}],
                    "bell": [{"wave": "sine", "relative": true, "freq": 1, "fm": [3.5, 1.5, 250]}],
                    "hat": [{"wave": "noise", "length": 20, "filter": "highpass", "cutoff": 6000}]},
    "tracks": {"song": {"bpm": 120, "echoMs": 180, "echoGain": 0.3, "voices": [
      {"instrument": "bass", "pattern": "C2 - . . E2 . G2 ."},
      {"instrument": "bell", "pattern": "C5 . E5 . G5+C6 . . ."},
      {"instrument": "hat", "pattern": "x . X ."}]}}
  })");
  std::string error;
  // The last argument is the number of threads. A failed render gives a null sound and leaves the
  // reason in the error text.
  auto one = rt::renderTrack(book.tracks[0], book, &error, 1);
  auto four = rt::renderTrack(book.tracks[0], book, &error, 4);
  ASSERT_TRUE(one && four) << error;
  // The samples must be equal, not just close, so the voices have to be combined in a way that
  // does not depend on which thread ends first.
  EXPECT_EQ(one->samples, four->samples);
}

TEST(SoundLibrary, AStartedLibraryHandsOutEverySoundAtOnceOfItsExactLength) {
  auto book = bookFrom(R"({
    "loopSeconds": 2,
    "instruments": {"bass": [{"wave": "triangle", "relative": true, "freq": 1}]},
    "effects": {"click.wav": [{"wave": "sine", "freq": 2000, "length": 10}],
                "hum.wav": {"loopMs": 500, "layers": [{"wave": "sine", "freq": 110, "length": 500}]}},
    "tracks": {"tune": {"bpm": 120, "voices": [{"instrument": "bass", "pattern": "C2 - . . E2 . G2 ."}]},
               "jingle": {"bpm": 120, "loop": false, "beats": 2, "voices": [{"instrument": "bass", "pattern": "C3 E3"}]},
               "broken": {"bpm": 120, "voices": [{"instrument": "tuba", "pattern": "C2"}]}}
  })");
  // Rendered before the log is captured. The message about "broken" looked for below can then only
  // come from starting the lazy library.
  const rt::SoundLibrary reference = rt::SoundLibrary::render(book);
  rt::CapturedDebugOutput log;
  // On demand nothing is made until it is hurried, so every answer below
  // comes before anything is made.
  rt::SoundLibrary lazy = rt::SoundLibrary::start(book, {}, true);
  EXPECT_FALSE(lazy.contains("broken"));  // known at once, not once made
  EXPECT_FALSE(lazy.find("broken"));
  EXPECT_TRUE(log.contains("\"broken\" left out"));
  for (const char* name : {"tune", "jingle", "click.wav", "hum.wav"}) {
    auto sound = lazy.find(name);
    ASSERT_TRUE(sound && sound->inProgress) << name;
    EXPECT_FALSE(sound->inProgress->done()) << name;
    // The length comes from sampleCount(), which must be right before the samples themselves are
    // made.
    EXPECT_EQ(sound->sampleCount(), reference.find(name)->samples.size()) << name;
  }
  // The loop is 2 seconds, which is 4 beats at 120 a minute.
  EXPECT_DOUBLE_EQ(lazy.lengthMs("tune"), 2000);

  // Hurried, it is made on the library's own worker and handed out instead.
  auto click = lazy.find("click.wav");
  click->inProgress->hurry();
  // The worker runs beside the test, so it is given up to 2000 waits of 5 ms, about 10 seconds.
  for (int i = 0; i < 2000 && !click->inProgress->done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(click->inProgress->done());
  // The sound is looked up again, because the one found earlier is still the in-progress object.
  EXPECT_EQ(lazy.find("click.wav")->samples, reference.find("click.wav")->samples);
  // Hurrying one sound must not cause the others to be made.
  EXPECT_FALSE(lazy.find("tune")->inProgress->done());

  rt::SoundLibrary library = rt::SoundLibrary::start(book, {"tune"});
  // Without the on-demand flag nothing needs hurrying, but the samples can be compared only once
  // finishAll() has returned.
  library.finishAll();
  for (const char* name : {"tune", "jingle", "click.wav", "hum.wav"})
    EXPECT_EQ(library.find(name)->samples, reference.find(name)->samples) << name;
}

TEST(ShippedSounds, EveryLengthIsKnownBeforeTheSoundIsMade) {
  rt::SoundLibrary lazy = rt::SoundLibrary::start(rt::assetFolder() / "sounds", {}, true);
  // Stops here if the names differ, because the loop below dereferences what find() returns for
  // each name.
  ASSERT_EQ(lazy.names(), shipped().names());
  for (const auto& name : shipped().names())
    EXPECT_EQ(lazy.find(name)->sampleCount(), shipped().find(name)->samples.size()) << name;
}

TEST(MusicPattern, ReadsNotesChordsHoldsAndHits) {
  std::string error;
  // The steps are C4 at 0, held through 1 and 2, a rest at 3, the chord at 4, a rest at 5, the
  // hits at 6 and 7, and Bb2 at 8. The bar line takes no step, and holds and rests make no events,
  // which leaves nine steps and five events.
  auto p = rt::parsePattern("C4 - - | . E4+G4! . x X Bb2", &error);
  ASSERT_EQ(p.steps, 9) << error;
  ASSERT_EQ(p.events.size(), 5u);
  EXPECT_EQ(p.events[0].steps, 3);
  EXPECT_NEAR(p.events[0].pitches[0], 261.63, 0.01);
  EXPECT_EQ(p.events[1].step, 4);
  EXPECT_EQ(p.events[1].pitches.size(), 2u);
  // The "!" accents the chord, giving it a gain of 1.
  EXPECT_EQ(p.events[1].gain, 1.0);
  // A hit has no pitch, and a small x is softer than a capital X.
  EXPECT_TRUE(p.events[2].pitches.empty());
  EXPECT_LT(p.events[2].gain, p.events[3].gain);
  EXPECT_NEAR(p.events[4].pitches[0], 116.54, 0.01);
  EXPECT_DOUBLE_EQ(rt::noteFrequency("A4"), 440);
  // A pattern that cannot be read, or holds no steps, gives 0 steps. Among these are notes without
  // an octave, an octave out of range, a small letter and a chord with nothing after its plus.
  for (const char* bad : {"", "|", "C", "C9", "c4", "C#", "E4+", "Cb"}) EXPECT_EQ(rt::parsePattern(bad, &error).steps, 0) << bad;
}

}  // namespace
