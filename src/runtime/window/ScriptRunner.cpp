#include "runtime/window/ScriptRunner.h"

#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
// A drag moves the pointer in this many ticks between press and release.
constexpr int kDragMoves = 4;
}  // namespace

ScriptRunner::ScriptRunner(InputScript script, Stage& stage, Screenshot screenshot)
    : script_(std::move(script)), stage_(stage), driver_(stage), screenshot_(std::move(screenshot)) {}

Point ScriptRunner::toDevice(double x, double y) const {
  const StageFit fit = StageFit::forScreen(stage_.stageWidth(), stage_.stageHeight());
  return {fit.toDeviceX(x), fit.toDeviceY(y)};
}

bool ScriptRunner::fail(const ScriptStep& step, const std::string& why) {
  status_ = Status::Failed;
  error_ = "script line " + std::to_string(step.line) + " (\"" + step.text + "\"): " + why;
  return false;
}

bool ScriptRunner::centreOf(const ScriptStep& step, Point* out) {
  DisplayObjectPtr found = driver_.find(step.path);
  if (!found || !StageDriver::shown(*found)) {
    return fail(step, "no visible object \"" + step.path + "\" on the stage" +
                          (step.path.find('.') == std::string::npos ? " (looked among objects that take the pointer)"
                                                                    : " (followed instance names from the stage)"));
  }
  *out = found->getBounds(&stage_).centre();
  return true;
}

ScriptRunner::Status ScriptRunner::beforeTick() {
  while (status_ == Status::Running) {
    if (index_ >= script_.steps().size()) {
      status_ = Status::Finished;
      break;
    }
    const ScriptStep& step = script_.steps()[index_];
    using K = ScriptStep::Kind;
    switch (step.kind) {
      case K::Wait:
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
        next();
        return status_;
      }
      case K::Click:
      case K::ClickOn: {
        if (phase_ == 0) {
          if (step.kind == K::Click) {
            from_ = toDevice(step.x, step.y);
          } else if (!centreOf(step, &from_)) {
            return status_;
          }
          stage_.pointerMove(from_.x, from_.y);
          stage_.pointerDown(from_.x, from_.y);
          phase_ = 1;
        } else {
          stage_.pointerUp(from_.x, from_.y);
          next();
        }
        return status_;
      }
      case K::Drag: {
        const Point to = toDevice(step.x, step.y);
        if (phase_ == 0) {
          if (!centreOf(step, &from_)) return status_;
          stage_.pointerMove(from_.x, from_.y);
          stage_.pointerDown(from_.x, from_.y);
        } else if (phase_ <= kDragMoves) {
          const double f = static_cast<double>(phase_) / kDragMoves;
          stage_.pointerMove(from_.x + (to.x - from_.x) * f, from_.y + (to.y - from_.y) * f);
        } else {
          stage_.pointerUp(to.x, to.y);
          next();
          return status_;
        }
        ++phase_;
        return status_;
      }
      case K::WaitFor: {
        DisplayObjectPtr found = driver_.find(step.path);
        if (found && StageDriver::shown(*found)) {
          next();
          continue;
        }
        if (phase_ >= step.ticks) {
          fail(step, "\"" + step.path + "\" was not visible after " + std::to_string(step.ticks) + " ticks");
          debugOutput(driver_.describeTree());
          return status_;
        }
        ++phase_;
        return status_;
      }
      case K::Screenshot: {
        std::string why;
        if (!screenshot_ || !screenshot_(step.path, &why)) {
          fail(step, why.empty() ? "cannot take a screenshot here" : why);
          return status_;
        }
        next();
        continue;
      }
      case K::Quit:
        status_ = Status::Quit;
        return status_;
    }
  }
  return status_;
}

}  // namespace rt
