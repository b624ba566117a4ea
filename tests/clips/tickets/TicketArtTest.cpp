#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "clips/tickets/TicketSymbols.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/data/CustomerOrder.h"

// What the ticket's code, the take-order station and the mini-games rely
// on in the ticket's art.

namespace {

class TicketArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { varovaZadi::registerTicketSymbols(rt::SymbolLibrary::shared()); }
  rt::ClipPtr make(const std::string& name) { return rt::SymbolLibrary::shared().createClip(name); }
};

TEST_F(TicketArt, BuildsWithoutProblems) {
  for (const auto& p : rt::SymbolLibrary::shared().check()) {
    if (p.symbol.rfind("ticket", 0) == 0) ADD_FAILURE() << p.toString();
  }
}

// Nine lines, each with a picture and a word for every tag an order holds,
// a cook clock, and the number; the bottom line lowest.
TEST_F(TicketArt, NineLinesForEveryOrderItemAClockAndTheNumber) {
  using varovaZadi::CustomerOrder;
  const char* tags[] = {CustomerOrder::BUN_HEEL, CustomerOrder::BUN_TOP, CustomerOrder::LETTUCE, CustomerOrder::TOMATO,
                        CustomerOrder::ONION,    CustomerOrder::PICKLE,  CustomerOrder::PATTY,   CustomerOrder::CHEESE,
                        CustomerOrder::KETCHUP,  CustomerOrder::MUSTARD, CustomerOrder::MAYO,    CustomerOrder::BBQ,
                        CustomerOrder::SWISS,    CustomerOrder::PEPPERJACK, CustomerOrder::SPECIAL,
                        CustomerOrder::ONIONRING, CustomerOrder::MUSHROOM, CustomerOrder::BACON};
  auto ticket = make("ticketMC");
  ASSERT_TRUE(ticket);
  EXPECT_TRUE(ticket->child<rt::TextField>("number_txt"));
  double below = 1e9;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    auto line = ticket->child<rt::Clip>("topping" + std::to_string(i));
    ASSERT_TRUE(line);
    EXPECT_LT(line->y(), below);
    below = line->y();
    auto extras = line->child<rt::Clip>("extras");
    ASSERT_TRUE(extras);
    for (const char* tag : tags) {
      ASSERT_TRUE(line->gotoAndStop(tag)) << tag;
      ASSERT_TRUE(extras->gotoAndStop(tag)) << tag;
      EXPECT_GT(line->getChildByName("item")->width(), 40) << tag;
      EXPECT_EQ(extras->getChildByName("word") == nullptr, std::string(tag) == "patty") << tag;
      ASSERT_TRUE(line->child<rt::Clip>("clock")) << tag;
    }
  }
}

TEST_F(TicketArt, TheClockHasItsFaceMaskHandAndLevelFrames) {
  auto clock = make("ticketClockMC");
  ASSERT_TRUE(clock);
  auto color = clock->getChildByName("color");
  auto masker = clock->child<rt::Sprite>("masker");
  ASSERT_TRUE(color && masker);
  // The mask is drawn in the face's own corner-based square.
  EXPECT_EQ(masker->x(), color->x());
  EXPECT_EQ(masker->y(), color->y());
  EXPECT_NEAR(color->width(), color->height(), 1e-9);
  EXPECT_NEAR(color->x(), -color->width() / 2, 1e-9);
  EXPECT_TRUE(clock->getChildByName("clockhand"));
  auto gray = clock->child<rt::Clip>("gray");
  auto bar = clock->child<rt::Clip>("colorbar");
  ASSERT_TRUE(gray && bar);
  EXPECT_GE(gray->totalFrames(), 4);
  EXPECT_GE(bar->totalFrames(), 6);
  // Nothing of a level shows before one is drawn.
  EXPECT_EQ(gray->currentFrame(), 1);
  EXPECT_EQ(bar->currentFrame(), 1);
}

// The dial is read on the rail, a few points across: each level's window
// (rare, medium, well done) is one flat colour, and next to each other the
// windows part by a clear step of colour rather than a shade.
TEST_F(TicketArt, TheDialsLevelWindowsAreFlatBandsThatStandApart) {
  auto clock = make("ticketClockMC");
  ASSERT_TRUE(clock);
  auto color = clock->getChildByName("color");
  ASSERT_TRUE(color);
  std::shared_ptr<const rt::VectorContent> content;
  if (auto shape = std::dynamic_pointer_cast<rt::Shape>(color)) content = shape->graphics().content();
  if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(color)) content = sprite->graphics().content();
  if (auto clip = std::dynamic_pointer_cast<rt::Clip>(color); clip && !content && clip->numChildren() > 0) {
    if (auto shape = std::dynamic_pointer_cast<rt::Shape>(clip->getChildAt(0))) content = shape->graphics().content();
  }
  ASSERT_TRUE(content);
  // The face is drawn in eighths from 12 o'clock; a level's window is two.
  ASSERT_EQ(content->paths.size(), 8u);
  const auto fill = [&](int eighth) { return content->paths[static_cast<size_t>(eighth)].fill->color; };
  const auto apart = [](uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {16, 8, 0}) {
      most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return most;
  };
  for (int level : {2, 4, 6}) {
    EXPECT_EQ(fill(level - 1), fill(level)) << "level " << level;
    EXPECT_GE(apart(fill(level - 2), fill(level - 1)), 48) << "level " << level << " against the one before";
  }
  EXPECT_GE(apart(fill(6), fill(7)), 48) << "well done against burnt";
}

}  // namespace
