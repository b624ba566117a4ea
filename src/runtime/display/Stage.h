#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/StageFit.h"

namespace rt {

// The root of what is shown, sized in device pixels (1 unit = 1 pixel: the
// game scales its own container to fit). It runs the ticks:
//
//   0. between-ticks callbacks (timers are pumped here)
//   1. queued pointer and key input, in the order it came
//   2. every playing clip on the stage advances one frame and runs the
//      script of the frame it entered, in tree order (parents first)
//   3. per-frame ("enterFrame") handlers, in the order they were added
//   4. the render callback
//   5. objects parked with deferRelease are let go
//
// What takes part in steps 2 and 3 is fixed when the tick begins: clips and
// handlers that appear during a tick, in any step, first take part in the
// next one (a clip made by a press advances from the next tick on). A clip
// that a goto or a start by play() reaches during a tick sits out that tick's
// step 2, so the frame it was sent to is drawn before it plays on.
class Clip;

class Stage : public DisplayObjectContainer {
 public:
  explicit Stage(int width = 640, int height = 480);
  ~Stage() override;
  DisplayKind kind() const override { return DisplayKind::Stage; }

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Sends "resize" when the size changed.
  void setSize(int width, int height);
  // How the content fits this stage's pixels: what its root last said it
  // uses for the stage's present size, else the plain fit of that size. The
  // window and the script runner map design points through it.
  StageFit contentFit() const;
  void setContentFit(const StageFit& fit) { contentFit_ = fit; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  // "low", "medium", "high" or "best", read back in lower case; other words
  // are logged and ignored. Letter case does not matter on setting.
  const std::string& quality() const { return quality_; }
  bool setQuality(const std::string& word);
  // The window layer reports the application's state with these.
  void notifyActivate();
  void notifyDeactivate();
  bool active() const { return active_; }

  // Input, queued for step 1 of the next tick. Stage coordinates.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  // keyCode as the window layer gives it; charCode the character typed, if any.
  void keyDown(int keyCode, uint32_t charCode = 0);
  void keyUp(int keyCode, uint32_t charCode = 0);
  // Characters typed (UTF-8), delivered to the focused input field.
  void textInput(const std::string& utf8);
  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return pointerDown_; }
  // Whether the pointer is over a button-mode object (for the cursor).
  bool wantsHandCursor() const;

  // The topmost object that takes the pointer at a stage point (the stage
  // itself when nothing does), skipping `exclude` and its subtree.
  DisplayObject* hitTarget(Point stagePoint, const DisplayObject* exclude = nullptr);

  DisplayObject* focus() const;
  void setFocus(DisplayObject* object);

  // Dragging (DisplayObject::startDrag calls these).
  void startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> bounds);
  void stopDrag();
  DisplayObject* dragged() const;
  // The pointer as the last stage to receive input saw it (for mouseX/mouseY
  // of objects off any stage).
  static Point lastPointer();

  // One tick as described above.
  void tick();
  uint64_t tickCount() const { return ticks_; }
  void setRenderCallback(std::function<void(Stage&)> render) { render_ = std::move(render); }
  using CallbackId = uint64_t;
  CallbackId addBetweenTicksCallback(std::function<void()> fn);
  void removeBetweenTicksCallback(CallbackId id);

  // Keeps an object alive until the end of the tick: for code destroying
  // an object (or the owner of the handler running now) from inside its own handler.
  void deferRelease(std::shared_ptr<void> object);
  template <class T, class D>
  void deferRelease(std::unique_ptr<T, D> object) {
    deferRelease(std::shared_ptr<void>(std::move(object)));
  }

  // Called by DisplayObject::stage(): the one stage object per tree.
  static Stage* fromObject(DisplayObject* root);

 private:
  struct InputEvent {
    enum class Kind { Move, Down, Up, KeyDown, KeyUp, Text } kind;
    Point point;
    int keyCode = 0;
    uint32_t charCode = 0;
    std::string text;
  };
  static Point& pointerShared();
  void processInput(const InputEvent& e);
  // The object under the pointer, when no code has run since it was picked;
  // null when something may have changed under it since.
  DisplayObject* handleMove(Point p);
  void handleDown(Point p);
  void handleUp(Point p);
  // Sends the over/out and roll events for the object now under the
  // pointer; whether it did (and so ran the game's code).
  bool updateOver(Point p, DisplayObject* now);
  void updateDrag();
  void dispatchPointer(DisplayObject* target, const char* type, Point p, DisplayObject* related = nullptr);
  void releaseAlongPressPath(Point p);
  // The clips playing as the tick begins, in tree order.
  std::vector<std::weak_ptr<Clip>> clipsOnStage();
  void advanceClips(const std::vector<std::weak_ptr<Clip>>& clips);

  int width_;
  int height_;
  std::optional<StageFit> contentFit_;
  double frameRate_ = 30;
  std::string quality_ = "high";
  bool active_ = true;
  std::deque<InputEvent> input_;
  Point pointer_;
  bool pointerDown_ = false;
  std::weak_ptr<DisplayObject> pressed_;
  // What the press went through: the pressed object and its ancestors as they
  // were, nearest first, the stage excluded.
  std::vector<std::weak_ptr<DisplayObject>> pressPath_;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<DisplayObject> focus_;
  struct Drag {
    std::weak_ptr<DisplayObject> object;
    Point offset;
    std::optional<Rect> bounds;
  };
  Drag drag_;
  std::function<void(Stage&)> render_;
  std::vector<std::pair<CallbackId, std::function<void()>>> betweenTicks_;
  CallbackId nextCallbackId_ = 1;
  std::vector<std::shared_ptr<void>> deferred_;
  uint64_t ticks_ = 0;
  size_t lastClipCount_ = 0;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
