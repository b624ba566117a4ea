#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/LobbyEditorScreen.h"

namespace testsupport {

// A day-2 slot with the given stock and placements, its editor open and its
// first frame run; the one-off hints already seen unless asked for.
struct LobbyEditorFixture {
  explicit LobbyEditorFixture(std::vector<varovaZadi::FurniInventoryRow> stock,
                              std::vector<varovaZadi::LobbyPlacementRow> placed = {}, bool hintsSeen = true,
                              int width = 640, int height = 480)
      : h(width, height) {
    for (const char* sound : {"boing.wav", "droptopping.wav", "grabtopping.wav", "buttonclick.wav"}) {
      h.platform.addSound(sound, 100);
    }
    user.createNewSlot(1, "Pim");
    game.removeSplashScreen();
    user.currentDay = 2;
    user.furniInventory = std::move(stock);
    user.lobbyPlacement = std::move(placed);
    user.hasTrainedInventory = user.hasTrainedPoster = user.hasTrainedFurni = hintsSeen;
    game.showLobbyEditorScreen();
    h.step();
  }

  varovaZadi::LobbyEditorScreen& editor() { return *game.lobbyEditorScreen; }
  // A point of the editor clip on the stage.
  rt::Point at(double x, double y) { return editor().clip->localToGlobal({x, y}); }
  // The middle of a wall tile, and of a floor tile within its row's band.
  rt::Point wallTile(int column, int row) { return at(117 + 32 * column + 16, 13 + 32 * row + 16); }
  rt::Point floorTile(int column, int row) {
    const double floorX[] = {140, 121, 102}, floorY[] = {290, 358, 425};
    return at(floorX[row] + 32 * column + 16, floorY[row] - 16);
  }
  // A player's drag: press, a few moves, release.
  void drag(rt::Point from, rt::Point to) {
    h.driver().pressAt(from);
    for (int i = 1; i <= 3; ++i) h.driver().moveTo({from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3});
    h.driver().releaseAt(to);
  }
  bool openDrawer() {
    if (!h.driver().click("lobbyEditorScreen.inventory_btn")) return false;
    return h.stepUntil([&] { return editor().drawer.isOpen(); }, 60);
  }
  bool clickPanel(int panel) {
    // The card, not the whole panel: a swatch runs on under its mask, and the
    // panel's bounds count it.
    return h.driver().click("lobbyEditorScreen.inventory.panels.panel" + std::to_string(panel) + ".card");
  }
  int stock(const std::string& tag) const { return user.getFurniAmount(tag); }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& r : user.lobbyPlacement) out.push_back(r.tag + "@" + std::to_string(r.x) + "," + std::to_string(r.y));
    return out;
  }
  int played(const std::string& sound) const {
    const auto names = h.platform.mixer.playedNames();
    return static_cast<int>(std::count(names.begin(), names.end(), sound));
  }
  bool shown(const std::string& path) {
    auto part = editor().clip->find<rt::DisplayObject>(path);
    return part && part->visible();
  }
  std::string text(const std::string& path) {
    auto field = editor().clip->find<rt::TextField>(path);
    return field ? field->text() : "<missing " + path + ">";
  }

  GameHarness h;
  varovaZadi::GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
};

}  // namespace testsupport
