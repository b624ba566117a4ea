/*
 * Builds the JSON in two walks over the tree. The first counts the names of shown objects; the
 * second writes a node per object, using those counts to form its path and a shared hit memo to
 * tell whether it takes presses. Both rely on the tree staying unchanged until the dump is done.
 */
#include "runtime/display/StageDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StagePath.h"
#include "runtime/display/StageReach.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {

// Thousandths are finer than any pixel and keep the listing readable.
double tidy(double v) { return std::round(v * 1000) / 1000; }

const char* kindName(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Object: return "object";
    case DisplayKind::Container: return "container";
    case DisplayKind::Sprite: return "sprite";
    case DisplayKind::Clip: return "clip";
    case DisplayKind::Shape: return "shape";
    case DisplayKind::Text: return "text";
    case DisplayKind::Bitmap: return "bitmap";
    case DisplayKind::Stage: return "stage";
  }
  return "object";
}

// Passed by reference through the whole recursion and made afresh for each dump, since its
// contents describe the tree only as it stood then.
struct DumpMemo {
  StageReach::HitMemo hits;
  std::unordered_map<std::string, int> shownNames;
};

// A hidden object ends the walk there, so nothing beneath it counts: two shown objects named "ok"
// and a third in a hidden panel give 2. An unnamed container is not counted, but its children are.
void countShownNames(DisplayObject& o, std::unordered_map<std::string, int>& names) {
  if (!o.visible()) return;
  if (!o.name().empty()) ++names[o.name()];
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&o)) {
    for (int i = 0; i < container->numChildren(); ++i) countShownNames(*container->getChildAt(i), names);
  }
}

nlohmann::json describe(DisplayObject& o, Stage& stage, const std::function<Rect(const Rect&)>& toDesign,
                        DumpMemo& memo) {
  nlohmann::json node;
  node["name"] = o.name();
  if (!o.symbolName().empty()) node["symbol"] = o.symbolName();
  node["kind"] = kindName(o.kind());
  const std::string path = o.kind() == DisplayKind::Stage ? std::string() : StagePath::of(o, memo.shownNames);
  node["path"] = path.empty() ? nlohmann::json() : nlohmann::json(path);
  node["visible"] = o.visible();
  // Measured once, in the stage's own coordinates, for both the press test and the reported
  // bounds. The press test needs it before toDesign maps it.
  const Rect onStage = o.getBounds(&stage);
  // Checking the object's own flag is enough, because the recursion does not descend into hidden
  // containers.
  node["enabled"] = o.visible() && StageReach::takesPresses(stage, o, &memo.hits, &onStage);
  node["moving"] = o.moving();
  node["alpha"] = tidy(o.alpha());
  node["x"] = tidy(o.x());
  node["y"] = tidy(o.y());
  const Rect b = toDesign(onStage);
  node["bounds"] = {{"x", tidy(b.x)}, {"y", tidy(b.y)}, {"width", tidy(b.width)}, {"height", tidy(b.height)}};
  if (auto* clip = dynamic_cast<Clip*>(&o)) {
    node["frame"] = clip->currentFrame();
    node["totalFrames"] = clip->totalFrames();
    const std::string label = clip->currentLabel();
    node["label"] = label.empty() ? nlohmann::json() : nlohmann::json(label);
    node["playing"] = clip->isPlaying();
  }
  if (auto* field = dynamic_cast<TextField*>(&o)) node["text"] = field->text();
  auto* container = dynamic_cast<DisplayObjectContainer*>(&o);
  // A hidden container has no "children" key at all, while a shown one without children has an
  // empty array.
  if (container && o.visible()) {
    nlohmann::json children = nlohmann::json::array();
    for (const DisplayObjectPtr& child : container->children()) {
      if (!child->isMask()) children.push_back(describe(*child, stage, toDesign, memo));
    }
    node["children"] = std::move(children);
  }
  return node;
}

}  // namespace

nlohmann::json dumpStage(Stage& stage, const std::function<Rect(const Rect&)>& toDesign) {
  // Nothing changes while the tree is written out.
  DumpMemo memo;
  // Must finish before the first node is written: a path depends on counts from the whole tree,
  // including namesakes that come later in it.
  countShownNames(stage, memo.shownNames);
  return describe(stage, stage, toDesign, memo);
}

}  // namespace rt
