/*
 * Turns an order tag into a small vector drawing and a printed word. The ticket line's builder
 * walks the tag list, gives each tag a frame, then asks for its drawing and word; both lookups
 * read one table that pairs a drawing function with a word. Nothing is cached but the table and
 * the list, so a drawing is made afresh on each request. Later strokes cover earlier ones, so the
 * functions paint bodies first and details after.
 */
#include <cmath>
#include <map>

#include "clips/art/ArtKit.h"
#include "clips/tickets/TicketSymbols.h"

// The order items as a ticket line shows them: each seen from the side as
// it lies in the burger, about 52 by 16 points around the origin, so that a
// ticket's lines read from the bottom up like the burger they ask for.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr double OUTLINE = 2.2;  // bold at the hanger's size, still a line on the rail
using Drawing = std::shared_ptr<const rt::VectorContent>;

Drawing bottomBun() {
  Pen pen;
  // Only the right half is plotted, starting and ending on x = 0, and mirrorClose adds the left
  // half. A half that left the axis would not join its reflection cleanly.
  pen.path(Path().move(0, -4).line(24, -4).quad(26, 6, 17, 7).line(0, 7).mirrorClose(), BUN_HEEL, OUTLINE);
  pen.path(Path().move(0, -6).line(23, -6).quad(25, -6, 24, -3).line(0, -3).mirrorClose(), BUN_CRUMB, OUTLINE);
  pen.line(Path().move(-15, 3).quad(0, 5, 15, 3), 1.6, lighter(BUN_HEEL, 0.35));
  return pen.done();
}

Drawing topBun() {
  Pen pen;
  pen.path(Path().move(0, -9).cubic(16, -9, 25, -2, 25, 5).quad(25, 7, 22, 7).line(0, 7).mirrorClose(), BUN, OUTLINE);
  pen.path(Path().move(0, -6).quad(12, -6, 18, -1).quad(8, -4, 0, -4).mirrorClose(), lighter(BUN, 0.45), 0);
  // The first element names the type and the bare braces after it follow suit, so it has to stay
  // spelled out.
  for (auto [x, y] : {std::pair{-12.0, -1.0}, {-3.0, -4.0}, {7.0, -2.0}, {15.0, 1.0}, {-18.0, 3.0}, {2.0, 1.5}}) {
    pen.ellipse(x, y, 2.2, 1.2, SESAME, 0.9);
  }
  return pen.done();
}

Drawing patty() {
  Pen pen;
  pen.path(Path().move(0, -6).line(20, -6).quad(26, -6, 26, 0).quad(26, 6, 20, 6).line(0, 6).mirrorClose(),
           PATTY_MEDIUM, OUTLINE);
  for (double x : {-14.0, -4.0, 6.0, 16.0}) pen.line(Path().move(x - 3, -3).line(x + 3, 3), 1.8, GRILL_MARK);
  pen.line(Path().move(-18, -3.5).quad(0, -5, 18, -3.5), 1.4, lighter(PATTY_MEDIUM, 0.3));
  return pen.done();
}

// A slice that drapes: a slab with drips hanging off its front edge.
Drawing cheeseSlice(uint32_t colour) {
  Pen pen;
  pen.path(Path()
               .move(-25, -4)
               .line(25, -4)
               .line(25, 1)
               .line(19, 1)
               .line(15, 7)
               .line(11, 1)
               .line(-6, 1)
               .line(-10, 6)
               .line(-14, 1)
               .line(-25, 1)
               .close(),
           colour, OUTLINE);
  pen.line(Path().move(-22, -2).line(20, -2), 1.2, lighter(colour, 0.5));
  return pen.done();
}

Drawing cheese() { return cheeseSlice(CHEESE); }

Drawing swiss() {
  Pen pen;
  pen.path(Path().move(-25, -5).line(25, -5).line(25, 3).line(-25, 3).close(), SWISS, OUTLINE);
  // The holes are darker discs painted on the slab, not openings, so nothing behind the slice
  // shows through.
  for (auto [x, y, r] : {std::tuple{-16.0, -1.0, 2.4}, {-5.0, 0.5, 1.6}, {5.0, -1.5, 2.2}, {16.0, 0.0, 1.8}}) {
    pen.circle(x, y, r, darker(SWISS, 0.12), 1.1);
  }
  return pen.done();
}

