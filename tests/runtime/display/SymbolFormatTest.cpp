/*
 * Follows symbol art from text to display objects: path strings become drawing commands, JSON or
 * builder code becomes definitions, and the library makes instances from them on request. Faults
 * in the data are collected as problems that name the file and symbol, some while loading and
 * others by a later check across symbols. Definitions built by code are made on first use and can
 * be swept away and built again, while those read from data stay. The last test holds the two
 * sources against each other frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "runtime/display/Shape.h"
#include "runtime/display/SvgPath.h"
#include "runtime/display/SymbolBuilder.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {
namespace {

using Op = PathCommand::Op;

TEST(SvgPath, CommandsAbsoluteRelativeAndSmooth) {
  VectorPath p;
  // Lower-case commands count from the current point: l5 0 goes from (10, 10) to (15, 10), h5 to
  // (20, 10), v5 to (20, 15). Closing returns to the start of the subpath, so m1 1 gives (11, 11)
  // and not (11, 13), which it would be from the last line's end.
  ASSERT_TRUE(parseSvgPath("M10,10 l5 0 h5 v5 H10 V12 z m1 1 L2 2 3 3", p));
  const std::vector<std::pair<Op, Point>> expected = {
      {Op::MoveTo, {10, 10}}, {Op::LineTo, {15, 10}}, {Op::LineTo, {20, 10}}, {Op::LineTo, {20, 15}},
      {Op::LineTo, {10, 15}}, {Op::LineTo, {10, 12}}, {Op::Close, {}},       {Op::MoveTo, {11, 11}},
      {Op::LineTo, {2, 2}},   {Op::LineTo, {3, 3}}};  // pairs after a moveto are line-tos
  // Fatal, since the loop below indexes both lists by the same number.
  ASSERT_EQ(p.commands.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(p.commands[i].op, expected[i].first) << i;
    // A close carries no point of its own, so there is nothing to compare.
    if (expected[i].first != Op::Close) {
      EXPECT_EQ(p.commands[i].to, expected[i].second) << i;
    }
  }

  VectorPath c;
  // Commands 0 to 4 are M, C, S, Q and T. C ends at (10, 0) with its second control at (10, 10),
  // which mirrors to (10, -10). Q ends at (30, 0) with its control at (25, 5), which mirrors to
  // (35, -5).
  ASSERT_TRUE(parseSvgPath("M0 0 C 0 10 10 10 10 0 S 20 -10 20 0 Q 25 5 30 0 T 40 0", c));
  EXPECT_EQ(c.commands[2].c1, (Point{10, -10}));  // S mirrors the previous second control point
  EXPECT_EQ(c.commands[4].c1, (Point{35, -5}));   // T mirrors the previous quadratic control
  EXPECT_EQ(c.commands[4].to, (Point{40, 0}));
}

TEST(SvgPath, ArcsBecomeCurvesThroughTheEndpoints) {
  VectorPath p;
  // The endpoints lie 20 apart and the radius is 10, so the chord is a diameter and both arcs
  // share the centre (10, 0). The distances below are measured from there.
  ASSERT_TRUE(parseSvgPath("M0 0 A10 10 0 0 1 20 0 a10 10 0 1 1 -20 0", p));
  ASSERT_GE(p.commands.size(), 3u);
  int pieces = 0;
  for (const auto& cmd : p.commands) {
    if (cmd.op != Op::CubicTo) continue;
    ++pieces;
    EXPECT_NEAR(std::hypot(cmd.to.x - 10, cmd.to.y), 10, 1e-6);  // every piece ends on the circle
  }
  EXPECT_GE(pieces, 4);  // half a turn, then a whole large arc back, in pieces of at most 90 degrees
  EXPECT_NEAR(p.commands.back().to.x, 0, 1e-9);
}

TEST(SvgPath, MalformedTextIsRefusedWithAReason) {
  // In turn: a path that does not begin with a move, a move short of a number, an unknown command,
  // a number after a close, and an arc flag that is neither 0 nor 1. Commands read before the
  // fault must not be left in the path.
  for (const char* bad : {"L 1 2", "M 1", "M 0 0 X 3 3", "M 0 0 Z 4", "M 0 0 A 1 1 0 2 0 3 3"}) {
    VectorPath p;
    std::string why;
    EXPECT_FALSE(parseSvgPath(bad, p, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
    EXPECT_TRUE(p.commands.empty()) << bad;
  }
}

TEST(SymbolFormat, ProblemsNameTheFileAndSymbolAndGoodSymbolsStillLoad) {
  CapturedDebugOutput log;
  SymbolLibrary lib;
  std::vector<SymbolProblem> problems;
  // One symbol is sound and the other five fail for different reasons: an unknown key, a colour
  // given by name, a curve cut short, an unknown script command, and a child that has both a
  // symbol and a shape. A bad symbol is left out without stopping the rest, so the count is 1.
  const int loaded = lib.loadJson(R"({"symbols": {
      "good": {"shape": [{"rect": [0, 0, 10, 10], "fill": "#f80"}]},
      "typo": {"framez": 3},
      "badColour": {"shape": [{"circle": [0, 0, 4], "fill": "orange"}]},
      "badPath": {"shape": [{"d": "M 0 0 Q 1", "stroke": "#000"}]},
      "badScript": {"scripts": {"1": "jump 4"}},
      "twoSources": {"children": [{"symbol": "good", "shape": []}]}
    }})", "art/test.json", &problems);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(lib.has("good"));
  EXPECT_FALSE(lib.has("typo"));
  std::set<std::string> bad;
  for (const auto& p : problems) {
    EXPECT_EQ(p.file, "art/test.json");
    bad.insert(p.symbol);
  }
  EXPECT_EQ(bad, (std::set<std::string>{"typo", "badColour", "badPath", "badScript", "twoSources"}));
  EXPECT_TRUE(log.contains("art/test.json: typo: unknown key \"framez\""));

  // Emptied so that the count of 1 below belongs to the broken text alone.
  problems.clear();
  EXPECT_EQ(lib.loadJson("{ not json", "broken.json", &problems), 0);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "broken.json");
}

TEST(SymbolFormat, KindsFramesAndDefaults) {
  SymbolLibrary lib;
  std::vector<SymbolProblem> problems;
  lib.loadJson(R"({"symbols": {
      "pic": {"kind": "shape", "shape": [{"ellipse": [0, 0, 8, 4], "fill": "#123456", "stroke": {"color": "#000", "width": 2}}]},
      "title": {"text": {"text": "Hello", "size": 30, "bold": true, "align": "center", "width": 200, "height": 40,
                         "outline": {"color": "#222", "width": 3}}},
      "anim": {"labels": {"go": 7}, "children": [{"name": "p", "symbol": "pic", "from": 2, "to": 4}]}
    }})", "kinds.json", &problems);
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(problems.empty()) << problems.front().toString();

  auto pic = lib.createAs<Shape>("pic");
  ASSERT_NE(pic, nullptr);
  const Rect b = pic->getBounds(pic.get());
  // The ellipse's last two numbers are radii: 2 * 8 is 16, and a stroke of width 2 adds 1 on each
  // side.
  EXPECT_DOUBLE_EQ(b.width, 18);  // the ellipse plus half the stroke on each side
  auto again = lib.createAs<Shape>("pic");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(pic->graphics().content(), again->graphics().content());  // one shared drawing

  auto title = lib.createAs<TextField>("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_DOUBLE_EQ(title->format().outlineWidth, 3);
  EXPECT_EQ(title->format().align, TextAlignment::Center);

  ClipPtr anim = lib.createClip("anim");
  // The symbol gives no frame count. Its child ends on frame 4 and the label go sits on 7, so the
  // timeline has 7 frames.
  EXPECT_EQ(anim->totalFrames(), 7);  // as far as its furthest label
  ClipPtr wrapped = lib.createClip("pic");  // other kinds come wrapped
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->numChildren(), 1);
}

TEST(SymbolLibrary, MissingSymbolsBuildersFamiliesAndTheCheck) {
  CapturedDebugOutput log;
  SymbolLibrary lib;
  // create reports a missing symbol in the log, while tryCreate, after the log is cleared, must
  // return null without a word.
  EXPECT_EQ(lib.create("nothing_here"), nullptr);
  EXPECT_TRUE(log.contains("Missing library symbol: nothing_here"));
  log.clear();
  EXPECT_EQ(lib.tryCreate("nothing_here"), nullptr);
  EXPECT_TRUE(log.lines().empty());

  int built = 0;
  lib.registerBuilder("generated", [&] {
    ++built;
    auto d = std::make_shared<SymbolDef>();
    d->totalFrames = 40;
    return d;
  });
  // A family takes a prefix, a function that lists its names and one that builds a definition for
  // a name. The list decides what exists: part_c_body has the right prefix but is not listed, so
  // has() denies it.
  lib.registerFamily("part_", [] { return std::vector<std::string>{"part_a_body", "part_b_body"}; },
                     [](const std::string& name) {
                       auto d = std::make_shared<SymbolDef>();
                       // The label on frame 1 is the requested name, which lets the test see what
                       // name the family's builder was given.
                       d->labels = {{1, name}};
                       return d;
                     });
  EXPECT_TRUE(lib.has("part_b_body"));
  EXPECT_FALSE(lib.has("part_c_body"));
  ClipPtr generated = lib.createClip("generated");
  ASSERT_NE(generated, nullptr);
  EXPECT_EQ(generated->totalFrames(), 40);
  lib.createClip("generated");
  EXPECT_EQ(built, 1);  // built once, on first use
  ClipPtr part = lib.createClip("part_a_body");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->currentLabel(), "part_a_body");

  // These faults are left for check(), which can see the symbols together: a child that is the
  // symbol itself, a label on frame 5 of 2, a jump to a label that does not exist, an unknown
  // child symbol and a mask that names no child.
  lib.loadJson(R"({"symbols": {
      "loop": {"children": [{"symbol": "loop"}]},
      "dangling": {"frames": 2, "labels": {"x": 5}, "scripts": {"1": "gotoAndStop nowhere"},
                   "children": [{"symbol": "ghost", "mask": "m"}]}
    }})", "check.json");
  std::set<std::string> bad;
  for (const auto& p : lib.check()) {
    // The code-built symbols are in the same library, so this also fails if one of them is
    // reported under another file.
    EXPECT_EQ(p.file, "check.json") << p.toString();
    // Twelve characters of the message are enough to tell the problems apart without fixing their
    // full wording.
    bad.insert(p.symbol + ": " + p.message.substr(0, 12));
  }
  EXPECT_EQ(bad, (std::set<std::string>{"dangling: label \"x\" on", "dangling: script goes ", "dangling: child 1 uses",
                                        "dangling: mask \"m\" is ", "loop: contains its"}));
}

TEST(SymbolLibrary, CodeBuiltArtGoesOnlyWhenUnheldAndUnaskedForASweep) {
  SymbolLibrary lib;
  std::map<std::string, int> builds;
  lib.registerBuilder("clipArt", [&] {
    ++builds["clipArt"];
    auto d = std::make_shared<SymbolDef>();
    d->totalFrames = 2;
    return d;
  });
  lib.registerBuilder("shapeArt", [&] {
    ++builds["shapeArt"];
    auto d = std::make_shared<SymbolDef>();
    d->kind = SymbolKind::Shape;
    auto content = std::make_shared<VectorContent>();
    content->paths.emplace_back().addRect(0, 0, 4, 4);
    d->shape = content;
    return d;
  });
  lib.loadJson(R"({"symbols": {"fromData": {"frames": 1}}})", "data.json");
  int swept = 0;
  // The hook runs once per sweep and its return value is added to the total, so a sweep that
  // releases no definition still reports 1 here.
  lib.sweepWith([&swept] {
    ++swept;
    return size_t{1};  // as if a cache of its own let one go
  });

  DisplayObjectPtr clip = lib.create("clipArt");
  // The sweep must therefore also count a drawing in use as a hold on its definition, or shapeArt
  // would go while this shape is alive.
  DisplayObjectPtr shape = lib.create("shapeArt");  // holds the drawing, not the definition
  lib.create("fromData");
  // A definition goes when it was not asked for since the last sweep and nothing holds it. The
  // first sweep keeps both for having been asked for, the second for their live instances. Once
  // those are reset the third lets both go, which with the hook's one makes 3.
  EXPECT_EQ(lib.releaseUnused(), 1u);  // only the hook's one: both were asked for
  EXPECT_EQ(lib.releaseUnused(), 1u);  // unasked now, but their instances live
  EXPECT_EQ(lib.builtCount(), 2u);
  clip.reset();
  shape.reset();
  EXPECT_EQ(lib.releaseUnused(), 3u);
  EXPECT_EQ(lib.builtCount(), 0u);
  EXPECT_EQ(swept, 3);

  // What went is built again on the next ask; data stays as it was read.
  ASSERT_NE(lib.create("clipArt"), nullptr);
  // Data symbols are outside the sweep: fromData was neither held nor asked for lately, yet it is
  // still there without another load. It does not show in builtCount either.
  ASSERT_NE(lib.create("fromData"), nullptr);
  EXPECT_EQ(builds["clipArt"], 2);
  EXPECT_EQ(builds["shapeArt"], 1);
  // Asked for since the last sweep: kept through the next, though unheld.
  EXPECT_EQ(lib.releaseUnused(), 1u);
  EXPECT_EQ(lib.builtCount(), 1u);
}

TEST(SymbolBuilder, CodeBuiltSymbolsMatchTheirDataTwins) {
  SymbolLibrary lib;
  lib.loadJson(R"({"symbols": {
      "dot": {"kind": "shape", "shape": [{"circle": [0, 0, 5], "fill": "#f00"}]},
      "wave_data": {"labels": {"go": 1}, "scripts": {"8": "stop"},
        "children": [{"name": "pole", "symbol": "dot", "y": -10},
                     {"name": "cloth", "symbol": "dot", "from": 2, "to": 6, "x": 0, "tween": true, "keys": [{"frame": 6, "x": 40}]}]}
    }})", "twins.json");
  // The builder must mirror wave_data call for call. Both refer to the symbol dot by name, so the
  // child's art is the same and any difference lies in the timeline.
  lib.registerBuilder("wave_code", [] {
    return SymbolBuilder().label("go", 1).stopAt(8)
        .child("pole", "dot").at(0, -10)
        .child("cloth", "dot", 2, 6).at(TimelineKey{.x = 0, .tween = true}).key(6, {.x = 40})
        .build();
  });
  ClipPtr data = lib.createClip("wave_data"), code = lib.createClip("wave_code");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->totalFrames(), data->totalFrames());
  // The frames cover the cloth's life from 2 to 6: before it appears, halfway through its tween,
  // just after it is gone, and the frame that holds the stop script.
  for (int f : {1, 4, 7, 8}) {
    data->gotoAndStop(f);
    code->gotoAndStop(f);
    // Fatal, so that getChildAt is not called with an index one of the clips lacks.
    ASSERT_EQ(code->numChildren(), data->numChildren()) << f;
    for (int i = 0; i < data->numChildren(); ++i) {
      EXPECT_EQ(code->getChildAt(i)->name(), data->getChildAt(i)->name()) << f;
      EXPECT_DOUBLE_EQ(code->getChildAt(i)->x(), data->getChildAt(i)->x()) << f;
      EXPECT_DOUBLE_EQ(code->getChildAt(i)->y(), data->getChildAt(i)->y()) << f;
    }
  }
  EXPECT_TRUE(lib.check().empty());
}

}  // namespace
}  // namespace rt
