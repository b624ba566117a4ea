#pragma once

#include <array>
#include <string>

// The jointed puppet every customer is drawn on. A pose is a handful of
// joint angles; solving it gives where each holder of the figure stands.
//
// Figure space: the origin is the top-left of a standing figure facing left
// (towards the counter), the soles rest on y = FLOOR_Y, the hips are at HIP.
// Angles are degrees clockwise; for a limb hanging down, a positive angle
// swings it forward (to the left), for the torso and head a positive angle
// leans back.
namespace varovaZadi::figure {

inline constexpr double HIP_X = 70;
inline constexpr double HIP_Y = 234;
inline constexpr double FLOOR_Y = 315;
// Joints in the torso's own space, which turns about the hips.
inline constexpr double NECK_X = -2, NECK_Y = -76;
inline constexpr double HEAD_X = -2, HEAD_Y = -76;
inline constexpr double FRONT_SHOULDER_X = 22, FRONT_SHOULDER_Y = -66;
inline constexpr double BACK_SHOULDER_X = -24, BACK_SHOULDER_Y = -66;
inline constexpr double FRONT_HIP_X = 11, BACK_HIP_X = -13, LEG_TOP_Y = -2;
inline constexpr double UPPERARM = 34;
inline constexpr double FOREARM = 30;
inline constexpr double LEG = FLOOR_Y - HIP_Y - LEG_TOP_Y;
// The head's parts are drawn at a base size and enlarged by this about the
// neck, their lines kept as wide as the body's: the one knob for how big the
// heads are against the bodies.
inline constexpr double HEAD_SCALE = 1.22;

// The holders, back to front: the order they stand in the figure.
enum Holder {
  BACK_HAIR,
  BACK_UPPERARM,
  BACK_FOREARM,
  BACKHAND,
  BACK_SHOE,
  FRONT_SHOE,
  NECK,
  BODY,
  HEAD,
  EYES,
  MOUTH,
  HAIR,
  BOOK,
  FRONT_UPPERARM,
  FRONT_FOREARM,
  MUG,
  FRONTHAND,
  HOLDER_COUNT
};
const char* holderName(Holder h);

struct Pose {
  double x = 0, y = 0;  // the hips moved from where they stand
  double lean = 0;      // the torso about the hips
  double head = 0;      // the head about the neck, on top of the lean
  double fArm = 0, fElbow = 0, fHand = 0;
  double bArm = 0, bElbow = 0, bHand = 0;
  double fLeg = 0, bLeg = 0;
  // Lifts a foot off the floor (the legs otherwise follow the hips).
  double fLift = 0, bLift = 0;
  double book = 0, mug = 0;  // how much of each prop shows, 0 to 1
  // The torso's breath: 1 is at rest.
  double squash = 1;

  Pose mixed(const Pose& to, double t) const;
};

// How one customer is built: the lengths and spreads the puppet is solved
// with, against the standard figure's. The soles stay on FLOOR_Y whatever
// the legs' length, so a tall customer's hips and head stand higher.
struct Proportions {
  double leg = LEG;       // from the hip joint to the sole
  double torso = 1;       // the hips to the neck and shoulders
  double arm = 1;         // upper arm and forearm
  double shoulders = 1;   // how far apart the shoulders stand
  double hips = 1;        // how far apart the legs hang
  double hipY() const { return FLOOR_Y - leg - LEG_TOP_Y * torso; }
  bool operator==(const Proportions&) const = default;
  auto operator<=>(const Proportions&) const = default;
};

struct Placement {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

std::array<Placement, HOLDER_COUNT> solve(const Pose& pose, const Proportions& body = {});

// Where the head's pivot stands and how it is turned, for things that float
// by the head (the reactions' little signs).
Placement headOf(const Pose& pose, const Proportions& body = {});

}  // namespace varovaZadi::figure
