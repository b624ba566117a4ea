#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "clips/art/Palette.h"
#include "clips/art/Path.h"
#include "runtime/display/SvgPath.h"

namespace {

using varovaZadi::art::Path;
using Op = rt::PathCommand::Op;

std::vector<rt::PathCommand> svg(const std::string& d) {
  rt::VectorPath p;
  std::string error;
  EXPECT_TRUE(rt::parseSvgPath(d, p, &error)) << error;
  return p.commands;
}

void expectSame(const std::vector<rt::PathCommand>& got, const std::vector<rt::PathCommand>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].op, want[i].op);
    for (auto [g, w] : {std::pair{got[i].to, want[i].to}, {got[i].c1, want[i].c1}, {got[i].c2, want[i].c2}}) {
      EXPECT_NEAR(g.x, w.x, 1e-6);
      EXPECT_NEAR(g.y, w.y, 1e-6);
    }
  }
}

// The builder draws what the same outline written as SVG text draws, in
// absolute and relative forms alike.
TEST(ArtPath, BuildsWhatTheSameSvgTextBuilds) {
  const struct {
    const char* d;
    Path path;
  } cases[] = {
      {"M0 0 L10 0 Q15 5 10 10 C8 12 2 12 0 10 Z", Path().move(0, 0).line(10, 0).quad(15, 5, 10, 10).cubic(8, 12, 2, 12, 0, 10).close()},
      {"M5 5 l10 0 q5 5 0 10 c-2 2 -8 2 -10 0 z m20 0 l4 4",
       Path().move(5, 5).lineBy(10, 0).quadBy(5, 5, 0, 10).cubicBy(-2, 2, -8, 2, -10, 0).close().moveBy(20, 0).lineBy(4, 4)},
      {"M0 0 A20 10 30 1 1 40 0 a5 5 0 0 0 10 0", Path().move(0, 0).arcTo(20, 10, 30, true, true, 40, 0).arcBy(5, 5, 0, false, false, 10, 0)},
      // A centre arc: from 3 o'clock clockwise to 9 o'clock is the lower half.
      {"M10 0 A10 10 0 0 1 -10 0", Path().arc(0, 0, 10, 10, 0, 180)},
      {"M0 0 L4 0 L4 4 Z L2 8", Path().to(0, 0).to(4, 0).to(4, 4).close().to(2, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_TRUE(c.path.problems().empty());
    expectSame(c.path.commands(), svg(c.d));
  }
}

TEST(ArtPath, ArcsJoinTheOpenFigureAndGoRoundWhole) {
  // A full turn ends where it began; an arc after a point is joined by a line.
  Path ring = Path().arc(0, 0, 8, 8, 90, 450);
  ASSERT_FALSE(ring.empty());
  EXPECT_NEAR(ring.current().x, 0, 1e-9);
  EXPECT_NEAR(ring.current().y, 8, 1e-9);
  EXPECT_EQ(ring.commands().front().op, Op::MoveTo);
  Path smile = Path().move(-20, 0).arc(0, 0, 10, 10, 180, 0);
  EXPECT_EQ(smile.commands()[1].op, Op::LineTo);
  EXPECT_NEAR(smile.current().x, 10, 1e-9);
  // Anticlockwise from 3 o'clock passes 12 o'clock, which is up (y below 0).
  Path up = Path().arc(0, 0, 10, 10, 0, -90);
  EXPECT_NEAR(up.current().y, -10, 1e-9);
}

TEST(ArtPath, MirrorCloseTracesTheOtherHalfBack) {
  // The right half of a bun, top centre round to bottom centre.
  Path bun = Path().move(0, -20).quad(30, -20, 30, 0).line(0, 0).mirrorClose();
  expectSame(bun.commands(), svg("M0 -20 Q30 -20 30 0 L0 0 L-30 0 Q-30 -20 0 -20 Z"));
  // A half that ends off the axis is joined across it; a cubic keeps its shape.
  Path cap = Path().move(2, -10).cubic(10, -10, 12, 0, 8, 4).mirrorClose(2);
  expectSame(cap.commands(), svg("M2 -10 C10 -10 12 0 8 4 L-4 4 C-8 0 -6 -10 2 -10 Z"));
  EXPECT_TRUE(cap.problems().empty());
}

TEST(ArtPath, CopiesMirrorFlipMoveAndScale) {
  const Path ear = Path().move(30, -10).quad(40, 0, 30, 10).close();
  expectSame(ear.mirrored().commands(), svg("M-30 -10 Q-40 0 -30 10 Z"));
  expectSame(ear.mirrored(10).commands(), svg("M-10 -10 Q-20 0 -10 10 Z"));
  expectSame(ear.flipped(1).commands(), svg("M30 12 Q40 2 30 -8 Z"));
  expectSame(ear.translated(5, 5).scaled(2, 1).commands(), svg("M70 -5 Q90 5 70 15 Z"));
  Path both = ear;
  both.append(ear.mirrored());
  expectSame(both.commands(), svg("M30 -10 Q40 0 30 10 Z M-30 -10 Q-40 0 -30 10 Z"));
}

TEST(ArtPath, LeavesOutAndNamesWhatItCannotDraw) {
  Path p;
  p.line(1, 1);                   // no point to start from
  p.move(0, 0).line(NAN, 4);      // a computed point gone wrong
  p.quad(1, 1, INFINITY, 0).mirrorClose().close();
  ASSERT_EQ(p.problems().size(), 3u);
  EXPECT_EQ(p.problems()[0], "line before the first move");
  EXPECT_EQ(p.problems()[1], "line (nan, 4) has a number that is not finite");
  EXPECT_NE(p.problems()[2].find("quad (1, 1, inf, 0)"), std::string::npos);
  expectSame(p.commands(), svg("M0 0 Z Z"));
  EXPECT_FALSE(Path().move(0, 0).close().mirrorClose().problems().empty());
}

TEST(ArtPalette, MixesAndRampsBetweenStops) {
  using namespace varovaZadi::art::palette;
  EXPECT_EQ(mix(0x000000, 0xffffff, 0.5), 0x808080u);
  EXPECT_EQ(mix(0x102030, 0x405060, 0), 0x102030u);
  EXPECT_EQ(mix(0x102030, 0x405060, 7), 0x405060u);  // clamped
  EXPECT_EQ(darker(0x646464), 0x464646u);
  EXPECT_EQ(rampAt(PATTY_DONENESS, 0), PATTY_RAW);
  EXPECT_EQ(rampAt(PATTY_DONENESS, 1), PATTY_CHARRED);
  EXPECT_EQ(rampAt(PATTY_DONENESS, 0.6), PATTY_WELL_DONE);  // the fourth of six stops
  EXPECT_EQ(rampAt(PATTY_DONENESS, 0.5), mix(PATTY_MEDIUM, PATTY_WELL_DONE, 0.5));
  EXPECT_EQ(rampAt(PATTY_DONENESS, NAN), PATTY_RAW);
}

}  // namespace
