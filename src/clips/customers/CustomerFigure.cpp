#include "clips/customers/CustomerFigure.h"

#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "clips/customers/CustomerEffects.h"
#include "clips/customers/CustomerMotion.h"
#include "clips/customers/CustomerProps.h"
#include "clips/customers/CustomerRig.h"
#include "clips/customers/CustomerTimeline.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi::figure {

namespace {

std::shared_ptr<const rt::SymbolDef> emptyHolder() {
  static const std::shared_ptr<const rt::SymbolDef> def = [] {
    auto d = std::make_shared<rt::SymbolDef>();
    d->name = "customerMC/holder";
    d->source = "code";
    d->totalFrames = 1;
    return d;
  }();
  return def;
}

rt::TimelineKey toKey(int frame, const Placement& p, bool tween) {
  rt::TimelineKey k;
  k.frame = frame;
  k.x = p.x, k.y = p.y, k.rotation = p.rotation, k.scaleX = p.scaleX, k.scaleY = p.scaleY, k.alpha = p.alpha;
  k.tween = tween;
  return k;
}

bool samePlace(const rt::TimelineKey& a, const rt::TimelineKey& b) {
  return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation &&
         a.alpha == b.alpha;
}

// Drops each key that stands between two holding the same place as it: the
// holder shows that place on every frame between them either way (a tween
// from a place to itself moves nothing). A holder keeps still through much
// of the timeline, and a figure is made for every build of customer seen.
void dropStillKeys(std::vector<rt::TimelineKey>& keys) {
  if (keys.size() < 3) return;
  std::vector<rt::TimelineKey> kept;
  kept.push_back(keys.front());
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    if (!(samePlace(kept.back(), keys[i]) && samePlace(keys[i], keys[i + 1]))) kept.push_back(keys[i]);
  }
  kept.push_back(keys.back());
  keys = std::move(kept);
}

// Every pose sampled: keys on every other frame, on every frame a pose
// changes course, and on each segment's ends; no tween runs from one
// segment into the next.
std::vector<PoseSample> sampleTimeline() {
  std::vector<PoseSample> out;
  const auto& segments = CustomerTimeline::shared().segments();
  // Frames 1 to 9 stand as the walk begins.
  out.push_back({1, std::make_shared<Pose>(sampleSegment(segments.front()).front()), false});
  for (const Segment& s : segments) {
    const std::vector<Pose> poses = sampleSegment(s);
    std::set<int> keyed;
    for (const auto& [frame, pose] : motionKeys(s)) keyed.insert(frame);
    for (int f = s.first; f <= s.last; ++f) {
      const bool wanted = (f - s.first) % 2 == 0 || f == s.last || keyed.count(f) != 0;
      if (wanted) out.push_back({f, std::make_shared<Pose>(poses[static_cast<size_t>(f - s.first)]), f != s.last});
    }
  }
  return out;
}

// A little sign that floats by the head while a reaction plays.
struct Effect {
  const char* name;
  int from, to;
  std::shared_ptr<const rt::VectorContent> (*art)();
  double dx, dy;  // from the head's pivot, in the head's base size
  double bob;     // how far it floats up and down
};

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCustomerFigure() { return buildCustomerFigure(Proportions{}); }

