#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "clips/lobby/LobbyArt.h"
#include "clips/serving/ScoreBubblesClip.h"
#include "clips/serving/ServingArt.h"

// The give-order counter: the sky through the lobby's windows, the lobby's
// wall (until the day's own backdrop picture covers it), the counter with
// its top for each wallpaper, and the worker seen from behind.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr double L = stage::DRAWN_LEFT, R = stage::DRAWN_RIGHT;
constexpr double TOP = serving::COUNTER_TOP;
// The worker's head, seen from behind.
constexpr double HEAD_R = 42;
// The counter's face runs on below the stage so its bottom edge never shows.
constexpr double FACE_BOTTOM = 506;

// The lobby's wall seen over the counter, with two big windows.
std::shared_ptr<const rt::VectorContent> wall() {
  Pen pen;
  const double winTop = 52, winBottom = 206;
  const double wins[][2] = {{24, 214}, {426, 616}};
  // The wall around the windows, in strips.
  pen.rect(L, -40, R - L, winTop + 40, 0, WALL_WARM, 0);
  pen.rect(L, winBottom, R - L, TOP - winBottom, 0, WALL_WARM, 0);
  pen.rect(L, winTop, wins[0][0] - L, winBottom - winTop, 0, WALL_WARM, 0);
  pen.rect(wins[0][1], winTop, wins[1][0] - wins[0][1], winBottom - winTop, 0, WALL_WARM, 0);
  pen.rect(wins[1][1], winTop, R - wins[1][1], winBottom - winTop, 0, WALL_WARM, 0);
  // Soft stripes on the paper.
  for (double x = L + 20; x < R; x += 64) {
    pen.rect(x, -40, 22, winTop + 40, 0, WALL_TILE, 0).alpha(0.5);
    pen.rect(x, winBottom, 22, 40, 0, WALL_TILE, 0).alpha(0.5);
  }
  // Window frames with their mullions.
  for (const auto& w : wins) {
    pen.rect(w[0] - 8, winTop - 8, w[1] - w[0] + 16, 12, 4, WOOD_LIGHT, LINE);
    pen.rect(w[0] - 12, winBottom - 4, w[1] - w[0] + 24, 14, 4, WOOD_LIGHT, LINE);
    pen.line(Path().move(w[0], winTop).line(w[0], winBottom).line(w[1], winBottom).line(w[1], winTop).close(), LINE);
    const double mid = (w[0] + w[1]) / 2;
    pen.rect(mid - 4, winTop, 8, winBottom - winTop, 0, WOOD_LIGHT, LINE_FINE);
    pen.line(Path().move(w[0] + 14, winTop + 16).line(w[0] + 40, winTop + 16), 4, WHITE).alpha(0.6);
  }
  // Wainscot below the windows.
  pen.rect(L, 236, R - L, TOP - 236, 0, WOOD_LIGHT, 0);
  pen.line(Path().move(L, 236).line(R, 236), LINE);
  for (double x = L + 40; x < R; x += 80) pen.line(Path().move(x, 246).line(x, TOP), 2.5, WOOD_DARK);
  return pen.done();
}

// The counter's face and top; one look for each wallpaper.
constexpr int kCounterLooks = 52;
constexpr std::array<uint32_t, 13> kCounterTones = {WOOD,     SHOP_RED, UI_BLUE,   0x4f9a6a, WOOD_LIGHT,
                                                    UI_PURPLE, 0xe0736b, 0x5a7fb8, UI_ORANGE, 0x8a6a4a,
                                                    0x3f8f8f,  0xc95a8a, 0x7a8a3a};

