/*
 * Adds listeners under one owner key and remembers their targets by weak pointer, so that clear
 * can remove them together without keeping the objects alive.
 */
#include "varovaZadi/screens/ScreenListeners.h"

#include <algorithm>

#include "api/utils/Tracer.h"

namespace varovaZadi {

bool ScreenListeners::on(const rt::DisplayObjectPtr& target, const std::string& type, std::function<void()> handler) {
  if (!target) return false;
  // Keyed by owner and type: one handler per event type and object.
  target->addEventListener(type, [h = std::move(handler)](rt::Event&) { h(); }, owner_);
  // An object listened to for several event types is stored once, since removeListenersOf drops
  // all of the owner's listeners in one call.
  const bool known = std::any_of(targets_.begin(), targets_.end(),
                                 [&](const std::weak_ptr<rt::DisplayObject>& w) { return w.lock() == target; });
  if (!known) targets_.push_back(target);
  return true;
}

void ScreenListeners::off(const rt::DisplayObjectPtr& target) {
  if (target) target->removeListenersOf(owner_);
}

void ScreenListeners::clear() {
  for (const auto& weak : targets_) {
    if (auto target = weak.lock()) target->removeListenersOf(owner_);
  }
  targets_.clear();
}

}  // namespace varovaZadi
