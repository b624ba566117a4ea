#include "runtime/display/FrameHandlerRegistry.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"

namespace rt {

FrameHandlerRegistry& FrameHandlerRegistry::instance() {
  static FrameHandlerRegistry registry;
  return registry;
}

void FrameHandlerRegistry::add(DisplayObject* object, std::shared_ptr<ListenerRecord> record) {
  entries_.push_back({object, std::move(record)});
}

std::vector<FrameHandlerRegistry::Entry> FrameHandlerRegistry::snapshot() {
  std::erase_if(entries_, [](const Entry& e) { return e.record->removed; });
  return entries_;
}

void FrameHandlerRegistry::run(const std::vector<Entry>& snapshot) {
  // Records are marked removed when their listener goes or their object is
  // destroyed, so a live record means a live object.
  for (const Entry& e : snapshot) {
    if (e.record->removed) continue;
    std::shared_ptr<DisplayObject> keep = e.object->weak_from_this().lock();
    std::shared_ptr<ListenerRecord> record = e.record;
    Event event(events::kEnterFrame);
    event.beginDispatchAt(e.object);
    record->handler(event);
  }
}

}  // namespace rt
