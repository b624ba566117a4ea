#include "runtime/display/StageCondition.h"

#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StagePath.h"
#include "runtime/display/TextField.h"

namespace rt {

std::optional<StageCondition> StageCondition::parse(const std::string& word, std::string* error) {
  StageCondition c;
  if (word == "visible") {
    c.kind = Kind::Visible;
  } else if (word == "hidden") {
    c.kind = Kind::Hidden;
  } else if (word == "stopped") {
    c.kind = Kind::Stopped;
  } else if (word == "playing") {
    c.kind = Kind::Playing;
  } else if (word.size() > 1 && word.front() == '@') {
    c.kind = Kind::Label;
    c.value = word.substr(1);
  } else if (!word.empty() && word.front() == '=') {
    c.kind = Kind::Text;
    c.value = word.substr(1);
  } else {
    if (error) *error = "\"" + word + "\" is no condition (visible, hidden, stopped, playing, @LABEL or =\"TEXT\")";
    return std::nullopt;
  }
  return c;
}

std::string StageCondition::text() const {
  switch (kind) {
    case Kind::Visible: return "visible";
    case Kind::Hidden: return "hidden";
    case Kind::Label: return "@" + value;
    case Kind::Text: return "=\"" + value + "\"";
    case Kind::Stopped: return "stopped";
    case Kind::Playing: return "playing";
  }
  return "";
}

ConditionCheck checkCondition(Stage& stage, const std::string& path, const StageCondition& condition) {
  ConditionCheck out;
  const PathMatch match = resolvePath(stage, path);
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
      out.holds = true;
      break;
    case StageCondition::Kind::Label: {
      auto* clip = dynamic_cast<Clip*>(match.object.get());
      if (!clip) {
        out.settled = true;
        out.detail = "\"" + path + "\" is no clip: it has no labels";
        break;
      }
      out.holds = clip->currentLabel() == condition.value;
      if (!out.holds) {
        const std::string label = clip->currentLabel();
        out.detail = "\"" + path + "\" is at frame " + std::to_string(clip->currentFrame()) +
                     (label.empty() ? std::string(", before any label") : ", label \"" + label + "\"");
      }
      break;
    }
    case StageCondition::Kind::Stopped:
    case StageCondition::Kind::Playing: {
      auto* clip = dynamic_cast<Clip*>(match.object.get());
      if (!clip) {
        out.settled = true;
        out.detail = "\"" + path + "\" is no clip: it never plays";
        break;
      }
      const bool wantPlaying = condition.kind == StageCondition::Kind::Playing;
      out.holds = clip->isPlaying() == wantPlaying;
      if (!out.holds) {
        out.detail = "\"" + path + "\" is " + (clip->isPlaying() ? "playing" : "stopped") + " at frame " +
                     std::to_string(clip->currentFrame());
      }
      break;
    }
    case StageCondition::Kind::Text: {
      auto* field = dynamic_cast<TextField*>(match.object.get());
      if (!field) {
        out.settled = true;
        out.detail = "\"" + path + "\" is no text field";
        break;
      }
      out.holds = field->text() == condition.value;
      if (!out.holds) out.detail = "\"" + path + "\" shows \"" + field->text() + "\"";
      break;
    }
    case StageCondition::Kind::Hidden:
      break;
  }
  return out;
}

}  // namespace rt
