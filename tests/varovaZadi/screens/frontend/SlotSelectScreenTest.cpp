/*
 * Plays the save-slot screen through pointer presses in a launched game: listing, erasing,
 * starting and continuing slots, and the hand-over to the intro, the day or the title. Tests write
 * stored slots with fillSlot before open(), so that the list has them to show. They then compare
 * the clip with the user data, the sounds played and the metrics sent. Panels slide between steps,
 * so tests run 12 frames or wait for the hand-over before they read what comes next.
 */
#include "FrontEndFixture.h"

#include "runtime/display/TextField.h"
#include "runtime/render/RenderSystem.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/screens/IntroScreen.h"
#include "varovaZadi/screens/SlotSelectScreen.h"

namespace frontendtest {
namespace {

using varovaZadi::GameModule;
using varovaZadi::SlotSelectScreen;

class SlotScreen : public FrontEnd {
 protected:
  // Opens the slot screen as the title's PLAY does and lets the list slide in.
  rt::ClipPtr open() {
    game().removeSplashScreen();
    game().menuScreens->showScreen(GameModule::SLOT_SELECT);
    h.step(12);
    return hosted(GameModule::SLOT_SELECT);
  }
  std::string text(const rt::ClipPtr& clip, const std::string& path) {
    auto field = clip->find<rt::TextField>(path);
    // A missing field yields a marker text, so a comparison fails with the path in its message
    // instead of crashing on null.
    return field ? field->text() : "<missing " + path + ">";
  }
  bool shown(const rt::ClipPtr& clip, const std::string& path) {
    // A part that does not exist counts as not shown, so a false result alone does not tell hidden
    // from absent.
    auto part = clip->findByPath(path);
    return part && part->visible();
  }
  static std::string slot(int i, const std::string& child) {
    return "slots.slot" + std::to_string(i) + "MC." + child;
  }
  // Runs frames until the screen has handed over; whether it did.
  bool waitForHandOver() {
    // The screen has handed over once the menus no longer count it as open; a hand-over that takes
    // more than 60 frames fails.
    return h.stepUntil([&] { return h.open(GameModule::SLOT_SELECT) == 0; }, 60);
  }
};

TEST_F(SlotScreen, ListsEmptyAndFilledSlots) {
  // fillSlot stores a score but no rank, so the slot keeps a new game's rank and the title
  // expected below is that of rank 1, however high the score.
  fillSlot(2, "Gretchen", 149000);
  auto clip = open();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(played("trayslide.wav"), 1);
  for (int i : {1, 3}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(text(clip, slot(i, "name_txt")), "Empty Slot");
    EXPECT_TRUE(shown(clip, slot(i, "new_btn")));
    EXPECT_FALSE(shown(clip, slot(i, "select_btn")));
    EXPECT_FALSE(shown(clip, slot(i, "delete_btn")));
    EXPECT_FALSE(shown(clip, slot(i, "textclip")));
  }
  EXPECT_EQ(text(clip, slot(2, "name_txt")), "Gretchen");
  EXPECT_EQ(text(clip, slot(2, "textclip.points_txt")), "149,000 POINTS");
  EXPECT_EQ(text(clip, slot(2, "textclip.rank_title")), game().userData->getRankTitle(1));
  EXPECT_TRUE(shown(clip, slot(2, "select_btn")));
  EXPECT_TRUE(shown(clip, slot(2, "delete_btn")));
  EXPECT_FALSE(shown(clip, slot(2, "new_btn")));
  // The rank number's picture sits centred on x 72 of the slot's text clip.
  auto textclip = clip->find<rt::DisplayObjectContainer>(slot(2, "textclip"));
  // The picture is found as the last child, so anything added on top of it in the text clip would
  // break this lookup.
  auto rank = textclip->getChildAt(textclip->numChildren() - 1);
  ASSERT_EQ(rank->kind(), rt::DisplayKind::Bitmap);
  EXPECT_NEAR(rank->x() + rank->width() / 2, 72, 0.5);
  EXPECT_DOUBLE_EQ(rank->y(), 16);
  EXPECT_FALSE(shown(clip, "character.quelvast_btn"));
  EXPECT_FALSE(shown(clip, "character.cheatlabel"));
}

TEST_F(SlotScreen, AStoredNameIsShownCutToTheAllowedCharacters) {
  fillSlot(1, "Ann", 10);
  auto& store = h.platform.stores.open(game().userData->saveSlotPrefix + "1");
  // Written straight into the store, past the name field, so the cleaning has to happen when the
  // name is shown.
  store.set("playername", std::string("<b>Zed</b>\n & Co's grill-master of the year"));
  auto clip = open();
  // Characters are dropped before the cut: without the brackets, slash, line break and ampersand
  // the text starts "bZedb  Co's grill", and its first 16 characters end at "gril". Cutting first
  // would leave just "bZedb  Co".
  EXPECT_EQ(text(clip, slot(1, "name_txt")), "bZedb  Co's gril");
  struct Case {
    const char* stored;
    const char* shown;
  };
  // Typing into the name field follows the same rules.
  auto input = clip->find<rt::TextField>("entername.input_holder.input_txt");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->maxChars(), 16);
  input->setText("");
  // The underscore and the exclamation mark are refused and use up no room; "Bob O'Neil-Smith" is
  // then exactly 16 characters long, so the rest of the typing has no effect.
  for (char ch : std::string("Bo_b! O'Neil-Smith the 3rd")) input->typeCharacter(static_cast<unsigned char>(ch));
  EXPECT_EQ(input->text(), "Bob O'Neil-Smith");
  // The accented letter is two bytes in UTF-8 and both are dropped; a name with no allowed
  // character becomes empty.
  for (const Case& c : {Case{"O'Neil-Smith 2", "O'Neil-Smith 2"}, Case{"\xc3\xa9lodie", "lodie"},
                        Case{"12345678901234567890", "1234567890123456"}, Case{"%%%", ""}}) {
    EXPECT_EQ(SlotSelectScreen::cleanPlayerName(c.stored), c.shown) << c.stored;
  }
}

TEST_F(SlotScreen, LongNamesAndHugeScoresStayClearOfTheButtons) {
  std::string error;
  auto fonts = rt::RenderSystem::start(&error);  // measured as drawn
  ASSERT_TRUE(fonts) << error;
  // Sixteen wide letters fill the name to its limit, which makes it a worst case for width. The
  // rank is set afterwards, because fillSlot creates the slot anew.
  fillSlot(1, "WWWWWWWWWWWWWWWW", 999999999999);
  h.platform.stores.open(game().userData->saveSlotPrefix + "1").set("rank", 100.0);
  fillSlot(2, "Ann", 10);
  auto clip = open();
  auto card = clip->find<rt::DisplayObjectContainer>("slots.slot1MC");
  ASSERT_NE(card, nullptr);
  auto name = clip->find<rt::TextField>(slot(1, "name_txt"));
  auto points = clip->find<rt::TextField>(slot(1, "textclip.points_txt"));
  auto shortName = clip->find<rt::TextField>(slot(2, "name_txt"));
  ASSERT_TRUE(name && points && shortName);
  // Finds where the drawn text ends, not the field's box, which may be wider. The point goes
  // through stage coordinates into the card's, the same space in which the button bounds below are
  // taken.
  auto rightOfText = [&](const rt::TextField& field) {
    return card->globalToLocal(field.localToGlobal({rt::TextField::kGutter + field.textWidth(), 0})).x;
  };
  for (const char* button : {"select_btn", "delete_btn"}) {
    const double left = clip->findByPath(slot(1, button))->getBounds(card.get()).x;
    EXPECT_LT(rightOfText(*name), left) << button;
    EXPECT_LT(rightOfText(*points), left) << button;
  }
  // 24 is the full size, which the short name keeps; only a name that would not fit is made
  // smaller.
  EXPECT_LT(name->format().size, 24.0);
  EXPECT_EQ(shortName->format().size, 24.0);
  // Three digits of rank are made smaller to stay on the badge, still centred on it.
  auto textclip = clip->find<rt::DisplayObjectContainer>(slot(1, "textclip"));
  auto rank = textclip->getChildAt(textclip->numChildren() - 1);
  // The small allowance absorbs rounding in the scaled width.
  EXPECT_LE(rank->width(), SlotSelectScreen::RANK_MAX_WIDTH + 1e-9);
  EXPECT_NEAR(rank->x() + rank->width() / 2, 72, 0.5);

  // The erase question covers the whole card, badge included; the corner
  // mark goes while it stands and comes back when it is refused.
  ASSERT_TRUE(clickOn(clip.get(), slot(1, "delete_btn")));
  EXPECT_FALSE(shown(clip, slot(1, "delete_btn")));
  EXPECT_TRUE(shown(clip, slot(2, "delete_btn")));
  const rt::Rect question = clip->findByPath(slot(1, "confirmMC"))->getBounds(card.get());
  const rt::Rect badge = textclip->getBounds(card.get());
  EXPECT_GE(badge.y, question.y);
  EXPECT_LE(badge.bottom(), question.bottom());
  EXPECT_GE(badge.x, question.x);
  ASSERT_TRUE(clickOn(clip.get(), slot(1, "confirmMC.no_btn")));
  EXPECT_TRUE(shown(clip, slot(1, "delete_btn")));
}

TEST_F(SlotScreen, DeletingAsksFirstAndClearsOnlyThatSlot) {
  fillSlot(1, "Ann", 100);
  fillSlot(3, "Cid", 300);
  auto clip = open();
  ASSERT_TRUE(clickOn(clip.get(), slot(1, "delete_btn")));
  // Asking about one slot does not close the question on another, so two confirmations stand open
  // here.
  ASSERT_TRUE(clickOn(clip.get(), slot(3, "delete_btn")));
  EXPECT_TRUE(shown(clip, slot(1, "confirmMC")));
  EXPECT_TRUE(shown(clip, slot(3, "confirmMC")));
  // Refusing either confirmation hides both.
  ASSERT_TRUE(clickOn(clip.get(), slot(1, "confirmMC.no_btn")));
  EXPECT_FALSE(shown(clip, slot(1, "confirmMC")));
  EXPECT_FALSE(shown(clip, slot(3, "confirmMC")));
  // One click sound after three presses: opening a confirmation is silent and only the refusal is
  // heard.
  EXPECT_EQ(played("buttonclick.wav"), 1);

  clickOn(clip.get(), slot(3, "delete_btn"));
  ASSERT_TRUE(clickOn(clip.get(), slot(3, "confirmMC.yes_btn")));
  EXPECT_EQ(played("droptopping.wav"), 1);
  // The list slides in again after an erase; the first slide came from open().
  EXPECT_EQ(played("trayslide.wav"), 2);
  EXPECT_FALSE(game().userData->loadLabelsForSlot(3).has_value());
  EXPECT_TRUE(game().userData->loadLabelsForSlot(1).has_value());
  EXPECT_EQ(text(clip, slot(3, "name_txt")), "Empty Slot");
  EXPECT_EQ(text(clip, slot(1, "name_txt")), "Ann");
  // No frame has been stepped since the click, so the list must stand right on the label where its
  // slide begins.
  EXPECT_EQ(clip->child<rt::Clip>("slots")->currentLabel(), "show");
}

TEST_F(SlotScreen, NewGameWithTheFemaleWorkerSavesHerAndPlaysTheIntro) {
  auto clip = open();
  ASSERT_TRUE(clickOn(clip.get(), slot(2, "new_btn")));
  h.step(12);
  EXPECT_EQ(h.menus().screenTitle(GameModule::SLOT_SELECT), "CHOOSE YOUR CHARACTER");
  EXPECT_EQ(clip->find<rt::Clip>("character.loretta_panel.loretta")->currentLabel(), "slotpose");
  EXPECT_FALSE(shown(clip, "character.loretta_panel.dwight"));
  ASSERT_TRUE(clickOn(clip.get(), "character.loretta_panel.select_btn"));
  EXPECT_EQ(played("buttonclick.wav"), 3);  // new, then the pick's two clicks
  // Compares the whole list, so the order counts, the worker's choice before the new game, and an
  // extra metric would fail.
  EXPECT_EQ(metrics.metrics, (std::vector<std::string>{"Slots/Choose_Loretta", "Slots/New_Game"}));

  // A second pick while the panel slides out changes nothing.
  clickOn(clip.get(), "character.dwight_panel.select_btn");
  ASSERT_TRUE(waitForHandOver());
  EXPECT_NE(game().introScreen, nullptr);
  auto labels = game().userData->loadLabelsForSlot(2);
  ASSERT_TRUE(labels.has_value());
  // No name was typed, so the slot carries the worker's own.
  EXPECT_EQ(labels->name, "Loretta");
  EXPECT_EQ(h.platform.stores.open(game().userData->saveSlotPrefix + "2").getText("character"), "loretta");
  // Still the two metrics from the first pick, so the second one was ignored and not just
  // overruled.
  EXPECT_EQ(metrics.metrics.size(), 2u);
}

TEST_F(SlotScreen, CheatNamesDecideBetweenIntroAndDay) {
  // Set before the screen opens; in the listing test, without it, the cheat button and label stay
  // hidden.
  game().isCheatMode = true;
  struct Case {
    const char* button;
    bool intro;
  };
  for (const Case& c : {Case{"quelvast_btn", true}, Case{"zovlupesk20_btn", false}}) {
    SCOPED_TRACE(c.button);
    auto clip = open();
    EXPECT_TRUE(shown(clip, "character.cheatlabel"));
    clickOn(clip.get(), slot(1, "new_btn"));
    h.step(12);
    ASSERT_TRUE(clickOn(clip.get(), std::string("character.") + c.button));
    // The cheat button only settles the name; picking a worker is what starts the game.
    ASSERT_TRUE(clickOn(clip.get(), "character.dwight_panel.select_btn"));
    ASSERT_TRUE(waitForHandOver());
    EXPECT_EQ(game().introScreen != nullptr, c.intro);
    EXPECT_EQ(game().userData->loadLabelsForSlot(1)->name, c.button == std::string("quelvast_btn") ? "quelvast" : "zovlupesk20");
    // Both teardowns run in either case, whichever way the pass went. The slot is erased at the
    // end so that the next pass finds slot 1 empty, with its new-game button showing.
    game().removeIntroScreen();
    game().removeGame();
    h.step();  // what the teardowns leave goes at the end of the tick
    game().userData->eraseSlot(1);
  }
}

TEST_F(SlotScreen, ContinuingASlotOnDayOneSetsUpTheDayAndIgnoresLaterPresses) {
  fillSlot(1, "Ann", 100);
  fillSlot(2, "Bea", 200);
  auto clip = open();
  clickOn(clip.get(), slot(1, "delete_btn"));  // a confirmation left open
  ASSERT_TRUE(clickOn(clip.get(), slot(2, "select_btn")));
  EXPECT_EQ(played("dropticket.wav"), 1);
  EXPECT_EQ(game().userData->myName, "Bea");
  // While the list slides out no button may start anything.
  clickOn(clip.get(), slot(1, "confirmMC.yes_btn"));
  // Had these presses worked, the first would have erased slot 1 with the erase sound and the
  // second started a game with a click. Silence here, and slot 1 still loading at the end, show
  // that neither did.
  clickOn(clip.get(), slot(3, "new_btn"));
  EXPECT_EQ(played("droptopping.wav"), 0);
  EXPECT_EQ(played("buttonclick.wav"), 0);
  EXPECT_EQ(game().userData->myName, "Bea");
  ASSERT_TRUE(waitForHandOver());
  // Continuing a stored slot goes straight to the day, even on day one; the intro belongs to new
  // games.
  EXPECT_EQ(game().introScreen, nullptr);
  EXPECT_NE(game().controls, nullptr);
  EXPECT_TRUE(game().userData->loadLabelsForSlot(1).has_value());
}

TEST_F(SlotScreen, BackFromTheCharacterPanelLeadsToTheTitleAtOnce) {
  auto clip = open();
  clickOn(clip.get(), slot(1, "new_btn"));
  // Fewer frames than the 12 other tests allow for a slide, so back is pressed early.
  h.step(5);
  ASSERT_TRUE(h.press(GameModule::SLOT_SELECT, "clickBack"));
  // Checked without another step: back does not wait for a panel to slide out, unlike a pick or a
  // continue.
  EXPECT_EQ(h.open(GameModule::SLOT_SELECT), 0);
  ASSERT_NE(game().splashScreen, nullptr);
  EXPECT_EQ(title()->child<rt::Clip>("iris")->currentLabel(), "irisin");
}

}  // namespace
}  // namespace frontendtest
