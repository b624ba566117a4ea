/*
 * Lets the player load, erase or start one of three save slots, then waits for the panels to slide
 * out before the game begins. Three panels share the clip, and currentMode names the current step:
 * slots, then character, then entername. Loading a slot or creating one sets isClosing, which
 * makes the other clicks do nothing; animateScreen then watches the departing panel and calls
 * closeSlotSelectScreen at its last frame. The user data must be loaded or created before that
 * point, because closing reads the current day to choose between the intro and the game.
 */
#include "varovaZadi/screens/SlotSelectScreen.h"

#include "api/QuarrowAPI.h"
#include "api/assets/NameEntryField.h"
#include "api/assets/SmartButton.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// A missing object or one that is not a text field fails the cast and is left alone.
void setText(const rt::DisplayObjectPtr& field, const std::string& text) {
  if (auto t = std::dynamic_pointer_cast<rt::TextField>(field)) t->setText(text);
}

// slotPath(2, "name_txt") gives slots.slot2MC.name_txt; an empty child gives the card itself.
std::string slotPath(int slot, const std::string& child) {
  return "slots.slot" + std::to_string(slot) + "MC" + (child.empty() ? "" : "." + child);
}

// Tests plain ASCII ranges, so the bytes of accented or other multi-byte letters are refused.
bool allowedNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '\'' ||
         c == '-';
}

}  // namespace

std::string SlotSelectScreen::cleanPlayerName(const std::string& name) {
  std::string out;
  for (char c : name) {
    // Counts the characters kept, not those read, so refused ones do not use up the limit.
    if (static_cast<int>(out.size()) == NAME_MAX_CHARS) break;
    if (allowedNameCharacter(c)) out += c;
  }
  return out;
}

SlotSelectScreen::SlotSelectScreen(GameModule& game, std::shared_ptr<rt::DisplayObjectContainer> host,
                                   const rt::PropertyBag&)
    : gameObj(game), container(std::move(host)) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerFrontEndSymbols(library);
  clip = library.createClip("slotSelectMC");

  for (int i = 1; i <= 3; ++i) {
    auto field = [&](const std::string& child) { return clip->find<rt::TextField>(slotPath(i, child)); };
    lines_[i - 1] = {FittedText(field("name_txt"), SMALLEST_TEXT), FittedText(field("textclip.points_txt"), SMALLEST_TEXT),
                     FittedText(field("textclip.rank_title"), SMALLEST_TEXT)};
    // The slot number is captured by value, since the loop variable is gone by the time of the
    // click.
    click(slotPath(i, "new_btn"), [this, i] { clickNewSlot(i); });
    click(slotPath(i, "select_btn"), [this, i] { clickExistingSlot(i); });
    click(slotPath(i, "delete_btn"), [this, i] { clickDeleteSlot(i); });
    click(slotPath(i, "confirmMC.yes_btn"), [this, i] { clickDeleteYes(i); });
    click(slotPath(i, "confirmMC.no_btn"), [this] { clickDeleteNo(); });
  }
  hideConfirmations();

  if (auto holder = partOf<rt::DisplayObjectContainer>(clip, "entername.input_holder")) {
    auto makeButton = [&](const char* label, const char* event, double x, std::function<void()> handler) {
      api::SmartButton::Settings settings;
      settings.label = label;
      settings.size = "small";
      settings.eventLabel = event;
      settings.fixedWidth = 112;
      auto button = api::SmartButton::make(settings);
      button->setPosition(x, 75);
      holder->addChild(button);
      // The button is listened to under its own event label instead of the plain click used
      // elsewhere on this screen.
      listeners_.on(button, event, std::move(handler));
      return button;
    };
    nameBackButton = makeButton("< BACK", "clickNameCancel", 0, [this] { clickEnterNameCancel(); });
    nameContinueButton = makeButton("CONTINUE >", "clickNameOK", 181, [this] { clickEnterNameOK(); });
  }

  click("character.dwight_panel.select_btn", [this] { clickDwight(); });
  click("character.loretta_panel.select_btn", [this] { clickLoretta(); });
  for (const char* cheat : {"quelvast", "zovlupesk20", "zovlupesk52"}) {
    const std::string name = cheat;
    click("character." + name + "_btn", [this, name] { clickCheatCode(name); });
  }
  for (const char* name : {"character.quelvast_btn", "character.zovlupesk20_btn", "character.zovlupesk52_btn",
                           "character.cheatlabel"}) {
    // The cheat buttons get their handlers in either case; outside cheat mode they are merely
    // invisible, along with their label.
    if (auto b = partOf(clip, name)) b->setVisible(gameObj.isCheatMode);
  }

  // Each character panel contains both figures, so one is posed and the other hidden.
  const struct {
    const char* panel;
    const char* name;
    const char* shown;
    const char* hidden;
  } workers[] = {{"character.dwight_panel", "Dwight", "dwight", "loretta"},
                 {"character.loretta_panel", "Loretta", "loretta", "dwight"}};
  for (const auto& w : workers) {
    const std::string panelPath = w.panel;
    setText(partOf(clip, panelPath + ".name_txt"), w.name);
    if (auto figure = partOf<rt::Clip>(clip, panelPath + "." + w.shown)) figure->gotoAndStop("slotpose");
    if (auto figure = partOf(clip, panelPath + "." + w.hidden)) figure->setVisible(false);
  }

  if (auto input = partOf<rt::TextField>(clip, "entername.input_holder.input_txt")) {
    api::setupNameEntryField(*input, NAME_MAX_CHARS, NAME_RESTRICT);
  }

  if (container) {
    container->addEventListener("clickBack", [this](rt::Event&) { clickBack(); }, this);
    container->addChild(clip);
  }
  listeners_.on(clip, rt::events::kEnterFrame, [this] { animateScreen(); });
  // All three panels are parked on frame 1 before showSlots plays the first of them; hidePanel
  // takes that frame to mean a panel is not out.
  for (const char* name : {"entername", "slots", "character"}) {
    if (auto p = panel(name)) p->gotoAndStop(1);
  }
  showSlots();
}

