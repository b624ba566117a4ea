/*
 * Checks the display tree: child order, reparenting, refused calls, look-up by path, coordinate
 * conversion, and the properties and masks of single objects. Small helpers build named sprites
 * and filled boxes, and child order is compared as a list of names. An object has one parent at a
 * time, so adding it elsewhere also takes it out of its old container. Geometry is worked out
 * through the chain of parents, which is why those tests nest scaled or mirrored sprites.
 */
#include <gtest/gtest.h>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {
namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  return s;
}

std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xff0000);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

// Names come out in index order, so the first is at the back and the last is on top.
std::vector<std::string> order(const DisplayObjectContainer& c) {
  std::vector<std::string> out;
  for (const auto& k : c.children()) out.push_back(k->name());
  return out;
}

TEST(DisplayTree, ChildOrderAndIndexOperations) {
  auto root = named("root");
  auto a = named("a"), b = named("b"), c = named("c");
  root->addChild(a);
  root->addChild(b);
  root->addChildAt(c, 0);
  EXPECT_EQ(order(*root), (std::vector<std::string>{"c", "a", "b"}));
  root->addChild(c);  // already a child: moves to the top
  EXPECT_EQ(order(*root), (std::vector<std::string>{"a", "b", "c"}));
  // From a, b, c this gives c, a, b; the swap below then exchanges a and b and leaves c where it
  // is.
  root->sendToBack(c.get());
  root->swapChildren(a.get(), b.get());
  EXPECT_EQ(order(*root), (std::vector<std::string>{"c", "b", "a"}));
  // Three children are present, so the highest index a new one can take is 3.
  root->addChildAt(named("d"), 99);  // clamped to the top
  EXPECT_EQ(root->getChildIndex(root->getChildByName("d").get()), 3);
  EXPECT_EQ(root->removeChildAt(0), c);
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(root->numChildren(), 3);
  EXPECT_EQ(root->getChildAt(7), nullptr);
}

TEST(DisplayTree, ReparentingPutsOnTopOfNewParent) {
  auto p1 = named("p1"), p2 = named("p2"), kid = named("kid");
  p2->addChild(named("x"));
  p1->addChild(kid);
  p2->addChild(kid);
  EXPECT_EQ(p1->numChildren(), 0);
  EXPECT_EQ(kid->parent(), p2.get());
  // Index 0 is x, which was there first; the newcomer goes above it.
  EXPECT_EQ(p2->getChildIndex(kid.get()), 1);
}

TEST(DisplayTree, RefusedOperationsAreLoggedNotFatal) {
  CapturedDebugOutput log;
  auto root = named("root"), child = named("child"), stranger = named("stranger");
  root->addChild(child);
  EXPECT_EQ(root->removeChild(stranger.get()), nullptr);
  EXPECT_EQ(child->addChild(root), nullptr);  // an ancestor
  EXPECT_EQ(root->addChild(root), nullptr);
  EXPECT_EQ(root->addChild(nullptr), nullptr);
  EXPECT_FALSE(stranger->removeFromParent());
  // Five calls are turned down but four lines are expected, so the count catches a refusal that
  // starts or stops being logged.
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(root->numChildren(), 1);
}

TEST(DisplayTree, DottedPathLookUp) {
  auto root = named("root");
  auto sign = named("opensign");
  auto inner = named("sign");
  auto deep = named("opensign");
  auto bar = named("bar");
  root->addChild(sign);
  sign->addChild(inner);
  inner->addChild(deep);
  deep->addChild(bar);
  // The path starts below the object it is called on, so "root" is left out. The name opensign
  // occurs at two depths, and each step has to look among the direct children of the last match.
  EXPECT_EQ(root->findByPath("opensign.sign.opensign.bar"), bar);
  EXPECT_EQ(root->findByPath("opensign.nope.bar"), nullptr);
  EXPECT_EQ(root->findByPath("opensign.sign.opensign.bar.more"), nullptr);  // a sprite with no such child
  EXPECT_TRUE(root->contains(bar.get()));
  EXPECT_FALSE(bar->contains(root.get()));
}

