/*
 * Builds the mini-game screen, one long labelled timeline with the title, the game holder, the
 * head-up strip, the prize panel and the closing fade as its children.
 * registerMiniGameScreenSymbols registers the furniture and lobby symbols it draws on, then a
 * builder per fitted prize thumb, then the builder for the screen itself. screen() nests the
 * smaller clips, and withTitle gives the title parts their shared entrances and exits, so a change
 * to a frame constant moves them together. The logo's frames, its icons and the list from
 * logoTypes() all come from the table in logoRows(). Text fields and child names set here are the
 * handles by which game code fills in and switches the parts.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "clips/furniture/FurnitureSymbols.h"
#include "clips/lobby/LobbyArt.h"
#include "clips/lobby/LobbySymbols.h"
#include "clips/minigames/ArcadeHostArt.h"
#include "clips/minigames/ArcadeParts.h"
#include "clips/minigames/MiniGameScreenSymbols.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::minigames {

namespace {

using namespace palette;

constexpr double PI = std::numbers::pi;
// The screen clip stands at the stage's centre; its drawings are laid out
// in stage points and shifted by these.
constexpr double OX = -320;
// A stage point x, y is written OX + x, OY + y, so the stage's centre, 320, 240, lands on the
// clip's origin.
constexpr double OY = -240;

constexpr uint32_t ARCADE_NIGHT = 0x3b1d5e;
constexpr uint32_t ARCADE_PLUM = 0x7a2f7f;
constexpr uint32_t CURTAIN = 0xc8303c;
constexpr uint32_t CURTAIN_DARK = 0x8e1f2c;
constexpr uint32_t BULB = 0xfff3a8;
constexpr uint32_t STAR_DIM = 0x6b5a7e;

// A star of five points unless told otherwise, its first tip up.
Path star(double cx, double cy, double outer, double inner, int points = 5) {
  return lobby::starPath(cx, cy, outer, inner, points);
}


// A row of marquee bulbs between two points.
void bulbs(Pen& pen, double x0, double y0, double x1, double y1, int count, double r = 5) {
  // Both ends get a bulb, since the last step gives t = 1. A single bulb goes in the middle, which
  // also avoids dividing by count - 1 = 0; a count of zero draws nothing.
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    pen.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, i % 2 == 0 ? BULB : GOLD, LINE_FINE);
  }
}

// Painted from back to front in an order that matters: the curtains cover the ends of the beams
// and boards, and the valance covers the curtains' tops.
std::shared_ptr<const rt::VectorContent> backdrop() {
  Pen pen;
  const double left = stage::DRAWN_LEFT + OX, right = stage::DRAWN_RIGHT + OX;
  pen.shade(left, OY, right - left, 480, 0, ARCADE_NIGHT, ARCADE_PLUM, 0);
  // Spotlight beams fanning up from the stage.
  for (int i = -3; i <= 3; ++i) {
    // Each beam is a triangle with its point near the boards and a top 120 wide. Feet are 40 apart
    // and tops 170, so neighbouring beams never overlap and the tint stays even. For i = 1 the
    // foot is at stage x 360 and the top is centred on 490.
    pen.path(Path().move(OX + 320 + i * 40, OY + 380).line(OX + 320 + i * 170 - 60, OY - 20).line(
                 OX + 320 + i * 170 + 60, OY - 20).close(),
             GOLD_PALE, 0);
    pen.alpha(0.08);
  }
  // Stars twinkling on the back wall.
  for (int i = 0; i < 22; ++i) {
    // The remainders scatter the stars without a random source, so the sky is the same on every
    // build. For i = 5, 5 * 53.7 = 268.5 leaves 48.5 after 220, which puts the star at stage y
    // 118.5.
    const double x = left + std::fmod(i * 97.3, right - left);
    const double y = OY + 70 + std::fmod(i * 53.7, 220);
    pen.path(star(x, y, 5 + i % 3 * 2, 2 + i % 2), GOLD_PALE, 0).alpha(0.35);
  }
  // The stage boards.
  pen.shade(left, OY + 372, right - left, 108, 0, WOOD, WOOD_DARK, 0);
  for (double x = left; x < right; x += 60) pen.line(Path().move(x, OY + 378).line(x - 30, OY + 480), LINE_FINE, WOOD_DARK);
  pen.rect(left, OY + 366, right - left, 14, 0, GOLD, LINE);
  bulbs(pen, left + 20, OY + 373, right - 20, OY + 373, 34, 4);
  // The curtains, gathered at both sides.
  for (int side = 0; side < 2; ++side) {
    // The two curtains are written out separately as mirror images about stage x 320: 70 pairs
    // with 570, 40 with 600, 86 with 554. A change to one side has to be made on the other too.
    Path curtain;
    if (side == 0) {
      curtain.move(left, OY - 10).line(OX + 70, OY - 10).quad(OX + 40, OY + 200, OX + 86, OY + 372).line(left, OY + 372).close();
    } else {
      curtain.move(right, OY - 10).line(OX + 570, OY - 10).quad(OX + 600, OY + 200, OX + 554, OY + 372).line(right, OY + 372).close();
    }
    pen.path(curtain, CURTAIN, LINE_BOLD);
    const double edge = side == 0 ? OX + 60 : OX + 580;
    // The folds step outward from the inner edge, 26 apart, and bow the same way as the curtain's
    // hem.
    for (int f = 1; f <= 4; ++f) {
      const double x = side == 0 ? edge - f * 26 : edge + f * 26;
      pen.line(Path().move(x, OY).quad(x + (side == 0 ? -8 : 8), OY + 200, x, OY + 370), LINE_FINE, CURTAIN_DARK);
    }
  }
  // The valance along the top.
  Path valance;
  valance.move(left, OY - 10).line(right, OY - 10).line(right, OY + 50);
  // Scallops are laid from right to left, 64 wide. The loop runs until it reaches or passes the
  // left edge, so the last scallop may overshoot it, by less than one width. The control point at
  // 82 pulls the curve down to y 66 at its middle.
  for (double x = right; x > left; x -= 64) valance.quad(x - 32, OY + 82, x - 64, OY + 50);
  valance.close();
  pen.path(valance, CURTAIN, LINE_BOLD);
  pen.line(Path().move(left, OY + 46).line(right, OY + 46), LINE, GOLD);
  return pen.done();
}

// ---- the marquee logo, one frame per game ----

struct LogoRow {
  // `type` serves three ends: the logo's frame label, the choice of picture in logoIcon() and the
  // entry in logoTypes(). The same spelling has to be used in all of them.
  const char* type;
  const char* title;
  uint32_t color;
};

// The order here fixes the logo's frames: the first row is frame 1, the seventh frame 7. Built on
// the first call and kept, so references to it stay valid.
const std::vector<LogoRow>& logoRows() {
  static const std::vector<LogoRow> rows{
      {"pachinko", "Ridur Iriduzez", UI_BLUE},    {"slots", "Dideze Rered", UI_ORANGE},
      {"hallway", "Dazozuv Uraz", UI_PURPLE},     {"wheel", "Rozi z' Eroza", UI_RED},
      {"skeeball", "Zivizev Ivur", UI_GREEN},     {"cravings", "Rozirezi Videzero", SHOP_RED},
      {"blast", "Vuzoziziv Azuri", UI_YELLOW},
  };
  return rows;
}

// A little picture of each game above its name.
void logoIcon(Pen& pen, const std::string& type) {
  // Picks the picture by comparing `type` with fixed words. Anything unmatched falls through to
  // the sad ticket, so a new row in logoRows() needs a branch here or it shows the "notickets"
  // picture.
  if (type == "pachinko") {
    // Rows of five, four and five pins; the middle row is shifted by 12, half the spacing, so its
    // pins sit between those above.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5 - r % 2; ++c) pen.circle(-48 + c * 24 + (r % 2) * 12, -56 + r * 16, 4, METAL_LIGHT, LINE_FINE);
    pen.circle(6, -66, 10, METAL_LIGHT, LINE).circle(2, -70, 3.5, WHITE, 0);
  } else if (type == "slots") {
    for (int i = -1; i <= 1; ++i) {
      pen.rect(i * 34 - 14, -78, 28, 38, 6, WHITE, LINE);
      pen.path(Path().move(i * 34 - 9, -56).quad(i * 34, -70, i * 34 + 9, -56).close(), BUN, LINE_FINE);
      pen.rect(i * 34 - 10, -56, 20, 5, 2, PATTY_WELL_DONE, LINE_FINE);
    }
  } else if (type == "hallway") {
    pen.rect(-22, -86, 44, 52, 6, WOOD, LINE).rect(-16, -80, 32, 40, 4, NIGHT, LINE_FINE);
    pen.ellipse(-6, -62, 4, 5, GOLD_PALE, 0).ellipse(6, -62, 4, 5, GOLD_PALE, 0);
    pen.circle(-6, -62, 1.6, INK, 0).circle(6, -62, 1.6, INK, 0);
  } else if (type == "wheel") {
    for (int i = 0; i < 8; ++i) {
      // Eight wedges of 45 degrees, with corners 24 from the centre. Their outer edges are
      // straight lines, so the wheel is really an octagon.
      const double a0 = PI * i / 4, a1 = PI * (i + 1) / 4;
      pen.path(Path().move(0, -60).line(24 * std::cos(a0), -60 + 24 * std::sin(a0)).line(24 * std::cos(a1), -60 + 24 * std::sin(a1)).close(),
               i % 2 == 0 ? KETCHUP : MUSTARD, LINE_FINE);
    }
    pen.circle(0, -60, 5, GOLD, LINE_FINE).path("M-6 -90 L6 -90 L0 -80 Z", WHITE, LINE_FINE);
  } else if (type == "skeeball") {
    pen.path("M-44 -38 L44 -38 L24 -84 L-24 -84 Z", WOOD_LIGHT, LINE);
    pen.ellipse(0, -74, 14, 6, NIGHT, LINE_FINE).ellipse(0, -58, 20, 7, NIGHT, LINE_FINE);
    pen.circle(-30, -46, 8, UI_RED, LINE_FINE);
  } else if (type == "cravings") {
    pen.ellipse(0, -62, 34, 24, WHITE, LINE).circle(-30, -34, 5, WHITE, LINE_FINE).circle(-38, -26, 3, WHITE, LINE_FINE);
    pen.path(Path().move(-18, -60).quad(0, -80, 18, -60).close(), BUN, LINE_FINE);
    pen.rect(-19, -60, 38, 6, 3, PATTY_WELL_DONE, LINE_FINE).rect(-18, -54, 36, 6, 3, BUN_HEEL, LINE_FINE);
  } else if (type == "blast") {
    pen.circle(0, -60, 24, WHITE, LINE).circle(0, -60, 16, UI_RED, LINE_FINE).circle(0, -60, 8, WHITE, LINE_FINE);
    pen.rect(22, -90, 30, 18, 8, BUN, LINE_FINE);
  } else {
    // No ticket: an empty ticket with a sad face.
    pen.rect(-34, -82, 68, 40, 6, PRIZE_TICKET, LINE).alpha(0.6);
    pen.circle(-10, -66, 3, INK, 0).circle(10, -66, 3, INK, 0);
    pen.line(Path().move(-10, -50).quad(0, -58, 10, -50), LINE_FINE);
  }
}

// One frame per row plus a last one for "notickets", eight in all with the present seven rows.
// Frame 1 alone has a stop, so whoever shows another game's logo must also hold the playhead
// there. The board and its bulbs are the background shared by the frames.
std::shared_ptr<rt::SymbolDef> logo() {
  const auto& rows = logoRows();
  ClipMaker c("miniGameLogo", static_cast<int>(rows.size()) + 1);
  c.stop(1);
  Pen board;
  board.path(Path().move(-170, -104).line(170, -104).quad(190, -104, 190, -84).line(190, 24).quad(190, 44, 170, 44)
                 .line(-170, 44).quad(-190, 44, -190, 24).line(-190, -84).quad(-190, -104, -170, -104).close(),
             CURTAIN_DARK, LINE_BOLD);
  board.rect(-176, -96, 352, 134, 16, ARCADE_NIGHT, LINE);
  bulbs(board, -172, -100, 172, -100, 16);
  bulbs(board, -172, 40, 172, 40, 16);
  bulbs(board, -186, -84, -186, 24, 5);
  bulbs(board, 186, -84, 186, 24, 5);
  c.back(board.done());
  int frame = 1;
  for (const LogoRow& row : rows) {
    c.label(frame, row.type);
    Pen pen;
    pen.rect(-150, -90, 300, 64, 14, row.color, LINE).alpha(0.35);
    logoIcon(pen, row.type);
    c.draw("", pen.done(), 0, 0, frame, frame);
    c.text("", row.title, signText(30, GOLD_PALE), -170, -24, 340, 44, frame, frame);
    frame += 1;
  }
  // The loop leaves `frame` one past the last row, which is exactly the extra frame reserved in
  // the constructor.
  c.label(frame, "notickets");
  Pen pen;
  logoIcon(pen, "notickets");
  c.draw("", pen.done(), 0, 0, frame, frame);
  c.text("", "No tickets left!", signText(28, GOLD_PALE), -170, -24, 340, 44, frame, frame);
  return c.done();
}

// ---- the head-up strip ----

std::shared_ptr<rt::SymbolDef> prizeStar(int i) {
  // Frame 1 is dim and frame 2 is lit, and both stop, so a star keeps the state it is sent to and
  // begins unearned.
  ClipMaker c("miniGameStar" + std::to_string(i), 2);
  c.label(1, "unearned").label(2, "earned").stop(1).stop(2);
  Pen dim;
  dim.path(star(0, 0, 10, 4.6), STAR_DIM, LINE_FINE);
  c.draw("", dim.done(), 0, 0, 1, 1);
  Pen lit;
  lit.path(star(0, 0, 11, 5), GOLD, LINE_FINE).path(star(-1.5, -2, 4, 2), GOLD_PALE, 0);
  c.draw("", lit.done(), 0, 0, 2, 2);
  return c.done();
}

// Names run from `star0` to `star13`. At 17.5 apart the last one stands 227.5 from the first,
// which from stage x 384 in hud() ends just inside the 640 wide stage.
std::shared_ptr<rt::SymbolDef> stars() {
  ClipMaker c("miniGameStars");
  for (int i = 0; i < 14; ++i) c.nest("star" + std::to_string(i), prizeStar(i), i * 17.5, 0);
  return c.done();
}

// The number is a separate field, `tickets_txt`, to the right of the drawn ticket; "0" is merely
// its starting text.
std::shared_ptr<rt::SymbolDef> ticketCount() {
  ClipMaker c("miniGameTicketCount");
  Pen pen;
  pen.rect(-4, -18, 96, 36, 18, ARCADE_NIGHT, LINE);
  // A torn-edged prize ticket.
  pen.path("M6 -12 L40 -12 Q36 -6 40 0 Q36 6 40 12 L6 12 Q10 6 6 0 Q10 -6 6 -12 Z", PRIZE_TICKET, LINE_FINE);
  pen.path(star(23, 0, 6, 2.8), GOLD_PALE, 0);
  c.back(pen.done());
  c.text("tickets_txt", "0", signText(20), 42, -14, 46, 28);
  return c.done();
}

// Plays its entrance once and stops on frame 10 with the parts in place. A part added later has to
// go through `slide` as well, or it would already be standing there while the others drop in.
std::shared_ptr<rt::SymbolDef> hud() {
  ClipMaker c("miniGameHud", 10);
  c.stop(10);
  Pen strip;
  // Reaches 10 points past the drawn stage at both ends.
  strip.rect(stage::DRAWN_LEFT + OX - 10, -8, stage::DRAWN_RIGHT - stage::DRAWN_LEFT + 20, 54, 0, CURTAIN_DARK, 0);
  strip.line(Path().move(stage::DRAWN_LEFT + OX - 10, 46).line(stage::DRAWN_RIGHT + OX + 10, 46), LINE_BOLD, GOLD);
  // Each part drops in from above the stage with the strip.
  auto slide = [](rt::TimelinePlacement& p) {
    // The resting place has to be read before the keys are cleared, as the first key is the only
    // record of it. The part waits 70 points higher for two frames, falls 4 points too far by
    // frame 8 and settles by frame 10. The strip's lower edge is at stage y 46, so the 70 points
    // put it at -24, out of sight.
    const double x = p.keys.front().x, y = p.keys.front().y;
    p.keys.clear();
    keys(p, {key(1, x, y - 70), key(2, x, y - 70), key(8, x, y + 4), key(10, x, y, 1, 1, false)});
  };
  slide(c.draw("strip", strip.done(), 0, OY));
  slide(c.nest("count", ticketCount(), OX + 14, OY + 22));
  slide(c.text("title_txt", "", signText(22, GOLD_PALE), OX + 130, OY + 6, 250, 34));
  slide(c.nest("stars", stars(), OX + 384, OY + 22));
  return c.done();
}

// ---- the host ----

std::shared_ptr<rt::SymbolDef> host() {
  // "intro": hops in waving his wand, then sways, waving, on a loop;
  // "lose": the arm drops and he slumps.
  constexpr int INTRO_END = 24, LOOP_END = 56, LAST = 84;
  // Frames 1 to 24 are the intro, 25 to 56 the sway and 57 to 84 the slump.
  ClipMaker c("miniGameHost", LAST);
  // The jump from 56 back to 25 keeps the playhead out of the slump, which is therefore reached
  // only by going to "lose". The stop on the last frame holds the slumped pose.
  c.gotoAndPlay(LOOP_END, INTRO_END + 1).stop(LAST);
  using host::Face;
  // Key frames inside a pose count from the pose's own start: the sway's 1 to 32 are the clip's 25
  // to 56. The arm ends the intro at -160, begins and ends the sway there and starts the slump
  // there, so the seams between the poses don't jump; change one of these values and its
  // neighbours must follow.
  host::addPoses(
      c, "miniGameHost", host::Look{.scale = 1.1},
      {{"intro", 1, INTRO_END, Face::grin, false,
        {{.frame = 1}, {.frame = 6, .y = -18}, {.frame = 12}, {.frame = 18, .y = -8}, {.frame = 24}},
        {{.frame = 1, .rotation = -120}, {.frame = 8, .rotation = -165}, {.frame = 16, .rotation = -125}, {.frame = 24, .rotation = -160}}},
       {nullptr, INTRO_END + 1, LOOP_END, Face::glad, false, {{.frame = 1}, {.frame = 16, .y = -4, .rotation = 2}, {.frame = 32}},
        {{.frame = 1, .rotation = -160}, {.frame = 16, .rotation = -130}, {.frame = 32, .rotation = -160}}},
       {"lose", LOOP_END + 1, LAST, Face::sorry, true,
        {{.frame = 1}, {.frame = 14, .y = 10, .rotation = -6}, {.frame = 28, .y = 12, .rotation = -5}},
        {{.frame = 1, .rotation = -160}, {.frame = 10, .rotation = 0}, {.frame = 28, .y = 4, .rotation = 6}}}});
  return c.done();
}

// ---- the hint ----

std::shared_ptr<rt::SymbolDef> hint() {
  // The bubble rises 8 points and sinks again over 30 frames, then repeats. Card and words share
  // the inner clip, so one set of keys moves both.
  ClipMaker c("miniGameHint", 30);
  c.gotoAndPlay(30, 1);
  ClipMaker face("miniGameHintFace");
  Pen pen;
  // The tail points down to Play.
  pen.path("M-120 -40 Q-120 -60 -100 -60 L100 -60 Q120 -60 120 -40 L120 10 Q120 30 100 30 L-40 30 L-110 50 L-80 30 L-100 30 "
           "Q-120 30 -120 10 Z",
           CREAM_LIGHT, LINE_BOLD);
  face.back(pen.done());
  face.text("", "Spend a ticket to play for a prize!", TextStyle{17, CAPTION_BROWN, true, false, rt::TextAlignment::Center, 0, INK, true},
            -112, -56, 224, 80);
  auto& f = c.nest("", face.done(), 0, 0);
  keys(f, {key(1, 0, 0), key(15, 0, -8), key(30, 0, 0, 1, 1, false)});
  return c.done();
}

// ---- the prize panels ----

constexpr double BOX = 112;

// The symbol that shows prize `label` (a piece's tag, "floorN") fitted to the
// thumb's box. It is measured and laid out the first time that prize shows,
// so the panel draws only the prizes it is given.
std::string fittedThumb(const std::string& label) { return "miniGamePrizeThumb_" + label; }

// Makes a throwaway instance of the piece to measure it, then places the symbol by its tag so that
// the middle of its bounds lies on the origin. A box at -24, -112 of 224 by 112 gives a scale of
// min(0.5, 1) = 0.5 and an offset of -44, 28.
std::shared_ptr<rt::SymbolDef> fittedPiece(rt::SymbolLibrary& library, const std::string& tag) {
  ClipMaker c(fittedThumb(tag));
  auto shown = library.create(tag);
  const rt::Rect box = shown ? shown->getBounds(shown.get()) : rt::Rect{};
  // The smaller ratio makes the piece fit in both directions. If the symbol can't be created or
  // has an empty box, the scale falls back to 1 rather than dividing by zero.
  const double scale = box.width > 0 && box.height > 0 ? std::min(BOX / box.width, BOX / box.height) : 1;
  auto& piece = c.place("", tag, 0, 0);
  piece.keys.clear();
  keys(piece, {key(1, -(box.x + box.width / 2) * scale, -(box.y + box.height / 2) * scale, scale, 1, false)});
  return c.done();
}

// The front bands of flooring `number`, seen from above.
std::shared_ptr<rt::SymbolDef> fittedFloor(rt::SymbolLibrary& library, int number) {
  // Stacks the last three bands of the floor in rows a third of BOX apart, starting at its top
  // edge. A band with no definition or no width is skipped, and its row stays empty because the
  // row number comes from the band and not from a running count.
  ClipMaker c(fittedThumb("floor" + std::to_string(number)));
  for (int band = lobby::FLOOR_BANDS - 3; band < lobby::FLOOR_BANDS; ++band) {
    // Bands count from 0 in this loop but from 1 in the symbol names.
    const std::string symbol = lobby::flooringSymbol(number, band + 1);
    const rt::SymbolDefPtr def = library.definition(symbol);
    if (!def) continue;
    // Measures the definition's own shape through a temporary Shape, without creating an instance
    // of the symbol.
    rt::Shape probe(def->shape);
    const rt::Rect box = probe.getBounds(&probe);
    if (box.width <= 0) continue;
    auto& part = c.place("", symbol, 0, 0);
    part.keys.clear();
    // A band is drawn 2.2 times as wide as BOX, about 246 points, whatever its original width. The
    // same scale applies to its height.
    const double scale = BOX / box.width * 2.2;
    const double row = band - (lobby::FLOOR_BANDS - 3);
    // In the x value the two halves of BOX cancel out, leaving the band's middle on the origin. In
    // y the band's top edge is set on its row.
    keys(part, {key(1, -BOX / 2 - (box.x + box.width / 2) * scale + BOX / 2, -BOX / 2 + row * BOX / 3 - box.y * scale, scale, 1,
                    false)});
  }
  return c.done();
}

// A thumb of every prize the panel may show, one frame per tag, each drawn
// to fit the same box. The frames place the prizes' symbols by name, the
// lobby's own wallpaper and flooring among them.
std::shared_ptr<rt::SymbolDef> thumb() {
  // The three loops share one running frame number: first the furniture tags, then the wallpapers,
  // then the floorings. With P furniture pieces, "wall1" is on frame P + 1. `total` has to equal
  // the sum of the three, or the labels and the clip's length would disagree. Each frame has a
  // stop, so the chosen prize holds.
  const std::vector<std::string> pieces = furnitureArtTags();
  const int total = static_cast<int>(pieces.size()) + lobby::WALLPAPER_FRAMES + lobby::FLOORING_FRAMES;
  ClipMaker c("miniGamePrizeThumb", total);
  Pen frame;
  frame.rect(-BOX / 2 - 8, -BOX / 2 - 8, BOX + 16, BOX + 16, 14, WHITE, LINE);
  c.back(frame.done());
  int f = 1;
  for (const std::string& tag : pieces) {
    c.label(f, tag).stop(f);
    c.place("", fittedThumb(tag), 0, 0, f, f);
    f += 1;
  }
  for (int n = 1; n <= lobby::WALLPAPER_FRAMES; ++n, ++f) {
    c.label(f, "wall" + std::to_string(n)).stop(f);
    // Three strips side by side: a roll of the paper.
    for (int s = 0; s < 3; ++s) {
      // The strips' left edges stand at -56, about -18.7 and about 18.7. key() takes a single
      // scale, so the height is set separately afterwards, to make the strip exactly BOX tall.
      auto& strip = c.place("", lobby::wallpaperSymbol(n), 0, 0, f, f);
      strip.keys.clear();
      keys(strip, {key(f, -BOX / 2 + s * BOX / 3, -BOX / 2, 0.4666, 1, false)});
      strip.keys.front().scaleY = BOX / lobby::WALL_STRIP_H;
    }
  }
  for (int n = 1; n <= lobby::FLOORING_FRAMES; ++n, ++f) {
    c.label(f, "floor" + std::to_string(n)).stop(f);
    c.place("", fittedThumb("floor" + std::to_string(n)), 0, 0, f, f);
  }
  return c.done();
}

// The shared card behind the three prize panels: a burst of 16 points, the cream card and a
// coloured heading bar. `name` becomes the symbol's name, and each caller passes its own since
// heading and colour differ.
std::shared_ptr<rt::SymbolDef> panelCard(const std::string& name, const std::string& heading, uint32_t color) {
  ClipMaker c(name);
  Pen pen;
  pen.path(star(0, -4, 250, 200, 16), color, LINE_BOLD).alpha(0.9);
  pen.rect(-200, -130, 400, 250, 26, CREAM_LIGHT, LINE_BOLD);
  pen.rect(-200, -130, 400, 46, 22, color, LINE);
  c.back(pen.done());
  c.text("", heading, signText(26), -200, -126, 400, 40);
  return c.done();
}

// The fields left empty here are filled in by name when a prize is shown, and `thumb` is sent to
// the frame labelled with that prize.
std::shared_ptr<rt::SymbolDef> furniPanel() {
  ClipMaker c("miniGameFurniPanel");
  c.nest("", panelCard("miniGameFurniCard", "You won a prize!", UI_PURPLE), 0, 0);
  c.nest("thumb", thumb(), -118, 8);
  c.text("title_txt", "", TextStyle{22, SHOP_RED_DARK, true, false, rt::TextAlignment::Left, 0, INK, true}, -40, -76, 230, 52);
  c.text("info_txt", "", TextStyle{15, CAPTION_BROWN, false, false, rt::TextAlignment::Left, 0, INK, true}, -40, -24, 230, 70);
  c.text("effect_txt", "", TextStyle{15, UI_GREEN, true, false, rt::TextAlignment::Left, 0, INK, true}, -40, 48, 230, 24);
  // One line, with the count just after it: wrapped, "own:" fell on the card's edge.
  c.text("", "You own:", TextStyle{20, CAPTION_BROWN, true, false, rt::TextAlignment::Left, 0, INK}, -40, 76, 108, 28);
  c.text("own_txt", "1", TextStyle{22, SHOP_RED_DARK, true, false, rt::TextAlignment::Left, 0, INK}, 70, 74, 80, 30);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> ticketPanel() {
  ClipMaker c("miniGameTicketPanel");
  c.nest("", panelCard("miniGameTicketCard", "You won tickets!", UI_ORANGE), 0, 0);
  Pen pen;
  pen.path("M-70 -40 L70 -40 Q60 -20 70 0 Q60 20 70 40 L-70 40 Q-60 20 -70 0 Q-60 -20 -70 -40 Z", PRIZE_TICKET, LINE);
  c.draw("", pen.done(), 0, 10);
  c.text("tickets_txt", "0", signText(44), -70, -16, 140, 56);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> tipsPanel() {
  ClipMaker c("miniGameTipsPanel");
  c.nest("", panelCard("miniGameTipsCard", "You won tips!", UI_GREEN), 0, 0);
  Pen pen;
  // Each coin lies 8 right of and 10 above the one before and is painted over it, which makes the
  // stack lean.
  for (int i = 0; i < 5; ++i) pen.ellipse(-130 + i * 8, 60 - i * 10, 26, 10, MEDAL_GOLD, LINE_FINE);
  pen.rect(90, 20, 70, 40, 6, LETTUCE, LINE_FINE).circle(125, 40, 9, LETTUCE_DARK, 0);
  c.draw("", pen.done(), 0, 0);
  c.text("tips_txt", "$0.00", signText(48, GOLD_PALE, 5), -150, -40, 300, 64);
  return c.done();
}

// The three panels lie on the same spot and none is hidden here, so whoever shows a prize has to
// leave just the fitting one visible.
std::shared_ptr<rt::SymbolDef> prizePanel() {
  ClipMaker c("miniGamePrizePanel");
  c.nest("furnipanel", furniPanel(), 0, 0);
  c.nest("ticketpanel", ticketPanel(), 0, 0);
  c.nest("tipspanel", tipsPanel(), 0, 0);
  return c.done();
}

// Draws a pill centred on the origin over a darker copy 7 points lower, which gives it its
// thickness. The name matters beyond naming the symbol: just "miniGamePlayButton" gets the star at
// its left end and has its words moved 20 right to make room, so renaming it changes its looks.
std::shared_ptr<rt::SymbolDef> playButton(const std::string& name, const std::string& words, double w, double h,
                                          uint32_t color, double size) {
  ClipMaker c(name);
  Pen pen;
  pen.rect(-w / 2, -h / 2 + 7, w, h, h / 2.4, darker(color), 0);
  pen.rect(-w / 2, -h / 2, w, h, h / 2.4, color, LINE_BOLD);
  pen.line(Path().move(-w / 2 + h / 2.4, -h / 2 + 10).line(w / 2 - h / 2.4, -h / 2 + 10), 5, lighter(color));
  if (name == "miniGamePlayButton") pen.path(star(-w / 2 + 30, 0, 14, 6), GOLD_PALE, LINE_FINE);
  c.back(pen.done());
  c.text("", words, signText(size, WHITE, size / 6), -w / 2 + (name == "miniGamePlayButton" ? 20 : 0), -size * 0.72, w, size * 1.5);
  return c.done();
}

// With its children shut out of the mouse handling, the button as a whole receives the press and
// not the text or shape inside it. Returns the same placement, so the call can be wrapped in
// withTitle().
rt::TimelinePlacement& asButton(rt::TimelinePlacement& p) {
  p.mouseChildren = false;
  p.buttonMode = true;
  return p;
}

// Keys a child that comes on with the title and leaves with it: in from
// `away` over the opening, out over "hidetitle", back for "showtitle" and
// in again for the no-ticket opening unless it has no part in it.
void withTitle(rt::TimelinePlacement& p, double x, double y, double awayX, double awayY, bool inNoTickets = true) {
  // The default key from nesting goes first, as the positions passed in replace it. Keys ending in
  // `false` hold their place until the next key: the part rests from WAITING to HIDETITLE and
  // stays away from DECIDEPLAY to SHOWTITLE. The frames are listed in rising order, so the
  // constants must keep that order, with at least 12 frames for each entrance.
  p.keys.clear();
  keys(p, {key(INTRO, awayX, awayY), key(INTRO + 12, x, y), key(WAITING, x, y, 1, 1, false), key(HIDETITLE, x, y),
           key(DECIDEPLAY, awayX, awayY, 1, 1, false), key(SHOWTITLE, awayX, awayY), key(SHOWTITLE + 12, x, y),
           key(SHOWTITLE_LAST, x, y, 1, 1, false)});
  if (inNoTickets) {
    // These add to the keys above: a second entrance for the no-ticket opening, then rest through
    // the fade.
    keys(p, {key(NOTICKETS, awayX, awayY), key(NOTICKETS + 12, x, y), key(FADEOUT, x, y, 1, 1, false)});
  } else {
    // Pins the part off stage from NOTICKETS on; without this key it would keep its resting place
    // from the end of "showtitle".
    keys(p, {key(NOTICKETS, awayX, awayY, 1, 1, false)});
  }
}

// The playhead halts at WAITING, at SHOWGAME_STOP and at END; from the first two, something
// outside the timeline has to send it on. The frames labelled as decisions have no stop of their
// own, so a decision has to be made as the playhead passes them.
std::shared_ptr<rt::SymbolDef> screen() {
  ClipMaker c("miniGameScreenMC", END);
  c.label(INTRO, "intro").label(WAITING, "waiting").stop(WAITING);
  c.label(HIDETITLE, "hidetitle").label(DECIDEPLAY, "decideplay");
  c.label(SHOWGAME, "showgame").stop(SHOWGAME_STOP);
  c.label(FINISHGAME, "finishgame").label(DECIDEPRIZE, "decideprize");
  c.label(SHOWPRIZE, "showprize").label(DECIDEREPEAT, "deciderepeat");
  // After the title has come back the playhead jumps to WAITING, whose stop holds it, so the
  // opening isn't played twice.
  c.label(SHOWTITLE, "showtitle").gotoAndPlay(SHOWTITLE_LAST, WAITING);
  c.label(NOTICKETS, "notickets").label(FADEOUT, "fadeout").label(END, "end").stop(END);
  c.back(backdrop());

  // The parts are nested at 0, 0 because withTitle() sets their real positions. The logo rests at
  // stage y 176 and leaves to -160; its board reaches 44 below its origin, so it is then wholly
  // above the stage.
  withTitle(c.nest("logo", logo(), 0, 0), OX + 340, OY + 176, OX + 340, OY - 160);
  withTitle(c.nest("magnifo", host(), 0, 0), OX + 112, OY + 392, stage::DRAWN_LEFT + OX - 160, OY + 392);
  // At stage y 580 the button's top is at 545, below the 480 high stage.
  withTitle(asButton(c.nest("play_btn", playButton("miniGamePlayButton", "Play!", 200, 70, UI_GREEN, 34), 0, 0)),
            OX + 300, OY + 326, OX + 300, OY + 580);
  // The closing `false` keeps Skip away in the no-ticket opening, where the other title parts do
  // come on.
  withTitle(asButton(c.nest("skip_btn", playButton("miniGameSkipButton", "Skip", 130, 54, UI_ORANGE, 26), 0, 0)),
            OX + 490, OY + 334, OX + 490, OY + 580, false);
  withTitle(c.nest("trainingclip", hint(), 0, 0), OX + 500, OY + 262, stage::DRAWN_RIGHT + OX + 200, OY + 262);
  // Placed at the stage's top-left corner, so a game put in it can use plain stage points. It lies
  // above the title parts and below the strip, the prize panel and the fade.
  c.nest("holder", ClipMaker("miniGameHolder").done(), OX, OY);
  c.nest("hud", hud(), 0, 0);
  auto& panel = c.nest("prizepanel", prizePanel(), 0, 0);
  // Only shown, never pressed: unseen over the game, it must not take the
  // game's presses.
  panel.mouseEnabled = false;
  panel.mouseChildren = false;
  // The last two numbers of a key before the flag are scale and opacity. The panel waits tiny and
  // transparent, pops up to 1.08 seven frames into "showprize", settles at 1 by the eleventh and
  // shrinks away over the last eight frames before DECIDEREPEAT. The two constants must therefore
  // lie more than 19 frames apart to keep the keys in order.
  keys(panel, {key(INTRO, 0, 10, 0.05, 0, false), key(SHOWPRIZE, 0, 10, 0.2, 0), key(SHOWPRIZE + 7, 0, 10, 1.08, 1),
               key(SHOWPRIZE + 11, 0, 10, 1, 1), key(DECIDEREPEAT - 8, 0, 10, 1, 1), key(DECIDEREPEAT, 0, 10, 0.05, 0, false)});
  // The curtain call: the whole stage fades to night at the end.
  Pen veil;
  // Taller than the stage by 20 at the top and bottom, and added last so that it covers the strip
  // and the panel too.
  veil.rect(stage::DRAWN_LEFT + OX, OY - 20, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 520, 0, NIGHT, 0);
  auto& fade = c.draw("", veil.done(), 0, 0, FADEOUT, END);
  // Full darkness comes two frames before END and is held, so the clip stops on a black picture.
  keys(fade, {key(FADEOUT, 0, 0, 1, 0), key(END - 2, 0, 0, 1, 1), key(END, 0, 0, 1, 1, false)});
  return c.done();
}

}  // namespace

// Derived from the table so that it can't drift from the logo's labels. "notickets" isn't in the
// table and so isn't listed. The list is made on the first call and lives as long as the program,
// so the reference may be kept.
const std::vector<std::string>& logoTypes() {
  static const std::vector<std::string> types = [] {
    std::vector<std::string> out;
    for (const LogoRow& row : logoRows()) out.emplace_back(row.type);
    return out;
  }();
  return types;
}

}  // namespace art::minigames

// The check makes a second call a no-op, and it tests the screen's own name, which is registered
// last, after the symbols it needs.
void registerMiniGameScreenSymbols(rt::SymbolLibrary& library) {
  if (library.has("miniGameScreenMC")) return;
  // The fitted thumbs place furniture symbols by tag, so these have to be in the library before a
  // thumb is built.
  registerFurnitureSymbols(library);
  // The prize thumbs show the lobby's wallpaper and flooring.
  registerLobbySymbols(library);
  // The names come from fittedThumb(), which thumb() uses as well, so the placements find these
  // builders. The lambda copies `tag`, since the builder may run long after the loop, but holds
  // the library by reference, so the library has to outlive its builders.
  for (const std::string& tag : furnitureArtTags()) {
    library.registerBuilder(art::minigames::fittedThumb(tag),
                            [&library, tag] { return art::minigames::fittedPiece(library, tag); });
  }
  // Floor numbers start at 1, like the "floor1" labels in thumb(). Wallpapers need no such builder
  // because thumb() places their strips directly.
  for (int n = 1; n <= art::lobby::FLOORING_FRAMES; ++n) {
    library.registerBuilder(art::minigames::fittedThumb("floor" + std::to_string(n)),
                            [&library, n] { return art::minigames::fittedFloor(library, n); });
  }
  library.registerBuilder("miniGameScreenMC", [] { return art::minigames::screen(); });
}

}  // namespace varovaZadi
