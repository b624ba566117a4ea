#include "runtime/display/Clip.h"

#include <algorithm>

#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
// Frame scripts that keep sending each other elsewhere are cut off here.
constexpr int kMaxScriptNesting = 32;

// The tick now running (0 between ticks); ticks are numbered from 1.
uint64_t gTickNow = 0;
uint64_t gTicksBegun = 0;

const std::vector<std::pair<int, std::string>>& noLabels() {
  static const std::vector<std::pair<int, std::string>> none;
  return none;
}
}  // namespace

Clip::Clip() = default;
Clip::~Clip() = default;

int Clip::totalFrames() const { return def_ ? std::max(1, def_->totalFrames) : 1; }

std::string Clip::currentLabel() const { return def_ ? def_->labelAt(currentFrame_) : std::string(); }

std::string Clip::currentFrameLabel() const {
  if (!def_) return {};
  for (const auto& [f, name] : def_->labels) {
    if (f == currentFrame_) return name;
  }
  return {};
}

const std::vector<std::pair<int, std::string>>& Clip::labels() const { return def_ ? def_->labels : noLabels(); }

int Clip::frameOfLabel(const std::string& label) const { return def_ ? def_->frameOfLabel(label) : 0; }

void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(int frame) { goTo(frame, false); }

bool Clip::gotoAndPlay(const std::string& label) {
  const int f = frameOfLabel(label);
  if (f == 0) {
    debugOutput("gotoAndPlay: no label \"" + label + "\" in " + (symbolName().empty() ? name() : symbolName()));
    return false;
  }
  goTo(f, true);
  return true;
}

bool Clip::gotoAndStop(const std::string& label) {
  const int f = frameOfLabel(label);
  if (f == 0) {
    debugOutput("gotoAndStop: no label \"" + label + "\" in " + (symbolName().empty() ? name() : symbolName()));
    return false;
  }
  goTo(f, false);
  return true;
}

// At either end there is no frame to step to, so these only stop.
void Clip::nextFrame() {
  if (currentFrame_ < totalFrames()) goTo(currentFrame_ + 1, false); else stop();
}
void Clip::prevFrame() {
  if (currentFrame_ > 1) goTo(currentFrame_ - 1, false); else stop();
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (script) {
    codeScripts_[frame] = std::move(script);
  } else {
    codeScripts_.erase(frame);
  }
}

bool Clip::addFrameScript(const std::string& label, std::function<void()> script) {
  const int f = frameOfLabel(label);
  if (f == 0) {
    debugOutput("addFrameScript: no label \"" + label + "\" in " + symbolName());
    return false;
  }
  addFrameScript(f, std::move(script));
  return true;
}

void Clip::removeFrameScript(int frame) { codeScripts_.erase(frame); }

void Clip::beginTick() { gTickNow = ++gTicksBegun; }
void Clip::endTick() { gTickNow = 0; }

void Clip::markReached() { reachedInTick_ = gTickNow; }

void Clip::play() {
  if (!playing_) markReached();
  playing_ = true;
}

void Clip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, totalFrames());
  playing_ = play;
  markReached();
  if (frame == currentFrame_) {
    // A frame's own script sending the clip to that frame ("stop here") has
    // already run; anyone else re-applies the frame, whose children stay.
    if (runningFrame_ == frame) return;
  } else {
    showFrame(frame);
  }
  runScript(frame);
}

void Clip::advance() {
  if (!playing_) return;
  // Sent somewhere earlier in this tick: that frame is drawn first.
  if (gTickNow != 0 && reachedInTick_ == gTickNow) return;
  const int total = totalFrames();
  if (total <= 1) return;
  const int next = currentFrame_ >= total ? 1 : currentFrame_ + 1;
  showFrame(next);
  runScript(next);
}

void Clip::setDefinition(SymbolDefPtr def, SymbolLibrary* library) {
  // Timeline children of a previous definition go with it.
  for (auto& [span, weak] : spans_) {
    if (auto obj = weak.lock(); obj && obj->parent() == this) removeChild(obj.get());
  }
  spans_.clear();
  def_ = std::move(def);
  library_ = library;
  currentFrame_ = 1;
  playing_ = def_ ? !def_->startStopped : true;
  // As a goto: frame 1 is the frame this tick draws, whether the clip was
  // playing (and so walked by the tick) or not.
  markReached();
  if (def_ && def_->shape) graphics().setContent(def_->shape);
  syncPlacements(1);
}

