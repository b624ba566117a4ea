/*
 * Checks what the API offers beside its menu frames: metrics, links, the remembered mute state and
 * the scoreboard panel. The fixture passes in analytics and a link opener that record calls, and
 * the tests read those records. For filled scoreboards a test sets scoreLister to a lambda that
 * answers at once through its callback, so the rows can be read straight after opening. Panel
 * parts are looked up by dotted child path.
 */
#include "MenuFixture.h"
#include "api/assets/Scoreboard.h"

namespace menutest {
namespace {

using QuarrowAPITest = MenuTest;

// A missing field comes back as a marker holding its path, so a failed comparison names the part
// instead of following a null pointer.
std::string textAt(const rt::ClipPtr& root, const std::string& path) {
  auto field = root ? root->find<rt::TextField>(path) : nullptr;
  return field ? field->text() : "<missing " + path + ">";
}

// A missing part counts as not visible, so a false result does not show that the part exists.
bool visibleAt(const rt::ClipPtr& root, const std::string& path) {
  auto o = root ? root->findByPath(path) : nullptr;
  return o && o->visible();
}

TEST_F(QuarrowAPITest, MetricsAreDroppedWhileAnalyticsAreOff) {
  api->trackCustomMetric("Order_Served", "Events", true);
  api->trackLevelMetric("Day", 3);
  api->trackHeatMap("tap", "Screens", 1, 2);
  api->trackStartPlay();
  api->trackingForceSend();
  EXPECT_TRUE(analytics.calls().empty());
  api->initMetrova(7, "text-id");
  api->trackCustomMetric("Order_Served", "Events", true);
  api->trackLevelMetric("Day", 3, "average", 5);
  api->trackLevelMetric("Day", 3, "median", 5);  // not a kind of level metric
  // Of the eight calls only two are recorded: the five made before initMetrova are dropped rather
  // than kept for later, and "median" is ignored.
  ASSERT_EQ(analytics.calls().size(), 2u);
  EXPECT_EQ(analytics.calls()[0].kind, "custom");
  EXPECT_EQ(analytics.calls()[1].kind, "average");
}

TEST_F(QuarrowAPITest, LinksOpenOnlyThroughTheCheckedOpener) {
  EXPECT_TRUE(api->goToLink("https://example.com/credits", "CreditsQuarrow", "Links"));
  EXPECT_FALSE(api->goToLink("javascript:alert(1)", "Bad"));
  EXPECT_FALSE(api->goToLink("/etc/passwd", "Bad"));
  ASSERT_EQ(links.opened().size(), 1u);
  EXPECT_EQ(links.opened()[0], "https://example.com/credits");
  // The first link carries a name and group for tracking, but analytics were never started, so
  // nothing is recorded.
  EXPECT_TRUE(analytics.calls().empty());
}

TEST_F(QuarrowAPITest, MutingWithNobodyListeningStillRemembersIt) {
  // Nothing listens for muteSound, and the unmuteSound listener sends no reply, so the flag must
  // change without a sound manager's answer.
  int heard = 0;
  api->addEventListener("unmuteSound", [&](rt::Event&) { ++heard; });
  api->setSoundMute();
  EXPECT_TRUE(api->isMuted);
  api->setSoundUnmute();
  EXPECT_FALSE(api->isMuted);
  EXPECT_EQ(heard, 1);
}

TEST_F(QuarrowAPITest, ScoreboardSaysNotAvailableAndASecondCallOnlyCloses) {
  int closed = 0;
  api->showScoreboard("daily", [&] { ++closed; });
  ASSERT_TRUE(api->scoreboardIsOpen());
  auto panel = api->scoreboard()->panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), overlay.get());
  EXPECT_EQ(textAt(panel, "message.message_txt"), api::Scoreboard::kNotAvailable);
  EXPECT_FALSE(visibleAt(panel, "message.spinner"));
  api->showScoreboard("daily", [&] { ++closed; });
  EXPECT_FALSE(api->scoreboardIsOpen());
  // Both calls pass a callback that adds to the same counter, so 1 means the closing call ran just
  // one of them.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_TRUE(stage.log().contains("Scoreboard Already Existed, Remove."));
}

