/*
 * Plays a script on the stage, a slice at a time: beforeTick runs steps until one needs the stage
 * to tick, then returns. index_ is the current step and phase_ how far it has got, so a step that
 * spans several ticks picks up where it stopped. Input steps are echoed only after their tick,
 * through pendingEcho_, while steps that take no tick are echoed at once. A failing step ends the
 * run through fail, which keeps the message and a dump of the tree. In live mode steps are read as
 * they are needed and answered in JSON.
 */
#include "runtime/window/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
// A drag moves the pointer in this many ticks between press and release.
constexpr int kDragMoves = 4;

// A stored list as JSON, whole numbers as integers, as the store files keep it.
nlohmann::json asJson(const StoreValue& value) {
  if (auto b = value.asBool()) return *b;
  if (auto t = value.asText()) return *t;
  if (auto n = value.asNumber()) {
    // A whole number becomes an integer, so 3 is written as 3 and not 3.0. Below 1e15 a double
    // holds whole numbers exactly and the cast cannot overflow.
    if (std::isfinite(*n) && *n == std::floor(*n) && std::fabs(*n) < 1e15) return static_cast<long long>(*n);
    return *n;
  }
  if (const StoreValue::List* list = value.asList()) {
    nlohmann::json out = nlohmann::json::array();
    for (const StoreValue& item : *list) out.push_back(asJson(item));
    return out;
  }
  return nullptr;
}

std::string lineOf(const ScriptStep& step) {
  return "script line " + std::to_string(step.line) + " (\"" + step.text + "\")";
}

std::string nameForMessages(DisplayObject& o) {
  if (o.kind() == DisplayKind::Stage) return "the bare stage";
  std::string path = StagePath::of(o);
  return path.empty() ? "an unnamed object" : "\"" + path + "\"";
}
}  // namespace

ScriptRunner::ScriptRunner(InputScript script, Stage& stage, Options options)
    : script_(std::move(script)), stage_(stage), driver_(stage), options_(std::move(options)) {}

// The fit is asked for at each call, not kept, so a step played after a resize uses the current
// one.
Point ScriptRunner::toDevice(double x, double y) const {
  const StageFit fit = stage_.contentFit();
  return {fit.toDeviceX(x), fit.toDeviceY(y)};
}

// Text is returned bare, without JSON quotes, so a script can write it plainly. Other values
// become compact JSON: a list of 1 and 2 is compared as [1,2].
std::string ScriptRunner::storedText(const StoreValue& value) {
  if (auto t = value.asText()) return *t;
  // JSON writes numbers in their shortest form that reads back the same.
  return asJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns false so that a helper can end with "return fail(...)". The tree is dumped right away,
// to show the stage as it was when the step failed.
bool ScriptRunner::fail(const ScriptStep& step, const std::string& why) {
  status_ = Status::Failed;
  error_ = lineOf(step) + ": " + why;
  failureDump_ = driver_.dump(true);
  if (options_.live) answer(step.line, error_);
  return false;
}

// An answer is one JSON object, such as {"line":3,"ok":true,"tick":12}. A waiting dump is spliced
// in before the closing brace and then cleared, so that it goes out with one answer only.
void ScriptRunner::answer(int line, const std::string& error, const std::string& note) {
  nlohmann::json head{{"line", line}, {"tick", stage_.tickCount()}};
  if (error.empty()) head["ok"] = true;
  else head["error"] = error;
  if (!note.empty()) head["note"] = note;
  std::string text = head.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!liveDump_.empty()) {
    // The tree is JSON already: it goes in as it is, without a second parse.
    text.pop_back();
    text += ",\"dump\":" + liveDump_ + "}";
    liveDump_.clear();
  }
  std::ostream& out = options_.output ? *options_.output : std::cout;
  out << text << "\n";
  // Flushed each time, since whoever feeds the live input may wait for this answer before sending
  // more.
  out.flush();
}

// Adds the note left by pressPointOf and clears it, or it would turn up again with the next step.
void ScriptRunner::echo(const ScriptStep& step, const std::string& note) {
  std::string said = note;
  if (!pressNote_.empty()) said += (said.empty() ? "" : "; ") + pressNote_;
  pressNote_.clear();
  if (options_.live) answer(step.line, "", said);
  if (!options_.trace) return;
  *options_.trace << "tick " << stage_.tickCount() << ": line " << step.line << ": " << step.text;
  if (!said.empty()) *options_.trace << " (" << said << ")";
  *options_.trace << "\n";
  options_.trace->flush();
}

