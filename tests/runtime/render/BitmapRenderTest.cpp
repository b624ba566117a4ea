#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/RenderQuality.h"
#include "runtime/render/RenderSystem.h"

namespace rt::testing {
namespace {

std::shared_ptr<Shape> square(uint32_t rgb, double size, double alpha = 1) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawRect(0, 0, size, size);
  s->graphics().endFill();
  return s;
}

TEST_F(RenderTest, DrawsASubtreeIntoABitmapThroughAScaleAndAClip) {
  auto root = std::make_shared<Sprite>();
  auto red = square(0xff0000, 10);
  auto blue = square(0x0000ff, 10, 0.5);
  blue->setX(10);
  root->addChild(red);
  root->addChild(blue);
  root->setX(500);  // where the subtree stands on the stage does not matter

  auto bitmap = std::make_shared<BitmapData>(40, 20, true, 0);
  const uint64_t before = bitmap->version();
  bitmap->draw(*root, Matrix{2, 0, 0, 2, 0, 0});
  EXPECT_GT(bitmap->version(), before);
  EXPECT_EQ(bitmap->getPixel32(5, 5), 0xffff0000u);
  // Half-transparent blue reads back unpremultiplied.
  const uint32_t b = bitmap->getPixel32(30, 10);
  EXPECT_NEAR(static_cast<int>(b >> 24), 128, 1);
  EXPECT_EQ(b & 0xffffff, 0x0000ffu);
  EXPECT_EQ(bitmap->getPixel32(39, 19) & 0xffffff, 0x0000ffu);
  EXPECT_EQ(bitmap->getPixel32(-1, 0), 0u);

  auto clipped = std::make_shared<BitmapData>(40, 20, true, 0);
  clipped->draw(*root, Matrix{2, 0, 0, 2, 0, 0}, nullptr, true, Rect{0, 0, 12, 20});
  EXPECT_EQ(clipped->getPixel32(5, 5), 0xffff0000u);
  EXPECT_EQ(clipped->getPixel32(15, 5), 0u);
  EXPECT_EQ(clipped->getPixel32(30, 10), 0u);

  // An opaque white canvas keeps white where nothing was drawn.
  auto opaque = std::make_shared<BitmapData>(40, 20, false);
  opaque->draw(*root);
  EXPECT_EQ(opaque->getPixel32(5, 5), 0xffff0000u);
  EXPECT_EQ(opaque->getPixel32(30, 15), 0xffffffffu);
}

// A second render system (a tool's, a test's) serves while it lives; when it
// goes, the first one serves again instead of leaving bitmaps undrawn.
TEST_F(RenderTest, TheRenderSystemBeforeServesAgainWhenALaterOneGoes) {
  auto red = square(0xff0000, 10);
  {
    std::string error;
    auto later = RenderSystem::start(&error);
    ASSERT_TRUE(later) << error;
  }
  auto bitmap = std::make_shared<BitmapData>(10, 10, true, 0);
  bitmap->draw(*red);
  EXPECT_EQ(bitmap->getPixel32(5, 5), 0xffff0000u);
}

// A headless run that shows nothing still draws pictures into bitmaps (a
// room made for the day): before any frame sizes it, the cache keeps to the
// smallest budget, not to whatever a window might one day need.
TEST_F(RenderTest, BitmapDrawsBeforeAnyFrameKeepTheCacheToTheSmallestBudget) {
  std::string error;
  auto fresh = RenderSystem::start(&error);
  ASSERT_TRUE(fresh) << error;
  auto bitmap = std::make_shared<BitmapData>(1000, 1000, true, 0);
  std::vector<std::shared_ptr<Shape>> drawn;  // kept, so their pictures may stay
  for (int i = 0; i < 20; ++i) {
    drawn.push_back(square(0x102030u * static_cast<uint32_t>(i + 1), 900));
    bitmap->draw(*drawn.back());
  }
  const RasterCache& cache = fresh->renderer().cache();
  EXPECT_EQ(cache.maxBytes(), RasterCache::kSmallestBudget);
  EXPECT_GT(cache.peakBytes(), 0u);
  EXPECT_LE(cache.bytes(), RasterCache::kSmallestBudget + 900u * 900u * 4u);
}

// A drawing too large for one cached picture (a cover reaching far past a
// big window's edges) is drawn as vectors instead of not at all.
TEST_F(RenderTest, ContentTooLargeForAPictureIsStillDrawn) {
  auto root = std::make_shared<Sprite>();
  auto cover = square(0xff0000, 6000);
  cover->setX(-3000);
  cover->setScaleX(2);
  cover->setScaleY(2);
  root->addChild(cover);
  auto frame = draw(*root, 64, 48);
  EXPECT_EQ(frame->pixel(10, 10) & 0xffffff, 0xff0000u);
}

// A picture many times the frame's size would be mostly unseen, and a
// cover that is a new drawing every frame would push every other picture
// out: it is drawn as vectors. Content the frame's size keeps its picture.
TEST_F(RenderTest, OnlyContentNearTheFramesSizeGetsAPicture) {
  RasterCache& cache = system_->renderer().cache();
  cache.clear();
  auto root = std::make_shared<Sprite>();
  auto cover = square(0xff0000, 1500);
  cover->setX(-700);
  root->addChild(cover);
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(draw(*root, 64, 48)->pixel(10, 10) & 0xffffff, 0xff0000u);
  EXPECT_EQ(cache.count(), 0u);
  root->removeChild(cover);
  root->addChild(square(0x00ff00, 64));
  EXPECT_EQ(draw(*root, 64, 48)->pixel(10, 10) & 0xffffff, 0x00ff00u);
  EXPECT_EQ(cache.count(), 1u);
}

TEST_F(RenderTest, BitmapsShowCrispOrSmoothedAtAnyScale) {
  auto data = std::make_shared<BitmapData>(2, 1, true, 0);
  data->setPixel32(0, 0, 0xff000000);
  data->setPixel32(1, 0, 0xffffffff);
  for (bool smoothing : {false, true}) {
    auto root = std::make_shared<Sprite>();
    auto pic = std::make_shared<Bitmap>(data, smoothing);
    pic->setScale(20);
    root->addChild(pic);
    auto frame = draw(*root, 40, 20, 0xff0000);
    SCOPED_TRACE(smoothing ? "smoothed" : "crisp");
    EXPECT_EQ(frame->pixel(2, 10), 0xff000000u);
    EXPECT_EQ(frame->pixel(37, 10), 0xffffffffu);
    // At the seam, the smoothed picture blends; the crisp one does not.
    const uint32_t seam = frame->pixel(19, 10) & 0xff;
    if (smoothing) {
      EXPECT_GT(seam, 0x20u);
      EXPECT_LT(seam, 0xe0u);
    } else {
      EXPECT_EQ(seam, 0u);
    }
    // Nothing bleeds beyond the bitmap's own rectangle.
    EXPECT_EQ(frame->pixel(39, 19), 0xffffffffu);
  }
}

// A bitmap at its own scale is copied by hand onto whole pixels, as cached
// pictures are; it must show what the library's own compositing shows
// there, faded or not, partly outside the frame too.
TEST_F(RenderTest, ABitmapOnWholePixelsShowsWhatCairoShows) {
  auto data = std::make_shared<BitmapData>(40, 30, true, 0);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      data->setPixel32(x, y, (static_cast<uint32_t>(x * 6 + y) << 24) | (static_cast<uint32_t>(x * 5) << 16) |
                                 (static_cast<uint32_t>(y * 8) << 8) | 0x40);
    }
  }
  struct Case {
    double x, y, alpha;
  };
  for (const Case& c : {Case{3, -2, 1}, Case{3, -2, 0.6}, Case{3.4, -2.4, 1}, Case{2.6, -1.6, 0.6}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " alpha " << c.alpha);
    const double alpha = c.alpha;
    auto root = std::make_shared<Sprite>();
    auto pic = std::make_shared<Bitmap>(data);
    pic->setPosition(c.x, c.y);
    pic->setAlpha(alpha);
    root->addChild(pic);
    auto frame = draw(*root, 48, 32, 0x2080c0);

    FrameSurface expected(48, 32);
    cairo_t* cr = cairo_create(expected.surface());
    cairo_set_source_rgb(cr, 0x20 / 255.0, 0x80 / 255.0, 0xc0 / 255.0);
    cairo_paint(cr);
    cairo_surface_t* source = cairo_image_surface_create_for_data(data->data(), CAIRO_FORMAT_ARGB32, data->width(),
                                                                  data->height(), data->stride());
    cairo_set_source_surface(cr, source, 3, -2);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    cairo_surface_flush(expected.surface());
    int worst = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 48; ++x) {
        const uint32_t a = frame->pixel(x, y), b = expected.pixel(x, y);
        for (int shift = 0; shift < 32; shift += 8) {
          worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
        }
      }
    }
    EXPECT_LE(worst, 1);
  }
}

