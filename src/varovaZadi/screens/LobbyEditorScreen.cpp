/*
 * Runs the lobby editor: it builds the clip, then keeps the drawer, the occupancy grids and the
 * furniture items in step with the slot's user data. Setup wires the clicks, and the enter-frame
 * listener drives updateScreen(), which creates the saved furniture on its first run and moves the
 * drawer and its page strip. A click on a panel goes through grabFurniFromInventory() to
 * addFurni(), while items report back through placeFurni() and pickupFurni(), which change records
 * and grids together. Leaving silences the furniture music, saves the slot and hands over to the
 * start-of-day panel.
 */
#include "varovaZadi/screens/LobbyEditorScreen.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "clips/editor/EditorSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/screens/LobbyBackdrop.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;
using Grid = LobbyEditorGrids::Grid;

namespace {

// The music furniture and the loop each plays.
struct MusicItem {
  const char* tag;
  // A pointer to member, so the table can stay constexpr; setMusicVolume() applies it to the live
  // sound manager.
  SoundManager::Channel SoundManager::*track;
};
constexpr MusicItem MUSIC_ITEMS[] = {
    {"furni_jukebox", &SoundManager::track_jukebox},
    {"furni_phonograph", &SoundManager::track_phonograph},
    {"furni_burgertable2_medium", &SoundManager::track_boombox},
};

// What stays on the 640 by 480 stage on a wide window.
const char* const STAGE_PARTS[] = {"inventory", "fader", "hudbar", "hudbar_title", "backtogame_btn", "putaway_btn",
                                   "inventory_btn"};

constexpr double PUT_AWAY_MARGIN = 15;
constexpr double PUT_AWAY_TOP = 433;

bool placeable(const FurniData& data) {
  return data.type == FurniData::TYPE_POSTER || data.type == FurniData::TYPE_FURNI;
}

// Whatever is not a poster counts as floor, wallpaper included, so getAvailableSpotForFurni() and
// createExistingFurni() test placeable() before they ask.
Grid gridOf(const FurniData& data) { return data.type == FurniData::TYPE_POSTER ? Grid::wall : Grid::floor; }

// The number after a wallpaper's or flooring's word ("wall12" gives 12).
std::optional<int> tileNumber(const std::string& tag, const std::string& word) {
  // The word must open the tag and something must follow it: "wall" alone gives nothing.
  if (tag.rfind(word, 0) != 0 || tag.size() == word.size()) return std::nullopt;
  int n = 0;
  for (size_t i = word.size(); i < tag.size(); ++i) {
    // The limit is tested before the next digit is taken in, so n never passes 1000009 and cannot
    // overflow an int. "wall1234567" is refused at its seventh digit, when n is already 123456.
    if (tag[i] < '0' || tag[i] > '9' || n > 100000) return std::nullopt;
    n = n * 10 + (tag[i] - '0');
  }
  return n;
}

}  // namespace

LobbyEditorScreen::LobbyEditorScreen(GameModule& game) : gameObj(game) {
  if (gameObj.metrics) gameObj.metrics->trackCustomMetric("LobbyEditor", "Screens", false);
  // The flag sits in the user data, so the first-visit metric is not sent again for the same slot.
  // It is raised even when there is no metrics object to receive the event.
  if (UserData* user = gameObj.userData.get(); user && !user->hasVisitedLobbyEditor) {
    if (gameObj.metrics) gameObj.metrics->trackCustomMetric("NoticedLobbyEditor", "Screens", true);
    user->hasVisitedLobbyEditor = true;
  }
  setupScreen();
}

LobbyEditorScreen::~LobbyEditorScreen() { destroy(); }

rt::ClipPtr LobbyEditorScreen::part(const std::string& path) const { return partOf<rt::Clip>(clip, path); }

rt::ClipPtr LobbyEditorScreen::panelClip(int panel) const {
  return part("inventory.panels.panel" + std::to_string(panel));
}

