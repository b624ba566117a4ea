/*
 * Turns requests that name an object by path into input queued on the stage, and runs the stage
 * tick by tick so that the input takes effect. The path-based gestures look up the object's stage
 * bounds and hand the centre to the point-based ones. Conditions are parsed once, then checked
 * against the live tree before and between ticks. The stage is held by reference and must outlive
 * the driver.
 */
#include "runtime/display/StageDriver.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/display/Clip.h"
#include "runtime/display/StageDump.h"
#include "runtime/display/StageFit.h"
#include "runtime/display/StageReach.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {

// Recurses depth first, two spaces per level. Hidden objects are listed with all they hold, unlike
// in dump, so a failure message can show that the wanted object exists but is not shown.
void describe(const DisplayObject& o, int depth, std::ostringstream& out) {
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << (o.name().empty() ? "(unnamed)" : o.name());
  if (!o.symbolName().empty()) out << " <" << o.symbolName() << ">";
  if (auto* c = dynamic_cast<const Clip*>(&o)) {
    out << " frame " << c->currentFrame() << "/" << c->totalFrames();
    if (!c->currentLabel().empty()) out << " \"" << c->currentLabel() << "\"";
    if (!c->isPlaying()) out << " stopped";
  }
  if (auto* t = dynamic_cast<const TextField*>(&o)) out << " text \"" << t->text() << "\"";
  if (!o.visible()) out << " hidden";
  out << " at (" << o.x() << ", " << o.y() << ")\n";
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    for (const auto& child : c->children()) describe(*child, depth + 1, out);
  }
}

}  // namespace

DisplayObjectPtr StageDriver::find(const std::string& path) const {
  PathMatch match = resolve(path);
  if (!match) debugOutput("StageDriver: " + match.error);
  return match.object;
}

std::optional<Rect> StageDriver::boundsOf(const std::string& path) const {
  DisplayObjectPtr o = find(path);
  if (!o) return std::nullopt;
  return o->getBounds(&stage_);
}

// A word that does not parse fails with the parser's reason in `why`, before the path is looked
// at. Once parsed, `why` is written only when the condition does not hold.
bool StageDriver::expect(const std::string& path, const std::string& condition, std::string* why) const {
  auto parsed = StageCondition::parse(condition, why);
  if (!parsed) return false;
  const ConditionCheck c = check(path, *parsed);
  if (!c.holds && why) *why = c.detail;
  return c.holds;
}

void StageDriver::step(int frames) {
  for (int i = 0; i < frames; ++i) stage_.tick();
}

// Tests before each step and once more after the last: with maxFrames 3 the condition may run four
// times around three ticks, and with 0 it runs once and nothing moves.
bool StageDriver::waitUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    step();
  }
  return condition();
}

bool StageDriver::waitFor(const std::string& path, const std::string& condition, int maxFrames, std::string* why,
                          int* waited) {
  auto parsed = StageCondition::parse(condition, why);
  if (!parsed) return false;
  for (int ticks = 0;; ++ticks) {
    const ConditionCheck c = check(path, *parsed);
    // Written at every check, so it also tells the ticks spent when the wait fails. A condition
    // that holds at once gives 0; a word that does not parse leaves it untouched.
    if (waited) *waited = ticks;
    if (c.holds) return true;
    if (c.settled || ticks >= maxFrames) {
      if (why) *why = c.detail;
      return false;
    }
    step();
  }
}

void StageDriver::moveTo(Point p) {
  stage_.pointerMove(p.x, p.y);
  step();
}

void StageDriver::pressAt(Point p) {
  // The explicit move matters even when the pointer already rests at p: a press by itself re-picks
  // the rollover only if the point differs, and the tree may have changed under a still pointer.
  stage_.pointerMove(p.x, p.y);
  stage_.pointerDown(p.x, p.y);
  step();
}

void StageDriver::releaseAt(Point p) {
  stage_.pointerMove(p.x, p.y);
  stage_.pointerUp(p.x, p.y);
  step();
}

// Down and up are queued before the single step, so no step separates them, whereas pressAt
// followed by releaseAt runs one after each.
void StageDriver::clickAt(Point p) {
  stage_.pointerMove(p.x, p.y);
  stage_.pointerDown(p.x, p.y);
  stage_.pointerUp(p.x, p.y);
  step();
}

// True says that the path named one object and the input was sent, not that the object got it:
// whatever takes the pointer at the centre does. See coveredBy and uncoveredPoint.
bool StageDriver::click(const std::string& path) {
  const auto b = boundsOf(path);
  if (!b) return false;
  clickAt(b->centre());
  return true;
}

bool StageDriver::press(const std::string& path) {
  const auto b = boundsOf(path);
  if (!b) return false;
  pressAt(b->centre());
  return true;
}

bool StageDriver::drag(const std::string& path, Point to, int steps) {
  const auto b = boundsOf(path);
  if (!b) return false;
  // Taken before the press, so the path of the drag stays fixed even if a press handler moves the
  // object.
  const Point from = b->centre();
  pressAt(from);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    // From x 100 to 200 in 4 steps the moves land on 125, 150, 175 and 200. With the press and the
    // release that makes six ticks.
    const double t = static_cast<double>(i) / steps;
    moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  releaseAt(to);
  return true;
}

void StageDriver::typeText(const std::string& utf8) {
  stage_.textInput(utf8);
  step();
}

// Sends no characters: of all keys only Backspace edits a focused input field, so text goes
// through typeText.
void StageDriver::pressKey(int keyCode) {
  stage_.keyDown(keyCode);
  stage_.keyUp(keyCode);
  step();
}

// The result can be the stage itself, which hitTarget returns when nothing claims the point, or an
// ancestor of the target, which claims the drawing of a child that is not interactive.
DisplayObject* StageDriver::coveredBy(DisplayObject& target, Point stagePoint) const {
  DisplayObject* hit = stage_.hitTarget(stagePoint);
  if (hit == &target) return nullptr;
  auto* container = dynamic_cast<DisplayObjectContainer*>(&target);
  if (hit != nullptr && container != nullptr && container->contains(hit)) return nullptr;
  return hit;
}

std::optional<Point> StageDriver::uncoveredPoint(DisplayObject& target) const {
  return StageReach::uncoveredPoint(stage_, target);
}

std::string StageDriver::dump(bool pretty) const {
  const StageFit fit = stage_.contentFit();
  auto fitted = [&fit](const Rect& r) {
    // Positions lose the offset and the scale, sizes only the scale: at scale 2 with a left offset
    // of 160, x 480 becomes 160 and width 100 becomes 50.
    return Rect{fit.toStageX(r.x), fit.toStageY(r.y), r.width / fit.scale, r.height / fit.scale};
  };
  const nlohmann::json tree = toDesign_ ? dumpStage(stage_, toDesign_) : dumpStage(stage_, fitted);
  // Texts are the game's to fill: bytes that are not UTF-8 must not stop a report.
  return tree.dump(pretty ? 1 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string StageDriver::describeTree() const {
  std::ostringstream out;
  describe(stage_, 0, out);
  return out.str();
}

}  // namespace rt