// Returns true once one step has been appended, which beforeTick then finds at index_. Blank lines
// are counted but get no answer.
bool ScriptRunner::readLive() {
  std::string line;
  while (options_.live(&line)) {
    std::optional<ScriptStep> step;
    std::string why;
    // A line that cannot be read plays nothing: it is answered, and the run
    // goes on with the next.
    if (!InputScript::parseLine(line, ++liveLines_, &step, &why)) {
      answer(liveLines_, why);
    } else if (step) {
      script_.add(std::move(*step));
      return true;
    }
  }
  return false;
}

// The pending step is kept as an index because live steps are appended to the same vector, which
// may move its elements.
void ScriptRunner::flushEcho() {
  if (!pendingEcho_) return;
  echo(script_.steps()[*pendingEcho_]);
  pendingEcho_.reset();
}

// The last input step has no later beforeTick to echo it, so a run that stops after its tick needs
// this call.
void ScriptRunner::finish() { flushEcho(); }

// With afterTick the echo waits for the next beforeTick, so its tick number includes the tick that
// handled the input. The step is echoed or noted before index_ moves on.
void ScriptRunner::next(bool afterTick) {
  if (afterTick) pendingEcho_ = index_;
  else echo(script_.steps()[index_]);
  ++index_;
  phase_ = 0;
}

// Aims at the middle of the object's bounds, in device pixels. If something else lies over it, an
// uncovered point is used instead; if there is none, a strict run fails, and any other run warns
// and presses the middle anyway.
bool ScriptRunner::pressPointOf(const ScriptStep& step, Point* out) {
  const PathMatch match = driver_.resolve(step.path);
  if (!match) return fail(step, match.error);
  *out = match.object->getBounds(&stage_).centre();
  if (DisplayObject* other = driver_.coveredBy(*match.object, *out)) {
    if (const auto uncovered = driver_.uncoveredPoint(*match.object)) {
      *out = *uncovered;
      const StageFit fit = stage_.contentFit();
      std::ostringstream note;
      // The point is turned back into design points for the note, the unit scripts are written in.
      note << "its middle is under " << nameForMessages(*other) << ": pressed its uncovered part at ("
           << std::round(fit.toStageX(out->x)) << ", " << std::round(fit.toStageY(out->y)) << ")";
      pressNote_ = note.str();
      debugOutput(lineOf(step) + ": " + pressNote_);
      return true;
    }
    const std::string why = "the press at the middle of \"" + step.path + "\" would land on " + nameForMessages(*other);
    if (options_.strict) return fail(step, why);
    const std::string warning = lineOf(step) + ": " + why;
    warnings_.push_back(warning);
    debugOutput("Warning: " + warning);
  }
  return true;
}

bool ScriptRunner::dropPointOf(const ScriptStep& step, Point* out) {
  if (step.target.empty()) {
    *out = toDevice(step.x, step.y);
    return true;
  }
  const PathMatch match = driver_.resolve(step.target);
  if (!match) return fail(step, "nowhere to drop: " + match.error);
  const Point centre = match.object->getBounds(&stage_).centre();
  // DX and DY are distances, so the fit's shift must drop out. If the fit doubles and shifts by
  // 100, a DX of 5 maps to 110 and the origin to 100, which leaves 10 pixels.
  const Point origin = toDevice(0, 0), offset = toDevice(step.x, step.y);
  *out = {centre.x + offset.x - origin.x, centre.y + offset.y - origin.y};
  return true;
}

bool ScriptRunner::expectStore(const ScriptStep& step) {
  if (!options_.readStore) return fail(step, "this run has no stores to read");
  std::string why;
  const auto stored = options_.readStore(step.store, step.key, &why);
  // An empty reason means that the key is simply not there; otherwise the reader's own reason is
  // reported.
  if (!stored) return fail(step, why.empty() ? "store \"" + step.store + "\" keeps no \"" + step.key + "\"" : why);
  const std::string text = storedText(*stored);
  if (text != step.value) {
    return fail(step, "store \"" + step.store + "\" keeps " + step.key + " = " + printableForLog(text, 200) + ", not " +
                          step.value);
  }
  return true;
}

bool ScriptRunner::writeDump(const ScriptStep& step) {
  if (step.path.empty() && options_.live) {
    // Kept for the answer that the following echo sends, instead of being printed on its own.
    liveDump_ = driver_.dump(false);
    return true;
  }
  const std::string tree = driver_.dump(true);
  if (step.path.empty()) {
    std::ostream& out = options_.output ? *options_.output : std::cout;
    out << tree << "\n";
    out.flush();
    return true;
  }
  std::ofstream file(step.path, std::ios::binary | std::ios::trunc);
  // The flush is tested too, because a full disk may show only when the buffer is written out.
  if (!(file << tree << "\n") || !file.flush()) return fail(step, "cannot write " + step.path);
  return true;
}

