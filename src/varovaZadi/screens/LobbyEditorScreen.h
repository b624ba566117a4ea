#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "varovaZadi/models/FurnitureEditor.h"
#include "varovaZadi/models/FurnitureItem.h"
#include "varovaZadi/screens/LobbyEditorDrawer.h"
#include "varovaZadi/screens/LobbyEditorGrids.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace rt {
class Event;
}

namespace varovaZadi {

class GameModule;
struct FurniData;

// Between days the player arranges the lobby here: posters on the wall,
// furniture on the three floor rows, and the wallpaper and flooring. Items
// come out of the drawer (the slot's stock) onto the first free spot, are
// dragged from tile to tile, and go back into stock through the put-away
// zone. Every change goes into the slot's lobby records at once; the slot is
// written when the player leaves, and a fresh start-of-day panel opens.
//
// The room stands in the lobby's own points (the clip at the widened stage's
// left edge), so that it is the same lobby the day shows; the drawer and the
// bottom bar stay on the 640 by 480 stage.
class LobbyEditorScreen : public FurnitureEditor {
 public:
  using Tile = LobbyEditorGrids::Tile;

  explicit LobbyEditorScreen(GameModule& game);
  ~LobbyEditorScreen() override;
  LobbyEditorScreen(const LobbyEditorScreen&) = delete;
  LobbyEditorScreen& operator=(const LobbyEditorScreen&) = delete;

  void setupScreen();
  void updateScreen();
  void clickBackToGame();
  void destroy();

  // The drawer. Panels are numbered 1 to 12.
  void setupInventory();
  void refreshInventory();
  void populatePanels();
  void openInventory();
  void closeInventory();
  void clickOpenInventory();
  void clickNext();
  void clickPrevious();
  void rolloverInvPanel(int panel);
  void rolloutInvPanel(int panel);
  void grabFurniFromInventory(int panel);

  // The grids.
  void createGrids();
  bool isWallGridFree(int x, int y, int tilesWide, int tilesHigh) override;
  bool isFloorGridFree(int x, int y, int tilesWide, int tilesHigh = 1) override;
  std::optional<Tile> getAvailableSpotForFurni(const FurniData& data) const;
  bool roomForFurni(const FurniData& data) const;

  // The items.
  void createExistingFurni();
  FurnitureItem* addFurni(const FurniData& data, int xtile, int ytile, bool shouldHilite = false);
  void setActiveFurni(FurnitureItem* item) override;
  FurnitureItem* activeFurni() const override { return activeFurni_; }
  void placeFurni(const FurniData& data, int x, int y) override;
  void pickupFurni(const FurniData& data, int x, int y) override;
  void putAwayFurni(FurnitureItem* item);
  void clickScreen(rt::Event& release);
  void clickPutAway();
  // Whether a point of the editor clip lies in the put-away zone: across the
  // put-away button, 15 points either side, from y 433 down.
  bool inPutAwayZone(double x, double y) const;

  void updateLobbyBitmap();
  void showContextTraining(const std::string& label);
  void removeContextTraining();
  void clickMute();
  void clickUnmute();
  void updateMuteButton();

  rt::Clip* editorClip() override { return clip.get(); }

  GameModule& gameObj;
  rt::ClipPtr clip;
  std::vector<std::unique_ptr<FurnitureItem>> furniItems;
  // The drawer's list of tags, its page (from 1) and its arrows.
  std::vector<std::string> workingArray;
  int whichSet = 1;
  static constexpr int panelsPerSet = LobbyEditorDrawer::PANELS_PER_SET;
  bool shouldShowNext = false;
  bool shouldShowPrev = false;
  LobbyEditorDrawer drawer;
  LobbyEditorGrids grids;
  bool existingFurniIsSet = false;
  rt::ClipPtr trainingClip;
  std::string whichContextTraining = "none";
  std::shared_ptr<rt::Bitmap> backdropBitmap;

 private:
  rt::ClipPtr part(const std::string& path) const;
  rt::ClipPtr panelClip(int panel) const;
  void showButtons(bool dragging);
  void setMusicVolume(const std::string& tag, double volume);
  void playSound(const char* name);
  void layOut();
  void stepPanels();
  void removeItemHint();
  bool releaseOn(const rt::Event& release, const char* button) const;

  ScreenListeners listeners_{this};
  FurnitureItem* activeFurni_ = nullptr;
  // The entry each panel shows since it was last filled, which a click
  // takes even when the list has changed since.
  std::array<std::string, panelsPerSet> panelEntries_{};
  // Items put away, let go on the next frame rather than inside the
  // release that put them away.
  std::vector<std::unique_ptr<FurnitureItem>> putAway_;
  // Set by placeFurni when the slot refused a registration.
  bool registrationRefused_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
