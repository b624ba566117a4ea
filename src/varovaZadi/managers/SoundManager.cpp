/*
 * Runs the background music as loops that play in parallel and changes tracks by trading their
 * volumes. The constructor starts the loops at volume 0. switchMusic then puts the wanted name in
 * fadingWhichTrack, and timer ticks run fadeStep until that track is full and its name moves to
 * playingWhichTrack. Both names are looked up through getSoundTrack at each step, so rebuilt
 * channels are picked up under the same names. Muting acts on the mixer's global volume, and a
 * switch made while muted takes effect at once.
 */
#include "varovaZadi/managers/SoundManager.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "runtime/platform/Mixer.h"
#include "runtime/platform/SoundChannel.h"
#include "runtime/platform/SoundLibrary.h"
#include "runtime/platform/Timer.h"
#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// Ten steps of 0.1 add up to a hair under 1; without the slack a fade from
// silence would take an eleventh tick.
constexpr double kVolumeSlack = 1e-9;

}  // namespace

SoundManager::SoundManager(GameModule& gameObj_) : gameObj(gameObj_) { setupEngine(); }

// The listeners registered with the menu library capture this manager, so they have to be removed
// before it goes.
SoundManager::~SoundManager() { stopListeningToMenuLibrary(); }

std::array<SoundManager::Channel*, 8> SoundManager::musicLoops() {
  return {&track_boombox, &track_jukebox, &track_phonograph, &track_order,
          &track_build,   &track_grill,   &track_title,      &track_other};
}

rt::SoundLibrary* SoundManager::sounds() const { return gameObj.sounds; }
rt::Mixer* SoundManager::mixer() const { return gameObj.mixer; }

void SoundManager::setupEngine() {
  track_none = std::make_shared<rt::SoundChannel>();
  startMusicLoops();
}

void SoundManager::listenToMenuLibrary(rt::EventDispatcher& api) {
  // Letting go first keeps a second call from registering the handlers twice, and drops the
  // listeners on a library that is being replaced.
  stopListeningToMenuLibrary();
  menuLibrary_ = &api;
  api.addEventListener(MUTE_SOUND, [this](rt::Event& e) { apiMutedSound(e); }, this);
  api.addEventListener(UNMUTE_SOUND, [this](rt::Event& e) { apiUnmutedSound(e); }, this);
}

void SoundManager::stopListeningToMenuLibrary() {
  if (!menuLibrary_) return;
  menuLibrary_->removeListenersOf(this);
  menuLibrary_ = nullptr;
}

SoundManager::Channel SoundManager::startLoop(const std::string& soundName) {
  rt::PlayOptions options;
  options.loops = rt::PlayOptions::kForever;
  options.volume = 0;
  Channel channel;
  if (sounds() && mixer()) channel = mixer()->play(sounds()->find(soundName), options);
  if (channel) return channel;
  Tracer::error("Music loop could not start: " + soundName);
  // The other methods use a track without a null check, and fadeStep reads back the volume it set.
  // A bare channel at 0 lets a fade to a loop that failed to start run through and finish like the
  // others.
  auto silent = std::make_shared<rt::SoundChannel>();
  silent->setVolume(0);
  return silent;
}

void SoundManager::startMusicLoops() {
  if (sounds()) {
    const double orderLength = sounds()->lengthMs("orderscreen_music");
    // Kept above 0: the lobby divides the play position by it.
    if (orderLength > 0) trackLength = orderLength;
  }
  // One after the other with no clock step between them, so all eight share
  // one start and stay aligned.
  track_boombox = startLoop("boombox_music");
  track_jukebox = startLoop("jukebox_music");
  track_phonograph = startLoop("phonograph_music");
  track_order = startLoop("orderscreen_music");
  track_grill = startLoop("grillscreen_music");
  track_build = startLoop("buildscreen_music");
  track_other = startLoop("other_music");
  track_title = startLoop("title_music");
}

void SoundManager::restoreSoundAfterAd() {
  Tracer::info("Restore Sounds after ad.");
  // Stopping comes before the handles are dropped, since a loop that lost its handle here could no
  // longer be stopped from this class.
  for (Channel* loop : musicLoops())
    if (*loop) (*loop)->stop();
  for (Channel* loop : musicLoops()) loop->reset();
  startMusicLoops();

  // Without a dayStations callback all three pointers are null; each is logged and skipped, and
  // the music is already running again by then.
  const DayStations stations = dayStations ? dayStations() : DayStations{};
  restoreStationSound(stations.build, "Build");
  restoreStationSound(stations.grill, "Grill");
  restoreStationSound(stations.drink, "Drink");
}

void SoundManager::restoreStationSound(StationSoundRestorer* station, const std::string& label) {
  if (!station) {
    Tracer::error("No " + label + " Screen to restore its sounds");
    return;
  }
  station->restoreSoundAfterAd();
}

// The furniture loops have no name here, so switchMusic("jukebox") resolves to track_none, and a
// switch leaves their volumes alone.
const SoundManager::Channel& SoundManager::getSoundTrack(const std::string& which) const {
  if (which == "order") return track_order;
  if (which == "grill") return track_grill;
  if (which == "build" || which == "topping") return track_build;
  if (which == "title") return track_title;
  if (which == "other") return track_other;
  return track_none;
}

