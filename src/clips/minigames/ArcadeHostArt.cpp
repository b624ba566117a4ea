/*
 * Draws the arcade host in separate parts and assembles them into animated poses on a game's
 * timeline. The body, head and wand arm are vector drawings in his own units, unscaled. addPoses
 * wraps them in one inner clip per pose, where the arm moves and the mouth speaks, while the outer
 * timeline moves the whole figure. The look's scale is applied only during that assembly, so the
 * same beats serve a host of any size.
 */
#include "clips/minigames/ArcadeHostArt.h"

#include <algorithm>

#include "clips/lobby/LobbyArt.h"
#include "clips/minigames/ArcadeParts.h"

namespace varovaZadi::art::host {

namespace {

using namespace palette;

// His colours, the same as his shop-floor figure's.
constexpr uint32_t COAT = CLOTH_PINK;
constexpr uint32_t COAT_SHADE = 0xd45f95;
constexpr uint32_t TRIM = GOLD;
constexpr uint32_t TROUSER = CLOTH_CHARCOAL;
constexpr uint32_t HAT = CLOTH_CHARCOAL;
constexpr uint32_t SKIN = SKIN_PEACH;
constexpr uint32_t HAIR = HAIR_BLACK;

void glove(Pen& pen, double x, double y, double r) {
  pen.circle(x, y, r, WHITE, LINE_FINE);
  pen.line(Path().move(x - r * 0.45, y + r * 0.1).quad(x, y + r * 0.55, x + r * 0.45, y + r * 0.1), 2, CLOTH_SHADE);
}

void bowTie(Pen& pen, double y) {
  pen.path(Path().move(0, y).line(-17, y - 10).quad(-21, y, -17, y + 10).close(), TRIM, LINE_FINE);
  pen.path(Path().move(0, y).line(17, y - 10).quad(21, y, 17, y + 10).close(), TRIM, LINE_FINE);
  pen.circle(0, y, 4.5, TRIM, LINE_FINE);
}

}  // namespace

// Shapes drawn later cover earlier ones, so the order runs from the coat's tails to the far arm.
// Of the look, only the shadow is read here; addPoses applies the scale.
std::shared_ptr<const rt::VectorContent> body(const Look& look) {
  Pen pen;
  if (look.shadow) pen.ellipse(0, 0, 54, 9, GROUND_SHADOW, 0).alpha(0.15);
  // The coat's tails, behind his legs.
  pen.path(Path().move(0, -120).line(30, -118).quad(44, -70, 46, -40).line(24, -34).line(0, -70).mirrorClose(), COAT_SHADE, LINE);
  // Legs and polished shoes.
  for (int side : {-1, 1}) {
    pen.rect(side * 16 - 10, -100, 20, 92, 6, TROUSER, LINE);
    pen.path(Path().move(side * 16 - 12, -10).quad(side * 16 - 12, -20, side * 16 + side * 10, -16)
                 .quad(side * 16 + side * 22, -8, side * 16 + side * 20, 0).line(side * 16 - 12, 0).close(),
             SHOE_BLACK, LINE_FINE);
    pen.rect(side * 16 + side * 2 - 4, -14, 8, 3, 1.5, WHITE, 0).alpha(0.35);
  }
  // The tail coat, cut away at the front over the waist.
  pen.path(Path().move(0, -178).line(30, -176).quad(44, -170, 42, -140).line(38, -96).line(14, -90).line(0, -112).mirrorClose(),
           COAT, LINE);
  // The sparkling waistcoat and the white shirt front above it.
  pen.path(Path().move(0, -170).line(16, -168).line(20, -104).line(0, -96).mirrorClose(), WHITE, LINE_FINE);
  // Shares its lower edge with the shirt, so white shows only above the waistcoat's top.
  pen.path(Path().move(0, -146).line(18, -150).line(20, -104).line(0, -96).mirrorClose(), COAT_SHADE, LINE_FINE);
  for (double y : {-136.0, -120.0}) pen.circle(0, y, 3, TRIM, LINE_FINE);
  for (auto [x, y] : {std::pair{-11.0, -128.0}, {11.0, -128.0}, {-11.0, -110.0}, {11.0, -110.0}}) pen.circle(x, y, 2.2, TRIM, 0);
  // The lapels, edged in gold, and the coat's buttons.
  for (int side : {-1, 1}) {
    pen.path(Path().move(side * 14, -172).line(side * 6, -150).line(side * 22, -118).line(side * 30, -168).close(), COAT_SHADE,
             LINE_FINE);
    pen.circle(side * 30, -112, 3.5, TRIM, LINE_FINE);
  }
  bowTie(pen, -172);
  // The far arm, its glove on the hip.
  pen.path(Path().move(-32, -170).quad(-58, -136, -48, -106).line(-36, -110).quad(-40, -134, -22, -160).close(), COAT, LINE);
  pen.rect(-52, -114, 18, 7, 3, WHITE, LINE_FINE);
  glove(pen, -42, -100, 10);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> head(Face face) {
  Pen pen;
  const double y = HEAD_Y;
  // The black hair swept back at his temples, under the hat.
  for (int side : {-1, 1}) {
    // Drawn before the face, which covers the inner part and leaves the hair showing at the sides.
    pen.path(Path().move(side * 22, y - 26).quad(side * 40, y - 20, side * 36, y + 4).quad(side * 30, y - 6, side * 26, y - 2)
                 .close(),
             HAIR, LINE_FINE);
  }
  pen.circle(0, y, 33, SKIN, LINE);
  for (int side : {-1, 1}) pen.ellipse(side * 33, y + 3, 6, 9, SKIN, LINE_FINE);
  pen.circle(-19, y + 10, 6.5, CHEEK, 0).alpha(0.45).circle(19, y + 10, 6.5, CHEEK, 0).alpha(0.45);
  // Eyes and brows: raised when glad, closed in a grin, knitted when sorry.
  for (int side : {-1, 1}) {
    const double ex = side * 12;
    if (face == Face::grin) {
      pen.line(Path().move(ex - 6, y - 3).quad(ex, y - 11, ex + 6, y - 3), 3);
    } else {
      const double look = face == Face::sorry ? 2 : 0;
      pen.ellipse(ex, y - 5, 5, 6.5, WHITE, 2).circle(ex + 1, y - 4 + look, 2.8, INK, 0);
    }
    if (face == Face::sorry) {
      // Multiplying by the side mirrors the slant: the inner end stays high at y - 19 and the
      // outer end low at y - 13 over both eyes.
      pen.line(Path().move(ex - side * 8, y - 19).quad(ex, y - 17, ex + side * 8, y - 13), 3);
    } else {
      pen.line(Path().move(ex - 8, y - 15).quad(ex, y - 22, ex + 8, y - 16), 3);
    }
  }
  pen.ellipse(0, y + 4, 6.5, 5.5, NOSE_RUDDY, LINE_FINE);
  switch (face) {
    case Face::sorry: pen.line(Path().move(-8, y + 27).quad(0, y + 21, 8, y + 27), 2.5); break;
    case Face::talking: pen.ellipse(0, y + 23, 7, 6.5, MOUTH_INSIDE, 2); break;
    case Face::grin: pen.path(Path().move(-12, y + 17).quad(0, y + 36, 12, y + 17).close(), MOUTH_INSIDE, 2); break;
    case Face::glad: pen.path(Path().move(-9, y + 19).quad(0, y + 29, 9, y + 19).close(), MOUTH_INSIDE, 2); break;
  }
  // The grand moustache, curled up at both ends.
  pen.path(Path().move(0, y + 10).quad(12, y + 5, 20, y + 12).quad(30, y + 16, 31, y + 4).quad(37, y + 20, 20, y + 20)
               .quad(8, y + 20, 0, y + 15).mirrorClose(),
           HAIR, LINE_FINE);
  // The top hat with its band, a playing card tucked in it and a shine.
  pen.ellipse(0, y - 26, 44, 8.5, HAT, LINE);
  pen.path(Path().move(0, y - 30).line(25, y - 30).line(27, y - 88).quad(0, y - 94, -27, y - 88).line(-25, y - 30).close(), HAT, LINE);
  pen.rect(-26, y - 47, 52, 11, 0, TRIM, LINE_FINE);
  pen.path(lobby::roundRect(10, y - 70, 15, 21, 2.5), WHITE, LINE_FINE);
  // The pip sits at the card's centre: 10 + 15 / 2 = 17.5 across and -70 + 21 / 2 = -59.5 down
  // from the head's centre.
  pen.path(lobby::starPath(17.5, y - 59.5, 4, 1.8, 4), SHOP_RED, 0);
  pen.rect(-18, y - 84, 6, 32, 3, WHITE, 0).alpha(0.18);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> wandArm() {
  Pen pen;
  // The wand first, so the glove closes over it.
  pen.path(Path().move(17, 58).line(23, 57).line(31, 106).line(25, 107).close(), INK, LINE_FINE);
  pen.path(Path().move(25, 100).line(31, 99).line(33, 112).line(27, 113).close(), WHITE, LINE_FINE);
  pen.path(Path().move(-10, 0).quad(18, 14, 28, 48).line(12, 52).quad(6, 30, -12, 14).close(), COAT, LINE);
  pen.path(Path().move(10, 46).line(30, 42).line(31, 50).line(11, 54).close(), WHITE, LINE_FINE);
  glove(pen, 20, 60, 10);
  return pen.done();
}

void addWinStars(ClipMaker& clip, uint32_t colour, double x, double y, int first) {
  // With `first` at 10 the keys fall on frames 10, 24 and 36. The stars are still at 0.7 opacity
  // on the last one and vanish when the placement ends, so the host's timeline has to run that
  // far.
  keys(clip.draw("", minigames::starBurst(colour), x, y, first, first + 26),
       {key(first, x, y, 0.3, 1, true, 0), key(first + 14, x, y - 20, 1.2, 1, true, 50),
        key(first + 26, x, y - 20, 1.3, 0.7, false, 80)});
}

void addPoses(ClipMaker& clip, const std::string& name, const Look& look, const std::vector<Pose>& poses) {
  const double s = look.scale;
  // The body, arm and glad head are drawn once and shared by the poses; the other faces are drawn
  // for the pose that needs them.
  const auto bodyPart = body(look);
  const auto armPart = wandArm();
  const auto gladHead = head(Face::glad);
  for (const Pose& pose : poses) {
    if (pose.label != nullptr) clip.label(pose.from, pose.label);
    // Both ends count, so a pose from 31 to 60 lasts 30 frames; `to` must not come before `from`.
    const int length = pose.to - pose.from + 1;
    ClipMaker whole(name + "_" + (pose.label != nullptr ? std::string(pose.label) : std::to_string(pose.from)), length);
    // This matters when the host's timeline waits inside the pose: the inner clip plays on by
    // itself and would otherwise start over.
    if (pose.holds) whole.stop(length);
    const auto sized = [s](rt::TimelinePlacement& part) -> rt::TimelinePlacement& {
      part.keys.front().scaleX = part.keys.front().scaleY = s;
      return part;
    };
    sized(whole.draw("body", bodyPart));
    if (pose.face == Face::talking) {
      // The mouth opens and shuts every few frames as he speaks.
      const auto talking = head(Face::talking);
      for (int f = 1; f <= length; f += 4) {
        // Whole-number division picks the face: f = 1, 5, 9 gives 0, 1, 2, so talking, glad,
        // talking. In a pose of 10 frames the last piece covers only frames 9 and 10.
        sized(whole.draw("", (f / 4) % 2 == 0 ? talking : gladHead, 0, 0, f, std::min(length, f + 3)));
      }
    } else {
      sized(whole.draw("head", pose.face == Face::glad ? gladHead : head(pose.face)));
    }
    // The wand arm is in front of his coat, turning about the shoulder.
    auto& arm = sized(whole.draw("arm", armPart, SHOULDER_X * s, SHOULDER_Y * s));
    for (const Beat& b : pose.arm) {
      // These keys carry the size themselves, so shoulder, offset and scale are all multiplied by
      // `s`. At half size the shoulder is at (15, -84) and a beat of scale 1 becomes 0.5.
      keys(arm, {key(b.frame, (SHOULDER_X + b.x) * s, (SHOULDER_Y + b.y) * s, s * b.scale, 1, true, b.rotation)});
    }
    arm.keys.back().tween = false;
    // The figure exists only from `from` to `to`, so poses whose ranges overlap would show two
    // hosts at once.
    auto& figure = clip.nest("figure", whole.done(), 0, 0, pose.from, pose.to);
    for (const Beat& b : pose.figure) {
      // Beats count from 1 within the pose, so beat 15 of a pose starting at 31 lands on frame 45.
      // The scale is left without `s` because the parts inside are already sized; multiplying
      // again would shrink or enlarge him twice.
      keys(figure, {key(pose.from + b.frame - 1, b.x * s, b.y * s, b.scale, 1, true, b.rotation)});
    }
    figure.keys.back().tween = false;
  }
}

}  // namespace varovaZadi::art::host
