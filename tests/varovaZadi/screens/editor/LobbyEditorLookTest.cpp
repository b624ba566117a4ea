#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "LobbyEditorFixture.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"

using testsupport::LobbyEditorFixture;

// The editor over a furnished lobby as a player sees it, at the smallest
// and a wide window: at rest, with the drawer open on a full page, and with
// a piece held over the floor's grid; the first-use hints over it. With TOLVENNA_SHOT_DIR set, each is
// written there as a PNG to look at.
TEST(LobbyEditorLook, AFurnishedLobbyIsDrawnAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  const uint32_t paper = 0xff00ff;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    LobbyEditorFixture f({{"poster_pancakes", 1, 0}, {"furni_jukebox", 1, 1}, {"wall12", 1, 0}, {"floor7", 1, 0},
                          {"furni_palm_tree", 2, 1}, {"poster_ketchup", 3, 0}, {"furni_gumballmachine", 1, 1},
                          {"furni_arcade_tarkle", 1, 1}, {"furni_small_table", 1, 1}, {"furni_christmas_tree", 0, 1},
                          {"furni_bookshelf", 0, 1}, {"poster_bacon", 0, 1}, {"poster_window", 0, 1},
                          {"poster_lettuce", 0, 1}},
                         {{"furni_gumballmachine", 0, 2}, {"furni_jukebox", 3, 1}, {"furni_arcade_tarkle", 8, 2},
                          {"furni_small_table", 0, 0}, {"furni_christmas_tree", 6, 0}, {"furni_bookshelf", 11, 0},
                          {"poster_bacon", 0, 1}, {"poster_window", 5, 1}, {"poster_lettuce", 11, 2},
                          {"furni_palm_tree", 13, 1}},
                         false, w, hgt);
    rt::FrameSurface frame(w, hgt);
    const auto shoot = [&](const std::string& what) {
      f.h.step(2);
      frame.render(f.h.headless.stage(), system->renderer(), paper);
      if (dir != nullptr) {
        ASSERT_TRUE(frame.writePng(std::string(dir) + "/editor_" + what + "_" + name + ".png", &error)) << error;
      }
      EXPECT_NE(frame.pixel(w / 2, hgt / 2) & 0xffffff, paper) << what << " leaves the middle empty";
    };
    f.h.step(2);
    shoot("furnished");
    ASSERT_TRUE(f.openDrawer());
    f.h.driver().moveTo(f.h.driver().boundsOf("lobbyEditorScreen.inventory.panels.panel3.card")->centre());
    shoot("drawer");
    ASSERT_TRUE(f.h.driver().click("lobbyEditorScreen.inventory_btn"));
    ASSERT_TRUE(f.h.stepUntil([&] { return f.editor().drawer.state() == varovaZadi::LobbyEditorDrawer::State::closed; }));
    f.h.driver().pressAt(f.floorTile(3, 1));
    f.h.driver().moveTo(f.floorTile(9, 1));
    shoot("dragging");
    f.h.driver().releaseAt(f.floorTile(9, 1));
    ASSERT_TRUE(f.openDrawer());
    ASSERT_TRUE(f.clickPanel(1));
    ASSERT_EQ(f.editor().whichContextTraining, "poster");
    shoot("poster_hint");
  }
}
