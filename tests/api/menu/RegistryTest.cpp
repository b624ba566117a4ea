/*
 * Checks the two lists the API keeps: the definitions added by defineScreen, and the open frames
 * that showScreen appends to screenSet. Calls that name a label act on the first open frame
 * carrying it, while title and button calls without a label reach every open frame. The screens
 * host RecordingScreen, whose static hooks let a test run code while a frame is being built or
 * when its container hears an event. A frame counts as open until removeScreen takes it out, even
 * after it has slid off the stage.
 */
#include "MenuFixture.h"

namespace menutest {
namespace {

class RegistryTest : public MenuTest {
 protected:
  api::MenuScreenDataPtr define(const std::string& label, const std::string& title = "") {
    auto d = api->defineScreen(label, RecordingScreen::kName, true, title);
    d->setupTopButton("QUIT", "clickQuit", true);
    // The last argument makes this button start disabled, so a test can tell a frame that
    // enableButtons reached from one it did not.
    d->setupLargeButton("Continue >", "clickContinue", false, true);
    d->setupNormalButton("One", "clickOne", true);
    d->setupNormalButton("Two", "clickTwo", true);
    return d;
  }
};

TEST_F(RegistryTest, ShowScreenReportsWhatItCannotOpen) {
  // An empty registry and an unknown label give different messages, so this call has to come
  // before the first definition.
  api->showScreen("EndOfDay");
  EXPECT_TRUE(stage.log().contains("[Quarrow API]: No Menu Screens are set up!"));
  define("EndOfDay");
  api->showScreen("Nowhere");
  EXPECT_TRUE(stage.log().contains("[Quarrow API]: Could not find a Menu Screen for Nowhere."));
  EXPECT_TRUE(api->screenSet.empty());
  EXPECT_EQ(overlay->numChildren(), 0);
}

TEST_F(RegistryTest, FirstDefinitionOfALabelWins) {
  define("Shop", "FIRST");
  define("Shop", "SECOND");
  // A repeated label is stored without complaint; it is the lookup that stops at the first match,
  // so both openings show "FIRST".
  EXPECT_EQ(api->screenDataFiles.size(), 2u);
  api->showScreen("Shop");
  api->showScreen("Shop");
  ASSERT_EQ(api->screenSet.size(), 2u);
  for (const auto& s : api->screenSet) EXPECT_EQ(s->titleField()->text(), "FIRST");
}

TEST_F(RegistryTest, TwoOpeningsOfALabelAreTwoFramesAndLabelsReachTheEarlier) {
  define("Shop");
  // The parameter travels as std::any, which any_cast matches by exact type. A bare literal would
  // be held as a const char* and the cast to std::string would give null.
  api->showScreen("Shop", std::string("first"));
  api->showScreen("Shop", std::string("second"));
  ASSERT_EQ(api->screenSet.size(), 2u);
  auto first = frame(0), second = frame(1);
  auto* hosted = dynamic_cast<RecordingScreen*>(first->hostedScreen());
  ASSERT_NE(hosted, nullptr);
  const std::string* given = std::any_cast<std::string>(&hosted->params);
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(*given, "first");
  // The newest frame lies on top.
  EXPECT_EQ(overlay->getChildIndex(second->clip().get()), 1);

  // The label matches both frames, but only the earlier is changed; the second keeps its disabled
  // starting state.
  api->enableButtons("Shop");
  EXPECT_TRUE(first->largeButton()->isEnabled());
  EXPECT_FALSE(second->largeButton()->isEnabled());
  api->setScreenTitle("RENAMED", "Shop");
  EXPECT_EQ(first->titleField()->text(), "RENAMED");
  EXPECT_NE(second->titleField()->text(), "RENAMED");
  api->setScreenTitle("EVERYONE");
  EXPECT_EQ(second->titleField()->text(), "EVERYONE");

  api->removeScreen("Shop");
  ASSERT_EQ(api->screenSet.size(), 1u);
  EXPECT_EQ(frame(0), second);
  EXPECT_EQ(first->clip()->parent(), nullptr);
  // Given a frame, the first open frame of its label goes.
  api->removeScreen(nullptr, second.get());
  EXPECT_TRUE(api->screenSet.empty());
}

TEST_F(RegistryTest, AllIsAnOrdinaryLabelForRemoveAndHas) {
  define("Shop");
  define("Slots");
  api->showScreen("Shop");
  api->showScreen("Slots");
  // For hasScreen and removeScreen "all" is just a label that no frame has. Reaching every frame
  // is done by leaving the label out, as the disableButtons call does.
  EXPECT_FALSE(api->hasScreen("all"));
  api->removeScreen("all");
  EXPECT_EQ(api->screenSet.size(), 2u);
  api->disableButtons();
  for (const auto& s : api->screenSet) EXPECT_FALSE(s->topButton()->isEnabled());
  api->removeScreen("Nothing");
  EXPECT_EQ(api->screenSet.size(), 2u);
}

TEST_F(RegistryTest, ALeavingFrameIsStillOpenUntilRemoved) {
  define("Shop");
  api->showScreen("Shop");
  // Moving out only slides the panels away. The frame stays in screenSet, so calls by label still
  // find it.
  api->transitionScreenOut("Shop");
  settle();
  EXPECT_TRUE(api->hasScreen("Shop"));
  api->setScreenTitle("STILL HERE", "Shop");
  EXPECT_EQ(frame()->titleField()->text(), "STILL HERE");
  api->removeScreen("Shop");
  EXPECT_FALSE(api->hasScreen("Shop"));
}

TEST_F(RegistryTest, EnablingReachesLargeAndTopButtonsWhateverTheList) {
  define("Panel");
  api->showScreen("Panel");
  auto f = frame();
  api->disableButtons("Panel");
  // The list filters strip buttons only, by their label: "Two" is switched on and "One" stays off,
  // while the large and top buttons are enabled regardless.
  api->enableButtons("Panel", std::vector<std::string>{"Two"});
  EXPECT_TRUE(f->largeButton()->isEnabled());
  EXPECT_TRUE(f->topButton()->isEnabled());
  EXPECT_FALSE(f->stripButtons()[0]->isEnabled());
  EXPECT_TRUE(f->stripButtons()[1]->isEnabled());

  api->enableButtons("Panel");
  // The two false flags keep the large and top buttons out of the call. Everything was enabled
  // just before, so "One" is the only button that changes.
  api->disableButtons("Panel", std::vector<std::string>{"One"}, false, false);
  EXPECT_TRUE(f->largeButton()->isEnabled());
  EXPECT_TRUE(f->topButton()->isEnabled());
  EXPECT_FALSE(f->stripButtons()[0]->isEnabled());
  EXPECT_TRUE(f->stripButtons()[1]->isEnabled());
}

TEST_F(RegistryTest, ATitleSetWhileTheHostedScreenIsBuiltShowsOnItsFrame) {
  define("Older", "OLD");
  define("EndOfDay", "TODAY'S SERVICE");
  api->showScreen("Older");
  // The hook runs in the hosted screen's constructor, inside showScreen. The title set there must
  // outlast the definition's own "TODAY'S SERVICE".
  RecordingScreen::onBuild = [this](RecordingScreen&) { api->setScreenTitle("DAY 3 COMPLETE!"); };
  api->showScreen("EndOfDay");
  ASSERT_EQ(api->screenSet.size(), 2u);
  EXPECT_EQ(frame(1)->titleField()->text(), "DAY 3 COMPLETE!");
  // The call meant every open frame, the older one included.
  EXPECT_EQ(frame(0)->titleField()->text(), "DAY 3 COMPLETE!");
  // Aimed at another label, it leaves the new frame alone.
  RecordingScreen::onBuild = [this](RecordingScreen&) { api->setScreenTitle("ONLY OLD", "Older"); };
  api->showScreen("EndOfDay");
  EXPECT_EQ(frame(2)->titleField()->text(), "TODAY'S SERVICE");
}

TEST_F(RegistryTest, AFrameRemovedFromInsideItsOwnButtonsPress) {
  define("Upgrade");
  define("StartDay");
  // This must be set before showScreen, because the hosted screen adds its listeners in its
  // constructor.
  RecordingScreen::listenFor = {"clickContinue"};
  // As the shop's leave button does: open the next screen, then remove its own.
  RecordingScreen::onEvent = [this](RecordingScreen&, const std::string&) {
    api->showScreen("StartDay");
    api->removeScreen("Upgrade");
  };
  api->showScreen("Upgrade");
  // The large button starts disabled, so without this call the press would not reach the listener.
  api->enableButtons("Upgrade");
  settle();
  // Holding the button keeps it alive after its frame is removed in the middle of its own press,
  // so its parent can be checked afterwards.
  auto button = frame()->largeButton();
  ASSERT_TRUE(stage.driver().press(std::string("btn_clickContinue")));
  stage.step();
  ASSERT_EQ(api->screenSet.size(), 1u);
  EXPECT_EQ(frame()->getLabel(), "StartDay");
  EXPECT_EQ(button->parent(), nullptr);
  EXPECT_EQ(overlay->numChildren(), 1);
}

TEST_F(RegistryTest, AnUnregisteredClassIsLoggedAndTheFrameStillOpens) {
  auto d = api->defineScreen("Ghost", "varovaZadi.screens.NoSuchScreen", true, "BOO");
  d->setupTopButton("BACK", "clickBack", true);
  api->showScreen("Ghost");
  ASSERT_EQ(api->screenSet.size(), 1u);
  EXPECT_EQ(frame()->hostedScreen(), nullptr);
  EXPECT_TRUE(stage.log().contains("No class registered as varovaZadi.screens.NoSuchScreen"));
  // Removal has to cope with a frame whose hosted screen is null.
  api->removeScreen("Ghost");
  EXPECT_TRUE(api->screenSet.empty());
}

TEST_F(RegistryTest, ButtonsCopyTheAnalyticsSwitchWhenDefined) {
  auto before = api->defineScreen("A", "");
  before->setupNormalButton("X", "clickX");
  api->initMetrova(1, "id");
  before->setupNormalButton("Y", "clickY");
  // Each button takes the switch's value when it is set up, so starting analytics later does not
  // change X; only Y, added afterwards, has it on.
  EXPECT_FALSE(before->menuButtons[0].useMetrova);
  EXPECT_TRUE(before->menuButtons[1].useMetrova);
}

}  // namespace
}  // namespace menutest