void SoundManager::stopFade() {
  if (fadeTimer) fadeTimer->stop();
  // switchMusic takes a timer that is present to mean a running fade, so it must be cleared as
  // well as stopped.
  fadeTimer.reset();
}

void SoundManager::switchMusic(const std::string& which) {
  if (isMute) {
    // A fade left running would, when it ends, make its own target the
    // playing track and silence this one, so after unmuting the wrong music
    // would be heard. It stops here, its half-raised track silenced.
    if (fadeTimer) {
      stopFade();
      getSoundTrack(fadingWhichTrack)->setVolume(0);
      fadingWhichTrack = "none";
    }
    // Lowering the old track before raising the new one matters when both are the same: it ends at
    // 1, not 0.
    getSoundTrack(playingWhichTrack)->setVolume(0);
    playingWhichTrack = which;
    getSoundTrack(playingWhichTrack)->setVolume(1);
    return;
  }

  // The second test also admits the track already playing while no fade runs: with "order"
  // playing, "order" still differs from the fading name "none". That is how music returns after
  // restoreSoundAfterAd leaves its new loop at 0. Turned away are a repeat of the running fade's
  // target, and "none" when "none" is already playing.
  const bool wanted =
      (which != playingWhichTrack && fadingWhichTrack == "none") || which != fadingWhichTrack;
  if (!wanted) return;

  if (fadingWhichTrack != "none") {
    // Cut the running fade short: its target becomes the playing track.
    stopFade();
    // If "title" is asked for while "order" is fading into "grill", "order" drops to 0, "grill"
    // jumps to full, and "title" then fades in against "grill".
    getSoundTrack(playingWhichTrack)->setVolume(0);
    getSoundTrack(fadingWhichTrack)->setVolume(maxVolume);
    playingWhichTrack = fadingWhichTrack;
    fadingWhichTrack = "none";
  }
  fadingWhichTrack = which;
  // A fade toward silence keeps its timer; a request during it only moves
  // the target.
  if (fadeTimer) return;
  // The default fadeAmount needs about ten steps from silence; the cap of 1000 ends the loop even
  // if fadeAmount is 0.
  if (!gameObj.timers) {
    // Nothing would ever tick: the switch happens at once.
    for (int step = 0; step < 1000 && !fadeStep(); ++step) {
    }
    return;
  }
  fadeTimer = std::make_unique<rt::Timer>(*gameObj.timers, fadeSpeed, 0);
  fadeTimer->onTick([this] { fadeMusic(); });
  fadeTimer->start();
}

void SoundManager::fadeMusic() { fadeStep(); }

bool SoundManager::fadeStep() {
  const Channel& oldTrack = getSoundTrack(playingWhichTrack);
  const Channel& newTrack = getSoundTrack(fadingWhichTrack);
  double newVolume = newTrack->volume() + fadeAmount;
  double oldVolume = std::max(0.0, oldTrack->volume() - fadeAmount);
  const bool finished = newVolume >= maxVolume - kVolumeSlack;
  if (finished) {
    newVolume = maxVolume;
    oldVolume = 0;
  }
  newTrack->setVolume(newVolume);
  // Asking for the playing track again makes both names give one channel. Writing the old volume
  // too would undo the raise: from 0 it would go to 0.1 and straight back to 0, and the fade would
  // never end.
  if (oldTrack != newTrack) oldTrack->setVolume(oldVolume);
  if (!finished) return false;
  stopFade();
  playingWhichTrack = fadingWhichTrack;
  fadingWhichTrack = "none";
  return true;
}

void SoundManager::muteSound() {
  if (mixer()) mixer()->setGlobalVolume(0);
  // Set before the event goes out, so a listener that reads isMute sees the new state.
  isMute = true;
  dispatchEvent(SOUND_IS_MUTED, true);
}

void SoundManager::unmuteSound() {
  if (mixer()) mixer()->setGlobalVolume(1);
  isMute = false;
  dispatchEvent(SOUND_IS_NOT_MUTED, true);
}

void SoundManager::apiMutedSound(rt::Event&) {
  muteSound();
  refreshHudAfterLibraryMute();
}

void SoundManager::apiUnmutedSound(rt::Event&) {
  unmuteSound();
  refreshHudAfterLibraryMute();
}

// Reached from the menu library's events only; a direct call to muteSound or unmuteSound does not
// refresh the buttons.
void SoundManager::refreshHudAfterLibraryMute() {
  if (refreshHudMuteButtons) refreshHudMuteButtons();
}

SoundManager::Channel SoundManager::playSound(const std::string& which, bool loop, double targetVolume,
                                              double targetPan, double targetPosition) {
  if (!sounds() || !mixer()) return nullptr;
  auto sound = sounds()->find(which);
  if (!sound) return nullptr;
  rt::PlayOptions options;
  options.pan = targetPan;
  // Muting wins over any requested volume. Otherwise exactly -1 becomes maxVolume and other values
  // pass as given, so 0.5 starts at 0.5.
  options.volume = isMute ? 0 : (targetVolume == -1 ? maxVolume : targetVolume);
  options.loops = loop ? rt::PlayOptions::kForever : 0;
  options.startMs = targetPosition;
  return mixer()->play(sound, options);
}

}  // namespace varovaZadi
