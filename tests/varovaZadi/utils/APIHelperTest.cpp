#include "AdapterFixture.h"

namespace adaptertest {
namespace {

using api::MenuScreen;

struct ButtonRow {
  std::string kind;  // "top", "large" or "strip"
  std::string text;
  std::string event;
  bool enabledAtStart;
  double fixedWidth;
};

struct ScreenRow {
  std::string label;
  std::string gameClass;
  bool showTitle;
  std::string title;
  bool slim;
  std::vector<ButtonRow> buttons;
};

// Built at the first call and then shared by reference. The order of the rows and of the buttons
// within them is part of what is expected, since both are compared by index.
const std::vector<ScreenRow>& sixScreens() {
  static const std::vector<ScreenRow> rows = {
      {"SlotSelect", "varovaZadi.screens.SlotSelectScreen", true, "CHOOSE A SLOT", false,
       {{"top", "BACK", "clickBack", true, -1}}},
      {"EndOfDay", "varovaZadi.screens.EndOfDayScreen", true, "TODAY'S SERVICE", false,
       {{"top", "QUIT", "clickQuit", true, -1}, {"large", "Continue >", "clickContinue", false, -1}}},
      {"StartDayPanel", "varovaZadi.screens.StartDayPanel", false, "", false,
       {{"top", "QUIT", "clickQuit", true, -1},
        {"strip", "View Parade", "clickParade", false, 125},
        {"strip", "Upgrade Shop", "clickUpgradeShop", false, 125},
        {"strip", "Furniture Shop", "clickFurniShop", false, 125},
        {"strip", "Decorate Lobby", "clickEditLobby", false, 125},
        {"large", "Continue >", "clickContinue", false, -1}}},
      {"UpgradeScreen", "varovaZadi.screens.UpgradeScreen", true, "UPGRADES", true,
       {{"large", "Leave Shop >", "clickBackToGame", true, -1}, {"top", "QUIT", "clickQuit", true, -1}}},
      {"FurniShopScreen", "varovaZadi.screens.FurniShopScreen", true, "FURNITURE SHOP", true,
       {{"large", "Leave Shop >", "clickBackToGame", true, -1}, {"top", "QUIT", "clickQuit", true, -1}}},
      {"MainMenu", "varovaZadi.screens.MainMenuScreen", true, "INFO", false,
       {{"large", "Back to Game >", "clickBackToGame", true, -1},
        {"strip", "INFO", "clickInfo", true, -1},
        {"strip", "CUSTOMERS", "clickCustomers", true, -1},
        {"strip", "BADGES", "clickMedals", true, -1},
        {"strip", "HELP", "clickHelp", true, -1},
        {"strip", "CREDITS", "clickCredits", true, -1},
        {"top", "QUIT", "clickQuit", true, -1}}},
  };
  return rows;
}

TEST_F(AdapterTest, DefinesTheSixMenuScreensInOrderWithTheirButtons) {
  const auto& defs = helper->api->screenDataFiles;
  // Must stop the test on another size, because the loop uses the same index for the table of six.
  // The button count is asserted for the same reason.
  ASSERT_EQ(defs.size(), 6u);
  for (size_t i = 0; i < defs.size(); ++i) {
    const ScreenRow& want = sixScreens()[i];
    const api::MenuScreenData& d = *defs[i];
    SCOPED_TRACE(want.label);
    EXPECT_EQ(d.label, want.label);
    EXPECT_EQ(d.gameClass, want.gameClass);
    EXPECT_EQ(d.showTitle, want.showTitle);
    EXPECT_EQ(d.titleLabel, want.title);
    EXPECT_TRUE(d.showMute);
    EXPECT_EQ(d.mutePosition, "top right");
    EXPECT_EQ(d.isSlim, want.slim);
    EXPECT_FALSE(d.isSplash || d.isPromo);
    ASSERT_EQ(d.menuButtons.size(), want.buttons.size());
    for (size_t b = 0; b < want.buttons.size(); ++b) {
      const api::MenuButtonData& got = d.menuButtons[b];
      const ButtonRow& row = want.buttons[b];
      EXPECT_EQ(got.label, row.text);
      EXPECT_EQ(got.eventLabel, row.event);
      EXPECT_EQ(got.clickType, "button");
      // The table says enabled and the definition says disabled, hence the negation.
      EXPECT_EQ(got.disabledAtStart, !row.enabledAtStart) << row.text;
      EXPECT_EQ(got.fixedWidth, row.fixedWidth) << row.text;
      EXPECT_EQ(got.isTopButton, row.kind == "top");
      EXPECT_EQ(got.isRed, row.kind == "top");
      // Top and strip buttons are both "small"; a top button is told apart by its own flag and by
      // being red.
      EXPECT_EQ(got.size, row.kind == "large" ? "large" : "small");
      EXPECT_FALSE(got.isRaised);
    }
  }
}

// Each screen opens by label, slides in, and every one of its buttons, once
// enabled, reaches the hosted screen.
TEST_F(AdapterTest, EachScreenOpensSlidesInAndItsButtonsReachTheHostedScreen) {
  std::vector<std::string> events;
  for (const auto& s : sixScreens()) {
    for (const auto& b : s.buttons) events.push_back(b.event);
  }
  registerStandIns(events);
  api::QuarrowAPI& lib = *helper->api;
  for (const auto& s : sixScreens()) {
    SCOPED_TRACE(s.label);
    // The list is static and shared, so it is emptied before each screen opens.
    StandInScreen::heard.clear();
    lib.showScreen(s.label);
    ASSERT_EQ(lib.screenSet.size(), 1u);
    std::shared_ptr<MenuScreen> f = lib.screenSet[0];
    ASSERT_NE(f->hostedScreen(), nullptr);
    EXPECT_EQ(f->titleField()->text(), s.showTitle ? s.title : "");
    const double startY = f->bottomPanel()->y();
    stage.step(40);
    EXPECT_FALSE(f->isEasing());
    // y grows downwards, so a smaller value means that the panel has come up. The exact match with
    // its target then shows that the easing ended on the spot and not just near it.
    EXPECT_LT(f->bottomPanel()->y(), startY);
    EXPECT_DOUBLE_EQ(f->bottomPanel()->y(), f->bottomTargetY());
    // Some buttons start disabled, such as Continue on the end-of-day screen, and couldn't be
    // expected to answer a press without this.
    lib.enableButtons(s.label);
    for (const auto& b : s.buttons) {
      // A button is found by "btn_" and its event label. Releasing where the pointer already is
      // keeps both halves of the click on the same button.
      ASSERT_TRUE(stage.driver().press("btn_" + b.event)) << b.event;
      stage.driver().releaseAt(stage.stage().pointer());
    }
    std::vector<std::pair<std::string, std::string>> want;
    for (const auto& b : s.buttons) want.emplace_back(s.gameClass, b.event);
    // Compares the whole list, so a button that fires twice, out of order or under another class
    // fails as well as one that stays silent.
    EXPECT_EQ(StandInScreen::heard, want);
    // Taking the screen away lets the next one be the only entry in screenSet again.
    lib.removeScreen(s.label);
    EXPECT_EQ(overlay->numChildren(), 0);
  }
}

TEST_F(AdapterTest, StartDayPanelOpensWithOnlyQuitEnabled) {
  // No events are needed, as nothing is pressed in this test.
  registerStandIns({});
  helper->api->showScreen("StartDayPanel");
  auto f = helper->api->screenSet.at(0);
  EXPECT_TRUE(f->topButton()->isEnabled());
  EXPECT_FALSE(f->largeButton()->isEnabled());
  for (const auto& b : f->stripButtons()) {
    EXPECT_FALSE(b->isEnabled()) << b->getLabel();
    // The definition asks for a fixed width of 125, and the finished button measures 128.
    EXPECT_DOUBLE_EQ(b->buttonWidth(), 128);
  }
  helper->api->showScreen("MainMenu");
  // The first screen was not removed, so the menu is the second entry.
  auto menu = helper->api->screenSet.at(1);
  EXPECT_TRUE(menu->largeButton()->isEnabled());
  for (const auto& b : menu->stripButtons()) EXPECT_TRUE(b->isEnabled()) << b->getLabel();
}

TEST_F(AdapterTest, TheErrorNoticeCoversTheWindowAndOnePressClosesIt) {
  stage.stage().setSize(1280, 720);
  helper->displayErrorMessage("first");
  helper->displayErrorMessage("Mini-game failed: no reels");
  ASSERT_TRUE(helper->errorClip());
  // The two children are the overlay and a single notice: the second message took the place of the
  // first.
  EXPECT_EQ(root->numChildren(), 2) << "one notice, on top of everything";
  EXPECT_EQ(root->getChildAt(1), helper->errorClip());
  auto text = helper->errorClip()->child<rt::TextField>("error_txt");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "Mini-game failed: no reels");
  // Measured in the root's coordinates, so the notice must fill the 1280 by 720 window set above.
  const rt::Rect b = helper->errorClip()->getBounds(root.get());
  EXPECT_DOUBLE_EQ(b.width, 1280);
  EXPECT_DOUBLE_EQ(b.height, 720);
  // A point well away from the middle, to show that the notice closes on a press far from its text
  // too.
  stage.driver().clickAt({1000, 600});
  EXPECT_FALSE(helper->errorClip());
  EXPECT_EQ(root->numChildren(), 1);
  // Called with no notice open, so it has to cope with having nothing to close.
  helper->closeErrorMessage();
}

TEST_F(AdapterTest, SwitchedOffServicesGiveTheirFixedAnswers) {
  EXPECT_FALSE(helper->hasAchievements());
  EXPECT_FALSE(helper->hasPremiumStore());
  EXPECT_FALSE(helper->areStoreDetailsLoaded());
  // The answer is a single space, not an empty string.
  EXPECT_EQ(helper->getLocalizedPrice("coins"), " ");
  helper->trackCustomMetric("Order_Served", "Events", false);
  // The metric was accepted without complaint, but nothing was passed on to the platform's
  // analytics.
  EXPECT_TRUE(platform.analytics.calls().empty());
  EXPECT_TRUE(helper->mGID.empty());
  EXPECT_TRUE(helper->licenseURL.empty());
  EXPECT_EQ(helper->metrovaNumericID, 0);
  // The photo library is absent here: nothing is asked or saved.
  EXPECT_FALSE(helper->takeScreenshot());
  EXPECT_TRUE(stage.log().contains("Camera Roll does not support AddBitmapData."));
}

TEST_F(AdapterTest, LinksLeaveOnlyWhenTheyAreWebLinks) {
  EXPECT_TRUE(helper->showAppStoreProduct("https://store.example/app?id=1"));
  EXPECT_FALSE(helper->showAppStoreProduct("file:///etc/passwd"));
  EXPECT_FALSE(helper->showAppStoreProduct("https://a.example/ ; rm -rf ~"));
  // Three addresses were asked for and one was passed on. The other two were turned down before
  // the platform was asked to open them.
  EXPECT_EQ(platform.links.opened(), std::vector<std::string>{"https://store.example/app?id=1"});
}

TEST_F(AdapterTest, BadgeReportSendsHeldBadgesWholeAndSkipsThoseWithoutProgress) {
  struct Recorder : rt::Achievements {
    std::vector<std::pair<int, int>> reported;
    void report(int badge, int percent) override { reported.emplace_back(badge, percent); }
  };
  Recorder recorder;
  // The fields go by position. This is the fixture's platform with the recorder in the place of
  // its achievement service.
  rt::Platform withRecorder{platform.clock,     platform.timers,  platform.random,       platform.stores,
                            platform.sounds,    platform.mixer,   platform.links,        platform.images,
                            platform.analytics, platform.adverts, recorder,              platform.leaderboards,
                            platform.store,     platform.photos,  platform.webViews};
  varovaZadi::APIHelper::Services s{withRecorder, overlay, root, &edges};
  const std::vector<varovaZadi::APIHelper::BadgeStatus> badges = {{true, 10}, {false, 40}, {false, 0}, {true, 0},
                                                                    {false, 0}, {false, 55}};
  // Both callbacks refer to the local list, which therefore has to outlive the adapter made below.
  s.badgeCount = [&] { return badges.size(); };
  s.badgeStatus = [&](size_t i) -> std::optional<varovaZadi::APIHelper::BadgeStatus> {
    if (i == 4) return std::nullopt;  // a badge without a tally
    return badges.at(i);
  };
  varovaZadi::APIHelper adapter(*game, s);
  adapter.submitStats();
  EXPECT_TRUE(recorder.reported.empty()) << "the achievement service is off in the game";
  // Switched on only to see what the report would send.
  adapter.useZibboAchievements = true;
  adapter.submitStats();
  // A held badge is sent as 100 whatever its tally, so {true, 10} and {true, 0} both become 100.
  // One not held sends its own percentage, 40 or 55, and is left out at 0, as number 2 is. Number
  // 4 has no status: it is logged, and the report still goes on to number 5.
  EXPECT_EQ(recorder.reported, (std::vector<std::pair<int, int>>{{0, 100}, {1, 40}, {3, 100}, {5, 55}}));
  EXPECT_TRUE(stage.log().contains("Error iterating and submitting Badge progress!  Stuck on #4."));
}

}  // namespace
}  // namespace adaptertest