// A bitmap shown scaled up is resampled once into a cached picture: it
// shows what the library's filter shows, and what its pixels are now.
TEST_F(RenderTest, AScaledBitmapShowsWhatCairoShowsAndItsLatestPixels) {
  auto data = std::make_shared<BitmapData>(20, 16, true, 0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 20; ++x) {
      data->setPixel32(x, y, (static_cast<uint32_t>(0x80 + x * 6) << 24) | (static_cast<uint32_t>(x * 12) << 16) |
                                 (static_cast<uint32_t>((x + y) % 2 * 200) << 8) | static_cast<uint32_t>(y * 15));
    }
  }
  auto root = std::make_shared<Sprite>();
  auto pic = std::make_shared<Bitmap>(data, true);
  pic->setScale(2.25);
  pic->setPosition(-3, 2);
  root->addChild(pic);

  FrameSurface expected(48, 40);
  cairo_t* cr = cairo_create(expected.surface());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_surface_t* source = cairo_image_surface_create_for_data(data->data(), CAIRO_FORMAT_ARGB32, data->width(),
                                                                data->height(), data->stride());
  cairo_translate(cr, -3, 2);
  cairo_scale(cr, 2.25, 2.25);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, 20, 16);
  cairo_clip(cr);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(source);
  cairo_surface_flush(expected.surface());
  const uint64_t misses = system_->renderer().cache().misses();
  for (int round = 0; round < 3; ++round) {
    auto frame = draw(*root, 48, 40);
    int worst = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 48; ++x) {
        const uint32_t a = frame->pixel(x, y), b = expected.pixel(x, y);
        for (int shift = 0; shift < 32; shift += 8) {
          worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
        }
      }
    }
    // Composed from a picture of its own: a second rounding of each level.
    EXPECT_LE(worst, 2) << "round " << round;
  }
  EXPECT_EQ(system_->renderer().cache().misses(), misses + 1) << "drawn once, composed after";

  data->fillRect(Rect{0, 0, 20, 16}, 0xff00ff00);
  EXPECT_EQ(draw(*root, 48, 40)->pixel(20, 20), 0xff00ff00u);
}

