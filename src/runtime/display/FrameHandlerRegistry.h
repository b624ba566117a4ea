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

  struct Entry {
    DisplayObject* object;
    std::shared_ptr<ListenerRecord> record;
  };

  void add(DisplayObject* object, std::shared_ptr<ListenerRecord> record);
  // The listeners present now, to be run later by run().
  std::vector<Entry> snapshot();
  // Calls every listener of the snapshot not removed since it was taken.
  static void run(const std::vector<Entry>& snapshot);
  size_t size() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace rt
