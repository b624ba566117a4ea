#pragma once

#include <memory>

namespace rt {
class StoreProvider;
class Random;
class SoundLibrary;
class Mixer;
class TimerQueue;
}  // namespace rt

namespace varovaZadi {

class UserData;
class GameData;
class CustomerData;
class ChallengeRecorder;
class ServiceMetrics;
class SoundManager;

// The hub every screen, manager and model reaches the others through. For
// now it holds the models and the platform services they need; the display
// root, its layers and the screens join it later.
class GameModule {
 public:
  GameModule(rt::StoreProvider& stores, rt::Random& random);
  ~GameModule();
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;

  // Builds the models in start-up order: the roster first (the user data
  // sizes its per-customer lists from it), then the user data, then the
  // catalogues.
  void createModels();

  rt::StoreProvider& stores;
  rt::Random& random;
  // The sound services the sound manager plays through; set before it is
  // made (without them it stays silent).
  rt::SoundLibrary* sounds = nullptr;
  rt::Mixer* mixer = nullptr;
  rt::TimerQueue* timers = nullptr;

  std::unique_ptr<CustomerData> customerData;
  std::unique_ptr<UserData> userData;
  std::unique_ptr<GameData> gameData;
  std::unique_ptr<SoundManager> soundManager;

  // The badge manager and the outside-service adapter; either may be null
  // (tests, or before they exist), and callers then skip them.
  ChallengeRecorder* challengeManager = nullptr;
  ServiceMetrics* metrics = nullptr;

  bool isCheatMode = false;
  bool training = false;
};

}  // namespace varovaZadi