TEST_F(RenderTest, TheCacheShowsWhatAFullRedrawShows) {
  // Shapes through plain, scaled, turned and mirrored transforms, a faded
  // group and text: composed from pictures they must match the vector
  // drawing, pixel for pixel within antialiasing.
  auto root = std::make_shared<Sprite>();
  auto shape = std::make_shared<Shape>();
  shape->graphics().lineStyle(3, 0x333333);
  shape->graphics().beginGradientFill(FillKind::Linear, {{0, 0xff8800, 1}, {1, 0x0088ff, 1}},
                                      Matrix::gradientBox(40, 30));
  shape->graphics().drawRoundRect(0, 0, 40, 30, 10);
  shape->graphics().endFill();
  const double transforms[][4] = {{10, 10, 1, 0}, {80, 10, 1.7, 0}, {40, 80, 1, 33}, {190, 80, -1.3, 0}};
  for (const auto& t : transforms) {
    auto s = std::make_shared<Shape>(shape->graphics().content());
    s->setPosition(t[0], t[1]);
    s->setScaleX(t[2]);
    s->setScaleY(std::abs(t[2]));
    s->setRotation(t[3]);
    root->addChild(s);
  }
  auto text = std::make_shared<TextField>();
  TextFormat f;
  f.font = "Archivo Black Regular";
  f.size = 18;
  f.outlineWidth = 2;
  f.color = 0xffee00;
  text->setFormat(f);
  text->setBoxSize(160, 30);
  text->setText("Order up!");
  text->setPosition(20, 130);
  root->addChild(text);

  system_->renderer().setCaching(true);
  auto cached = draw(*root, 240, 170);
  auto again = draw(*root, 240, 170);  // second frame: all from the cache
  system_->renderer().setCaching(false);
  auto full = draw(*root, 240, 170);
  system_->renderer().setCaching(true);
  int off = 0;
  for (int y = 0; y < 170; ++y) {
    for (int x = 0; x < 240; ++x) {
      const uint32_t a = again->pixel(x, y), b = full->pixel(x, y);
      EXPECT_EQ(a, cached->pixel(x, y));
      int d = 0;
      for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
      off += d > 40 ? 1 : 0;
    }
  }
  EXPECT_LT(off, 60);

  // The turned copy was resampled from the upright picture; held still, it
  // gets its own picture once, and a copy that turns every frame never does.
  RasterCache& cache = system_->renderer().cache();
  const uint64_t misses = cache.misses();
  for (int i = 0; i < 4; ++i) draw(*root, 240, 170);
  EXPECT_EQ(cache.misses(), misses + 1);
  auto spinning = std::make_shared<Shape>(shape->graphics().content());
  spinning->setPosition(120, 60);
  root->addChild(spinning);
  for (int i = 0; i < 10; ++i) {
    spinning->setRotation(10 + 7 * i);
    draw(*root, 240, 170);
  }
  EXPECT_EQ(cache.misses(), misses + 1);
}

