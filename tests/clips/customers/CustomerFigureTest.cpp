#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "clips/customers/CastArt.h"
#include "clips/customers/CastTraits.h"
#include "clips/customers/ComicBookProp.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/CustomerMotion.h"
#include "clips/customers/CustomerRig.h"
#include "clips/customers/CustomerSymbols.h"
#include "clips/customers/CustomerTimeline.h"
#include "clips/customers/ParadeFigure.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"

using varovaZadi::buildCustomerFigure;
using varovaZadi::clearCustomer;
using varovaZadi::Undress;

namespace {

class FigureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { varovaZadi::registerCustomerSymbols(rt::SymbolLibrary::shared()); }
  static int drawing(rt::Clip& fig, const char* holder) {
    auto part = std::dynamic_pointer_cast<rt::Clip>(fig.findByPath(std::string(holder) + ".clip"));
    return part ? part->currentFrame() : 0;
  }
  // Plays n frames as the stage would.
  static void play(rt::Clip& fig, int n) {
    for (int i = 0; i < n; ++i) fig.advance();
  }
  rt::CapturedDebugOutput log;
};

TEST_F(FigureTest, LabelsStandOnTheirFrames) {
  rt::ClipPtr fig = rt::SymbolLibrary::shared().createClip("customerMC");
  const std::pair<const char*, int> labels[] = {
      {"walk", 10},         {"initstand", 45},     {"stand", 46},         {"stand2", 87},      {"stand3", 200},
      {"inittakeorder", 323}, {"takeorder", 324},  {"initchewgum1", 817}, {"chewgum4", 893},   {"initreadpaper1", 991},
      {"readpaper3", 1096}, {"initdance3", 1274},  {"initdrinkcoffee4", 1455}, {"playgame1", 1619}, {"playgame4", 1691},
      {"look", 395},        {"overjoyed", 435},    {"overjoyedposter", 481}, {"happy", 482},     {"decent", 529},
      {"worried", 589},     {"upset", 667},        {"pissed", 762},       {"portrait", 1511}};
  for (const auto& [label, frame] : labels) EXPECT_EQ(fig->frameOfLabel(label), frame) << label;
  EXPECT_EQ(fig->totalFrames(), 1707);
}

TEST_F(FigureTest, KeysLoopsAndOneShotsPlayAsTabled) {
  rt::ClipPtr fig = buildCustomerFigure("Bertram");
  ASSERT_TRUE(fig);
  // Sent stopped to a label, the key shows at once: the stand entry.
  fig->gotoAndStop("initstand");
  EXPECT_EQ(drawing(*fig, "mouth"), 10);
  EXPECT_EQ(drawing(*fig, "front_shoe"), 2);
  // Playing on: the neutral key, the blink, then the jump to "stand2".
  fig->play();
  play(*fig, 1);
  EXPECT_EQ(drawing(*fig, "eyes"), 1);
  play(*fig, 33);  // frame 79
  EXPECT_EQ(drawing(*fig, "eyes"), 3);
  play(*fig, 6);  // 85 jumps to stand2
  EXPECT_EQ(fig->currentFrame(), 87);
  // Each shoe is its own instance.
  fig->gotoAndPlay("walk");
  play(*fig, 10);  // frame 20
  EXPECT_EQ(drawing(*fig, "back_shoe"), 3);
  EXPECT_EQ(drawing(*fig, "front_shoe"), 1);
  play(*fig, 20);  // frame 40 jumps back to 10
  EXPECT_EQ(fig->currentFrame(), 10);
  // A reaction holds its last frame and face; a bad service ends unhappy.
  const struct {
    const char* label;
    int last, mouth, eyes;
  } reactions[] = {{"pissed", 816, 6, 6}, {"upset", 761, 19, 10}};
  for (const auto& r : reactions) {
    fig->gotoAndPlay(r.label);
    play(*fig, 200);
    EXPECT_EQ(fig->currentFrame(), r.last) << r.label;
    EXPECT_FALSE(fig->isPlaying()) << r.label;
    EXPECT_EQ(drawing(*fig, "mouth"), r.mouth) << r.label;
    EXPECT_EQ(drawing(*fig, "eyes"), r.eyes) << r.label;
  }
  // An activity starts where asked and cycles through all four.
  fig->gotoAndPlay("initreadpaper3");
  EXPECT_EQ(drawing(*fig, "eyes"), 1);
  play(*fig, 1141 - 1095);  // segment 3 ends into segment 4's loop label
  EXPECT_EQ(fig->currentFrame(), 1143);
  play(*fig, 1176 - 1143);
  EXPECT_EQ(fig->currentFrame(), 992);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(FigureTest, BuildAndBothTearDowns) {
  // No hair of his own, so nothing is said of the empty holders.
  rt::ClipPtr fig = buildCustomerFigure("BigGusto");
  ASSERT_TRUE(fig);
  EXPECT_TRUE(fig->findByPath("body.clip"));
  EXPECT_FALSE(fig->findByPath("back_hair.clip"));
  EXPECT_NE(fig->findByPath("front_upperarm.clip"), fig->findByPath("back_upperarm.clip"));
  clearCustomer(*fig);
  EXPECT_FALSE(fig->isPlaying());
  for (const char* holder : {"body", "head", "eyes", "hair", "back_forearm"}) EXPECT_FALSE(fig->findByPath(std::string(holder) + ".clip"));
  EXPECT_TRUE(log.lines().empty());
  // An emptied figure plays on harmlessly; emptying it again is logged once.
  fig->gotoAndPlay("walk");
  play(*fig, 40);
  clearCustomer(*fig);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "Error removing parts of customer");
  clearCustomer(*fig, Undress::Silent);
  EXPECT_EQ(log.lines().size(), 1u);
  // Head only: the rest hidden, stopped on the neutral stand.
  rt::ClipPtr head = buildCustomerFigure("Quillo", true);
  EXPECT_FALSE(head->isPlaying());
  EXPECT_FALSE(head->getChildByName("body")->visible());
  EXPECT_TRUE(head->getChildByName("hair")->visible());
  EXPECT_EQ(drawing(*head, "mouth"), 1);
  EXPECT_FALSE(buildCustomerFigure("Nobody"));
}

