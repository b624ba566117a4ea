/*
 * Lets the player drag a wall poster or floor piece about the tile grids, and shows the fixed
 * pieces of the lobby. A press picks the piece up: its block is freed, it becomes the editor's
 * active item, and a per-frame step follows the pointer and snaps to free tiles. A release either
 * places it on the tile below or puts its record back at the last tile while the clip eases home.
 * isDragging and isTweeningBack choose what the frame step does, and xtile, ytile and their last
 * copies hold the tile it belongs to.
 */
#include "varovaZadi/models/FurnitureItem.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "clips/furniture/FurnitureSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/FurnitureEditor.h"
#include "varovaZadi/models/Lobby.h"

namespace varovaZadi {

using api::Tracer;

namespace {
constexpr double DRAG_ALPHA = 0.9;
constexpr double BLOCKED_ALPHA = 0.5;
const char* const FLOOR_LAYERS[] = {"floor0_layer", "floor1_layer", "floor2_layer"};
}  // namespace

// The item keeps a pointer to the row, not a copy, so the row must outlive it. The last tile
// starts as the given one, so a first drop that fails has somewhere to go back to.
FurnitureItem::FurnitureItem(GameModule& game, std::shared_ptr<rt::DisplayObjectContainer> layer,
                             const FurniData& row, int x, int y, bool dragging, bool lobby, bool hilite,
                             FurnitureEditor* owner)
    : gameObj(game),
      editor(owner),
      container(std::move(layer)),
      data(&row),
      xtile(x),
      ytile(y),
      isDragging(dragging),
      isLobby(lobby),
      shouldHilite(hilite),
      lastXtile(x),
      lastYtile(y) {
  setupFurni();
}

FurnitureItem::~FurnitureItem() { destroy(); }

bool FurnitureItem::isMusicTag(const std::string& tag) {
  return tag == "furni_jukebox" || tag == "furni_burgertable2_medium" || tag == "furni_phonograph";
}

bool FurnitureItem::isPoster() const { return data->type == FurniData::TYPE_POSTER; }
bool FurnitureItem::isFurni() const { return data->type == FurniData::TYPE_FURNI; }

int FurnitureItem::floorRow(int row) { return std::clamp(row, 0, lobbygrid::FLOOR_HEIGHT - 1); }

rt::Point FurnitureItem::tilePosition(int column, int row) const {
  // Poster tile (2, 1) is at (181, 45); floor tile 2 of row 1 is at (185, 358).
  if (isPoster()) return {wallX + tileWidth * column, wallY + tileWidth * row};
  const auto r = static_cast<size_t>(floorRow(row));
  return {floorX[r] + tileWidth * column, floorY[r]};
}

void FurnitureItem::setupFurni() {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerFurnitureSymbols(library);
  clip = library.createClip(data->tag);
  // Art that is missing must not lose the piece: it stays a record with an
  // empty clip, and the library has logged the name.
  if (!clip) clip = std::make_shared<rt::Clip>();
  clip->stop();
  if (container) container->addChild(clip);

  if (!isDragging) {
    setClipPosition(tilePosition(xtile, ytile));
  } else {
    setClipPosition(pointer());
    startUpdating();
  }

  // An editor item hears the press that picks it up, a lobby music item hears the release, and
  // other lobby items let the pointer through.
  if (!isLobby) {
    clip->setButtonMode(true);
    clip->setMouseChildren(false);
    clip->addEventListener(
        rt::events::kMouseDown, [this](rt::Event& e) { selectFurni(&e); }, this);
  } else if (isMusicTag(data->tag)) {
    clip->setButtonMode(true);
    clip->setMouseChildren(false);
    clip->addEventListener(
        rt::events::kMouseUp, [this](rt::Event& e) { toggleMusicVolume(&e); }, this);
  } else {
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
  }

  // A hilited piece is dropped at once on its own tile; without an event clickFurni ignores the
  // pointer.
  if (shouldHilite) clickFurni();
}

rt::Point FurnitureItem::pointer() const {
  rt::Clip* holder = editor ? editor->editorClip() : nullptr;
  if (!holder) return clip ? rt::Point{clip->x(), clip->y()} : rt::Point{};
  return {holder->mouseX(), holder->mouseY()};
}

std::shared_ptr<rt::DisplayObjectContainer> FurnitureItem::editorLayer(const std::string& name) const {
  rt::Clip* holder = editor ? editor->editorClip() : nullptr;
  if (!holder) return nullptr;
  return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(holder->getChildByName(name));
}

std::shared_ptr<rt::DisplayObjectContainer> FurnitureItem::homeLayer(int row) const {
  return editorLayer(isPoster() ? "wall_layer" : FLOOR_LAYERS[floorRow(row)]);
}

std::optional<FurnitureItem::Tile> FurnitureItem::getGridTile(bool useMouseCoord) {
  const rt::Point p = useMouseCoord ? pointer() : tilePosition(xtile, ytile);
  if (isPoster()) {
    // This uses floor because a plain cast rounds toward zero: a point half a tile left of the
    // wall would otherwise count as column 0.
    const int column = static_cast<int>(std::floor((p.x - wallX) / tileWidth));
    const int row = static_cast<int>(std::floor((p.y - wallY) / tileWidth));
    if (column < 0 || column >= lobbygrid::WALL_WIDTH || row < 0 || row >= lobbygrid::WALL_HEIGHT)
      return std::nullopt;
    return Tile{column, row};
  }
  if (!isFurni()) return std::nullopt;
  for (int r = 0; r < lobbygrid::FLOOR_HEIGHT; ++r) {
    const double baseline = floorY[static_cast<size_t>(r)];
    // A row takes points from its baseline up to 32 above it, both ends included: 258 to 290, 326
    // to 358 and 393 to 425, with no tile in the gaps between. The point (200, 340) is in row 1
    // and, from (200 - 121) / 32 = 2.47, in column 2.
    if (p.y < baseline - tileWidth || p.y > baseline) continue;
    const int column = static_cast<int>(std::floor((p.x - floorX[static_cast<size_t>(r)]) / tileWidth));
    if (column < 0 || column >= lobbygrid::FLOOR_WIDTH) return std::nullopt;
    return Tile{column, r};
  }
  return std::nullopt;
}

bool FurnitureItem::blockIsFree(const Tile& t) const {
  if (!editor) return false;
  if (isPoster()) return editor->isWallGridFree(t.x, t.y, data->width, data->depth);
  return editor->isFloorGridFree(t.x, t.y, data->width, data->depth);
}

void FurnitureItem::setContainer(const std::shared_ptr<rt::DisplayObjectContainer>& layer) {
  if (!clip || !layer) return;
  if (layer->contains(clip.get()) && clip->parent() == layer.get()) {
    layer->bringToFront(clip.get());
  } else {
    layer->addChild(clip);
  }
  container = layer;
}

void FurnitureItem::updateFurni() {
  if (!clip) return;
  if (isTweeningBack) {
    easeBackStep();
  } else if (isDragging) {
    dragStep();
  }
}

void FurnitureItem::dragStep() {
  const rt::Point p = pointer();
  // The offsets put the pointer in the middle of the piece's first tile: a floor piece, whose
  // origin is at the bottom left, stands at (184, 316) when held at (200, 300).
  const double offsetX = isPoster() ? posterOffsetX : furniOffsetX;
  const double offsetY = isPoster() ? posterOffsetY : furniOffsetY;
  const auto t = getGridTile();
  if (!t) {
    clip->setAlpha(BLOCKED_ALPHA);
    clip->setPosition(p.x + offsetX, p.y + offsetY);
    setContainer(editorLayer("moving_layer"));
    return;
  }
  if (blockIsFree(*t)) {
    clip->setAlpha(DRAG_ALPHA);
    setClipPosition(tilePosition(t->x, t->y));
  } else {
    clip->setAlpha(BLOCKED_ALPHA);
    clip->setPosition(p.x + offsetX, p.y + offsetY);
  }
  setContainer(homeLayer(t->y));
}

void FurnitureItem::easeBackStep() {
  clip->setAlpha(DRAG_ALPHA);
  const rt::Point target = tilePosition(xtile, ytile);
  const double gapX = target.x - clip->x();
  const double gapY = target.y - clip->y();
  if (std::abs(gapX) <= 1 && std::abs(gapY) <= 1) {
    setClipPosition(target);
    clip->setAlpha(1);
    isTweeningBack = false;
    stopUpdating();
    playSound("droptopping.wav");
    return;
  }
  // Each frame covers 1 / 1.2 of the gap and leaves a sixth: 120 shrinks to 20, 3.3 and 0.6, and
  // the next frame snaps to the tile.
  clip->setPosition(clip->x() + gapX / tweenBackSpeed, clip->y() + gapY / tweenBackSpeed);
}

void FurnitureItem::selectFurni(rt::Event* press) {
  if (!clip || isLobby || !editor) return;
  if (isDragging || isTweeningBack || editor->activeFurni() != nullptr) return;
  playSound("grabtopping.wav");
  isDragging = true;
  // The block is freed before the dragging begins, or the piece's own old tiles would count as
  // taken and it could not be dropped there again.
  editor->pickupFurni(*data, xtile, ytile);
  editor->setActiveFurni(this);
  startUpdating();
  // The held piece lets presses and releases through to what lies under the
  // pointer, so that the editor's buttons still hear them.
  clip->setMouseEnabled(false);
  showEditorButtons(true);
  if (press) press->stopImmediatePropagation();
}

void FurnitureItem::clickFurni(rt::Event* release) {
  if (!clip || !editor) return;
  // A release counts only for a piece being dragged; the call without an event from setupFurni
  // gets through either way.
  if (release && !isDragging) return;
  const auto t = release ? getGridTile() : getGridTile(false);
  // The active item is cleared only when it is this one, so a piece dropped during setup cannot
  // release another.
  if (editor->activeFurni() == this) editor->setActiveFurni(nullptr);
  isDragging = false;
  clip->setMouseEnabled(true);
  showEditorButtons(false);

  if (t && blockIsFree(*t)) {
    clip->setAlpha(1);
    setClipPosition(tilePosition(t->x, t->y));
    editor->placeFurni(*data, t->x, t->y);
    xtile = lastXtile = t->x;
    ytile = lastYtile = t->y;
    setContainer(homeLayer(t->y));
    stopUpdating();
    if (gameObj.userData && !gameObj.userData->hasPlacedFurniture) {
      if (gameObj.metrics) gameObj.metrics->trackCustomMetric("Placed_Furniture", "Screens", true);
      // The flag is set even when there are no metrics, so only the first placement can be
      // reported.
      gameObj.userData->hasPlacedFurniture = true;
    }
    playSound("droptopping.wav");
    return;
  }

  // The pick-up freed the block it came from, and no other item can take it
  // while this one is active, so the way back is always open.
  isTweeningBack = true;
  // The record and the block are restored now, not when the clip arrives; the easing only moves
  // the picture.
  editor->placeFurni(*data, lastXtile, lastYtile);
  xtile = lastXtile;
  ytile = lastYtile;
  setContainer(homeLayer(lastYtile));
  startUpdating();
}

void FurnitureItem::toggleMusicVolume(rt::Event*) {
  Lobby* lobby = gameObj.lobby();
  if (!lobby) {
    Tracer::log("Error with toggling volume on furni.");
    return;
  }
  lobby->toggleMusicMute(data->tag);
}

void FurnitureItem::showEditorButtons(bool dragging) {
  rt::Clip* holder = editor ? editor->editorClip() : nullptr;
  if (!holder) return;
  if (auto putaway = holder->getChildByName("putaway_btn")) putaway->setVisible(dragging);
  if (auto inventory = holder->getChildByName("inventory_btn")) inventory->setVisible(!dragging);
}

void FurnitureItem::startUpdating() {
  // The flag keeps the frame handler single, since a piece dropped back is still updating when
  // clickFurni asks again.
  if (updating_ || !clip) return;
  updating_ = true;
  clip->addEventListener(
      rt::events::kEnterFrame, [this](rt::Event&) { updateFurni(); }, this);
}

void FurnitureItem::stopUpdating() {
  if (!updating_) return;
  updating_ = false;
  if (clip) clip->removeEventListener(rt::events::kEnterFrame, this);
}

void FurnitureItem::setClipPosition(rt::Point p) {
  if (clip) clip->setPosition(p.x, p.y);
}

void FurnitureItem::playSound(const char* name) {
  if (gameObj.soundManager) gameObj.soundManager->playSound(name);
}

void FurnitureItem::destroy() {
  // The destructor calls this too, so after an explicit destroy it finds nothing to do.
  if (destroyed_) return;
  destroyed_ = true;
  if (clip) {
    clip->removeListenersOf(this);
    // Taking all listeners away has already ended the frame step, so the flag is cleared here
    // without stopUpdating.
    updating_ = false;
    if (container && clip->parent() == container.get()) container->removeChild(clip.get());
  }
  clip.reset();
  container.reset();
}

}  // namespace varovaZadi
