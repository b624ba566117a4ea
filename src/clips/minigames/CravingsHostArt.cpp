#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/lobby/LobbyArt.h"
#include "clips/minigames/CravingsSymbols.h"

namespace varovaZadi::art::cravings {

namespace {

using namespace palette;

// The host behind the counter, his origin on its top edge: only his chest,
// arms and head show above it.
constexpr uint32_t COAT = 0x3a2a5a;
constexpr uint32_t VEST = 0xf2c230;
constexpr uint32_t VEST_STRIPE = 0xe0a020;
constexpr double HEAD_Y = -128;

enum class Face { glad, talking, grin, sorry };

std::shared_ptr<const rt::VectorContent> chest() {
  Pen pen;
  // Broad shoulders in a tail coat over a striped waistcoat.
  pen.path(Path().move(0, -96).line(34, -94).quad(64, -88, 70, -40).line(72, 10).line(0, 10).mirrorClose(), COAT, LINE);
  pen.path(Path().move(0, -92).line(22, -90).line(30, 10).line(0, 10).mirrorClose(), VEST, LINE_FINE);
  for (double x : {-18.0, -6.0, 6.0, 18.0}) pen.line(Path().move(x, -86).line(x * 1.3, 10), 3, VEST_STRIPE);
  for (double y : {-60.0, -38.0, -16.0}) pen.circle(0, y, 3.2, WHITE, LINE_FINE);
  // The lapels and the shirt collar under the bow tie.
  pen.path(Path().move(-22, -92).line(-8, -60).line(-30, -36).line(-36, -86).close(), darker(COAT, 0.25), LINE_FINE);
  pen.path(Path().move(22, -92).line(8, -60).line(30, -36).line(36, -86).close(), darker(COAT, 0.25), LINE_FINE);
  pen.path(Path().move(0, -98).line(14, -96).line(0, -82).mirrorClose(), WHITE, LINE_FINE);
  pen.path(Path().move(0, -94).line(16, -102).line(16, -84).close(), CLOTH_RED, LINE_FINE);
  pen.path(Path().move(0, -94).line(-16, -102).line(-16, -84).close(), CLOTH_RED, LINE_FINE);
  pen.circle(0, -94, 4.5, CLOTH_RED, LINE_FINE);
  // The far hand resting on the counter in a white glove.
  pen.path(Path().move(-56, -70).quad(-70, -34, -58, -4).line(-42, -4).quad(-52, -34, -40, -66).close(), COAT, LINE);
  pen.ellipse(-50, -4, 13, 9, WHITE, LINE_FINE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> head(Face face) {
  Pen pen;
  const double y = HEAD_Y;
  pen.circle(0, y, 30, SKIN_SAND, LINE);
  for (int side : {-1, 1}) pen.ellipse(side * 30, y + 2, 6, 9, SKIN_SAND, LINE_FINE);
  pen.circle(-17, y + 10, 6, CHEEK, 0).alpha(0.45).circle(17, y + 10, 6, CHEEK, 0).alpha(0.45);
  for (int side : {-1, 1}) {
    const double ex = side * 11;
    if (face == Face::grin) {
      pen.line(Path().move(ex - 6, y - 3).quad(ex, y - 11, ex + 6, y - 3), 3);
    } else {
      pen.ellipse(ex, y - 5, 4.5, 6, WHITE, 2).circle(ex - 1, y - 4, 2.6, INK, 0);
    }
    const double tilt = face == Face::sorry ? side * -4 : 0;
    pen.line(Path().move(ex - 8, y - 15 - tilt).quad(ex, y - (face == Face::sorry ? 14 : 21), ex + 8, y - 15 + tilt), 3);
  }
  pen.ellipse(0, y + 4, 6, 5, NOSE_RUDDY, LINE_FINE);
  // A sweeping moustache curled up at both ends.
  pen.path(Path().move(0, y + 10).quad(12, y + 5, 20, y + 12).quad(30, y + 16, 31, y + 4).quad(36, y + 20, 20, y + 20)
               .quad(8, y + 20, 0, y + 15).mirrorClose(),
           HAIR_DARK_BROWN, LINE_FINE);
  switch (face) {
    case Face::sorry: pen.line(Path().move(-8, y + 27).quad(0, y + 21, 8, y + 27), 2.5); break;
    case Face::talking: pen.ellipse(0, y + 23, 7, 6, MOUTH_INSIDE, 2); break;
    case Face::grin: pen.path(Path().move(-11, y + 18).quad(0, y + 36, 11, y + 18).close(), MOUTH_INSIDE, 2); break;
    case Face::glad: pen.path(Path().move(-8, y + 19).quad(0, y + 28, 8, y + 19).close(), MOUTH_INSIDE, 2); break;
  }
  // The top hat with its band and a playing card tucked in it.
  pen.ellipse(0, y - 25, 40, 8, COAT, LINE);
  pen.path(Path().move(0, y - 28).line(23, y - 28).line(25, y - 80).quad(0, y - 86, -25, y - 80).line(-23, y - 28).close(), COAT, LINE);
  pen.rect(-24, y - 44, 48, 10, 0, CLOTH_RED, LINE_FINE);
  pen.path(lobby::roundRect(10, y - 66, 14, 20, 2), WHITE, LINE_FINE);
  pen.circle(17, y - 56, 3, SHOP_RED, 0);
  pen.rect(-16, y - 76, 6, 28, 3, WHITE, 0).alpha(0.18);
  return pen.done();
}

// The near arm from the shoulder, its gloved hand raised with a wand.
std::shared_ptr<const rt::VectorContent> wandArm() {
  Pen pen;
  pen.path(Path().move(-8, 0).quad(20, 18, 26, 50).line(12, 54).quad(6, 28, -10, 12).close(), COAT, LINE);
  pen.circle(19, 56, 10, WHITE, LINE_FINE);
  pen.rect(15, 22, 6, 40, 2, INK, 0);
  pen.rect(15, 16, 6, 9, 2, WHITE, LINE_FINE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> stars() {
  Pen pen;
  for (int i = 0; i < 6; ++i) {
    const double a = std::numbers::pi * i / 3;
    pen.path(lobby::starPath(54 * std::cos(a), 54 * std::sin(a), 11, 4, 5), i % 2 ? UI_PURPLE : GOLD, LINE_FINE);
  }
  return pen.done();
}

struct Pose {
  const char* label;
  int from, to;
  Face face;
};

// Frames of the host's timeline, by pose.
constexpr Pose POSES[] = {
    {"stand", 1, 30, Face::glad},      {"okaytostand", 31, 40, Face::glad}, {"talk", 41, 70, Face::talking},
    {"okay", 71, 85, Face::grin},      {"win", 86, 115, Face::grin},        {"lose", 116, 130, Face::sorry},
    {"wintostand", 131, 140, Face::grin},
};

void keyArm(rt::TimelinePlacement& arm, const Pose& pose) {
  const std::string label = pose.label;
  const int last = pose.to - pose.from + 1;
  if (label == "talk") {
    keys(arm, {key(1, 30, -88, 1, 1, true, 0), key(8, 30, -88, 1, 1, true, -50), key(16, 30, -88, 1, 1, true, -20),
               key(24, 30, -88, 1, 1, true, -50), key(last, 30, -88, 1, 1, false, 0)});
  } else if (label == "okay") {
    keys(arm, {key(1, 30, -88, 1, 1, true, 0), key(6, 30, -88, 1, 1, true, -80), key(last, 30, -88, 1, 1, false, -40)});
  } else if (label == "win") {
    keys(arm, {key(1, 30, -88, 1, 1, true, 0), key(8, 30, -88, 1, 1, true, -150), key(16, 30, -88, 1, 1, true, -110),
               key(23, 30, -88, 1, 1, true, -150), key(last, 30, -88, 1, 1, false, -130)});
  } else if (label == "lose") {
    keys(arm, {key(1, 30, -88, 1, 1, true, 0), key(last, 30, -84, 1, 1, false, 26)});
  } else {
    keys(arm, {key(1, 30, -88, 1, 1, true, 0), key(last / 2 + 1, 30, -88, 1, 1, true, -12), key(last, 30, -88, 1, 1, false, 0)});
  }
}

void keyFigure(rt::TimelinePlacement& figure, const Pose& pose) {
  const std::string label = pose.label;
  const int a = pose.from, b = pose.to;
  if (label == "win") {
    keys(figure, {key(a, 0, 0), key(a + 7, 0, -36, 1.04, 1, true, 5), key(a + 15, 0, 0, 1, 1, true, 0), key(a + 21, 0, -12),
                  key(b, 0, 0, 1, 1, false)});
  } else if (label == "lose") {
    keys(figure, {key(a, 0, 0), key(b, 0, 12, 1, 1, false, -6)});
  } else if (label == "okay" || label == "okaytostand" || label == "wintostand") {
    keys(figure, {key(a, 0, 0), key(a + 4, 0, 6), key(a + 8, 0, 0), key(b, 0, 0, 1, 1, false)});
  } else {
    keys(figure, {key(a, 0, 0, 1, 1, true, 0), key((a + b) / 2, 0, 0, 1, 1, true, 2), key(b, 0, 0, 1, 1, false, 0)});
  }
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCravingsHost() {
  ClipMaker c("cravingsMagnifo", 140);
  for (const Pose& pose : POSES) c.label(pose.from, pose.label);
  // The sway and the talk loop back to standing; a nod, a win and a loss hold.
  c.gotoAndPlay(30, 1).gotoAndPlay(40, 1).gotoAndPlay(70, 1).stop(85).stop(115).stop(130).gotoAndPlay(140, 1);
  for (const Pose& pose : POSES) {
    const int length = pose.to - pose.from + 1;
    ClipMaker whole(std::string("cravingsMagnifo_") + pose.label, length);
    whole.stop(length);
    whole.back(chest());
    if (pose.face == Face::talking) {
      // The mouth opens and shuts every few frames as he speaks.
      for (int f = 1; f <= length; f += 4) {
        whole.draw("", head((f / 4) % 2 == 0 ? Face::talking : Face::glad), 0, 0, f, std::min(length, f + 3));
      }
    } else {
      whole.draw("head", head(pose.face));
    }
    keyArm(whole.draw("arm", wandArm(), 30, -88), pose);
    keyFigure(c.nest("figure", whole.done(), 0, 0, pose.from, pose.to), pose);
  }
  keys(c.draw("", stars(), 30, -210, 89, 115),
       {key(89, 30, -210, 0.3, 1, true, 0), key(103, 30, -230, 1.2, 1, true, 50), key(115, 30, -230, 1.3, 0.7, false, 80)});
  return c.done();
}

}  // namespace varovaZadi::art::cravings