TEST_F(FigureTest, TheCastIsTheRosterWithBothWorkersEachWithEveryPartAndNoTwoAlike) {
  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game(stores, random);
  game.createModels();
  std::set<std::string> roster{"Dwight", "Loretta"};
  for (int n = 1; n <= 65; ++n) {
    if (n != 8) roster.insert(game.customerData->record(n).customerClipName);
  }
  const auto names = varovaZadi::figure::castNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), roster);
  EXPECT_EQ(names.size(), 66u);
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  std::set<std::tuple<uint32_t, int, uint32_t, int, uint32_t, int, int>> looks;
  for (const auto& t : varovaZadi::figure::castTable()) {
    for (const char* part : {"_body", "_head", "_eyes", "_mouth", "_neck", "_foot", "_hand", "_hand2", "_upperarm", "_forearm"}) {
      EXPECT_TRUE(library.has("customer_" + std::string(t.clipName) + part)) << t.clipName << part;
    }
    looks.emplace(t.skin, static_cast<int>(t.hair), t.hairColor, static_cast<int>(t.top), t.topColor, static_cast<int>(t.hat),
                  static_cast<int>(t.eyewear));
  }
  EXPECT_EQ(looks.size(), names.size());
  // Every code-built symbol builds and checks clean.
  rt::SymbolLibrary fresh;
  varovaZadi::registerCustomerSymbols(fresh);
  for (const auto& p : fresh.check()) ADD_FAILURE() << p.toString();
}

// How far a point lies outside a box (0 inside it).
double outside(const rt::Rect& r, rt::Point p) {
  const double dx = std::max({r.x - p.x, 0.0, p.x - r.right()});
  const double dy = std::max({r.y - p.y, 0.0, p.y - r.bottom()});
  return std::hypot(dx, dy);
}

