/*
 * Renders hand-built display trees and compares each frame with a stored picture of the same name
 * through compareWithGolden. The trees are put together from shape() and label(), drawn by the
 * fixture, and cover fills and strokes, text formats, masks with colour transforms, and a stage
 * fitted into a wider window. Children are drawn in the order they are added, so reordering
 * addChild calls changes the pictures. Changing a coordinate, colour or string here generally
 * means the golden has to be made again.
 */
#include <memory>

#include "GoldenImage.h"
#include "RenderFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StageFit.h"
#include "runtime/display/TextField.h"

namespace rt::testing {
namespace {

// Returns an empty shape that is not yet in a tree. Callers draw around its own origin, so
// rotation and scale later act about that point.
std::shared_ptr<Shape> shape(double x, double y) {
  auto s = std::make_shared<Shape>();
  s->setPosition(x, y);
  return s;
}

// Sets only font, size and colour. Tests that need more take a copy with format(), change it and
// pass it back through setFormat, because editing the copy alone does not reach the field.
std::shared_ptr<TextField> label(const std::string& text, const char* font, double size, uint32_t color, double x,
                                 double y, double w, double h) {
  auto t = std::make_shared<TextField>();
  TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  t->setFormat(f);
  t->setBoxSize(w, h);
  t->setPosition(x, y);
  t->setText(text);
  return t;
}

// A bun-coloured rounded box, a gradient sky, a radial sun, stroked paths
// with each join and cap, an ellipse and a half-transparent overlap.
void buildShapes(Sprite& stage) {
  // The 90 turns the gradient a quarter, so that it runs down the 120 pixel height instead of
  // across the width.
  auto sky = shape(0, 0);
  sky->graphics().beginGradientFill(FillKind::Linear, {{0, 0x6ec6ff, 1}, {1, 0xfff3c4, 1}},
                                    Matrix::gradientBox(320, 120, 90));
  sky->graphics().drawRect(0, 0, 320, 120);
  sky->graphics().endFill();
  stage.addChild(sky);

  // The 80 by 80 gradient box is moved by -40 both ways to centre it on the origin, where the
  // circle is centred too. The last stop has alpha 0, so the sun fades into the sky at its rim
  // instead of ending in a hard edge.
  auto sun = shape(250, 45);
  sun->graphics().beginGradientFill(FillKind::Radial, {{0, 0xffffff, 1}, {0.4, 0xffd54f, 1}, {1, 0xff8f00, 0}},
                                    Matrix::gradientBox(80, 80, 0, -40, -40));
  sun->graphics().drawCircle(0, 0, 40);
  sun->graphics().endFill();
  stage.addChild(sun);

  auto bun = shape(20, 130);
  bun->graphics().lineStyle(4, 0x5d3a1a);
  bun->graphics().beginFill(0xf4a340);
  bun->graphics().drawRoundRect(0, 0, 120, 60, 30);
  bun->graphics().endFill();
  stage.addChild(bun);

  // The two lists are read with the same index, so three figures show three pairs (miter with
  // none, round with round, bevel with square), not the nine combinations.
  const JointStyle joints[] = {JointStyle::Miter, JointStyle::Round, JointStyle::Bevel};
  const CapsStyle caps[] = {CapsStyle::None, CapsStyle::Round, CapsStyle::Square};
  for (int i = 0; i < 3; ++i) {
    auto zig = shape(170 + i * 48, 140);
    zig->graphics().lineStyle(9, 0x2e7d32, 1, joints[i], caps[i], 10);
    // Two segments that meet once: the tip shows the join, the two feet show the caps. The figures
    // stand 48 apart and are 30 wide, which leaves room for the thick line.
    zig->graphics().moveTo(0, 40);
    zig->graphics().lineTo(15, 0);
    zig->graphics().lineTo(30, 40);
    stage.addChild(zig);
  }

  auto curve = shape(20, 200);
  curve->graphics().lineStyle(3, 0xc62828);
  curve->graphics().beginFill(0xffcdd2);
  curve->graphics().moveTo(0, 30);
  // The control point at y = -20 only pulls the curve; halfway along it reaches 0.25 * 30 + 0.5 *
  // -20 + 0.25 * 30 = 5. The cubic below then returns to the starting point, so the outline is
  // closed without an extra straight edge.
  curve->graphics().curveTo(50, -20, 100, 30);
  curve->graphics().cubicCurveTo(80, 40, 20, 40, 0, 30);
  curve->graphics().endFill();
  stage.addChild(curve);

  auto a = shape(200, 215);
  // Two ways of being see-through are laid over each other: this ellipse has it in its fill, the
  // circle after it in the alpha of the whole object.
  a->graphics().beginFill(0x1565c0, 0.6);
  a->graphics().drawEllipse(0, -15, 70, 30);
  a->graphics().endFill();
  // The ellipse starts at the origin and is centred on it vertically, so it turns about its left
  // tip and swings up under the circle.
  a->setRotation(-20);
  stage.addChild(a);
  auto b = shape(240, 205);
  b->graphics().beginFill(0xff6f00);
  b->graphics().drawCircle(0, 0, 18);
  b->graphics().endFill();
  b->setAlpha(0.5);
  stage.addChild(b);
}

TEST_F(RenderTest, ShapesAndGradients) {
  auto scene = std::make_shared<Sprite>();
  Sprite& stage = *scene;
  buildShapes(stage);
  auto frame = draw(stage, 320, 240);
  // Expecting an empty string makes the failure output show the comparison's own message, with the
  // paths of the written pictures.
  EXPECT_EQ(compareWithGolden(frame->surface(), "shapes"), "");
}

TEST_F(RenderTest, Text) {
  auto scene = std::make_shared<Sprite>();
  Sprite& stage = *scene;
  auto title = label("Tolvenna!", "Archivo Black Regular", 36, 0xffcc00, 10, 6, 300, 60);
  TextFormat f = title->format();
  f.outlineWidth = 3;
  f.outlineColor = 0x4a2500;
  f.align = TextAlignment::Center;
  title->setFormat(f);
  stage.addChild(title);

  // The sentence is far wider than the 180 pixel box, so the picture depends on where the lines
  // are broken.
  auto body = label("Grill the patties to the doneness ordered, then stack the burger.", "Liberation Sans", 15,
                    0x222222, 10, 70, 180, 100);
  body->setMultiline(true);
  body->setWordWrap(true);
  stage.addChild(body);

  auto right = label("$1,234.56", "Liberation Sans", 20, 0x2e7d32, 190, 70, 120, 30);
  TextFormat rf = right->format();
  rf.bold = true;
  rf.align = TextAlignment::Right;
  right->setFormat(rf);
  stage.addChild(right);

  auto spaced = label("<b>spaced</b>", "Liberation Sans", 14, 0x1565c0, 190, 110, 130, 30);
  TextFormat sf = spaced->format();
  sf.letterSpacing = 2;
  spaced->setFormat(sf);
  stage.addChild(spaced);

  auto turned = label("Continue >", "Archivo Black Regular", 18, 0xffffff, 60, 170, 200, 40);
  TextFormat tf = turned->format();
  // Only the width is set here, so the outline takes whatever colour the format already has,
  // unlike the title's.
  tf.outlineWidth = 2;
  turned->setFormat(tf);
  // Turned and enlarged together, so the glyphs and their outline are drawn through a transform
  // that is more than a shift.
  turned->setRotation(-8);
  turned->setScale(1.3);
  stage.addChild(turned);

  // The coloured background keeps the white text of the turned label visible.
  auto frame = draw(stage, 320, 240, 0x90caf9);
  EXPECT_EQ(compareWithGolden(frame->surface(), "text"), "");
}

TEST_F(RenderTest, MasksAndColourTransforms) {
  auto scene = std::make_shared<Sprite>();
  Sprite& stage = *scene;
  // A striped disc seen through a pie wedge of 20 straight steps, the way
  // the cook clocks draw their masks at run time.
  auto clock = std::make_shared<Sprite>();
  clock->setPosition(80, 80);
  // Six stripes of 20 run from x = -60 to 60 and form a square of 120 centred on the sprite's
  // origin. It is larger than the wedge's radius of 55, so the visible edge comes from the mask
  // alone.
  for (int i = 0; i < 6; ++i) {
    auto stripe = shape(-60 + i * 20, -60);
    stripe->graphics().beginFill(i % 2 ? 0xd32f2f : 0xffeb3b);
    stripe->graphics().drawRect(0, 0, 20, 120);
    stripe->graphics().endFill();
    clock->addChild(stripe);
  }
  auto wedge = std::make_shared<Shape>();
  wedge->setPosition(80, 80);
  Graphics& g = wedge->graphics();
  g.clear();
  g.lineStyle(1, 0);
  g.beginFill(0, 1);
  g.moveTo(0, -55);
  g.lineTo(0, 0);
  // Starts a second outline at the top after the line to the centre. The steps below continue from
  // here and not from the centre.
  g.moveTo(0, -55);
  for (int i = 1; i <= 20; ++i) {
    // 0.625 of a turn is 225 degrees, so each of the 20 steps is 11.25. Angle 0 points up and,
    // with y growing downwards, the angle grows clockwise: step 8 is at 90 degrees and gives (55,
    // 0), step 20 ends at about (-38.9, 38.9).
    const double angle = 0.625 * 2 * 3.14159265358979 * i / 20;
    g.lineTo(55 * std::sin(angle), -55 * std::cos(angle));
  }
  g.lineTo(0, 0);
  g.endFill();
  stage.addChild(clock);
  // The wedge is in the tree as well as being the mask, and has the same position as the clock, so
  // that their centres coincide.
  stage.addChild(wedge);
  clock->setMask(wedge);

  // The same button three times: as it is, greyed out, and tinted.
  auto makeButton = [&](double x) {
    // The button is added to the stage here and also returned, so the caller can still give it a
    // colour transform. At 80 wide and 100 apart, the three leave gaps of 20.
    auto b = std::make_shared<Sprite>();
    b->setPosition(x, 170);
    b->graphics().lineStyle(3, 0x1b5e20);
    b->graphics().beginFill(0x66bb6a);
    b->graphics().drawRoundRect(0, 0, 80, 44, 16);
    b->graphics().endFill();
    auto t = label("Go", "Archivo Black Regular", 20, 0xffffff, 0, 8, 80, 30);
    TextFormat f = t->format();
    f.align = TextAlignment::Center;
    t->setFormat(f);
    b->addChild(t);
    stage.addChild(b);
    return b;
  };
  makeButton(20);
  ColorTransform grey;
  // A channel becomes its value times 0.4 plus 110, so 0 turns into 110 and 255 into 212. The
  // narrow, light range is what makes the button look greyed out.
  grey.redMultiplier = grey.greenMultiplier = grey.blueMultiplier = 0.4;
  grey.redOffset = grey.greenOffset = grey.blueOffset = 110;
  makeButton(120)->setColorTransform(grey);
  makeButton(220)->setColorTransform(ColorTransform::tint(0xc2185b));

  // A faded group: its two overlapping parts fade as one picture.
  auto faded = std::make_shared<Sprite>();
  faded->setPosition(230, 70);
  for (int i = 0; i < 2; ++i) {
    // Two circles of radius 30 with centres 30 apart overlap. Faded one by one, the overlap would
    // be 1 - 0.5 * 0.5 = 0.75 opaque and look darker; faded as a group it stays at 0.5 like the
    // rest.
    auto c = shape(i * 30, 0);
    c->graphics().beginFill(0x3949ab);
    c->graphics().drawCircle(0, 0, 30);
    c->graphics().endFill();
    faded->addChild(c);
  }
  faded->setAlpha(0.5);
  stage.addChild(faded);

  auto frame = draw(stage, 320, 240);
  EXPECT_EQ(compareWithGolden(frame->surface(), "masks"), "");
}

TEST_F(RenderTest, StageFittedIntoAWideWindow) {
  // A 16:9 window: the 4:3 stage is scaled to the height and centred, and
  // what the game draws beyond 0..640 fills the spare width.
  auto scene = std::make_shared<Sprite>();
  Sprite& stage = *scene;
  // The height decides the scale: 270 / 480 = 0.5625. The stage is then 640 * 0.5625 = 360 wide,
  // which leaves (480 - 360) / 2 = 60 pixels on each side, or about 106.7 in the stage's own
  // units.
  const StageFit fit = StageFit::forScreen(480, 270);
  auto resizer = std::make_shared<Sprite>();
  resizer->setScale(fit.scale);
  resizer->setX(fit.leftOffset);
  stage.addChild(resizer);
  // The wall is placed at the left limit and drawn from 0, while the counter below is placed at 0
  // and drawn from the left limit. Both must span the same width.
  auto wall = shape(fit.offscreenLeft, 0);
  wall->graphics().beginFill(0xffe0b2);
  wall->graphics().drawRect(0, 0, fit.offscreenRight - fit.offscreenLeft, 480);
  wall->graphics().endFill();
  resizer->addChild(wall);
  auto design = shape(0, 0);
  design->graphics().lineStyle(8, 0x6d4c41);
  design->graphics().beginFill(0xffcc80);
  design->graphics().drawRect(0, 0, 640, 480);
  design->graphics().endFill();
  resizer->addChild(design);
  auto counter = shape(0, 360);
  counter->graphics().beginFill(0x8d6e63);
  counter->graphics().drawRect(fit.offscreenLeft, 0, fit.offscreenRight - fit.offscreenLeft, 120);
  counter->graphics().endFill();
  resizer->addChild(counter);
  resizer->addChild(label("640 x 480", "Archivo Black Regular", 60, 0x4e342e, 150, 180, 400, 90));

  // Against black, a strip that the wall or counter failed to cover would show at the sides.
  auto frame = draw(stage, 480, 270, 0x000000);
  EXPECT_EQ(compareWithGolden(frame->surface(), "fitted"), "");
  // The design stage's left edge lands at the fit's offset.
  EXPECT_EQ(fit.leftOffset, 60);
}

}  // namespace
}  // namespace rt::testing