std::shared_ptr<const rt::VectorContent> counter(int look) {
  const uint32_t tone = kCounterTones[static_cast<size_t>((look - 1) % 13)];
  const int style = (look - 1) / 13;
  Pen pen;
  pen.rect(L, TOP + 6, R - L, FACE_BOTTOM - TOP - 6, 0, tone, LINE_BOLD);
  switch (style) {
    case 0:  // raised panels
      for (double x = L + 30; x + 96 < R - 10; x += 120) pen.rect(x, TOP + 44, 96, 100, 10, lighter(tone, 0.12), LINE_FINE);
      break;
    case 1:  // tiles
      for (double y = TOP + 30; y < 490; y += 26)
        pen.line(Path().move(L, y).line(R, y), 2, darker(tone, 0.2));
      for (double x = L; x < R; x += 52) pen.line(Path().move(x, TOP + 30).line(x, 490), 2, darker(tone, 0.2));
      break;
    case 2:  // stripes
      // Kept inside the face's outline, which ends at FACE_BOTTOM and R.
      for (double x = L + 20; x < R - LINE_BOLD; x += 60) {
        pen.rect(x, TOP + 30, std::min(28.0, R - LINE_BOLD - x), FACE_BOTTOM - LINE_BOLD - TOP - 30, 0,
                 lighter(tone, 0.18), 0);
      }
      break;
    default:  // planks
      for (double x = L + 10; x < R; x += 46) {
        pen.line(Path().move(x, TOP + 30).line(x, 490), 2.5, darker(tone, 0.25));
        pen.line(Path().move(x + 14, TOP + 60).quad(x + 20, TOP + 80, x + 14, TOP + 100), 1.5, darker(tone, 0.15));
      }
      break;
  }
  // The top: a thick slab with a bright edge.
  pen.rect(L, TOP - 12, R - L, 30, 6, CREAM_LIGHT, LINE_BOLD);
  pen.rect(L, TOP + 8, R - L, 10, 0, CARD_SHADOW, 0).alpha(0.6);
  pen.line(Path().move(L, TOP - 4).line(R, TOP - 4), 3, WHITE);
  return pen.done();
}

// The worker from behind, the head's centre at (0, 0).
std::shared_ptr<const rt::VectorContent> workerBack(bool female) {
  const uint32_t hair = female ? HAIR_AUBURN : HAIR_BROWN;
  Pen pen;
  pen.rect(-16, 30, 32, 30, 10, SKIN_PEACH, LINE);
  pen.path(Path().move(0, 52).quad(-56, 50, -82, 66).quad(-104, 80, -106, 120).line(-112, 200).line(0, 204).mirrorClose(),
           UNIFORM_SHIRT, LINE_BOLD);
  // The shirt's shade down its sides and the light on its shoulders, so the
  // back reads as a body and not a red patch against the red below it.
  pen.path(Path().move(-112, 200).line(-106, 120).quad(-104, 80, -82, 66).quad(-90, 130, -84, 202).close(),
           darker(UNIFORM_SHIRT, 0.22), 0);
  pen.path(Path().move(112, 200).line(106, 120).quad(104, 80, 82, 66).quad(90, 130, 84, 202).close(),
           darker(UNIFORM_SHIRT, 0.22), 0);
  pen.line("M-70 62 Q-40 54 -16 54 M16 54 Q40 54 70 62", 4, lighter(UNIFORM_SHIRT, 0.3));
  pen.line(Path().move(0, 52).quad(-56, 50, -82, 66).quad(-104, 80, -106, 120).line(-112, 200).move(0, 52)
               .quad(56, 50, 82, 66).quad(104, 80, 106, 120).line(112, 200),
           LINE_BOLD);
  // The right sleeve's seam, the left arm being raised in front of it.
  pen.line("M78 72 Q92 96 98 128", 3, UNIFORM_CAP_BRIM);
  // The apron's straps cross on the back.
  pen.line("M-52 62 L42 176 M52 62 L-42 176", 9, APRON);
  pen.line("M-52 62 L42 176 M52 62 L-42 176", 1.5, CARD_SHADOW);
  pen.circle(-40, 4, 9, SKIN_PEACH).circle(40, 4, 9, SKIN_PEACH);
  pen.circle(0, 0, HEAD_R, hair, LINE);
  if (female) {
    pen.path("M-10 24 Q-18 60 -6 86 Q4 96 10 84 Q18 60 10 24 Z", hair, LINE);
    pen.circle(0, 26, 8, UNIFORM_SHIRT, LINE_FINE);
  } else {
    pen.line("M-22 30 Q0 40 22 30", 3, darker(hair, 0.3));
  }
  pen.line("M-22 -24 Q-8 -34 10 -30 M-6 -12 Q10 -18 24 -10", 3, lighter(hair, 0.25));
  return pen.done();
}

