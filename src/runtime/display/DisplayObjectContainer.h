#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A display object with children, drawn in order (index 0 behind all).
// Failures (removing a stranger, an index out of range, adding an ancestor)
// are logged and reported by the result; nothing is thrown.
class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer() = default;
  // Children that outlive their parent (code holds them) are left parentless.
  ~DisplayObjectContainer() override;
  DisplayKind kind() const override { return DisplayKind::Container; }

  // Adds on top, or at `index` (0 = behind all). A child of another parent
  // moves here; a child of this one moves to the new place. Returns the child,
  // or null when it cannot be added (null, this object, or an ancestor of it).
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  // Returns the removed child, or null when it was not a child here.
  DisplayObjectPtr removeChild(DisplayObject* child);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObjectPtr getChildAt(int index) const;
  // The first child with this instance name, or null.
  DisplayObjectPtr getChildByName(const std::string& name) const;
  // Nested look-up by instance names separated by dots ("sign.bar.fill").
  DisplayObjectPtr findByPath(const std::string& dottedPath) const;
  // Index of a child, -1 when it is not one.
  int getChildIndex(const DisplayObject* child) const;
  bool setChildIndex(DisplayObject* child, int index);
  bool swapChildren(DisplayObject* a, DisplayObject* b);
  void bringToFront(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }
  void sendToBack(DisplayObject* child) { setChildIndex(child, 0); }
  // True for this object itself and every descendant.
  bool contains(const DisplayObject* other) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // Typed look-ups: null when absent or of another kind.
  template <class T>
  std::shared_ptr<T> child(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  template <class T>
  std::shared_ptr<T> find(const std::string& dottedPath) const {
    return std::dynamic_pointer_cast<T>(findByPath(dottedPath));
  }

  void subtreeBounds(const Matrix& toSpace, BoundsAccumulator& acc) const override;

 protected:
  // Where a timeline child of this depth goes among the children.
  int timelineInsertIndex(int depth) const;

 private:
  void attach(const DisplayObjectPtr& child, int index);
  DisplayObjectPtr detachAt(int index);

  std::vector<DisplayObjectPtr> children_;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

// Whether an object of this kind is a container. Walks over every object of
// a tick go by the kind tag: a cast per object costs more than the rest of
// an idle tick.
inline bool holdsChildren(DisplayKind kind) {
  return kind == DisplayKind::Container || kind == DisplayKind::Sprite || kind == DisplayKind::Clip ||
         kind == DisplayKind::Stage;
}

// Whether the object draws something of its own under any children (a
// sprite with a drawing), so that its children alone are not all of it.
bool drawsOwnContent(const DisplayObject& object);

}  // namespace rt
