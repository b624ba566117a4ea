/*
 * Checks the lobby's drawings and clips against the names, frames and labels that its screens look
 * up. Drawings are turned into text built from their paths, so wallpapers and floorings can be
 * told apart without rendering. Clips come from the shared symbol library, are dressed or played,
 * and are then asked for their children, frames, order and mouse settings. The last test needs a
 * renderer and an output directory instead, and writes pictures for a person to judge.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "clips/lobby/LobbyArt.h"
#include "clips/lobby/LobbySymbols.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "varovaZadi/screens/LobbyBackdrop.h"

namespace lobby = varovaZadi::art::lobby;

namespace {

// Registers the lobby's symbols before each lookup, so a test doesn't depend on an earlier one
// having done it. The library has to be the shared one, since the backdrop test compares shapes
// with the definitions held there.
rt::ClipPtr make(const std::string& name) {
  varovaZadi::registerLobbySymbols(rt::SymbolLibrary::shared());
  return rt::SymbolLibrary::shared().createClip(name);
}

// What a drawing is made of, as one text: two drawings that read the same
// look the same.
std::string fingerprint(const rt::VectorContent& content) {
  // Only the fill colour and each command's end point go in; whatever else a path carries leaves
  // the text unchanged. An unfilled path starts with a dash, and a drawing without paths gives an
  // empty text.
  std::string out;
  for (const rt::VectorPath& p : content.paths) {
    out += p.fill ? std::to_string(p.fill->color) : "-";
    for (const rt::PathCommand& c : p.commands) out += ";" + std::to_string(c.to.x) + "," + std::to_string(c.to.y);
    out += "|";
  }
  return out;
}

// The numbers the catalogue sells: wall 1 to 53 but 22, floor 1 to 37 but 10.
std::vector<int> catalogue(int last, int missing) {
  std::vector<int> numbers;
  // Both ends are included: catalogue(37, 10) gives 1 to 9 and 11 to 37, which is 36 numbers.
  for (int n = 1; n <= last; ++n) {
    if (n != missing) numbers.push_back(n);
  }
  return numbers;
}

TEST(LobbyArt, EveryWallpaperAndFlooringOfTheCatalogueHasADrawingOfItsOwn) {
  const struct Family {
    const char* name;
    std::vector<int> numbers;
    std::function<std::string(int)> drawing;
  } families[] = {
      {"wallpaper", catalogue(53, 22), [](int n) { return fingerprint(*lobby::wallStrip(n)); }},
      {"flooring", catalogue(37, 10),
       [](int n) {
         // A flooring is judged by its bands joined in order, so two floorings may share some
         // bands and still count as different.
         std::string all;
         for (int band = 0; band < lobby::FLOOR_BANDS; ++band) all += fingerprint(*lobby::floorBand(n, band));
         return all;
       }},
  };
  for (const Family& f : families) {
    std::map<std::string, int> seen;
    for (int n : f.numbers) {
      const std::string look = f.drawing(n);
      EXPECT_GT(look.size(), 40u) << f.name << " " << n << " draws next to nothing";
      // emplace keeps an entry that is already there and returns it, so on a repeat it->second is
      // the earlier number with the same look.
      const auto [it, fresh] = seen.emplace(look, n);
      EXPECT_TRUE(fresh) << f.name << " " << n << " looks like " << it->second;
    }
    // Each repeat leaves the map one short of 53 - 1 = 52 or 37 - 1 = 36. The name is compared as
    // a std::string because == on two char pointers would compare addresses.
    EXPECT_EQ(seen.size(), f.name == std::string("wallpaper") ? 52u : 36u);
  }
}

TEST(LobbyArt, TheBackdropsHoldThePartsTheStationsSet) {
  for (const char* name : {"lobbyBackdropMC", "orderBackdropMC"}) {
    SCOPED_TRACE(name);
    auto backdrop = make(name);
    ASSERT_TRUE(backdrop);
    auto holder = backdrop->child<rt::Clip>("holder");
    ASSERT_TRUE(holder);
    for (int i = 1; i <= 13; ++i) {
      auto wall = holder->find<rt::Clip>("wallparts.wall" + std::to_string(i));
      ASSERT_TRUE(wall) << i;
      EXPECT_EQ(wall->totalFrames(), lobby::WALLPAPER_FRAMES);
    }
    for (int i = 1; i <= 9; ++i) {
      auto floor = holder->find<rt::Clip>("floorparts.floor" + std::to_string(i));
      ASSERT_TRUE(floor) << i;
      EXPECT_EQ(floor->totalFrames(), lobby::FLOORING_FRAMES);
    }
    EXPECT_EQ(holder->child<rt::Clip>("trim")->totalFrames(), lobby::WALLPAPER_FRAMES);
    EXPECT_TRUE(holder->getChildByName("wallmask"));
    EXPECT_TRUE(holder->getChildByName("floormask"));
    EXPECT_EQ(holder->getChildByName("countertop") != nullptr, name == std::string("lobbyBackdropMC"));
    // Two different numbers, so that mixing up wallpaper and flooring would show. Reading the last
    // strip and the last band proves that the dressing reaches the end of each row, and the trim
    // has to follow the wallpaper.
    varovaZadi::dressLobbyBackdrop(*backdrop, 12, 30);
    EXPECT_EQ(holder->find<rt::Clip>("wallparts.wall13")->currentFrame(), 12);
    EXPECT_EQ(holder->find<rt::Clip>("floorparts.floor9")->currentFrame(), 30);
    EXPECT_EQ(holder->child<rt::Clip>("trim")->currentFrame(), 12);
    EXPECT_EQ(holder->getChildByName("wallparts")->mask(), holder->getChildByName("wallmask"));
    // Each part shows its own frame's pattern, band by band, and every strip
    // and both rooms share the one drawing the library holds for it.
    const auto shown = [&](const std::string& path) {
      // Gives null unless the part exists and its current frame holds exactly one child, a Shape.
      // A frame that kept another pattern's shape beside its own would therefore fail the
      // assertions below.
      auto part = holder->find<rt::Clip>(path);
      auto shape = part && part->numChildren() == 1 ? std::dynamic_pointer_cast<rt::Shape>(part->getChildAt(0)) : nullptr;
      return shape ? shape->graphics().content() : nullptr;
    };
    rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
    for (int strip : {1, 13}) {
      const auto wall = shown("wallparts.wall" + std::to_string(strip));
      ASSERT_TRUE(wall) << strip;
      // Comparing pointers proves the sharing: a copy with the same paths would pass the
      // fingerprint check but not this one. The fingerprint then proves that the shared shape
      // really is wallpaper 12.
      EXPECT_EQ(wall, library.definition(lobby::wallpaperSymbol(12))->shape);
      EXPECT_EQ(fingerprint(*wall), fingerprint(*lobby::wallStrip(12)));
    }
    for (int band : {1, 5, 9}) {
      const auto floor = shown("floorparts.floor" + std::to_string(band));
      ASSERT_TRUE(floor) << band;
      // Child and symbol names count bands from 1, floorBand from 0: floor5 goes with
      // flooringSymbol(30, 5) and floorBand(30, 4).
      EXPECT_EQ(floor, library.definition(lobby::flooringSymbol(30, band))->shape);
      EXPECT_EQ(fingerprint(*floor), fingerprint(*lobby::floorBand(30, band - 1))) << band;
    }
  }
}

TEST(LobbyArt, TheLobbyClipHoldsItsLayersBubbleSignAndWorkers) {
  auto lobbyClip = make("orderScreenMC");
  ASSERT_TRUE(lobbyClip);
  for (const char* path : {"backdrop_holder", "wall_layer", "floor0_layer", "floor0_layer_arcade", "floor1_layer",
                           "floor2_layer", "orderline_holder", "leaveline_holder", "waitline_holder", "ribbon",
                           "dwight.hair", "loretta.hair", "opensign.sign.opensign.bar", "opensign.sign.opensign.marker"}) {
    EXPECT_TRUE(lobbyClip->findByPath(path)) << path;
  }
  // The wait line stands among floor rows 0 and 1, the order line among 1 and 2.
  const auto depth = [&](const char* name) { return lobbyClip->getChildIndex(lobbyClip->getChildByName(name).get()); };
  // A lower child index is drawn earlier, so further back. The comparisons form one chain from the
  // backdrop to floor row 2, so swapping two neighbours breaks one of them.
  EXPECT_LT(depth("backdrop_holder"), depth("floor0_layer_arcade"));
  EXPECT_LT(depth("floor0_layer_arcade"), depth("waitline_holder"));
  EXPECT_LT(depth("waitline_holder"), depth("floor1_layer"));
  EXPECT_LT(depth("floor1_layer"), depth("orderline_holder"));
  EXPECT_LT(depth("orderline_holder"), depth("floor2_layer"));
  auto look = lobbyClip->find<rt::Clip>("takeorder_bubble.clip");
  ASSERT_TRUE(look);
  EXPECT_TRUE(look->hasLabel("normal") && look->hasLabel("closer"));
  // Both buttons have to be there on the clip's starting frame, as no label is visited first. With
  // mouseChildren off, a press on a drawing inside a button counts as a press on the button
  // itself.
  for (const char* button : {"takeorder_btn", "takeorder_closer_btn"}) {
    auto b = look->child<rt::Clip>(button);
    ASSERT_TRUE(b) << button;
    EXPECT_TRUE(b->buttonMode());
    EXPECT_FALSE(b->mouseChildren());
  }
  // Only the bubble takes presses.
  for (const char* still : {"ribbon", "opensign", "dwight", "floor2_layer"}) {
    EXPECT_FALSE(lobbyClip->getChildByName(still)->mouseEnabled()) << still;
  }
  for (const char* worker : {"dwight", "loretta"}) EXPECT_TRUE(lobbyClip->child<rt::Clip>(worker)->hasLabel("leanin"));
  // The sign stays rolled up until played, then settles; its inner sign turns.
  auto sign = lobbyClip->child<rt::Clip>("opensign");
  EXPECT_FALSE(sign->isPlaying());
  sign->gotoAndPlay(2);
  // Advanced by hand, without a stage; the sign has to stop by itself within these 40 frames.
  for (int i = 0; i < 40; ++i) sign->advance();
  EXPECT_FALSE(sign->isPlaying());
  EXPECT_EQ(sign->find<rt::Clip>("sign")->currentFrame(), 1);
}

TEST(LobbyArt, TheCounterClipHoldsWhatTheDictationDrives) {
  auto counter = make("takeOrderMC");
  ASSERT_TRUE(counter);
  for (const char* path : {"customer_holder", "backdrop_holder", "customername_txt", "stars.award", "dwight.hair",
                           "loretta.hair", "bubble.clip.clock.clockhand", "bubble.clip.clock.color",
                           "bubble.clip.clock.masker"}) {
    EXPECT_TRUE(counter->findByPath(path)) << path;
  }
  EXPECT_EQ(counter->child<rt::Clip>("bg")->totalFrames(), 7);
  EXPECT_EQ(counter->child<rt::Clip>("countertop")->totalFrames(), lobby::WALLPAPER_FRAMES);
  EXPECT_GE(counter->find<rt::Clip>("bubble.clip.clock.gray")->totalFrames(), 4);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(counter->find<rt::Clip>("stars.star" + std::to_string(i))->totalFrames(), 2);
  EXPECT_EQ(counter->find<rt::Clip>("stars.currentseal")->totalFrames(), 3);
  auto bubble = counter->child<rt::Clip>("bubble");
  for (const char* label : {"normal", "closer"}) {
    // Moving to a label can change which children are present, so both backgrounds are looked up
    // again after each move.
    ASSERT_TRUE(bubble->gotoAndStop(label)) << label;
    EXPECT_TRUE(bubble->child<rt::Clip>("bg") && bubble->child<rt::Clip>("bg2")) << label;
  }
  auto items = bubble->child<rt::Clip>("clip");
  for (const char* tag : {"bun_heel", "bun_top", "lettuce", "tomato", "onion", "pickle", "cheese", "ketchup", "mustard",
                          "mayo", "bacon", "bbq", "swiss", "mushroom", "special", "pepperjack", "onionring", "pattybubble"}) {
    EXPECT_TRUE(items->hasLabel(tag)) << tag;
  }
  for (const char* worker : {"dwight", "loretta"}) {
    auto figure = counter->child<rt::Clip>(worker);
    EXPECT_TRUE(figure->hasLabel("starttakeorder") && figure->hasLabel("takeorder")) << worker;
  }
}

// With TOLVENNA_SHOT_DIR set, every wallpaper and flooring in the lobby's
// own view, for a person to look at.
TEST(LobbyArt, SheetForALook) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  if (!dir) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the sheet";
  std::string error;
  auto render = rt::RenderSystem::start(&error);
  ASSERT_TRUE(render) << error;
  // Pages of twelve rooms, each wallpaper with a flooring beside it.
  constexpr int COLUMNS = 3, ROWS = 4;
  // A room is 915 by 480, so a cell is 457.5 by 240 and a page 1372 by 960 pixels, the cast
  // dropping the half.
  constexpr double SCALE = 0.5, W = 915 * SCALE, H = 480 * SCALE;
  for (int first = 1; first <= lobby::WALLPAPER_FRAMES; first += COLUMNS * ROWS) {
    auto page = std::make_shared<rt::Sprite>();
    for (int i = 0; i < COLUMNS * ROWS && first + i <= lobby::WALLPAPER_FRAMES; ++i) {
      const int n = first + i;
      auto backdrop = make("lobbyBackdropMC");
      // The remainder wraps back to flooring 1 after the last one. Taking 1 off before it and
      // adding 1 after keeps the result from being 0, as frames count from 1.
      varovaZadi::dressLobbyBackdrop(*backdrop, n, (n - 1) % lobby::FLOORING_FRAMES + 1);
      auto cell = std::make_shared<rt::Sprite>();
      cell->addChild(backdrop);
      // Cuts off what the backdrop draws beyond the room, which would otherwise spill into the
      // neighbouring cells. As a child of the cell, the mask scales and moves with it.
      auto frameMask = std::make_shared<rt::Shape>();
      frameMask->graphics().beginFill(0);
      frameMask->graphics().drawRect(0, 0, 915, 480);
      cell->addChild(frameMask);
      cell->setMask(frameMask);
      // The extra 0.98 leaves a gap between rooms: 915 * 0.49 is about 448 in a cell 457.5 wide.
      cell->setScale(SCALE * 0.98);
      cell->setPosition((i % COLUMNS) * W, (i / COLUMNS) * H);
      page->addChild(cell);
    }
    rt::FrameSurface frame(static_cast<int>(COLUMNS * W), static_cast<int>(ROWS * H));
    frame.render(*page, render->renderer(), 0x000000);
    ASSERT_TRUE(frame.writePng(std::string(dir) + "/lobby_rooms_" + std::to_string(first) + ".png", &error)) << error;
  }
  // The speech bubble saying each item.
  auto bubbles = std::make_shared<rt::Sprite>();
  const char* tags[] = {"bun_heel", "bun_top", "lettuce", "tomato", "onion", "pickle", "cheese", "ketchup", "mustard", "mayo",
                        "bacon", "bbq", "swiss", "mushroom", "special", "pepperjack", "onionring", "pattybubble"};
  for (size_t i = 0; i < std::size(tags); ++i) {
    auto bubble = make("takeOrderMC")->child<rt::Clip>("bubble");
    // Items 4, 9 and 14 (onion, mayo and special) get the closer pose, so one sheet shows both.
    bubble->gotoAndStop(i % 5 == 4 ? "closer" : "normal");
    for (const char* part : {"bg", "bg2"}) {
      // No stage steps these clips, so their backgrounds are advanced by hand to get past their
      // first frames.
      for (int f = 0; f < 12; ++f) bubble->child<rt::Clip>(part)->advance();
    }
    bubble->child<rt::Clip>("clip")->gotoAndStop(tags[i]);
    bubble->findByPath("clip.clock")->setVisible(i + 1 == std::size(tags));
    // Six to a row: i = 17 is column 5 of row 2, at (1310, 380), inside the 1440 by 450 picture.
    bubble->setPosition(110 + (i % 6) * 240, 80 + (i / 6) * 150);
    bubbles->addChild(bubble);
  }
  rt::FrameSurface frame(1440, 450);
  frame.render(*bubbles, render->renderer(), 0x8fd0f5);
  ASSERT_TRUE(frame.writePng(std::string(dir) + "/lobby_bubbles.png", &error)) << error;
}

}  // namespace