// The arm that presents the order, pointing left from the shoulder at
// (0, 0): the sleeve, the forearm and an open hand.
std::shared_ptr<const rt::VectorContent> workerArm() {
  Pen pen;
  pen.path("M-96 -9 L-30 -9 L-30 9 L-96 9 Z", SKIN_PEACH, LINE);
  pen.ellipse(-102, 0, 14, 12, SKIN_PEACH, LINE);
  pen.line("M-110 -8 L-118 -14 M-112 -2 L-121 -4", 3);
  pen.path("M-42 -18 Q-44 0 -42 18 L6 20 Q16 0 6 -20 Z", UNIFORM_SHIRT, LINE);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildSky() {
  ClipMaker clip("giveOrderSky", 7);
  for (int f = 1; f <= 7; ++f) {
    clip.stop(f);
    // The same town as through the take-order window, in the same light.
    clip.draw("", lobby::townSky(f), 0, 0, f, f);
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildCountertop() {
  ClipMaker clip("giveOrderCountertop", kCounterLooks);
  for (int f = 1; f <= kCounterLooks; ++f) {
    clip.stop(f);
    clip.draw("", counter(f), 0, 0, f, f);
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildServingWorker(bool female) {
  // 1 at rest; "giveorder" reaches out to present the order and holds.
  constexpr int LAST = 24;
  ClipMaker clip(female ? "giveOrderLoretta" : "giveOrderDwight", LAST);
  clip.label(2, "giveorder").stop(1).stop(LAST);
  // The arm swings up from the side to hold the order out, and stays.
  auto& arm = clip.draw("arm", workerArm(), -76, 78);
  keys(arm, {key(1, -76, 78, 1, 1, false, -72), key(2, -76, 78, 1, 1, true, -72), key(9, -78, 74, 1, 1, true, 18),
             key(14, -78, 74, 1, 1, true, 4), key(18, -78, 74, 1, 1, true, 10), key(LAST, -78, 74, 1, 1, false, 8)});
  auto lean = [](rt::TimelinePlacement& p, double s) {
    keys(p, {key(1, 0, 0, s, 1, false), key(2, 0, 0, s, 1, true), key(10, -4, 2, s, 1, true, -3),
             key(LAST, -4, 2, s, 1, false, -2)});
  };
  // The head leans towards the customer; the worn hat, drawn around the
  // centre of a head of radius 34, rides on it in `hair`.
  lean(clip.draw("body", workerBack(female), 0, 0), 1);
  lean(clip.nest("hair", ClipMaker("giveOrderHair").done(), 0, 0), HEAD_R / 34);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildGiveOrderScene() {
  using namespace serving;
  ClipMaker clip("giveOrderMC");
  clip.place("bg", "giveOrderSky", 0, 0);
  clip.draw("lobbywall", wall());
  clip.nest("backdrop_holder", ClipMaker("giveOrderBackdropHolder").done(), 0, 0);
  clip.nest("customer_holder", ClipMaker("giveOrderCustomerHolder").done(), 0, 0);
  clip.place("countertop", "giveOrderCountertop", 0, 0);
  clip.nest("burger_holder", ClipMaker("giveOrderBurgerHolder").done(), 0, 0);
  clip.place("tips", "giveOrderTips", COINS_X, COINS_Y);
  clip.place("tipjar", "giveOrderTipJar", JAR_X, JAR_Y);
  clip.place("ticketmeter", "giveOrderTicketMeter", METER_X, METER_Y);
  clip.nest("gameticketholder", ClipMaker("giveOrderTicketHolder").done(), TICKET_PILE_X, TICKET_PILE_Y);
  clip.place("dwight", "giveOrderDwight", WORKER_X, WORKER_Y);
  clip.place("loretta", "giveOrderLoretta", WORKER_X, WORKER_Y);
  clip.place("stars", "giveOrderStarsMC", STARS_X, STARS_Y);
  clip.text("customername_txt", "", {16, CAPTION_BROWN, true}, STARS_X + 28, STARS_Y + 8, 164, 26);
  clip.place("bubbles", ScoreBubblesClip::SYMBOL, BUBBLES_X, BUBBLES_Y);
  clip.place("starburst", "giveOrderStarburst", JAR_X, JAR_Y - 130);
  return clip.done();
}

}  // namespace varovaZadi::art
