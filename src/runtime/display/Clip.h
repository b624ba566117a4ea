#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolDef.h"

namespace rt {

class SymbolLibrary;

// A timeline clip: an instance of a library symbol with numbered frames
// (from 1), labels and a playhead.
//
// The rules, which the game's frame counts rely on:
// - A frame's script runs each time the clip comes to show that frame, by
//   playing into it or by a goto landing there; a goto runs only the target
//   frame's script, never those of frames skipped. A goto to the frame
//   already shown runs its script again (its timeline children stay as they
//   are), except from that frame's own script.
// - A goto inside a frame script takes effect at once, in the same tick.
// - A clip that a goto, play() on a stopped clip or a new definition reaches
//   while a tick runs sits out that tick's advance: the frame it was sent to
//   is the one drawn, and it plays on from the next tick, whoever sent it.
// - Playing past the last frame goes to frame 1; a one-frame clip that
//   plays stays where it is and runs nothing.
// - Timeline instances: one whose span covers the new frame and was already
//   there is the same object (keeping whatever code put into it); one whose
//   span begins is made fresh; one whose span ended is removed.
// - A new clip shows frame 1 and has run frame 1's script once it is made.
// - Code scripts (addFrameScript or classes registered for the symbol)
//   replace the data file's script on the same frame.
class Clip : public Sprite {
 public:
  Clip();
  ~Clip() override;
  DisplayKind kind() const override { return DisplayKind::Clip; }

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const;
  // The last label at or before the current frame ("" if none).
  std::string currentLabel() const;
  // The label placed exactly on the current frame ("" if none).
  std::string currentFrameLabel() const;
  const std::vector<std::pair<int, std::string>>& labels() const;
  bool hasLabel(const std::string& label) const { return frameOfLabel(label) != 0; }
  int frameOfLabel(const std::string& label) const;
  bool isPlaying() const { return playing_; }

  void play();
  void stop() { playing_ = false; }
  // Frames are clamped to 1..totalFrames. A missing label is logged and
  // changes nothing; the result tells the caller, who may ignore it.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  bool gotoAndPlay(const std::string& label);
  bool gotoAndStop(const std::string& label);
  void nextFrame();  // stops; at the last frame only stops
  void prevFrame();  // stops; at frame 1 only stops

  // Code for a frame of this instance; replaces any earlier one for that frame.
  void addFrameScript(int frame, std::function<void()> script);
  bool addFrameScript(const std::string& label, std::function<void()> script);
  void removeFrameScript(int frame);

  // Moves the playhead one frame if playing and not sent anywhere earlier in
  // this tick (the stage calls it once a tick).
  void advance();
  // The stage brackets each tick with these, so that a clip knows whether a
  // goto reaches it during a tick. Ticks of one stage at a time.
  static void beginTick();
  static void endTick();

  const SymbolDefPtr& definition() const { return def_; }
  // Makes this clip an instance of `def`, showing frame 1 (its script not run yet).
  void setDefinition(SymbolDefPtr def, SymbolLibrary* library);
  // Runs frame 1's script: the library calls it once the clip is made.
  void enterFirstFrame();
  // For classes registered for a symbol: called after frame 1's instances
  // exist and before frame 1's script runs. Find children and add frame scripts here.
  virtual void constructed() {}

 private:
  void goTo(int frame, bool play);
  void markReached();
  void showFrame(int frame);
  void runScript(int frame);
  void runActions(const std::vector<FrameAction>& actions);
  void syncPlacements(int frame);

  SymbolDefPtr def_;
  SymbolLibrary* library_ = nullptr;
  int currentFrame_ = 1;
  bool playing_ = true;
  int scriptDepth_ = 0;
  // The frame whose script runs now, innermost (0: none).
  int runningFrame_ = 0;
  // The tick in which a goto or a start last reached this clip (0: outside any tick).
  uint64_t reachedInTick_ = 0;
  std::map<int, std::function<void()>> codeScripts_;
  // The objects standing for each span now present, by span id.
  std::map<int, std::weak_ptr<DisplayObject>> spans_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace rt