// Builds the screen in a fixed order: the clip comes first because the later steps look up its
// parts, and layOut() comes last because it shifts parts from where they stand.
void LobbyEditorScreen::setupScreen() {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerEditorSymbols(library);
  clip = library.createClip("lobbyEditorMC");
  // The library always has it; an empty clip still lets the player leave.
  if (!clip) clip = std::make_shared<rt::Clip>();
  clip->setName("lobbyEditorScreen");
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
  createGrids();
  setupInventory();
  updateLobbyBitmap();

  listeners_.on(clip->getChildByName("backtogame_btn"), rt::events::kClick, [this] { clickBackToGame(); });
  listeners_.on(clip->getChildByName("inventory_btn"), rt::events::kClick, [this] { clickOpenInventory(); });
  listeners_.on(clip->getChildByName("mute_btn"), rt::events::kClick, [this] { clickMute(); });
  listeners_.on(clip->getChildByName("unmute_btn"), rt::events::kClick, [this] { clickUnmute(); });
  // These two listeners are registered with this object as owner, which is what lets destroy()
  // take them off the clip with removeListenersOf(this).
  clip->addEventListener(rt::events::kMouseUp, [this](rt::Event& e) { clickScreen(e); }, this);
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
  showButtons(false);
  if (auto grid = part("grid_overlay")) grid->setVisible(false);
  updateMuteButton();

  if (gameObj.soundManager) gameObj.soundManager->switchMusic("order");
  if (UserData* user = gameObj.userData.get(); user && !user->hasTrainedInventory) {
    showContextTraining("inventory");
    user->hasTrainedInventory = true;
  }
  layOut();
}

// Call it once per clip: the stage parts are moved relative to their present x, so a second call
// would shift them again. With OFFSCREEN_LEFT at -100 the clip goes to -100 and a part at x 50
// goes to 150, which is 50 on the stage again. With OFFSCREEN_RIGHT at 740 the mute buttons get x
// 800 in the clip, 40 points short of the right edge.
void LobbyEditorScreen::layOut() {
  const double left = gameObj.OFFSCREEN_LEFT;
  clip->setX(left);
  for (const char* name : STAGE_PARTS) {
    if (auto p = clip->getChildByName(name)) p->setX(p->x() - left);
  }
  for (const char* name : {"mute_btn", "unmute_btn"}) {
    if (auto p = clip->getChildByName(name)) p->setX(gameObj.OFFSCREEN_RIGHT - left - 40);
  }
}

// The per-frame step. The drawer is stepped before isOpen() is asked, so a drawer that settles in
// this frame has its page strip handled in the same frame.
void LobbyEditorScreen::updateScreen() {
  if (!clip) return;
  putAway_.clear();
  // Runs once, on the first frame handled, because createExistingFurni() raises the flag itself.
  if (!existingFurniIsSet) createExistingFurni();
  if (drawer.isOpening() || drawer.isClosing()) {
    drawer.step();
    if (auto inventory = part("inventory")) {
      inventory->setY(drawer.y());
      inventory->markMoving();
    }
  }
  if (drawer.isOpen()) stepPanels();
  if (auto grid = part("grid_overlay")) {
    grid->setVisible(activeFurni_ != nullptr);
    // The overlay shows the wall's tiles or the floor's, depending on the kind of item being held.
    if (activeFurni_) grid->gotoAndStop(activeFurni_->isPoster() ? "poster" : "furni");
  }
}