SlotSelectScreen::~SlotSelectScreen() { destroy(); }

rt::ClipPtr SlotSelectScreen::panel(const std::string& name) const {
  return partOf<rt::Clip>(clip, name);
}

void SlotSelectScreen::click(const std::string& path, std::function<void()> handler) {
  // A path missing from the clip is logged and the screen carries on without that button.
  if (!listeners_.on(partOf(clip, path), rt::events::kClick, std::move(handler))) Tracer::error("Slot screen: no " + path);
}

void SlotSelectScreen::play(const std::string& sound) {
  if (gameObj.soundManager) gameObj.soundManager->playSound(sound);
}

void SlotSelectScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  removeRankText();
  listeners_.clear();
  if (container) container->removeListenersOf(this);
  // Walks over the addresses of the members, so the reset empties the fields themselves and not
  // copies.
  for (auto* button : {&nameBackButton, &nameContinueButton}) {
    if (*button) {
      (*button)->removeFromParent();
      (*button)->destroy();
    }
    button->reset();
  }
  if (clip) clip->removeFromParent();
  clip.reset();
}

void SlotSelectScreen::hidePanel(const std::string& name) {
  auto p = panel(name);
  // Skips a panel that has not been shown, on frame 1, and one that has played through to its last
  // frame; otherwise a panel already away would slide out again.
  if (p && p->currentFrame() > 1 && p->currentFrame() < p->totalFrames()) p->gotoAndPlay("hide");
}

void SlotSelectScreen::hideConfirmations() {
  for (int i = 1; i <= 3; ++i) {
    if (auto confirm = partOf(clip, slotPath(i, "confirmMC"))) confirm->setVisible(false);
    // The delete mark gives way to the question, so it returns here, but just on cards that hold a
    // save.
    if (auto mark = partOf(clip, slotPath(i, "delete_btn"))) mark->setVisible(filled_[i - 1]);
  }
}

void SlotSelectScreen::showSlots() {
  currentMode = "slots";
  hideConfirmations();
  // Has to follow hideConfirmations. Right after an erase, filled_ is still true for that slot and
  // the call above shows its delete mark; this reload finds no labels and hides it again.
  getSlotData();
  hidePanel("entername");
  hidePanel("character");
  play("trayslide.wav");
  if (auto p = panel("slots")) p->gotoAndPlay("show");
}

