/*
 * Runs the parade screen inside a game harness and checks who marches, in what order, when the
 * next group is let in and where the game goes afterwards. ParadeSlot builds the game and its save
 * slot; a test first changes the customer records, then calls open(), and from there steps frames
 * until the state it wants appears. Most checks read the live movingParts list, in which the
 * newest arrivals stand at the back and the parts nearest the exit at the front. The last test
 * draws chosen moments with a real renderer and can store them as pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/display/StagePath.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/ParadeScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;
using varovaZadi::ParadeLineup;
using varovaZadi::ParadePartKind;
using varovaZadi::ParadeScreen;

namespace {

// A slot between two days, past the title, in which nobody has been served
// until a test serves them.
struct ParadeSlot {
  explicit ParadeSlot(int day = 10, int w = 1024, int hgt = 768) : h(w, hgt) {
    user.createNewSlot(1, "Pim");
    game.removeSplashScreen();
    user.currentDay = day;
    std::fill(user.toppingsRevealed.begin(), user.toppingsRevealed.end(), 1);
  }
  int number(const std::string& name) const { return game.customerData->getCustomerIndex(name); }
  // A negative index would turn into a huge size_t here, and at() throws on it instead of touching
  // memory outside the list.
  varovaZadi::CustomerRecord& who(const std::string& name) { return user.customers.at(static_cast<size_t>(number(name))); }
  void serve(std::initializer_list<const char*> names) {
    // Sets the count to one instead of adding to it, so naming a customer twice changes nothing.
    for (const char* n : names) who(n).visits = 1;
  }
  // Gold for the first `count` customers who march in no named group.
  void goldForUnnamed(int count) {
    // The members of the named rows are gathered first, so that no gold seal lands on someone who
    // already belongs to a float. The walk starts at index 1 and ends quietly when the customers
    // run out, even if fewer than `count` were found.
    std::vector<int> named;
    for (const auto& row : ParadeLineup::rows()) {
      for (const char* m : row.members) named.push_back(number(m));
    }
    for (int n = 1; n < game.customerData->getCustomerTotal() && count > 0; ++n) {
      if (std::find(named.begin(), named.end(), n) != named.end()) continue;
      // The same 3 is what the tests pass to setsShown() when they count the gold sets.
      user.customers.at(static_cast<size_t>(n)).seal = 3;
      --count;
    }
  }
  // The reference holds only while game.paradeScreen is set. Once the parade may have ended, test
  // that pointer before using the reference again.
  ParadeScreen& open(bool fromButton) {
    game.showParadeScreen(fromButton);
    return *game.paradeScreen;
  }
  ParadeScreen& screen() { return *game.paradeScreen; }
  // The float of a key while it is on the move.
  rt::ClipPtr floatOf(const std::string& key) {
    // Gives null both before the float has come in and after it has left the list, which is why
    // tests poll this inside stepUntil().
    for (const auto& part : screen().movingParts) {
      if (part.clip->definition() && part.clip->definition()->name == "parade_car_" + key) return part.clip;
    }
    return nullptr;
  }

  // Members are initialised in the order they are declared, and the two references below reach
  // into h. It must stay first, or they would bind through a harness that does not exist yet.
  GameHarness h;
  GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
};

// Whose body a figure wears ("Renzo"), or "" for an empty figure.
std::string wearer(const rt::ClipPtr& figure) {
  auto body = figure ? figure->child<rt::DisplayObjectContainer>("body") : nullptr;
  if (!body || body->numChildren() == 0) return "";
  auto part = std::dynamic_pointer_cast<rt::Clip>(body->getChildAt(0));
  // A body that is there but cannot be named gives "?", so that a test does not mistake it for an
  // empty figure.
  if (!part || !part->definition()) return "?";
  std::string name = part->definition()->name;  // customer_<who>_body
  // For "customer_Renzo_body" this cuts 9 characters and leaves "Renzo_body"; dropping the last 5
  // then gives "Renzo".
  name = name.substr(std::string("customer_").size());
  return name.substr(0, name.size() - std::string("_body").size());
}

}  // namespace

TEST(ParadeScreen, SeatsTheServedRiderFirstAndBothWorkersWhoeverPlays) {
  ParadeSlot s;
  s.user.whichCharacter = "loretta";
  s.serve({"Renzo"});
  ParadeScreen& parade = s.open(true);
  ASSERT_EQ(parade.movingParts.size(), 1u);
  // A copy, not a reference: it keeps the clip, the width and the starting kind at hand after the
  // part has left the list. A later change of kind shows only in movingParts itself.
  const auto host = parade.movingParts.front();
  EXPECT_EQ(wearer(host.clip), "Magnifo");
  EXPECT_EQ(host.clip->currentLabel(), "walkbaton");
  EXPECT_EQ(host.kind, ParadePartKind::customerMain);
  // The negative scale mirrors the figure.
  EXPECT_DOUBLE_EQ(host.clip->scaleX(), -ParadeScreen::customerScale);

  // stepUntil() stops on the very frame on which the workers' float appears, so the host's
  // position can be compared exactly on the next line.
  ASSERT_TRUE(s.h.stepUntil([&] { return s.floatOf("tolvenna") != nullptr; }, 400));
  EXPECT_EQ(host.clip->x(), 322) << "the host hands on once past the middle";
  EXPECT_EQ(parade.movingParts.front().kind, ParadePartKind::customer);
  auto workers = s.floatOf("tolvenna");
  EXPECT_EQ(wearer(workers->child<rt::Clip>("customer0")), "Dwight");
  EXPECT_EQ(wearer(workers->child<rt::Clip>("customer1")), "Loretta");

  ASSERT_TRUE(s.h.stepUntil([&] { return s.floatOf("quarrow") != nullptr; }, 400));
  auto last = s.floatOf("quarrow");
  // Only Renzo has been served, so he takes seat 0 and the other seat of this float stays empty.
  EXPECT_EQ(wearer(last->child<rt::Clip>("customer0")), "Renzo");
  auto empty = last->child<rt::Clip>("customer1");
  ASSERT_TRUE(empty);
  EXPECT_EQ(wearer(empty), "");
  EXPECT_FALSE(empty->visible()) << "an empty seat shows nothing, not even the banner";
  EXPECT_TRUE(last->child<rt::Clip>("customer0")->currentLabel().starts_with("stand"));

  // Off the right edge, the host is stripped and let go at once.
  ASSERT_TRUE(s.h.stepUntil([&] { return parade.movingParts.front().clip != host.clip; }, 400));
  EXPECT_GT(host.clip->x() - host.width / 2, 660);
  EXPECT_EQ(host.clip->parent(), nullptr);
  EXPECT_EQ(wearer(host.clip), "");
  // The holder has one child for each moving part, so a part that left the list without leaving
  // the display would show up here.
  EXPECT_EQ(parade.holder->numChildren(), static_cast<int>(parade.movingParts.size()));
}

TEST(ParadeScreen, EachGoldSetMarchesBehindItsBannerAndIsHandedOnByItsRearmost) {
  ParadeSlot s;
  s.goldForUnnamed(12);
  ParadeScreen& parade = s.open(true);
  // Twelve gold customers make two full sets of five and a rest of two.
  for (const size_t size : {5u, 5u, 2u}) {
    // Read before stepping, so that the wait ends on the frame on which the count goes up and the
    // new set is still the tail of the list.
    const int shown = parade.march->setsShown(3);
    SCOPED_TRACE(shown);
    ASSERT_TRUE(s.h.stepUntil([&] { return parade.march->setsShown(3) == shown + 1; }, 600));
    // Stepping back from end() by more elements than the list holds would be undefined, so the
    // size is settled first.
    ASSERT_GE(parade.movingParts.size(), size);
    const std::vector<ParadeScreen::MovingPart> set(parade.movingParts.end() - static_cast<std::ptrdiff_t>(size),
                                                     parade.movingParts.end());
    EXPECT_EQ(set.front().clip->currentLabel(), "walkbanner");
    auto inside = set.front().clip->find<rt::Clip>("flag.inside");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->currentLabel(), "gold");
    for (size_t i = 0; i < size; ++i) {
      // Only the rearmost walker is customerMain, the part that hands on to the next group: index
      // 4 in a set of five, index 1 in the set of two.
      EXPECT_EQ(set[i].kind, i + 1 == size ? ParadePartKind::customerMain : ParadePartKind::customer) << i;
      EXPECT_NE(wearer(set[i].clip), "");
      if (i > 0) {
        EXPECT_LT(set[i].clip->x(), set[i - 1].clip->x()) << "each walker marches behind the one before";
      }
    }
  }
}

TEST(ParadeScreen, TheMessageShowsOnlyWithoutTheMascotsFloat) {
  for (const bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked);
    // Each pass gets its own game, because the record has to be set before the parade is opened.
    ParadeSlot s;
    s.who("VantuBrisko").unlocked = unlocked;
    ParadeScreen& parade = s.open(true);
    EXPECT_EQ(parade.clip->find<rt::DisplayObject>("message")->visible(), !unlocked);
    EXPECT_EQ(parade.march->lineup().has("vantubrisko"), unlocked);
  }
}

TEST(ParadeScreen, LeadsOnByTheWayItWasEnteredAndStoresTheFloatsSeen) {
  struct Case {
    bool fromButton;
    int day;
    const char* next;
  };
  // Entered by the button, the parade leads back to the panel; otherwise the day decides, with
  // payday on day 7 and the start of the day on day 8.
  for (const Case& c : {Case{true, 7, "panel"}, Case{false, 7, "payday"}, Case{false, 8, "startDay"}}) {
    SCOPED_TRACE(c.next);
    ParadeSlot s(c.day);
    s.serve({"Cyril", "Henrietta"});
    s.who("VantuBrisko").unlocked = true;
    s.open(c.fromButton);
    // Both values are stored by the time open() returns, before a single frame has run.
    EXPECT_EQ(s.user.seenFloatsInParade, 2);
    EXPECT_EQ(s.user.didShowParade, !c.fromButton);
    ASSERT_TRUE(s.h.stepUntil([&] { return !s.game.paradeScreen; }, 3000));
    // All three destinations are checked in each pass, so opening a second one by mistake fails as
    // well.
    EXPECT_EQ(s.h.open(GameModule::START_DAY_PANEL), std::string(c.next) == "panel" ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(s.game.paydayScreen), std::string(c.next) == "payday");
    EXPECT_EQ(static_cast<bool>(s.game.startDayScreen), std::string(c.next) == "startDay");
    EXPECT_EQ(s.game.gameOverlay->getChildByName("paradeScreen"), nullptr);
  }
}

// The fade runs once from its start to its end, however many floats leave
// after the lineup has run out and whenever the back button is pressed.
TEST(ParadeScreen, TheFadeRunsOnceWhoeverStartsIt) {
  for (const bool pressEarly : {true, false}) {
    SCOPED_TRACE(pressEarly);
    ParadeSlot s;
    s.serve({"Cyril", "Ferris", "Renzo"});
    ParadeScreen& parade = s.open(true);
    // Fetched before the parade runs, since the fader is still read after the screen has gone.
    auto fader = parade.clip->find<rt::Clip>("fader");
    auto button = parade.clip->find<rt::DisplayObject>("backtogame_btn");
    if (pressEarly) {
      ASSERT_TRUE(s.h.driver().click(rt::StagePath::of(*button)));
      EXPECT_FALSE(button->visible());
    } else {
      ASSERT_TRUE(s.h.stepUntil([&] { return parade.fadeStarted; }, 3000));
      EXPECT_TRUE(parade.march->ranOut());
    }
    int last = 0;
    bool pressedAgain = false;
    while (s.game.paradeScreen) {
      // Frame 1 is the fader at rest, so the comparison starts with the first frame after it.
      if (fader->currentFrame() > 1) {
        ASSERT_GE(fader->currentFrame(), last) << "the fade started over";
        last = fader->currentFrame();
        if (!pressedAgain && last > 6) {
          // Called directly, not clicked: in the early pass the button is already hidden by now. A
          // second request in mid-fade must not send the fader back to its start.
          parade.clickBackToGame();
          pressedAgain = true;
        }
      }
      s.h.step();
      ASSERT_LT(last, 1000);
    }
    // Proves that the fade really got past frame 6 and that the second press was tried.
    EXPECT_TRUE(pressedAgain);
    EXPECT_EQ(fader->currentFrame(), fader->totalFrames());
    EXPECT_EQ(s.h.open(GameModule::START_DAY_PANEL), 1);
  }
}

// The parade in full swing as a player sees it, at the smallest and a wide
// window: the host alone with the sign that the mascot is still to come,
// then a full lineup: the mascot's float in the middle of the street, the
// banner of a gold set, and the workers' float behind the family. With
// TOLVENNA_SHOT_DIR set, each is written there.
TEST(ParadeLook, TheParadeInFullSwingIsDrawnAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  // The colour the frame is cleared to. A centre pixel that still has it means that nothing was
  // drawn there; the mask in the check drops the top byte and compares colour alone.
  const uint32_t paper = 0xff00ff;
  for (const auto& [w, hgt] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
    {
      // Before the mascot comes, the sign says his float is on its way.
      ParadeSlot early(10, w, hgt);
      ParadeScreen& parade = early.open(true);
      ASSERT_TRUE(early.h.stepUntil([&] { return parade.movingParts.front().clip->x() > 240; }));
      rt::FrameSurface frame(w, hgt);
      frame.render(early.h.headless.stage(), system->renderer(), paper);
      if (dir != nullptr) {
        const std::string file = std::string(dir) + "/parade_message_" + std::to_string(w) + "x" + std::to_string(hgt) + ".png";
        ASSERT_TRUE(frame.writePng(file, &error)) << error;
      }
    }
    ParadeSlot s(10, w, hgt);
    s.who("VantuBrisko").unlocked = true;
    s.serve({"Quillo", "Tammet", "Makoa", "Cyril", "Gordo", "Rosalind", "Dottie", "Lennart", "Piero Vesparo",
             "Ornella Vesparo", "Ferris", "Renzo"});
    // Seven make a set of five and a set of two, so the wait for setsShown(3) == 2 below ends when
    // the smaller one comes in.
    s.goldForUnnamed(7);
    ParadeScreen& parade = s.open(false);
    const auto shoot = [&](const std::string& what) {
      rt::FrameSurface frame(w, hgt);
      frame.render(s.h.headless.stage(), system->renderer(), paper);
      if (dir != nullptr) {
        const std::string file = std::string(dir) + "/parade_" + what + "_" + std::to_string(w) + "x" + std::to_string(hgt) + ".png";
        ASSERT_TRUE(frame.writePng(file, &error)) << error;
      }
      EXPECT_NE(frame.pixel(w / 2, hgt / 2) & 0xffffff, paper) << what;
    };
    // The waits follow the order of the lineup: mascot, gold sets, workers. Time only runs
    // forward, so a float that has already passed could not be waited for.
    ASSERT_TRUE(s.h.stepUntil([&] {
      auto mascot = s.floatOf("vantubrisko");
      return mascot && mascot->x() > 420;
    }));
    shoot("float");
    ASSERT_TRUE(s.h.stepUntil([&] { return parade.march->setsShown(3) == 2; }, 2000));
    // The back of the list is the newest part and the one furthest left, so once it is past 200
    // the walkers ahead of it are in the street too.
    ASSERT_TRUE(s.h.stepUntil([&] { return parade.movingParts.back().clip->x() > 200; }, 2000));
    shoot("banners");
    ASSERT_TRUE(s.h.stepUntil([&] {
      auto workers = s.floatOf("tolvenna");
      return workers && workers->x() > 440;
    }, 4000));
    shoot("workers");
  }
}
