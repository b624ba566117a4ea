/*
 * Checks the mixers' bookkeeping against a FakeClock that the tests move by hand, so positions and
 * endings can be stated exactly. SilentMixer covers channels, volumes and positions; DeviceMixer
 * stands in for real audio output and notes when a channel is handed over. The later tests play
 * sounds that are still being made: a channel runs by the clock from the moment of play(), and
 * update() or a volume change hands it to the device once its samples exist. SdlMixer alone is run
 * on the system clock.
 */
#include "runtime/platform/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Length is given in milliseconds and turned into a sample count, because a mixer works out a
// sound's duration from its samples.
std::shared_ptr<const rt::Sound> soundOf(const std::string& name, double ms) {
  auto s = std::make_shared<rt::Sound>();
  s->name = name;
  s->samples.assign(static_cast<size_t>(ms * rt::Sound::kSampleRate / 1000), 1000);
  return s;
}

// The mixer uses the clock, so the clock is declared first and destroyed last. Starting at 5000
// shows that positions count from play() and not from the clock's zero.
struct MixerTest : ::testing::Test {
  rt::FakeClock clock{5000};
  rt::SilentMixer mixer{clock};
};

TEST_F(MixerTest, PositionsFollowTheClockAndLoopsStayInStep) {
  auto music = soundOf("orderscreen_music", 16000);
  auto a = mixer.play(music, {.loops = rt::PlayOptions::kForever, .volume = 0});
  auto b = mixer.play(music, {.loops = rt::PlayOptions::kForever, .volume = 0});
  ASSERT_TRUE(a && b);
  clock.advance(20000);
  // 20000 ms into a 16000 ms loop is one full round plus 4000 ms.
  EXPECT_DOUBLE_EQ(a->positionMs(), 4000);
  EXPECT_DOUBLE_EQ(a->positionMs(), b->positionMs());
  EXPECT_TRUE(a->isPlaying());
  clock.advance(1'000'000);
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(MixerTest, OnceAndRepeatedSoundsEndAndFreeTheirChannel) {
  auto click = soundOf("buttonclick.wav", 100);
  // Starting at 40 leaves 60 ms of the sound, so this ends after 60 ms and the threefold one after
  // 180.
  auto once = mixer.play(click, {.startMs = 40});
  auto thrice = mixer.play(click, {.startMs = 40, .loops = 3});
  clock.advance(30);
  EXPECT_DOUBLE_EQ(once->positionMs(), 70);
  clock.advance(40);  // past the 60 ms from the start position to the end
  EXPECT_FALSE(once->isPlaying());
  // A sound that ran out stays at its full length and does not return to its start.
  EXPECT_DOUBLE_EQ(once->positionMs(), 100);
  EXPECT_TRUE(thrice->isPlaying());
  // 70 ms have passed: one round of 60 and 10 ms of the second, counted from 40.
  EXPECT_DOUBLE_EQ(thrice->positionMs(), 50);  // each repeat starts again at 40
  EXPECT_EQ(mixer.busyChannels(), 1);
  // Brings the total to exactly 180 ms, the end of the third round, which already counts as
  // finished.
  clock.advance(110);
  EXPECT_FALSE(thrice->isPlaying());
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST_F(MixerTest, ChannelsRunOutAndComeBack) {
  auto loop = soundOf("grillburger.wav", 500);
  std::vector<std::shared_ptr<rt::SoundChannel>> playing;
  for (int i = 0; i < rt::Mixer::kDefaultChannels; ++i) {
    playing.push_back(mixer.play(loop, {.loops = rt::PlayOptions::kForever}));
    ASSERT_TRUE(playing.back());
  }
  // With every slot taken, play() returns null and does not cut off a running sound.
  EXPECT_EQ(mixer.play(loop), nullptr);
  playing[7]->stop();
  auto again = mixer.play(loop);
  ASSERT_TRUE(again);
  // Slot 7 is the only free one, so the new sound must land there, which sets up the check of the
  // stale handle.
  EXPECT_EQ(again->slot(), 7);
  // The old handle no longer reaches the slot's new sound.
  playing[7]->setVolume(0.25);
  playing[7]->stop();
  EXPECT_TRUE(again->isPlaying());
  EXPECT_EQ(again->volume(), 1);
}

TEST_F(MixerTest, StoppedChannelFreezesItsPositionButKeepsItsVolume) {
  auto ch = mixer.play(soundOf("timeralarm.wav", 1000), {.loops = rt::PlayOptions::kForever, .volume = 0.5});
  clock.advance(1250);
  ch->stop();
  clock.advance(300);
  EXPECT_FALSE(ch->isPlaying());
  // 1250 ms in a loop of 1000 gives 250; the 300 ms after stop() are not added.
  EXPECT_DOUBLE_EQ(ch->positionMs(), 250);
  EXPECT_EQ(ch->volume(), 0.5);
  ch->setVolume(2);
  EXPECT_EQ(ch->volume(), 1);  // clamped
  ch->stop();                  // twice is harmless
}

TEST_F(MixerTest, VolumesPansAndTheGlobalVolumeAreKeptApart) {
  auto ch = mixer.play(soundOf("boing.wav", 1000), {.volume = 0.3, .pan = -0.5});
  EXPECT_EQ(ch->volume(), 0.3);
  EXPECT_EQ(ch->pan(), -0.5);
  mixer.setGlobalVolume(0);
  // The channel reports its own volume, not the product with the global one, so muting everything
  // loses no channel's setting.
  EXPECT_EQ(ch->volume(), 0.3);
  EXPECT_EQ(mixer.globalVolume(), 0);
  mixer.setGlobalVolume(1);
  ch->setPan(-3);
  EXPECT_EQ(ch->pan(), -1);
}

TEST_F(MixerTest, NothingToPlayGivesNoChannel) {
  EXPECT_EQ(mixer.play(nullptr), nullptr);
  EXPECT_EQ(mixer.play(std::make_shared<rt::Sound>()), nullptr);
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST(SoundChannel, ADetachedChannelOnlyKeepsAVolume) {
  rt::SoundChannel silence;
  silence.setVolume(0.4);
  EXPECT_EQ(silence.volume(), 0.4);
  EXPECT_FALSE(silence.isPlaying());
  EXPECT_EQ(silence.positionMs(), 0);
  silence.stop();
}

TEST(SoundChannel, OutlivesItsMixer) {
  rt::FakeClock clock;
  std::shared_ptr<rt::SoundChannel> ch;
  {
    rt::SilentMixer mixer(clock);
    ch = mixer.play(soundOf("applause.wav", 1000), {.loops = rt::PlayOptions::kForever});
    // The mixer goes away at the end of this scope with the loop still running. The handle must
    // then act as stopped, hold its last position and accept further calls without reaching for
    // the mixer.
    clock.advance(100);
  }
  EXPECT_FALSE(ch->isPlaying());
  EXPECT_DOUBLE_EQ(ch->positionMs(), 100);
  ch->setVolume(0.2);
  ch->stop();
}

TEST(RecordingMixer, RecordsRequestsAndRefusals) {
  rt::FakeClock clock;
  // A single channel, so the second play is refused. It is recorded all the same, with a null
  // channel.
  rt::RecordingMixer mixer(clock, 1);
  auto s = soundOf("getstar.wav", 300);
  auto first = mixer.play(s, {.volume = 0.5});
  auto second = mixer.play(s);
  ASSERT_EQ(mixer.played().size(), 2u);
  EXPECT_EQ(mixer.playedNames(), (std::vector<std::string>{"getstar.wav", "getstar.wav"}));
  EXPECT_EQ(mixer.played()[0].options.volume, 0.5);
  EXPECT_EQ(mixer.played()[0].channel, first);
  EXPECT_EQ(mixer.played()[1].channel, nullptr);
}

}  // namespace

#include "runtime/platform/SdlMixer.h"

namespace {

// Runs on whatever SDL offers: the dummy driver in CI, a real device elsewhere.
TEST(SdlMixer, PlaysStopsAndReportsLikeTheSilentMixer) {
  rt::SystemClock clock;
  auto mixer = rt::SdlMixer::open(clock, 4);
  if (!mixer) GTEST_SKIP() << "no audio driver at all";
  auto tone = std::make_shared<rt::Sound>();
  tone->name = "tone";
  tone->samples.assign(rt::Sound::kSampleRate, 0);  // a second of silence is enough to test
  auto ch = mixer->play(tone, {.startMs = 250, .loops = rt::PlayOptions::kForever, .volume = 0.5, .pan = 0.3});
  ASSERT_TRUE(ch);
  EXPECT_TRUE(ch->isPlaying());
  // Only a lower bound, since real time goes on between play() and this line.
  EXPECT_GE(ch->positionMs(), 250);
  ch->setVolume(0.1);
  mixer->setGlobalVolume(0);
  EXPECT_EQ(ch->volume(), 0.1);
  ch->stop();
  EXPECT_FALSE(ch->isPlaying());
  EXPECT_EQ(mixer->busyChannels(), 0);
  auto again = mixer->play(tone);
  ASSERT_TRUE(again);
  // Destroys the mixer under a playing channel, which must then report itself as stopped.
  mixer.reset();
  EXPECT_FALSE(again->isPlaying());
}

TEST(OpenMixer, SilentWhenAskedOrWhenThereIsNoDevice) {
  rt::FakeClock clock;
  auto silent = rt::openMixer(clock, true);
  ASSERT_TRUE(silent);
  EXPECT_TRUE(dynamic_cast<rt::SilentMixer*>(silent.get()));
}

}  // namespace

namespace {

// A sound still being made: nothing makes it until the test plays the
// worker's part with runIfUnclaimed. Counts the times it was hurried.
struct Late {
  std::shared_ptr<rt::Sound> sound;
  std::shared_ptr<int> hurried = std::make_shared<int>(0);
};

// Builds the unfinished sound: it has no samples yet, but standInSamples already holds the final
// count, so length and position can be worked out before it is made. The finished sound is kept
// inside the maker, and the hurry callback shares the counter with the returned Late.
Late standIn(const std::string& name, double ms) {
  auto made = soundOf(name, ms);
  Late late;
  late.sound = std::make_shared<rt::Sound>();
  late.sound->name = name;
  late.sound->standInSamples = made->samples.size();
  late.sound->inProgress =
      std::make_shared<rt::SoundInProgress>([made] { return made; }, [count = late.hurried] { ++*count; });
  return late;
}

// A mixer whose "device" notes where each channel was started, and for how
// long the real device would play it.
class DeviceMixer : public rt::Mixer {
 public:
  using Mixer::Mixer;
  std::vector<std::pair<std::string, double>> started;
  std::vector<double> heardMs;

 protected:
  bool playsSamples() const override { return true; }
  // Works out how long the device would be heard. The chunk runs from its starting frame to the
  // end and plays loops + 1 times, or forever if loops is negative, unless limitMs cuts it short:
  // a 1000 ms chunk with loops 1 and limitMs 1300 is heard for min(2000, 1300) = 1300 ms.
  bool startOnDevice(const rt::SoundChannel& c) override {
    started.emplace_back(c.sound()->name, c.positionMs());
    const size_t frames = c.sound()->samples.size();
    const rt::DeviceTake take = rt::deviceTake(c, rt::Sound::kSampleRate, frames);
    const double chunkMs = double(frames - (take.turned ? take.begin : take.at)) * 1000 / rt::Sound::kSampleRate;
    const double ms = take.loops < 0 ? INFINITY : chunkMs * (take.loops + 1);
    heardMs.push_back(take.limitMs < 0 ? ms : std::min(ms, double(take.limitMs)));
    return true;
  }
};

using Start = std::pair<std::string, double>;

TEST(LateSounds, EverySoundPlaysAtOnceAndTheDeviceTakesLoopsUpWhereTheyHaveGot) {
  rt::FakeClock clock;
  DeviceMixer mixer(clock);
  Late title = standIn("title_music", 16000), order = standIn("orderscreen_music", 16000);
  Late heard = standIn("heard_music", 16000);
  auto a = mixer.play(title.sound, {.loops = rt::PlayOptions::kForever, .volume = 0});
  auto b = mixer.play(order.sound, {.loops = rt::PlayOptions::kForever, .volume = 0});
  auto c = mixer.play(heard.sound, {.loops = rt::PlayOptions::kForever, .volume = 0.5});
  ASSERT_TRUE(a && b && c);
  EXPECT_FALSE(a->onDevice());
  EXPECT_FALSE(c->onDevice());
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(*title.hurried, 0);  // a silent loop waits its turn
  EXPECT_EQ(*heard.hurried, 1);  // one to be heard is asked for first
  c->setVolume(0.4);             // a fade asks no more
  EXPECT_EQ(*heard.hurried, 1);
  clock.advance(500);
  EXPECT_DOUBLE_EQ(a->positionMs(), 500);
  mixer.update();  // none made yet: nothing changes
  EXPECT_TRUE(mixer.started.empty());

  // One a frame, what is heard first.
  for (Late* l : {&title, &order, &heard}) l->sound->inProgress->runIfUnclaimed();
  // All three are made by now, yet each update() starts just one. The audible loop goes first at
  // 500 although it was played last; the silent ones follow in the order they were played, so
  // title_music starts 100 ms later at 600.
  mixer.update();
  clock.advance(100);
  mixer.update();
  EXPECT_EQ(mixer.started, (std::vector<Start>{{"heard_music", 500}, {"title_music", 600}}));
  EXPECT_TRUE(a->onDevice());
  EXPECT_FALSE(a->sound()->inProgress);  // the made sound stands in its place

  // Heard once it is made: taken up then and there.
  clock.advance(150);
  // Becoming audible starts the loop without waiting for update(), at 500 + 100 + 150 = 750 ms,
  // where its clock position already was.
  b->setVolume(0.1);
  ASSERT_EQ(mixer.started.size(), 3u);
  EXPECT_EQ(mixer.started[2], (Start{"orderscreen_music", 750}));
  EXPECT_DOUBLE_EQ(a->positionMs(), b->positionMs());
}

TEST(LateSounds, AnEffectJoinsLateOnlyWhileMostOfItIsToCome) {
  rt::FakeClock clock;
  DeviceMixer device(clock);
  rt::SilentMixer silent(clock);
  struct Case {
    int plays;
    int64_t madeAt;     // ms after the play
    double heardFrom;   // where the device takes it up; < 0: never
  };
  // What decides is the time left. Made at 400 of 1000, a sound has 600 ms to go and joins; at 600
  // it has 400 and stays unheard. With three plays, 1700 leaves 1300 ms and joins at 700 within
  // the second round, though that is less than half of the whole, while 2600 again leaves only
  // 400.
  for (const Case& k : {Case{1, 0, 0}, Case{1, 400, 400}, Case{1, 600, -1}, Case{3, 1000, 0}, Case{3, 1700, 700},
                        Case{3, 2600, -1}}) {
    // The mixers and the clock are shared by all cases, so channels and notes from the previous
    // one have to be cleared.
    device.stopAll();
    silent.stopAll();
    device.started.clear();
    device.heardMs.clear();
    Late late = standIn("ding.wav", 1000);
    auto onDevice = device.play(late.sound, {.loops = k.plays});
    auto plain = silent.play(soundOf("ding.wav", 1000), {.loops = k.plays});
    ASSERT_TRUE(onDevice && plain);
    // However late it is made, the game sees the channel exactly as one whose sound was there.
    for (int64_t t = 0; t <= 1000 * k.plays + 100; t += 50) {
      // Made just before update() in the same step, so the device can take it up at exactly
      // madeAt. The times in the table are multiples of 50 because the loop moves in such steps,
      // and it runs 100 ms past the end to compare the finished channels too.
      if (t == k.madeAt) late.sound->inProgress->runIfUnclaimed();
      device.update();
      EXPECT_EQ(onDevice->isPlaying(), plain->isPlaying()) << k.plays << " plays, made at " << k.madeAt << ", at " << t;
      EXPECT_DOUBLE_EQ(onDevice->positionMs(), plain->positionMs()) << t;
      clock.advance(50);
    }
    if (k.heardFrom < 0) {
      EXPECT_TRUE(device.started.empty()) << k.madeAt;
      continue;
    }
    EXPECT_EQ(device.started, (std::vector<Start>{{"ding.wav", k.heardFrom}})) << k.madeAt;
    // The device falls silent where the sound ends, however it was turned round.
    ASSERT_EQ(device.heardMs.size(), 1u);
    // Whatever was missed at the front is simply gone: three plays made at 1700 are heard for 3000
    // - 1700 = 1300 ms, not for a full further round.
    EXPECT_NEAR(device.heardMs[0], 1000.0 * k.plays - double(k.madeAt), 0.5)
        << k.plays << " plays, made at " << k.madeAt;
  }
}

// A synthesiser that holds on until the test lets it go and notes whether
// the test's own thread ever ran it.
struct HeldSynth {
  // The mutex guards free, while ranHere is atomic because it is set inside the maker and read by
  // the test without the lock. The object must be built on the test's thread, since here records
  // the thread that constructs it, and it must outlive every maker, which points back to it.
  std::mutex mutex;
  std::condition_variable released;
  bool free = false;
  std::atomic<bool> ranHere{false};
  const std::thread::id here = std::this_thread::get_id();

  // Swaps the maker from standIn() for one that blocks until release(). The new one has no hurry
  // callback, so hurried stays at zero for these sounds.
  Late sound(const std::string& name, double ms) {
    Late late = standIn(name, ms);
    auto made = soundOf(name, ms);
    late.sound->inProgress = std::make_shared<rt::SoundInProgress>([this, made] {
      if (std::this_thread::get_id() == here) ranHere = true;
      std::unique_lock<std::mutex> lock(mutex);
      // The time limit lets a blocked worker finish even if release() is never called.
      released.wait_for(lock, std::chrono::seconds(10), [this] { return free; });
      return made;
    });
    return late;
  }
  // free is set under the lock so that a maker between its check and its sleep cannot miss the
  // wake-up. It stays true, so makers that start later do not wait.
  void release() {
    std::lock_guard<std::mutex> lock(mutex);
    free = true;
    released.notify_all();
  }
};

TEST(LateSounds, NothingWaitsForASoundBeingMade) {
  rt::FakeClock clock;
  DeviceMixer mixer(clock);
  HeldSynth synth;
  Late tune = synth.sound("tune", 1000), click = synth.sound("click.wav", 200);
  // One worker makes both sounds in turn, so until release() the tune is unfinished and the click
  // cannot be either.
  std::thread worker([&] {
    tune.sound->inProgress->runIfUnclaimed();
    click.sound->inProgress->runIfUnclaimed();
  });
  auto loop = mixer.play(tune.sound, {.loops = rt::PlayOptions::kForever, .volume = 0});
  auto once = mixer.play(click.sound);
  ASSERT_TRUE(loop && once);
  // This and the next calls would be tempted to fetch the samples, as the loop becomes audible.
  // Had one of them run the maker itself, it would have blocked here and set ranHere.
  loop->setVolume(1);
  mixer.setGlobalVolume(0.5);
  clock.advance(50);
  mixer.update();
  EXPECT_TRUE(once->isPlaying());
  EXPECT_TRUE(mixer.started.empty());
  EXPECT_FALSE(synth.ranHere);
  synth.release();
  worker.join();
  // Two calls for two sounds, one start each. The clock has not moved since 50, so both begin
  // there.
  mixer.update();
  mixer.update();
  EXPECT_EQ(mixer.started, (std::vector<Start>{{"tune", 50}, {"click.wav", 50}}));
}

TEST(LateSounds, TheObserverHearsPlaysAndWhatBecomesAudibleOrSilent) {
  rt::FakeClock clock;
  rt::SilentMixer mixer(clock);
  std::vector<std::string> notes;
  mixer.setObserver([&notes](const rt::MixerNote& n) {
    // Indexed by the numeric value of the kind, so the names must stay in the order of the enum.
    const char* kinds[] = {"played", "refused", "audible", "silent"};
    notes.push_back(std::string(kinds[static_cast<int>(n.kind)]) + " " + n.name + (n.loop ? " loop" : ""));
  });
  Late tune = standIn("tune", 1000);
  auto loop = mixer.play(tune.sound, {.loops = rt::PlayOptions::kForever, .volume = 0});
  loop->setVolume(0.1);
  // Without a device, heard or not, nothing asks for it.
  EXPECT_FALSE(tune.sound->inProgress->done());
  EXPECT_EQ(*tune.hurried, 0);
  loop->setVolume(0.2);  // no news: it was already heard
  // The global volume counts towards audibility: going to 0 and back gives one silent and one
  // audible note for the loop, though its own volume never changed.
  mixer.setGlobalVolume(0);
  mixer.setGlobalVolume(1);
  loop->setVolume(0);
  // A sound that is audible from the start gives only a played note, with no audible one after it.
  mixer.play(soundOf("click", 50));
  mixer.play(nullptr);
  // Removes the observer, so the last click leaves no trace in the list.
  mixer.setObserver(nullptr);
  mixer.play(soundOf("click", 50));
  EXPECT_EQ(notes, (std::vector<std::string>{"played tune loop", "audible tune loop", "silent tune loop",
                                             "audible tune loop", "silent tune loop", "played click",
                                             "refused "}));
}

}  // namespace
