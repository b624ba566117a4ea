#include <cmath>
#include <numbers>
#include <vector>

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

// ---- the host: a stage magician in a top hat ----

constexpr uint32_t SUIT = 0x2f2238;
constexpr uint32_t CAPE_LINING = 0xd0263a;

enum class Mood { glad, grin, sorry };

std::shared_ptr<const rt::VectorContent> magnifoBody() {
  Pen pen;
  pen.ellipse(0, 0, 52, 9, GROUND_SHADOW, 0).alpha(0.15);
  // The cape flares out behind him, its red lining showing at the hem.
  pen.path(Path().move(0, -176).line(34, -172).quad(66, -90, 74, -8).quad(40, 2, 0, -4).mirrorClose(), SUIT, LINE);
  pen.path(Path().move(0, -150).line(30, -150).quad(52, -80, 60, -12).quad(30, -6, 0, -10).mirrorClose(), CAPE_LINING, LINE_FINE);
  for (int side : {-1, 1}) {
    pen.rect(side * 16 - 10, -78, 20, 72, 6, SUIT, LINE);
    pen.path(Path().move(side * 16 - 14, -8).quad(side * 16 - 14, -18, side * 16 + side * 12, -14)
                 .quad(side * 16 + side * 20, -6, side * 16 + side * 18, 0).line(side * 16 - 14, 0).close(),
             SHOE_BLACK, LINE_FINE);
  }
  // The tail coat, the white shirt front and the red bow tie.
  pen.path(Path().move(0, -176).line(30, -172).quad(40, -120, 36, -70).line(0, -72).mirrorClose(), SUIT, LINE);
  pen.path(Path().move(0, -172).line(12, -172).line(0, -100).line(-12, -172).close(), WHITE, LINE_FINE);
  for (double y : {-140.0, -122.0}) pen.circle(0, y, 2.5, GOLD, 0);
  pen.path(Path().move(0, -170).line(14, -178).line(14, -162).close(), CLOTH_RED, LINE_FINE);
  pen.path(Path().move(0, -170).line(-14, -178).line(-14, -162).close(), CLOTH_RED, LINE_FINE);
  pen.circle(0, -170, 4, CLOTH_RED, LINE_FINE);
  // The arm on the far side, its white glove on the hip.
  pen.path(Path().move(-30, -166).quad(-52, -130, -40, -100).line(-30, -104).quad(-38, -130, -22, -156).close(), SUIT, LINE);
  pen.circle(-34, -100, 9, WHITE, LINE_FINE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> magnifoHead(Mood mood) {
  Pen pen;
  const double y = -206;
  pen.circle(0, y, 31, SKIN_PALE, LINE);
  for (int side : {-1, 1}) pen.ellipse(side * 31, y + 2, 6, 9, SKIN_PALE, LINE_FINE);
  pen.circle(-17, y + 10, 6, CHEEK, 0).alpha(0.45).circle(17, y + 10, 6, CHEEK, 0).alpha(0.45);
  // Eyes and brows: raised when glad, knitted when sorry.
  for (int side : {-1, 1}) {
    const double ex = side * 11;
    if (mood == Mood::grin) {
      pen.line(Path().move(ex - 6, y - 4).quad(ex, y - 11, ex + 6, y - 4), 3);
    } else {
      pen.ellipse(ex, y - 5, 4.5, 6, WHITE, 2).circle(ex + 1, y - 4, 2.6, INK, 0);
    }
    const double lift = mood == Mood::sorry ? 4 : -3;
    pen.line(Path().move(ex - 8, y - 15 + (mood == Mood::sorry ? side * -3 : 0)).quad(ex, y - 20 + lift, ex + 8, y - 15 + (mood == Mood::sorry ? side * 3 : 0)), 3);
  }
  pen.ellipse(0, y + 4, 6, 5, NOSE_RUDDY, LINE_FINE);
  // The grand curled moustache, and the mouth under it.
  pen.path(Path().move(0, y + 10).quad(10, y + 4, 20, y + 10).quad(28, y + 14, 27, y + 6).quad(32, y + 16, 22, y + 18)
               .quad(10, y + 20, 0, y + 14).mirrorClose(),
           HAIR_BLACK, LINE_FINE);
  if (mood == Mood::sorry) {
    pen.line(Path().move(-8, y + 26).quad(0, y + 20, 8, y + 26), 2.5);
  } else {
    pen.path(Path().move(-9, y + 18).quad(0, y + (mood == Mood::grin ? 34 : 27), 9, y + 18).close(), MOUTH_INSIDE, 2);
  }
  // The top hat, its red band and a shine on the crown.
  pen.ellipse(0, y - 27, 42, 8, SUIT, LINE);
  pen.path(Path().move(0, y - 30).line(24, y - 30).line(26, y - 86).quad(0, y - 92, -26, y - 86).line(-24, y - 30).close(), SUIT, LINE);
  pen.rect(-25, y - 46, 50, 10, 0, CLOTH_RED, LINE_FINE);
  pen.rect(-16, y - 82, 6, 30, 3, WHITE, 0).alpha(0.18);
  return pen.done();
}

// The near arm with the wand, drawn from the shoulder so it can wave.
std::shared_ptr<const rt::VectorContent> wandArm() {
  Pen pen;
  pen.path(Path().move(-8, 0).quad(18, 20, 26, 52).line(14, 56).quad(6, 28, -10, 12).close(), SUIT, LINE);
  pen.circle(20, 58, 9, WHITE, LINE_FINE);
  pen.rect(16, 30, 6, 40, 2, INK, 0);
  pen.rect(16, 24, 6, 9, 2, WHITE, LINE_FINE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> sparkles(uint32_t colour) {
  Pen pen;
  for (int i = 0; i < 6; ++i) {
    const double a = std::numbers::pi * i / 3;
    pen.path(starPath(58 * std::cos(a), 58 * std::sin(a), 11, 4), i % 2 ? colour : GOLD, LINE_FINE);
  }
  return pen.done();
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
         s.back(sparkles(UI_YELLOW));
         return s.done();
       }(), 0, HEAD_Y - 20, 62, 80),
       {key(62, 0, HEAD_Y - 20, 0.3, 1, true, 0), key(72, 0, HEAD_Y - 40, 1.3, 1, true, 40), key(80, 0, HEAD_Y - 40, 1.4, 0.8, false, 60)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildMagnifo() {
  // 1 "stand" a slow sway on a loop; 31 "lose" a slump that holds; 46
  // "okay" a nod and a flick of the wand; 61 "win" a leap in a shower of stars.
  ClipMaker c("wheelMagnifo", 90);
  c.label(1, "stand").gotoAndPlay(30, 1).label(31, "lose").stop(45).label(46, "okay").stop(60).label(61, "win").stop(90);
  struct Pose {
    int from, to;
    Mood mood;
  };
  for (const Pose& pose : {Pose{1, 30, Mood::glad}, Pose{31, 45, Mood::sorry}, Pose{46, 60, Mood::glad}, Pose{61, 90, Mood::grin}}) {
    // Each pose is its own little clip, made afresh when the pose begins, so
    // the wand arm plays its own part of the pose from the start.
    const int length = pose.to - pose.from + 1;
    ClipMaker whole("wheelMagnifoFigure" + std::to_string(pose.from), length);
    if (pose.from != 1) whole.stop(length);
    whole.back(magnifoBody());
    auto& arm = whole.draw("arm", wandArm(), 28, -164);
    switch (pose.from) {
      case 1: keys(arm, {key(1, 28, -164, 1, 1, true, 0), key(15, 28, -164, 1, 1, true, -10), key(30, 28, -164, 1, 1, false, 0)}); break;
      case 31: keys(arm, {key(1, 28, -164, 1, 1, true, 0), key(15, 28, -160, 1, 1, false, 24)}); break;
      case 46: keys(arm, {key(1, 28, -164, 1, 1, true, 0), key(6, 28, -164, 1, 1, true, -70), key(15, 28, -164, 1, 1, false, -30)}); break;
      default:
        keys(arm, {key(1, 28, -164, 1, 1, true, 0), key(8, 28, -164, 1, 1, true, -140), key(16, 28, -164, 1, 1, true, -105),
                   key(23, 28, -164, 1, 1, true, -145), key(30, 28, -164, 1, 1, false, -120)});
        break;
    }
    whole.draw("head", magnifoHead(pose.mood));
    auto& figure = c.nest("figure", whole.done(), 0, 0, pose.from, pose.to);
    switch (pose.from) {
      case 1:
        keys(figure, {key(1, 0, 0, 1, 1, true, 0), key(15, 0, 0, 1, 1, true, 2), key(30, 0, 0, 1, 1, false, 0)});
        break;
      case 31:
        keys(figure, {key(31, 0, 0), key(45, 0, 12, 1, 1, false, -6)});
        break;
      case 46:
        keys(figure, {key(46, 0, 0), key(51, 0, 6), key(56, 0, 0), key(60, 0, 0, 1, 1, false)});
        break;
      default:
        keys(figure, {key(61, 0, 0), key(68, 0, -50, 1.05, 1, true, 6), key(76, 0, 0, 1, 1, true, 0), key(82, 0, -14),
                      key(90, 0, 0, 1, 1, false)});
        break;
    }
  }
  keys(c.draw("", sparkles(UI_PURPLE), 40, -250, 64, 90),
       {key(64, 40, -250, 0.3, 1, true, 0), key(78, 40, -270, 1.2, 1, true, 50), key(90, 40, -270, 1.3, 0.7, false, 80)});
  Pen cloud;
  cloud.circle(-14, 0, 14, RAIN_CLOUD, LINE_FINE).circle(8, -6, 17, RAIN_CLOUD, LINE_FINE).circle(24, 2, 12, RAIN_CLOUD, LINE_FINE);
  cloud.rect(-26, 0, 60, 14, 7, RAIN_CLOUD, LINE_FINE);
  for (double x : {-12.0, 4.0, 20.0}) cloud.path(Path().move(x, 18).quad(x + 4, 26, x, 30).quad(x - 4, 26, x, 18), RAIN, 1.2);
  keys(c.draw("", cloud.done(), 0, -320, 34, 45), {key(34, 0, -300, 0.5, 0), key(40, 0, -320, 1, 1), key(45, 0, -320, 1, 1, false)});
  return c.done();
}

}  // namespace varovaZadi::art::wheel
