#include <string>
#include <tuple>

#include "clips/art/ArtKit.h"
#include "clips/daystart/DayStartSymbols.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SymbolLibrary.h"

// The street in front of the shop as the day opens: the sign over the door
// flips round to the new day, the worker walks in from the left, and the
// day's first customer crosses from the right and stops outside the door
// while the second waits in the foreground.
namespace varovaZadi::art::daystart {
using namespace palette;
namespace {

constexpr int LAST = START_DAY_FRAMES;
constexpr double PAVEMENT_Y = 392;
// Where the worker stops: by the door, facing the street.
constexpr double WORKER_STOP_X = 214;
constexpr int WORKER_ARRIVES = 60;
// The crossing customer walks until just before the screen's "stand" frame.
constexpr int CUSTOMER_ARRIVES = 80;

std::shared_ptr<const rt::VectorContent> street() {
  Pen pen;
  const double left = stage::DRAWN_LEFT, right = stage::DRAWN_RIGHT, w = right - left;
  pen.shade(left, 0, w, PAVEMENT_Y, 0, SKY_TOP, SKY_BOTTOM, 0);
  pen.circle(560, 60, 34, SUN, 0);
  for (auto [x, y, s] : {std::tuple{40.0, 70.0, 1.0}, {600.0, 130.0, 0.8}, {-60.0, 150.0, 0.7}}) {
    pen.path(Path()
                 .move(x - 40 * s, y)
                 .quad(x - 40 * s, y - 22 * s, x - 16 * s, y - 22 * s)
                 .quad(x - 6 * s, y - 40 * s, x + 16 * s, y - 30 * s)
                 .quad(x + 42 * s, y - 30 * s, x + 42 * s, y)
                 .close(),
             CLOUD, 3, CLOUD_EDGE);
  }
  // Green hedges either side of the shop.
  pen.path(Path().move(left, PAVEMENT_Y).line(left, 300).quad(left + 60, 270, 150, 296).line(150, PAVEMENT_Y).close(), GRASS, 3,
           GRASS_EDGE);
  pen.path(Path().move(560, PAVEMENT_Y).line(560, 300).quad(650, 262, right, 300).line(right, PAVEMENT_Y).close(), GRASS, 3,
           GRASS_EDGE);
  // The shop: cream walls, the red band under the roof, the striped awning.
  pen.rect(150, 96, 410, PAVEMENT_Y - 96, 0, CREAM, LINE_BOLD);
  pen.rect(138, 80, 434, 34, 6, SHOP_RED, LINE_BOLD);
  for (int i = 0; i < 9; ++i) {
    const double x = 172 + i * 42;
    pen.path(Path().move(x, 150).line(x + 42, 150).line(x + 42, 176).quad(x + 21, 190, x, 176).close(),
             i % 2 == 0 ? SHOP_RED : WHITE, 3);
  }
  pen.rect(166, 140, 378, 12, 4, SHOP_RED_DARK, 3);
  // The big window with a burger painted on it.
  pen.rect(184, 206, 186, 132, 8, GLASS, LINE_BOLD);
  pen.line("M190 214 L226 250 M206 214 L250 258", 5, lighter(GLASS, 0.5));
  pen.path(Path().move(240, 286).quad(240, 252, 277, 252).quad(314, 252, 314, 286).close(), BUN, 3);
  pen.rect(236, 286, 82, 12, 6, PATTY_WELL_DONE, 3);
  pen.rect(240, 298, 74, 12, 6, BUN_HEEL, 3);
  // The door, open for the day.
  pen.rect(414, 202, 106, PAVEMENT_Y - 202, 6, WOOD, LINE_BOLD);
  pen.rect(428, 218, 78, 70, 6, GLASS, 3);
  pen.circle(500, 304, 6, GOLD, 2.5);
  pen.rect(404, PAVEMENT_Y - 10, 126, 12, 4, WOOD_DARK, 3);
  // The pavement and the kerb.
  pen.rect(left, PAVEMENT_Y, w, 480 - PAVEMENT_Y + 40, 0, PAVEMENT, 0);
  pen.line(Path().move(left, PAVEMENT_Y).line(right, PAVEMENT_Y), LINE_BOLD);
  for (double x = left + 40; x < right; x += 120) {
    pen.line(Path().move(x, PAVEMENT_Y + 6).line(x - 30, 480), 3, PAVEMENT_LINE);
  }
  return pen.done();
}

// One side of the day sign: the board, "DAY" painted on it and the number
// in two fields, the shadow under the text.
std::shared_ptr<rt::SymbolDef> signSide(const std::string& name, uint32_t board, bool withReturn) {
  ClipMaker c(name);
  Pen pen;
  pen.line("M-60 -64 L-40 -36 M60 -64 L40 -36", 4);
  pen.rect(-78, -40, 156, 84, 16, board, LINE_BOLD);
  pen.rect(-68, -32, 136, 68, 10, lighter(board, 0.18), 0);
  for (double x : {-64.0, 64.0}) pen.circle(x, -26, 4, GOLD, 2);
  c.back(pen.done());
  c.text("", "DAY", TextStyle{18, CREAM_LIGHT, true, false, rt::TextAlignment::Center, 3, INK}, -70, -36, 140, 24);
  c.text("day_shadow", "", TextStyle{40, INK, true}, -67, -11, 140, 50);
  c.text("day_text", "", TextStyle{40, GOLD, true, false, rt::TextAlignment::Center, 4, INK}, -70, -14, 140, 50);
  if (withReturn) c.text("return_txt", "", TextStyle{12, WHITE, true}, -70, 30, 140, 16);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> daySign() {
  ClipMaker c("startDaySign");
  c.nest("clip", signSide("startDaySignPlain", WOOD, false), 0, 0);
  c.nest("novantuclip", signSide("startDaySignDay", SHOP_RED, true), 0, 0);
  return c.done();
}

// ---- The walking worker, feet at the origin, head's centre at (0, -178) ----

constexpr double HIP_Y = -80;
constexpr double HEAD_Y = -178;

uint32_t hairColour(bool female) { return female ? HAIR_AUBURN : HAIR_BROWN; }

std::shared_ptr<const rt::VectorContent> leg(bool back) {
  Pen pen;
  pen.rect(-11, -2, 22, 72, 9, back ? darker(TROUSERS, 0.15) : TROUSERS);
  pen.ellipse(6, 74, 20, 9, SHOES);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> torso(bool female) {
  Pen pen;
  if (female) pen.path("M14 -200 Q54 -190 50 -150 Q46 -122 30 -114 Q40 -142 22 -170 Z", hairColour(true));
  pen.path("M-36 -74 L-38 -140 Q0 -156 38 -140 L36 -74 Q0 -66 -36 -74 Z", UNIFORM_SHIRT);
  pen.path("M-26 -74 L-23 -126 L23 -126 L26 -74 Q0 -68 -26 -74 Z", APRON, 3);
  pen.rect(-12, -106, 24, 16, 4, NAME_TAG, 2.5);
  pen.line("M-23 -126 L-16 -144 M23 -126 L16 -144", 3);
  pen.rect(-9, -158, 18, 14, 4, SKIN_PEACH, 3);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> arm() {
  Pen pen;
  pen.path("M-8 -4 Q10 14 8 50 L-6 50 Q-4 22 -14 6 Z", UNIFORM_SHIRT);
  pen.circle(1, 56, 9.5, SKIN_PEACH);
  return pen.done();
}

// The face looks a little to the right, along the walk; the hat sits on top.
std::shared_ptr<const rt::VectorContent> head(bool female) {
  const double y = HEAD_Y;
  Pen pen;
  pen.circle(-33, y, 8, SKIN_PEACH).circle(33, y, 8, SKIN_PEACH);
  if (female) {
    pen.path(Path().move(-36, y - 8).quad(-42, y + 28, -28, y + 34).line(-24, y + 2).close(), hairColour(true), 3);
  }
  pen.circle(0, y, 34, SKIN_PEACH);
  pen.ellipse(-14, y + 12, 7, 4, CHEEK, 0).alpha(0.6).ellipse(24, y + 12, 7, 4, CHEEK, 0).alpha(0.6);
  pen.ellipse(-6, y - 2, 4.5, 6.5, INK, 0).ellipse(16, y - 2, 4.5, 6.5, INK, 0);
  pen.circle(-4.5, y - 4.5, 1.8, WHITE, 0).circle(17.5, y - 4.5, 1.8, WHITE, 0);
  pen.line(Path().move(-8, y + 14).quad(5, y + 27, 18, y + 14), 3.2);
  const Path fringe = female ? Path()
                                   .move(-34, y - 4)
                                   .quad(-30, y - 38, 2, y - 36)
                                   .quad(30, y - 34, 34, y - 8)
                                   .quad(18, y - 20, 4, y - 12)
                                   .quad(-12, y - 22, -34, y - 4)
                                   .close()
                             : Path()
                                   .move(-34, y - 2)
                                   .quad(-34, y - 36, 0, y - 36)
                                   .quad(30, y - 36, 33, y - 12)
                                   .quad(14, y - 24, 6, y - 20)
                                   .quad(0, y - 28, -14, y - 22)
                                   .quad(-26, y - 18, -34, y - 2)
                                   .close();
  pen.path(fringe, hairColour(female), 3);
  return pen.done();
}

// A swing of a limb about its joint: `angle` one way on even steps and the
// other way on odd ones, every `stride` frames up to `last`.
void swing(rt::TimelinePlacement& p, double x, double y, double angle, int stride, int last, bool opposite) {
  int step = 0;
  for (int f = 1; f < last; f += stride, ++step) {
    const bool forward = (step % 2 == 0) != opposite;
    keys(p, {key(f, x, y, 1, 1, true, forward ? angle : -angle)});
  }
  keys(p, {key(last, x, y, 1, 1, false, 0)});
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildWalkingWorker(bool female) {
  // 1-60 "walkstartday": the walk; 61-90 a wave that holds.
  constexpr int WALK_END = WORKER_ARRIVES, FRAMES = 90, STRIDE = 8;
  ClipMaker c(female ? "startDayLoretta" : "startDayDwight", FRAMES);
  c.label(1, "walkstartday").label(WALK_END + 1, "wave");
  c.stop(FRAMES);
  // Each step lifts the body a little; it settles when the walk ends.
  const auto bob = [](rt::TimelinePlacement& p, double x, double y) {
    for (int f = 1; f < WALK_END; f += STRIDE / 2) keys(p, {key(f, x, y + ((f / (STRIDE / 2)) % 2 == 0 ? 0 : -4))});
    keys(p, {key(WALK_END, x, y, 1, 1, false)});
  };
  swing(c.draw("backarm", arm(), -34, -136), -34, -136, 24, STRIDE, WALK_END, false);
  swing(c.draw("backleg", leg(true), -10, HIP_Y), -10, HIP_Y, 22, STRIDE, WALK_END, true);
  swing(c.draw("frontleg", leg(false), 12, HIP_Y), 12, HIP_Y, 22, STRIDE, WALK_END, false);
  bob(c.draw("torso", torso(female)), 0, 0);
  bob(c.draw("head", head(female)), 0, 0);
  bob(c.nest("hair", ClipMaker(female ? "startDayHairF" : "startDayHairM").done(), 0, HEAD_Y), 0, HEAD_Y);
  auto& front = c.draw("frontarm", arm(), 34, -136);
  swing(front, 34, -136, 24, STRIDE, WALK_END, true);
  // The wave: the arm up beside the head, swinging, and held raised.
  keys(front, {key(WALK_END + 1, 34, -136, 1, 1, true, -150), key(WALK_END + 7, 34, -136, 1, 1, true, -125),
               key(WALK_END + 13, 34, -136, 1, 1, true, -155), key(WALK_END + 19, 34, -136, 1, 1, true, -125),
               key(WALK_END + 25, 34, -136, 1, 1, false, -150)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildStartDay() {
  ClipMaker c("startDayMC", LAST);
  c.stop(LAST);
  c.back(street());
  // The sign turns round on its chain to the day's side.
  auto& sign = c.nest("dayMC", daySign(), 467, 112);
  keys(sign, {key(1, 467, 112, 1, 1, true), key(10, 467, 112, 1, 1, true), key(16, 467, 112, 1, 1, true),
              key(22, 467, 112, 1, 1, false)});
  sign.keys[1].scaleX = 0.05;
  sign.keys[2].scaleX = 1.12;
  // The worker walks in from the left and stops by the window.
  for (const char* who : {"dwight", "loretta"}) {
    auto& worker = c.place(who, std::string(who) == "dwight" ? "startDayDwight" : "startDayLoretta", -90, 440);
    keys(worker, {key(1, -90, 440, 0.9, 1, true), key(WORKER_ARRIVES, WORKER_STOP_X, 440, 0.9, 1, false)});
  }
  // Customers are figures of 0.8 with their soles 252 below their origin.
  auto& cross = c.place("customercross", "customerMC", 720, PAVEMENT_Y + 30 - 252);
  keys(cross, {key(1, 720, PAVEMENT_Y + 30 - 252, 0.8, 1, true), key(CUSTOMER_ARRIVES, 330, PAVEMENT_Y + 30 - 252, 0.8, 1, false)});
  // The second stands nearer, by the right edge, cut off at the knees.
  auto& fg = c.place("customerfg", "customerMC", 548, 540 - 315 * 0.95);
  keys(fg, {key(1, 548, 540 - 315 * 0.95, 0.95, 1, false)});
  return c.done();
}

void registerStartDayScripts(rt::SymbolLibrary& library) {
  // The crossing customer walks in; the one in front simply stands.
  library.registerFrameScript("startDayMC", 1, [](rt::Clip& scene) {
    if (auto cross = scene.child<rt::Clip>("customercross")) cross->gotoAndPlay("walk");
    if (auto fg = scene.child<rt::Clip>("customerfg")) fg->gotoAndPlay("stand");
  });
}

}  // namespace varovaZadi::art::daystart
