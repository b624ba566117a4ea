#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/FakeServiceMetrics.h"
#include "support/GameHarness.h"
#include "runtime/display/Clip.h"
#include "runtime/platform/LocalStore.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/SplashScreen.h"

namespace frontendtest {

// The game launched on a headless stage, on its title screen, with the
// sounds the front end plays known to the fake mixer and metrics recorded.
class FrontEnd : public ::testing::Test {
 protected:
  FrontEnd() {
    for (const char* sound : {"buttonclick.wav", "trayslide.wav", "dropticket.wav", "droptopping.wav",
                              "customer_overjoyed.wav", "customer_pissed.wav"}) {
      h.platform.addSound(sound, 100);
    }
    h.launch();
    h.game->metrics = &metrics;
  }

  varovaZadi::GameModule& game() { return *h.game; }
  rt::Clip* title() { return game().splashScreen ? game().splashScreen->clip.get() : nullptr; }
  // The clip a framed menu screen hosts, or null.
  rt::ClipPtr hosted(const std::string& label) {
    auto container = h.menus().screenContainer(label);
    if (!container) return nullptr;
    for (const auto& child : container->children()) {
      if (auto clip = std::dynamic_pointer_cast<rt::Clip>(child)) return clip;
    }
    return nullptr;
  }

  // The pointer pressed, or pressed and released, on the middle of a part.
  bool pressOn(rt::DisplayObjectContainer* root, const std::string& path, bool release = false) {
    auto part = root ? root->findByPath(path) : nullptr;
    if (!part) return false;
    const rt::Rect r = part->getBounds(&h.headless.stage());
    const rt::Point centre{r.x + r.width / 2, r.y + r.height / 2};
    if (release) {
      h.headless.driver().clickAt(centre);
    } else {
      h.headless.driver().pressAt(centre);
      h.headless.driver().releaseAt(centre);
    }
    return true;
  }
  bool clickOn(rt::DisplayObjectContainer* root, const std::string& path) { return pressOn(root, path, true); }

  // The music playing, or the one being faded in.
  std::string music() {
    const auto& sound = *game().soundManager;
    return sound.fadingWhichTrack != "none" ? sound.fadingWhichTrack : sound.playingWhichTrack;
  }
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }
  bool sent(const std::string& metric) const {
    for (const auto& m : metrics.metrics) {
      if (m == metric) return true;
    }
    return false;
  }

  // A stored slot as the game writes one, from a new game in that slot.
  void fillSlot(int slot, const std::string& name, double score) {
    game().userData->createNewSlot(slot, name, "dwight");
    auto& store = h.platform.stores.open(game().userData->saveSlotPrefix + std::to_string(slot));
    store.set("score", score);
    store.flush();
    game().userData->closeSaveSlot();
  }

  testsupport::GameHarness h{1024, 768, false};
  testsupport::FakeServiceMetrics metrics;
};

}  // namespace frontendtest
