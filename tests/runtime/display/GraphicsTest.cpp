#include <gtest/gtest.h>

#include "runtime/display/Shape.h"

namespace rt {
namespace {

TEST(Graphics, DrawingApiBuildsPathsAndBumpsTheVersion) {
  Shape s;
  Graphics& g = s.graphics();
  EXPECT_TRUE(g.empty());
  g.lineStyle(4, 0x112233);
  g.beginFill(0xff8800, 0.5);
  g.moveTo(0, 0);
  g.lineTo(100, 0);
  g.lineTo(100, 50);
  g.endFill();  // closes the outline
  const uint64_t v = g.version();
  ASSERT_EQ(g.content()->paths.size(), 1u);
  const VectorPath& p = g.content()->paths[0];
  ASSERT_TRUE(p.fill.has_value());
  EXPECT_DOUBLE_EQ(p.fill->alpha, 0.5);
  ASSERT_TRUE(p.stroke.has_value());
  EXPECT_DOUBLE_EQ(p.stroke->width, 4);
  EXPECT_EQ(p.commands.back().op, PathCommand::Op::Close);
  const Rect b = g.bounds();
  EXPECT_DOUBLE_EQ(b.x, -2);
  EXPECT_DOUBLE_EQ(b.width, 104);

  EXPECT_TRUE(s.hitContent({90, 10}));   // inside the triangle
  EXPECT_FALSE(s.hitContent({10, 40}));  // the other half of the box
  EXPECT_TRUE(s.hitContent({10, 5.5}));  // just outside the fill, on the closing edge's stroke
  g.clear();
  EXPECT_GT(g.version(), v);
  EXPECT_TRUE(g.empty());
  g.lineTo(5, 5);  // no style: nothing drawn
  EXPECT_TRUE(g.empty());
}

TEST(Graphics, FiguresAndFillRules) {
  Shape s;
  Graphics& g = s.graphics();
  g.beginFill(0);
  g.drawCircle(50, 50, 10);
  g.drawRoundRect(100, 0, 40, 20, 10);
  g.drawEllipse(0, 100, 40, 20);
  g.endFill();
  EXPECT_TRUE(s.hitContent({50, 58}));
  EXPECT_FALSE(s.hitContent({58, 58}));  // outside the circle, inside its box
  EXPECT_TRUE(s.hitContent({120, 10}));
  EXPECT_FALSE(s.hitContent({100.5, 0.5}));  // the rounded corner is cut
  EXPECT_TRUE(s.hitContent({20, 110}));

  // A square with a hole: even-odd leaves the middle empty, non-zero (same winding) fills it.
  VectorPath ring;
  ring.fill = FillStyle::solid(0);
  ring.addRect(0, 0, 30, 30);
  ring.addRect(10, 10, 10, 10);
  VectorContent c;
  c.paths.push_back(ring);
  EXPECT_TRUE(c.hitTest({15, 15}));
  c.paths[0].fillRule = FillRule::EvenOdd;
  EXPECT_FALSE(c.hitTest({15, 15}));
  EXPECT_TRUE(c.hitTest({5, 15}));
}

TEST(Graphics, SharedContentIsCopiedBeforeDrawingOnIt) {
  auto shared = std::make_shared<VectorContent>();
  VectorPath p;
  p.fill = FillStyle::solid(0x00ff00);
  p.addRect(0, 0, 10, 10);
  shared->paths.push_back(p);
  Shape a(shared), b(shared);
  EXPECT_EQ(a.graphics().content(), b.graphics().content());
  a.graphics().beginFill(0xff0000);
  a.graphics().drawRect(20, 0, 5, 5);
  EXPECT_NE(a.graphics().content(), b.graphics().content());
  EXPECT_EQ(shared->paths.size(), 1u);  // the library's drawing is untouched
  EXPECT_EQ(a.graphics().content()->paths.size(), 2u);
}

}  // namespace
}  // namespace rt
