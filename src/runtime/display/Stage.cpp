#include "runtime/display/Stage.h"

#include <algorithm>
#include <cctype>

#include "runtime/display/Clip.h"
#include "runtime/display/FrameHandlerRegistry.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
// Only the clips playing as the tick begins: one that is started during the
// tick sits it out anyway (see Clip::advance), and most clips stand still.
void collectClips(const DisplayObjectContainer& parent, std::vector<std::weak_ptr<Clip>>& out) {
  for (const DisplayObjectPtr& child : parent.children()) {
    const DisplayKind kind = child->kind();
    if (kind == DisplayKind::Clip && static_cast<const Clip&>(*child).isPlaying())
      out.emplace_back(std::static_pointer_cast<Clip>(child));
    if (holdsChildren(kind)) collectClips(static_cast<const DisplayObjectContainer&>(*child), out);
  }
}
}  // namespace

Stage::Stage(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

Stage::~Stage() = default;

Stage* Stage::fromObject(DisplayObject* root) {
  return root != nullptr && root->kind() == DisplayKind::Stage ? static_cast<Stage*>(root) : nullptr;
}

Point& Stage::pointerShared() {
  static Point p;
  return p;
}

Point Stage::lastPointer() { return pointerShared(); }

void Stage::setSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Event e(events::kResize);
  dispatchEvent(e);
}

StageFit Stage::contentFit() const {
  // A fit for another size is stale: the root has not heard of the resize.
  if (contentFit_ && contentFit_->screenWidth == width_ && contentFit_->screenHeight == height_) return *contentFit_;
  return StageFit::forScreen(width_, height_);
}

void Stage::setFrameRate(double fps) {
  if (!(fps > 0) || fps > 1000) {
    debugOutput("Stage: ignoring frame rate " + std::to_string(fps));
    return;
  }
  frameRate_ = fps;
}

bool Stage::setQuality(const std::string& word) {
  std::string lower;
  for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower != "low" && lower != "medium" && lower != "high" && lower != "best") {
    debugOutput("Stage: unknown quality \"" + word + "\"");
    return false;
  }
  quality_ = lower;
  return true;
}

void Stage::notifyActivate() {
  active_ = true;
  Event e(events::kActivate);
  dispatchEvent(e);
}

void Stage::notifyDeactivate() {
  active_ = false;
  Event e(events::kDeactivate);
  dispatchEvent(e);
}

Stage::CallbackId Stage::addBetweenTicksCallback(std::function<void()> fn) {
  const CallbackId id = nextCallbackId_++;
  betweenTicks_.emplace_back(id, std::move(fn));
  return id;
}

void Stage::removeBetweenTicksCallback(CallbackId id) {
  std::erase_if(betweenTicks_, [id](const auto& e) { return e.first == id; });
}

void Stage::deferRelease(std::shared_ptr<void> object) {
  if (object) deferred_.push_back(std::move(object));
}

std::vector<std::weak_ptr<Clip>> Stage::clipsOnStage() {
  std::vector<std::weak_ptr<Clip>> clips;
  clips.reserve(lastClipCount_);
  collectClips(*this, clips);
  lastClipCount_ = clips.size();
  return clips;
}

void Stage::advanceClips(const std::vector<std::weak_ptr<Clip>>& clips) {
  for (const auto& weak : clips) {
    auto clip = weak.lock();
    // A clip taken off the stage earlier in this step no longer plays here.
    // A stopped one would not move anyway, and most are: asked first, it
    // spares the walk up to the stage.
    if (clip && clip->isPlaying() && clip->stage() == this) clip->advance();
  }
}

void Stage::tick() {
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  ++ticks_;
  Clip::beginTick();
  const auto clips = clipsOnStage();
  const auto handlers = FrameHandlerRegistry::instance().snapshot();
  const auto callbacks = betweenTicks_;
  for (const auto& [id, fn] : callbacks) {
    const CallbackId cid = id;
    if (std::any_of(betweenTicks_.begin(), betweenTicks_.end(), [cid](const auto& e) { return e.first == cid; })) fn();
  }
  // Input queued while this step runs waits for the next tick.
  for (size_t n = input_.size(); n > 0 && !input_.empty(); --n) {
    const InputEvent e = input_.front();
    input_.pop_front();
    processInput(e);
  }
  advanceClips(clips);
  FrameHandlerRegistry::run(handlers);
  if (render_) render_(*this);
  // Released last, after every handler of the tick has returned.
  std::vector<std::shared_ptr<void>> release;
  release.swap(deferred_);
  release.clear();
  Clip::endTick();
}

}  // namespace rt
