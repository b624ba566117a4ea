#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class Stage;

// A path to shown objects on a stage, as scripts and tests write it:
//
//   slot2MC.new_btn          each dotted segment is an instance name found
//                            anywhere below the previous match (a descendant,
//                            not only a child); the first is found anywhere
//   <slotNewButton>          a segment in angle brackets matches a symbol name
//   new_btn[2]               a final [N] takes the N-th match, counted from 1
//                            in tree order (parents first, lower children first)
//
// Only shown objects take part: an object under a hidden ancestor (or a mask)
// never matches, nor is it searched through. Without [N] a path must name one
// object; when several match, the match fails and lists their paths.
class StagePath {
 public:
  struct Segment {
    std::string text;
    bool symbol = false;  // <text>: matches the symbol name
  };

  // Empty, with the reason in `error`, for a malformed path.
  static std::optional<StagePath> parse(const std::string& path, std::string* error);

  const std::vector<Segment>& segments() const { return segments_; }
  // 0 when the path names one object, else the N of a final [N].
  int index() const { return index_; }
  const std::string& text() const { return text_; }

  // Every shown object the path reaches, in tree order, without the [N].
  std::vector<DisplayObjectPtr> matches(Stage& stage) const;

  // The path that names `object` from the stage: the instance names of it
  // and its ancestors, a <symbol> for an unnamed one that has a symbol, the
  // rest left out; with a final [N] when that alone would name several.
  static std::string of(DisplayObject& object);
  // The same, quicker for a whole tree: `shownNames` counts the instance
  // names of every shown object, and a named object whose name no other
  // shown object has needs no search.
  static std::string of(DisplayObject& object, const std::unordered_map<std::string, int>& shownNames);

 private:
  std::vector<Segment> segments_;
  int index_ = 0;
  std::string text_;
};

// What a path names on a stage now.
struct PathMatch {
  DisplayObjectPtr object;                 // the one object named, or null
  std::vector<DisplayObjectPtr> matches;   // every shown match, in tree order
  std::string error;                       // why there is no one object
  bool ambiguous = false;                  // several matched and no [N] chose
  bool malformed = false;                  // the path itself cannot be read
  explicit operator bool() const { return object != nullptr; }
};

// Resolves a path (see StagePath) on the stage.
PathMatch resolvePath(Stage& stage, const std::string& path);

// Whether the object is on the stage and it and every ancestor are visible.
bool isShown(DisplayObject& object);

}  // namespace rt
