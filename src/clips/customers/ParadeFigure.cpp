/*
 * Builds a marching figure whose poses are frame ranges on one looping timeline, and attaches the
 * actions that run on those frames. The pose table in ParadeTimeline feeds both sides: the
 * constructor turns it into mouth, eye, hand and shoe settings, and buildParadeFigure turns the
 * same ranges into body keys with a flag and baton that follow the front hand.
 * registerParadeFigureScripts then plays the settings back by frame number. Some frame numbers,
 * such as 103, 133, 134, 164 and 194, are also written directly into the code, so moving a range
 * means changing those too.
 */
#include "clips/customers/ParadeFigure.h"

#include <algorithm>

#include "clips/customers/CustomerFigure.h"
#include "clips/customers/CustomerMotion.h"
#include "clips/customers/CustomerRig.h"
#include "clips/art/ArtKit.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi::figure {

ParadeTimeline::ParadeTimeline() {
  // The ranges follow one another without overlap, and each loops back to its own label from its
  // last frame. The extra entries are ways into the middle of a pose.
  poses_ = {
      {"walk", 10, 40, 12, 1, true, {{"walk_2", 20}, {"walk_3", 30}}},
      {"walkwave", 41, 71, 12, 1, true, {{"walkwave_2", 51}, {"walkwave_3", 61}}},
      {"walkwave2", 72, 102, 1, 1, true, {{"walkwave2_2", 85}, {"walkwave2_3", 97}}},
      {"walkbanner", 103, 133, 16, 2, true, {}},
      {"walkbaton", 134, 194, 12, 1, true, {}},
      {"stand", 195, 235, 16, 1, false, {}},
      {"standwave0", 236, 266, 12, 1, false, {{"standwave1", 251}}},
  };
  for (const ParadePose& p : poses_) {
    if (p.walking) {
      // The foot changes go in before the full settings, which replace the whole key list of their
      // frame.
      footCycle(p.first);
      // The baton walk lasts 60 frames, two step cycles, so the second needs its own foot changes
      // from 164.
      if (p.label == "walkbaton") footCycle(164);
    }
    fullSettings(p.first, p, 0);
    if (p.label == "walkbaton") fullSettings(164, p, 0);
    // A figure that enters mid-walk has not played the earlier changes, so the entry frame must
    // set all the parts. For walk_2 at 20 the offset is 10, which gives front shoe 1 and back shoe
    // 3.
    for (const auto& [label, frame] : p.entries) fullSettings(frame, p, p.walking ? (frame - p.first) % 30 : 0);
    FrameAction& end = actions_[p.jumpAt];
    end.end = FrameAction::End::Jump;
    end.jumpTo = p.label;
  }
}

const ParadeTimeline& ParadeTimeline::shared() {
  static const ParadeTimeline timeline;
  return timeline;
}

// Gives the shoes that footCycle's changes would have reached by this offset. The two tables must
// be edited together, or a figure entering mid-walk would wear different shoes from one that
// walked there.
std::pair<int, int> ParadeTimeline::shoesAt(int offset) {
  const int back = offset < 5 ? 1 : offset < 10 ? 2 : offset < 12 ? 3 : offset < 13 ? 2 : 1;
  const int front = offset < 20 ? 1 : offset < 25 ? 2 : offset < 27 ? 3 : offset < 28 ? 2 : 1;
  return {front, back};
}

void ParadeTimeline::fullSettings(int frame, const ParadePose& pose, int offset) {
  const auto [front, back] = shoesAt(offset);
  actions_[frame].keys = {{KeyedPart::Mouth, pose.mouth},   {KeyedPart::Eyes, 1},        {KeyedPart::FrontFoot, front},
                          {KeyedPart::BackFoot, back},      {KeyedPart::FrontHand, 1},   {KeyedPart::BackHand, pose.backHand}};
}

void ParadeTimeline::footCycle(int start) {
  const std::pair<int, PartKey> changes[] = {
      {5, {KeyedPart::BackFoot, 2}},   {10, {KeyedPart::BackFoot, 3}},  {12, {KeyedPart::BackFoot, 2}},
      {13, {KeyedPart::BackFoot, 1}},  {20, {KeyedPart::FrontFoot, 2}}, {25, {KeyedPart::FrontFoot, 3}},
      {27, {KeyedPart::FrontFoot, 2}}, {28, {KeyedPart::FrontFoot, 1}},
  };
  for (const auto& [offset, key] : changes) {
    std::vector<PartKey>& keys = actions_[start + offset].keys;
    // A frame with the full settings already holds this shoe's frame.
    if (std::none_of(keys.begin(), keys.end(), [&](const PartKey& k) { return k.part == key.part; })) keys.push_back(key);
  }
}