// What the lobby and the counters place by: every customer stands on the
// floor line. And what a player reads first: in the poses held for them
// (the reactions' ends, the photo poses) the front arm, drawn over the
// head, keeps clear of the eyes and the mouth.
TEST_F(FigureTest, EveryoneStandsOnTheFloorAndHeldPosesShowTheFace) {
  for (const std::string& name : varovaZadi::figure::castNames()) {
    rt::ClipPtr fig = buildCustomerFigure(name);
    ASSERT_TRUE(fig) << name;
    fig->gotoAndStop("stand");
    const rt::Rect all = fig->getBounds(fig.get());
    EXPECT_NEAR(all.bottom(), varovaZadi::figure::FLOOR_Y, 3) << name;
  }
  const char* const heldPoses[] = {"look",  "overjoyed", "happy",           "decent",  "worried",
                                   "upset", "pissed",    "overjoyedposter", "portrait"};
  // Builds from broad to narrow, and the child.
  for (const char* name : {"VantuBrisko", "Henrietta", "Ysolde", "LittleLorenzo"}) {
    rt::ClipPtr fig = buildCustomerFigure(name);
    ASSERT_TRUE(fig);
    for (const char* label : heldPoses) {
      fig->gotoAndPlay(label);
      play(*fig, 150);  // long enough for every one-shot to end
      if (std::string(label) == "portrait") fig->gotoAndStop("portrait");  // as the photo shows it
      // The arm's bone: shoulder, elbow and wrist are where its holders stand.
      std::vector<rt::Point> bone;
      const char* joints[] = {"front_upperarm", "front_forearm", "fronthand"};
      for (int j = 0; j + 1 < 3; ++j) {
        auto from = fig->getChildByName(joints[j]), to = fig->getChildByName(joints[j + 1]);
        for (double t = 0; t <= 1; t += 0.125) {
          bone.push_back({from->x() + (to->x() - from->x()) * t, from->y() + (to->y() - from->y()) * t});
        }
      }
      for (const char* feature : {"eyes", "mouth"}) {
        const rt::Rect face = fig->findByPath(std::string(feature) + ".clip")->getBounds(fig.get());
        double nearest = 1e9;
        for (rt::Point p : bone) nearest = std::min(nearest, outside(face, p));
        // The arm's own thickness and a little air.
        EXPECT_GT(nearest, 12) << name << " " << label << ": the front arm over the " << feature;
      }
    }
  }
}

// The poses a customer waits in line in keep both soles flat on the floor:
// a leg swung even a little tips its shoe onto the toe or the heel.
TEST_F(FigureTest, WaitingPosesKeepBothSolesOnTheFloor) {
  using namespace varovaZadi::figure;
  const std::set<std::string> waiting{"stand", "stand2", "stand3", "takeorder", "chewgum1", "chewgum2",
                                      "readpaper1", "readpaper2", "drinkcoffee1", "drinkcoffee2"};
  for (const char* name : {"Dwight", "LittleLorenzo", "Bertram", "BigGusto"}) {
    const Proportions body = proportionsOf(*castTraits(name));
    for (const Segment& s : CustomerTimeline::shared().segments()) {
      if (waiting.count(s.label) == 0) continue;
      const std::vector<Pose> poses = sampleSegment(s);
      for (size_t i = 0; i < poses.size(); ++i) {
        const auto placed = solve(poses[i], body);
        for (Holder shoe : {FRONT_SHOE, BACK_SHOE}) {
          EXPECT_LT(std::abs(placed[shoe].rotation), 1.5) << name << " " << s.label << " +" << i;
          EXPECT_NEAR(placed[shoe].y + body.leg, FLOOR_Y, 2.5) << name << " " << s.label << " +" << i;
        }
      }
    }
  }
}

// The cast's heights and girths read at a glance: the child is small, the
// butler tall, the strongman broad; everyone's head keeps its size.
TEST_F(FigureTest, HeightAndBuildShowInTheFigure) {
  auto size = [](const char* name) {
    rt::ClipPtr fig = buildCustomerFigure(name);
    fig->gotoAndStop("stand");
    // Measured to the top of the head, hats aside.
    const rt::Rect head = fig->findByPath("head.clip")->getBounds(fig.get());
    const rt::Rect body = fig->findByPath("body.clip")->getBounds(fig.get());
    return std::tuple{varovaZadi::figure::FLOOR_Y - head.y, body.width, head.width};
  };
  const auto [averageTall, averageWide, averageHead] = size("Dwight");
  const auto [childTall, childWide, childHead] = size("LittleLorenzo");
  const auto [butlerTall, butlerWide, butlerHead] = size("Bertram");
  const auto [strongTall, strongWide, strongHead] = size("BigGusto");
  EXPECT_LT(childTall, averageTall * 0.9);
  EXPECT_GT(butlerTall, averageTall * 1.06);
  EXPECT_GT(strongWide, averageWide * 1.3);
  EXPECT_LT(butlerWide, averageWide);
  EXPECT_NEAR(childHead, averageHead, 6);
  // Heads only stand where the caller frames them, whatever the body.
  rt::ClipPtr head = buildCustomerFigure("LittleLorenzo", true);
  rt::ClipPtr standard = buildCustomerFigure("Dwight", true);
  EXPECT_NEAR(head->getChildByName("head")->y(), standard->getChildByName("head")->y(), 0.01);
}