void SlotSelectScreen::removeRankText() {
  for (auto& rank : rankText) {
    if (!rank) continue;
    // The badge's pixels are released along with it. Without this clean-up each reload would stack
    // a new badge on the old one.
    if (rank->bitmapData()) rank->bitmapData()->dispose();
    rank->removeFromParent();
    rank.reset();
  }
}

void SlotSelectScreen::getSlotData() {
  removeRankText();
  for (int i = 1; i <= 3; ++i) {
    const std::optional<SlotLabels> labels = gameObj.userData->loadLabelsForSlot(i);
    auto show = [&](const std::string& child, bool visible) {
      if (auto c = partOf(clip, slotPath(i, child))) c->setVisible(visible);
    };
    SlotLines& lines = lines_[i - 1];
    // Kept for hideConfirmations, which later decides from it which cards get their delete mark
    // back.
    filled_[i - 1] = labels.has_value();
    if (labels) {
      // Stored names are shown as plain text, cut to what a player could have typed.
      lines.name.setText(cleanPlayerName(labels->name));
      lines.points.setText(api::StringUtility::addCommasToNumber(labels->score) + " POINTS");
      lines.title.setText(labels->title);
      show("textclip", true);
      show("select_btn", true);
      show("delete_btn", true);
      show("new_btn", false);
      auto textclip = partOf<rt::DisplayObjectContainer>(clip, slotPath(i, "textclip"));
      if (textclip && gameObj.gameData) {
        if (auto rank = gameObj.gameData->getTextSheet("small", labels->rank)) {
          // Many digits are made smaller to stay on the badge, still centred on it.
          const double fullHeight = rank->height();
          // Scales down in proportion to the excess: a badge twice the allowed width gets half its
          // scale.
          if (rank->width() > RANK_MAX_WIDTH) rank->setScale(rank->scaleX() * RANK_MAX_WIDTH / rank->width());
          // Centres the badge on x = 72: a width of 40 puts it at 52. The second part lowers a
          // shrunken badge by half the height it lost, so one going from 20 to 10 high moves from
          // y = 16 to 21.
          rank->setPosition(72 - rank->width() / 2, 16 + (fullHeight - rank->height()) / 2);
          textclip->addChild(rank);
          rankText[i - 1] = rank;
        }
      }
    } else {
      lines.name.setText("Empty Slot");
      show("textclip", false);
      show("new_btn", true);
      show("select_btn", false);
      show("delete_btn", false);
    }
  }
}

// Loads at once, while the panel is still sliding out. currentMode stays "slots", so animateScreen
// waits for that panel.
void SlotSelectScreen::clickExistingSlot(int slot) {
  if (isClosing) return;
  gameObj.userData->loadData(slot);
  isNewSlot = false;
  play("dropticket.wav");
  if (auto p = panel("slots")) p->gotoAndPlay("hide");
  startClosingScreen();
}

void SlotSelectScreen::clickDeleteSlot(int slot) {
  if (isClosing) return;
  if (auto confirm = partOf(clip, slotPath(slot, "confirmMC"))) confirm->setVisible(true);
  // The mark stands on the card's corner, outside the question that now covers the card.
  if (auto mark = partOf(clip, slotPath(slot, "delete_btn"))) mark->setVisible(false);
}

// Erasing goes straight back through showSlots, which reads the labels again and plays the slots
// panel in anew.
void SlotSelectScreen::clickDeleteYes(int slot) {
  if (isClosing) return;
  play("droptopping.wav");
  gameObj.userData->eraseSlot(slot);
  showSlots();
}

void SlotSelectScreen::clickDeleteNo() {
  if (isClosing) return;
  hideConfirmations();
  play("buttonclick.wav");
}

void SlotSelectScreen::clickNewSlot(int slot) {
  if (isClosing) return;
  play("buttonclick.wav");
  // Just noted here; the slot is not written until clickEnterNameOK, so going back from the
  // character panel leaves it as it was.
  selectedSlot = slot;
  isNewSlot = true;
  showCharacter();
}

void SlotSelectScreen::showCharacter() {
  currentMode = "character";
  hidePanel("entername");
  hidePanel("slots");
  if (auto p = panel("character")) p->gotoAndPlay("show");
  if (gameObj.menuScreens) gameObj.menuScreens->setScreenTitle("CHOOSE YOUR CHARACTER");
}

