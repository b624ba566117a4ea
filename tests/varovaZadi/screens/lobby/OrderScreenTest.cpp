/*
 * Checks the lobby screen: where its lines stand, when it sends customers, how it ends the day,
 * and its order bubble, sign, music and painted room. Most tests start a day through the fixture,
 * which has to come first because the screens exist only once the day is set up. Timing rules are
 * tested by setting the lines and times directly and calling updateScreen, each call being one
 * frame of the lobby alone. Tests about visits, music and the day's end step the whole game and
 * move between stations instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LobbyFixture.h"
#include "support/CustomerManagerPeer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/RenderSystem.h"
#include "varovaZadi/core/DayWarmup.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "runtime/render/RenderFixture.h"
#include "varovaZadi/screens/LobbyBackdrop.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/screens/GrillScreen.h"

using varovaZadi::Customer;
using varovaZadi::LobbyLine;
using varovaZadi::OrderScreen;

namespace {

using Lobby = lobbytest::Lobby;

// A line of the day's manager, set straight as no day sets it.
varovaZadi::CustomerManager::Line& rawLine(varovaZadi::CustomerManager& customers, LobbyLine which) {
  // The reference is to the manager's own line, so edits through it take effect at once. They go
  // round the manager's bookkeeping: totalCustomers does not follow and has to be set by hand
  // where it matters.
  return varovaZadi::CustomerManagerPeer(customers).line(which);
}

TEST(LobbyGeometry, TheLinesStandFromTheWidenedStagesLeftEdge) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{640, 480}, Case{1920, 1080}, Case{1024, 768}, Case{800, 600}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Each size needs its own harness, since the stage's size is given when the harness is made.
    testsupport::GameHarness h(c.width, c.height);
    h.game->userData->createNewSlot(1, "Pim");
    h.game->removeSplashScreen();
    h.game->setupGame();
    const OrderScreen& lobby = *h.game->orderScreen;
    // The clip starts at the visible left edge, so x inside it counts from there and offScreenX is
    // the whole visible width. That is why the line targets below are the same numbers at every
    // size.
    EXPECT_EQ(lobby.clip->x(), h.game->OFFSCREEN_LEFT);
    EXPECT_EQ(lobby.offScreenX, h.game->OFFSCREEN_RIGHT - h.game->OFFSCREEN_LEFT);
    EXPECT_EQ(lobby.opensign->x(), lobby.offScreenX - 145);
    EXPECT_EQ((std::vector<double>{lobby.orderLineTargetX, lobby.orderLineTargetY, lobby.orderLineScale}),
              (std::vector<double>{105, 198, 0.6}));
    EXPECT_EQ((std::vector<double>{lobby.leaveLineTargetX, lobby.leaveLineTargetY, lobby.leaveLineScale}),
              (std::vector<double>{152, 186, 0.6}));
    EXPECT_EQ((std::vector<double>{lobby.waitLineTargetX, lobby.waitLineTargetY, lobby.waitLineScale}),
              (std::vector<double>{141, 131, 0.6}));
    EXPECT_EQ(lobby.customerSpacing, 85);
  }
}

// One frame of the lobby's own work, from a state set up by each case.
TEST_F(Lobby, AnIdlePlayerInAnEmptyLobbyIsSentACustomerFromDayTwo) {
  startDay(2);
  // This leaves one customer in the wait line, whom the cases below borrow through
  // waitline.front(). With that line empty, front() would be undefined.
  emptyTheOrderLine();
  struct Case {
    const char* what;
    double day;
    double idle;
    bool allCome, someoneInLine, shown;
    bool spawns;
  };
  const Case cases[] = {
      {"300 frames are not more than 300", 2, 300, false, false, true, false},
      {"on the first frame past 300", 2, 301, false, false, true, true},
      {"never on the first day", 1, 5000, false, false, true, false},
      {"none once the lineup has come", 2, 301, true, false, true, false},
      {"none while someone is in the order line", 2, 301, false, true, true, false},
      {"only while the lobby is shown", 2, 301, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game().userData->currentDay = c.day;
    const int total = customers().totalCustomers;
    // A lineup as long as the number already come means nobody is left to send; otherwise three
    // more are to come. The 20 only fills the added places.
    customers().customerLineup.resize(c.allCome ? total : total + 3, 20);
    // The same customer then stands in both lines, which is enough to make the order line not
    // empty.
    if (c.someoneInLine) rawLine(customers(), LobbyLine::Order).push_back(customers().waitline.front());
    lobby().isActive = c.shown;
    // Moving the entry time back stands in for waiting: with the clock at 500 and 301 idle frames,
    // the lobby was entered at 199.
    lobby().timeEnteredStation = clock() - c.idle;
    lobby().updateScreen();
    // A customer sent in shows as one more in totalCustomers, so the count is compared with the
    // one taken at the start of the case.
    EXPECT_EQ(customers().totalCustomers, total + (c.spawns ? 1 : 0));
    // Back to an empty order line for the next case.
    rawLine(customers(), LobbyLine::Order).clear();
    lobby().isActive = true;
  }
}

TEST_F(Lobby, TwoOrderPressesElsewhereSendACustomerNinetyFramesLater) {
  startDay(2);
  emptyTheOrderLine();
  // With eight in the lineup somebody is still to come, unless a case raises totalCustomers to
  // match.
  customers().customerLineup.resize(8, 20);
  lobby().isActive = false;
  struct Case {
    const char* what;
    double day;
    int waiting;
    bool orderLineEmpty, allCome;
    bool counted;
  };
  const Case cases[] = {
      {"a press counts from day 2", 2, 1, true, false, true},
      {"two waiting still count", 2, 2, true, false, true},
      {"three waiting do not", 2, 3, true, false, false},
      {"nor someone in the order line", 2, 1, false, false, false},
      {"nor when the lineup has come", 2, 1, true, true, false},
      {"nor on the first day", 1, 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game().userData->currentDay = c.day;
    auto& waitline = rawLine(customers(), LobbyLine::Wait);
    // The wait line is filled with repeats of its first customer, as only its length matters here.
    // It never drops below one, so front() stays valid for the next case.
    waitline.resize(static_cast<size_t>(c.waiting), waitline.front());
    if (!c.orderLineEmpty) rawLine(customers(), LobbyLine::Order).push_back(waitline.front());
    const int total = customers().totalCustomers;
    if (c.allCome) customers().totalCustomers = static_cast<int>(customers().customerLineup.size());
    // The count starts from zero in each case, because a second counted press would set off the
    // forced customer and clear the count.
    lobby().clicksToStation = 0;
    lobby().registerClickForForcing();
    EXPECT_EQ(lobby().clicksToStation, c.counted ? 1 : 0);
    rawLine(customers(), LobbyLine::Order).clear();
    customers().totalCustomers = total;
  }

  // Two counted presses: the customer comes 90 frames after the second; a
  // third press meanwhile is not counted.
  game().userData->currentDay = 2;
  rawLine(customers(), LobbyLine::Wait).resize(1);
  lobby().clicksToStation = 0;
  lobby().registerClickForForcing();
  lobby().registerClickForForcing();
  // The second counted press turns the count into a pending customer, which is why clicksToStation
  // reads 0 and not 2.
  EXPECT_TRUE(lobby().willForceCustomer);
  EXPECT_EQ(lobby().clicksToStation, 0);
  lobby().registerClickForForcing();
  EXPECT_EQ(lobby().clicksToStation, 0);
  const int total = customers().totalCustomers;
  // This makes 89 calls, and the single call after the check is the 90th. Together they pin the
  // arrival to that exact frame.
  for (int frame = 1; frame < 90; ++frame) lobby().updateScreen();
  EXPECT_EQ(customers().totalCustomers, total);
  lobby().updateScreen();
  EXPECT_EQ(customers().totalCustomers, total + 1);
  EXPECT_FALSE(lobby().willForceCustomer);

  // A customer who comes in meanwhile takes the forced one's place.
  rawLine(customers(), LobbyLine::Order).clear();
  lobby().registerClickForForcing();
  lobby().registerClickForForcing();
  // The line is filled only after both presses have counted, so it is the check at the end of the
  // wait that has to notice it. The pending customer is then dropped, not put off.
  rawLine(customers(), LobbyLine::Order).push_back(customers().waitline.front());
  for (int frame = 1; frame <= 90; ++frame) lobby().updateScreen();
  EXPECT_EQ(customers().totalCustomers, total + 1);
  EXPECT_FALSE(lobby().willForceCustomer);
}

TEST_F(Lobby, ComingBackWithEveryoneServedEndsTheDayOnTheEightiethFrame) {
  startDay(2);
  ASSERT_TRUE(customerAtCounter());
  hud().startTransition(varovaZadi::StationId::grill);
  ASSERT_TRUE(at("grill"));
  // The shop is emptied while the grill is shown, so it is the return to the lobby that finds
  // everyone served.
  nobodyLeft();
  const std::string before = music();
  hud().startTransition(varovaZadi::StationId::order);
  ASSERT_TRUE(h.stepUntil([&] { return lobby().isWaitingToEnd; }, 20));
  const double found = clock();
  EXPECT_EQ(played("endofday.wav"), 1);
  EXPECT_FALSE(hud().clip->getChildByName("order_btn")->visible());
  EXPECT_EQ(music(), before);
  // The in-day menu holds the count.
  h.step(10);
  game().isPaused = true;
  // These 30 frames must show neither in the clock nor in the lobby's count, or the sum below
  // would not come to 80.
  h.step(30);
  game().isPaused = false;
  ASSERT_TRUE(h.stepUntil([&] { return game().dayIsOver; }, 200));
  // The frame that found the shop empty counts as the first, so the clock has moved on by 79 when
  // the day ends.
  EXPECT_EQ(clock() - found + 1, 80);
  EXPECT_EQ(hud().transitionToScreenName(), "ending");
}

TEST_F(Lobby, TheDayGoesOnWhileAnyoneOrAnyTicketIsLeft) {
  startDay(2);
  ASSERT_TRUE(customerAtCounter());
  const int lineup = static_cast<int>(customers().customerLineup.size());
  // To the grill and back: the lobby's activation must not end the day.
  const auto goesOn = [&](const char* what) {
    SCOPED_TRACE(what);
    hud().startTransition(varovaZadi::StationId::grill);
    ASSERT_TRUE(at("grill"));
    // The sound's count is taken before the return and compared after it, so only the visit in
    // question is judged.
    const int ends = played("endofday.wav");
    hud().startTransition(varovaZadi::StationId::order);
    ASSERT_TRUE(at("order"));
    EXPECT_FALSE(lobby().isWaitingToEnd);
    EXPECT_EQ(played("endofday.wav"), ends);
    EXPECT_EQ(music(), "order");
  };
  auto front = customers().orderline.front();
  // The customer is taken through the leave line into the wait line, so the order line is empty
  // and the waiting customer alone keeps the day going.
  front->moveToLeaveLine();
  front->moveToWaitLine();
  customers().totalCustomers = lineup;
  goesOn("the whole lineup has come but one waits for food");
  nobodyLeft();
  auto ticket = game().ticketManager->addTicket(5);
  goesOn("nobody is left but a ticket is alive");
  // The ticket is removed before the last case, so that only the customer still to come can hold
  // the day open.
  game().ticketManager->removeTicket(ticket.get());
  customers().totalCustomers = lineup - 1;
  goesOn("one customer is still to come");
}

TEST_F(Lobby, TheBubbleShowsTheButtonForTheCustomerAndEitherLeadsToTheCounter) {
  startDay(2);
  ASSERT_TRUE(customerAtCounter());
  for (bool closer : {false, true}) {
    SCOPED_TRACE(closer ? "a closer" : "any other customer");
    lobby().showTakeOrderBubble(closer);
    auto look = std::dynamic_pointer_cast<rt::Clip>(lobby().clip->findByPath("takeorder_bubble.clip"));
    EXPECT_EQ(look->currentLabel(), closer ? "closer" : "normal");
    const std::string shown = closer ? "takeorder_closer_btn" : "takeorder_btn";
    const std::string hidden = closer ? "takeorder_btn" : "takeorder_closer_btn";
    EXPECT_TRUE(look->getChildByName(shown)->visible());
    EXPECT_FALSE(look->getChildByName(hidden)->visible());
    hud().showContextTraining("critic");
    // The hint and the press count are set beforehand so that the click can be seen to clear both.
    lobby().clicksToStation = 1;
    const int clicks = played("buttonclick.wav");
    ASSERT_TRUE(h.driver().click(shown));
    EXPECT_FALSE(lobby().isTakeOrderBubbleShown());
    EXPECT_EQ(played("buttonclick.wav"), clicks + 1);
    EXPECT_EQ(lobby().clicksToStation, 0);
    EXPECT_EQ(hud().whichContextTraining, "none");
    EXPECT_EQ(hud().transitionToScreenName(), "takeOrder");
    ASSERT_TRUE(at("takeOrder"));
    // Nothing here asks for the way back: the counter returns to the lobby by itself. The second
    // round needs the lobby on show with its fade over.
    ASSERT_TRUE(at("order"));
  }
}

TEST_F(Lobby, TheBubbleMovesTheTutorialOnAtItsStepsOnly) {
  startDay(1);
  game().training = true;
  for (double step : {3.0, 4.0, 6.0}) {
    // Only step 4 moves on when the bubble shows, to 5; steps 3 and 6 stay as they are. The click
    // then takes 5 to 6.
    game().trainingStep = step;
    lobby().showTakeOrderBubble();
    EXPECT_EQ(game().trainingStep, step == 4 ? 5 : step);
  }
  game().trainingStep = 5;
  lobby().clickTakeOrder();
  EXPECT_EQ(game().trainingStep, 6);
}

TEST_F(Lobby, TheSignOpensOnTheFirstVisitAndItsMarkerShowsTheClosing) {
  startDay(2);
  ASSERT_TRUE(lobby().opensign);
  EXPECT_GT(lobby().opensign->currentFrame(), 1);
  h.step(40);
  // The frame is read once the opening has had 40 frames to play out. The second visit must find
  // the sign on this same frame and not playing, so the opening does not run again.
  const int settled = lobby().opensign->currentFrame();
  EXPECT_FALSE(lobby().opensign->isPlaying());
  hud().startTransition(varovaZadi::StationId::grill);
  ASSERT_TRUE(at("grill"));
  hud().startTransition(varovaZadi::StationId::order);
  ASSERT_TRUE(at("order"));
  EXPECT_EQ(lobby().opensign->currentFrame(), settled);
  EXPECT_FALSE(lobby().opensign->isPlaying());

  struct Case {
    double lastSpawn, spacing;
    int stillToCome;
    double share;
  };
  // With three to come the last is due at 0 + 3 * 1500 = 4500 of the day's 10800 frames, and one
  // to come after 3000 gives the same. With none to come one spacing is still added, 4500 + 1500 =
  // 6000. The fourth case would reach 15000, past the day's end, and is held at 1.
  for (const Case& c : {Case{0, 1500, 3, 4500 / 10800.0}, Case{3000, 1500, 1, 4500 / 10800.0},
                        Case{4500, 1500, 0, 6000 / 10800.0}, Case{9000, 1500, 4, 1}}) {
    EXPECT_DOUBLE_EQ(OrderScreen::predictedClosingShare(c.lastSpawn, c.spacing, c.stillToCome, 10800), c.share)
        << c.lastSpawn << " " << c.stillToCome;
  }
  // Read off the sign: the bar by the clock, the marker from the last spawn.
  game().controls->gameplayTimer = 2700;
  lobby().updateScreen();
  auto bar = lobby().clip->findByPath("opensign.sign.opensign.bar");
  auto marker = lobby().clip->findByPath("opensign.sign.opensign.marker");
  // A clock of 2700 is a quarter of the day's 10800 frames. The marker runs along the same bar,
  // from its left end at share 0 to 80 further right at share 1.
  EXPECT_DOUBLE_EQ(bar->scaleX(), 0.25);
  const int stillToCome = static_cast<int>(customers().customerLineup.size()) - customers().totalCustomers;
  EXPECT_DOUBLE_EQ(marker->x(), bar->x() + 80 * OrderScreen::predictedClosingShare(customers().lastSpawnTime,
                                                                                  customers().spawnTiming, stillToCome,
                                                                                  10800));
}

TEST_F(Lobby, MusicFurniturePlaysWhileTheLobbyIsShownUnlessSilenced) {
  game().userData->earnMinigameFurniture("furni_jukebox");
  // The piece is placed before the day starts, so that the lobby is set up with it.
  ASSERT_TRUE(game().userData->placeFurniInLobby("furni_jukebox", 3, 1));
  startDay(2);
  const auto& jukebox = game().soundManager->track_jukebox;
  ASSERT_TRUE(jukebox);
  EXPECT_EQ(jukebox->volume(), 1);
  EXPECT_EQ(game().soundManager->track_phonograph->volume(), 0);
  hud().startTransition(varovaZadi::StationId::grill);
  ASSERT_TRUE(at("grill"));
  EXPECT_EQ(jukebox->volume(), 0);
  // The mute is set while the grill is shown and has to last until the return. Lifting it in the
  // lobby brings the sound back at once, without another visit.
  lobby().toggleMusicMute("furni_jukebox");
  hud().startTransition(varovaZadi::StationId::order);
  ASSERT_TRUE(at("order"));
  EXPECT_EQ(jukebox->volume(), 0);
  lobby().toggleMusicMute("furni_jukebox");
  EXPECT_EQ(jukebox->volume(), 1);
  // This piece is not placed in the lobby; the call only has to pass without trouble.
  lobby().toggleMusicMute("furni_palm_tree");
  lobby().stopFurniMusic();
  EXPECT_EQ(jukebox->volume(), 0);
}

TEST_F(Lobby, ClosingTheMenuGivesTheStationOnShowItsMusicBack) {
  game().userData->earnMinigameFurniture("furni_jukebox");
  ASSERT_TRUE(game().userData->placeFurniInLobby("furni_jukebox", 3, 1));
  startDay(2);
  varovaZadi::SoundManager& sound = *game().soundManager;
  const auto menuOpen = [&] { return h.open(varovaZadi::GameModule::MAIN_MENU) > 0; };
  // The music once its cross-fade is over.
  const auto track = [&] {
    // A null fadeTimer marks the end of a cross-fade. Before that, playingWhichTrack can still
    // name the old music.
    EXPECT_TRUE(h.stepUntil([&] { return !sound.fadeTimer; }, 300));
    return sound.playingWhichTrack;
  };
  const auto openAndClose = [&] {
    hud().clickMenu();
    ASSERT_TRUE(h.stepUntil(menuOpen, 30));
    EXPECT_EQ(track(), "none");
    EXPECT_EQ(sound.track_jukebox->volume(), 0);
    ASSERT_TRUE(h.press(varovaZadi::GameModule::MAIN_MENU, "clickBackToGame"));
    h.step();
  };

  // Over the lobby: its music and the jukebox, again and again.
  for (int i = 0; i < 2; ++i) {
    openAndClose();
    EXPECT_EQ(track(), "order");
    EXPECT_EQ(sound.track_jukebox->volume(), 1);
    EXPECT_FALSE(game().isPaused);
  }

  // Over the grill: the grill's own.
  hud().startTransition(varovaZadi::StationId::grill);
  ASSERT_TRUE(at("grill"));
  openAndClose();
  EXPECT_EQ(track(), "grill");
  EXPECT_EQ(sound.track_jukebox->volume(), 0);
}

TEST_F(Lobby, PlacedPiecesAreDrawnIntoThePicturesOfTheirLayers) {
  varovaZadi::UserData& user = *game().userData;
  // Each row is a tag with its column and row. The poster goes on the wall and the others on floor
  // rows 0, 1 and 2, so every layer has something to draw.
  for (const auto& [tag, x, y] : {std::tuple{"poster_bacon", 0, 1}, {"furni_bookshelf", 2, 0}, {"furni_jukebox", 5, 1},
                                  {"furni_gumballmachine", 9, 2}}) {
    user.earnMinigameFurniture(tag);
    ASSERT_TRUE(user.placeFurniInLobby(tag, x, y)) << tag;
  }
  // Rows an edited save may hold: a wallpaper, and a tag nobody sells.
  user.lobbyPlacement.push_back({"wall7", 3, 3});
  user.lobbyPlacement.push_back({"furni_made_up", 4, 1});
  startDay(2);
  // Six rows were saved and four are kept: the wallpaper and the unknown tag are passed over, each
  // with a line in the log, and do not stop the day from starting.
  ASSERT_EQ(lobby().furniItems.size(), 4u);
  // A kept piece has no clip of its own, because it is part of its layer's picture.
  for (const auto& item : lobby().furniItems) EXPECT_FALSE(item->clip) << item->data->tag;
  EXPECT_EQ(lobby().furniItems[2]->xtile, 5);
  EXPECT_EQ(lobby().furniItems[2]->ytile, 1);
  // The wall and the back row went into the backdrop's picture.
  EXPECT_FALSE(lobby().clip->getChildByName("wall_layer"));
  EXPECT_FALSE(lobby().clip->getChildByName("floor0_layer"));
  ASSERT_TRUE(lobby().backdropBitmap && lobby().middleBitmap && lobby().frontBitmap);
  EXPECT_EQ(lobby().backdropBitmap->parent()->name(), "backdrop_holder");
  EXPECT_EQ(lobby().middleBitmap->parent()->name(), "floor1_layer");
  EXPECT_EQ(lobby().frontBitmap->parent()->name(), "floor2_layer");
  // The picture is drawn at the screen's resolution and scaled back down: at an upscale of 2 it
  // has twice the pixels each way and is shown at 0.5.
  EXPECT_DOUBLE_EQ(lobby().middleBitmap->scaleX(), 1 / game().upscaleAmount);
  int refused = 0;
  for (const auto& line : h.headless.log().lines()) refused += line.find("names no poster or furniture") != std::string::npos;
  EXPECT_EQ(refused, 2);
}

// The lobby's room and the counter's backdrop are made a part a frame while
// the day's start plays; the day starts with the pixels one draw gives.
TEST_F(Lobby, ThePicturesMadeWhileTheDayStartsAreTheOnesMadeAtOnce) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  // Wallpaper and flooring must be chosen before the day starts, since the pictures are made from
  // them during the start. The readyFor check below asks for the same pair.
  game().userData->lobbyWallpaper = 7;
  game().userData->lobbyFlooring = 12;
  startDay(2);
  ASSERT_TRUE(lobby().backdropBitmap && counter().backdropBitmap);
  // A slot's first days have nothing on the wall or the back row.
  auto room = varovaZadi::lobbyBackdropBitmap(game());
  ASSERT_TRUE(room);
  EXPECT_TRUE(rt::testing::samePixels(*room->bitmapData(), *lobby().backdropBitmap->bitmapData()));
  // The counter's own is a copy of the one made ahead: drawn afresh without
  // it, it is the same.
  ASSERT_TRUE(game().dayWarmup && game().dayWarmup->counterBackdrop().readyFor(7, 12));
  game().dayWarmup.reset();
  auto backdrop = varovaZadi::createLobbyBackdropBitmap(game());
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(rt::testing::samePixels(*backdrop->bitmapData(), *counter().backdropBitmap->bitmapData()));
}

// The window may change size while the pictures are being made a part a
// frame: they are put up at the size the window has then.
TEST_F(Lobby, PicturesMadeBeforeAResizeAreMadeAgainAtTheNewSize) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  startDay(2);
  // Each call makes some of the pictures and returns true while more are left, so the loop ends
  // with all of them made at the old size.
  while (lobby().prepareStationUpgrades(1e9)) {
  }
  const double before = game().upscaleAmount;
  game().upscaleAmount = before * 2;
  // The finished pictures no longer fit the doubled scale, so they have to be made again here and
  // not simply put up.
  lobby().initStationUpgrades();
  const varovaZadi::LobbyPictureFrame frame = varovaZadi::lobbyBackdropFrame(game());
  ASSERT_TRUE(lobby().backdropBitmap && lobby().middleBitmap);
  EXPECT_EQ(lobby().backdropBitmap->bitmapData()->width(), frame.width);
  EXPECT_EQ(lobby().backdropBitmap->bitmapData()->height(), frame.height);
  EXPECT_DOUBLE_EQ(lobby().backdropBitmap->scaleX(), 1 / game().upscaleAmount);
  EXPECT_DOUBLE_EQ(lobby().middleBitmap->scaleX(), 1 / game().upscaleAmount);
  game().upscaleAmount = before;
}

TEST_F(Lobby, TeardownLeavesNoListenerAndNoPicture) {
  startDay(2);
  auto button = lobby().clip->findByPath("takeorder_bubble.clip.takeorder_btn");
  ASSERT_TRUE(button);
  // The count is checked to be above zero first, so that the zero after teardown means listeners
  // were removed and not that there were none.
  EXPECT_GT(button->listenerCount(), 0u);
  // Holding the button and the picture here keeps both readable after removeGame has let go of the
  // screens.
  auto backdrop = lobby().backdropBitmap;
  game().removeGame();
  EXPECT_EQ(button->listenerCount(), 0u);
  EXPECT_FALSE(backdrop->parent());
}

}  // namespace
