/*
 * Checks the paging rules on their own, then drives the upgrade and furniture shops on a headless
 * game stage, from filled panels to purchases. A Visit holds the game, the slot's user data and
 * the open shop: a test sets tips and owned goods, opens the shop, waits for the sliding panels to
 * stand, presses buttons and reads panels, tips and stock back. That order matters, because tips
 * or goods changed by hand after opening show on the panels only at a later refill. The last tests
 * cover the visit metrics, a picture for each item on sale, and screenshots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "clips/shops/ShopSymbols.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "support/FakeServiceMetrics.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/FurniShopScreen.h"
#include "varovaZadi/screens/ShopPager.h"
#include "varovaZadi/screens/UpgradeScreen.h"

using testsupport::GameHarness;
using varovaZadi::FurniShopScreen;
using varovaZadi::GameModule;
using varovaZadi::ShopPager;
using varovaZadi::UpgradeScreen;
using varovaZadi::UserData;

namespace {

// ---- the pager's rules ----

TEST(ShopPager, ASetShowsTheItemsLeftAndTheArrowsAroundIt) {
  struct Case {
    int items, set;
    // The view is the number of filled panels, then whether the next arrow shows, then whether the
    // previous one does.
    ShopPager::SetView view;
  };
  // Six items fill a set, so 13 items leave 13 - 12 = 1 for set 3, and 152 items leave 152 - 150 =
  // 2 for set 26. A count that ends on a full set, such as 12, must not offer a next arrow to an
  // empty one. No items at all still make a set 1, with neither arrow.
  const Case cases[] = {
      {6, 1, {6, false, false}}, {7, 1, {6, true, false}},  {7, 2, {1, false, true}},  {12, 1, {6, true, false}},
      {12, 2, {6, false, true}}, {13, 2, {6, true, true}},  {13, 3, {1, false, true}}, {18, 3, {6, false, true}},
      {0, 1, {0, false, false}}, {152, 25, {6, true, true}}, {152, 26, {2, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, set " << c.set);
    EXPECT_EQ(ShopPager::viewOf(c.items, c.set), c.view);
  }
}

// Amounts are whole cents, and the cents are padded to two digits: 5 reads $0.05. Amounts from
// $1000.00 up stay ungrouped, unlike on the tips sign.
TEST(ShopPager, PricesReadWithoutThousandsCommas) {
  struct Case {
    int cents;
    const char* text;
  };
  for (const Case& c : {Case{3000, "$30.00"}, Case{100000, "$1000.00"}, Case{123456, "$1234.56"}, Case{5, "$0.05"},
                        Case{0, "$0.00"}}) {
    EXPECT_EQ(ShopPager::priceText(c.cents), c.text);
  }
}

// ---- the shops on the stage ----

// A slot between two days with `tips` banked; its shops are opened by hand.
struct Visit {
  // Tips are in cents, so 3000 is $30.00.
  explicit Visit(int tips) {
    user.createNewSlot(1, "Pim");
    game.removeSplashScreen();
    user.currentDay = 3;
    user.totalTips = tips;
  }
  // The shop on a holder of its own on the overlay, as its frame would hold it.
  template <class Shop>
  Shop& open() {
    // The returned reference is good only while screen owns the shop. A second open on the same
    // Visit replaces that shop and points clip at the new one, while the user data carries over.
    holder = std::make_shared<rt::Sprite>();
    game.gameOverlay->addChild(holder);
    auto made = std::make_unique<Shop>(game, holder);
    Shop& shop = *made;
    screen = std::move(made);
    clip = screen->clip;
    return shop;
  }
  rt::ClipPtr panel(int p) const { return clip->find<rt::Clip>("panels.panel" + std::to_string(p)); }
  // A missing part fails the test but doesn't stop it: the null goes back to the caller, and text,
  // fireworksFrame and click turn it into an empty string, 0 or false.
  rt::DisplayObjectPtr part(int p, const std::string& path) const {
    auto found = panel(p) ? panel(p)->find<rt::DisplayObject>(path) : nullptr;
    EXPECT_TRUE(found) << "panel" << p << "." << path;
    return found;
  }
  // Shown on the stage: the part and everything above it visible.
  bool shown(int p, const std::string& path) const {
    auto found = part(p, path);
    // Walks up from the part to the shop's clip, since a hidden panel or confirmation hides its
    // children while their own flags still say visible. Running out of parents before meeting the
    // clip means the part is not in this shop, which counts as not shown. Overlap is not looked
    // at: a button under a cover still counts as shown.
    for (const rt::DisplayObject* o = found.get(); o != nullptr; o = o->parent()) {
      if (!o->visible()) return false;
      if (o == clip.get()) return true;
    }
    return false;
  }
  std::string text(int p, const std::string& path) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(part(p, path));
    return field ? field->text() : "";
  }
  bool arrowShown(const char* name) const {
    auto arrow = clip->find<rt::DisplayObject>(name);
    return arrow && arrow->visible();
  }
  bool panelShown(int p) const {
    auto found = panel(p);
    return found && found->visible();
  }
  rt::ClipPtr panels() const { return clip->find<rt::Clip>("panels"); }
  int panelsFrame() const {
    auto holder = panels();
    return holder ? holder->currentFrame() : 0;
  }
  // The panels have two resting frames, because a turn back to the previous set ends on a stop of
  // its own.
  bool standing() const {
    const int f = panelsFrame();
    return f == varovaZadi::art::shops::PANELS_STOP || f == varovaZadi::art::shops::PANELS_BACK_STOP;
  }
  bool waitStanding() {
    // Asks for a halted playhead as well as a stop frame, because the frame number alone doesn't
    // tell a resting clip from one still playing. The limit of 60 keeps a slide that never ends
    // from hanging the test.
    return h.stepUntil(
        [&] {
          auto holder = panels();
          return standing() && holder && !holder->isPlaying();
        },
        60);
  }
  int fireworksFrame(int p) const {
    auto sparks = std::dynamic_pointer_cast<rt::Clip>(part(p, "fireworks"));
    return sparks ? sparks->currentFrame() : 0;
  }
  // A player's press at the middle of what is shown.
  bool click(const rt::DisplayObjectPtr& target) { return target && h.driver().click(rt::StagePath::of(*target)); }
  bool click(int p, const std::string& path) { return click(part(p, path)); }
  std::string tips() const {
    auto field = clip->find<rt::TextField>("tips_txt");
    return field ? field->text() : "";
  }
  // False when the arrow is missing, can't be pressed, or the panels don't come to rest.
  bool turn(const char* arrow) {
    return click(clip->find<rt::DisplayObject>(arrow)) && waitStanding();
  }

  // The order of these members matters: game and user are bound from h, so h has to be built
  // first. Destruction runs the other way, so the shop goes before the game it was opened on.
  GameHarness h;
  GameModule& game = *h.game;
  UserData& user = *game.userData;
  std::shared_ptr<rt::Sprite> holder;
  // Held by its base type so that one Visit can serve either shop.
  std::unique_ptr<varovaZadi::ShopScreen> screen;
  rt::ClipPtr clip;
};

// Leaves only the upgrades at these bonus numbers unbought.
void offerOnly(UserData& user, int count) {
  // Marks everything as bought, then frees the last `count` of the bonus numbers 1 to 18. With 7,
  // i runs from 1 to 7 and clears 12 to 18; with 1, only 18 is cleared. The count must stay within
  // 0 to 18, or the index falls below 1.
  std::fill(user.bonusUpgrades.begin(), user.bonusUpgrades.end(), 1);
  for (int i = 1; i <= count; ++i) user.bonusUpgrades[static_cast<size_t>(18 - count + i)] = 0;
}

TEST(UpgradeScreen, PagesTheUnboughtUpgradesSixToASet) {
  struct Case {
    int unbought;
    std::vector<int> shownPerSet;
  };
  // With nothing left to buy there is still one set to show, hence {0} and not an empty list, and
  // both arrows must be hidden on it.
  for (const Case& c : {Case{18, {6, 6, 6}}, Case{7, {6, 1}}, Case{13, {6, 6, 1}}, Case{0, {0}}}) {
    SCOPED_TRACE(c.unbought);
    Visit v(0);
    offerOnly(v.user, c.unbought);
    v.open<UpgradeScreen>();
    ASSERT_TRUE(v.waitStanding());
    v.h.step();
    const int sets = static_cast<int>(c.shownPerSet.size());
    for (int set = 1; set <= sets; ++set) {
      SCOPED_TRACE(set);
      // Panels past the count must be hidden, not left with the previous set's items: on the
      // second set of 7, panel 1 shows and panels 2 to 6 do not.
      for (int p = 1; p <= 6; ++p) EXPECT_EQ(v.panelShown(p), p <= c.shownPerSet[set - 1]) << "panel" << p;
      EXPECT_EQ(v.arrowShown("next_btn"), set < sets);
      EXPECT_EQ(v.arrowShown("prev_btn"), set > 1);
      if (set < sets) {
        ASSERT_TRUE(v.turn("next_btn"));
        v.h.step();
      }
    }
    // The back stop proves that the slide for a previous set ran, and not the forward one again.
    if (sets > 1) {
      ASSERT_TRUE(v.turn("prev_btn"));
      EXPECT_EQ(v.panelsFrame(), varovaZadi::art::shops::PANELS_BACK_STOP);
      EXPECT_TRUE(v.panelShown(1));
    }
  }
}

TEST(UpgradeScreen, BuysByTheTipsAndCoversWhatWasBoughtUntilTheShopCloses) {
  // Doorbell and paper hat at $30.00, the winter cap at $40.00, the rest dearer.
  Visit v(3000);
  v.open<UpgradeScreen>();
  ASSERT_TRUE(v.waitStanding());
  EXPECT_EQ(v.tips(), "$30.00");
  EXPECT_EQ(v.text(1, "title_txt"), "Doorbell");
  EXPECT_EQ(v.text(1, "price_txt"), "$30.00");
  EXPECT_TRUE(v.shown(1, "purchase_btn")) << "tips of exactly the price";
  // These five cost more than the $30.00 in hand. The other upgrade at that price comes first on
  // set 2, where the test meets it below.
  for (int p = 2; p <= 6; ++p) EXPECT_FALSE(v.shown(p, "purchase_btn")) << p;

  ASSERT_TRUE(v.click(1, "purchase_btn"));
  EXPECT_TRUE(v.user.hasBonus("doorbell"));
  EXPECT_EQ(v.user.totalTips, 0);
  EXPECT_EQ(v.tips(), "$0.00");
  EXPECT_TRUE(v.shown(1, "cover"));
  // The cover takes the presses aimed at the button under it.
  v.user.totalTips = 999999;
  ASSERT_TRUE(v.click(1, "purchase_btn"));
  // With this much banked, a lack of tips can't explain the unchanged sum, so it must be the cover
  // that stopped a second purchase.
  EXPECT_EQ(v.user.totalTips, 999999);

  // Away to the next set and back: the cover is still there.
  ASSERT_TRUE(v.turn("next_btn"));
  EXPECT_EQ(v.text(1, "title_txt"), "Paper Hat");
  EXPECT_TRUE(v.shown(1, "purchase_btn")) << "the refill tests the new tips";
  ASSERT_TRUE(v.turn("prev_btn"));
  EXPECT_TRUE(v.shown(1, "cover"));
  // Holds if the button is hidden or if the cover lies over it. What must not happen is a bare
  // button for something already bought.
  EXPECT_FALSE(v.shown(1, "purchase_btn") && !v.shown(1, "cover"));

  // The slot on disk has it; the next visit lists it no more.
  v.user.loadData(1);
  // The test calls no save of its own, so this holds only if the shop's flow wrote the slot.
  EXPECT_TRUE(v.user.hasBonus("doorbell"));
  // The doorbell was number 1, so number 2 now heads the list.
  EXPECT_EQ(v.user.getAvailableBonuses().front(), 2);
}

TEST(UpgradeScreen, ABuyThatLeavesTooFewTipsHidesTheOtherButtonsAtOnce) {
  // The medium, rare and well-done timers cost $90.00 each.
  Visit v(18000);
  v.open<UpgradeScreen>();
  ASSERT_TRUE(v.waitStanding());
  for (int p = 1; p <= 4; ++p) EXPECT_TRUE(v.shown(p, "purchase_btn")) << p;
  ASSERT_TRUE(v.click(2, "purchase_btn"));
  ASSERT_TRUE(v.click(3, "purchase_btn"));
  // 18000 - 9000 - 9000 = 0, so two purchases use up the tips exactly. Panels 1 and 4 must then
  // lose their buttons without a page turn to refill them.
  EXPECT_EQ(v.user.totalTips, 0);
  for (int p : {1, 4}) EXPECT_FALSE(v.shown(p, "purchase_btn")) << p;
}

TEST(UpgradeScreen, TheTipsSignHasCommasAndThePricesNone) {
  Visit v(100000);
  offerOnly(v.user, 1);  // the crown, at $1000.00
  v.open<UpgradeScreen>();
  // The same 100000 cents read $1,000.00 here and $1000.00 on the panel, so the sign and the
  // prices can't share one format.
  EXPECT_EQ(v.tips(), "$1,000.00");
  EXPECT_EQ(v.text(1, "title_txt"), "Royal Crown");
  EXPECT_EQ(v.text(1, "price_txt"), "$1000.00");
}

TEST(ShopScreens, ARefusedPurchaseIsLoggedAndChangesNothing) {
  {
    SCOPED_TRACE("upgrades");
    Visit v(2999);  // a cent short of the doorbell
    UpgradeScreen& shop = v.open<UpgradeScreen>();
    ASSERT_TRUE(v.waitStanding());
    // Calls the handler directly, because at 2999 against a price of 3000 the button is hidden and
    // a press couldn't reach it.
    shop.clickPurchase(1);
    EXPECT_TRUE(v.h.headless.log().contains("(Error Purchasing)"));
    EXPECT_EQ(v.user.totalTips, 2999);
    EXPECT_EQ(shop.purchasedToday[0], 0);
    EXPECT_FALSE(v.shown(1, "cover"));
  }
  {
    SCOPED_TRACE("furniture");
    Visit v(100);
    FurniShopScreen& shop = v.open<FurniShopScreen>();
    ASSERT_TRUE(v.waitStanding());
    // Furniture takes two calls: this one opens the confirmation, and only confirmPurchase spends
    // tips. The refusal has to come there, and it leaves the confirmation open.
    shop.clickPurchase(1);
    shop.confirmPurchase(1);
    EXPECT_TRUE(v.h.headless.log().contains("(Error Purchasing)"));
    EXPECT_EQ(v.user.totalTips, 100);
    EXPECT_TRUE(v.user.furniInventory.empty());
    EXPECT_TRUE(v.shown(1, "confirm")) << "the confirmation stays as it was";
    // The tag is also "none" after a purchase that went through, so it is the tips and the
    // inventory above that prove nothing was bought.
    EXPECT_EQ(shop.lastPurchaseTag, "none");
  }
}

// ---- the furniture shop ----

// The set and panel at which the furniture shop lists a tag.
struct Place {
  int set, panel;
};
// Turns the zero-based index into a set and panel that both count from 1: index 13 gives 13 / 6 +
// 1 = 3 and 13 % 6 + 1 = 2. A tag that isn't listed gives the place just after the last item
// instead of an error, so callers must pass one that is on sale.
Place placeOf(const GameModule& game, const std::string& tag) {
  const auto tags = game.gameData->getFurniStoreTags();
  const int i = static_cast<int>(std::find(tags.begin(), tags.end(), tag) - tags.begin());
  return {i / 6 + 1, i % 6 + 1};
}

TEST(FurniShopScreen, ListsEveryStoreItemButTheStarterWallAndFloor) {
  Visit v(0);
  FurniShopScreen& shop = v.open<FurniShopScreen>();
  const auto& listed = shop.workingArray;
  // 152 items make 25 full sets and a last one of two, the same sizes the pager is tested with
  // above. Adding or withdrawing a store item changes this number.
  EXPECT_EQ(listed.size(), 152u);
  for (const char* starter : {"wall1", "floor1"}) {
    EXPECT_EQ(std::count(listed.begin(), listed.end(), starter), 0) << starter;
  }
  for (const std::string& tag : listed) EXPECT_TRUE(v.game.gameData->getFurniFromTag(tag)->inStore) << tag;
}

TEST(FurniShopScreen, ShowsTheBuyButtonTheSignOrNeitherByTipsAndOwnership) {
  struct Case {
    const char* what;
    const char* tag;
    int owned;
    // In cents, so -1 is one cent short of the price.
    int tips;  // beyond the price
    bool buy, sign, ownedBackdrop;
  };
  // Tables can be bought again, so owning one adds the backdrop and leaves the buy button. A
  // wallpaper or flooring is bought once: when owned it shows neither the button nor the sign,
  // even with 100000 to spare.
  const Case cases[] = {
      {"a table, tips of exactly the price", "furni_halloween_table_small", 0, 0, true, false, false},
      {"a table, a cent short", "furni_halloween_table_small", 0, -1, false, true, false},
      {"a table owned, bought again", "furni_halloween_table_small", 2, 0, true, false, true},
      {"a wallpaper, affordable", "wall48", 0, 100, true, false, false},
      {"a wallpaper, too dear", "wall48", 0, -100, false, true, false},
      {"a wallpaper owned", "wall48", 1, 100000, false, false, true},
      {"a flooring owned", "floor2", 1, 100000, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Visit v(0);
    // Gives the pieces without a purchase, and before the tips are set, so that the sum on the
    // next line is exact.
    for (int i = 0; i < c.owned; ++i) v.user.earnMinigameFurniture(c.tag);
    v.user.totalTips = v.game.gameData->getFurniFromTag(c.tag)->price + c.tips;
    FurniShopScreen& shop = v.open<FurniShopScreen>();
    const Place at = placeOf(v.game, c.tag);
    // Jumps to the set without turning pages. Setting the number alone leaves the panels as they
    // were, so populatePanels has to follow.
    shop.pager->whichSet = at.set;
    shop.populatePanels();
    EXPECT_EQ(v.text(at.panel, "title_txt"), v.game.gameData->getFurniFromTag(c.tag)->title);
    EXPECT_EQ(v.text(at.panel, "own_txt"), std::to_string(c.owned));
    EXPECT_EQ(v.shown(at.panel, "purchase_btn"), c.buy);
    EXPECT_EQ(v.shown(at.panel, "needmoretips_btn"), c.sign);
    EXPECT_EQ(v.shown(at.panel, "purchasedbg"), c.ownedBackdrop);
  }
}

TEST(FurniShopScreen, AYesBuysOneClosesEveryConfirmationAndSetsOffTheFireworks) {
  const std::string tag = "poster_american";  // $40.00, on set 1, panel 1
  Visit v(0);
  // The presses below go to fixed panel numbers, so the test stops here if the poster is listed
  // elsewhere.
  ASSERT_EQ(placeOf(v.game, tag).set, 1);
  ASSERT_EQ(placeOf(v.game, tag).panel, 1);
  v.user.earnMinigameFurniture(tag);
  v.user.earnMinigameFurniture(tag);
  ASSERT_TRUE(v.user.placeFurniInLobby(tag, 0, 0));
  v.user.totalTips = 20000;
  FurniShopScreen& shop = v.open<FurniShopScreen>();
  ASSERT_TRUE(v.waitStanding());
  EXPECT_EQ(v.text(1, "own_txt"), "2") << "the placed piece counts";

  ASSERT_TRUE(v.click(1, "purchase_btn"));
  ASSERT_TRUE(v.click(2, "purchase_btn"));
  EXPECT_TRUE(v.shown(1, "confirm"));
  EXPECT_TRUE(v.shown(2, "confirm"));
  ASSERT_TRUE(v.click(2, "confirm.no_btn"));
  EXPECT_FALSE(v.shown(2, "confirm"));
  // Opened again after the No, so that the Yes on panel 1 has a second confirmation to close.
  ASSERT_TRUE(v.click(2, "purchase_btn"));

  ASSERT_TRUE(v.click(1, "confirm.yes_btn"));
  // The 16000 left still covers another poster at 4000, which is why its buy button is expected
  // back below.
  EXPECT_EQ(v.user.totalTips, 20000 - 4000);
  // Two earned, one of them placed in the lobby, and one bought make 3 with the placed piece
  // counted in.
  EXPECT_EQ(v.user.getFurniAmount(tag, true), 3);
  // The inventory keeps one entry for a tag however many pieces there are, so a second entry would
  // mean that panel 2's item was bought too.
  EXPECT_EQ(v.user.furniInventory.size(), 1u) << "nothing else bought";
  EXPECT_EQ(v.text(1, "own_txt"), "3");
  EXPECT_FALSE(v.shown(1, "confirm"));
  EXPECT_FALSE(v.shown(2, "confirm"));
  EXPECT_TRUE(v.shown(1, "purchase_btn")) << "the tips still cover another";
  // The sparks rest on frame 1, so a later frame means they were set off. Panel 2 must still be at
  // rest.
  EXPECT_GE(v.fireworksFrame(1), 2);
  EXPECT_EQ(v.fireworksFrame(2), 1);
  EXPECT_EQ(shop.lastPurchaseTag, "none");
}

TEST(FurniShopScreen, AConfirmationLeftOpenClosesAtTheNextSetsRefill) {
  Visit v(100000);
  v.open<FurniShopScreen>();
  ASSERT_TRUE(v.waitStanding());
  ASSERT_TRUE(v.click(3, "purchase_btn"));
  ASSERT_TRUE(v.turn("next_btn"));
  // The panels are reused from set to set, so a confirmation left open would now ask about a
  // different item.
  EXPECT_FALSE(v.shown(3, "confirm"));
  EXPECT_EQ(v.user.totalTips, 100000);
}

// ---- presses while the set slides ----

TEST(ShopScreens, APressWhileTheSetSlidesChangesNeitherTipsNorStock) {
  {
    SCOPED_TRACE("upgrades");
    Visit v(1000000);
    v.open<UpgradeScreen>();
    ASSERT_TRUE(v.waitStanding());
    // Presses the arrow without turn, which would wait for the panels to stand and miss the slide.
    ASSERT_TRUE(v.click(v.clip->find<rt::DisplayObject>("next_btn")));
    for (int beat = 0; beat < 3; ++beat) {
      // Each press counts only if it falls within the slide, so the test stops if the panels have
      // already come to rest. The press itself is delivered; the unchanged tips and the 18
      // upgrades still for sale show that it was ignored.
      ASSERT_FALSE(v.standing());
      ASSERT_TRUE(v.click(1, "purchase_btn"));
    }
    EXPECT_EQ(v.user.totalTips, 1000000);
    EXPECT_EQ(v.user.getAvailableBonuses().size(), 18u);
  }
  {
    SCOPED_TRACE("furniture");
    Visit v(1000000);
    v.open<FurniShopScreen>();
    ASSERT_TRUE(v.waitStanding());
    // Opened before the slide starts, so the Yes during the slide would be a real purchase if the
    // shop took it.
    ASSERT_TRUE(v.click(1, "purchase_btn"));
    ASSERT_TRUE(v.click(v.clip->find<rt::DisplayObject>("next_btn")));
    ASSERT_FALSE(v.standing());
    ASSERT_TRUE(v.click(1, "confirm.yes_btn"));
    ASSERT_TRUE(v.click(2, "purchase_btn"));
    EXPECT_EQ(v.user.totalTips, 1000000);
    EXPECT_TRUE(v.user.furniInventory.empty());
    ASSERT_TRUE(v.waitStanding());
    EXPECT_FALSE(v.shown(2, "confirm")) << "the press opened nothing";
  }
}

TEST(ShopScreens, CountEveryVisitAndNoticeTheFirst) {
  struct Case {
    bool furni;
    std::vector<std::string> sent;
  };
  // The first visit sends the screen and then the notice, the second only the screen, which makes
  // three entries for two visits.
  for (const Case& c : {Case{false, {"Screens/UpgradeShop", "Screens/NoticedUpgradeShop", "Screens/UpgradeShop"}},
                        Case{true, {"Screens/FurniShop", "Screens/NoticedFurniShop", "Screens/FurniShop"}}}) {
    SCOPED_TRACE(c.furni);
    testsupport::FakeServiceMetrics metrics;
    Visit v(0);
    v.game.metrics = &metrics;
    for (int visit = 0; visit < 2; ++visit) {
      if (c.furni) {
        v.open<FurniShopScreen>();
      } else {
        v.open<UpgradeScreen>();
      }
      // Ends the visit. The next open builds a new shop on the same user data, and the visited
      // flag kept there is what holds back a second notice.
      v.screen->destroy();
    }
    EXPECT_EQ(metrics.metrics, c.sent);
    EXPECT_TRUE(c.furni ? v.user.hasVisitedFurniShop : v.user.hasVisitedUpgradeShop);
    // The metrics object was declared before the Visit and so outlives it. Clearing the pointer
    // keeps the game from using it while it is torn down.
    v.game.metrics = nullptr;
  }
}

TEST(ShopArt, EveryItemForSaleHasAPictureFrame) {
  GameHarness h;
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  // No shop is opened here, so the test registers the shop symbols itself before asking the
  // library for clips.
  varovaZadi::registerShopSymbols(library);
  const varovaZadi::GameData& data = *h.game->gameData;
  std::vector<std::string> upgrades;
  for (int i = 1; i <= 18; ++i) upgrades.push_back(data.getUpgradeFromBonusIndex(i)->tag);
  for (const auto& [thumb, tags] : {std::pair{"upgradeShopThumb", upgrades}, {"furniShopThumb", data.getFurniStoreTags()}}) {
    rt::ClipPtr picture = library.createClip(thumb);
    ASSERT_TRUE(picture);
    for (const std::string& tag : tags) {
      // The item's tag is the frame label in the picture clip. A label without a drawing isn't
      // enough, so the frame must also have at least one child.
      EXPECT_TRUE(picture->gotoAndStop(tag)) << thumb << " has no frame " << tag;
      EXPECT_GT(picture->numChildren(), 0) << thumb << " draws nothing for " << tag;
    }
  }
}

// ---- how the shops look ----

TEST(ShopScreens, ShotsOfAFullPageOfEachShop) {
  // The labels are plain character pointers, so the comparison that picks the clip name wraps one
  // in std::string to compare text and not addresses.
  for (const char* label : {GameModule::UPGRADE_SCREEN, GameModule::FURNI_SHOP_SCREEN}) {
    for (const auto& [w, hgt] : {std::pair{640, 480}, {1920, 1080}}) {
      SCOPED_TRACE(label);
      GameHarness h(w, hgt);
      UserData& user = *h.game->userData;
      user.createNewSlot(1, "Pim");
      h.game->removeSplashScreen();
      user.totalTips = 9000;
      user.furniInventory.push_back({"poster_swiss", 1, 1});
      h.game->menuScreens->showScreen(label);
      // The frame has to finish easing before the wait for the panels inside it, or the press
      // could land on a screen that is still moving.
      ASSERT_TRUE(h.stepUntil([&] { return !h.menus().frame(label)->isEasing(); }, 90));
      // The first panel pressed: the doorbell bought, or the poster's yes or no.
      const std::string shop = label == std::string(GameModule::UPGRADE_SCREEN) ? "<upgradeShopMC>" : "<furniShopMC>";
      ASSERT_TRUE(h.driver().waitFor(shop + ".panels", "stopped", 60));
      ASSERT_TRUE(h.driver().click(shop + ".panel1.purchase_btn"));
      // The waits and presses above are tested on each run, whether or not a picture is asked for.
      testsupport::saveShotIfAsked(h.headless, std::string("shop_") + label, w, hgt);
    }
  }
}

// The furniture shop's sets of wallpapers and floorings, one just bought.
TEST(ShopScreens, ShotsOfTheWallpapersAndFloorings) {
  // It is enough that the variable is set; its value isn't looked at here.
  if (!std::getenv("TOLVENNA_SHOT_DIR")) GTEST_SKIP() << "only for a person to look at";
  for (const char* tag : {"wall48", "wall9", "floor2", "floor30"}) {
    Visit v(20000);
    FurniShopScreen& shop = v.open<FurniShopScreen>();
    const Place at = placeOf(v.game, tag);
    shop.pager->whichSet = at.set;
    shop.populatePanels();
    ASSERT_TRUE(v.waitStanding());
    ASSERT_TRUE(v.click(at.panel, "purchase_btn"));
    ASSERT_TRUE(v.click(at.panel, "confirm.yes_btn"));
    // The next panel, wrapping from 6 to 6 % 6 + 1 = 1. The result isn't asserted, since the
    // neighbour may have no button to press.
    v.click(at.panel % 6 + 1, "purchase_btn");  // a confirmation open beside it
    v.h.step(4);
    testsupport::saveShotIfAsked(v.h.headless, std::string("shop_set_") + tag, 1024, 768);
  }
}

}  // namespace
