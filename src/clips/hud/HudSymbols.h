#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the code-built symbols of the day's head-up display: `hudMC`,
// the hint clip `trainingMC` and the worker hats
// "newworkerhat_" + ("male" | "female") + "_" + tag, each with the labels
// "front" and "back". Repeated calls on one library do nothing more.
void registerHudSymbols(rt::SymbolLibrary& library);

// A drag hint of the first day's tutorial: the clip frame (the step) whose
// script gives it, its start and end in stage points with the edge each x
// keeps to ("left": from the left edge, "right": back from the right edge,
// "none": as it stands), and the control it starts on.
struct TrainingDragHint {
  int frame;
  double startX, startY;
  const char* startOffsetStyle;
  double endX, endY;
  const char* endOffsetStyle;
  const char* from;
};
const std::vector<TrainingDragHint>& trainingDragHints();
// The scripts of the tutorial's drag frames, which hand their values to the
// frame's `dragger`.
void registerTrainingScripts(rt::SymbolLibrary& library);

namespace art {

class Pen;
class ClipMaker;

std::shared_ptr<rt::SymbolDef> buildHud();
std::shared_ptr<rt::SymbolDef> buildTraining();
// A hat drawn around the head's centre (head radius 34): "front" shows it as
// the player sees the worker's face, "back" from behind.
std::shared_ptr<rt::SymbolDef> buildWorkerHat(const std::string& tag, bool female);
// The tags of the hats drawn, in the hat picker's order.
const std::vector<std::string>& workerHatTags();

// A three-frame press button ("_up", "_over", "_down"); `face` draws it for
// each state (0 up, 1 pointer over, 2 pressed), around the clip's origin,
// and `extras` adds that state's frame anything more (a label, an icon).
std::shared_ptr<rt::SymbolDef> pressButton(const std::string& name, const std::function<void(Pen&, int)>& face,
                                           const std::function<void(ClipMaker&, int)>& extras = {});

// Icons of the display, drawn around their centre, about 34 points across.
void shopIcon(Pen& pen);
void grillIcon(Pen& pen);
void burgerIcon(Pen& pen);
void cupIcon(Pen& pen);
void padlockIcon(Pen& pen, double x, double y);
void speakerIcon(Pen& pen, bool on, double scale, double cx = 0, double cy = 0);
void cameraIcon(Pen& pen, double scale, double cx = 0, double cy = 0);
void bellIcon(Pen& pen, double scale);
void kitchenTimerIcon(Pen& pen, uint32_t color);

}  // namespace art

}  // namespace varovaZadi
