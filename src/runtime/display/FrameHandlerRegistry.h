#pragma once

#include <memory>
#include <vector>

#include "runtime/display/EventDispatcher.h"

namespace rt {

class DisplayObject;

// Every per-frame listener of every display object, in the order added,
// whether the object is on a stage or not. The stage runs them once a tick.
class FrameHandlerRegistry {
 public:
  static FrameHandlerRegistry& instance();

  void add(DisplayObject* object, std::shared_ptr<ListenerRecord> record);
  // Calls every listener present when the run began and not removed since.
  void runAll();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    DisplayObject* object;
    std::shared_ptr<ListenerRecord> record;
  };
  std::vector<Entry> entries_;
};

}  // namespace rt
