/*
 * Keeps a list of shared listener records and calls the matching ones when an event is sent.
 * Adding appends a record and reports it through listenerAdded; removing flags the record, erases
 * it and reports it through listenerRemoved. A dispatch works on its own copy of the matching
 * pointers, so handlers may change the list freely, and the removed flag is how that dispatch
 * learns of a removal.
 */
#include "runtime/display/EventDispatcher.h"

#include <algorithm>

namespace rt {

namespace {
ListenerId nextListenerId() {
  // Shared by all dispatchers, so an id is unique across them. The first is 1, which leaves the
  // record's default 0 unused.
  static ListenerId next = 0;
  return ++next;
}
}  // namespace

EventDispatcher::~EventDispatcher() {
  // A dispatch still running holds the records; marking them stops it calling into a dead object.
  for (auto& rec : listeners_) rec->removed = true;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, EventHandler handler, const void* owner,
                                             bool useCapture, int priority) {
  // On a match the new handler and priority are dropped. A null owner skips the check, so adding
  // twice makes two records.
  if (owner != nullptr) {
    for (auto& rec : listeners_) {
      if (rec->owner == owner && rec->type == type && rec->useCapture == useCapture) return rec->id;
    }
  }
  auto rec = std::make_shared<ListenerRecord>();
  rec->id = nextListenerId();
  rec->type = type;
  rec->owner = owner;
  rec->useCapture = useCapture;
  rec->priority = priority;
  rec->handler = std::move(handler);
  listeners_.push_back(rec);
  listenerAdded(rec);
  return rec->id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& r) { return r->id == id; });
  if (it == listeners_.end()) return false;
  // This copy keeps the record alive past the erase, for the hook below.
  auto rec = *it;
  rec->removed = true;
  listeners_.erase(it);
  listenerRemoved(rec);
  return true;
}

bool EventDispatcher::removeEventListener(const std::string& type, const void* owner, bool useCapture) {
  for (auto& rec : listeners_) {
    // Returns at once, because the removal erases from the vector being looped over.
    if (rec->owner == owner && rec->type == type && rec->useCapture == useCapture) return removeEventListener(rec->id);
  }
  return false;
}

void EventDispatcher::removeListenersOf(const void* owner) {
  // Ids are gathered first since each removal changes listeners_. An id that has gone meanwhile
  // just yields false.
  std::vector<ListenerId> ids;
  for (auto& rec : listeners_) {
    if (rec->owner == owner) ids.push_back(rec->id);
  }
  for (ListenerId id : ids) removeEventListener(id);
}

void EventDispatcher::removeAllEventListeners() {
  // Moving the list out means the hooks see an empty dispatcher, and a listener added by a hook is
  // kept.
  auto all = std::move(listeners_);
  listeners_.clear();
  for (auto& rec : all) {
    rec->removed = true;
    listenerRemoved(rec);
  }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& r) { return r->type == type; });
}

bool EventDispatcher::hasEventListener(const std::string& type, const void* owner) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& r) { return r->type == type && r->owner == owner; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
  event.beginDispatch(this);
  invokeListeners(event, EventPhase::AtTarget);
  event.finishDispatch();
  return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, EventPhase phase) {
  const bool capture = phase == EventPhase::Capturing;
  std::vector<std::shared_ptr<ListenerRecord>> snapshot;
  for (auto& rec : listeners_) {
    if (rec->type == event.type() && rec->useCapture == capture) snapshot.push_back(rec);
  }
  if (snapshot.empty()) return;
  // Higher priority runs first and ties keep the order added: A, B, C with priorities 0, 5, 0 run
  // as B, A, C.
  std::stable_sort(snapshot.begin(), snapshot.end(),
                   [](const auto& a, const auto& b) { return a->priority > b->priority; });
  for (auto& rec : snapshot) {
    if (rec->removed) continue;
    event.phase_ = phase;
    event.currentTarget_ = this;
    rec->handler(event);
    // The handler may have destroyed this dispatcher; only the records are touched from here.
    if (event.immediatePropagationStopped()) break;
  }
}

}  // namespace rt
