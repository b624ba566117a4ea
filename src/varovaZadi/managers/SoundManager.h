#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/EventDispatcher.h"

namespace rt {
class Mixer;
class SoundChannel;
class SoundLibrary;
class Timer;
class TimerQueue;
}  // namespace rt

namespace varovaZadi {

class GameModule;

// A station that keeps looping sounds of its own, which have to start again
// whenever the music loops are rebuilt.
class StationSoundRestorer {
 public:
  virtual ~StationSoundRestorer() = default;
  virtual void restoreSoundAfterAd() = 0;
};

// The game's one sound service. Eight music loops start together at start-up
// and never stop between switches, so they stay in step; a switch only moves
// their volumes, cross-fading from the track at full volume to the one asked
// for. Mute goes through the mixer's global volume, so every channel keeps
// its own volume and unmuting brings back whatever was playing. One-shot and
// looping effects are played by their library names for everyone else.
//
// The menu library and the sound manager keep each other's mute state in
// step through events: the library sends "muteSound" and "unmuteSound"
// (heard once listenToMenuLibrary is called), and this answers every mute
// change with a bubbling "soundIsMuted" or "soundIsNotMuted".
class SoundManager : public rt::EventDispatcher {
 public:
  using Channel = std::shared_ptr<rt::SoundChannel>;

  // The day's stations whose own loops restart with the music; any may be
  // null when the day has not built it.
  struct DayStations {
    StationSoundRestorer* build = nullptr;
    StationSoundRestorer* grill = nullptr;
    StationSoundRestorer* drink = nullptr;
  };

  static constexpr const char* SOUND_IS_MUTED = "soundIsMuted";
  static constexpr const char* SOUND_IS_NOT_MUTED = "soundIsNotMuted";
  static constexpr const char* MUTE_SOUND = "muteSound";
  static constexpr const char* UNMUTE_SOUND = "unmuteSound";

  // Starts the music at once, all silent. The module's sound library, mixer
  // and timers must be set (without them nothing is heard, and every call
  // still works).
  explicit SoundManager(GameModule& gameObj);
  ~SoundManager() override;
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  void setupEngine();
  // Hears the menu library's mute buttons from now on. The library must
  // outlive this manager, or be let go with stopListeningToMenuLibrary first.
  void listenToMenuLibrary(rt::EventDispatcher& api);
  void stopListeningToMenuLibrary();

  // Rebuilds the eight loops silently and restarts the stations' own loops.
  // The name of the playing track is kept, so asking for it again fades it
  // back in.
  void restoreSoundAfterAd();
  // "order", "grill", "build" (also "topping"), "title", "other"; any other
  // name ("none" by convention) is silence.
  void switchMusic(const std::string& which);
  // Never null: a name that is no track gives the silent channel.
  const Channel& getSoundTrack(const std::string& which) const;
  // One step of a running cross-fade; the fade timer's handler.
  void fadeMusic();

  void muteSound();
  void unmuteSound();
  void apiMutedSound(rt::Event& event);
  void apiUnmutedSound(rt::Event& event);

  // Plays a library sound and gives its channel, to stop it or change its
  // volume later; null when the library lacks the name or no channel is
  // free, and the caller goes on without it. A volume of -1 means full;
  // while muted every new sound starts at 0 and stays there until its
  // caller changes it. The position is in milliseconds.
  Channel playSound(const std::string& which, bool loop = false, double targetVolume = -1, double targetPan = 0,
                    double targetPosition = 0);

  // Set by the game module: the day's stations, and the refresh of the day's
  // head-up display mute buttons (to call only while a head-up display
  // exists). Either may be left empty.
  std::function<DayStations()> dayStations;
  std::function<void()> refreshHudMuteButtons;

  GameModule& gameObj;

  // The named tracks, the furniture music (whose volumes the lobby and the
  // lobby editor set directly) and the channel that stands for silence. None
  // is ever null: a loop the library cannot play stands as a silent channel
  // that only keeps its volume.
  Channel track_order;
  Channel track_grill;
  Channel track_build;
  Channel track_title;
  Channel track_other;
  Channel track_boombox;
  Channel track_jukebox;
  Channel track_phonograph;
  Channel track_none;

  std::string playingWhichTrack = "none";
  // The track being faded in; "none" also while no fade runs.
  std::string fadingWhichTrack = "none";
  bool isMute = false;
  // Present only while a fade runs.
  std::unique_ptr<rt::Timer> fadeTimer;

  int fadeSpeed = 100;
  double fadeAmount = 0.1;
  double maxVolume = 1;
  // Milliseconds of the order music, which the lobby reads with its play
  // position; every loop has this length.
  double trackLength = 1;

 private:
  void startMusicLoops();
  Channel startLoop(const std::string& soundName);
  void stopFade();
  // True when the fade reached its end.
  bool fadeStep();
  std::array<Channel*, 8> musicLoops();
  void refreshHudAfterLibraryMute();
  void restoreStationSound(StationSoundRestorer* station, const std::string& label);

  rt::SoundLibrary* sounds() const;
  rt::Mixer* mixer() const;

  rt::EventDispatcher* menuLibrary_ = nullptr;
};

}  // namespace varovaZadi