// In the switch, "continue" goes on to the next step within the same tick, while "return" lets the
// stage tick first. Once the status is no longer Running, further calls play nothing.
ScriptRunner::Status ScriptRunner::beforeTick() {
  flushEcho();
  while (status_ == Status::Running) {
    if (index_ >= script_.steps().size()) {
      if (options_.live && readLive()) continue;
      // The end of a live input ends the run as `quit` does.
      status_ = options_.live ? Status::Quit : Status::Finished;
      break;
    }
    const ScriptStep& step = script_.steps()[index_];
    using K = ScriptStep::Kind;
    switch (step.kind) {
      case K::Wait:
        // "wait 2" returns on two calls; the third moves on and plays the next step in that same
        // call. "wait 0" takes no tick.
        if (phase_ < step.ticks) {
          ++phase_;
          return status_;
        }
        next();
        continue;
      case K::Press:
      case K::Move:
      case K::Release: {
        const Point p = toDevice(step.x, step.y);
        if (step.kind == K::Press) stage_.pointerDown(p.x, p.y);
        if (step.kind == K::Move) stage_.pointerMove(p.x, p.y);
        if (step.kind == K::Release) stage_.pointerUp(p.x, p.y);
        next(true);
        return status_;
      }
      case K::Click:
      case K::ClickOn: {
        // Press and release fall in separate ticks. The point is kept in from_, so the release
        // lands where the press did even if the object has moved.
        if (phase_ == 0) {
          if (step.kind == K::Click) {
            from_ = toDevice(step.x, step.y);
          } else if (!pressPointOf(step, &from_)) {
            return status_;
          }
          stage_.pointerMove(from_.x, from_.y);
          stage_.pointerDown(from_.x, from_.y);
          phase_ = 1;
        } else {
          stage_.pointerUp(from_.x, from_.y);
          next(true);
        }
        return status_;
      }
      case K::Drag: {
        const Point& to = to_;
        if (phase_ == 0) {
          // Both ends are fixed before the press, so a path that cannot be resolved fails without
          // leaving the pointer down.
          if (!pressPointOf(step, &from_) || !dropPointOf(step, &to_)) return status_;
          stage_.pointerMove(from_.x, from_.y);
          stage_.pointerDown(from_.x, from_.y);
        } else if (phase_ <= kDragMoves) {
          // Phases 1 to 4 cover a quarter of the way each: from 100 to 200 the pointer goes to
          // 125, 150, 175 and 200. Phase 5 releases it there.
          const double f = static_cast<double>(phase_) / kDragMoves;
          stage_.pointerMove(from_.x + (to.x - from_.x) * f, from_.y + (to.y - from_.y) * f);
        } else {
          stage_.pointerUp(to.x, to.y);
          next(true);
          return status_;
        }
        ++phase_;
        return status_;
      }
      case K::WaitFor: {
        const ConditionCheck c = driver_.check(step.path, step.condition);
        if (c.holds) {
          // Echoed here and not through next, to add the ticks waited. A condition that holds at
          // the first check gives "waited 0 ticks".
          echo(step, "waited " + std::to_string(phase_) + " tick" + (phase_ == 1 ? "" : "s"));
          ++index_;
          phase_ = 0;
          continue;
        }
        if (c.settled) {
          fail(step, c.detail);
          return status_;
        }
        // The check comes before this limit, so with 3 ticks the condition is tested four times,
        // the last time after the third tick.
        if (phase_ >= step.ticks) {
          fail(step, "\"" + step.path + "\" was not " + step.condition.text() + " after " + std::to_string(step.ticks) +
                         " ticks: " + c.detail);
          return status_;
        }
        ++phase_;
        return status_;
      }
      case K::Expect: {
        const ConditionCheck c = driver_.check(step.path, step.condition);
        if (!c.holds) {
          fail(step, "expected \"" + step.path + "\" " + step.condition.text() + ": " + c.detail);
          return status_;
        }
        next();
        continue;
      }
      case K::ExpectStore:
        if (!expectStore(step)) return status_;
        next();
        continue;
      case K::Type:
        stage_.textInput(step.value);
        next(true);
        return status_;
      case K::Key:
        // The key goes down in one tick and up in the next.
        if (phase_ == 0) {
          stage_.keyDown(step.keyCode);
          phase_ = 1;
        } else {
          stage_.keyUp(step.keyCode);
          next(true);
        }
        return status_;
      case K::Dump:
        if (!writeDump(step)) return status_;
        next();
        continue;
      case K::Screenshot: {
        std::string why;
        if (!options_.screenshot || !options_.screenshot(step.path, &why)) {
          fail(step, why.empty() ? "cannot take a screenshot here" : why);
          return status_;
        }
        next();
        continue;
      }
      case K::Quit:
        echo(step);
        status_ = Status::Quit;
        return status_;
    }
  }
  return status_;
}

}  // namespace rt
