#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geometry.h"

namespace rt {

class EventDispatcher;
class DisplayObject;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event: a plain string type plus the routing state the dispatcher fills
// in. Subclasses carry pointer and key details; handlers reach them with as<>.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase phase() const { return phase_; }
  // Where the event was sent, and whose listener is running now.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  // The same two as display objects, null when they are not.
  DisplayObject* targetObject() const;
  DisplayObject* currentTargetObject() const;

  // No further objects on the path hear it; the rest of the current one's listeners still do.
  void stopPropagation() { stopped_ = true; }
  // Not even the current object's remaining listeners hear it.
  void stopImmediatePropagation() { stopped_ = stoppedImmediate_ = true; }
  void preventDefault() { if (cancelable_) defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  bool propagationStopped() const { return stopped_; }
  bool immediatePropagationStopped() const { return stoppedImmediate_; }

  // A fresh copy of the type and details, without routing state, ready to resend.
  virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(type_, bubbles_, cancelable_); }
  virtual std::string toString() const;

  template <class T>
  T* as() { return dynamic_cast<T*>(this); }
  template <class T>
  const T* as() const { return dynamic_cast<const T*>(this); }

 protected:
  std::string describe(const std::string& className, const std::string& extra) const;

 private:
  friend class EventDispatcher;
  friend class DisplayObject;
  friend class FrameHandlerRegistry;
  void beginDispatch(EventDispatcher* target) {
    target_ = target;
    stopped_ = stoppedImmediate_ = false;
  }
  // For events heard only by the target itself.
  void beginDispatchAt(EventDispatcher* target) {
    beginDispatch(target);
    currentTarget_ = target;
    phase_ = EventPhase::AtTarget;
  }
  void finishDispatch() {
    phase_ = EventPhase::None;
    currentTarget_ = nullptr;
  }

  std::string type_;
  bool bubbles_;
  bool cancelable_;
  bool defaultPrevented_ = false;
  bool stopped_ = false;
  bool stoppedImmediate_ = false;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

// A pointer event: where it happened on the stage and in the current
// listener's space (recomputed for each object on the path).
class PointerEvent : public Event {
 public:
  PointerEvent(std::string type, bool bubbles, Point stagePoint, bool buttonDown = false)
      : Event(std::move(type), bubbles, false), stagePoint_(stagePoint), buttonDown_(buttonDown) {}

  double stageX() const { return stagePoint_.x; }
  double stageY() const { return stagePoint_.y; }
  Point stagePoint() const { return stagePoint_; }
  // The point in the current target's space.
  Point localPoint() const;
  double localX() const { return localPoint().x; }
  double localY() const { return localPoint().y; }
  bool buttonDown() const { return buttonDown_; }
  // For over and out: the object the pointer came from or went to.
  DisplayObject* relatedObject() const { return related_; }
  void setRelatedObject(DisplayObject* o) { related_ = o; }

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  Point stagePoint_;
  bool buttonDown_;
  DisplayObject* related_ = nullptr;
};

class KeyEvent : public Event {
 public:
  KeyEvent(std::string type, int keyCode, uint32_t charCode = 0)
      : Event(std::move(type), true, false), keyCode_(keyCode), charCode_(charCode) {}
  int keyCode() const { return keyCode_; }
  // The character typed, as a Unicode code point; 0 for keys that type none.
  uint32_t charCode() const { return charCode_; }

  std::unique_ptr<Event> clone() const override { return std::make_unique<KeyEvent>(type(), keyCode_, charCode_); }
  std::string toString() const override;

 private:
  int keyCode_;
  uint32_t charCode_;
};

// Key codes of KeyEvent: letters and digits are their upper-case characters.
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
}  // namespace keys

// The event types the runtime itself sends.
namespace events {
inline constexpr const char* kEnterFrame = "enterFrame";
inline constexpr const char* kAdded = "added";                 // bubbles, at the added object
inline constexpr const char* kRemoved = "removed";             // bubbles, at the removed object
inline constexpr const char* kAddedToStage = "addedToStage";   // to each object joining the stage
inline constexpr const char* kRemovedFromStage = "removedFromStage";
inline constexpr const char* kMouseDown = "mouseDown";
inline constexpr const char* kMouseUp = "mouseUp";
inline constexpr const char* kMouseMove = "mouseMove";
inline constexpr const char* kClick = "click";
inline constexpr const char* kMouseOver = "mouseOver";         // bubbles
inline constexpr const char* kMouseOut = "mouseOut";           // bubbles
inline constexpr const char* kRollOver = "rollOver";           // to each object the pointer entered
inline constexpr const char* kRollOut = "rollOut";             // to each object the pointer left
inline constexpr const char* kKeyDown = "keyDown";
inline constexpr const char* kKeyUp = "keyUp";
inline constexpr const char* kChange = "change";               // a text field's text changed by typing
inline constexpr const char* kFocusIn = "focusIn";
inline constexpr const char* kFocusOut = "focusOut";
inline constexpr const char* kResize = "resize";
inline constexpr const char* kActivate = "activate";
inline constexpr const char* kDeactivate = "deactivate";
}  // namespace events

}  // namespace rt