void Clip::enterFirstFrame() { runScript(currentFrame_); }

void Clip::showFrame(int frame) {
  currentFrame_ = frame;
  syncPlacements(frame);
}

void Clip::syncPlacements(int frame) {
  if (!def_ || library_ == nullptr) return;
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  const SymbolDefPtr def = def_;
  // Spans that ended go first, so a new span at the same depth takes the place.
  for (const TimelinePlacement& p : def->placements) {
    const bool inSpan = frame >= p.firstFrame && frame <= p.lastFrame;
    auto it = spans_.find(p.span);
    if (inSpan || it == spans_.end()) continue;
    auto obj = it->second.lock();
    spans_.erase(it);
    if (obj && obj->parent() == this) removeChild(obj.get());
  }
  std::vector<std::pair<const TimelinePlacement*, DisplayObjectPtr>> fresh;
  for (const TimelinePlacement& p : def->placements) {
    if (frame < p.firstFrame || frame > p.lastFrame) continue;
    auto it = spans_.find(p.span);
    if (it != spans_.end()) {
      auto obj = it->second.lock();
      // Objects code took elsewhere, or moved itself, are no longer the timeline's.
      if (obj && obj->parent() == this && obj->timelineControlled()) {
        const TimelineKey k = p.keyAt(frame);
        obj->applyTimelineTransform(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
      }
      continue;
    }
    DisplayObjectPtr obj = library_->createNested(p, frame);
    spans_[p.span] = obj;
    if (!obj) continue;
    obj->setTimelinePlacement(p.depth, p.span);
    obj->setTimelineControlled(true);
    addChildAt(obj, timelineInsertIndex(p.depth));
    fresh.emplace_back(&p, obj);
  }
  for (auto& [p, obj] : fresh) {
    if (p->mask.empty()) continue;
    if (auto m = getChildByName(p->mask)) {
      obj->setMask(m);
    } else {
      debugOutput("timeline: no mask \"" + p->mask + "\" in " + symbolName());
    }
  }
  for (auto& [p, obj] : fresh) {
    if (auto* c = dynamic_cast<Clip*>(obj.get()); c != nullptr && obj->parent() == this) c->enterFirstFrame();
  }
}

void Clip::runScript(int frame) {
  if (scriptDepth_ >= kMaxScriptNesting) {
    debugOutput("frame scripts of " + symbolName() + " keep jumping; stopped at frame " + std::to_string(frame));
    return;
  }
  // The script may drop the last reference to this clip, or replace itself.
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  ++scriptDepth_;
  const int outerFrame = runningFrame_;
  runningFrame_ = frame;
  if (auto it = codeScripts_.find(frame); it != codeScripts_.end()) {
    const std::function<void()> script = it->second;
    script();
  } else if (def_) {
    if (auto s = def_->scripts.find(frame); s != def_->scripts.end()) {
      const SymbolDefPtr hold = def_;
      runActions(s->second);
    }
  }
  runningFrame_ = outerFrame;
  --scriptDepth_;
}

void Clip::runActions(const std::vector<FrameAction>& actions) {
  for (const FrameAction& a : actions) {
    switch (a.op) {
      case FrameAction::Op::Stop: stop(); break;
      case FrameAction::Op::Play: play(); break;
      case FrameAction::Op::NextFrame: nextFrame(); break;
      case FrameAction::Op::PrevFrame: prevFrame(); break;
      case FrameAction::Op::GotoAndStop:
        if (a.label.empty()) gotoAndStop(a.frame); else gotoAndStop(a.label);
        break;
      case FrameAction::Op::GotoAndPlay:
        if (a.label.empty()) gotoAndPlay(a.frame); else gotoAndPlay(a.label);
        break;
      case FrameAction::Op::Dispatch: {
        Event e(a.label, true);
        dispatchEvent(e);
        break;
      }
    }
  }
}

}  // namespace rt
