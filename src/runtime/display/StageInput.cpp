#include <algorithm>

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Utf8.h"
#include "runtime/platform/DebugOutput.h"

// Pointer routing, dragging and the keyboard for Stage.

namespace rt {

namespace {
struct Pick {
  bool hit = false;
  DisplayObject* target = nullptr;
};

// Whether a point falls on what an object and its subtree draw, visible or
// not: for masks and hit areas, which are not drawn as themselves.
bool coversPoint(DisplayObject& o, Point global) {
  if (o.hitContent(o.globalToLocal(global))) return true;
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
    for (const auto& child : c->children()) {
      if (coversPoint(*child, global)) return true;
    }
  }
  return false;
}

const std::vector<DisplayObjectPtr>& childrenOf(const DisplayObject& o) {
  return static_cast<const DisplayObjectContainer&>(o).children();
}

// Picking walks the tree from the stage down, so each object's matrix to the
// stage is its parent's times its own: asking every object for its own
// (a walk to the root, with a sine and cosine per step) made picking the
// larger part of a tick in which the pointer moved. A pick runs no code of
// the game, so the children are walked as they stand.
struct Walk {
  Point global;
  const DisplayObject* exclude;
  Point localIn(const Matrix& toStage) const { return toStage.inverted().apply(global); }
};

// Whether the object shows something at the point (visibility and masks honoured).
bool drawnAt(const DisplayObject& o, const Matrix& parentToStage, const Walk& w) {
  if (&o == w.exclude || !o.visible() || o.isMask()) return false;
  if (o.mask() && !coversPoint(*o.mask(), w.global)) return false;
  const Matrix toStage = parentToStage * o.matrix();
  if (o.hitContent(w.localIn(toStage))) return true;
  if (holdsChildren(o.kind())) {
    for (const auto& child : childrenOf(o)) {
      if (drawnAt(*child, toStage, w)) return true;
    }
  }
  return false;
}

// Only objects that take the pointer claim a hit. Drawing that is not an
// interactive object of its own (a shape child, or any child under
// mouseChildren = false) counts as its parent's; drawing whose owner does not
// take the pointer lets the hit through to what lies below.
Pick pick(DisplayObject& o, const Matrix& parentToStage, const Walk& w) {
  if (&o == w.exclude || !o.visible() || o.isMask()) return {};
  if (o.mask() && !coversPoint(*o.mask(), w.global)) return {};
  DisplayObject* self = o.interactive() && o.mouseEnabled() ? &o : nullptr;
  const Matrix toStage = parentToStage * o.matrix();
  if (holdsChildren(o.kind())) {
    const auto& kids = childrenOf(o);
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      DisplayObject& k = **it;
      if (!o.mouseChildren() || !k.interactive()) {
        // With an explicit hit area the children's drawing does not count for this object.
        if (self != nullptr && !o.hitArea() && drawnAt(k, toStage, w)) return {true, self};
        continue;
      }
      const Pick r = pick(k, toStage, w);
      if (r.hit) return r;
    }
  }
  if (self == nullptr) return {};
  if (o.hitArea()) return coversPoint(*o.hitArea(), w.global) ? Pick{true, self} : Pick{};
  if (o.hitContent(w.localIn(toStage))) return {true, self};
  return {};
}

// The object itself and its ancestors, nearest first, the stage excluded.
std::vector<std::shared_ptr<DisplayObject>> chain(DisplayObject* o) {
  std::vector<std::shared_ptr<DisplayObject>> out;
  for (DisplayObject* p = o; p != nullptr && p->kind() != DisplayKind::Stage; p = p->parent()) {
    if (auto s = p->weak_from_this().lock()) out.push_back(std::move(s));
  }
  return out;
}

// A button-mode clip with the frame labels "_up", "_over" and "_down" shows
// the pointer's state by itself.
void showButtonState(DisplayObject* o, const char* label) {
  auto* clip = dynamic_cast<Clip*>(o);
  if (clip != nullptr && clip->buttonMode() && clip->hasLabel("_up") && clip->hasLabel(label)) clip->gotoAndStop(label);
}

void showButtonStates(const std::vector<std::shared_ptr<DisplayObject>>& objects, const char* label) {
  for (const auto& o : objects) showButtonState(o.get(), label);
}

// Whether a pointer event of the type sent to the target would run any code.
bool anyoneHears(const DisplayObject* target, const char* type) {
  for (const DisplayObject* o = target; o != nullptr; o = o->parent()) {
    if (o->hasEventListener(type)) return true;
  }
  return false;
}

bool isInputField(DisplayObject* o) {
  auto* t = dynamic_cast<TextField*>(o);
  return t != nullptr && t->type() == TextFieldType::Input;
}
}  // namespace

DisplayObject* Stage::hitTarget(Point p, const DisplayObject* exclude) {
  const Walk walk{p, exclude};
  const Matrix toStage = concatenatedMatrix();
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    const Pick r = pick(**it, toStage, walk);
    if (r.hit) return r.target != nullptr ? r.target : this;
  }
  return this;
}

