#include "clips/customers/ComicBookProp.h"

#include <algorithm>
#include <cmath>

#include "clips/customers/CastArt.h"
#include "clips/art/ArtKit.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Random.h"

namespace varovaZadi {

namespace {

rt::Random* g_random = nullptr;

rt::Random& draws() {
  static rt::SeededRandom shared(0xc0111c5ULL);
  return g_random != nullptr ? *g_random : shared;
}

// A cover: a bold title band, a hero's burst and a price corner.
std::shared_ptr<const rt::VectorContent> cover(uint32_t back, uint32_t band, uint32_t burst) {
  using figure::D;
  art::Pen pen;
  pen.rect(-17, -23, 34, 46, 3, back, 3);
  pen.rect(-15, -21, 30, 10, 2, band, 0);
  pen.path(D().M(0, -8).L(4, -1).L(12, -3).L(6, 3).L(10, 11).L(2, 7).L(-4, 14).L(-4, 6).L(-12, 6).L(-6, 0).L(-11, -6).L(-3, -3).Z(),
           burst, 2.4);
  pen.line(D().M(-12, -16).L(10, -16), 2.6, 0xffffff);
  pen.rect(9, 15, 6, 6, 1, 0xffffff, 1.6);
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
  gotoAndStop(2 + static_cast<int>(std::floor(COVERS * r)));
}

void ComicBookProp::registerSymbol(rt::SymbolLibrary& library) {
  library.registerClass<ComicBookProp>(SYMBOL);
  library.registerBuilder(SYMBOL, [] {
    art::ClipMaker clip(SYMBOL, 5);
    const uint32_t looks[COVERS][3] = {
        {0xffd84d, 0xe8473b, 0x4aa3df}, {0x4aa3df, 0xffd84d, 0xe8473b}, {0x7ed957, 0x8e5cc9, 0xffd84d}, {0xf27ab0, 0x3b7fd9, 0xffffff}};
    for (int i = 0; i < COVERS; ++i) clip.draw("cover", cover(looks[i][0], looks[i][1], looks[i][2]), 0, 0, i + 2, i + 2);
    return clip.done();
  });
}

}  // namespace varovaZadi