Drawing pepperjack() {
  Pen pen;
  pen.path(Path().move(-25, -5).line(25, -5).line(25, 1).line(8, 1).line(4, 6).line(0, 1).line(-25, 1).close(),
           PEPPERJACK, OUTLINE);
  for (auto [x, y] : {std::pair{-18.0, -2.0}, {-9.0, -1.0}, {-2.0, -3.0}, {11.0, -2.0}, {19.0, -1.5}}) {
    pen.ellipse(x, y, 1.6, 1.1, PEPPER_FLECK, 0);
  }
  pen.ellipse(-13, -3.2, 1.2, 0.9, PICKLE, 0).ellipse(15, -3.2, 1.2, 0.9, PICKLE, 0);
  return pen.done();
}

Drawing lettuce() {
  Pen pen;
  Path leaf;
  leaf.move(-26, 0);
  // A frilly top edge, a gentler wave underneath.
  for (int i = 0; i < 8; ++i) {
    // Eight frills of 6.5 cover the 52 points from -26 to 26; the lower edge comes back in four
    // waves of 13. Changing a count means changing its step too, or the two edges no longer meet.
    const double x0 = -26 + i * 6.5;
    leaf.quad(x0 + 3.25, i % 2 ? -9 : -7, x0 + 6.5, -3);
  }
  for (int i = 0; i < 4; ++i) {
    const double x0 = 26 - i * 13;
    leaf.quad(x0 - 6.5, i % 2 ? 8 : 4, x0 - 13, 3);
  }
  leaf.close();
  pen.path(leaf, LETTUCE, OUTLINE);
  pen.line(Path().move(-20, 0).quad(-6, -3, 4, 0).quad(12, 2, 20, -1), 1.4, LETTUCE_DARK);
  return pen.done();
}

Drawing tomato() {
  Pen pen;
  pen.path(Path().move(0, -5).line(21, -5).quad(25, -5, 25, 0).quad(25, 5, 21, 5).line(0, 5).mirrorClose(), TOMATO,
           OUTLINE);
  for (double x : {-13.0, 0.0, 13.0}) {
    pen.ellipse(x, 0, 4.2, 2.6, TOMATO_SEEDS, 0);
    pen.circle(x - 1.5, 0, 0.8, SESAME, 0).circle(x + 1.5, 0, 0.8, SESAME, 0);
  }
  return pen.done();
}

Drawing onion() {
  Pen pen;
  for (double x : {-13.0, 0.0, 13.0}) pen.ellipse(x, 0, 11, 4.5, ONION, OUTLINE);
  // The inner rings wait for a second loop because the slices overlap: the one at -13 has its
  // inner ring reaching to -7, while the next slice starts at -11 and would paint over it.
  for (double x : {-13.0, 0.0, 13.0}) pen.line(Path().arc(x, 0, 6, 2, 0, 360), 1.2, 0xc9a0d6);
  return pen.done();
}

Drawing pickle() {
  Pen pen;
  for (double x : {-17.0, 0.0, 17.0}) {
    pen.ellipse(x, 0, 8.5, 5, PICKLE, OUTLINE);
    pen.ellipse(x, 0, 5, 2.6, lighter(PICKLE, 0.35), 0);
    pen.circle(x - 2, -0.5, 0.8, PICKLE_DARK, 0).circle(x + 2, 0.5, 0.8, PICKLE_DARK, 0);
  }
  return pen.done();
}

Drawing bacon() {
  Pen pen;
  Path strip;
  strip.move(-26, -2);
  for (int i = 0; i < 4; ++i) strip.quad(-26 + i * 13 + 6.5, i % 2 ? 2 : -6, -13 + i * 13, -2);
  strip.line(26, 4);
  // This edge runs right to left, so its odd and even bends are swapped against the top's. At x =
  // 19.5 the control points are 2 above and 8 below, at x = 6.5 they are -6 and 0: always 6 apart,
  // which keeps the strip evenly thick as it waves.
  for (int i = 0; i < 4; ++i) strip.quad(26 - i * 13 - 6.5, i % 2 ? 0 : 8, 13 - i * 13, 4);
  strip.close();
  pen.path(strip, BACON, OUTLINE);
  Path fat;
  fat.move(-24, 1);
  for (int i = 0; i < 4; ++i) fat.quad(-24 + i * 12.5 + 6.25, i % 2 ? 4 : -2, -11.5 + i * 12.5, 1);
  pen.line(fat, 1.8, BACON_FAT);
  return pen.done();
}

Drawing mushroom() {
  Pen pen;
  for (double x : {-14.0, 1.0, 16.0}) {
    // Each slice is mirrored about its own centre x instead of the drawing's axis.
    pen.path(Path().move(x, -6).quad(x + 9, -6, x + 9, 1).line(x + 3, 1).line(x + 3, 5).line(x, 5).mirrorClose(x),
             MUSHROOM, OUTLINE);
    pen.line(Path().move(x - 5, -2).quad(x, -4, x + 5, -2), 1.2, lighter(MUSHROOM, 0.4));
  }
  return pen.done();
}

