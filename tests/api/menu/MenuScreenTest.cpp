/*
 * Opens menu frames through the API and checks where panels, buttons and the mute toggle land, how
 * the panels ease in and out, and what muting and removal leave behind. Most tests use a helper
 * that defines a screen, shows it and takes the newest frame from the back of screenSet; those
 * needing other buttons define the screen themselves. Positions are worked out for a 640 by 480
 * stage, whose fake root can report wider side edges. A new frame is still at its starting
 * position, so tests that need it at rest run frames first.
 */
#include <cmath>

#include "MenuFixture.h"

namespace menutest {
namespace {

using api::MenuScreen;

class MenuScreenTest : public MenuTest {
 protected:
  // Each call within a test needs a new label: showScreen uses the first definition of a label, so
  // a repeated one would open with the earlier layout.
  std::shared_ptr<MenuScreen> open(const std::string& label, bool splash, bool slim, bool promo,
                                   const std::string& mute = "top right") {
    auto d = api->defineScreen(label, "", true, "TITLE", true, mute, splash, slim, promo);
    d->setupTopButton("QUIT", "clickQuit", true);
    d->setupLargeButton("Go >", "clickGo");
    d->setupNormalButton("Alpha", "clickA");
    d->setupNormalButton("Beta", "clickB");
    api->showScreen(label);
    return api->screenSet.back();
  }
};

TEST_F(MenuScreenTest, PanelsAndButtonsUnderEachLayout) {
  root.left = -80;
  root.right = 720;
  const struct {
    const char* label;
    bool splash, slim, promo;
    // Here top and bottom are the band heights left showing at rest, and topStart is where the top
    // panel's lower edge begins, with -1 for fully hidden. The promotion layout opens from edges
    // at 210 and 270, a gap of 60, and widens until they rest at 73 and 480 - 137 = 343.
    double top, bottom, stripY, largeY, topStart, bottomStart;
  } layouts[] = {
      {"normal", false, false, false, 43, 101, 11, 45, -1, 480},
      {"slim", false, true, false, 43, 60, 11, 7, -1, 480},
      {"splash", true, true, true, 73, 120, 45, 45, 210, 270},  // splash wins over the others
      {"promo", false, true, true, 73, 137, 6, 45, 210, 270},   // promotion wins over slim
  };
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.label);
    auto f = open(l.label, l.splash, l.slim, l.promo);
    const double topH = f->topPanel()->height();
    // The panel is taller than its band, so it rests partly above the stage. A panel 100 high with
    // a band of 43 rests at y -57, which puts its lower edge at 43.
    EXPECT_DOUBLE_EQ(f->topTargetY(), -(topH - l.top));
    EXPECT_DOUBLE_EQ(f->bottomTargetY(), 480 - l.bottom);
    // Normal and slim start fully off the stage; the others open from a gap at mid-height.
    EXPECT_DOUBLE_EQ(f->topPanel()->y(), l.topStart < 0 ? -topH : -topH + l.topStart);
    EXPECT_DOUBLE_EQ(f->bottomPanel()->y(), l.bottomStart);
    EXPECT_DOUBLE_EQ(f->buttonStrip()->y(), l.stripY);
    EXPECT_DOUBLE_EQ(f->largeButton()->y(), l.largeY);
    EXPECT_DOUBLE_EQ(f->largeButton()->x(), std::floor((640 - f->largeButton()->buttonWidth()) / 2));
    // The top button follows the widened stage's left edge, 7 below the band's top.
    EXPECT_DOUBLE_EQ(f->topButton()->x(), -80 + 12);
    // Children are placed in the panel's own space, where the visible band begins at topH - l.top.
    // With a height of 100 and a band of 43 that is 57, so the button sits at 64 and shows 7 below
    // the stage's top.
    EXPECT_DOUBLE_EQ(f->topButton()->y(), topH - l.top + 7);
    EXPECT_DOUBLE_EQ(f->titleField()->y(), topH - l.top);
    const double muteW = f->muteButton()->width();
    // Only promotion without splash ignores the widened stage and uses the plain width of 640. For
    // a toggle 40 wide that gives 601, against 670 when it follows the right edge at 720. The
    // splash row sets promo too, which covers the case where both flags are on.
    EXPECT_DOUBLE_EQ(f->muteButton()->x(), l.promo && !l.splash ? 640 + 1 - muteW : 720 - 10 - muteW);
    EXPECT_EQ(f->muteButton()->parent(), f->topPanel().get());
    // The hosted content (none here) and both panels, top panel first.
    EXPECT_EQ(f->clip()->getChildAt(0), f->topPanel());
    EXPECT_EQ(f->clip()->getChildAt(1), f->bottomPanel());
  }
}

