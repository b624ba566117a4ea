#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"

// The prize arcade's host, one figure wherever he appears: a stage magician
// in a pink tail coat with gold buttons, a white shirt front and a gold bow
// tie, charcoal trousers, white gloves, a curled black moustache and a
// charcoal top hat with a gold band and a playing card in it; a wand in his
// near hand. He wears what his shop-floor figure wears, so a player knows
// him from the lobby to every game.
//
// Drawn in his own units with his origin between his feet, about 300 tall
// to the top of his hat at scale 1.
namespace varovaZadi::art::host {

enum class Face { glad, talking, grin, sorry };

// The centre of his head, and the near shoulder the wand arm turns about.
inline constexpr double HEAD_Y = -214;
inline constexpr double SHOULDER_X = 30;
inline constexpr double SHOULDER_Y = -168;
// His hips: where a counter he stands behind should come up to.
inline constexpr double HIP_Y = -96;

struct Look {
  double scale = 1;
  // His shadow on the floor; off where something stands in front of his feet.
  bool shadow = true;
};

// His legs, coat, shirt, bow tie and the far arm with its glove on the hip.
std::shared_ptr<const rt::VectorContent> body(const Look& look);
// His head and top hat.
std::shared_ptr<const rt::VectorContent> head(Face face);
// The near arm hanging from the shoulder at the origin, the wand held out
// along the forearm; a turn of about -150 raises it overhead.
std::shared_ptr<const rt::VectorContent> wandArm();

// A moment of the figure or of the wand arm within a pose, its frame counted
// from the pose's first (1). The figure's x and y are offsets from where he
// stands; the arm's are offsets from the shoulder.
struct Beat {
  int frame;
  double x = 0, y = 0, rotation = 0, scale = 1;
};

struct Pose {
  // The label the pose starts at in the host's timeline; none for a pose
  // that only follows another.
  const char* label;
  int from, to;
  Face face;
  // Holds on its last frame rather than playing again from its first.
  bool holds;
  std::vector<Beat> figure;
  std::vector<Beat> arm;
};

// The beats he comes back to in every game: a gentle sway while he stands,
// and the slump of a loss, figure and wand arm.
inline const std::vector<Beat> SWAY = {{.frame = 1}, {.frame = 15, .rotation = 2}, {.frame = 30}};
inline const std::vector<Beat> SLUMP = {{.frame = 1}, {.frame = 15, .y = 12, .rotation = -6}};
inline const std::vector<Beat> SLUMP_ARM = {{.frame = 1}, {.frame = 15, .y = 4, .rotation = 6}};

// The stars that burst from his wand as he leaps for a win, at (x, y) of
// the host's timeline from frame `first`: they swell and rise, then fade
// as they turn, over 26 frames.
void addWinStars(ClipMaker& clip, uint32_t colour, double x, double y, int first);

// Adds each pose to the host's timeline as its own little clip `figure`,
// named `name`_ plus its label (or its first frame), made afresh when the
// pose begins so the arm plays its part from the start. A talking face opens
// and shuts its mouth every few frames. The host's own stops and loops stay
// with the caller.
void addPoses(ClipMaker& clip, const std::string& name, const Look& look, const std::vector<Pose>& poses);

}  // namespace varovaZadi::art::host
