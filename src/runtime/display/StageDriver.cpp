#include "runtime/display/StageDriver.h"

#include <sstream>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
bool takesPointer(DisplayObject& o) {
  if (!o.interactive() || !o.mouseEnabled()) return false;
  for (DisplayObject* p = o.parent(); p != nullptr; p = p->parent()) {
    if (!p->mouseChildren()) return false;
  }
  return true;
}

DisplayObjectPtr searchShown(DisplayObjectContainer& c, const std::string& name, bool pointerOnly) {
  const auto kids = c.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject& child = **it;
    if (!child.visible()) continue;
    if (child.name() == name && (!pointerOnly || takesPointer(child))) return *it;
    if (auto* sub = dynamic_cast<DisplayObjectContainer*>(&child)) {
      if (auto found = searchShown(*sub, name, pointerOnly)) return found;
    }
  }
  return nullptr;
}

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

DisplayObjectPtr StageDriver::find(const std::string& pathOrName) const {
  if (pathOrName.find('.') != std::string::npos) {
    if (auto found = stage_.findByPath(pathOrName)) return found;
    // Paths may also start below the game's root, the stage's own child.
    const auto roots = stage_.children();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
      if (auto* root = dynamic_cast<DisplayObjectContainer*>(it->get())) {
        if (auto found = root->findByPath(pathOrName)) return found;
      }
    }
    return nullptr;
  }
  if (auto found = searchShown(stage_, pathOrName, true)) return found;
  return searchShown(stage_, pathOrName, false);
}

bool StageDriver::shown(DisplayObject& object) {
  if (object.stage() == nullptr) return false;
  for (DisplayObject* o = &object; o != nullptr; o = o->parent()) {
    if (!o->visible()) return false;
  }
  return true;
}

std::optional<Rect> StageDriver::boundsOf(const std::string& pathOrName) const {
  DisplayObjectPtr o = find(pathOrName);
  if (!o) return std::nullopt;
  return o->getBounds(&stage_);
}

void StageDriver::step(int frames) {
  for (int i = 0; i < frames; ++i) stage_.tick();
}

bool StageDriver::waitUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    step();
  }
  return condition();
}

bool StageDriver::waitUntilShown(const std::string& pathOrName, int maxFrames) {
  return waitUntil([&] {
    DisplayObjectPtr o = find(pathOrName);
    return o && shown(*o);
  }, maxFrames);
}

void StageDriver::moveTo(Point p) {
  stage_.pointerMove(p.x, p.y);
  step();
}

void StageDriver::pressAt(Point p) {
  stage_.pointerMove(p.x, p.y);
  stage_.pointerDown(p.x, p.y);
  step();
}

void StageDriver::releaseAt(Point p) {
  stage_.pointerMove(p.x, p.y);
  stage_.pointerUp(p.x, p.y);
  step();
}

void StageDriver::clickAt(Point p) {
  stage_.pointerMove(p.x, p.y);
  stage_.pointerDown(p.x, p.y);
  stage_.pointerUp(p.x, p.y);
  step();
}

bool StageDriver::click(const std::string& pathOrName) {
  const auto b = boundsOf(pathOrName);
  if (!b) {
    debugOutput("StageDriver: nothing called \"" + pathOrName + "\" to click");
    return false;
  }
  clickAt(b->centre());
  return true;
}

bool StageDriver::press(const std::string& pathOrName) {
  const auto b = boundsOf(pathOrName);
  if (!b) {
    debugOutput("StageDriver: nothing called \"" + pathOrName + "\" to press");
    return false;
  }
  pressAt(b->centre());
  return true;
}

bool StageDriver::drag(const std::string& pathOrName, Point to, int steps) {
  const auto b = boundsOf(pathOrName);
  if (!b) {
    debugOutput("StageDriver: nothing called \"" + pathOrName + "\" to drag");
    return false;
  }
  const Point from = b->centre();
  pressAt(from);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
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

std::string StageDriver::describeTree() const {
  std::ostringstream out;
  describe(stage_, 0, out);
  return out.str();
}

}  // namespace rt
