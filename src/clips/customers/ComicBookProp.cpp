/*
 * Draws a comic book and shows one of its covers at random. Registration ties the class to a
 * five-frame clip built in code; on construction each instance hooks frame 1, whose script draws a
 * number, jumps to a cover and stops there.
 */
#include "clips/customers/ComicBookProp.h"

#include <algorithm>
#include <cmath>

#include "clips/art/ArtKit.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Random.h"

namespace varovaZadi {

namespace {

using namespace art::palette;

// Borrowed, not owned: a source set here must stay alive until it is replaced or reset to null.
rt::Random* g_random = nullptr;

rt::Random& draws() {
  static rt::SeededRandom shared(0xc0111c5ULL);
  return g_random != nullptr ? *g_random : shared;
}

// A cover: a bold title band, a hero's burst and a price corner.
std::shared_ptr<const rt::VectorContent> cover(uint32_t back, uint32_t band, uint32_t burst) {
  art::Pen pen;
  pen.rect(-17, -23, 34, 46, 3, back, 3);
  pen.rect(-15, -21, 30, 10, 2, band, 0);
  pen.path("M0 -8 L4 -1 L12 -3 L6 3 L10 11 L2 7 L-4 14 L-4 6 L-12 6 L-6 0 L-11 -6 L-3 -3 Z", burst, 2.4);
  pen.line("M-12 -16 L10 -16", 2.6, WHITE);
  pen.rect(9, 15, 6, 6, 1, WHITE, 1.6);
  return pen.done();
}

}  // namespace

void ComicBookProp::useRandom(rt::Random* random) { g_random = random; }

void ComicBookProp::constructed() {
  addFrameScript(1, [this] { pickCover(); });
}

void ComicBookProp::pickCover() {
  // The cover is one of frames 2 to 5, never the blank frame 1.
  const double r = std::clamp(draws().next(), 0.0, 0.999999999);
  // The clamp keeps r below 1, so the floor gives 0 to 3: 0.6 shows frame 4, and a draw of 1 still
  // lands on frame 5.
  gotoAndStop(2 + static_cast<int>(std::floor(COVERS * r)));
}

void ComicBookProp::registerSymbol(rt::SymbolLibrary& library) {
  library.registerClass<ComicBookProp>(SYMBOL);
  library.registerBuilder(SYMBOL, [] {
    art::ClipMaker clip(SYMBOL, 5);
    const uint32_t looks[COVERS][3] = {
        {GOLD, SHOP_RED, UI_BLUE}, {UI_BLUE, GOLD, SHOP_RED}, {UI_GREEN, CLOTH_PURPLE, GOLD}, {CLOTH_PINK, CLOTH_MID_BLUE, WHITE}};
    // Cover i fills frame i + 2 alone, so the clip needs COVERS + 1 frames.
    for (int i = 0; i < COVERS; ++i) clip.draw("cover", cover(looks[i][0], looks[i][1], looks[i][2]), 0, 0, i + 2, i + 2);
    return clip.done();
  });
}

}  // namespace varovaZadi
