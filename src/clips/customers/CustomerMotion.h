#pragma once

#include <utility>
#include <vector>

#include "clips/customers/CustomerRig.h"
#include "clips/customers/CustomerTimeline.h"

namespace varovaZadi::figure {

// The choreography of one pose: key poses on frames of its segment, eased
// into one another. The first key stands on the segment's first frame.
std::vector<std::pair<int, Pose>> motionKeys(const Segment& segment);

// The figure's pose on every frame of a segment, from its first to its last.
std::vector<Pose> sampleSegment(const Segment& segment);

// Any key poses eased into one another, a pose for each frame first to last.
std::vector<Pose> samplePoses(const std::vector<std::pair<int, Pose>>& keys, int first, int last);

// The pose a figure stands in when nothing moves it.
Pose restPose();
// One stride of the walk, 30 frames from `first`: contact, passing,
// contact, passing and the first contact again.
std::vector<std::pair<int, Pose>> walkCycle(int first);

}  // namespace varovaZadi::figure