// The page strip slides the old page out, is refilled out of view, and
// slides the new page in; the arrows show only while it stands still.
void LobbyEditorScreen::stepPanels() {
  auto panels = part("inventory.panels");
  if (!panels) return;
  const int frame = panels->currentFrame();
  // The strip can rest on either of two frames, one for each direction it arrived from, and both
  // count as standing still.
  const bool still = frame == art::editor::STILL_NEXT || frame == art::editor::STILL_PREV;
  if (still) panels->stop();
  if (auto next = part("inventory.next_btn")) next->setVisible(still && shouldShowNext);
  if (auto prev = part("inventory.prev_btn")) prev->setVisible(still && shouldShowPrev);
  // whichSet was already changed by clickNext() or clickPrevious(), so filling here brings in the
  // new page. The strip then plays from frame 1 for a next page, and from the frame after
  // REFILL_NEXT for a previous one. Landing on REFILL_NEXT itself would fill again and send the
  // strip to frame 1.
  if (frame == art::editor::REFILL_NEXT) {
    populatePanels();
    panels->gotoAndPlay(1);
  } else if (frame == art::editor::REFILL_PREV) {
    populatePanels();
    panels->gotoAndPlay(art::editor::REFILL_NEXT + 1);
  }
  if (!still) panels->markMoving();
}

// ---- The drawer ----

void LobbyEditorScreen::setupInventory() {
  listeners_.on(part("inventory.next_btn"), rt::events::kClick, [this] { clickNext(); });
  listeners_.on(part("inventory.prev_btn"), rt::events::kClick, [this] { clickPrevious(); });
  for (int i = 1; i <= panelsPerSet; ++i) {
    auto panel = panelClip(i);
    if (!panel) continue;
    panel->setButtonMode(true);
    // With its children out of mouse handling, the panel itself is the target, so moving between
    // its picture and its title does not count as leaving it.
    panel->setMouseChildren(false);
    listeners_.on(panel, rt::events::kClick, [this, i] { grabFurniFromInventory(i); });
    listeners_.on(panel, rt::events::kRollOver, [this, i] { rolloverInvPanel(i); });
    listeners_.on(panel, rt::events::kRollOut, [this, i] { rolloutInvPanel(i); });
  }
  if (auto next = part("inventory.next_btn")) next->setVisible(false);
  if (auto prev = part("inventory.prev_btn")) prev->setVisible(false);
  if (auto effect = partOf<rt::TextField>(clip, "inventory.effect_txt")) effect->setText("");
  refreshInventory();
  populatePanels();
  // Parks the strip on a resting frame, where stepPanels() lets the arrows show once the drawer is
  // open.
  if (auto panels = part("inventory.panels")) panels->gotoAndStop(art::editor::STILL_NEXT);
  if (auto inventory = part("inventory")) inventory->setY(drawer.y());
}

// Rebuilds the list of tags from stock and adds the basic wallpaper and flooring, so the drawer
// has at least two entries even without user data. The list may have become shorter, so the page
// number is fitted to the new length. The panels keep their old entries until populatePanels()
// runs.
void LobbyEditorScreen::refreshInventory() {
  workingArray.clear();
  if (gameObj.userData) workingArray = gameObj.userData->getFurniAvailable();
  workingArray.emplace_back("wall1");
  workingArray.emplace_back("floor1");
  whichSet = LobbyEditorDrawer::heldPage(whichSet, static_cast<int>(workingArray.size()));
}

