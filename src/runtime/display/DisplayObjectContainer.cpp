/*
 * Keeps the ordered child list and each child's parent link in step, and announces additions and
 * removals as events. Additions are checked and end in attach, removals end in detachAt, and
 * reordering changes only the list and sends nothing. Handlers run in the middle of these
 * operations and may move objects, so parent links and positions are read again after a dispatch.
 * Look-ups and bounds walk the same list.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
void sendToSubtree(DisplayObject& o, const char* type) {
  Event e(type);
  o.dispatchEvent(e);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
    // A copy: handlers may change the children while we walk them.
    const std::vector<DisplayObjectPtr> kids = c->children();
    for (const auto& k : kids) sendToSubtree(*k, type);
  }
}
}  // namespace

bool drawsOwnContent(const DisplayObject& object) {
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  return sprite && !sprite->graphics().empty();
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // The parent link is a raw pointer, so a child held elsewhere would otherwise keep pointing at a
  // dead container. No events are sent here.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  if (child && child->parent() == this) {
    setChildIndex(child.get(), numChildren() - 1);
    return child;
  }
  return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) {
    debugOutput("addChild: no object to add");
    return nullptr;
  }
  if (child.get() == this) {
    debugOutput("addChild: an object cannot contain itself");
    return nullptr;
  }
  // Such a link would close a loop, and walks up the parents, as in contains, would never end.
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c != nullptr && c->contains(this)) {
    debugOutput("addChild: an object cannot contain its own ancestor");
    return nullptr;
  }
  if (child->parent() == this) {
    setChildIndex(child.get(), index);
    return child;
  }
  if (child->parent() != nullptr) child->parent()->removeChild(child.get());
  // The old parent's handlers may have placed it elsewhere already.
  if (child->parent() != nullptr) child->parent()->removeChild(child.get());
  // Clamped only now, as the removals and their handlers may have changed the count: with 3
  // children, -1 becomes 0 and 9 becomes 3.
  attach(child, std::clamp(index, 0, numChildren()));
  return child;
}

void DisplayObjectContainer::attach(const DisplayObjectPtr& child, int index) {
  // Handlers of the events below may drop the last reference to this container.
  const std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  // List and link are both set before the event, so handlers find the child in place and the event
  // can bubble through its new ancestors.
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  Event added(events::kAdded, true);
  child->dispatchEvent(added);
  if (child->parent_ == this && stage() != nullptr) sendToSubtree(*child, events::kAddedToStage);
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
  const int index = getChildIndex(child);
  if (index < 0) {
    debugOutput("removeChild: the object is not a child of " + (name().empty() ? std::string("this container") : name()));
    return nullptr;
  }
  return detachAt(index);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) {
    debugOutput("removeChildAt: index " + std::to_string(index) + " out of range");
    return nullptr;
  }
  return detachAt(index);
}

// The index must already be valid. Events go out before the unlinking, so handlers can still see
// the child under its parent.
DisplayObjectPtr DisplayObjectContainer::detachAt(int index) {
  const std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  DisplayObjectPtr child = children_[static_cast<size_t>(index)];
  Event removed(events::kRemoved, true);
  child->dispatchEvent(removed);
  if (stage() != nullptr) sendToSubtree(*child, events::kRemovedFromStage);
  // Handlers may have moved it meanwhile; take it from wherever it is now.
  if (child->parent_ == this) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // Once taken off its timeline, an instance belongs to code wherever it goes next.
    child->setTimelinePlacement(0, 0);
    child->setTimelineControlled(false);
  }
  return child;
}

// Emptiness is tested again each round, so children that handlers add meanwhile are taken out too.
void DisplayObjectContainer::removeChildren() {
  const std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  while (!children_.empty()) detachAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

// For "sign.bar.fill" the dots at 4 and 8 cut out sign, bar and fill, each looked up in the object
// found before. A missing name, or a middle object that is not a container, gives null.
DisplayObjectPtr DisplayObjectContainer::findByPath(const std::string& dottedPath) const {
  const DisplayObjectContainer* at = this;
  DisplayObjectPtr found;
  size_t start = 0;
  while (true) {
    if (at == nullptr) return nullptr;
    const size_t dot = dottedPath.find('.', start);
    found = at->getChildByName(dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (!found || dot == std::string::npos) return found;
    at = dynamic_cast<const DisplayObjectContainer*>(found.get());
    start = dot + 1;
  }
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

bool DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) {
    debugOutput("setChildIndex: the object is not a child here");
    return false;
  }
  // The index counts places after the child is taken out: in A B C D, moving A to 2 leaves B C D
  // and then gives B C A D.
  const int to = std::clamp(index, 0, numChildren() - 1);
  DisplayObjectPtr keep = children_[static_cast<size_t>(from)];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + to, keep);
  return true;
}

bool DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
  const int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) {
    debugOutput("swapChildren: not both are children here");
    return false;
  }
  std::swap(children_[static_cast<size_t>(ia)], children_[static_cast<size_t>(ib)]);
  return true;
}

// Climbs from the other object, so the cost follows its depth and not the size of this subtree;
// null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* other) const {
  for (const DisplayObject* o = other; o != nullptr; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

void DisplayObjectContainer::subtreeBounds(const Matrix& toSpace, BoundsAccumulator& acc) const {
  contentBounds(toSpace, acc);
  for (const auto& c : children_) {
    if (c->isMask()) continue;
    c->subtreeBounds(toSpace * c->matrix(), acc);
  }
}

// The place is just above the last timeline child of lower depth; children with span 0 are passed
// over. With children of depth 1, span 0 and depth 5, a new depth 3 gets index 1 and depth 7 gets
// index 3.
int DisplayObjectContainer::timelineInsertIndex(int depth) const {
  int index = 0;
  for (size_t i = 0; i < children_.size(); ++i) {
    const auto& c = children_[i];
    if (c->timelineSpan() != 0 && c->timelineDepth() < depth) index = static_cast<int>(i) + 1;
  }
  return index;
}

}  // namespace rt