void Stage::pointerMove(double x, double y) { input_.push_back({InputEvent::Kind::Move, {x, y}, 0, 0, {}}); }
void Stage::pointerDown(double x, double y) { input_.push_back({InputEvent::Kind::Down, {x, y}, 0, 0, {}}); }
void Stage::pointerUp(double x, double y) { input_.push_back({InputEvent::Kind::Up, {x, y}, 0, 0, {}}); }
void Stage::keyDown(int keyCode, uint32_t charCode) { input_.push_back({InputEvent::Kind::KeyDown, {}, keyCode, charCode, {}}); }
void Stage::keyUp(int keyCode, uint32_t charCode) { input_.push_back({InputEvent::Kind::KeyUp, {}, keyCode, charCode, {}}); }
void Stage::textInput(const std::string& utf8) { input_.push_back({InputEvent::Kind::Text, {}, 0, 0, utf8}); }

void Stage::processInput(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Move: handleMove(e.point); break;
    case InputEvent::Kind::Down: handleDown(e.point); break;
    case InputEvent::Kind::Up: handleUp(e.point); break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
      std::shared_ptr<DisplayObject> target = focus_.lock();
      if (!target || target->stage() != this) target = weak_from_this().lock();
      DisplayObject* to = target ? target.get() : this;
      KeyEvent k(e.kind == InputEvent::Kind::KeyDown ? events::kKeyDown : events::kKeyUp, e.keyCode, e.charCode);
      to->dispatchEvent(k);
      // Characters arrive as text; only Backspace edits through the key itself.
      if (e.kind == InputEvent::Kind::KeyDown && e.keyCode == keys::kBackspace && isInputField(to)) {
        auto* field = static_cast<TextField*>(to);
        if (field->typeCharacter(keys::kBackspace)) {
          Event change(events::kChange, true);
          field->dispatchEvent(change);
        }
      }
      break;
    }
    case InputEvent::Kind::Text: {
      std::shared_ptr<DisplayObject> target = focus_.lock();
      if (!target || target->stage() != this || !isInputField(target.get())) break;
      auto* field = static_cast<TextField*>(target.get());
      bool changed = false;
      for (uint32_t cp : decodeUtf8(e.text)) changed = field->typeCharacter(cp) || changed;
      if (changed) {
        Event change(events::kChange, true);
        field->dispatchEvent(change);
      }
      break;
    }
  }
}

void Stage::dispatchPointer(DisplayObject* target, const char* type, Point p, DisplayObject* related) {
  if (target == nullptr) return;
  std::shared_ptr<DisplayObject> keep = target->weak_from_this().lock();
  PointerEvent e(type, true, p, pointerDown_);
  e.setRelatedObject(related);
  target->dispatchEvent(e);
}

DisplayObject* Stage::handleMove(Point p) {
  pointer_ = p;
  pointerShared() = p;
  updateDrag();
  DisplayObject* target = hitTarget(p);
  // A move nobody hears runs no code, so nothing under the pointer can have
  // changed since the pick: it stands for the rollover's too.
  const bool heard = anyoneHears(target, events::kMouseMove);
  dispatchPointer(target, events::kMouseMove, p);
  if (heard) {
    updateOver(p, hitTarget(p));
    return nullptr;
  }
  return updateOver(p, target) ? nullptr : target;
}

void Stage::handleDown(Point p) {
  DisplayObject* target = p != pointer_ ? handleMove(p) : nullptr;
  if (target == nullptr) target = hitTarget(p);
  pointerDown_ = true;
  pressed_ = target->weak_from_this();
  pressPath_.clear();
  for (const auto& o : chain(target)) pressPath_.push_back(o);
  if (isInputField(target)) {
    setFocus(target);
  } else if (focus() != nullptr) {
    setFocus(nullptr);
  }
  showButtonStates(chain(target), "_down");
  dispatchPointer(target, events::kMouseDown, p);
}

void Stage::handleUp(Point p) {
  DisplayObject* under = p != pointer_ ? handleMove(p) : nullptr;
  if (under == nullptr) under = hitTarget(p);
  pointerDown_ = false;
  std::shared_ptr<DisplayObject> target = under->weak_from_this().lock();
  std::shared_ptr<DisplayObject> pressed = pressed_.lock();
  pressed_.reset();
  DisplayObject* to = target ? target.get() : this;
  // A release over nothing goes to what was pressed, so it passes every
  // container above that (a drag's listener on the game's root hears it);
  // bubbling takes any release on to the stage.
  const bool onNothing = to == this;
  const bool pressedStands = pressed && pressed->stage() == this;
  if (onNothing && !pressedStands) {
    releaseAlongPressPath(p);
  } else {
    if (!onNothing) showButtonStates(chain(to), "_over");
    dispatchPointer(onNothing ? pressed.get() : to, events::kMouseUp, p);
    if (!onNothing && pressed.get() == to && pressedStands) dispatchPointer(to, events::kClick, p);
  }
  pressPath_.clear();
}

