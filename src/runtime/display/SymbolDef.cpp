/*
 * Settles a symbol's timeline and answers questions about it. finish() fills in open frame numbers
 * and puts labels and children in order, and labelAt relies on that label order. keyAt works out a
 * child's transform between its keyframes and expects them sorted by frame.
 */
#include "runtime/display/SymbolDef.h"

#include <algorithm>

namespace rt {

// A frame before the first key gets the first key, one after the last gets the last, and without
// `tween` a key holds until the next. With a tween from x 0 on frame 1 to x 10 on frame 6, frame 3
// gives t = 2/5 and x = 4.
TimelineKey TimelinePlacement::keyAt(int frame) const {
  if (keys.empty()) return TimelineKey{frame};
  const TimelineKey* prev = &keys.front();
  for (const TimelineKey& k : keys) {
    if (k.frame > frame) {
      if (!prev->tween || prev->frame >= k.frame || frame < prev->frame) return *prev;
      const double t = static_cast<double>(frame - prev->frame) / (k.frame - prev->frame);
      auto mix = [t](double a, double b) { return a + (b - a) * t; };
      TimelineKey out = *prev;
      out.frame = frame;
      out.x = mix(prev->x, k.x);
      out.y = mix(prev->y, k.y);
      out.scaleX = mix(prev->scaleX, k.scaleX);
      out.scaleY = mix(prev->scaleY, k.scaleY);
      out.rotation = mix(prev->rotation, k.rotation);
      out.alpha = mix(prev->alpha, k.alpha);
      return out;
    }
    prev = &k;
  }
  return *prev;
}

// May run twice on one definition: settled frames stay, but the spans are numbered anew, by then
// in depth order. The stable sorts keep children of equal depth in the order they were added.
void SymbolDef::finish() {
  if (totalFrames <= 0) {
    int furthest = 1;
    for (const auto& [frame, label] : labels) furthest = std::max(furthest, frame);
    for (const auto& [frame, actions] : scripts) furthest = std::max(furthest, frame);
    for (const auto& p : placements) {
      furthest = std::max({furthest, p.firstFrame, p.lastFrame, p.keys.empty() ? 1 : p.keys.back().frame});
    }
    totalFrames = furthest;
  }
  std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  int span = 0;
  for (auto& p : placements) {
    if (p.lastFrame == 0) p.lastFrame = totalFrames;
    p.span = ++span;
  }
  std::stable_sort(placements.begin(), placements.end(),
                   [](const TimelinePlacement& a, const TimelinePlacement& b) { return a.depth < b.depth; });
}

int SymbolDef::frameOfLabel(const std::string& label) const {
  for (const auto& [frame, name] : labels) {
    if (name == label) return frame;
  }
  return 0;
}

std::string SymbolDef::labelAt(int frame) const {
  std::string out;
  // No early exit is needed: the labels are in frame order, so the last match is the nearest one,
  // and of two on the same frame the later wins.
  for (const auto& [f, name] : labels) {
    if (f <= frame) out = name;
  }
  return out;
}

}  // namespace rt
