/*
 * Draws the settings panel from its shadow up to the restore message, which is placed last, over
 * the rest. Small helpers build the nested clips, and the parts that outside code works with carry
 * instance names such as "mute_btn" or "version_txt". States are kept as stopped frames, for the
 * quality choices and the restore message, or as two buttons on one spot, for the sound. Nothing
 * here switches between them.
 */
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/frontend/FrontEndSymbols.h"

// The title's settings panel, centred on its origin, in title-clip units.
namespace varovaZadi::art {
using namespace palette;
namespace {

// The icon shows the present state, not what a press would do: waves on the mute button, a cross
// on the unmute one.
std::shared_ptr<const rt::VectorContent> speaker(bool on) {
  Pen pen;
  pen.circle(0, 0, 44, on ? UI_GREEN : UI_GREY, 5);
  pen.path("M-22 -10 L-10 -10 L6 -24 L6 24 L-10 10 L-22 10 Z", WHITE, 4);
  if (on) {
    pen.line("M14 -12 Q22 0 14 12 M20 -20 Q34 0 20 20", 5, WHITE);
  } else {
    pen.line("M14 -12 L30 12 M30 -12 L14 12", 6, UI_RED);
  }
  return pen.done();
}

// A two-frame choice: frame 1 chosen (lit), frame 2 not.
std::shared_ptr<rt::SymbolDef> choice(const std::string& name, const std::string& label) {
  ClipMaker clip(name, 2);
  clip.startStopped().stop(1).stop(2);
  Pen lit, dim;
  lit.rect(-90, -34, 180, 68, 26, UI_YELLOW, 5).circle(-58, 0, 14, UI_GREEN, 4);
  dim.rect(-90, -34, 180, 68, 26, CREAM_DIM, 5).circle(-58, 0, 14, WHITE, 4);
  clip.draw("", lit.done(), 0, 0, 1, 1);
  clip.draw("", dim.done(), 0, 0, 2, 2);
  TextStyle style{26, WHITE, true, false, rt::TextAlignment::Center, 4, INK};
  // The dot ends at x -44 (-58 + 14), so the label's box starts at about that edge and runs to 84,
  // inside the face's edge at 90.
  clip.text("", label, style, -46, -20, 130, 40);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> qualityPanel() {
  ClipMaker clip("splashQualityPanel");
  TextStyle caption{22, CAPTION_BROWN, true};
  clip.text("", "QUALITY", caption, -150, -86, 300, 32);
  // The choices are centred on -100 and 100 and are 180 wide, which leaves 20 points between them.
  auto& low = clip.nest("low_btn", choice("splashQualityLow", "LOW"), -100, -24);
  low.buttonMode = true;
  // With its children closed to the mouse, the choice itself receives a press on its face or
  // label.
  low.mouseChildren = false;
  auto& high = clip.nest("high_btn", choice("splashQualityHigh", "HIGH"), 100, -24);
  high.buttonMode = true;
  high.mouseChildren = false;
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> restorePanel() {
  ClipMaker clip("splashRestorePanel", 3);
  clip.startStopped().label(1, "restoring").label(2, "success").label(3, "failed").stop(1).stop(2).stop(3);
  Pen pen;
  pen.rect(-220, -120, 440, 240, 24, CREAM, 6);
  clip.back(pen.done());
  TextStyle style{26, CAPTION_BROWN, true};
  clip.text("", "Restoring...", style, -200, -60, 400, 40, 1, 1);
  clip.text("", "All restored!", style, -200, -60, 400, 40, 2, 2);
  clip.text("", "Could not restore.", style, -200, -60, 400, 40, 3, 3);
  // No frame range is given, so the button is there in all three states.
  clip.placeButton("back_btn", "splashBackButton", 0, 60);
  return clip.done();
}

std::shared_ptr<const rt::VectorContent> badge() {
  Pen pen;
  pen.circle(0, 0, 50, GOLD, 5);
  pen.path("M-30 6 Q-30 -30 0 -30 Q30 -30 30 6 Z", BUN, 4);
  pen.rect(-34, 6, 68, 10, 5, LETTUCE, 3).rect(-32, 16, 64, 12, 6, EMBLEM_PATTY, 3);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildSettingsPanel() {
  ClipMaker clip("splashSettingsPanel");
  Pen pen;
  // The shadow is ten points wider on each side and ten lower than the face, so a rim shows left,
  // right and below.
  pen.rect(-340, -250, 680, 500, 36, PANEL_SHADOW, 0).alpha(0.35);
  pen.rect(-330, -260, 660, 500, 36, CREAM, 7);
  pen.rect(-300, -230, 600, 70, 24, SHOP_RED, 5);
  clip.back(pen.done());
  TextStyle title{40, WHITE, true, false, rt::TextAlignment::Center, 6, INK};
  clip.text("", "SETTINGS", title, -300, -222, 600, 56);
  clip.button("mute_btn", speaker(true), -190, -70);
  clip.button("unmute_btn", speaker(false), -190, -70);
  TextStyle caption{22, CAPTION_BROWN, true};
  clip.text("", "SOUND", caption, -260, -20, 140, 32);
  clip.nest("quality_panel", qualityPanel(), 90, -20);
  TextStyle version{20, CAPTION_BROWN, false, true};
  clip.text("version_txt", "Version", version, -300, 112, 600, 30);
  clip.placeButton("achievements_btn", "splashAchievementsButton", -170, 60);
  clip.placeButton("leaderboard_btn", "splashLeaderboardButton", 170, 60);
  clip.draw("logo", badge(), 0, 52);
  clip.placeButton("back_btn", "splashBackButton", 0, 190);
  // Four invisible pads in the corners for the developer switch.
  const double cx[] = {-300, 300, -300, 300};
  const double cy[] = {-230, -230, 210, 210};
  for (int i = 0; i < 4; ++i) {
    Pen pad;
    pad.rect(-30, -30, 60, 60, 0, WHITE, 0).alpha(0);
    clip.button("cheat" + std::to_string(i + 1), pad.done(), cx[i], cy[i]);
  }
  clip.nest("restorepanel", restorePanel(), 0, 0);
  return clip.done();
}

}  // namespace varovaZadi::art
