#pragma once

#include <memory>
#include <string>

#include "runtime/display/Event.h"

namespace api {

// The event a menu button sends; its type is the button's event label. It
// carries nothing else, so a copy is an equal event.
class MenuButtonEvent : public rt::Event {
 public:
  explicit MenuButtonEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : rt::Event(std::move(type), bubbles, cancelable) {}

  std::unique_ptr<rt::Event> clone() const override {
    return std::make_unique<MenuButtonEvent>(type(), bubbles(), cancelable());
  }
  std::string toString() const override { return describe("MenuButtonEvent", ""); }
};

}  // namespace api