std::shared_ptr<rt::SymbolDef> buildCustomerFigure(const Proportions& body) {
  const CustomerTimeline& timeline = CustomerTimeline::shared();
  auto def = std::make_shared<rt::SymbolDef>();
  def->name = CUSTOMER_FIGURE;
  def->source = "code";
  def->totalFrames = CustomerTimeline::TOTAL_FRAMES;
  def->labels = timeline.labels();

  const std::vector<PoseSample> samples = sampleTimeline();
  placeHolders(*def, samples, true, body);

  const Effect effects[] = {
      {"fx_hearts", 445, 480, heartsArt, 10, -96, 4},     {"fx_hearts_poster", 481, 481, heartsArt, 10, -96, 0},
      {"fx_hearts_cheer", 1581, 1617, heartsArt, 10, -96, 4}, {"fx_sparkle", 494, 528, sparkleArt, -62, -70, 3},
      {"fx_sweat", 603, 666, sweatArt, 40, -70, 2},         {"fx_cloud", 721, 761, cloudArt, 4, -118, 2},
      {"fx_anger", 767, 816, angerArt, 34, -88, 1.5},       {"fx_notes", 1253, 1293, notesArt, 46, -96, 5},
  };
  int span = static_cast<int>(def->placements.size());
  for (const Effect& e : effects) {
    auto art = std::make_shared<rt::SymbolDef>();
    art->name = std::string(CUSTOMER_FIGURE) + "/" + e.name;
    art->source = "code";
    art->kind = rt::SymbolKind::Shape;
    art->shape = e.art();
    rt::TimelinePlacement& p = def->placements.emplace_back();
    p.span = ++span;
    p.depth = span;
    p.instanceName = e.name;
    p.inlineSymbol = art;
    p.firstFrame = e.from;
    p.lastFrame = e.to;
    for (const PoseSample& s : samples) {
      if (s.frame < e.from || s.frame > e.to) continue;
      Placement at = headOf(*s.pose, body);
      // The sign pops in over a few frames, then bobs.
      const double age = s.frame - e.from;
      const double grow = std::min(1.0, 0.4 + age / 6);
      at.x += e.dx * HEAD_SCALE;
      at.y += e.dy * HEAD_SCALE - e.bob * std::sin(age / 5);
      at.rotation = 0;
      at.scaleX = at.scaleY = grow;
      p.keys.push_back(toKey(s.frame, at, s.frame != e.to));
    }
    if (p.keys.empty() || p.keys.front().frame != e.from) {
      Placement at = headOf(restPose(), body);
      at.x += e.dx * HEAD_SCALE, at.y += e.dy * HEAD_SCALE, at.rotation = 0;
      p.keys.insert(p.keys.begin(), toKey(e.from, at, false));
    }
  }
  return def;
}

void placeHolders(rt::SymbolDef& def, const std::vector<PoseSample>& samples, bool props, const Proportions& body) {
  std::vector<std::array<Placement, HOLDER_COUNT>> solved;
  solved.reserve(samples.size());
  for (const PoseSample& s : samples) solved.push_back(solve(*s.pose, body));
  for (int h = 0; h < HOLDER_COUNT; ++h) {
    if (!props && (h == BOOK || h == MUG)) continue;
    rt::TimelinePlacement& p = def.placements.emplace_back();
    p.span = static_cast<int>(def.placements.size());
    p.depth = p.span;
    p.instanceName = holderName(static_cast<Holder>(h));
    p.firstFrame = 1;
    p.lastFrame = def.totalFrames;
    if (h == BOOK) {
      p.symbol = BOOK_PROP;
    } else if (h == MUG) {
      p.symbol = MUG_PROP;
    } else {
      p.inlineSymbol = emptyHolder();
    }
    if (h == BOOK || h == MUG) {
      // A prop is on the timeline only across the poses that show it, so it
      // comes into view afresh each time one of them begins: the comic book
      // then picks a new cover.
      int from = 0, to = 0;
      for (size_t i = 0; i < samples.size(); ++i) {
        if (solved[i][static_cast<size_t>(h)].alpha <= 0) continue;
        if (from == 0) from = samples[i].frame;
        to = samples[i].frame;
      }
      if (from == 0) {
        def.placements.pop_back();
        continue;
      }
      p.firstFrame = from;
      p.lastFrame = to;
    }
    p.keys.reserve(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
      if (samples[i].frame < p.firstFrame || samples[i].frame > p.lastFrame) continue;
      p.keys.push_back(toKey(samples[i].frame, solved[i][static_cast<size_t>(h)], samples[i].tween));
    }
    dropStillKeys(p.keys);
  }
}

bool showDrawing(rt::Clip& figure, const char* holder, int drawing) {
  auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(figure.getChildByName(holder));
  if (!box || box->numChildren() == 0) return false;
  auto part = std::dynamic_pointer_cast<rt::Clip>(box->getChildAt(0));
  if (!part || part->totalFrames() < 2) return false;
  part->gotoAndStop(drawing);
  return true;
}

void registerCustomerFigureScripts(rt::SymbolLibrary& library) {
  for (const auto& [frame, action] : CustomerTimeline::shared().actions()) {
    library.registerFrameScript(CUSTOMER_FIGURE, frame, [action](rt::Clip& figure) {
      // A key for an empty holder does nothing: unfilled and emptied
      // figures play on harmlessly.
      for (const PartKey& k : action.keys) showDrawing(figure, holderOf(k.part), k.drawing);
      if (action.end == FrameAction::End::Stop) {
        figure.stop();
      } else if (action.end == FrameAction::End::Jump) {
        figure.gotoAndPlay(action.jumpTo);
      }
    });
  }
}

}  // namespace varovaZadi::figure
