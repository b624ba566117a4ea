/*
 * Turns a pose's joint angles into a position and rotation for each holder. The hips are found
 * first, torso points are turned about them, each arm is chained from shoulder to elbow to hand,
 * and the props come last because they are set from the solved hands. Nothing is kept between
 * calls, so a pose and a body always give the same result.
 */
#include "clips/customers/CustomerRig.h"

#include <cmath>

namespace varovaZadi::figure {

namespace {

struct Vec {
  double x, y;
};

constexpr double kRad = 3.14159265358979323846 / 180;

// A vector turned clockwise by `deg` (y points down).
Vec turn(Vec v, double deg) {
  // With y down, a limb hanging at {0, 34} turned by 90 lands at {-34, 0}, which is forward for a
  // figure facing left.
  const double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

const char* holderName(Holder h) {
  // Must keep the order of the Holder enum, which indexes it.
  static const char* const names[HOLDER_COUNT] = {
      "back_hair",  "back_upperarm", "back_forearm", "backhand", "back_shoe",      "front_shoe",
      "neck",       "body",          "head",         "eyes",     "mouth",          "hair",
      "book",       "front_upperarm", "front_forearm", "mug",    "fronthand"};
  return h >= 0 && h < HOLDER_COUNT ? names[h] : "";
}

Pose Pose::mixed(const Pose& to, double t) const {
  // Angles blend as plain numbers, not the short way round: halfway from -148 to 150 is 1, so the
  // arm swings down past the body.
  auto m = [t](double a, double b) { return a + (b - a) * t; };
  Pose p;
  p.x = m(x, to.x), p.y = m(y, to.y), p.lean = m(lean, to.lean), p.head = m(head, to.head);
  p.fArm = m(fArm, to.fArm), p.fElbow = m(fElbow, to.fElbow), p.fHand = m(fHand, to.fHand);
  p.bArm = m(bArm, to.bArm), p.bElbow = m(bElbow, to.bElbow), p.bHand = m(bHand, to.bHand);
  p.fLeg = m(fLeg, to.fLeg), p.bLeg = m(bLeg, to.bLeg), p.fLift = m(fLift, to.fLift), p.bLift = m(bLift, to.bLift);
  // Props show or hide at once; a prop fading through a pose would look odd.
  p.book = t < 1 ? book : to.book;
  p.mug = t < 1 ? mug : to.mug;
  p.squash = m(squash, to.squash);
  return p;
}

Placement headOf(const Pose& pose, const Proportions& body) {
  // For the standard body hipY() is 315 - 83 + 2 = 234; longer legs raise the hips and leave the
  // soles on the floor.
  const Vec hip{HIP_X + pose.x, body.hipY() + pose.y};
  const Vec at = add(hip, turn({HEAD_X, HEAD_Y * body.torso * pose.squash}, pose.lean));
  return {at.x, at.y, pose.lean + pose.head};
}

std::array<Placement, HOLDER_COUNT> solve(const Pose& pose, const Proportions& body) {
  std::array<Placement, HOLDER_COUNT> out{};
  const Vec hip{HIP_X + pose.x, body.hipY() + pose.y};
  // A point of the standard torso, stretched to this one's height.
  auto torso = [&](double x, double y) { return add(hip, turn({x, y * body.torso * pose.squash}, pose.lean)); };
  auto set = [&](Holder h, Vec at, double rotation) { out[h] = {at.x, at.y, rotation}; };

  set(BODY, hip, pose.lean);
  // The same squash is already in the points from torso(), so neck and shoulders keep to the body
  // as it breathes.
  out[BODY].scaleY = pose.squash;
  set(NECK, torso(NECK_X, NECK_Y), pose.lean);
  const Placement head = headOf(pose, body);
  // One shared placement keeps face and hair from drifting apart.
  for (Holder h : {HEAD, EYES, MOUTH, HAIR, BACK_HAIR}) out[h] = head;

  // Angles add up along the arm: lean 0, arm 4 and elbow 8 turn the upper arm by 4 and the forearm
  // by 12.
  auto arm = [&](Holder upper, Holder fore, Holder hand, Vec shoulder, double a, double elbow, double wrist) {
    const double r1 = pose.lean + a;
    set(upper, shoulder, r1);
    const Vec e = add(shoulder, turn({0, UPPERARM * body.arm}, r1));
    const double r2 = r1 + elbow;
    set(fore, e, r2);
    set(hand, add(e, turn({0, FOREARM * body.arm}, r2)), r2 + wrist);
  };
  arm(BACK_UPPERARM, BACK_FOREARM, BACKHAND, torso(BACK_SHOULDER_X * body.shoulders, BACK_SHOULDER_Y), pose.bArm, pose.bElbow,
      pose.bHand);
  arm(FRONT_UPPERARM, FRONT_FOREARM, FRONTHAND, torso(FRONT_SHOULDER_X * body.shoulders, FRONT_SHOULDER_Y), pose.fArm, pose.fElbow,
      pose.fHand);

  // The legs hang from the hips whichever way the torso leans.
  const Vec frontTop = add(torso(FRONT_HIP_X * body.hips, LEG_TOP_Y), {0, -pose.fLift});
  // The lift comes off y after the turn, so a foot rises straight up whatever the lean.
  const Vec backTop = add(torso(BACK_HIP_X * body.hips, LEG_TOP_Y), {0, -pose.bLift});
  set(FRONT_SHOE, frontTop, pose.fLeg);
  set(BACK_SHOE, backTop, pose.bLeg);

  // The book rests between the hands, the mug in the front hand.
  const Placement& fh = out[FRONTHAND];
  const Placement& bh = out[BACKHAND];
  set(BOOK, {(fh.x + bh.x) / 2, (fh.y + bh.y) / 2}, pose.lean * 0.5);
  out[BOOK].alpha = pose.book;
  set(MUG, {fh.x, fh.y}, pose.fHand);
  // The mug takes the wrist angle alone: with arm 28, elbow 92 and wrist -6 an upright torso's
  // hand turns by 114, the mug by just -6.
  out[MUG].alpha = pose.mug;
  return out;
}

}  // namespace varovaZadi::figure
