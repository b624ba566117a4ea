/*
 * Turns a condition word into a StageCondition, writes it back as text, and checks it against the
 * object a path leads to on the stage. A check looks once and does not wait: it reports whether
 * the condition holds now, a detail saying what was found instead, and whether the answer is
 * settled, so that asking again is pointless. The path is resolved anew on each check, so objects
 * may come and go between checks.
 */
#include "runtime/display/StageCondition.h"

#include <charconv>

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StagePath.h"
#include "runtime/display/StageReach.h"
#include "runtime/display/TextField.h"

namespace rt {

namespace {

// The conditions that are one word alone.
struct NamedTest {
  const char* word;
  StageCondition::Kind kind;
};
// Read in both directions, word to kind by parse() and kind to word by text(), so a kind should
// stand here only once. The same goes for the frame table below.
constexpr NamedTest kNamedTests[] = {
    {"visible", StageCondition::Kind::Visible}, {"hidden", StageCondition::Kind::Hidden},
    {"stopped", StageCondition::Kind::Stopped}, {"playing", StageCondition::Kind::Playing},
    {"at-rest", StageCondition::Kind::AtRest},  {"enabled", StageCondition::Kind::Enabled},
    {"disabled", StageCondition::Kind::Disabled},
};

struct FrameTest {
  const char* prefix;
  StageCondition::Kind kind;
};
// Longer prefixes first, so "frame>=" is not read as "frame=" of ">=N".
constexpr FrameTest kFrameTests[] = {
    {"frame>=", StageCondition::Kind::FrameAtLeast},
    {"frame<=", StageCondition::Kind::FrameAtMost},
    {"frame=", StageCondition::Kind::Frame},
};

// The object as the kind a condition reads; null, with an answer no wait
// can change, when it is another.
template <class T>
T* ofKind(const PathMatch& match, const std::string& path, const char* isNot, ConditionCheck* out) {
  auto* object = dynamic_cast<T*>(match.object.get());
  if (!object) {
    out->settled = true;
    out->detail = "\"" + path + "\" " + isNot;
  }
  return object;
}

// The whole text has to be a number of 1 or more. "12" gives 12; "12x" fails because reading stops
// before the end, "0" and "-3" fail the range, and a number too large for an int fails through the
// error code. `out` may have been written even when the answer is false.
bool frameNumber(const std::string& text, int* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return !text.empty() && ec == std::errc() && ptr == end && *out >= 1;
}

}  // namespace

std::optional<StageCondition> StageCondition::parse(const std::string& word, std::string* error) {
  StageCondition c;
  for (const NamedTest& test : kNamedTests) {
    if (word == test.word) {
      c.kind = test.kind;
      return c;
    }
  }
  // A lone "@" names no label and falls through to the error at the end, while a lone "=" is
  // accepted below and asks for an empty text.
  if (word.size() > 1 && word.front() == '@') {
    c.kind = Kind::Label;
    c.value = word.substr(1);
  } else if (!word.empty() && word.front() == '=') {
    c.kind = Kind::Text;
    c.value = word.substr(1);
  } else if (word.rfind("frame", 0) == 0) {
    for (const FrameTest& test : kFrameTests) {
      const std::string prefix = test.prefix;
      if (word.rfind(prefix, 0) != 0) continue;
      c.kind = test.kind;
      c.value = word.substr(prefix.size());
      if (frameNumber(c.value, &c.frame)) return c;
      // The prefix fitted but the number did not, so no other prefix is tried. A word such as
      // "frames", which fits no prefix, ends at the same error.
      break;
    }
    if (error) *error = "\"" + word + "\" needs a frame number from 1 (frame=N, frame>=N, frame<=N)";
    return std::nullopt;
  } else {
    if (error) {
      *error = "\"" + word + "\" is no condition (visible, hidden, stopped, playing, at-rest, enabled, disabled, @LABEL, "
               "=\"TEXT\", frame=N, frame>=N, frame<=N)";
    }
    return std::nullopt;
  }
  return c;
}

// The frame is written from the parsed number, so "frame=007" comes back as "frame=7". The quotes
// around a text are added here for reading; parse() keeps whatever follows "=" as it is.
std::string StageCondition::text() const {
  for (const NamedTest& test : kNamedTests) {
    if (kind == test.kind) return test.word;
  }
  for (const FrameTest& test : kFrameTests) {
    if (kind == test.kind) return test.prefix + std::to_string(frame);
  }
  if (kind == Kind::Label) return "@" + value;
  return "=\"" + value + "\"";
}

ConditionCheck checkCondition(Stage& stage, const std::string& path, const StageCondition& condition) {
  ConditionCheck out;
  const PathMatch match = resolvePath(stage, path);
  // Handled before the missing-object case, because finding nothing is success here and a reason
  // to keep waiting for the other kinds. An ambiguous path does not count as hidden, yet stays
  // unsettled; only a malformed one settles the answer.
  if (condition.kind == StageCondition::Kind::Hidden) {
    out.holds = !match.object && !match.ambiguous && !match.malformed;
    out.settled = match.malformed;
    if (out.settled) out.detail = match.error;
    else if (!out.holds) out.detail = match.ambiguous ? match.error : "\"" + path + "\" is shown";
    return out;
  }
  if (!match.object) {
    // Nothing shown yet may still appear; a bad or ambiguous path will not mend.
    out.settled = match.ambiguous || match.malformed;
    out.detail = match.error;
    return out;
  }
  switch (condition.kind) {
    case StageCondition::Kind::Visible:
      // The path has led to an object by now, which is all this condition asks.
      out.holds = true;
      break;
    case StageCondition::Kind::Label: {
      auto* clip = ofKind<Clip>(match, path, "is no clip: it has no labels", &out);
      // ofKind() has already filled in the settled answer and its detail, so leaving the switch is
      // enough.
      if (!clip) break;
      out.holds = clip->currentLabel() == condition.value;
      if (!out.holds) {
        const std::string label = clip->currentLabel();
        out.detail = "\"" + path + "\" is at frame " + std::to_string(clip->currentFrame()) +
                     (label.empty() ? std::string(", before any label") : ", label \"" + label + "\"");
      }
      break;
    }
    case StageCondition::Kind::AtRest: {
      // A clip of one frame that plays shows nothing new: it rests.
      auto* clip = dynamic_cast<Clip*>(match.object.get());
      // An object that is no clip cannot be playing, so for it only moving() decides.
      const bool playing = clip && clip->isPlaying() && clip->totalFrames() > 1;
      const bool moving = match.object->moving();
      out.holds = !playing && !moving;
      if (!out.holds) {
        out.detail = "\"" + path + "\" is " + (playing && moving ? "playing and moving" : playing ? "playing" : "moving");
      }
      break;
    }
    case StageCondition::Kind::Enabled:
    case StageCondition::Kind::Disabled: {
      // One reading serves both kinds: when presses are taken, `takes` is true, so Enabled holds
      // and Disabled does not.
      const bool takes = StageReach::takesPresses(stage, *match.object);
      out.holds = takes == (condition.kind == StageCondition::Kind::Enabled);
      if (!out.holds) out.detail = "\"" + path + "\" " + (takes ? "takes presses" : "takes no presses now");
      break;
    }
    case StageCondition::Kind::Frame:
    case StageCondition::Kind::FrameAtLeast:
    case StageCondition::Kind::FrameAtMost: {
      auto* clip = ofKind<Clip>(match, path, "is no clip: it has no frames", &out);
      if (!clip) break;
      const int at = clip->currentFrame();
      // With the clip at frame 12, frame>=10 holds, while frame=10 and frame<=10 do not.
      out.holds = condition.kind == StageCondition::Kind::Frame          ? at == condition.frame
                  : condition.kind == StageCondition::Kind::FrameAtLeast ? at >= condition.frame
                                                                         : at <= condition.frame;
      if (!out.holds) out.detail = "\"" + path + "\" is at frame " + std::to_string(at);
      break;
    }
    case StageCondition::Kind::Stopped:
    case StageCondition::Kind::Playing: {
      auto* clip = ofKind<Clip>(match, path, "is no clip: it never plays", &out);
      if (!clip) break;
      const bool wantPlaying = condition.kind == StageCondition::Kind::Playing;
      // Only the playing state counts here, not the number of frames: a playing clip of one frame
      // is "playing" although at-rest may hold for it too.
      out.holds = clip->isPlaying() == wantPlaying;
      if (!out.holds) {
        out.detail = "\"" + path + "\" is " + (clip->isPlaying() ? "playing" : "stopped") + " at frame " +
                     std::to_string(clip->currentFrame());
      }
      break;
    }
    case StageCondition::Kind::Text: {
      auto* field = ofKind<TextField>(match, path, "is no text field", &out);
      if (!field) break;
      // The whole text must be equal, letter case and spaces included; part of it is not enough.
      out.holds = field->text() == condition.value;
      if (!out.holds) out.detail = "\"" + path + "\" shows \"" + field->text() + "\"";
      break;
    }
    // Already answered before the switch.
    case StageCondition::Kind::Hidden:
      break;
  }
  return out;
}

}  // namespace rt
