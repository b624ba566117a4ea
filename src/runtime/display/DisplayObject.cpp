/*
 * Keeps an object's position, scale, rotation and alpha as separate values and builds a matrix
 * from them when needed. Coordinates, bounds and hit tests go through the matrices multiplied up
 * the parent chain. The stage is found by climbing to the root, so moving marks and dragging work
 * only for objects attached to one. Events travel along a list of ancestors collected before the
 * first listener runs.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FrameHandlerRegistry.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90 and -180
// becomes 180. Infinite or NaN input becomes 0.
double normaliseDegrees(double d) {
  if (!std::isfinite(d)) return 0;
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // The mask may outlive this object and holds a plain pointer back to it, which would otherwise
  // dangle.
  if (mask_) mask_->maskedBy_ = nullptr;
}

void DisplayObject::setX(double v) { x_ = v; codeTouchedTransform(); }
void DisplayObject::setY(double v) { y_ = v; codeTouchedTransform(); }
void DisplayObject::setPosition(double x, double y) { x_ = x; y_ = y; codeTouchedTransform(); }
void DisplayObject::setScaleX(double v) { scaleX_ = v; codeTouchedTransform(); }
void DisplayObject::setScaleY(double v) { scaleY_ = v; codeTouchedTransform(); }
void DisplayObject::setScale(double s) { scaleX_ = scaleY_ = s; codeTouchedTransform(); }
void DisplayObject::setRotation(double degrees) { rotation_ = normaliseDegrees(degrees); codeTouchedTransform(); }
void DisplayObject::setAlpha(double a) { alpha_ = a; codeTouchedTransform(); }

// Writes the fields directly instead of using the setters, so codeTouchedTransform is not called.
// Clip::syncPlacements relies on this to go on moving objects that the timeline still controls.
void DisplayObject::applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha) {
  x_ = x;
  y_ = y;
  scaleX_ = sx;
  scaleY_ = sy;
  rotation_ = normaliseDegrees(rot);
  alpha_ = alpha;
}

Matrix DisplayObject::matrix() const { return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_); }

// Splits the matrix into scale and rotation; skew cannot be kept. A reflection always ends up in
// scaleY: a = -1, d = 1 becomes scaleX 1, scaleY -1 and rotation 180, which is the same mapping.
void DisplayObject::setMatrix(const Matrix& m) {
  x_ = m.tx;
  y_ = m.ty;
  scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
  const double sy = std::sqrt(m.c * m.c + m.d * m.d);
  scaleY_ = m.determinant() < 0 ? -sy : sy;
  rotation_ = scaleX_ > 0 ? normaliseDegrees(std::atan2(m.b, m.a) * 180 / kPi) : 0;
  codeTouchedTransform();
}

// Keeps masks one to one: the old mask is released first, and a mask already serving another
// object is taken away from it. Null removes the mask.
void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask.get() == this) {
    debugOutput("setMask: an object cannot mask itself");
    return;
  }
  if (mask_) mask_->maskedBy_ = nullptr;
  mask_ = std::move(mask);
  if (mask_) {
    if (mask_->maskedBy_ != nullptr && mask_->maskedBy_ != this) mask_->maskedBy_->mask_.reset();
    mask_->maskedBy_ = this;
  }
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o;
}

Stage* DisplayObject::stage() { return Stage::fromObject(root()); }

// The mark lapses when the tick count moves on: made at tick 7 it stores 8, while at tick 8
// moving() looks for 9. Off the stage nothing is recorded.
void DisplayObject::markMoving() {
  if (Stage* s = stage()) movedOnTick_ = s->tickCount() + 1;
}

bool DisplayObject::moving() {
  Stage* s = stage();
  if (!s) return false;
  // A marked ancestor counts too, since it carries this object along.
  for (DisplayObject* o = this; o; o = o->parent()) {
    if (o->movedOnTick_ == s->tickCount() + 1) return true;
  }
  return false;
}

bool DisplayObject::removeFromParent() {
  if (parent_ == nullptr) return false;
  return parent_->removeChild(this) != nullptr;
}

// The object's own matrix applies first, then each parent's. A child at x 5 in a parent at x 10
// with scale 2 has its origin at 20.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_) m = p->matrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

// A null space means global coordinates, and the object itself means its own untransformed space.
// Any other space is reached by way of global coordinates.
Rect DisplayObject::getBounds(const DisplayObject* space) {
  Matrix toSpace;
  if (space != this) {
    toSpace = concatenatedMatrix();
    if (space != nullptr) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  }
  BoundsAccumulator acc;
  subtreeBounds(toSpace, acc);
  if (acc.empty()) {
    // Without content the result is a zero-sized rectangle at the object's origin.
    const Point o = toSpace.apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return acc.rect();
}

// Measured in the parent's space, so rotation counts: a 100 by 50 box turned by 90 degrees is 50
// wide.
double DisplayObject::width() {
  BoundsAccumulator acc;
  subtreeBounds(matrix(), acc);
  return acc.rect().width;
}

double DisplayObject::height() {
  BoundsAccumulator acc;
  subtreeBounds(matrix(), acc);
  return acc.rect().height;
}

// The size before scaling (turned as the object is), for the width and height setters.
Rect DisplayObject::unscaledBounds() const {
  BoundsAccumulator acc;
  subtreeBounds(Matrix::fromTransform(0, 0, 1, 1, rotation_), acc);
  return acc.rect();
}

void DisplayObject::setWidth(double w) {
  const double natural = unscaledBounds().width;
  // The sign of the scale is kept, so a mirrored object stays mirrored: natural width 50, scaleX
  // -1 and w 100 give -2. With no natural width the scale is left alone.
  if (natural > 0) setScaleX((scaleX_ < 0 ? -w : w) / natural);
}

void DisplayObject::setHeight(double h) {
  const double natural = unscaledBounds().height;
  if (natural > 0) setScaleY((scaleY_ < 0 ? -h : h) / natural);
}

namespace {
// A hidden object rules out its whole subtree, and children that serve as masks do not count as
// content.
bool shapeHit(DisplayObject& o, Point global) {
  if (!o.visible()) return false;
  if (o.hitContent(o.globalToLocal(global))) return true;
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
    for (const auto& child : c->children()) {
      if (!child->isMask() && shapeHit(*child, global)) return true;
    }
  }
  return false;
}
}  // namespace

// Takes global coordinates. Without shapeFlag only the bounding box is tested; with it, the point
// must hit the mask, if there is one, as well as the content.
bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) {
  if (!shapeFlag) return getBounds(nullptr).contains({x, y});
  if (mask_ && !shapeHit(*mask_, {x, y})) return false;
  return shapeHit(*this, {x, y});
}

bool DisplayObject::hitTestObject(DisplayObject& other) {
  const Rect a = getBounds(nullptr);
  const Rect b = other.getBounds(nullptr);
  // Compares global boxes, not shapes. Touching edges count: 0 to 10 meets 10 to 20.
  return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

double DisplayObject::mouseX() { return globalToLocal(Stage::lastPointer()).x; }
double DisplayObject::mouseY() { return globalToLocal(Stage::lastPointer()).y; }

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  Stage* s = stage();
  if (s == nullptr) {
    debugOutput("startDrag: the object is not on the stage");
    return;
  }
  s->startDrag(*this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
  // Another object's drag is left running.
  if (Stage* s = stage(); s != nullptr && s->dragged() == this) s->stopDrag();
}

// Only a weak reference is held, so the result is null once the target is gone and the pointer
// should not be stored.
DisplayObject* DisplayObject::dropTarget() const { return dropTarget_.lock().get(); }

bool DisplayObject::dispatchEvent(Event& event) {
  std::vector<DisplayObject*> ancestors;
  // Nearest parent first and root last, the order dispatchAlong expects.
  for (DisplayObject* p = parent_; p != nullptr; p = p->parent_) ancestors.push_back(p);
  return dispatchAlong(event, ancestors);
}

bool DisplayObject::dispatchAlong(Event& event, const std::vector<DisplayObject*>& ancestors) {
  // The path is fixed before any listener runs and held strongly, so
  // handlers may re-parent or drop anything on it.
  std::vector<std::shared_ptr<DisplayObject>> keep;
  for (DisplayObject* p : ancestors) {
    // An object not owned by a shared_ptr gives an empty lock and is not held, so its owner must
    // keep it alive.
    if (auto s = p->weak_from_this().lock()) keep.push_back(std::move(s));
  }
  std::shared_ptr<DisplayObject> self = weak_from_this().lock();
  event.beginDispatch(this);
  // Capturing runs from the root down, hence the reverse walk; bubbling below runs back up. A stop
  // takes effect before the next object on the path.
  for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped(); ++it) {
    (*it)->invokeListeners(event, EventPhase::Capturing);
  }
  if (!event.propagationStopped()) invokeListeners(event, EventPhase::AtTarget);
  if (event.bubbles()) {
    for (auto it = ancestors.begin(); it != ancestors.end() && !event.propagationStopped(); ++it) {
      (*it)->invokeListeners(event, EventPhase::Bubbling);
    }
  }
  event.finishDispatch();
  // False tells the caller that a listener prevented the default action.
  return !event.isDefaultPrevented();
}

// By default an object has no extent and cannot be hit; subclasses with content override these.
void DisplayObject::contentBounds(const Matrix&, BoundsAccumulator&) const {}
bool DisplayObject::hitContent(Point) const { return false; }
void DisplayObject::subtreeBounds(const Matrix& toSpace, BoundsAccumulator& acc) const { contentBounds(toSpace, acc); }

void DisplayObject::listenerAdded(const std::shared_ptr<ListenerRecord>& rec) {
  // Only enter-frame listeners go to the shared registry.
  if (rec->type == events::kEnterFrame) FrameHandlerRegistry::instance().add(this, rec);
}

void DisplayObject::listenerRemoved(const std::shared_ptr<ListenerRecord>&) {
  // The registry drops removed records itself on its next run.
}

}  // namespace rt
