#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/EventDispatcher.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Perspective.h"
#include "runtime/display/PropertyBag.h"

namespace rt {

class DisplayObjectContainer;
class Stage;

enum class DisplayKind { Object, Container, Sprite, Clip, Shape, Text, Bitmap, Stage };

// A node of the display tree. Objects are held by shared_ptr: a parent owns
// its children, and the parent link is a plain back-reference that the parent
// clears when it lets go. Code may keep its own references to any object and
// move it between parents freely.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  virtual DisplayKind kind() const { return DisplayKind::Object; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // The library symbol this object was made from; empty for code-made objects.
  const std::string& symbolName() const { return symbolName_; }
  void setSymbolName(std::string s) { symbolName_ = std::move(s); }

  // Transform, in the parent's space. Rotation in degrees, clockwise.
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double s);
  void setRotation(double degrees);  // kept in -180..180
  // The local 2x3 matrix built from the values above.
  Matrix matrix() const;
  // Sets the values above from a matrix (without skew, which is dropped).
  void setMatrix(const Matrix& m);

  // Depth values for objects placed in depth; kept for code, not drawn.
  double z() const { return z_; }
  void setZ(double v) { z_ = v; }
  double rotationX() const { return rotationX_; }
  void setRotationX(double v) { rotationX_ = v; }
  double rotationY() const { return rotationY_; }
  void setRotationY(double v) { rotationY_ = v; }

  // A projection for what this object places in depth (none unless set).
  const std::optional<PerspectiveProjection>& perspectiveProjection() const { return perspective_; }
  void setPerspectiveProjection(std::optional<PerspectiveProjection> p) { perspective_ = p; }

  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
  const std::vector<DisplayFilter>& filters() const { return filters_; }
  void setFilters(std::vector<DisplayFilter> f) { filters_ = std::move(f); }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m) { blendMode_ = m; }
  // A hint that the subtree changes rarely and may be drawn from a cached picture.
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

  // Masking: the mask limits what this object shows (and where it can be
  // hit) and is not drawn itself. It may sit anywhere in the tree or nowhere.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  bool isMask() const { return maskedBy_ != nullptr; }

  // Pointer input. mouseEnabled: the object itself can be the target of
  // pointer events (shapes and bitmaps never are: hits on them go to their
  // parent). mouseChildren: its children can be targets (if not, hits on them
  // go to this object). An explicit hit area replaces the object's own
  // drawing for hits; it is tested where it stands, drawn or not.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }
  const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
  void setHitArea(std::shared_ptr<DisplayObject> area) { hitArea_ = std::move(area); }
  // Whether this kind of object can be a pointer target at all.
  virtual bool interactive() const { return true; }

  // For what plays the game from outside (scripts, tests). Whoever eases an
  // object along calls markMoving() on each tick it moves it; the object
  // counts as moving until a tick passes without a mark, so a motion cut
  // short never leaves it flagged. moving() also holds while an ancestor
  // moves. An object that receives presses and ignores them (a disabled
  // button) sets refusesPresses, and so does everything under it. Where
  // whether a press acts depends on what the game is doing (a rule of the
  // moment, such as a lesson that allows one thing only), a press gate asks
  // that rule whenever refusesPresses is read. It captures nothing that may
  // die before this object.
  void markMoving();
  bool moving();
  bool refusesPresses() const { return refusesPresses_ || (pressGate_ && !pressGate_()); }
  void setRefusesPresses(bool v) { refusesPresses_ = v; }
  void setPressGate(std::function<bool()> pressActs) { pressGate_ = std::move(pressActs); }

  PropertyBag& props() { return props_; }
  const PropertyBag& props() const { return props_; }

  // Tree links (non-owning).
  DisplayObjectContainer* parent() const { return parent_; }
  // The topmost ancestor (this object when it has no parent).
  DisplayObject* root();
  // The stage this object is on, or null.
  Stage* stage();
  bool onStage() { return stage() != nullptr; }
  // Takes this object out of its parent; false when it had none.
  bool removeFromParent();
  // A strong reference to this object; null for one not held by a shared_ptr.
  std::shared_ptr<DisplayObject> self() { return weak_from_this().lock(); }

  // Geometry. Bounds of this object and its subtree in `space`'s coordinates
  // (null: the root's; this: its own).
  Rect getBounds(const DisplayObject* space);
  // Size as shown in the parent's space; setting one scales to reach it.
  double width();
  double height();
  void setWidth(double w);
  void setHeight(double h);
  // The matrix from this object's space to the root's.
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Whether a point (in the root's space) lies on this object: its bounds,
  // or with `shapeFlag` its actual drawing.
  bool hitTestPoint(double x, double y, bool shapeFlag = false);
  bool hitTestObject(DisplayObject& other);
  // The pointer in this object's space.
  double mouseX();
  double mouseY();

  // Dragging, driven by the stage's pointer. `bounds` confines the origin, in
  // the parent's space. The grab offset is kept unless lockCenter.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();
  // The object under the pointer when the drag last moved or stopped (the dragged object excluded).
  DisplayObject* dropTarget() const;

  bool dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;

  // Own drawing, in own space: bounds into `acc` through `toSpace`, and hits.
  virtual void contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const;
  virtual bool hitContent(Point local) const;
  // Bounds of the whole subtree through `toSpace`.
  virtual void subtreeBounds(const Matrix& toSpace, BoundsAccumulator& acc) const;

  // The timeline that placed this object keeps moving it until code sets its
  // transform itself.
  bool timelineControlled() const { return timelineControlled_; }
  void setTimelineControlled(bool v) { timelineControlled_ = v; }
  // Timeline placement, used by the parent clip: its depth and span id.
  int timelineDepth() const { return timelineDepth_; }
  int timelineSpan() const { return timelineSpan_; }
  void setTimelinePlacement(int depth, int span) { timelineDepth_ = depth; timelineSpan_ = span; }
  // Sets the transform as the timeline does, without taking control from it.
  void applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha);

 protected:
  void listenerAdded(const std::shared_ptr<ListenerRecord>& rec) override;
  void listenerRemoved(const std::shared_ptr<ListenerRecord>& rec) override;
  void codeTouchedTransform() { timelineControlled_ = false; }
  void setInteractiveDefaults(bool mouseEnabled) { mouseEnabled_ = mouseEnabled; }

 private:
  Rect unscaledBounds() const;
  // Sends the event through the given ancestors (nearest first) instead of
  // the current ones: the stage uses it for a release whose press path broke.
  bool dispatchAlong(Event& event, const std::vector<DisplayObject*>& ancestors);
  friend class DisplayObjectContainer;
  friend class Stage;

  std::string name_;
  std::string symbolName_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  double z_ = 0, rotationX_ = 0, rotationY_ = 0;
  std::optional<PerspectiveProjection> perspective_;
  double alpha_ = 1;
  bool visible_ = true;
  ColorTransform colorTransform_;
  std::vector<DisplayFilter> filters_;
  BlendMode blendMode_ = BlendMode::Normal;
  bool cacheAsBitmap_ = false;
  std::shared_ptr<DisplayObject> mask_;
  DisplayObject* maskedBy_ = nullptr;
  bool mouseEnabled_ = true;
  bool mouseChildren_ = true;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
  std::shared_ptr<DisplayObject> hitArea_;
  bool refusesPresses_ = false;
  std::function<bool()> pressGate_;
  uint64_t movedOnTick_ = 0;  // the tick marked on, plus 1; 0 for never
  PropertyBag props_;
  DisplayObjectContainer* parent_ = nullptr;
  bool timelineControlled_ = false;
  int timelineDepth_ = 0;
  int timelineSpan_ = 0;
  std::weak_ptr<DisplayObject> dropTarget_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
