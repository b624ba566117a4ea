#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Event.h"

namespace rt {

using EventHandler = std::function<void(Event&)>;
using ListenerId = uint64_t;

// One registered listener. Shared so that a dispatch in progress keeps the
// handler alive when it is removed (or its dispatcher destroyed) meanwhile.
struct ListenerRecord {
  ListenerId id = 0;
  std::string type;
  const void* owner = nullptr;
  bool useCapture = false;
  int priority = 0;
  EventHandler handler;
  bool removed = false;
};

// Anything that sends events. Listeners are identified by the id returned on
// adding, or by (type, owner, capture) when an owner key was given: adding the
// same (type, owner, capture) twice keeps the first and returns its id, and the
// owner removes it later without holding the function. A listener removed
// during a dispatch is not called afterwards; one added during a dispatch is
// first heard by the next dispatch.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  ListenerId addEventListener(const std::string& type, EventHandler handler, const void* owner = nullptr,
                              bool useCapture = false, int priority = 0);
  // True when something was removed.
  bool removeEventListener(ListenerId id);
  bool removeEventListener(const std::string& type, const void* owner, bool useCapture = false);
  // Every listener this owner added here, of any type.
  void removeListenersOf(const void* owner);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;
  bool hasEventListener(const std::string& type, const void* owner) const;
  // How many listeners of any type are here (for checks that a teardown
  // left none behind).
  size_t listenerCount() const { return listeners_.size(); }

  // Sends the event: through the display tree for display objects, straight to
  // this dispatcher's listeners otherwise. Returns false when a listener
  // prevented the default action.
  virtual bool dispatchEvent(Event& event);
  bool dispatchEvent(const std::string& type, bool bubbles = false) {
    Event e(type, bubbles);
    return dispatchEvent(e);
  }

 protected:
  // Calls this dispatcher's listeners for one phase, from a snapshot.
  void invokeListeners(Event& event, EventPhase phase);
  // Told when listeners of a type come and go (display objects use it for the per-frame list).
  virtual void listenerAdded(const std::shared_ptr<ListenerRecord>&) {}
  virtual void listenerRemoved(const std::shared_ptr<ListenerRecord>&) {}

 private:
  std::vector<std::shared_ptr<ListenerRecord>> listeners_;
};

}  // namespace rt