// Fills the panels from the current page of workingArray and works out which arrows stepPanels()
// may show. Panels past the end of the list get an empty entry and are hidden.
void LobbyEditorScreen::populatePanels() {
  const int entries = static_cast<int>(workingArray.size());
  for (int i = 1; i <= panelsPerSet; ++i) {
    auto panel = panelClip(i);
    const int index = LobbyEditorDrawer::entryIndex(whichSet, i);
    std::string& entry = panelEntries_[static_cast<size_t>(i - 1)];
    // Stored before the check for a missing panel clip, so the entries match the page whatever the
    // clip contains.
    entry = index < entries ? workingArray[static_cast<size_t>(index)] : std::string();
    if (!panel) continue;
    const FurniData* data = entry.empty() || !gameObj.gameData ? nullptr : gameObj.gameData->getFurniFromTag(entry);
    panel->setVisible(!entry.empty());
    if (entry.empty()) continue;
    if (auto title = partOf<rt::TextField>(panel, "title_txt")) title->setText(data ? data->title : entry);
    const int amount = gameObj.userData ? gameObj.userData->getFurniAmount(entry) : 0;
    // The count appears from two pieces up; a single piece shows no number.
    if (auto tally = panel->child<rt::Clip>("tally")) tally->setVisible(amount > 1);
    if (auto text = partOf<rt::TextField>(panel, "tally.amount_txt")) text->setText(std::to_string(amount));
    if (auto thumb = panel->child<rt::Clip>("thumb")) {
      thumb->gotoAndStop(entry);
      // Scale and position are reset first, since the panel may still carry the fit of the piece
      // it showed before.
      thumb->setScale(1);
      thumb->setPosition(art::editor::THUMB_CX, art::editor::THUMB_CY);
      // A piece is fitted into the panel's picture box, never enlarged; a
      // swatch is drawn to fit already, and its pattern runs on under its
      // mask, which measuring would count.
      if (data && placeable(*data)) {
        // Measured in the thumb's own coordinates, so its scale plays no part. With a box of 60 by
        // 40 and a piece of 120 by 50, s is the least of 1, 0.5 and 0.8, so 0.5.
        const rt::Rect b = thumb->getBounds(thumb.get());
        double s = 1;
        // An empty picture has no size to divide by and keeps scale 1.
        if (b.width > 0 && b.height > 0) {
          s = std::min({1.0, art::editor::THUMB_W / b.width, art::editor::THUMB_H / b.height});
        }
        thumb->setScale(s);
        // Moves the thumb so that the middle of the drawing, not its origin, falls on the box's
        // centre. If b.x is -10 and the width 120, the middle is at 50, and at scale 0.5 the thumb
        // goes 25 left of THUMB_CX.
        thumb->setPosition(art::editor::THUMB_CX - s * (b.x + b.width / 2),
                           art::editor::THUMB_CY - s * (b.y + b.height / 2));
      }
    }
    // Clears what a rollover or a failed placement left on the panel, since it may now stand for
    // another entry.
    for (const char* name : {"hilite", "warning"}) {
      if (auto p = panel->getChildByName(name)) p->setVisible(false);
    }
  }
  shouldShowNext = LobbyEditorDrawer::hasNext(whichSet, entries);
  shouldShowPrev = LobbyEditorDrawer::hasPrevious(whichSet);
}

void LobbyEditorScreen::openInventory() {
  if (drawer.isOpen() || drawer.isOpening()) return;
  // Filled before it slides in, because refreshInventory() may have changed the list while the
  // drawer was shut.
  populatePanels();
  drawer.open();
}

void LobbyEditorScreen::closeInventory() { drawer.close(); }

// Toggles the drawer. A held item is put away before the drawer opens, and clickScreen() ignores
// releases on this button, so the same press does not also set the item down.
void LobbyEditorScreen::clickOpenInventory() {
  playSound("buttonclick.wav");
  showButtons(false);
  if (drawer.isOpen() || drawer.isOpening()) {
    closeInventory();
  } else {
    if (activeFurni_) putAwayFurni(activeFurni_);
    openInventory();
  }
  if (whichContextTraining == "inventory") removeContextTraining();
  removeItemHint();
}

// Only moves the page number and starts the slide; the panels are refilled by stepPanels() once
// the strip is out of view. There is no upper limit here: the arrow is shown only while hasNext()
// held at the last fill. Hiding both arrows at once keeps a second press from skipping a page
// during the slide.
void LobbyEditorScreen::clickNext() {
  playSound("buttonclick.wav");
  whichSet += 1;
  if (auto panels = part("inventory.panels")) panels->gotoAndPlay("nextset");
  for (const char* name : {"inventory.next_btn", "inventory.prev_btn"}) {
    if (auto b = part(name)) b->setVisible(false);
  }
}

void LobbyEditorScreen::clickPrevious() {
  playSound("buttonclick.wav");
  // Page numbers start at 1, so the step back stops there.
  whichSet = std::max(1, whichSet - 1);
  if (auto panels = part("inventory.panels")) panels->gotoAndPlay("prevset");
  for (const char* name : {"inventory.next_btn", "inventory.prev_btn"}) {
    if (auto b = part(name)) b->setVisible(false);
  }
}

