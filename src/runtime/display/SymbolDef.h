#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"

namespace rt {

class Clip;

// The transform of a timeline instance at one keyframe. With `tween` the
// values move linearly from here to the next keyframe of the same span.
struct TimelineKey {
  int frame = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool tween = false;
};

struct SymbolDef;

// One instance on a timeline: it exists, as one and the same object, from
// firstFrame to lastFrame (inclusive) and is removed outside that span.
struct TimelinePlacement {
  int span = 0;                      // unique within its symbol
  std::string instanceName;          // may be empty
  std::string symbol;                // a library symbol, or
  std::shared_ptr<const SymbolDef> inlineSymbol;  // one defined in place
  int depth = 0;                     // stacking among the timeline's instances
  int firstFrame = 1;
  int lastFrame = 1;
  std::vector<TimelineKey> keys;     // sorted by frame, the first at firstFrame
  bool visible = true;
  std::string mask;                  // instance name of a sibling that masks this one
  std::optional<bool> mouseEnabled, mouseChildren, buttonMode;
  // The transform at a frame of the span.
  TimelineKey keyAt(int frame) const;
};

struct FrameAction {
  enum class Op { Stop, Play, GotoAndStop, GotoAndPlay, NextFrame, PrevFrame, Dispatch };
  Op op = Op::Stop;
  int frame = 0;        // goto target when no label
  std::string label;    // goto target, or the event type for Dispatch
};

enum class SymbolKind { Clip, Shape, Text };

struct TextDef {
  std::string text;
  TextFormat format;
  double width = 100, height = 20;
  bool multiline = false, wordWrap = false, input = false;
  int maxChars = 0;
  std::string restrict;
  TextAutoSize autoSize = TextAutoSize::None;
};

// A library symbol, whether read from a data file or built by code.
struct SymbolDef {
  std::string name;
  std::string source;                // the file (or "code") it came from, for messages
  SymbolKind kind = SymbolKind::Clip;
  int totalFrames = 0;                // 0: as far as the furthest frame named (see finish)
  std::vector<std::pair<int, std::string>> labels;  // sorted by frame
  std::map<int, std::vector<FrameAction>> scripts;
  std::vector<TimelinePlacement> placements;
  std::shared_ptr<const VectorContent> shape;       // Shape symbols; for clips, drawn under the children
  std::optional<TextDef> text;                      // Text symbols
  // Starts stopped on frame 1 (as if frame 1 said "stop").
  bool startStopped = false;

  // Settles what was left open while building: a totalFrames of 0 becomes
  // the furthest frame any label, script or child names; a child's lastFrame
  // of 0 becomes the last frame; labels go in frame order and children in
  // depth order, each with its own span id.
  void finish();

  // 0 when there is no such label.
  int frameOfLabel(const std::string& label) const;
  // The last label at or before `frame`, empty if none.
  std::string labelAt(int frame) const;
};

using SymbolDefPtr = std::shared_ptr<const SymbolDef>;

// A problem found loading or checking the library.
struct SymbolProblem {
  std::string file;
  std::string symbol;
  std::string message;
  std::string toString() const { return file + ": " + (symbol.empty() ? "" : symbol + ": ") + message; }
};

}  // namespace rt