TEST_F(RenderTest, ChangedDrawingAndTextAreDrawnAnew) {
  auto root = std::make_shared<Sprite>();
  auto pie = std::make_shared<Shape>();
  pie->graphics().beginFill(0x00ff00);
  pie->graphics().drawRect(0, 0, 20, 20);
  pie->graphics().endFill();
  root->addChild(pie);
  auto text = std::make_shared<TextField>();
  TextFormat f;
  f.size = 14;
  text->setFormat(f);
  text->setBoxSize(100, 20);
  text->setPosition(0, 25);
  root->addChild(text);

  EXPECT_EQ(draw(*root, 100, 50)->pixel(10, 10), 0xff00ff00u);
  pie->graphics().clear();
  pie->graphics().beginFill(0xff0000);
  pie->graphics().drawRect(0, 0, 20, 20);
  pie->graphics().endFill();
  EXPECT_EQ(draw(*root, 100, 50)->pixel(10, 10), 0xffff0000u);

  // Drawing redone every frame (a meter, a clock hand) is drawn as vectors
  // rather than rasterised into a new picture each frame.
  const uint64_t misses = system_->renderer().cache().misses();
  for (int i = 0; i < 6; ++i) {
    const uint32_t shade = 0x10 * static_cast<uint32_t>(i + 1);
    pie->graphics().clear();
    pie->graphics().beginFill(shade);
    pie->graphics().drawRect(0, 0, 20, 20);
    pie->graphics().endFill();
    EXPECT_EQ(draw(*root, 100, 50)->pixel(10, 10), 0xff000000u | shade);
  }
  EXPECT_LE(system_->renderer().cache().misses(), misses + 1);

  auto inkAt = [&](const FrameSurface& frame) {
    int dark = 0;
    for (int y = 25; y < 50; ++y)
      for (int x = 0; x < 100; ++x) dark += (frame.pixel(x, y) & 0xff) < 128 ? 1 : 0;
    return dark;
  };
  EXPECT_EQ(inkAt(*draw(*root, 100, 50)), 0);
  text->setText("Wwwww");
  const int wide = inkAt(*draw(*root, 100, 50));
  text->setText("i");
  const int narrow = inkAt(*draw(*root, 100, 50));
  EXPECT_GT(wide, 4 * narrow);
  EXPECT_GT(narrow, 0);

  // Pictures of things that are gone are let go within a second or so.
  RasterCache& cache = system_->renderer().cache();
  auto gone = square(0x123456, 30);
  root->addChild(gone);
  for (int i = 0; i < 5; ++i) draw(*root, 100, 50);
  const size_t withIt = cache.count();
  root->removeChild(gone);
  gone.reset();
  for (int i = 0; i < 33; ++i) draw(*root, 100, 50);
  EXPECT_LT(cache.count(), withIt);
}