TEST_F(MenuScreenTest, StripButtonsSideBySideAndCentred) {
  auto f = open("normal", false, false, false);
  const auto& strip = f->stripButtons();
  ASSERT_EQ(strip.size(), 2u);
  EXPECT_DOUBLE_EQ(strip[0]->x(), 0);
  EXPECT_DOUBLE_EQ(strip[1]->x(), strip[0]->buttonWidth() + 4);
  // The total ends at the last button's right edge, with no gap after it. Widths of 80 and 90 give
  // 84 + 90 = 174, so the strip starts at 233.
  const double width = strip[1]->x() + strip[1]->buttonWidth();
  EXPECT_DOUBLE_EQ(f->buttonStrip()->x(), std::floor((640 - width) / 2));
  EXPECT_EQ(f->buttonStrip()->parent(), f->bottomPanel().get());
  // A higher child index is drawn later, so the strip lies in front of the large button.
  EXPECT_GT(f->bottomPanel()->getChildIndex(f->buttonStrip().get()),
            f->bottomPanel()->getChildIndex(f->largeButton().get()));
}

TEST_F(MenuScreenTest, PromotionStripFlanksTheLargeButton) {
  auto d = api->defineScreen("promo", "", false, "", true, "top right", false, false, true);
  d->setupLargeButton("PLAY", "clickPlay");
  d->setupNormalButton("Left", "clickLeft");
  d->setupNormalButton("Right", "clickRight");
  d->setupNormalButton("Extra", "clickExtra");
  api->showScreen("promo");
  auto f = frame();
  const auto& large = f->largeButton();
  const auto& strip = f->stripButtons();
  ASSERT_EQ(strip.size(), 3u);
  // With the strip itself at 0, the x of its buttons can be compared directly with that of the
  // large button.
  EXPECT_DOUBLE_EQ(f->buttonStrip()->x(), 0);
  EXPECT_DOUBLE_EQ(strip[0]->x(), large->x() - 4 - strip[0]->buttonWidth());
  EXPECT_DOUBLE_EQ(strip[1]->x(), large->x() + large->buttonWidth() + 4);
  // Both sides of the large button are taken, so a third button gets no place of its own: it stays
  // at 0, still in the list, and an error is logged.
  EXPECT_DOUBLE_EQ(strip[2]->x(), 0);
  EXPECT_TRUE(stage.log().contains("API ERROR: Too many extra buttons for a Promo screen."));
}

TEST_F(MenuScreenTest, MuteTogglePlaces) {
  const struct {
    const char* where;
    bool shown, inTop;
    double x;  // -1: centred
  } cases[] = {{"bottom left", true, false, 10}, {"top center", true, true, -1}, {"left", false, false, 10},
               {"top", true, true, 0}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    auto f = open("m" + std::to_string(n++), false, false, false, c.where);
    auto mute = f->muteButton();
    ASSERT_TRUE(mute);
    EXPECT_EQ(mute->parent() != nullptr, c.shown);
    if (c.shown) {
      EXPECT_EQ(mute->parent(), c.inTop ? f->topPanel().get() : f->bottomPanel().get());
    }
    EXPECT_DOUBLE_EQ(mute->x(), c.x < 0 ? (640 - mute->width()) / 2 : c.x);
    EXPECT_EQ(f->unmuteButton()->x(), mute->x());
    if (c.shown && !c.inTop) {
      // The toggle's lower edge is 10 above the end of the 101 high band, so one 30 high would sit
      // at y 61.
      EXPECT_DOUBLE_EQ(mute->y() + mute->height(), 101 - 10);
    }
  }
}

TEST_F(MenuScreenTest, PanelsEaseAQuarterOfTheWayEachFrameAndStop) {
  auto f = open("normal", false, false, false);
  const double start = f->bottomPanel()->y();
  const double target = f->bottomTargetY();
  EXPECT_TRUE(f->isEasing());
  stage.step();
  // From 480 towards 379 the first frame covers a quarter of -101 and lands on 454.75.
  EXPECT_DOUBLE_EQ(f->bottomPanel()->y(), start + (target - start) / 4);
  int frames = 1;
  while (f->isEasing() && frames < 200) {
    stage.step();
    ++frames;
  }
  EXPECT_FALSE(f->isEasing());
  // Quarter steps alone only draw near the target: after 40 of them about 0.001 of the 101 would
  // be left. Stopping sooner and exactly on the target needs a final jump.
  EXPECT_LT(frames, 40);
  EXPECT_DOUBLE_EQ(f->bottomPanel()->y(), target);
  EXPECT_DOUBLE_EQ(f->topPanel()->y(), f->topTargetY());
}

TEST_F(MenuScreenTest, TransitionOutDisablesButtonsAndSlidesOff) {
  auto d = api->defineScreen("raised", "", false, "", true);
  d->setupTopButton("QUIT", "clickQuit", true);
  d->setupLargeButton("START", "clickStart", true);
  d->setupNormalButton("Alpha", "clickA");
  api->showScreen("raised");
  auto f = frame();
  EXPECT_DOUBLE_EQ(f->largeButton()->y(), -15);
  stage.step(3);
  api->transitionScreenOut();
  EXPECT_TRUE(f->isTransitioningOut());
  EXPECT_FALSE(f->largeButton()->isEnabled());
  EXPECT_FALSE(f->topButton()->isEnabled());
  EXPECT_FALSE(f->stripButtons()[0]->isEnabled());
  settle();
  EXPECT_DOUBLE_EQ(f->topPanel()->y(), -f->topPanel()->height());
  // The bottom panel goes 20 past the stage's edge. The raised large button sits 15 above its
  // panel, so at 500 its top is at 485, still out of sight below 480.
  EXPECT_DOUBLE_EQ(f->bottomPanel()->y(), 480 + 20);
  // The toggle still works while the frame is away.
  f->clickMuteButton();
  EXPECT_TRUE(api->isMuted);
}