void LobbyEditorScreen::rolloverInvPanel(int panel) {
  auto p = panelClip(panel);
  if (!p) return;
  if (auto hilite = p->getChildByName("hilite")) hilite->setVisible(true);
  // Panels count from 1 and the array from 0. The text follows the entry the panel shows, not the
  // present workingArray.
  const std::string& entry = panelEntries_[static_cast<size_t>(panel - 1)];
  const FurniData* data = gameObj.gameData && !entry.empty() ? gameObj.gameData->getFurniFromTag(entry) : nullptr;
  if (auto effect = partOf<rt::TextField>(clip, "inventory.effect_txt")) effect->setText(data ? data->effect : "");
}

void LobbyEditorScreen::rolloutInvPanel(int panel) {
  if (auto p = panelClip(panel)) {
    if (auto hilite = p->getChildByName("hilite")) hilite->setVisible(false);
  }
  if (auto effect = partOf<rt::TextField>(clip, "inventory.effect_txt")) effect->setText("");
}

// Turns a click on a panel into a change of the room. Wallpaper and flooring take effect at once,
// while posters and furniture must be in stock and need a free block on their grid. The drawer
// closes on success and stays open when there is no room.
void LobbyEditorScreen::grabFurniFromInventory(int panel) {
  if (!drawer.takesItems() || panel < 1 || panel > panelsPerSet) return;
  playSound("buttonclick.wav");
  // A copy, because populatePanels() overwrites the panel's entry.
  const std::string entry = panelEntries_[static_cast<size_t>(panel - 1)];
  const FurniData* data = gameObj.gameData && !entry.empty() ? gameObj.gameData->getFurniFromTag(entry) : nullptr;
  UserData* user = gameObj.userData.get();
  if (!data || !user) return;

  if (data->type == FurniData::TYPE_WALLPAPER || data->type == FurniData::TYPE_FLOORING) {
    const bool wall = data->type == FurniData::TYPE_WALLPAPER;
    // The tag's number is what the slot stores: "floor3" sets lobbyFlooring to 3. A tag without a
    // usable number leaves the old choice in place.
    if (const auto n = tileNumber(entry, wall ? "wall" : "floor")) (wall ? user->lobbyWallpaper : user->lobbyFlooring) = *n;
    updateLobbyBitmap();
    showButtons(false);
    closeInventory();
    return;
  }
  if (!placeable(*data)) return;
  // A panel filled while the piece was picked up may show one no longer in
  // stock: show the drawer as it stands instead of placing a piece the slot
  // cannot record.
  if (user->getFurniAmount(entry) < 1) {
    populatePanels();
    return;
  }
  const auto spot = getAvailableSpotForFurni(*data);
  if (!spot) {
    if (auto p = panelClip(panel)) {
      // The warning stays up until the panels are next filled.
      if (auto warning = p->getChildByName("warning")) warning->setVisible(true);
    }
    Tracer::log("NOT ENOUGH ROOM!");
    return;
  }
  FurnitureItem* item = addFurni(*data, spot->x, spot->y, true);
  if (!item) return;
  closeInventory();
  const bool poster = data->type == FurniData::TYPE_POSTER;
  // A reference to the flag for this kind of item, so posters and floor furniture each get their
  // hint once and setting it below reaches the user data.
  bool& trained = poster ? user->hasTrainedPoster : user->hasTrainedFurni;
  if (!trained) {
    showContextTraining(poster ? "poster" : "furni");
    trained = true;
  }
}

// ---- The grids ----

void LobbyEditorScreen::createGrids() { grids.clear(); }

bool LobbyEditorScreen::isWallGridFree(int x, int y, int tilesWide, int tilesHigh) {
  return grids.isFree(Grid::wall, x, y, tilesWide, tilesHigh);
}

