#pragma once

#include "varovaZadi/data/LobbyGrid.h"

namespace rt {
class Clip;
}

namespace varovaZadi {

struct FurniData;
class FurnitureItem;

// What an editable furniture item needs of the lobby editor that holds it:
// the editor's clip (the pointer in lobby coordinates and the children
// `wall_layer`, `floor0_layer`, `floor1_layer`, `floor2_layer`,
// `moving_layer`, `putaway_btn` and `inventory_btn`), the free tests of its
// two grids, the placement records and the one active item. The editor lets
// only one item be active at a time, passes every release on its clip to
// the active item's `clickFurni` (except over its own buttons and its
// put-away zone) and destroys an item the player puts away.
class FurnitureEditor {
 public:
  static constexpr int wallGridWidth = lobbygrid::WALL_WIDTH;
  static constexpr int wallGridHeight = lobbygrid::WALL_HEIGHT;
  static constexpr int floorGridWidth = lobbygrid::FLOOR_WIDTH;
  static constexpr int floorGridHeight = lobbygrid::FLOOR_HEIGHT;

  virtual ~FurnitureEditor() = default;

  virtual rt::Clip* editorClip() = 0;
  // True when every tile of the block lies on the grid and is free; no side
  // effect.
  virtual bool isWallGridFree(int x, int y, int tilesWide, int tilesHigh) = 0;
  virtual bool isFloorGridFree(int x, int y, int tilesWide, int tilesHigh = 1) = 0;
  // Marks the item's block taken and records the placement in the save data.
  virtual void placeFurni(const FurniData& data, int x, int y) = 0;
  // Frees the block and removes that placement; the piece counts as unplaced.
  virtual void pickupFurni(const FurniData& data, int x, int y) = 0;
  virtual void setActiveFurni(FurnitureItem* item) = 0;
  // The item being dragged, or null.
  virtual FurnitureItem* activeFurni() const = 0;
};

}  // namespace varovaZadi