TEST_F(RenderTest, TheFocusedInputFieldShowsABlinkingCaretAfterItsText) {
  auto stage = std::make_shared<Stage>(120, 30);
  auto field = std::make_shared<TextField>();
  TextFormat f;
  f.size = 16;
  f.color = 0x000000;
  field->setFormat(f);
  field->setBoxSize(120, 30);
  field->setType(TextFieldType::Input);
  field->setText("Ab");
  stage->addChild(field);
  const double end = TextField::kGutter + field->textWidth();
  auto caretColumn = [&] {
    auto frame = draw(*stage, 120, 30);
    int dark = 0;
    for (int y = 0; y < 30; ++y) dark += (frame->pixel(static_cast<int>(end + 1), y) & 0xff) < 100 ? 1 : 0;
    return dark;
  };
  EXPECT_EQ(caretColumn(), 0);  // no focus, no caret
  stage->setFocus(field.get());
  EXPECT_GT(caretColumn(), 12);
  for (int i = 0; i < 15; ++i) stage->tick();
  EXPECT_EQ(caretColumn(), 0);  // the off half of the blink
}

TEST_F(RenderTest, GlowsShadowsAndBlursSpreadBeyondTheObject) {
  auto root = std::make_shared<Sprite>();
  auto add = [&](double x, DisplayFilter filter) {
    auto holder = std::make_shared<Sprite>();
    holder->addChild(square(0xffffff, 20));
    holder->setPosition(x, 15);
    holder->setFilters({filter});
    root->addChild(holder);
  };
  GlowFilter glow;
  glow.color = 0xff0000;
  glow.blurX = glow.blurY = 8;
  add(10, glow);
  DropShadowFilter shadow;
  shadow.distance = 6;
  shadow.angle = 45;
  add(60, shadow);
  add(110, BlurFilter{6, 6});
  auto frame = draw(*root, 150, 50, 0x808080);
  if (std::getenv("TOLVENNA_SHOW")) frame->writePng("filters.png");
  // The glow reddens what surrounds the square and leaves the square white.
  const uint32_t beside = frame->pixel(8, 25);
  EXPECT_GT((beside >> 16) & 0xff, 0xa0u);
  EXPECT_LT(beside & 0xff, 0x70u);
  EXPECT_EQ(frame->pixel(20, 25), 0xffffffffu);
  // The shadow falls below and to the right, not above and to the left.
  EXPECT_LT(frame->pixel(76, 37) & 0xff, 0x60u);
  EXPECT_LT(frame->pixel(82, 30) & 0xff, 0x60u);
  EXPECT_EQ(frame->pixel(58, 13), 0xff808080u);
  // A blurred square's edge is a ramp, not a step.
  const uint32_t edge = frame->pixel(110, 25) & 0xff;
  EXPECT_GT(edge, 0x90u);
  EXPECT_LT(edge, 0xf0u);
  EXPECT_EQ(frame->pixel(120, 25), 0xffffffffu);
}

TEST(RenderQuality, WordsMapToThreeLevels) {
  const std::pair<const char*, RenderQuality> words[] = {
      {"low", RenderQuality::Low},   {"LOW", RenderQuality::Low},       {"medium", RenderQuality::Medium},
      {"High", RenderQuality::High}, {"best", RenderQuality::High},     {"", RenderQuality::Medium},
      {"ultra", RenderQuality::Medium},
  };
  for (const auto& [word, q] : words) EXPECT_EQ(qualityFromWord(word), q) << word;
  for (RenderQuality q : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    EXPECT_EQ(qualityFromWord(qualityWord(q)), q);
  }
  EXPECT_NE(antialiasFor(RenderQuality::Low), antialiasFor(RenderQuality::Medium));
}

}  // namespace
}  // namespace rt::testing
