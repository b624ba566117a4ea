#include "clips/art/ArtKit.h"
#include "clips/lobby/LobbyArt.h"

// The two workers at the counter: leaning on it in the lobby, seen from the
// front, and taking an order, seen from behind. Each has a child `hair` at
// the centre of the head (radius 34) that carries the worn hat, and moves
// with the head.
namespace varovaZadi::art::lobby {

using namespace palette;

namespace {

constexpr uint32_t SKIN = SKIN_PEACH;
constexpr uint32_t SHIRT = UNIFORM_SHIRT;

uint32_t hairColour(bool female) { return female ? HAIR_AUBURN : HAIR_BROWN; }

// ---- Leaning on the lobby's counter, facing the customers ----

// The bust stands on the counter top at y 0, leaning over it, so little of
// the body shows; the head's centre is at (8, -78).
constexpr double HEAD_X = 8, HEAD_Y = -78;

Drawing leanBody(bool female) {
  Pen pen;
  if (female) pen.path("M-8 -100 Q-44 -92 -40 -52 Q-38 -30 -24 -22 Q-30 -56 -12 -78 Z", hairColour(true));
  // The far arm, its forearm flat on the counter.
  pen.path("M22 -30 Q34 -18 36 -6 L50 -6 Q46 -24 34 -38 Z", darker(SHIRT, 0.12));
  pen.path(roundRect(34, -12, 26, 12, 6), darker(SKIN, 0.06), LINE);
  // The torso, leaning forward over the counter.
  pen.path("M-30 2 L-26 -26 Q-8 -44 22 -40 Q38 -34 40 -14 L42 2 Z", SHIRT);
  pen.path("M-16 2 L-13 -16 Q6 -24 28 -18 L30 2 Z", APRON, 3);
  pen.line("M-13 -16 L-10 -32 M28 -18 L24 -34", 3);
  pen.rect(-1, -56, 18, 16, 5, SKIN, 3);
  pen.path("M-6 -42 L8 -34 L22 -42 L16 -36 L8 -31 L0 -36 Z", APRON, 2.5);
  // The near arm: the elbow on the counter, the hand by the bell.
  pen.path("M-20 -26 Q-28 -12 -18 -4 L-4 -4 Q-12 -14 -6 -24 Z", SHIRT);
  pen.path(roundRect(-16, -14, 52, 14, 7), SHIRT, LINE);
  pen.circle(40, -8, 9, SKIN);
  pen.line("M34 -12 Q38 -10 36 -5", 2);
  return pen.done();
}

Drawing leanHead(bool female) {
  const double x = HEAD_X, y = HEAD_Y;
  Pen pen;
  pen.circle(x - 32, y + 2, 8, SKIN);
  if (female) {
    pen.path(Path().move(x - 36, y - 6).quad(x - 44, y + 28, x - 28, y + 34).line(x - 22, y + 2).close(), hairColour(true), 3);
  }
  pen.circle(x, y, 34, SKIN);
  pen.circle(x + 33, y + 2, 6, SKIN, 3);
  pen.ellipse(x - 10, y + 14, 7, 4, CHEEK, 0).alpha(0.6).ellipse(x + 26, y + 12, 6, 4, CHEEK, 0).alpha(0.6);
  // Eyes turned towards the customers.
  pen.ellipse(x + 2, y - 2, 4.5, 6.5, INK, 0).ellipse(x + 22, y - 2, 4, 6.2, INK, 0);
  pen.circle(x + 4, y - 4.5, 1.8, WHITE, 0).circle(x + 23.5, y - 4.5, 1.6, WHITE, 0);
  pen.path(Path().move(x + 12, y + 6).quad(x + 17, y + 11, x + 13, y + 13), SKIN, 2.5);
  if (female) {
    pen.path(Path().move(x + 2, y + 20).quad(x + 12, y + 30, x + 24, y + 19).quad(x + 12, y + 24, x + 2, y + 20).close(), LIPS, 2.5);
    pen.line(Path().move(x - 3, y - 8).line(x - 6, y - 12).move(x + 27, y - 8).line(x + 30, y - 12), 2);
    pen.path(Path()
                 .move(x - 34, y - 4)
                 .quad(x - 30, y - 38, x + 2, y - 36)
                 .quad(x + 30, y - 34, x + 34, y - 8)
                 .quad(x + 20, y - 20, x + 6, y - 12)
                 .quad(x - 10, y - 22, x - 34, y - 4)
                 .close(),
             hairColour(true), 3);
  } else {
    pen.line(Path().move(x, y + 18).quad(x + 12, y + 28, x + 26, y + 17), 3.2);
    pen.line(Path().move(x - 6, y - 14).line(x + 6, y - 15).move(x + 16, y - 15).line(x + 27, y - 13), 3);
    pen.path(Path()
                 .move(x - 34, y - 2)
                 .quad(x - 34, y - 36, x, y - 36)
                 .quad(x + 30, y - 36, x + 33, y - 12)
                 .quad(x + 16, y - 24, x + 8, y - 20)
                 .quad(x + 2, y - 28, x - 12, y - 22)
                 .quad(x - 24, y - 18, x - 34, y - 2)
                 .close(),
             hairColour(false), 3);
  }
  return pen.done();
}

// Closed eyes over the open ones, for the blink.
Drawing leanBlink() {
  const double x = HEAD_X, y = HEAD_Y;
  Pen pen;
  pen.ellipse(x + 2, y - 2, 6, 7.5, SKIN, 0).ellipse(x + 22, y - 2, 5.5, 7.2, SKIN, 0);
  pen.line(Path().move(x - 3, y - 1).quad(x + 2, y + 3, x + 7, y - 1).move(x + 17, y - 1).quad(x + 22, y + 3, x + 27, y - 1), 2.5);
  return pen.done();
}

// ---- From behind, taking an order at the counter ----

// The figure's shoulders meet the bottom of the stage at y 0; the head's
// centre is at (0, -150).
constexpr double BACK_HEAD_Y = -150;

Drawing backBody(bool female) {
  Pen pen;
  // A soft shadow round the body, so that the figure stands off whatever
  // is behind it.
  pen.path("M-100 40 L-92 -62 Q-66 -104 0 -106 Q66 -104 92 -62 L100 40 Z", NIGHT, 0).alpha(0.22);
  pen.path("M-92 40 L-84 -66 Q-60 -98 0 -100 Q60 -98 84 -66 L92 40 Z", SHIRT, LINE_BOLD);
  // The shirt's shade down both sides and its lit shoulders.
  pen.path("M-92 40 L-84 -66 Q-76 -78 -64 -86 Q-70 -40 -62 40 Z", darker(SHIRT, 0.22), 0);
  pen.path("M92 40 L84 -66 Q76 -78 64 -86 Q70 -40 62 40 Z", darker(SHIRT, 0.22), 0);
  pen.line("M-70 -84 Q-40 -96 -18 -98 M18 -98 Q40 -96 70 -84", 4, lighter(SHIRT, 0.3));
  pen.line("M-92 40 L-84 -66 Q-60 -98 0 -100 Q60 -98 84 -66 L92 40", LINE_BOLD);
  // Apron straps crossing the back and the bow at the waist.
  pen.line("M-56 -88 L40 40 M56 -88 L-40 40", 7, APRON);
  pen.line("M-56 -88 L40 40 M56 -88 L-40 40", 2, darker(APRON, 0.2));
  pen.rect(-16, -118, 32, 28, 8, SKIN, 3);
  pen.rect(-14, -112, 28, 8, 4, darker(SKIN, 0.18), 0);
  // The collar round the neck.
  pen.path("M-30 -98 Q0 -84 30 -98 L24 -90 Q0 -78 -24 -90 Z", darker(SHIRT, 0.3), LINE_FINE);
  if (female) pen.path("M-10 -130 Q-24 -92 -6 -74 Q6 -70 12 -80 Q16 -104 8 -132 Z", hairColour(true), 3);
  return pen.done();
}

// Drawn around the head's own centre, so that it turns about it.
Drawing backHead(bool female) {
  const double y = 0;
  Pen pen;
  pen.ellipse(-34, y + 6, 8, 11, SKIN).ellipse(34, y + 6, 8, 11, SKIN);
  pen.circle(0, y, 34, hairColour(female));
  // The hair's fall, a few strands and the nape.
  pen.line(Path().move(-20, y - 22).quad(-14, y, -18, y + 22).move(0, y - 30).quad(4, y, 0, y + 26).move(20, y - 22).quad(14, y, 18, y + 22),
           2.5, darker(hairColour(female), 0.3));
  pen.path(Path().move(-20, y + 26).quad(0, y + 40, 20, y + 26).quad(0, y + 34, -20, y + 26).close(), SKIN, 0);
  return pen.done();
}

// The right arm raised, holding the order pad up beside the head; drawn
// about the shoulder, so that it can come up.
Drawing padArm() {
  Pen pen;
  pen.path("M-12 -6 Q14 -20 30 -46 Q38 -62 34 -74 L20 -76 Q20 -58 12 -46 Q0 -30 -16 -22 Z", SHIRT, LINE);
  pen.path(Path().move(10, -124).line(56, -118).line(50, -64).line(4, -70).close(), CREAM_LIGHT, LINE);
  pen.line(Path().move(14, -106).line(48, -101).move(12, -94).line(46, -89).move(10, -82).line(34, -78), 2, CAPTION_BROWN);
  pen.rect(18, -130, 28, 10, 3, WOOD_DARK, LINE_FINE);
  pen.circle(28, -74, 10, SKIN);
  return pen.done();
}

// The other hand, writing on the pad from behind the head.
Drawing pencilHand() {
  Pen pen;
  pen.path(Path().move(-6, 4).line(20, -26).line(25, -22).line(0, 8).close(), GOLD, LINE_FINE);
  pen.path(Path().move(20, -26).line(25, -33).line(25, -22).close(), SKIN_TAN, 1.5);
  pen.circle(-4, 6, 10, SKIN);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildLobbyWorker(bool female) {
  // 1-60 "leanin": a slow bob of the head with a blink, looping.
  constexpr int LAST = 60;
  ClipMaker clip(female ? "lobbyWorkerLoretta" : "lobbyWorkerDwight", LAST);
  clip.label(1, "leanin");
  clip.gotoAndPlay(LAST, 1);
  clip.draw("body", leanBody(female));
  const auto bob = [](rt::TimelinePlacement& p, double x, double y) {
    keys(p, {key(1, x, y), key(30, x, y - 2.5), key(LAST, x, y, 1, 1, false)});
  };
  bob(clip.draw("head", leanHead(female)), 0, 0);
  clip.draw("blink", leanBlink(), 0, -1.5, 44, 47);
  bob(clip.nest("hair", ClipMaker(female ? "lobbyWorkerHairF" : "lobbyWorkerHairM").done(), HEAD_X, HEAD_Y), HEAD_X, HEAD_Y);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> buildCounterWorker(bool female) {
  // 1-10 "starttakeorder": the pad comes up and holds; 11-34 "takeorder":
  // a burst of writing, then the pad held up again.
  constexpr int WRITE = 11, LAST = 34;
  ClipMaker clip(female ? "counterWorkerLoretta" : "counterWorkerDwight", LAST);
  clip.label(1, "starttakeorder").label(WRITE, "takeorder");
  clip.startStopped().stop(10).stop(LAST);
  clip.draw("body", backBody(female));
  auto& pad = clip.draw("pad", padArm(), 64, -86);
  keys(pad, {key(1, 64, -86, 1, 1, true, 50), key(10, 64, -86, 1, 1, false, 0)});
  auto& pencil = clip.draw("pencil", pencilHand(), 62, -160);
  keys(pencil, {key(1, 40, -110, 1, 0, true, 0), key(10, 62, -160, 1, 1, false, 0)});
  for (int f = WRITE; f < LAST; f += 4) {
    keys(pencil, {key(f, 62, -160, 1, 1, true, 0), key(f + 2, 68, -154, 1, 1, true, 8)});
  }
  keys(pencil, {key(LAST, 62, -160, 1, 1, false, 0)});
  // The head looks down to the pad while writing; the hat goes with it.
  const auto nod = [](rt::TimelinePlacement& p) {
    const double y = BACK_HEAD_Y;
    keys(p, {key(1, 0, y + 4), key(10, 0, y, 1, 1, false, 0), key(WRITE, 0, y, 1, 1, true, 0), key(20, 2, y + 2, 1, 1, true, 6),
             key(LAST, 0, y, 1, 1, false, 0)});
  };
  nod(clip.draw("head", backHead(female), 0, BACK_HEAD_Y));
  nod(clip.nest("hair", ClipMaker(female ? "counterWorkerHairF" : "counterWorkerHairM").done(), 0, BACK_HEAD_Y));
  return clip.done();
}

}  // namespace varovaZadi::art::lobby
