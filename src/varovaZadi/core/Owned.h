#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/display/Stage.h"

namespace varovaZadi {

class GameModule;
class OwnedList;

// One field of the game module that owns a screen, station or manager: empty
// until made, made only while empty, and torn down by `release`, which calls
// the object's destroy() and empties the field. Each field joins a list of
// its owner when it is declared, so whatever tears down a whole list (the
// end of a day, the end of the run) needs no list kept by hand.
class OwnedField {
 public:
  OwnedField(const OwnedField&) = delete;
  OwnedField& operator=(const OwnedField&) = delete;

  // The field's own name, for messages and for walks over every screen.
  const char* name() const { return name_; }
  virtual bool held() const = 0;
  virtual void release() = 0;
  // Makes the object with the plain values of the arguments its constructor
  // takes after the game module (false, 0, ""); nothing when one is held.
  virtual void makePlain() = 0;

 protected:
  OwnedField(OwnedList& list, const char* name);
  virtual ~OwnedField() = default;

  OwnedList& list_;

 private:
  const char* name_;
};

// How a list's object was reached, for whoever watches the list.
enum class OwnedReach { update, release };

// The fields of one kind (own screens, the day's objects), in the order they
// are declared.
class OwnedList {
 public:
  explicit OwnedList(GameModule& owner) : owner_(owner) {}
  OwnedList(const OwnedList&) = delete;
  OwnedList& operator=(const OwnedList&) = delete;

  GameModule& owner() const { return owner_; }
  const std::vector<OwnedField*>& fields() const { return fields_; }
  bool anyHeld() const {
    for (const OwnedField* field : fields_) {
      if (field->held()) return true;
    }
    return false;
  }
  // Called before an object of the list is made (the game module reads the
  // window's edges then, when nothing else stands).
  void beforeMake();
  // Releases every held object, in the order of declaration.
  void releaseAll() {
    for (OwnedField* field : fields_) field->release();
  }

  // Released objects are kept until the end of this stage's tick, so an
  // object may remove itself from inside its own handler. Without a stage
  // (a bare hub, or once the run is ending) they go at once.
  void releaseOn(rt::Stage* stage) { stage_ = stage; }
  rt::Stage* releaseStage() const { return stage_; }

  // Sees each object of the list reached: each update the day loop gives
  // it, and its release just before it is destroyed (out of its field by
  // then). The game watches nothing; a test watches the order they come in.
  using Watcher = std::function<void(OwnedReach, const OwnedField&)>;
  void watch(Watcher watcher) { watcher_ = std::move(watcher); }
  void reached(OwnedReach how, const OwnedField& field) const {
    if (watcher_) watcher_(how, field);
  }

 private:
  friend class OwnedField;
  GameModule& owner_;
  rt::Stage* stage_ = nullptr;
  Watcher watcher_;
  std::vector<OwnedField*> fields_;
};

inline OwnedField::OwnedField(OwnedList& list, const char* name) : list_(list), name_(name) {
  list.fields_.push_back(this);
}

// The field itself: `T` is made as T(gameModule, args...). It reads like the
// pointer it holds (`if (game.hud)`, `game.hud->clip`, `.get()`).
template <class T, class... Args>
class Owned final : public OwnedField {
 public:
  Owned(OwnedList& list, const char* name) : OwnedField(list, name) {}
  ~Owned() override = default;

  // The object held, made first when there is none.
  T& make(Args... args) {
    if (!object_) {
      list_.beforeMake();
      object_ = std::make_unique<T>(list_.owner(), std::move(args)...);
    }
    return *object_;
  }
  void release() override {
    if (!object_) return;
    // Out of the field first, so a destroy that asks for its own removal
    // again finds nothing to remove.
    std::unique_ptr<T> object = std::move(object_);
    list_.reached(OwnedReach::release, *this);
    object->destroy();
    if (rt::Stage* stage = list_.releaseStage()) stage->deferRelease(std::move(object));
  }
  void makePlain() override { make(Args{}...); }
  bool held() const override { return object_ != nullptr; }

  T* get() const { return object_.get(); }
  T* operator->() const { return object_.get(); }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const Owned& field, std::nullptr_t) { return field.object_ == nullptr; }

 private:
  std::unique_ptr<T> object_;
};

}  // namespace varovaZadi