std::vector<std::pair<int, std::string>> ParadeTimeline::labels() const {
  std::vector<std::pair<int, std::string>> out;
  for (const ParadePose& p : poses_) {
    out.emplace_back(p.first, p.label);
    for (const auto& [label, frame] : p.entries) out.emplace_back(frame, label);
  }
  // Pairs compare by frame first, so the labels come out in timeline order, with the name breaking
  // a tie.
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

using Keys = std::vector<std::pair<int, Pose>>;

constexpr double FLAG_SCALE = 2.2;

// A walk with the arms in a pose of their own.
Keys walkWith(int first, int length, double fArm, double fElbow, double bArm, double bElbow, bool swingFront,
              bool swingBack) {
  Keys k = walkCycle(first);
  // For the long walk a second cycle is joined on, and the first one's closing key is dropped so
  // that the second's opening key takes its place at the seam.
  if (length > 30) {
    Keys second = walkCycle(first + 30);
    k.pop_back();
    k.insert(k.end(), second.begin(), second.end());
  }
  for (auto& [frame, pose] : k) {
    // An arm left swinging keeps the walk's own angles, and the angles passed for it are ignored.
    if (!swingFront) pose.fArm = fArm, pose.fElbow = fElbow;
    if (!swingBack) pose.bArm = bArm, pose.bElbow = bElbow;
  }
  return k;
}

// A hand waving overhead, clear of the face (the front arm up on the far
// side of the head, the back arm on the near side): the forearm swings to
// and fro.
void wave(Keys& k, int first, int last, bool front) {
  // The whole motion is sampled before the keys are replaced, so legs and body keep moving under
  // the new arm.
  std::vector<Pose> poses = samplePoses(k, first, last);
  Keys out;
  for (int f = first; f <= last; f += 4) {
    Pose p = poses[static_cast<size_t>(f - first)];
    // The forearm alternates between 0 and 34 degrees every 4 frames, so a full swing takes 8.
    const double swing = ((f - first) / 4) % 2 ? 34 : 0;
    if (front) {
      p.fArm = -150, p.fElbow = swing;
    } else {
      p.bArm = 150, p.bElbow = -swing;
    }
    out.push_back({f, p});
  }
  // The last key repeats the first pose so the loop closes without a jerk. The waved ranges are 30
  // frames long, so the keys fall at offsets 0 to 28 and then 30; a length divisible by 4 would
  // put two keys on the last frame.
  Pose lastPose = out.front().second;
  out.push_back({last, lastPose});
  k = out;
}

Keys stillKeys(int first, int last) {
  Pose in = restPose();
  in.squash = 1.02;
  return {{first, restPose()}, {(first + last) / 2, in}, {last, restPose()}};
}

// Poses are matched by label text, and one without a branch falls through to the standing wave.
Keys keysFor(const ParadePose& p) {
  if (p.label == "walk") return walkCycle(p.first);
  if (p.label == "walkwave") {
    Keys k = walkCycle(p.first);
    wave(k, p.first, p.jumpAt, true);
    return k;
  }
  if (p.label == "walkwave2") {
    Keys k = walkCycle(p.first);
    wave(k, p.first, p.jumpAt, false);
    return k;
  }
  // The banner held high beside the head, the baton twirled above it.
  if (p.label == "walkbanner") return walkWith(p.first, 30, -104, 44, 56, 74, false, false);
  if (p.label == "walkbaton") return walkWith(p.first, 60, -132, 24, 0, 0, false, true);
  if (p.label == "stand") return stillKeys(p.first, p.jumpAt);
  Keys k = stillKeys(p.first, p.jumpAt);
  wave(k, p.first, p.jumpAt, true);
  return k;
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildParadeFlag() {
  art::ClipMaker inside(std::string(PARADE_FLAG) + "/inside", 3);
  // A stop on each of the three frames keeps the chosen metal showing until the clip is sent to
  // another label.
  inside.label(1, "gold").label(2, "silver").label(3, "bronze").startStopped().stop(1).stop(2).stop(3);
  const uint32_t colors[3] = {art::palette::MEDAL_GOLD, art::palette::MEDAL_SILVER, art::palette::MEDAL_BRONZE};
  for (int i = 0; i < 3; ++i) {
    art::Pen cloth;
    cloth.path(art::Path().move(0, 0).line(70, 4).quad(64, 24, 72, 44).line(0, 40).close(), colors[i], 3.2);
    cloth.circle(30, 20, 11, art::palette::darker(colors[i], 0.15), 2.6);
    cloth.path(art::Path().move(30, 12).line(33, 18).line(39, 19).line(34, 23).line(36, 29).line(30, 26).line(24, 29).line(26, 23).line(21, 19).line(27, 18).close(),
               art::palette::WHITE, 0);
    inside.draw("cloth", cloth.done(), 0, 0, i + 1, i + 1);
  }
  art::ClipMaker flag(PARADE_FLAG, 1);
  art::Pen pole;
  // The pole runs from -120 to 30, so the origin, where the hand holds it, is a fifth of the way
  // up.
  pole.rect(-3, -120, 6, 150, 3, art::palette::WOOD_DARK, 2.6).circle(0, -122, 6, art::palette::MEDAL_GOLD, 2.6);
  flag.draw("pole", pole.done());
  // x 3 is the pole's right edge, where the cloth is fastened.
  flag.nest("inside", inside.done(), 3, -114);
  return flag.done();
}

std::shared_ptr<rt::SymbolDef> buildParadeFigure() { return buildParadeFigure(Proportions{}); }

std::shared_ptr<rt::SymbolDef> buildParadeFigure(const Proportions& body) {
  const ParadeTimeline& timeline = ParadeTimeline::shared();
  auto def = std::make_shared<rt::SymbolDef>();
  def->name = PARADE_FIGURE;
  def->source = "code";
  def->totalFrames = ParadeTimeline::TOTAL_FRAMES;
  def->labels = timeline.labels();

  std::vector<PoseSample> samples;
  samples.push_back({1, std::make_shared<Pose>(restPose()), false});
  for (const ParadePose& p : timeline.poses()) {
    const Keys keys = keysFor(p);
    // The samples are indexed from the start of the range, so frame f is at f - p.first.
    const std::vector<Pose> poses = samplePoses(keys, p.first, p.jumpAt);
    for (int f = p.first; f <= p.jumpAt; f += 2) {
      samples.push_back({f, std::make_shared<Pose>(poses[static_cast<size_t>(f - p.first)]), true});
    }
    // Stepping by 2 misses the last frame when the range is odd; the present ranges are all even
    // and reach it by themselves.
    if ((p.jumpAt - p.first) % 2 != 0) samples.push_back({p.jumpAt, std::make_shared<Pose>(poses.back()), false});
    // Without this the end of one pose would blend into the start of the next, for example from
    // frame 40 to 41.
    samples.back().tween = false;
  }
  placeHolders(*def, samples, false, body);

  // The banner shows only while it is carried; the baton only while twirled.
  rt::TimelinePlacement& flag = def->placements.emplace_back();
  flag.span = flag.depth = static_cast<int>(def->placements.size());
  flag.instanceName = "flag";
  // The flag is looked up by name, so its builder must be registered; the baton below carries its
  // symbol with it.
  flag.symbol = PARADE_FLAG;
  flag.firstFrame = 1;
  flag.lastFrame = def->totalFrames;
  for (const PoseSample& s : samples) {
    // Solving the same pose with the same body keeps the flag on the hand for any proportions.
    const Placement hand = solve(*s.pose, body)[FRONTHAND];
    rt::TimelineKey k;
    k.frame = s.frame;
    k.x = hand.x, k.y = hand.y + 8;
    // Held high and big enough to read across the street at a marcher's size.
    k.scaleX = k.scaleY = FLAG_SCALE;
    // The flag is present for the whole timeline and hidden by alpha, whereas the baton exists on
    // its own frames alone.
    k.alpha = s.frame >= 103 && s.frame <= 133 ? 1 : 0;
    k.tween = s.tween && s.frame != 102;
    flag.keys.push_back(k);
  }
  art::Pen baton;
  baton.rect(-40, -3, 80, 6, 3, art::palette::WHITE, 2.6).circle(-40, 0, 6, art::palette::CLOTH_RED, 2.6).circle(40, 0, 6, art::palette::CLOTH_RED, 2.6);
  auto batonDef = std::make_shared<rt::SymbolDef>();
  batonDef->name = std::string(PARADE_FIGURE) + "/baton";
  batonDef->source = "code";
  batonDef->kind = rt::SymbolKind::Shape;
  batonDef->shape = baton.done();
  rt::TimelinePlacement& twirl = def->placements.emplace_back();
  twirl.span = twirl.depth = static_cast<int>(def->placements.size());
  twirl.instanceName = "baton";
  twirl.inlineSymbol = batonDef;
  twirl.firstFrame = 134;
  twirl.lastFrame = 194;
  for (const PoseSample& s : samples) {
    if (s.frame < 134 || s.frame > 194) continue;
    const Placement hand = solve(*s.pose, body)[FRONTHAND];
    rt::TimelineKey k;
    k.frame = s.frame;
    k.x = hand.x, k.y = hand.y + 10;
    // At 24 degrees a frame the baton makes four full turns in 60 frames, so 194 matches 134 and
    // the loop shows no jump.
    k.rotation = (s.frame - 134) * 24.0;
    k.tween = s.frame < 194;
    twirl.keys.push_back(k);
  }
  return def;
}

void registerParadeFigureScripts(rt::SymbolLibrary& library) {
  library.registerBuilder(PARADE_FLAG, buildParadeFlag);
  for (const auto& [frame, action] : ParadeTimeline::shared().actions()) {
    // The action is captured by copy, so the script does not depend on the loop's reference.
    library.registerFrameScript(PARADE_FIGURE, frame, [action](rt::Clip& figure) {
      // An empty holder quietly ends the settings: an empty seat plays on.
      for (const PartKey& k : action.keys) {
        if (!showDrawing(figure, holderOf(k.part), k.drawing)) break;
      }
      // The jump comes after the settings and still runs when an empty holder has cut them short,
      // so the pose keeps looping.
      if (action.end == FrameAction::End::Jump) figure.gotoAndPlay(action.jumpTo);
    });
  }
}

}  // namespace varovaZadi::figure