TEST(DisplayTree, SizeBoundsAndPointsThroughScaledMirroredParents) {
  auto stage = std::make_shared<Stage>(640, 480);
  auto holder = named("holder");
  holder->setPosition(100, 50);
  holder->setScaleX(-2);  // mirrored and doubled
  holder->setScaleY(2);
  auto s = named("s");
  s->addChild(box(0, 0, 10, 20));
  s->setPosition(5, 5);
  holder->addChild(s);
  stage->addChild(holder);

  EXPECT_DOUBLE_EQ(s->width(), 10);
  EXPECT_DOUBLE_EQ(holder->width(), 20);
  // In the holder the box spans x 5..15 and y 5..25. Scaling by -2 and 2 and adding (100, 50)
  // gives x 70..90 and y 60..100; the mirror turns the right edge into the left one, so x is 70.
  const Rect r = s->getBounds(stage.get());
  EXPECT_DOUBLE_EQ(r.x, 100 - 30);
  EXPECT_DOUBLE_EQ(r.y, 60);
  EXPECT_DOUBLE_EQ(r.width, 20);
  EXPECT_DOUBLE_EQ(r.height, 40);

  // (1,1) is (6,6) in the holder, then 100 - 2*6 = 88 and 50 + 2*6 = 62.
  const Point g = s->localToGlobal({1, 1});
  EXPECT_DOUBLE_EQ(g.x, 100 - 12);
  EXPECT_DOUBLE_EQ(g.y, 62);
  const Point back = s->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 1, 1e-9);

  s->setHeight(40);  // setting height scales
  EXPECT_DOUBLE_EQ(s->scaleY(), 2);
  // The content is 10 wide unscaled, so a width of 40 needs a factor of 4; the sign of the old
  // scale is carried over.
  holder->setWidth(40);  // keeps the mirror
  EXPECT_DOUBLE_EQ(holder->scaleX(), -4);
}

TEST(DisplayTree, RotationIsNormalisedAndMatrixRoundTrips) {
  auto s = named("s");
  s->setRotation(270);
  EXPECT_DOUBLE_EQ(s->rotation(), -90);
  s->setScaleX(-1.5);
  s->setScaleY(0.5);
  s->setRotation(30);
  s->setPosition(3, 4);
  auto t = named("t");
  t->setMatrix(s->matrix());
  const Matrix a = s->matrix(), b = t->matrix();
  // The matrices are compared, not the rotation and scales, because a mirrored matrix can be split
  // in two ways: a flip in x at 30 degrees equals a flip in y at -150.
  for (double v : {a.a - b.a, a.b - b.b, a.c - b.c, a.d - b.d, a.tx - b.tx, a.ty - b.ty}) EXPECT_NEAR(v, 0, 1e-9);
}

TEST(DisplayTree, PropertyBagAndMasks) {
  auto s = named("s");
  s->props().set("startX", 12.5);
  s->props().set("whichCustomer", "Pirra");
  s->props().set("characterFrame", 3);
  EXPECT_DOUBLE_EQ(s->props().number("startX"), 12.5);
  EXPECT_EQ(s->props().text("whichCustomer"), "Pirra");
  EXPECT_DOUBLE_EQ(s->props().number("characterFrame"), 3);
  EXPECT_DOUBLE_EQ(s->props().number("absent", -1), -1);

  auto m = named("m");
  s->setMask(m);
  EXPECT_TRUE(m->isMask());
  auto other = named("other");
  // Giving m to a second object takes it from s, yet m remains a mask until its new user lets go
  // of it.
  other->setMask(m);  // one mask serves one object
  EXPECT_EQ(s->mask(), nullptr);
  other->setMask(nullptr);
  EXPECT_FALSE(m->isMask());
}

}  // namespace
}  // namespace rt