bool LobbyEditorScreen::isFloorGridFree(int x, int y, int tilesWide, int tilesHigh) {
  return grids.isFree(Grid::floor, x, y, tilesWide, tilesHigh);
}

std::optional<LobbyEditorScreen::Tile> LobbyEditorScreen::getAvailableSpotForFurni(const FurniData& data) const {
  if (!placeable(data)) return std::nullopt;
  return grids.firstFreeSpot(gridOf(data), data.width, data.depth);
}

bool LobbyEditorScreen::roomForFurni(const FurniData& data) const {
  // Wallpaper and flooring occupy no tiles, so a full grid does not matter to them.
  if (data.type == FurniData::TYPE_WALLPAPER || data.type == FurniData::TYPE_FLOORING) return true;
  return getAvailableSpotForFurni(data).has_value();
}

// ---- The items ----

void LobbyEditorScreen::createExistingFurni() {
  // Raised before the checks, so that missing user or game data does not bring another try on each
  // frame.
  existingFurniIsSet = true;
  if (!gameObj.userData || !gameObj.gameData) return;
  // A copy: the rows are the slot's, and nothing here may change them.
  const std::vector<LobbyPlacementRow> rows = gameObj.userData->lobbyPlacement;
  for (const LobbyPlacementRow& row : rows) {
    const FurniData* data = gameObj.gameData->getFurniFromTag(row.tag);
    const int x = static_cast<int>(row.x), y = static_cast<int>(row.y);
    // The save is an editable file: a row that names nothing placeable, is
    // owned by no inventory row, or lies off its grid, stands for nothing
    // the editor could pick up and put down again.
    if (!data || !placeable(*data) || !gameObj.userData->alreadyOwnsFurniture(row.tag) ||
        !lobbygrid::blockOnGrid(x, y, data->width, data->depth, LobbyEditorGrids::width(gridOf(*data)),
                                LobbyEditorGrids::height(gridOf(*data)))) {
      Tracer::error("Lobby placement the editor cannot show: " + row.tag);
      continue;
    }
    addFurni(*data, x, y);
    // Marked directly instead of through placeFurni(), which would ask the slot to record again a
    // piece it already holds.
    grids.mark(gridOf(*data), x, y, data->width, data->depth, true);
  }
}

// Creates an item on its layer and takes ownership of it. Returns null when the slot refused the
// registration, so callers must check. The pointer returned stays owned by furniItems and is good
// until the item is put away or the screen is destroyed.
FurnitureItem* LobbyEditorScreen::addFurni(const FurniData& data, int xtile, int ytile, bool shouldHilite) {
  // Posters share one layer, while each floor row has its own: row 1 goes to "floor1_layer". The
  // clamp keeps the name within the three layers.
  const std::string layerName = data.type == FurniData::TYPE_POSTER
                                    ? "wall_layer"
                                    : "floor" + std::to_string(std::clamp(ytile, 0, 2)) + "_layer";
  auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip->getChildByName(layerName));
  // A constructor cannot return a refusal, so placeFurni() reports it through this flag. It is
  // cleared first so that an earlier refusal is not taken for this item's.
  registrationRefused_ = false;
  auto item = std::make_unique<FurnitureItem>(gameObj, layer, data, xtile, ytile, false, false, shouldHilite, this);
  if (registrationRefused_) {
    // The slot would hold no record of it: it stays in the drawer.
    registrationRefused_ = false;
    item->destroy();
    refreshInventory();
    populatePanels();
    return nullptr;
  }
  FurnitureItem* added = item.get();
  furniItems.push_back(std::move(item));
  if (FurnitureItem::isMusicTag(data.tag)) setMusicVolume(data.tag, 1);
  return added;
}

// A plain pointer without ownership; putAwayFurni() and destroy() reset it when the item goes.
void LobbyEditorScreen::setActiveFurni(FurnitureItem* item) { activeFurni_ = item; }

