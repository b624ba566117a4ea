#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace varovaZadi {

// The listeners one screen added to its display objects, removed together
// at its teardown. Objects that are gone by then are skipped.
class ScreenListeners {
 public:
  explicit ScreenListeners(const void* owner) : owner_(owner) {}
  ~ScreenListeners() { clear(); }
  ScreenListeners(const ScreenListeners&) = delete;
  ScreenListeners& operator=(const ScreenListeners&) = delete;

  // False (and nothing added) when the object is missing.
  bool on(const rt::DisplayObjectPtr& target, const std::string& type, std::function<void()> handler);
  // Removes what was added to one object.
  void off(const rt::DisplayObjectPtr& target);
  void clear();

 private:
  const void* owner_;
  std::vector<std::weak_ptr<rt::DisplayObject>> targets_;
};

}  // namespace varovaZadi