Drawing onionRing() {
  Pen pen;
  pen.ellipse(0, 0, 24, 7, ONION_RING, OUTLINE);
  // The ring's hole is painted in the bun's crumb colour, as if the bun showed through.
  pen.ellipse(0, 0, 14, 3, BUN_CRUMB, 1.6);
  for (auto [x, y] : {std::pair{-18.0, -2.0}, {-9.0, -5.0}, {8.0, -5.0}, {18.0, -1.0}, {0.0, 5.0}}) {
    pen.circle(x, y, 1, lighter(ONION_RING, 0.5), 0);
  }
  return pen.done();
}

// A squirt of sauce laid along the bun: a wavy ribbon with drips hanging
// from it, outlined by drawing it twice.
Drawing sauce(uint32_t colour) {
  Path ribbon;
  ribbon.move(-24, 0);
  for (int i = 0; i < 6; ++i) ribbon.quad(-24 + i * 8 + 4, i % 2 ? 4 : -4, -24 + (i + 1) * 8, 0);
  Pen pen;
  // Ink 7 wide under colour 4 wide leaves a 1.5 rim on each side. The drips go between the two
  // strokes, so that the colour runs over the outline at their tops and joins them to the ribbon.
  pen.line(ribbon, 7, INK);
  for (double x : {-14.0, 6.0, 17.0}) pen.circle(x, 5.5, 2.6, colour, 1.6);
  pen.line(ribbon, 4, colour);
  pen.line(Path().move(-21, -1.5).quad(-19, -3, -16, -2.5), 1.2, lighter(colour, 0.6));
  return pen.done();
}

struct Item {
  // A plain function pointer, so a lambda in the table can't capture; each sauce names its colour
  // inside its own body.
  Drawing (*draw)();
  // May be empty, as for the patty: the ticket line then adds no text, which leaves the room to
  // the clock.
  const char* word;
};

const std::map<std::string, Item>& items() {
  static const std::map<std::string, Item> all = {
      {"bun_heel", {bottomBun, "Bun"}},
      {"bun_top", {topBun, "Top Bun"}},
      {"patty", {patty, ""}},
      {"cheese", {cheese, "Cheese"}},
      {"swiss", {swiss, "Swiss"}},
      {"pepperjack", {pepperjack, "Pepperjack"}},
      {"lettuce", {lettuce, "Lettuce"}},
      {"tomato", {tomato, "Tomato"}},
      {"onion", {onion, "Onion"}},
      {"pickle", {pickle, "Pickle"}},
      {"bacon", {bacon, "Bacon"}},
      {"mushroom", {mushroom, "Mushroom"}},
      {"onionring", {onionRing, "Onion Ring"}},
      {"ketchup", {[] { return sauce(KETCHUP); }, "Ketchup"}},
      {"mustard", {[] { return sauce(MUSTARD); }, "Mustard"}},
      {"mayo", {[] { return sauce(MAYO); }, "Mayo"}},
      {"bbq", {[] { return sauce(BBQ_SAUCE); }, "BBQ"}},
      {"special", {[] { return sauce(SPECIAL_SAUCE); }, "Awesome"}},
  };
  return all;
}

}  // namespace

// The order here sets the frame numbers of the ticket line, the first tag on frame 1. A new item
// needs an entry both here and in items(): without the first it gets no frame, without the second
// its frame has an empty drawing and no word.
const std::vector<std::string>& orderItemTags() {
  static const std::vector<std::string> tags = {"bun_heel", "bun_top", "patty",   "cheese",   "swiss",     "pepperjack",
                                                "lettuce",  "tomato",  "onion",   "pickle",   "bacon",     "mushroom",
                                                "onionring", "ketchup", "mustard", "mayo",     "bbq",       "special"};
  return tags;
}

std::shared_ptr<const rt::VectorContent> orderItemDrawing(const std::string& tag) {
  // An unknown tag gives the drawing of an unused pen. Known ones should stay within about 26
  // points of the origin: centred at -28 on the line, they span -54 to -2, between the paper's
  // edge at -60 and the word at 0.
  auto it = items().find(tag);
  return it == items().end() ? Pen().done() : it->second.draw();
}

std::string orderItemWord(const std::string& tag) {
  // An unknown tag and an item without a word both give an empty string, so callers can't tell
  // them apart by this.
  auto it = items().find(tag);
  return it == items().end() ? "" : it->second.word;
}

}  // namespace varovaZadi::art
