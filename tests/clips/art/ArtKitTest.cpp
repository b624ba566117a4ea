/*
 * Feeds good and unusable shapes to the drawing pen and checks that the bad ones are left out but
 * reported, first on a single drawing and then through the symbol library's check. A problem names
 * the path's place in its drawing, and the library adds the symbol that holds it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "clips/art/ArtKit.h"
#include "runtime/display/SymbolLibrary.h"

namespace {

using namespace varovaZadi::art;

// A rejected shape uses up no number, so three failures in a row are all "path 2" until the
// ketchup line takes that place and the endless outline becomes path 3.
TEST(ArtPen, DrawsBothFormsAndLeavesOutWhatItCannotUse) {
  Pen pen;
  pen.path(Path().move(0, 0).line(10, 0).line(10, 10).close(), palette::BUN);
  pen.path("M0 0 L10 x", palette::BUN);                       // path 2: unreadable text
  pen.line(Path().move(0, 0).line(NAN, 5), 3);               // path 2 again: a point gone wrong
  pen.circle(5, 5, std::sqrt(-1.0), palette::CHEESE);        // path 2 again
  pen.line("M0 0 L5 5", 3, palette::KETCHUP);
  pen.rect(0, 0, 4, 4, 0, palette::LETTUCE, INFINITY);       // path 3: an outline without end
  auto drawing = pen.done();
  ASSERT_EQ(drawing->paths.size(), 2u);
  EXPECT_TRUE(drawing->paths[0].fill.has_value());
  EXPECT_FALSE(drawing->paths[1].fill.has_value());
  EXPECT_EQ(drawing->paths[1].stroke->color, palette::KETCHUP);
  ASSERT_EQ(drawing->problems.size(), 4u);
  EXPECT_EQ(drawing->problems[0].rfind("path 2: ", 0), 0u);
  EXPECT_NE(drawing->problems[0].find("\"M0 0 L10 x\""), std::string::npos);
  EXPECT_EQ(drawing->problems[1], "path 2: line (nan, 5) has a number that is not finite");  // the Path's own words
  EXPECT_EQ(drawing->problems[2], "path 2: circle has a number that is not finite");
  EXPECT_EQ(drawing->problems[3], "path 3: rect has a number that is not finite");
}

// A bad drawing anywhere in a code-built symbol fails the library check,
// named by the symbol that holds it, however deep.
TEST(ArtPen, LibraryCheckNamesTheSymbolAndTheBadPath) {
  rt::SymbolLibrary library;
  library.registerBuilder("good", [] {
    ClipMaker clip("good");
    clip.back(Pen().circle(0, 0, 5, palette::SESAME).done());
    return clip.done();
  });
  library.registerBuilder("sign", [] {
    ClipMaker clip("sign");
    clip.back(Pen().path("M0 0 Q5", palette::SHOP_RED).done());
    ClipMaker inner("signFace");
    // The rect is path 1 and is good; the second path has a line with no move before it, so the
    // problem reads "path 2".
    inner.draw("face", Pen().rect(0, 0, 10, 10, 2, palette::CREAM).path(Path().line(1, 1), palette::INK).done());
    clip.nest("holder", inner.done(), 0, 0);
    clip.button("press", Pen().ellipse(0, 0, NAN, 3, palette::UI_GREEN).done(), 0, 0);
    return clip.done();
  });
  std::set<std::string> found;
  for (const auto& p : library.check()) {
    EXPECT_EQ(p.file, "code");
    // The search for the colon starts at 10 to skip the one after "drawing", so the text is cut
    // after the path number. Collecting into a set keeps the order of the problems out of the
    // comparison.
    found.insert(p.symbol + " | " + p.message.substr(0, p.message.find(':', 10)));
  }
  EXPECT_EQ(found, (std::set<std::string>{"sign | drawing: path 1", "signFace/face | drawing: path 2",
                                          "sign/press | drawing: path 1"}));
}

}  // namespace
