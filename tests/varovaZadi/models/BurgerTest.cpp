/*
 * Tests the Burger stack on its own, on a headless stage instead of in a running kitchen. The
 * fixture puts an empty burger at 250, 322; add really stacks a piece through addPart, while drop
 * only asks testNewPiece where a piece would land and leaves the stack alone. Dropped positions
 * are stage coordinates, but landings are relative to the burger's base, with y going negative as
 * the stack grows. Tray motion is moved on by stepping the stage frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/HeadlessStage.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerPatty.h"

using varovaZadi::Burger;
using varovaZadi::BurgerPart;

namespace {

// A piece with the build station's values for its kind, standing at x.
struct Piece : BurgerPart {
  // The numbers here decide every expected landing below: a piece lands at minus the stack's
  // height plus its own padding, and clipWidth sets how far it may slide sideways. A negative
  // padding sinks cheese, bacon and ketchup into the piece beneath.
  Piece(const std::string& kind, double x = 0) {
    type = kind;
    clip = std::make_shared<rt::Clip>();
    clip->setX(x);
    if (kind == "bun_heel" || kind == "bun_top") {
      spacing = padding = 9;
      clipWidth = 104;
    } else if (kind == "patty") {
      spacing = 10;
      padding = 5;
      clipWidth = 95.79;
    } else if (kind == "cheese" || kind == "bacon") {
      spacing = 6;
      padding = -5;
      clipWidth = 106;
    } else if (kind == "ketchup") {
      spacing = 5;
      padding = -4;
      isSauce = true;
      clipWidth = 56;
    } else {
      spacing = 9;
      padding = 0;
      clipWidth = 97;
    }
  }
  // Just notes the call, so a test can see that teardown reached the piece.
  void destroy() override { destroyed = true; }
  bool destroyed = false;
};

class BurgerTest : public ::testing::Test {
 protected:
  BurgerTest() : game(stores, random), holder(std::make_shared<rt::Sprite>()) {
    burger = std::make_unique<Burger>(game, holder, 250, 322);
  }
  std::shared_ptr<Piece> add(const std::string& kind, double x = 0) {
    auto p = std::make_shared<Piece>(kind, x);
    burger->addPart(p);
    return p;
  }
  // The throwaway piece supplies only the width and padding of its kind; it never joins the
  // burger.
  Burger::Landing drop(const std::string& kind, double x, double y) {
    Piece p(kind);
    return burger->testNewPiece(x, y, p.clipWidth, kind, p.padding);
  }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse, so stores and random exist before the game that takes them, and the burger goes
  // before its game.
  rt::HeadlessStage headless;
  rt::MemoryStoreProvider stores;
  rt::SeededRandom random;
  varovaZadi::GameModule game;
  std::shared_ptr<rt::Sprite> holder;
  std::unique_ptr<Burger> burger;
};

TEST_F(BurgerTest, AnEmptyBurgerTakesOnlyABunHeelWhichLandsAtItsBase) {
  for (const char* kind : {"patty", "tomato", "bun_top", "cheese"}) EXPECT_FALSE(drop(kind, 260, 300).accepted) << kind;
  // Anywhere inside the window, however high.
  for (double x : {147.0, 300.0, 353.0}) {
    // The window is the base x 250 plus or minus the heel's width of 104, so from 146 to 354.
    // Wherever it is let go inside, the heel snaps to 0, 0.
    const auto heel = drop("bun_heel", x, -500);
    EXPECT_TRUE(heel.accepted) << x;
    EXPECT_EQ(heel.x, 0);
    EXPECT_EQ(heel.y, 0);
  }
  // The window is open at both ends.
  EXPECT_FALSE(drop("bun_heel", 146, 300).accepted);
  EXPECT_FALSE(drop("bun_heel", 354, 300).accepted);
}

TEST_F(BurgerTest, PiecesLandOnTheStackByItsHeightAndTheirPadding) {
  add("bun_heel");
  // The bottom piece counts only its spacing of 9, not its padding.
  EXPECT_EQ(burger->getNextHeight(), 9);
  struct Case {
    const char* kind;
    double x, y;
    bool accepted;
    double landX, landY;
  };
  // With a height of 9, a patty lands at -(9 + 5) = -14 and a cheese at -(9 - 5) = -4. Sideways, a
  // tomato dropped at 160 is 90 left of the base and is held at half its width, -48.5, while a
  // patty 30 to the right stays where it was dropped.
  for (const Case& c : {
           Case{"patty", 250, 300, true, 0, -14},
           Case{"tomato", 250, 300, true, 0, -9},
           Case{"cheese", 250, 300, true, 0, -4},
           // Height limit 322 - 9 + 20: a cheese below the base line is refused, a tomato is not.
           Case{"cheese", 250, 330, false, 0, 0},
           Case{"tomato", 250, 330, true, 0, -9},
           Case{"tomato", 250, 333, false, 0, 0},
           // The left edge ends within half a width of the base's x.
           Case{"tomato", 160, 300, true, -48.5, -9},
           Case{"tomato", 340, 300, true, 48.5, -9},
           Case{"patty", 280, 300, true, 30, -14},
           // A second heel can go anywhere in the stack.
           Case{"bun_heel", 250, 300, true, 0, -18},
       }) {
    const auto l = drop(c.kind, c.x, c.y);
    EXPECT_EQ(l.accepted, c.accepted) << c.kind << " at " << c.x << ", " << c.y;
    // A position counts only for an accepted landing; the zeros in the refused cases are not
    // compared.
    if (l.accepted && c.accepted) {
      EXPECT_DOUBLE_EQ(l.x, c.landX) << c.kind;
      EXPECT_DOUBLE_EQ(l.y, c.landY) << c.kind;
    }
  }
  add("patty");
  // The heel's 9 plus the patty's spacing of 10 and padding of 5.
  EXPECT_EQ(burger->getNextHeight(), 24);
  // Once a top bun has joined, even while it flies, nothing more does.
  add("bun_top");
  EXPECT_TRUE(burger->hasTopBun());
  EXPECT_FALSE(drop("tomato", 250, 200).accepted);
  EXPECT_FALSE(drop("bun_heel", 250, 200).accepted);
}

TEST_F(BurgerTest, TheTopPieceSlidesAtItsHeightOrLeaves) {
  auto heel = add("bun_heel");
  // A lone heel goes back to x 0 when let go inside the window and above y 29.
  auto back = burger->testTopPart(*heel, 40, 28, 0);
  EXPECT_TRUE(back.accepted);
  EXPECT_EQ(back.x, 0);
  // The height limit is -9 + 9 + 9 + 20 = 29 for the lone heel, and 29 itself is already outside.
  // Unlike in drop, these positions are relative to the base.
  EXPECT_FALSE(burger->testTopPart(*heel, 40, 29, 0).accepted);
  EXPECT_FALSE(burger->testTopPart(*heel, 104, 0, 0).accepted);

  auto patty = add("patty", 0);
  EXPECT_FALSE(burger->isTopOfStack(heel.get()));
  EXPECT_TRUE(burger->isTopOfStack(patty.get()));
  // It keeps the y it was picked up at; only its left edge moves, within half its width.
  auto slid = burger->testTopPart(*patty, 70, -30, -14);
  // The pull to 70 is held at 47.895, and y comes from the last argument, the height of the
  // pickup, not from the -30 of the release.
  EXPECT_TRUE(slid.accepted);
  EXPECT_DOUBLE_EQ(slid.x, 95.79 / 2);
  EXPECT_EQ(slid.y, -14);
  // Height limit: -24 + 10 + 5 + 20.
  EXPECT_TRUE(burger->testTopPart(*patty, 0, 10.9, -14).accepted);
  EXPECT_FALSE(burger->testTopPart(*patty, 0, 11, -14).accepted);

  // A splat on top fixes everything below, and so does the tray.
  auto splat = add("ketchup");
  EXPECT_FALSE(burger->isTopOfStack(patty.get()));
  // Taking the splat off first leaves the tray as the only thing that can hold the patty down in
  // the last check.
  burger->removePart(splat.get());
  burger->addTray();
  EXPECT_FALSE(burger->isTopOfStack(patty.get()));
}

TEST_F(BurgerTest, RemovingAStrangerChangesNothing) {
  add("bun_heel");
  Piece stranger("tomato");
  // A piece that is not in the stack is reported in the log, and the count stays as it was.
  burger->removePart(&stranger);
  EXPECT_EQ(burger->getPartsTotal(), 1);
  EXPECT_TRUE(headless.log().contains("DID NOT REMOVE TOPPING FROM BURGER!!!"));
}

TEST_F(BurgerTest, AlignmentLooksFollowTheOffsetFromTheGuide) {
  struct Case {
    double d;
    int topping, sauce;
  };
  // Offsets up to 4.5 either way, ends included, count as centred: frame 6 for toppings and 11 for
  // sauces. Negative offsets lie to the left. The topping frames go from 6 straight to 8 on the
  // right, while the sauce frames run from 6 to 16 without a gap, so one cannot be worked out from
  // the other by adding a constant.
  for (const Case& c : {Case{-30, 1, 6}, Case{-23.1, 1, 6}, Case{-23, 2, 7}, Case{-18.5, 3, 8}, Case{-14, 4, 9},
                        Case{-9, 5, 10}, Case{-4.6, 5, 10}, Case{-4.5, 6, 11}, Case{0, 6, 11}, Case{4.5, 6, 11},
                        Case{4.6, 8, 12}, Case{9, 8, 12}, Case{14, 9, 13}, Case{18.5, 10, 14}, Case{23, 11, 15},
                        Case{23.1, 12, 16}}) {
    EXPECT_EQ(Burger::alignmentFrame(c.d, false), c.topping) << c.d;
    EXPECT_EQ(Burger::alignmentFrame(c.d, true), c.sauce) << c.d;
  }
  // With under two pieces the guide is the centre line.
  auto heel = add("bun_heel", 0);
  // Half of the heel's width of 104.
  EXPECT_EQ(burger->getTopCenterX(), 52);
  // A slice 10 left of the patty below it; bacon between them is passed over.
  auto patty = add("patty", 10);
  const double pattyCentre = 10 + 95.79 / 2;
  // Its centre is 83 against the patty's 57.895, so using the bacon as the guide would show in the
  // next checks.
  add("bacon", 30);
  // 53 is half the cheese's width, so this left edge puts its centre 10 left of the patty's,
  // between the cases -9 and -14 above.
  auto cheese = add("cheese", pattyCentre - 10 - 53);
  EXPECT_DOUBLE_EQ(burger->getTopCenterX(), pattyCentre);
  EXPECT_EQ(burger->alignmentFrameFor(*cheese), 4);
  cheese->clip->setX(pattyCentre + 4.5 - 53);
  EXPECT_EQ(burger->alignmentFrameFor(*cheese), 6);
  cheese->clip->setX(pattyCentre + 4.6 - 53);
  EXPECT_EQ(burger->alignmentFrameFor(*cheese), 8);
}

TEST_F(BurgerTest, TheOrderedItemsItGotRightAreNamedOnceInBurgerOrder) {
  game.totalCookTime = 5200;
  const varovaZadi::OrderList order = {{"bun_heel", {}}, {"patty", 4}, {"cheese", {}}, {"bun_top", {}}};
  add("bun_heel");
  // A real patty is needed because its name comes from its cooking time, which Piece does not
  // have.
  auto patty = varovaZadi::BurgerPatty::create(game, nullptr, 0, 0, false);
  patty->accuracyTotalTime = 2000;
  burger->addPart(patty);
  add("cheese");
  add("cheese");
  add("pickle");
  add("bun_top");
  // The patty is named by its doneness, 2000 lying in the medium band from 1950 to 3250. The
  // second cheese was ordered only once and the pickle not at all, so neither is listed.
  EXPECT_EQ(burger->getToppingNames(order), (std::vector<std::string>{"bun_heel", "medium", "cheese", "bun_top"}));
  EXPECT_TRUE(headless.log().contains("Valid and ordered: bun_heel,medium,cheese,bun_top"));
  // At the full cook time a patty has no doneness name left, so it matches no order and drops out.
  patty->accuracyTotalTime = 5200;
  EXPECT_EQ(burger->getToppingNames(order), (std::vector<std::string>{"bun_heel", "cheese", "bun_top"}));
  patty->destroy();
}

TEST_F(BurgerTest, TheTraySlidesInOnItsEleventhFrameAndOutOnItsEleventh) {
  add("bun_heel");
  add("bun_top");
  burger->addTray();
  ASSERT_TRUE(burger->trayClip);
  EXPECT_EQ(burger->trayClip->x(), 640);
  // Child 0 is drawn first, so the tray lies behind the pieces.
  EXPECT_EQ(burger->holderClip->getChildIndex(burger->trayClip.get()), 0);
  std::vector<double> ys;
  int frames = 0;
  // The bound of 30 makes a motion that never ends fail on the frame count instead of hanging the
  // test.
  while (burger->animatingTrayIn && frames < 30) {
    headless.step();
    ++frames;
    ys.push_back(burger->clip->y());
  }
  EXPECT_EQ(frames, 11);
  // The burger is lifted by 10 on the fifth frame and is back down by the tenth, one frame before
  // the tray comes to rest.
  EXPECT_EQ(ys[4], -10);
  EXPECT_EQ(ys[9], 0);
  EXPECT_EQ(burger->trayClip->x(), -145);
  // A second call brings no second tray.
  auto tray = burger->trayClip;
  burger->addTray();
  EXPECT_EQ(burger->trayClip, tray);

  burger->startDeliveringTray();
  frames = 0;
  while (burger->animatingTrayOut && frames < 30) {
    headless.step();
    ++frames;
  }
  EXPECT_EQ(frames, 11);
  // On the way out the whole holder moves, burger and tray together, by 785: the same distance the
  // tray came in, from 640 to -145.
  EXPECT_EQ(burger->holderClip->x(), 785);
}

TEST_F(BurgerTest, TeardownEndsEveryPieceAndTheTrayMotion) {
  auto heel = add("bun_heel");
  auto top = add("bun_top");
  burger->addTray();
  // Two of eleven frames leave the tray in mid-slide, so a motion that outlived destroy would
  // still change its x below.
  headless.step(2);
  burger->destroy();
  EXPECT_TRUE(heel->destroyed);
  EXPECT_TRUE(top->destroyed);
  EXPECT_EQ(burger->getPartsTotal(), 0);
  EXPECT_EQ(burger->holderClip->parent(), nullptr);
  const double x = burger->trayClip->x();
  headless.step(3);
  EXPECT_EQ(burger->trayClip->x(), x);
}

}  // namespace
