#pragma once

namespace rt {

// How the 640 by 480 stage sits in a screen of device pixels: scaled to the
// shorter side and centred, the spare width on wide screens reachable up to
// a cap on each side. The game fits its own root this way; the window and
// the script runner use the same numbers to map stage points to pixels.
struct StageFit {
  static constexpr double kStageWidth = 640;
  static constexpr double kStageHeight = 480;
  static constexpr double kMaxScreenOffset = 136.25;

  double scale = 1;       // device pixels per stage point
  double leftOffset = 0;  // device pixels from the screen's left to the stage's
  double offscreenLeft = 0;
  double offscreenRight = kStageWidth;

  // The longer side is always taken as the width.
  static StageFit forScreen(double width, double height);

  double toDeviceX(double stageX) const { return leftOffset + stageX * scale; }
  double toDeviceY(double stageY) const { return stageY * scale; }
};

}  // namespace rt
