#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "runtime/display/Geometry.h"

namespace rt {

class Stage;

// The shown display tree as JSON, for scripts and for the failure reports of
// tests. Each object has its name, symbol, kind, path (see StagePath; null
// when nothing can name it), visibility, whether it takes presses now
// (`enabled`, see StageReach) and is being moved (`moving`, see
// DisplayObject::moving), alpha, position in its parent and
// bounds (mapped by `toDesign`, the stage's pixels to the game's design
// points); clips add frame, total frames, label and whether they play; text
// fields add their text. A hidden object is listed without what it holds.
nlohmann::json dumpStage(Stage& stage, const std::function<Rect(const Rect&)>& toDesign);

}  // namespace rt
