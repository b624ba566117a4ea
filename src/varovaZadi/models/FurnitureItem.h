#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {
class Event;
}

namespace varovaZadi {

class GameModule;
class FurnitureEditor;
struct FurniData;

// One wall poster or piece of floor furniture on the lobby's tile grids.
//
// The lobby editor builds editable items (`isLobby` false) that the player
// drags from tile to tile; the lobby builds static ones (`isLobby` true),
// draws them into its pictures, destroys their clips and keeps the items as
// records of where each piece stands, which the customers read to find
// something to do. Every field is public for those readers.
//
// Positions are points of the lobby clip; the editor's clip shares its
// layout. Wall tile (x, y) has its top-left corner at (117 + 32x, 13 + 32y)
// and a poster's clip its origin there. Floor tile x of row r has its left
// edge at floorX[r] + 32x on the baseline floorY[r], where a piece's clip has
// its origin.
class FurnitureItem {
 public:
  struct Tile {
    int x = 0;
    int y = 0;
    bool operator==(const Tile&) const = default;
  };

  // `editor` is the lobby editor that holds an editable item; a lobby item
  // has none.
  FurnitureItem(GameModule& gameObj, std::shared_ptr<rt::DisplayObjectContainer> container, const FurniData& data,
                int xtile = 0, int ytile = 0, bool isDragging = true, bool isLobby = false,
                bool shouldHilite = false, FurnitureEditor* editor = nullptr);
  ~FurnitureItem();
  FurnitureItem(const FurnitureItem&) = delete;
  FurnitureItem& operator=(const FurnitureItem&) = delete;

  // Makes the clip and puts it on its tile (or under the pointer while
  // dragging), and wires the input an item of its kind takes.
  void setupFurni();
  // One frame of dragging or of easing back.
  void updateFurni();
  // The tile under the editor's pointer, or with `useMouseCoord` false under
  // the item's own tile position; none off the grid. Only the first tile is
  // looked up: whether the whole block fits is the editor's free test.
  std::optional<Tile> getGridTile(bool useMouseCoord = true);
  // Moves the clip into a layer, or raises it there, so that it is drawn over
  // everything else in that layer.
  void setContainer(const std::shared_ptr<rt::DisplayObjectContainer>& layer);
  // A press on an editor item picks it up.
  void selectFurni(rt::Event* press = nullptr);
  // Drops the dragged item on the tile under the pointer, or without an
  // event on its own tile; a drop that does not fit eases back to the tile it
  // was picked up from.
  void clickFurni(rt::Event* release = nullptr);
  // A release on a lobby music item mutes or unmutes its music for the day.
  void toggleMusicVolume(rt::Event* release = nullptr);
  // Takes the clip and listeners away; the record stays readable.
  void destroy();

  // Where the clip stands on a tile of its grid.
  rt::Point tilePosition(int column, int row) const;
  bool isPoster() const;
  bool isFurni() const;

  GameModule& gameObj;
  FurnitureEditor* editor = nullptr;
  rt::ClipPtr clip;
  std::shared_ptr<rt::DisplayObjectContainer> container;
  const FurniData* data = nullptr;
  int xtile = 0;
  int ytile = 0;
  bool isDragging = true;
  double posterOffsetX = -16;
  double posterOffsetY = -16;
  double furniOffsetX = -16;
  double furniOffsetY = 16;
  double wallX = 117;
  double wallY = 13;
  double tileWidth = 32;
  std::array<double, 3> floorX{140, 121, 102};
  std::array<double, 3> floorY{290, 358, 425};
  bool isLobby = false;
  bool isOccupied = false;
  bool shouldHilite = false;
  int lastXtile = 0;
  int lastYtile = 0;
  bool isTweeningBack = false;
  double tweenBackSpeed = 1.2;

  // The three lobby items that play music, and so answer a release.
  static bool isMusicTag(const std::string& tag);

 private:
  // The floor row an index stands for, held to the three rows.
  static int floorRow(int row);
  std::shared_ptr<rt::DisplayObjectContainer> editorLayer(const std::string& name) const;
  std::shared_ptr<rt::DisplayObjectContainer> homeLayer(int row) const;
  bool blockIsFree(const Tile& t) const;
  rt::Point pointer() const;
  void dragStep();
  void easeBackStep();
  void startUpdating();
  void stopUpdating();
  void showEditorButtons(bool dragging);
  void playSound(const char* name);
  void setClipPosition(rt::Point p);

  bool updating_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