TEST_F(FigureTest, TheComicCoverIsNeverTheBlankFrame) {
  rt::ScriptedRandom draws;
  varovaZadi::ComicBookProp::useRandom(&draws);
  for (const auto& [r, cover] : {std::pair{0.0, 2}, std::pair{0.2499, 2}, std::pair{0.25, 3}, std::pair{0.999, 5}}) {
    draws.push(r);
    rt::ClipPtr comic = rt::SymbolLibrary::shared().createClip(varovaZadi::ComicBookProp::SYMBOL);
    EXPECT_EQ(comic->currentFrame(), cover) << r;
  }
  // Drawn anew each time the book comes back to its comics.
  rt::ClipPtr book = rt::SymbolLibrary::shared().createClip("customerBookProp");
  draws.push(0.1);
  book->gotoAndStop("comics");
  EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(book->getChildByName("comic"))->currentFrame(), 2);
  book->gotoAndStop("book");
  draws.push(0.9);
  book->gotoAndStop("comics");
  EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(book->getChildByName("comic"))->currentFrame(), 5);
  // On a figure: a customer who reads comics, stands a while and reads them
  // again (as the lobby hands them out) gets a fresh cover.
  rt::ClipPtr fig = buildCustomerFigure("Bertram");
  const auto cover = [&] {
    auto comic = std::dynamic_pointer_cast<rt::Clip>(fig->findByPath("book.comic"));
    return comic ? comic->currentFrame() : 0;
  };
  for (const auto& [r, expected] : {std::pair{0.1, 2}, std::pair{0.9, 5}}) {
    fig->gotoAndPlay("initreadpaper1");
    draws.push(r);
    std::dynamic_pointer_cast<rt::Clip>(fig->getChildByName("book"))->gotoAndStop("comics");
    play(*fig, 60);  // into the next reading segment: the same book
    EXPECT_EQ(cover(), expected);
    fig->gotoAndPlay("initstand");
    play(*fig, 2);
    EXPECT_FALSE(fig->getChildByName("book")) << "the book shows only while reading";
  }
  EXPECT_EQ(draws.pending(), 0u);
  varovaZadi::ComicBookProp::useRandom(nullptr);
}

TEST_F(FigureTest, ParadePosesEntriesAndFootCycle) {
  rt::ClipPtr fig = rt::SymbolLibrary::shared().createClip(varovaZadi::figure::PARADE_FIGURE);
  varovaZadi::buildCustomer(*fig, "Magnifo");
  // Entry labels start part way in, with the shoes where the cycle has them.
  fig->gotoAndPlay("walk_2");
  EXPECT_EQ(fig->currentFrame(), 20);
  EXPECT_EQ(drawing(*fig, "back_shoe"), 3);
  EXPECT_EQ(drawing(*fig, "front_shoe"), 1);
  play(*fig, 20);  // 40 jumps back to 10
  EXPECT_EQ(fig->currentFrame(), 10);
  const struct {
    const char* label;
    int first, period;
  } loops[] = {{"walk", 10, 30}, {"walkwave", 41, 30}, {"walkwave2", 72, 30}, {"walkbanner", 103, 30},
               {"walkbaton", 134, 60}, {"stand", 195, 40}, {"standwave0", 236, 30}};
  for (const auto& l : loops) {
    fig->gotoAndPlay(l.label);
    play(*fig, l.period);
    EXPECT_EQ(fig->currentFrame(), l.first) << l.label;
  }
  // The baton's loop steps twice; the banner carrier's back hand stays open.
  fig->gotoAndPlay("walkbaton");
  play(*fig, 40);  // frame 174: the second cycle's back shoe up
  EXPECT_EQ(drawing(*fig, "back_shoe"), 3);
  fig->gotoAndPlay("walkbanner");
  for (int i = 0; i < 30; ++i, fig->advance()) EXPECT_EQ(drawing(*fig, "backhand"), 2);
  auto inside = std::dynamic_pointer_cast<rt::Clip>(fig->findByPath("flag.inside"));
  ASSERT_TRUE(inside);
  EXPECT_TRUE(inside->gotoAndStop("silver"));
  clearCustomer(*fig, Undress::Silent);
  EXPECT_FALSE(fig->findByPath("head.clip"));
  // An empty seat plays harmlessly.
  fig->gotoAndPlay("standwave1");
  play(*fig, 60);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
