#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Customer.h"
#include "support/TicketLines.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

using varovaZadi::GameModule;

namespace {

struct Screen {
  int width, height;
};

// A second day played by pointer: the first customer reaches the counter,
// the player presses the take-order bubble, the customer dictates the order
// at the counter and the player is sent back to the lobby with the ticket
// written. The renderer runs, so the lobby's pictures are really drawn; with
// TOLVENNA_SHOT_DIR set the lobby and the counter are written there.
class TakeOrderDay : public ::testing::TestWithParam<Screen> {
 protected:
  TakeOrderDay() : h(GetParam().width, GetParam().height, false) {
    std::string error;
    render = rt::RenderSystem::start(&error);
    EXPECT_TRUE(render) << error;
    h.launch();
  }
  ~TakeOrderDay() override {
    h.game->shutDown();
    h.game->removeFromParent();
    h.game.reset();
  }

  GameModule& game() { return *h.game; }
  bool at(const std::string& station) {
    return h.stepUntil(
        [&] { return game().hud && game().hud->currentStationName() == station && !game().hud->duringTransition(); },
        600);
  }
  void shot(const std::string& name) {
    const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
    if (!dir || !render) return;
    rt::FrameSurface frame(GetParam().width, GetParam().height);
    frame.render(h.headless.stage(), render->renderer(), 0x000000);
    std::string error;
    EXPECT_TRUE(frame.writePng(std::string(dir) + "/" + name + "_" + std::to_string(GetParam().width) + "x" +
                                   std::to_string(GetParam().height) + ".png",
                               &error))
        << error;
  }

  std::unique_ptr<rt::RenderSystem> render;
  testsupport::GameHarness h;
};

TEST_P(TakeOrderDay, TheFirstOrderIsTakenAtTheCounterOntoATicket) {
  GameModule& g = game();
  g.userData->createNewSlot(1, "Pim");
  g.userData->currentDay = 2;
  g.userData->lobbyWallpaper = 7;
  g.userData->lobbyFlooring = 3;
  for (const auto& [tag, x, y] : {std::tuple{"poster_bacon", 1, 1}, {"poster_lettuce", 9, 2}, {"furni_bookshelf", 6, 0},
                                  {"furni_jukebox", 9, 1}, {"furni_gumballmachine", 1, 2}, {"furni_palm_tree", 13, 2}}) {
    g.userData->earnMinigameFurniture(tag);
    ASSERT_TRUE(g.userData->placeFurniInLobby(tag, x, y)) << tag;
  }
  g.removeSplashScreen();
  g.setupGame();
  ASSERT_TRUE(h.press(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(at("order"));
  varovaZadi::OrderScreen& lobby = *g.orderScreen;
  varovaZadi::CustomerManager& customers = *g.customerManager;

  // The room was drawn into its pictures at the device's resolution.
  ASSERT_TRUE(lobby.backdropBitmap);
  EXPECT_EQ(lobby.backdropBitmap->bitmapData()->width(), static_cast<int>(std::ceil(915 * g.upscaleAmount)));
  EXPECT_NE(lobby.backdropBitmap->bitmapData()->getPixel32(40, 40) >> 24, 0u) << "the wall is drawn";
  ASSERT_EQ(lobby.furniItems.size(), 6u);
  for (const auto& item : lobby.furniItems) EXPECT_FALSE(item->clip) << item->data->tag << " is in a picture";

  ASSERT_TRUE(h.driver().waitUntilShown("takeorder_btn", 400));
  std::shared_ptr<varovaZadi::Customer> first = customers.orderline.front();
  const varovaZadi::OrderList order = first->order;
  ASSERT_FALSE(order.empty());
  // More customers come in to queue behind the first, for the picture.
  customers.spawnCustomer();
  customers.spawnCustomer();
  h.step(200);
  shot("lobby_queue");

  ASSERT_TRUE(h.driver().click("takeorder_btn"));
  ASSERT_TRUE(at("takeOrder"));
  varovaZadi::TakeOrderScreen& counter = *g.takeOrderScreen;
  EXPECT_EQ(counter.currentCustomer, first);
  EXPECT_EQ(first->clip->parent()->name(), "customer_holder");
  ASSERT_TRUE(h.stepUntil([&] { return counter.whichStep >= 2; }, 400));
  h.step(10);
  shot("counter_dictation");
  ASSERT_EQ(g.ticketManager->tickets.size(), 1u);
  std::shared_ptr<varovaZadi::Ticket> ticket = g.ticketManager->tickets.front();
  std::vector<std::string> items;
  for (const auto& entry : order) items.push_back(entry.tag);
  // The whole order said, the whole order written, line by line.
  ASSERT_TRUE(h.stepUntil([&] { return counter.whichStep >= static_cast<int>(order.size()); }, 400));
  EXPECT_EQ(testsupport::shownLines(*ticket), items);

  ASSERT_TRUE(at("order"));
  EXPECT_EQ(first->currentLine, varovaZadi::Customer::LEAVE_LINE);
  EXPECT_EQ(ticket->customerType, first->customerType);
  EXPECT_EQ(ticket->order, order);
  EXPECT_FALSE(ticket->isDrawingOrder);
  ASSERT_TRUE(h.stepUntil([&] { return !ticket->isMoving; }, 60));
  EXPECT_EQ(g.ticketManager->hangerTicket, ticket.get());
  EXPECT_EQ(testsupport::lineItems(*ticket, items.size()), items);
  shot("lobby_ticket");

  // The customer walks out of the order line and back in to wait.
  ASSERT_TRUE(h.stepUntil([&] { return first->currentLine == varovaZadi::Customer::WAIT_LINE && !first->isWalking; }, 600));
  EXPECT_EQ(first->clip->parent()->name(), "waitline_holder");
  shot("lobby_waiting");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TakeOrderDay, ::testing::Values(Screen{640, 480}, Screen{1920, 1080}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