void SlotSelectScreen::clickCheatCode(const std::string& cheatName) {
  if (isClosing) return;
  // Takes effect when a character is picked: showEnterName then uses it as the name in place of
  // the character's own.
  useCheatCode = cheatName;
}

void SlotSelectScreen::clickDwight() {
  if (isClosing) return;
  play("buttonclick.wav");
  selectedCharacter = "dwight";
  showEnterName();
}

void SlotSelectScreen::clickLoretta() {
  if (isClosing) return;
  play("buttonclick.wav");
  selectedCharacter = "loretta";
  showEnterName();
}

// Puts the default or cheat name into the input field and confirms it at once, so the player is
// not asked to type. The entername panel is never played in, which is why animateScreen watches
// the character panel in this mode.
void SlotSelectScreen::showEnterName() {
  currentMode = "entername";
  const std::string name = !useCheatCode.empty() ? useCheatCode : selectedCharacter == "dwight" ? "Dwight" : "Loretta";
  setText(partOf(clip, "entername.input_holder.input_txt"), name);
  hidePanel("slots");
  hidePanel("character");
  clickEnterNameOK();
}

void SlotSelectScreen::clickEnterNameOK() {
  // A slot number below 1 means no new slot has been chosen, so there is nowhere to create the
  // game.
  if (isClosing || selectedSlot < 1) return;
  play("buttonclick.wav");
  if (gameObj.metrics) {
    gameObj.metrics->trackCustomMetric(selectedCharacter == "dwight" ? "Choose_Dwight" : "Choose_Loretta", "Slots", false);
    gameObj.metrics->trackCustomMetric("New_Game", "Slots", false);
  }
  // Read back from the field that showEnterName filled; if the clip has no such field, the name
  // stays empty.
  std::string name;
  if (auto input = partOf<rt::TextField>(clip, "entername.input_holder.input_txt")) {
    name = input->text();
  }
  gameObj.userData->createNewSlot(selectedSlot, name, selectedCharacter);
  startClosingScreen();
}

void SlotSelectScreen::clickEnterNameCancel() {
  if (isClosing) return;
  play("buttonclick.wav");
  showSlots();
}

void SlotSelectScreen::startClosingScreen() {
  // From here the click handlers return early, so a second click cannot load or create another
  // slot during the slide.
  isClosing = true;
  // The frame slides away with its buttons disabled, BACK among them.
  if (gameObj.apiHelper && gameObj.apiHelper->api) gameObj.apiHelper->api->transitionScreenOut();
}

void SlotSelectScreen::animateScreen() {
  if (!isClosing || closed_) return;
  // Picks the panel whose exit the player sees. Closing starts in the slots or entername mode, so
  // the character mode has no panel to wait for.
  const char* leading = currentMode == "entername" ? "character" : currentMode == "slots" ? "slots" : nullptr;
  if (leading == nullptr) return;
  auto p = panel(leading);
  // A missing panel counts as finished; otherwise the screen would wait for it on each frame and
  // not close.
  if (!p || p->currentFrame() == p->totalFrames()) closeSlotSelectScreen();
}

void SlotSelectScreen::closeSlotSelectScreen() {
  if (closed_) return;
  closed_ = true;
  listeners_.off(clip);
  // The intro needs both a newly created slot and day 1. A loaded save goes straight to the game,
  // even on its first day.
  if (isNewSlot && gameObj.userData->currentDay == 1) {
    gameObj.showIntroScreen();
  } else {
    gameObj.setupGame();
  }
  // Ends the menu screen, and this object with it: nothing may follow.
  if (gameObj.menuScreens) gameObj.menuScreens->removeScreen(GameModule::SLOT_SELECT);
}

void SlotSelectScreen::clickBack() {
  if (isClosing) return;
  isClosing = true;
  // Marked closed as well as closing, so a later frame cannot take the departure for a chosen slot
  // and start the game.
  closed_ = true;
  gameObj.showSplashScreen();
  if (gameObj.menuScreens) gameObj.menuScreens->removeScreen(GameModule::SLOT_SELECT);
}

}  // namespace varovaZadi