// Records an item at a tile. The slot is asked first and the grid is marked only once it accepts,
// so a refused piece does not block tiles.
void LobbyEditorScreen::placeFurni(const FurniData& data, int x, int y) {
  if (!gameObj.userData || !gameObj.userData->placeFurniInLobby(data.tag, x, y)) {
    Tracer::error("The lobby could not record " + data.tag);
    registrationRefused_ = true;
    return;
  }
  grids.mark(gridOf(data), x, y, data.width, data.depth, true);
  removeItemHint();
  refreshInventory();
}

// The reverse of placeFurni(). The tiles are freed even if the slot has no such record; that case
// is only logged.
void LobbyEditorScreen::pickupFurni(const FurniData& data, int x, int y) {
  grids.mark(gridOf(data), x, y, data.width, data.depth, false);
  if (gameObj.userData && !gameObj.userData->removeFurniFromLobby(data.tag, x, y)) {
    Tracer::error("The lobby has no record of " + data.tag);
  }
  refreshInventory();
}

// Takes an item out of the room. It changes neither the grids nor the lobby records, which is the
// work of pickupFurni().
void LobbyEditorScreen::putAwayFurni(FurnitureItem* item) {
  if (!item) return;
  // The loop is silenced only if no piece with the same tag is still recorded in the lobby, so one
  // of two jukeboxes can go while the music plays on.
  if (FurnitureItem::isMusicTag(item->data->tag) && !(gameObj.userData && gameObj.userData->isFurniInLobby(item->data->tag))) {
    setMusicVolume(item->data->tag, 0);
  }
  if (activeFurni_ == item) activeFurni_ = nullptr;
  const auto it = std::find_if(furniItems.begin(), furniItems.end(), [item](const auto& p) { return p.get() == item; });
  if (it != furniItems.end()) {
    (*it)->destroy();
    // Ownership moves to putAway_ before the erase, which would otherwise delete the item at once.
    putAway_.push_back(std::move(*it));
    furniItems.erase(it);
  }
  removeItemHint();
}

// Climbs from the object released on to its parents, so a release on some inner part of the button
// counts as one on the button.
bool LobbyEditorScreen::releaseOn(const rt::Event& release, const char* button) const {
  const auto target = clip ? clip->getChildByName(button) : nullptr;
  for (const rt::DisplayObject* o = release.targetObject(); o && target; o = o->parent()) {
    if (o == target.get()) return true;
  }
  return false;
}

// Decides what a release does to the held item. The two buttons have click handlers of their own
// and are left to them; then the put-away zone is tried, and anywhere else the item handles the
// release itself.
void LobbyEditorScreen::clickScreen(rt::Event& release) {
  if (!activeFurni_ || releaseOn(release, "inventory_btn") || releaseOn(release, "backtogame_btn")) return;
  if (inPutAwayZone(clip->mouseX(), clip->mouseY())) {
    clickPutAway();
    return;
  }
  activeFurni_->clickFurni(&release);
}

// Takes coordinates of the clip, as mouseX() and mouseY() give them. A button at x 100 and 60 wide
// gives a zone from 85 to 175, with no lower edge.
bool LobbyEditorScreen::inPutAwayZone(double x, double y) const {
  const auto button = clip ? clip->getChildByName("putaway_btn") : nullptr;
  if (!button) return false;
  const double left = button->x() - PUT_AWAY_MARGIN;
  const double right = button->x() + button->width() + PUT_AWAY_MARGIN;
  return x >= left && x <= right && y >= PUT_AWAY_TOP;
}

void LobbyEditorScreen::clickPutAway() {
  Tracer::log("Put an item away!");
  playSound("boing.wav");
  showButtons(false);
  putAwayFurni(activeFurni_);
}

// ---- The room, the hints, the sound ----

void LobbyEditorScreen::updateLobbyBitmap() {
  // Runs again after each change of wallpaper or flooring, so the previous picture is released
  // before the new one takes its place.
  releasePicture(backdropBitmap);
  backdropBitmap = lobbyBackdropBitmap(gameObj);
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip->getChildByName("backdrop_holder"));
  if (holder && backdropBitmap) holder->addChild(backdropBitmap);
}

