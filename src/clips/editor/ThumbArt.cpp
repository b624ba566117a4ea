#include <string>

#include "clips/editor/EditorSymbols.h"
#include "clips/furniture/FurnitureSymbols.h"
#include "clips/lobby/LobbyArt.h"

// `lobbyEditorThumb`: the drawer's picture of every item, one stopped frame
// each, labelled with the item's tag. Posters and pieces are the lobby's own
// drawings; a wallpaper or flooring shows a swatch of the lobby's pattern in
// a little frame, placed from the lobby's own pattern symbols so that the
// drawer holds no copies of them. The screen fits the frame's picture into its panel.
namespace varovaZadi::art::editor {

using namespace palette;
using lobby::roundRect;

namespace {

constexpr double SWATCH_W = 64, SWATCH_H = 46;

// The swatch's mask and frame, around the origin.
void swatchFrame(ClipMaker& clip, const std::string& tag, int frame, const std::string& maskedInstance) {
  Pen mask;
  mask.path(roundRect(-SWATCH_W / 2, -SWATCH_H / 2, SWATCH_W, SWATCH_H, 8), WHITE, 0);
  clip.draw("mask_" + tag, mask.done(), 0, 0, frame, frame);
  for (auto& p : clip.done()->placements) {
    if (p.instanceName == maskedInstance) p.mask = "mask_" + tag;
  }
  Pen edge;
  edge.line(roundRect(-SWATCH_W / 2, -SWATCH_H / 2, SWATCH_W, SWATCH_H, 8), LINE, WOOD_DARK);
  edge.line(roundRect(-SWATCH_W / 2 + 4, -SWATCH_H / 2 + 4, SWATCH_W - 8, SWATCH_H - 8, 5), 1.5, WHITE);
  clip.draw("", edge.done(), 0, 0, frame, frame);
}

void wallpaperFrame(ClipMaker& clip, int number, int frame) {
  const std::string tag = "wall" + std::to_string(number);
  constexpr double S = 0.8;
  auto& strip = clip.place("strip_" + tag, lobby::wallpaperSymbol(number), -SWATCH_W / 2 - 4, -SWATCH_H / 2 - 30, frame,
                           frame);
  strip.keys[0].scaleX = strip.keys[0].scaleY = S;
  swatchFrame(clip, tag, frame, "strip_" + tag);
}

void flooringFrame(ClipMaker& clip, int number, int frame) {
  const std::string tag = "floor" + std::to_string(number);
  // A patch from the middle of the room's floor, near the front.
  constexpr double S = 0.55, FROM_X = 440, FROM_Y = 380;
  ClipMaker patch("lobbyEditorThumb/" + tag);
  for (int band = 1; band <= lobby::FLOOR_BANDS; ++band) patch.place("", lobby::flooringSymbol(number, band), 0, 0);
  auto& floor = clip.nest("patch_" + tag, patch.done(), -FROM_X * S, -FROM_Y * S, frame, frame);
  floor.keys[0].scaleX = floor.keys[0].scaleY = S;
  swatchFrame(clip, tag, frame, "patch_" + tag);
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildThumb() {
  const std::vector<std::string> pieces = furnitureArtTags();
  const int frames = static_cast<int>(pieces.size()) + lobby::WALLPAPER_FRAMES + lobby::FLOORING_FRAMES;
  ClipMaker clip("lobbyEditorThumb", frames);
  clip.startStopped();
  int frame = 1;
  for (const std::string& tag : pieces) {
    clip.label(frame, tag).stop(frame);
    clip.place("pic", tag, 0, 0, frame, frame);
    ++frame;
  }
  for (int n = 1; n <= lobby::WALLPAPER_FRAMES; ++n, ++frame) {
    clip.label(frame, "wall" + std::to_string(n)).stop(frame);
    wallpaperFrame(clip, n, frame);
  }
  for (int n = 1; n <= lobby::FLOORING_FRAMES; ++n, ++frame) {
    clip.label(frame, "floor" + std::to_string(n)).stop(frame);
    flooringFrame(clip, n, frame);
  }
  for (auto& p : clip.done()->placements) {
    p.mouseEnabled = false;
    p.mouseChildren = false;
  }
  return clip.done();
}

}  // namespace varovaZadi::art::editor
