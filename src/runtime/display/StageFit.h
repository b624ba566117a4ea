#pragma once

#include "runtime/display/Geometry.h"

namespace rt {

// How the 640 by 480 stage sits in a screen of device pixels: scaled as large
// as it fits whole and centred, the spare width of wide screens reachable up
// to a cap on each side. A screen narrower than 4:3 (a tall window) gets
// bars above and below rather than losing the stage's sides, so every
// control stays in view whatever shape the player gives the window. The
// game fits its own root this way; the window and the script runner use the
// same numbers to map stage points to pixels.
struct StageFit {
  static constexpr double kStageWidth = 640;
  static constexpr double kStageHeight = 480;
  static constexpr double kMaxScreenOffset = 136.25;

  double scale = 1;       // device pixels per stage point
  double leftOffset = 0;  // device pixels from the screen's left to the stage's
  double topOffset = 0;   // device pixels from the screen's top to the stage's
  // The x of the visible left and right edges, in stage points.
  double offscreenLeft = 0;
  double offscreenRight = kStageWidth;
  double screenWidth = kStageWidth;
  double screenHeight = kStageHeight;

  // An empty screen keeps the stage unscaled at the origin.
  static StageFit forScreen(double width, double height);
  // The span of stage points from `left` to `right`, the stage's full
  // height, fitted whole into the screen and centred, its visible edges kept
  // at `left` and `right`: what a screen laid out for those edges needs when
  // the window changes shape under it. A span that is the screen's own
  // gives the screen's own fit.
  static StageFit forSpan(double width, double height, double left, double right);

  double toDeviceX(double stageX) const { return leftOffset + stageX * scale; }
  double toDeviceY(double stageY) const { return topOffset + stageY * scale; }
  double toStageX(double deviceX) const { return (deviceX - leftOffset) / scale; }
  double toStageY(double deviceY) const { return (deviceY - topOffset) / scale; }

  // The part of the screen, on whole device pixels, that shows the stage
  // between its visible edges; what lies around it shows nothing.
  Rect shownArea() const;
};

}  // namespace rt