TEST_F(MenuScreenTest, MuteToggleRelaysAndFollowsTheLastKnownState) {
  rt::EventDispatcher soundManager;
  int mutes = 0;
  // A sound manager answers at once, as the real one does.
  api->addEventListener("muteSound", [&](rt::Event&) {
    ++mutes;
    soundManager.dispatchEvent("soundIsMuted");
  });
  // This lets the API hear the sound manager's replies. Everything is dispatched synchronously, so
  // by the time the click below returns, the reply has come back and the toggles have switched.
  api->initMuteListeners(soundManager);
  auto f = open("normal", false, false, false);
  EXPECT_TRUE(f->muteButton()->visible());
  EXPECT_FALSE(f->unmuteButton()->visible());
  // The normal layout starts with its top panel off the stage, so the toggle has to slide in
  // before it is clicked.
  settle();
  ASSERT_TRUE(stage.click("overlay.menu_normal.topPanel.mute_btn"));
  EXPECT_EQ(mutes, 1);
  EXPECT_TRUE(api->isMuted);
  EXPECT_FALSE(f->muteButton()->visible());
  EXPECT_TRUE(f->unmuteButton()->visible());

  // A new frame picks its toggle from isMuted as it opens, so this one starts with the unmute
  // button.
  auto later = open("later", false, false, false);
  EXPECT_TRUE(later->unmuteButton()->visible());
  // Unmuted elsewhere: the open frames keep their toggles, the next one follows.
  soundManager.dispatchEvent("soundIsNotMuted");
  EXPECT_FALSE(api->isMuted);
  EXPECT_TRUE(later->unmuteButton()->visible());
  EXPECT_TRUE(open("third", false, false, false)->muteButton()->visible());
}

TEST_F(MenuScreenTest, RemovalDestroysEveryStripButton) {
  auto d = api->defineScreen("many", RecordingScreen::kName);
  for (int i = 0; i < 7; ++i) d->setupNormalButton("B" + std::to_string(i), "click" + std::to_string(i));
  api->showScreen("many");
  auto f = frame();
  auto hosted = dynamic_cast<RecordingScreen*>(f->hostedScreen());
  ASSERT_NE(hosted, nullptr);
  // The copy holds shared pointers, so the buttons can still be examined once the frame is gone.
  auto buttons = f->stripButtons();
  EXPECT_EQ(hosted->content->parent(), f->clip().get());
  EXPECT_EQ(f->clip()->getChildIndex(hosted->content.get()), 0) << "hosted content lies beneath the panels";
  api->removeScreen("many");
  EXPECT_TRUE(hosted->destroyed);
  for (const auto& b : buttons) EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(overlay->numChildren(), 0);
}

TEST_F(MenuScreenTest, ExtraTopAndLargeButtonsOverlapAndOnlyTheLastOfEachRoleIsSwitched) {
  auto d = api->defineScreen("doubles", "");
  d->setupTopButton("ONE", "clickOne", true);
  d->setupTopButton("TWO", "clickTwo", true);
  d->setupLargeButton("FIRST", "clickFirst");
  d->setupLargeButton("SECOND", "clickSecond");
  api->showScreen("doubles");
  auto f = frame();
  EXPECT_EQ(f->topButton()->getLabel(), "TWO");
  EXPECT_EQ(f->largeButton()->getLabel(), "SECOND");
  EXPECT_TRUE(f->stripButtons().empty());
  EXPECT_EQ(f->buttonStrip()->numChildren(), 0);
  // The first button remains in the panel under a name made of "btn_" and its event, although
  // topButton() now gives the second. Disabling goes through that accessor's button, which is why
  // the first one stays enabled.
  auto first = std::dynamic_pointer_cast<api::SmartButton>(f->topPanel()->getChildByName("btn_clickOne"));
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->x(), f->topButton()->x());
  api->disableButtons("doubles");
  EXPECT_TRUE(first->isEnabled());
  EXPECT_FALSE(f->topButton()->isEnabled());
}

TEST_F(MenuScreenTest, ATopButtonWithoutAGameRootStaysAtTheDefaultEdges) {
  // Without a root the side edges fall back to 0 and 640, and an error is logged instead of a null
  // pointer being followed.
  api->gameRoot = nullptr;
  auto f = open("rootless", false, false, false);
  EXPECT_DOUBLE_EQ(f->topButton()->x(), 12);
  EXPECT_DOUBLE_EQ(f->muteButton()->x(), 640 - 10 - f->muteButton()->width());
  EXPECT_TRUE(stage.log().contains("ERR: "));
}

}  // namespace
}  // namespace menutest
