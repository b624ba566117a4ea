#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/display/Event.h"
#include "runtime/render/RenderSystem.h"
#include "support/TicketDay.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"

using testsupport::TicketDay;
using varovaZadi::Ticket;

namespace {

rt::ClipPtr line(const Ticket& ticket, int i) { return ticket.clip->child<rt::Clip>("topping" + std::to_string(i)); }

}  // namespace

// A new ticket drops 300 points from above the screen onto the hanger in
// ten frames, on frames the game is paused too.
TEST(Ticket, DropsOntoTheHangerInTenFrames) {
  TicketDay day;
  day.game().isPaused = true;
  auto ticket = day.keeper().addTicket(2);
  EXPECT_TRUE(ticket->isDrawingOrder);
  EXPECT_EQ(ticket->clip->scaleX(), 1);
  for (int frame = 1; frame <= 9; ++frame) {
    day.h.step();
    EXPECT_TRUE(ticket->isMoving) << frame;
  }
  EXPECT_NEAR(ticket->clip->y(), 58 - 300.0 / 512, 1e-9);
  day.h.step();
  EXPECT_FALSE(ticket->isMoving);
  EXPECT_EQ(ticket->clip->y(), 58);
  EXPECT_EQ(ticket->clip->x(), 558);
  // The glide's per-frame handler is gone with it.
  EXPECT_FALSE(ticket->clip->hasEventListener(rt::events::kEnterFrame));
}

// Each dictated line shows its item; a patty line its cook clock.
TEST(Ticket, WritesTheOrderLineByLine) {
  TicketDay day;
  auto ticket = day.keeper().addTicket(2);
  ASSERT_GE(ticket->order.size(), 3u);
  for (int i = 0; i < Ticket::LINES; ++i) EXPECT_FALSE(line(*ticket, i)->visible()) << i;
  for (int i = 0; i < static_cast<int>(ticket->order.size()); ++i) {
    ticket->drawTicketDetails(i);
    const auto& entry = ticket->order[static_cast<size_t>(i)];
    SCOPED_TRACE(entry.tag);
    auto row = line(*ticket, i);
    EXPECT_TRUE(row->visible());
    EXPECT_EQ(row->currentLabel(), entry.tag);
    EXPECT_EQ(row->child<rt::Clip>("extras")->currentLabel(), entry.tag);
    EXPECT_EQ(row->getChildByName("clock")->visible(), entry.isPatty());
    EXPECT_FALSE(i + 1 < Ticket::LINES && line(*ticket, i + 1)->visible());
  }
  EXPECT_EQ(ticket->order.front().tag, "bun_heel");
  EXPECT_EQ(ticket->order.back().tag, "bun_top");
}

TEST(Ticket, DrawsTheCookClockOfEachLevel) {
  TicketDay day;
  auto ticket = day.keeper().addTicket(2);
  auto clock = line(*ticket, 0)->child<rt::Clip>("clock");
  ASSERT_TRUE(clock);
  const double w = clock->getChildByName("color")->width();
  struct Case {
    int level, gray;
    double hand, pie;
  };
  for (const Case c : {Case{2, 2, 90, 3.0 / 8}, Case{4, 3, 180, 5.0 / 8}, Case{6, 4, -90, 7.0 / 8}}) {
    SCOPED_TRACE(c.level);
    Ticket::drawTicketClock(clock, c.level);
    EXPECT_EQ(clock->child<rt::Clip>("colorbar")->currentFrame(), c.level);
    EXPECT_EQ(clock->child<rt::Clip>("gray")->currentFrame(), c.gray);
    EXPECT_DOUBLE_EQ(clock->getChildByName("clockhand")->rotation(), c.hand);
    auto masker = clock->child<rt::Sprite>("masker");
    EXPECT_FALSE(masker->visible());
    EXPECT_EQ(clock->getChildByName("color")->mask(), masker);
    // The centre, 12 o'clock, the arc in 20 steps, back to the centre.
    std::vector<rt::Point> points;
    for (const rt::PathCommand& command : masker->graphics().content()->paths.back().commands) {
      if (command.op != rt::PathCommand::Op::Close) points.push_back(command.to);
    }
    ASSERT_EQ(points.size(), 2u + 20u + 1u);
    EXPECT_EQ(points[0], (rt::Point{w / 2, w / 2}));
    EXPECT_EQ(points[1], (rt::Point{w / 2, 0}));
    const rt::Point arcEnd = points[points.size() - 2];
    const double a = c.pie * 2 * std::numbers::pi;
    EXPECT_NEAR(arcEnd.x, w / 2 + w / 2 * std::sin(a), 1e-9);
    EXPECT_NEAR(arcEnd.y, w / 2 - w / 2 * std::cos(a), 1e-9);
    EXPECT_EQ(points.back(), (rt::Point{w / 2, w / 2}));
  }
}

// The finished ticket is one picture at the device's resolution: the lines
// and the number are drawn into it and hidden.
TEST(Ticket, FreezesIntoOnePictureAtTheDevicesResolution) {
  std::string error;
  auto render = rt::RenderSystem::start(&error);
  ASSERT_TRUE(render) << error;
  TicketDay day(false, 1280, 960);
  ASSERT_EQ(day.game().upscaleAmount, 2);
  auto ticket = day.order(2, true);
  const rt::Rect bounds = ticket->clip->getBounds(ticket->clip.get());
  ticket->finishDrawingTicket();
  EXPECT_FALSE(ticket->isDrawingOrder);
  ASSERT_TRUE(ticket->image);
  const rt::BitmapData& pixels = *ticket->image->bitmapData();
  EXPECT_EQ(pixels.width(), static_cast<int>(std::round(bounds.width) * 2));
  EXPECT_EQ(pixels.height(), static_cast<int>(std::round(bounds.height) * 2));
  EXPECT_EQ(ticket->image->scaleX(), 0.5);
  EXPECT_EQ(ticket->image->x(), bounds.x);
  EXPECT_EQ(ticket->image->y(), bounds.y);
  for (int i = 0; i < Ticket::LINES; ++i) EXPECT_FALSE(line(*ticket, i)->visible());
  auto number = ticket->clip->child<rt::TextField>("number_txt");
  EXPECT_FALSE(number->visible());
  EXPECT_EQ(number->text(), "");
  // The picture holds the paper: opaque in the middle of the bottom line,
  // see-through beside the peg.
  const auto at = [&](double x, double y) {
    return pixels.getPixel32(static_cast<int>((x - bounds.x) * 2), static_cast<int>((y - bounds.y) * 2)) >> 24;
  };
  EXPECT_EQ(at(0, 190), 255u);
  EXPECT_EQ(at(-50, -14), 0u);
  // Still taken by a press as a whole.
  EXPECT_FALSE(ticket->clip->mouseChildren());
}
