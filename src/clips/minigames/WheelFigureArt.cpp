#include <vector>

#include "clips/minigames/ArcadeHostArt.h"
#include "clips/minigames/ArcadeParts.h"
#include "clips/minigames/WheelArt.h"

namespace varovaZadi::art::wheel {

using namespace palette;

namespace {

// The worker's head centre above the feet, where the worn hat goes.
constexpr double HEAD_Y = -178;

void heart(Pen& pen, double x, double y, double s) {
  pen.path(Path().move(x, y + s).quad(x + s * 1.4, y, x + s * 0.9, y - s * 0.7).quad(x + s * 0.4, y - s * 1.1, x, y - s * 0.4)
               .mirrorClose(x),
           HEART, LINE_FINE);
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildWheelWorker(bool female) {
  // Each pose runs its few frames and holds; the wait for the wheel loops.
  ClipMaker c(female ? "wheelLoretta" : "wheelDwight", 80);
  c.label(1, "stand").stop(1).label(2, "spinwheel").gotoAndPlay(21, 2);
  c.label(22, "score sad").stop(33).label(34, "score ok").stop(45);
  c.label(46, "score happy").stop(59).label(60, "levelup").stop(80);
  auto& figure = c.place("figure", female ? "lorettaBareHead" : "dwightBareHead", 0, 0);
  keys(figure, {key(1, 0, 0, 1, 1, false),
                // waiting on the wheel: leaning in, bouncing on the toes
                key(2, 0, 0, 1, 1, true, 0), key(6, 4, -10, 1, 1, true, 5), key(11, 4, 0, 1, 1, true, 5),
                key(16, 4, -10, 1, 1, true, 5), key(21, 0, 0, 1, 1, false),
                // sad: sinks and leans away
                key(22, 0, 0), key(33, 0, 14, 0.96, 1, false, -5),
                // ok: a nod
                key(34, 0, 0), key(39, 0, 6), key(45, 0, 0, 1, 1, false),
                // happy: two hops
                key(46, 0, 0), key(49, 0, -26), key(52, 0, 0), key(55, 0, -16), key(59, 0, 0, 1, 1, false),
                // the top prize: a big jump with a twirl
                key(60, 0, 0), key(67, 0, -64, 1.08, 1, true, 10), key(74, 0, 0, 1, 1, true, 0), key(77, 0, -12),
                key(80, 0, 0, 1, 1, false)});
  const std::vector<rt::TimelineKey> figureKeys = figure.keys;
  followPoint(c.place("hair", "emptyHolder", 0, HEAD_Y), figureKeys, HEAD_Y);
  // A poor spin wipes the smile off: a frown drawn over the mouth, keeping
  // to the face as the figure sinks.
  constexpr double MOUTH_Y = -160;
  Pen frown;
  frown.ellipse(0, 0, 15, 7, SKIN_PEACH, 0);
  frown.line(Path().move(-10, 4).quad(0, -5, 10, 4), 3);
  std::vector<rt::TimelineKey> sadKeys;
  for (const rt::TimelineKey& k : figureKeys) {
    if (k.frame >= 22 && k.frame <= 33) sadKeys.push_back(k);
  }
  followPoint(c.draw("frown", frown.done(), 0, MOUTH_Y, 22, 33), sadKeys, MOUTH_Y);
  Pen tear;
  tear.path(Path().move(0, -12).quad(8, 0, 0, 6).quad(-8, 0, 0, -12), TEAR, LINE_FINE);
  keys(c.draw("", tear.done(), 40, HEAD_Y - 20, 26, 33), {key(26, 40, HEAD_Y - 20, 0.6, 0.4), key(33, 44, HEAD_Y + 8, 1, 1, false)});
  Pen hearts;
  heart(hearts, -50, HEAD_Y - 30, 11);
  heart(hearts, 52, HEAD_Y - 44, 9);
  keys(c.draw("", hearts.done(), 0, 0, 48, 59), {key(48, 0, 10, 0.6, 0.4), key(59, 0, -18, 1, 1, false)});
  keys(c.nest("", [] {
         ClipMaker s("wheelWorkerStars");
         s.back(minigames::starBurst(UI_YELLOW));
         return s.done();
       }(), 0, HEAD_Y - 20, 62, 80),
       {key(62, 0, HEAD_Y - 20, 0.3, 1, true, 0), key(72, 0, HEAD_Y - 40, 1.3, 1, true, 40), key(80, 0, HEAD_Y - 40, 1.4, 0.8, false, 60)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildMagnifo() {
  // 1 "stand" a slow sway on a loop; 31 "lose" a slump that holds; 46
  // "okay" a nod and a flick of the wand; 61 "win" a leap in a shower of stars.
  ClipMaker c("wheelMagnifo", 90);
  c.gotoAndPlay(30, 1).stop(45).stop(60).stop(90);
  using host::Face;
  host::addPoses(
      c, "wheelMagnifoFigure", host::Look{},
      {{"stand", 1, 30, Face::glad, false, host::SWAY, {{.frame = 1}, {.frame = 15, .rotation = -10}, {.frame = 30}}},
       {"lose", 31, 45, Face::sorry, true, host::SLUMP, host::SLUMP_ARM},
       {"okay", 46, 60, Face::glad, true, {{.frame = 1}, {.frame = 6, .y = 6}, {.frame = 11}, {.frame = 15}},
        {{.frame = 1}, {.frame = 6, .rotation = -70}, {.frame = 15, .rotation = -30}}},
       {"win", 61, 90, Face::grin, true,
        {{.frame = 1}, {.frame = 8, .y = -50, .rotation = 6, .scale = 1.05}, {.frame = 16}, {.frame = 22, .y = -14}, {.frame = 30}},
        {{.frame = 1}, {.frame = 8, .rotation = -140}, {.frame = 16, .rotation = -105}, {.frame = 23, .rotation = -145},
         {.frame = 30, .rotation = -120}}}});
  // The stars burst round his hat, clear of his face.
  const double starsY = host::HEAD_Y - 100;
  host::addWinStars(c, UI_PURPLE, 40, starsY, 64);
  Pen cloud;
  cloud.circle(-14, 0, 14, RAIN_CLOUD, LINE_FINE).circle(8, -6, 17, RAIN_CLOUD, LINE_FINE).circle(24, 2, 12, RAIN_CLOUD, LINE_FINE);
  cloud.rect(-26, 0, 60, 14, 7, RAIN_CLOUD, LINE_FINE);
  for (double x : {-12.0, 4.0, 20.0}) cloud.path(Path().move(x, 18).quad(x + 4, 26, x, 30).quad(x - 4, 26, x, 18), RAIN, 1.2);
  keys(c.draw("", cloud.done(), 0, -320, 34, 45), {key(34, 0, -300, 0.5, 0), key(40, 0, -320, 1, 1), key(45, 0, -320, 1, 1, false)});
  return c.done();
}

}  // namespace varovaZadi::art::wheel
