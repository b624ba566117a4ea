/*
 * Stands in for the lobby editor in furniture tests, keeping two sets of taken tiles and a log of
 * placements and pickups. An item asks whether a block is free, then reports where it was placed
 * or picked up, and those reports update the same sets that the next question reads. Tests may
 * also fill the sets directly to block tiles or to match a piece already standing there.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clips/art/ArtKit.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Event.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/LobbyGrid.h"
#include "varovaZadi/models/FurnitureEditor.h"
#include "varovaZadi/models/FurnitureItem.h"

namespace furnituretest {

// A lobby editor as small as the item needs: its clip with the layers and
// the two buttons, both grids as sets of taken tiles, the calls it heard, and
// like the real editor it hands every release on its clip to the active item.
class FakeFurnitureEditor : public varovaZadi::FurnitureEditor {
 public:
  FakeFurnitureEditor() : clip(std::make_shared<rt::Clip>()) {
    varovaZadi::art::Pen pen;
    // Added before the layers, so this 700 by 480 rectangle lies beneath them.
    pen.rect(0, 0, 700, 480, 0, 0xffffff, 0);
    clip->addChild(std::make_shared<rt::Shape>(pen.done()));
    for (const char* name :
         {"wall_layer", "floor0_layer", "floor1_layer", "floor2_layer", "moving_layer", "putaway_btn", "inventory_btn"}) {
      auto layer = std::make_shared<rt::Sprite>();
      layer->setName(name);
      clip->addChild(layer);
    }
    clip->getChildByName("putaway_btn")->setVisible(false);
    // The last argument names this editor as the listener's owner, so the destructor can remove
    // it. The clip is shared and may outlive the editor, which the lambda points to.
    clip->addEventListener(
        rt::events::kMouseUp,
        [this](rt::Event& e) {
          if (active) active->clickFurni(&e);
        },
        this);
  }
  ~FakeFurnitureEditor() override { clip->removeListenersOf(this); }

  std::shared_ptr<rt::DisplayObjectContainer> layer(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip->getChildByName(name));
  }
  // The result is used unchecked, so the name must be one of the children made in the constructor.
  bool shown(const std::string& name) const { return clip->getChildByName(name)->visible(); }

  rt::Clip* editorClip() override { return clip.get(); }
  bool isWallGridFree(int x, int y, int w, int h) override { return isFree(wall, x, y, w, h, 16, 7); }
  bool isFloorGridFree(int x, int y, int w, int h) override { return isFree(floor, x, y, w, h, 16, 3); }
  void placeFurni(const varovaZadi::FurniData& data, int x, int y) override {
    mark(data, x, y, true);
    calls.push_back("place " + data.tag + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void pickupFurni(const varovaZadi::FurniData& data, int x, int y) override {
    mark(data, x, y, false);
    calls.push_back("pickup " + data.tag + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void setActiveFurni(varovaZadi::FurnitureItem* item) override { active = item; }
  varovaZadi::FurnitureItem* activeFurni() const override { return active; }

  using Tiles = std::set<std::pair<int, int>>;
  std::shared_ptr<rt::Clip> clip;
  Tiles wall, floor;
  std::vector<std::string> calls;
  // Not owned: the item belongs to the test and is null while nothing is held.
  varovaZadi::FurnitureItem* active = nullptr;

 private:
  static bool isFree(const Tiles& taken, int x, int y, int w, int h, int gridW, int gridH) {
    // A block over the edge is not free even with no tile taken: three wide from column 14 needs
    // column 16, and the last is 15.
    if (!varovaZadi::lobbygrid::blockOnGrid(x, y, w, h, gridW, gridH)) return false;
    for (int i = x; i < x + w; ++i)
      for (int j = y; j < y + h; ++j)
        if (taken.count({i, j})) return false;
    return true;
  }
  void mark(const varovaZadi::FurniData& data, int x, int y, bool take) {
    Tiles& grid = data.type == varovaZadi::FurniData::TYPE_POSTER ? wall : floor;
    // Ranges leave out their end, so width 2 at x 0 covers columns 0 and 1. Marking twice changes
    // nothing, since the tiles are a set.
    for (int i = x; i < x + data.width; ++i)
      for (int j = y; j < y + data.depth; ++j) {
        if (take)
          grid.insert({i, j});
        else
          grid.erase({i, j});
      }
  }
};

}  // namespace furnituretest