void LobbyEditorScreen::showContextTraining(const std::string& label) {
  if (!trainingClip) {
    trainingClip = rt::SymbolLibrary::shared().createClip("trainingMC");
    if (!trainingClip) return;
    // The hint lies over the editor, so it must not catch the clicks meant for what is beneath it.
    trainingClip->setMouseEnabled(false);
    trainingClip->setMouseChildren(false);
  }
  trainingClip->gotoAndStop(label);
  // The inventory hint points at the drawer, which keeps to the stage, so it undoes the clip's
  // shift: with OFFSCREEN_LEFT at -100 it stands at x 100. The other hints belong to the room and
  // stay at 0.
  trainingClip->setX(label == "inventory" ? -gameObj.OFFSCREEN_LEFT : 0);
  if (clip) clip->addChild(trainingClip);
  whichContextTraining = label;
}

void LobbyEditorScreen::removeContextTraining() {
  if (trainingClip) trainingClip->removeFromParent();
  trainingClip.reset();
  whichContextTraining = "none";
}

// The inventory hint is left alone here; pressing the inventory button removes that one.
void LobbyEditorScreen::removeItemHint() {
  if (whichContextTraining == "poster" || whichContextTraining == "furni") removeContextTraining();
}

void LobbyEditorScreen::clickMute() {
  if (gameObj.soundManager) gameObj.soundManager->muteSound();
  updateMuteButton();
}

void LobbyEditorScreen::clickUnmute() {
  if (gameObj.soundManager) gameObj.soundManager->unmuteSound();
  playSound("buttonclick.wav");
  updateMuteButton();
}

// Shows one of the two buttons at a time. Without a sound manager the game counts as not muted.
void LobbyEditorScreen::updateMuteButton() {
  const bool muted = gameObj.soundManager && gameObj.soundManager->isMute;
  if (auto mute = part("mute_btn")) mute->setVisible(!muted);
  if (auto unmute = part("unmute_btn")) unmute->setVisible(muted);
}

void LobbyEditorScreen::setMusicVolume(const std::string& tag, double volume) {
  if (!gameObj.soundManager) return;
  for (const MusicItem& item : MUSIC_ITEMS) {
    if (tag != item.tag) continue;
    // A track can be empty, and is then skipped.
    if (const SoundManager::Channel& track = (*gameObj.soundManager).*(item.track)) track->setVolume(volume);
  }
}

// The two buttons take turns: put-away while an item is dragged, inventory otherwise.
void LobbyEditorScreen::showButtons(bool dragging) {
  if (auto putaway = part("putaway_btn")) putaway->setVisible(dragging);
  if (auto inventory = part("inventory_btn")) inventory->setVisible(!dragging);
}

void LobbyEditorScreen::playSound(const char* name) {
  if (gameObj.soundManager) gameObj.soundManager->playSound(name);
}

// ---- Leaving ----

void LobbyEditorScreen::clickBackToGame() {
  playSound("buttonclick.wav");
  for (const MusicItem& item : MUSIC_ITEMS) setMusicVolume(item.tag, 0);
  if (gameObj.userData) gameObj.userData->saveData();
  // Held in a local because removing the screen may delete this object; after that call no member
  // is touched.
  GameModule& game = gameObj;
  game.showStartDayPanel();
  game.removeLobbyEditorScreen();
}

// Takes the screen apart once, whether it is called directly or by the destructor. The items are
// destroyed while the clip still holds their layers, and the clip leaves the display last.
void LobbyEditorScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  removeContextTraining();
  for (auto& item : furniItems) item->destroy();
  furniItems.clear();
  activeFurni_ = nullptr;
  releasePicture(backdropBitmap);
  listeners_.clear();
  if (clip) {
    clip->removeListenersOf(this);
    clip->removeFromParent();
  }
}

}  // namespace varovaZadi
