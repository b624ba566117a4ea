/*
 * Holds resampleOver and copyOver to what Cairo itself draws. The comparing tests blend one
 * picture into identical backdrops, once through the functions under test and once through
 * cairoOver, and then measure the largest channel difference. Targets are built anew for each
 * case, because a draw blends into what is already there. Resampled results may be off by 2,
 * straight copies by nothing in the test made for them. The remaining tests cover the ink rows
 * that let a draw skip clear pixels, and the return value that tells a caller whether the work was
 * done.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/render/ComposePass.h"

namespace rt::testing {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo hands out new image surfaces fully transparent, which part() needs for its margin and the
// last test for its clear picture.
Surface image(int w, int h) { return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy}; }

// A part as the cache pictures one: a clear margin around an outlined,
// partly see-through drawing with a flat fill inside, a hole and a clear
// row across it (so that some rows hold no ink at all).
Surface part() {
  // The ink row test counts on these numbers: 36 rows of 48 pixels, nothing drawn in row 0, and
  // row 22 cleared. Change them together.
  Surface s = image(48, 36);
  cairo_t* cr = cairo_create(s.get());
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, 20, 17, 13, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.9, 0.5, 0.2);
  // The path is kept so that the stroke follows the same circle. Three wide on a radius of 13, it
  // reaches out to 14.5, so the ring starts at y = 17 - 14.5 = 2.5 and leaves the rows above it
  // clear.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.8);
  cairo_stroke(cr);
  cairo_rectangle(cr, 34, 4, 10, 28);
  cairo_set_source_rgba(cr, 0.1, 0.4, 0.9, 0.6);
  cairo_fill(cr);
  // CLEAR erases whatever the path covers, whatever the source colour. The bar lies on whole
  // pixels, y 22 to 24, so rows 22 and 23 end up exactly zero, with no soft edge.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 0, 22, 48, 2);
  cairo_arc(cr, 20, 12, 4, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

// A target that already shows something, so that blending over it counts.
Surface backdrop(int w, int h) {
  // The gradient's alpha falls from 1 to 0.5 across the surface, so blending is checked over
  // opaque and over see-through pixels.
  Surface s = image(w, h);
  cairo_t* cr = cairo_create(s.get());
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.8, 0.3, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.9, 0.1, 0.5);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // The context holds its own reference to its source, so this gives up only the one from
  // creation.
  cairo_pattern_destroy(p);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

uint32_t at(cairo_surface_t* s, int x, int y) {
  // The stride counts bytes, so the row offset is added to the byte pointer before the cast; x
  // then counts whole pixels. Nothing checks the range: x and y must lie inside the surface.
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                           static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s))[x];
}

// The largest difference of any channel of any pixel.
int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
  // The loops run over the size of a, so b must be at least as large. The result is a maximum, not
  // a sum: 0xff102030 against 0xff102233 differs by 3 in the lowest byte and 2 in the next, and
  // gives 3.
  int worst = 0;
  for (int y = 0; y < cairo_image_surface_get_height(a); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(a); ++x) {
      const uint32_t p = at(a, x, y), q = at(b, x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        worst =
            std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)));
      }
    }
  }
  return worst;
}

// What Cairo draws for the same picture, transform, fade and clip.
void cairoOver(cairo_surface_t* target, cairo_surface_t* picture, const Matrix& m, double alpha, const Rect& clip,
               bool bilinear) {
  cairo_t* cr = cairo_create(target);
  // The clip is set while the matrix is still the identity, which keeps it in target pixels. Set
  // after the matrix, it would turn and scale with the picture.
  cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
  cairo_clip(cr);
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
  cairo_set_source_surface(cr, picture, 0, 0);
  // Cairo's default filter is not bound to be bilinear, so the resampling tests ask for it by
  // name. Whole-pixel shifts need no filter and pass false.
  if (bilinear) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, alpha);
  cairo_destroy(cr);
  cairo_surface_flush(target);
}

TEST(ComposePass, ResamplesAsCairoDoesThroughAnyNearTransform) {
  struct Case {
    const char* what;
    double turn, scaleX, scaleY, x, y, alpha;
  } const cases[] = {
      {"a small turn", 3, 1, 1, 20.3, 11.6, 1},
      {"a quarter turn", 90, 1, 1, 60, 4, 1},
      {"a steep turn, a little larger", 37, 1.06, 1.06, 28.7, -3.2, 1},
      {"a little smaller, faded", -12, 0.95, 0.97, 14.5, 20.25, 0.6},
      {"mirrored", 8, -1, 1, 70.4, 9.9, 1},
      {"half off the target's edges", 20, 1, 1, -21.5, 40.5, 1},
      {"a shift between pixels only", 0, 1, 1, 10.5, 10.25, 1},
  };
  const Surface picture = part();
  const InkRows ink = inkRowsOf(picture.get());
  const Rect whole{0, 0, 80, 64};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Matrix m = Matrix::fromTransform(c.x, c.y, c.scaleX, c.scaleY, c.turn);
    // Three equal targets: one visits the whole picture, one only its inked rows, and one is
    // Cairo's.
    const Surface ours = backdrop(80, 64), skipping = backdrop(80, 64), theirs = backdrop(80, 64);
    ASSERT_TRUE(resampleOver(ours.get(), picture.get(), nullptr, m, c.alpha, whole));
    cairo_surface_mark_dirty(ours.get());
    cairoOver(theirs.get(), picture.get(), m, c.alpha, whole, true);
    // The library weighs with the same seven bits; only its rounding of
    // the sample position may differ, by a unit or two here and there.
    EXPECT_LE(largestDifference(ours.get(), theirs.get()), 2);
    // Visiting only the inked rows leaves every pixel as visiting all does.
    ASSERT_TRUE(resampleOver(skipping.get(), picture.get(), &ink, m, c.alpha, whole));
    // No tolerance here, unlike against Cairo: the ink rows may save work but must not alter a
    // single channel.
    EXPECT_EQ(largestDifference(ours.get(), skipping.get()), 0);
  }
}

TEST(ComposePass, OnlyPixelsInsideTheClipChange) {
  const Surface picture = part();
  const InkRows ink = inkRowsOf(picture.get());
  const Rect clip{16, 8, 30, 20};
  const Matrix turned = Matrix::fromTransform(12.5, 6.5, 1, 1, 15);
  const Surface untouched = backdrop(80, 64);
  for (const bool straight : {false, true}) {
    SCOPED_TRACE(straight ? "copied" : "resampled");
    const Surface ours = backdrop(80, 64), theirs = backdrop(80, 64);
    if (straight) {
      // At (12, 6) the picture covers x 12 to 60 and y 6 to 42, while the clip covers 16 to 46 and
      // 8 to 28. The copy is therefore cut on all four sides.
      ASSERT_TRUE(copyOver(ours.get(), picture.get(), &ink, 12, 6, 1, clip));
      cairoOver(theirs.get(), picture.get(), Matrix::translation(12, 6), 1, clip, false);
    } else {
      ASSERT_TRUE(resampleOver(ours.get(), picture.get(), &ink, turned, 1, clip));
      cairoOver(theirs.get(), picture.get(), turned, 1, clip, true);
    }
    EXPECT_LE(largestDifference(ours.get(), theirs.get()), 2);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 80; ++x) {
        // Pixel centres are tested, so no point falls on the clip's border: column 15 has its
        // centre at 15.5 and is outside, column 16 at 16.5 and is inside.
        if (clip.contains({x + 0.5, y + 0.5})) continue;
        // Compared with a backdrop that was never drawn on, and exactly. The assertion ends the
        // test at the first stray pixel instead of reporting thousands.
        ASSERT_EQ(at(ours.get(), x, y), at(untouched.get(), x, y)) << "at " << x << "," << y;
      }
    }
  }
}

TEST(ComposePass, StraightCopiesBlendAsCairoDoes) {
  // Whole-pixel places, in and partly out of the target, plain and faded.
  const int places[][2] = {{5, 7}, {-9, -4}, {60, 40}};
  // With a 48 by 36 picture, the place (-9, -4) cuts off its first 9 columns and 4 rows, and (60,
  // 40) leaves only 20 columns and 24 rows on the 80 by 64 target.
  const Surface picture = part();
  const InkRows ink = inkRowsOf(picture.get());
  for (const auto& p : places) {
    for (const double alpha : {1.0, 0.45}) {
      SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]) + " at " + std::to_string(alpha));
      const Surface ours = backdrop(80, 64), theirs = backdrop(80, 64);
      ASSERT_TRUE(copyOver(ours.get(), picture.get(), &ink, p[0], p[1], alpha, Rect{0, 0, 80, 64}));
      cairoOver(theirs.get(), picture.get(), Matrix::translation(p[0], p[1]), alpha, Rect{0, 0, 80, 64}, false);
      // A whole-pixel shift has no sample positions to round, so the blend must match Cairo's to
      // the last unit, faded or not.
      EXPECT_EQ(largestDifference(ours.get(), theirs.get()), 0);
    }
  }
}

TEST(ComposePass, InkRowsHoldEveryPixelThatIsNotClear) {
  const Surface picture = part();
  const InkRows ink = inkRowsOf(picture.get());
  ASSERT_EQ(ink.rows.size(), 36u);
  for (int y = 0; y < 36; ++y) {
    const InkRows::Run run = ink.rows[static_cast<size_t>(y)];
    for (int x = 0; x < 48; ++x) {
      if (at(picture.get(), x, y) != 0) {
        // A run is half open: first is in it, last is not. Only one direction is checked, as a run
        // may also hold clear pixels; the hole around (20, 12) has ink on both sides and lies
        // inside its row's single run.
        ASSERT_TRUE(x >= run.first && x < run.last) << "at " << x << "," << y;
      }
    }
  }
  // An empty run is one whose first is not below its last; the exact values are left open.
  EXPECT_GE(ink.rows[22].first, ink.rows[22].last);  // the clear row
  EXPECT_GE(ink.rows[0].first, ink.rows[0].last);    // the margin
}

TEST(ComposePass, PicturesOfAPixelOrTwoAreSampledWithinThem) {
  // Every neighbour of every sample lies at an edge here.
  const int sizes[][2] = {{1, 1}, {2, 1}, {1, 2}, {3, 2}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
    Surface picture = image(size[0], size[1]);
    cairo_t* cr = cairo_create(picture.get());
    // One flat colour throughout, so a sample that wrongly took in something from outside the
    // picture would show as a changed colour.
    cairo_set_source_rgba(cr, 0.8, 0.2, 0.4, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(picture.get());
    const InkRows ink = inkRowsOf(picture.get());
    // Half a turn puts the picture to the upper left of its origin. The largest, 3 by 2 at scale
    // 1.04, then reaches from (5.3, 4.6) back to about (2.2, 2.5), still inside the target.
    for (const double turn : {0.0, 30.0, 180.0}) {
      const Matrix m = Matrix::fromTransform(5.3, 4.6, 1.04, 1.04, turn);
      const Surface ours = backdrop(12, 10), theirs = backdrop(12, 10);
      ASSERT_TRUE(resampleOver(ours.get(), picture.get(), &ink, m, 1, Rect{0, 0, 12, 10}));
      cairoOver(theirs.get(), picture.get(), m, 1, Rect{0, 0, 12, 10}, true);
      EXPECT_LE(largestDifference(ours.get(), theirs.get()), 2) << turn;
    }
  }
}

TEST(ComposePass, OtherTargetsAndFlatOrEndlessTransformsAreLeftToCairo) {
  const Surface picture = part();
  // A8 holds one byte a pixel instead of four. Both functions must answer false for it, which
  // tells the caller that the drawing is still to be done.
  Surface alphaOnly{cairo_image_surface_create(CAIRO_FORMAT_A8, 20, 20), &cairo_surface_destroy};
  EXPECT_FALSE(resampleOver(alphaOnly.get(), picture.get(), nullptr, Matrix::fromTransform(0, 0, 1, 1, 10), 1,
                            Rect{0, 0, 20, 20}));
  EXPECT_FALSE(copyOver(alphaOnly.get(), picture.get(), nullptr, 0, 0, 1, Rect{0, 0, 20, 20}));
  const Surface target = backdrop(20, 20), untouched = backdrop(20, 20);
  // A clear picture draws nothing, and says it is done.
  const Surface clear = image(6, 6);
  const InkRows none = inkRowsOf(clear.get());
  // True means that nothing is left to do, not that pixels changed.
  EXPECT_TRUE(
      resampleOver(target.get(), clear.get(), &none, Matrix::fromTransform(3, 3, 1, 1, 10), 1, Rect{0, 0, 20, 20}));
  EXPECT_EQ(largestDifference(target.get(), untouched.get()), 0);
  // An all-zero matrix has determinant 0 and no inverse, so a target pixel cannot be traced back
  // to a place in the picture. The endless scale below has no usable inverse either.
  EXPECT_FALSE(resampleOver(target.get(), picture.get(), nullptr, Matrix{0, 0, 0, 0, 3, 3}, 1, Rect{0, 0, 20, 20}));
  EXPECT_FALSE(resampleOver(target.get(), picture.get(), nullptr,
                            Matrix{std::numeric_limits<double>::infinity(), 0, 0, 1, 0, 0}, 1, Rect{0, 0, 20, 20}));
}

}  // namespace
}  // namespace rt::testing
