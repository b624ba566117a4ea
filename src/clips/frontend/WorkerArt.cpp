/*
 * Draws a shop worker from separate body, head and right-arm shapes and puts them on a 52-frame
 * clip with two movements. The female and capped flags choose details inside the shapes and the
 * clip's name, while the proportions stay the same for all four variants. Within each shape later
 * strokes cover earlier ones, and the clip places body, head and arm in that order, so the arm
 * passes in front of the torso. Each movement has its own placements, since the shapes are drawn
 * once for frames 1-30 and again for 31-52.
 */
#include "clips/art/ArtKit.h"
#include "clips/frontend/FrontEndSymbols.h"

// The two workers, drawn with the feet at the origin, about 230 tall.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr uint32_t SKIN = SKIN_PEACH;
constexpr uint32_t SHIRT = UNIFORM_SHIRT;

std::shared_ptr<const rt::VectorContent> body(bool female) {
  Pen pen;
  if (female) {
    // The ponytail hangs behind everything else.
    pen.path("M20 -196 Q58 -190 54 -150 Q50 -120 34 -112 Q44 -140 26 -170 Z", HAIR_AUBURN);
  }
  pen.ellipse(-17, -7, 19, 8, SHOES).ellipse(17, -7, 19, 8, SHOES);
  pen.rect(-26, -78, 22, 70, 8, TROUSERS).rect(4, -78, 22, 70, 8, TROUSERS);
  // The left arm, resting at the side.
  pen.path("M-34 -138 Q-52 -118 -48 -84 L-36 -84 Q-38 -112 -26 -128 Z", SHIRT);
  pen.circle(-42, -80, 9, SKIN);
  // The torso comes after the resting arm so that it covers the arm's shoulder end. Apron, name
  // tag and straps then go on top of the shirt.
  pen.path("M-36 -72 L-38 -140 Q0 -156 38 -140 L36 -72 Q0 -64 -36 -72 Z", SHIRT);
  pen.path("M-26 -72 L-23 -126 L23 -126 L26 -72 Q0 -66 -26 -72 Z", APRON, 3);
  pen.rect(-12, -104, 24, 16, 4, NAME_TAG, 2.5);
  pen.line("M-23 -126 L-16 -144 M23 -126 L16 -144", 3);
  pen.rect(-9, -156, 18, 14, 4, SKIN, 3);
  pen.path("M-14 -146 L0 -136 L14 -146 L8 -140 L0 -134 L-8 -140 Z", APRON, 2.5);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> head(bool female, bool capped) {
  Pen pen;
  pen.circle(-33, -178, 8, SKIN).circle(33, -178, 8, SKIN);
  if (female) {
    // These side locks are drawn before the face circle, which hides their inner edges; the fringe
    // has to come after the face.
    pen.path("M-36 -186 Q-42 -150 -28 -144 L-24 -176 Z", HAIR_AUBURN, 3);
    pen.path("M36 -186 Q42 -150 28 -144 L24 -176 Z", HAIR_AUBURN, 3);
  }
  pen.circle(0, -178, 34, SKIN);
  pen.ellipse(-20, -166, 7, 4, CHEEK, 0).alpha(0.6).ellipse(20, -166, 7, 4, CHEEK, 0).alpha(0.6);
  pen.ellipse(-12, -180, 4.5, 6.5, INK, 0).ellipse(12, -180, 4.5, 6.5, INK, 0);
  pen.circle(-10.5, -182.5, 1.8, WHITE, 0).circle(13.5, -182.5, 1.8, WHITE, 0);
  pen.path("M-3 -172 Q0 -168 3 -172", SKIN, 2.5);
  if (female) {
    pen.line("M-17 -186 L-20 -190 M-14 -187.5 L-15.5 -192 M17 -186 L20 -190 M14 -187.5 L15.5 -192", 2);
    pen.path("M-12 -162 Q0 -150 12 -162 Q0 -156 -12 -162 Z", LIPS, 2.5);
    pen.path("M-33 -188 Q-20 -204 0 -200 Q-8 -190 -4 -186 Q10 -196 33 -188 Q30 -208 0 -210 Q-30 -208 -33 -188 Z",
             HAIR_AUBURN, 3);
  } else {
    pen.line("M-13 -163 Q0 -152 13 -163", 3.2);
    pen.line("M-18 -190 L-7 -192 M7 -192 L18 -190", 3);
    pen.path("M-34 -184 Q-36 -198 -24 -200 L-26 -190 Q-30 -186 -34 -184 Z", HAIR_BROWN, 3);
    pen.path("M34 -184 Q36 -198 24 -200 L26 -190 Q30 -186 34 -184 Z", HAIR_BROWN, 3);
  }
  if (!capped) {
    // The top of the head, for a figure whose hat is worn over it.
    pen.path("M-35 -188 Q-34 -222 0 -222 Q34 -222 35 -188 Q18 -200 0 -198 Q-18 -200 -35 -188 Z",
             female ? HAIR_AUBURN : HAIR_BROWN, 3);
    // Returning here leaves out the cap, so a bare head ends at y -222, while a capped one reaches
    // -232.
    return pen.done();
  }
  // The shop cap with its burger badge.
  pen.path("M-36 -194 Q-34 -232 0 -232 Q34 -232 36 -194 Q0 -202 -36 -194 Z", SHIRT);
  pen.path("M-6 -198 Q30 -206 56 -196 Q52 -188 30 -190 Q10 -192 -6 -192 Z", UNIFORM_CAP_BRIM);
  pen.circle(0, -214, 9, APRON, 2.5);
  pen.path("M-6 -214 Q0 -222 6 -214 Z", BUN, 1.5).rect(-6, -213, 12, 3, 1, EMBLEM_PATTY, 1);
  return pen.done();
}

// The right arm, drawn from the shoulder so it can swing.
std::shared_ptr<const rt::VectorContent> arm() {
  Pen pen;
  pen.path("M-6 -4 Q14 14 10 50 L-2 50 Q0 22 -12 6 Z", SHIRT);
  pen.circle(4, 56, 9.5, SKIN);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildWorker(bool female, bool capped) {
  // 1-30 idle, a gentle bob; 31 "slotpose", a cheery wave that holds.
  ClipMaker clip(capped ? (female ? "loretta" : "dwight") : (female ? "lorettaBareHead" : "dwightBareHead"), 52);
  clip.label(1, "idle").label(31, "slotpose");
  // Frame 30 jumps back to 1, so playing on from the idle never reaches the wave; it needs a jump
  // to frame 31.
  clip.gotoAndPlay(30, 1).stop(52);
  auto& b = clip.draw("body", body(female), 0, 0, 1, 30);
  keys(b, {key(1, 0, 0, 1, 1, true), key(15, 0, 0, 1.0, 1, true), key(30, 0, 0)});
  // Only the height shrinks, and it does so about the feet at y 0: the collar at -140 sinks by 2.8
  // units, close to the head's 3 and the arm's 2.
  b.keys[1].scaleY = 0.98;
  auto& h = clip.draw("head", head(female, capped), 0, 0, 1, 30);
  keys(h, {key(1, 0, 0), key(15, 0, 3), key(30, 0, 0)});
  auto& a = clip.draw("arm", arm(), 30, -134, 1, 30);
  keys(a, {key(1, 30, -134, 1, 1, true, 0), key(15, 30, -132, 1, 1, true, -6), key(30, 30, -134, 1, 1, false, 0)});
  // The wave: the arm up and swinging, ending raised.
  clip.draw("body", body(female), 0, 0, 31, 52);
  auto& h2 = clip.draw("head", head(female, capped), 0, 0, 31, 52);
  // The head turns about the feet, not the neck, so -3 degrees also moves its centre, 178 units
  // up, about 9 units sideways.
  keys(h2, {key(31, 0, 0, 1, 1, true, 0), key(40, 0, 0, 1, 1, true, -3), key(52, 0, 0, 1, 1, false, -2)});
  auto& w = clip.draw("arm", arm(), 30, -134, 31, 52);
  keys(w, {key(31, 30, -134, 1, 1, true, -128), key(36, 30, -134, 1, 1, true, -112), key(41, 30, -134, 1, 1, true, -145),
           key(46, 30, -134, 1, 1, true, -112), key(52, 30, -134, 1, 1, false, -145)});
  return clip.done();
}

}  // namespace varovaZadi::art
