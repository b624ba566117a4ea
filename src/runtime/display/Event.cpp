/*
 * Resolves an event's targets to display objects, converts pointer positions to the listener's
 * space, copies pointer events for resending and prints events as text. The casts sit here because
 * they need the full DisplayObject type, which the header only declares. Each toString passes its
 * own details to the shared describe.
 */
#include "runtime/display/Event.h"

#include <sstream>

#include "runtime/display/DisplayObject.h"

namespace rt {

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target_); }
DisplayObject* Event::currentTargetObject() const { return dynamic_cast<DisplayObject*>(currentTarget_); }

std::string Event::describe(const std::string& className, const std::string& extra) const {
  std::ostringstream out;
  out << "[" << className << " type=\"" << type_ << "\" bubbles=" << (bubbles_ ? "true" : "false")
      << " cancelable=" << (cancelable_ ? "true" : "false") << " eventPhase=" << static_cast<int>(phase_);
  if (!extra.empty()) out << " " << extra;
  out << "]";
  return out.str();
}

std::string Event::toString() const { return describe("Event", ""); }

// Worked out on each call from the current target, so one event gives each listener its own point.
// Outside a dispatch there is no current target and the stage point comes back.
Point PointerEvent::localPoint() const {
  if (DisplayObject* o = currentTargetObject()) return o->globalToLocal(stagePoint_);
  return stagePoint_;
}

std::unique_ptr<Event> PointerEvent::clone() const {
  auto e = std::make_unique<PointerEvent>(type(), bubbles(), stagePoint_, buttonDown_);
  e->setRelatedObject(related_);
  return e;
}

std::string PointerEvent::toString() const {
  std::ostringstream extra;
  extra << "stageX=" << stagePoint_.x << " stageY=" << stagePoint_.y << " buttonDown=" << (buttonDown_ ? "true" : "false");
  return describe("PointerEvent", extra.str());
}

std::string KeyEvent::toString() const {
  std::ostringstream extra;
  extra << "keyCode=" << keyCode_ << " charCode=" << charCode_;
  return describe("KeyEvent", extra.str());
}

}  // namespace rt