// The pressed object has left the stage (a panel refilled in its own press
// handler): the release goes along what still stands of the press's path, so
// the containers that heard the press, up to the stage's child, hear it too.
void Stage::releaseAlongPressPath(Point p) {
  std::vector<std::shared_ptr<DisplayObject>> standing;
  for (const auto& weak : pressPath_) {
    if (auto o = weak.lock(); o && o->stage() == this) standing.push_back(std::move(o));
  }
  if (standing.empty()) {
    dispatchPointer(this, events::kMouseUp, p);
    return;
  }
  std::vector<DisplayObject*> above;
  for (size_t i = 1; i < standing.size(); ++i) above.push_back(standing[i].get());
  above.push_back(this);
  PointerEvent e(events::kMouseUp, true, p, pointerDown_);
  standing.front()->dispatchAlong(e, above);
}

bool Stage::updateOver(Point p, DisplayObject* now) {
  if (now == this) now = nullptr;
  std::shared_ptr<DisplayObject> old = over_.lock();
  if (old.get() == now) return false;
  std::shared_ptr<DisplayObject> fresh = now != nullptr ? now->weak_from_this().lock() : nullptr;
  over_ = fresh;
  const auto oldChain = chain(old.get());
  const auto newChain = chain(fresh.get());
  auto inChain = [](const std::vector<std::shared_ptr<DisplayObject>>& c, const DisplayObject* o) {
    return std::any_of(c.begin(), c.end(), [o](const auto& x) { return x.get() == o; });
  };
  if (old) {
    dispatchPointer(old.get(), events::kMouseOut, p, fresh.get());
    for (const auto& o : oldChain) {
      if (inChain(newChain, o.get())) break;
      PointerEvent e(events::kRollOut, false, p, pointerDown_);
      e.setRelatedObject(fresh.get());
      showButtonState(o.get(), "_up");
      o->dispatchEvent(e);
    }
  }
  if (fresh) {
    dispatchPointer(fresh.get(), events::kMouseOver, p, old.get());
    std::vector<std::shared_ptr<DisplayObject>> entered;
    for (const auto& o : newChain) {
      if (inChain(oldChain, o.get())) break;
      entered.push_back(o);
    }
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
      PointerEvent e(events::kRollOver, false, p, pointerDown_);
      e.setRelatedObject(old.get());
      // Coming back onto a button still held down shows it pressed again.
      const std::shared_ptr<DisplayObject> pressedNow = pressed_.lock();
      const auto* container = dynamic_cast<DisplayObjectContainer*>(it->get());
      const bool held = pointerDown_ && pressedNow && container != nullptr && container->contains(pressedNow.get());
      showButtonState(it->get(), held ? "_down" : "_over");
      (*it)->dispatchEvent(e);
    }
  }
  return true;
}

bool Stage::wantsHandCursor() const {
  for (DisplayObject* o = over_.lock().get(); o != nullptr; o = o->parent()) {
    if (o->buttonMode() && o->useHandCursor()) return true;
  }
  return false;
}

DisplayObject* Stage::focus() const { return focus_.lock().get(); }

void Stage::setFocus(DisplayObject* object) {
  std::shared_ptr<DisplayObject> old = focus_.lock();
  if (old.get() == object) return;
  std::shared_ptr<DisplayObject> next = object != nullptr ? object->weak_from_this().lock() : nullptr;
  focus_ = next;
  if (old) {
    Event out(events::kFocusOut, true);
    old->dispatchEvent(out);
  }
  if (next) {
    Event in(events::kFocusIn, true);
    next->dispatchEvent(in);
  }
}

void Stage::startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds) {
  drag_.object = object.weak_from_this();
  drag_.bounds = bounds;
  drag_.offset = {0, 0};
  if (!lockCenter && object.parent() != nullptr) {
    const Point grab = object.parent()->globalToLocal(pointer_);
    drag_.offset = {object.x() - grab.x, object.y() - grab.y};
  }
  updateDrag();
}

void Stage::stopDrag() {
  if (auto o = drag_.object.lock()) o->dropTarget_ = hitTarget(pointer_, o.get())->weak_from_this();
  drag_ = {};
}

DisplayObject* Stage::dragged() const { return drag_.object.lock().get(); }

void Stage::updateDrag() {
  std::shared_ptr<DisplayObject> o = drag_.object.lock();
  if (!o) return;
  if (o->parent() == nullptr) return;
  const Point local = o->parent()->globalToLocal(pointer_);
  double x = local.x + drag_.offset.x, y = local.y + drag_.offset.y;
  if (drag_.bounds) {
    const Rect& b = *drag_.bounds;
    x = std::clamp(x, std::min(b.left(), b.right()), std::max(b.left(), b.right()));
    y = std::clamp(y, std::min(b.top(), b.bottom()), std::max(b.top(), b.bottom()));
  }
  o->setPosition(x, y);
  o->dropTarget_ = hitTarget(pointer_, o.get())->weak_from_this();
}

}  // namespace rt