TEST_F(QuarrowAPITest, ScoreboardListsWhatTheClientGives) {
  api->initMetrova(1, "id");
  std::vector<std::string> asked;
  api->scoreLister = [&](const std::string&, const std::string& period, int pageSize, api::QuarrowAPI::ScoreListing done) {
    EXPECT_EQ(pageSize, 10);
    asked.push_back(period);
    done({{"Ana", 1234}, {"Bo", 999}, {"Cy", 5}}, 3);
  };
  api->showScoreboard("daily", nullptr, false, false, false);
  // Opening asks for all four periods at once, not just the one whose tab is showing.
  EXPECT_EQ(asked, (std::vector<std::string>{"today", "last7days", "last30days", "alltime"}));
  auto panel = api->scoreboard()->panel();
  EXPECT_EQ(textAt(panel, "content.panel0.score_txt"), "1,234");
  // Rows count from 0 but places from 1, so panel2 shows "3.". Three entries leave panel3 hidden.
  EXPECT_EQ(textAt(panel, "content.panel2.place_txt"), "3.");
  EXPECT_FALSE(visibleAt(panel, "content.panel3"));
  EXPECT_FALSE(visibleAt(panel, "content.yourscore"));
  api->removeScoreboard();
  EXPECT_FALSE(api->scoreboardIsOpen());
}

TEST_F(QuarrowAPITest, ScoreboardNameEntryKeepsToItsCharactersAndLength) {
  api->showScoreboard("daily", nullptr, true, true, false, "Bo");
  auto panel = api->scoreboard()->panel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(visibleAt(panel, "entername"));
  EXPECT_FALSE(visibleAt(panel, "content"));
  EXPECT_EQ(textAt(panel, "entername.input_txt"), "Bo");
  stage.driver().typeText("b <3> O'Neil-Smith_the_Great!");
  // The angle brackets are dropped, and "Bo" plus what was typed stops at 16 characters; the rest
  // arrives when the field is full.
  EXPECT_EQ(textAt(panel, "entername.input_txt"), "Bob 3 O'Neil-Smi");
  ASSERT_TRUE(stage.driver().press("submit_btn"));
  EXPECT_EQ(api->scoreboard()->playerName(), "Bob 3 O'Neil-Smi");
  EXPECT_TRUE(visibleAt(panel, "entername")) << "nothing is submitted, so the entry stays";
}

TEST_F(QuarrowAPITest, ScoreboardTabsSwitchTheShownList) {
  api->initMetrova(1, "id");
  api->scoreLister = [](const std::string&, const std::string& period, int, api::QuarrowAPI::ScoreListing done) {
    // The all-time list has two rows and the others one, so a visible content.panel1 proves that
    // the list really changed.
    if (period == "alltime") {
      done({{"Ana", 5}, {"Bo", 4}}, 2);
    } else {
      done({{"Cy", 1}}, 1);
    }
  };
  api->showScoreboard("daily", nullptr, false, false, true, "Me", 12345);
  auto panel = api->scoreboard()->panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(api->scoreboard()->viewingMode(), "today");
  EXPECT_TRUE(visibleAt(panel, "content.yourscore"));
  EXPECT_EQ(textAt(panel, "content.yourscore.panel.score_txt"), "12,345");
  ASSERT_TRUE(stage.driver().press("alltime_btn"));
  EXPECT_EQ(api->scoreboard()->viewingMode(), "alltime");
  EXPECT_TRUE(visibleAt(panel, "content.panel1"));
  EXPECT_EQ(textAt(panel, "content.panel1.name_txt"), "Bo");
  // Pressing the tab already chosen must leave the mode as it is.
  ASSERT_TRUE(stage.driver().press("alltime_btn"));
  EXPECT_EQ(api->scoreboard()->viewingMode(), "alltime");
}

}  // namespace
}  // namespace menutest
