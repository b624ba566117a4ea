#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/tickets/TicketSymbols.h"
#include "runtime/display/SymbolLibrary.h"

// The order ticket, `ticketMC`, drawn around its origin at the top centre
// of the paper, where it hangs: a pad sheet clipped by a wooden peg, the
// number on a red band at the top, nine ruled lines that list the order
// from the bottom bun up, and a torn bottom edge. 120 points wide and about
// 245 tall with the peg; it is read at full size on the hanger and at a
// quarter of it on the rail, so the number is large and every line carries
// a picture as well as a word.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr double HALF = 60;       // half the paper's width
constexpr double BAND = 48;       // the red band the number is printed on
constexpr double EDGE = 214;      // where the torn edge begins
constexpr double TOOTH = 7;       // how deep the tears go
constexpr double ROW0_Y = 200;    // the bottom line's middle
constexpr double ROW_STEP = 17;   // from one line to the next, upward
constexpr double ITEM_X = -28;    // the middle of a line's picture
constexpr double WORD_X = 0;      // where a line's word begins
constexpr double CLOCK_X = 20;    // the middle of a patty line's clock
constexpr double CLOCK_RADIUS = 8.5;
constexpr double OUTLINE = 3;
constexpr uint32_t PAPER = 0xfffdf5;
constexpr uint32_t RULE = 0xbcd6ee;      // the pad's pale blue lines
constexpr uint32_t PEN_BLUE = 0x2b4a9c;  // the ballpoint the order is written in
constexpr uint32_t PAST = 0x8c8c8c;      // the grey over the share of cooking already past, the bands still showing through

// The dial's bands: where each begins and ends, in turns from 12 o'clock.
struct DialBand {
  double from, to;
  uint32_t colour;
};
// Rare is drawn redder and medium browner than their patties, so the two
// part at a glance on a dial a few points across.
constexpr DialBand DIAL_BANDS[] = {
    {0, 1.0 / 8, PATTY_RAW},
    {1.0 / 8, 3.0 / 8, 0xe0443c},
    {3.0 / 8, 5.0 / 8, 0xb8743c},
    {5.0 / 8, 7.0 / 8, PATTY_WELL_DONE},
    {7.0 / 8, 1, PATTY_CHARRED},
};

// The colour of eighth `k` of the dial, from 12 o'clock.
uint32_t dialColour(int k) {
  const double share = (k + 0.5) / 8;
  for (const DialBand& band : DIAL_BANDS) {
    if (share < band.to) return band.colour;
  }
  return DIAL_BANDS[std::size(DIAL_BANDS) - 1].colour;
}

Path paperHalf() {
  Path p = Path().move(0, 0).line(HALF - 6, 0).quad(HALF, 0, HALF, 6).line(HALF, EDGE);
  constexpr int teeth = 8;
  const double w = HALF / teeth;
  for (int k = 0; k < teeth; ++k) {
    p.line(HALF - w * (k + 0.5), EDGE + TOOTH);
    p.line(HALF - w * (k + 1), EDGE);
  }
  return p.mirrorClose();
}

std::shared_ptr<const rt::VectorContent> paper() {
  Pen pen;
  const Path sheet = paperHalf();
  pen.path(sheet.translated(3, 4), GROUND_SHADOW, 0).alpha(0.18);
  pen.path(sheet, PAPER, 0);
  pen.path(Path().move(0, 0).line(HALF - 6, 0).quad(HALF, 0, HALF, 6).line(HALF, BAND).line(0, BAND).mirrorClose(),
           SHOP_RED, 0);
  pen.line(Path().move(-HALF + 6, 6).line(HALF - 6, 6), 2, SHOP_RED_LIGHT);
  pen.line(Path().move(-HALF, BAND).line(HALF, BAND), 2, SHOP_RED_DARK);
  for (int i = 0; i <= 9; ++i) {
    const double y = ROW0_Y + ROW_STEP / 2 - ROW_STEP * i;
    if (y <= BAND + 2) break;
    pen.line(Path().move(-HALF + 3, y).line(HALF - 3, y), 1, RULE);
  }
  pen.line(sheet, OUTLINE);
  return pen.done();
}

// The wooden peg the ticket hangs from, its spring showing.
std::shared_ptr<const rt::VectorContent> peg() {
  Pen pen;
  pen.path(Path().move(0, -22).line(5, -22).quad(7, -22, 7, -20).line(6, 3).quad(6, 5, 4, 5).line(0, 5)
               .mirrorClose(),
           WOOD_LIGHT, 2.4);
  pen.line(Path().move(0, -19).line(0, 2), 1.4, WOOD_DARK);
  pen.circle(0, -9, 4, METAL_LIGHT, 1.8);
  pen.line(Path().move(-3, -9).line(3, -9), 1.2, METAL);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> ticketLine() {
  const std::vector<std::string>& tags = orderItemTags();
  const int frames = static_cast<int>(tags.size());
  ClipMaker line("ticketMC/line", frames);
  ClipMaker extras("ticketMC/extras", frames);
  line.startStopped();
  extras.startStopped();
  const TextStyle word{10.5, PEN_BLUE, false, true, rt::TextAlignment::Left, 0, INK};
  for (int k = 0; k < frames; ++k) {
    const int frame = k + 1;
    line.label(frame, tags[k]);
    extras.label(frame, tags[k]);
    line.draw("item", orderItemDrawing(tags[k]), ITEM_X, 0, frame, frame);
    const std::string text = orderItemWord(tags[k]);
    if (!text.empty()) extras.text("word", text, word, WORD_X, -8, HALF - WORD_X - 2, 16, frame, frame);
  }
  line.nest("extras", extras.done(), 0, 0);
  line.place("clock", "ticketClockMC", CLOCK_X, 0);
  return line.done();
}

std::shared_ptr<const rt::VectorContent> sector(double radius, double from, double to, uint32_t colour,
                                               double alpha = 1, double cx = 0, double cy = 0) {
  Pen pen;
  pen.path(Path().move(cx, cy).arc(cx, cy, radius, radius, from * 360 - 90, to * 360 - 90).close(), colour, 0)
      .alpha(alpha);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildTicketClock(const std::string& name, double radius) {
  ClipMaker clock(name);
  // Under the face's colours, which show only as far as the cook has gone,
  // the same bands a shade paler, so the levels read round the whole dial
  // and the hand is seen to point into one of them.
  Pen face;
  face.circle(0, 0, radius, WHITE, 0);
  for (int k = 0; k < 8; ++k) {
    face.path(Path().move(0, 0).arc(0, 0, radius - 1, radius - 1, k * 45 - 90, (k + 1) * 45 - 90).close(),
              mix(dialColour(k), WHITE, 0.25), 0);
  }
  clock.draw("face", face.done());
  // The face in bands of the doneness levels, from raw at 12 o'clock round
  // to burnt, each as wide as a level's window and split from the next by a
  // white spoke, so that rare reads from medium at the rail's size; the mask
  // shows them as far as the cook has gone.
  const double r = radius - 1;
  Pen colours;
  // Drawn in eighths, so that the drawing is a whole disc whichever band
  // ends where: the code cuts its pie from the disc's size.
  for (int k = 0; k < 8; ++k) {
    colours.path(Path().move(r, r).arc(r, r, r, r, k * 45 - 90, (k + 1) * 45 - 90).close(), dialColour(k), 0);
  }
  clock.draw("color", colours.done(), -r, -r);
  clock.nest("masker", ClipMaker(name + "/masker").done(), -r, -r);
  ClipMaker gray(name + "/gray", 4);
  gray.startStopped();
  const double past[] = {0, 0, 1.0 / 8, 3.0 / 8, 5.0 / 8};
  for (int f = 2; f <= 4; ++f) gray.draw("past", sector(r, 0, past[f], PAST, 0.55), 0, 0, f, f);
  clock.nest("gray", gray.done(), 0, 0);
  ClipMaker bar(name + "/colorbar", 6);
  bar.startStopped();
  for (int level : {2, 4, 6}) {
    Pen window;
    const Path arc = Path().arc(0, 0, radius + 1.2, radius + 1.2, (level - 1) * 45 - 90, (level + 1) * 45 - 90);
    window.line(arc, 4.4, INK).line(arc, 2.4, UI_GREEN);
    bar.draw("window", window.done(), 0, 0, level, level);
  }
  clock.nest("colorbar", bar.done(), 0, 0);
  Pen rim;
  for (const DialBand& band : DIAL_BANDS) {
    const double a = (band.from * 360 - 90) * std::numbers::pi / 180;
    rim.line(Path().move(0, 0).line(r * std::cos(a), r * std::sin(a)), 1.1, WHITE);
  }
  rim.line(Path().arc(0, 0, radius, radius, 0, 360), 1.6);
  clock.draw("rim", rim.done());
  Pen hand;
  hand.line(Path().move(0, 1.5).line(0, -(radius - 2)), 1.8);
  hand.circle(0, 0, 1.6, INK, 0);
  clock.draw("clockhand", hand.done());
  return clock.done();
}

std::shared_ptr<rt::SymbolDef> buildTicket() {
  ClipMaker ticket("ticketMC");
  ticket.draw("paper", paper());
  const auto line = ticketLine();
  for (int i = 0; i < 9; ++i) ticket.nest("topping" + std::to_string(i), line, 0, ROW0_Y - ROW_STEP * i);
  const TextStyle number{32, WHITE, true, false, rt::TextAlignment::Center, 4, INK};
  ticket.text("number_txt", "00", number, -HALF + 2, 6, 2 * HALF - 4, BAND - 6);
  ticket.draw("peg", peg());
  return ticket.done();
}

}  // namespace varovaZadi::art

namespace varovaZadi {

void registerTicketSymbols(rt::SymbolLibrary& library) {
  if (library.has("ticketMC")) return;
  library.registerBuilder("ticketMC", art::buildTicket);
  library.registerBuilder("ticketClockMC", [] { return art::buildTicketClock("ticketClockMC", art::CLOCK_RADIUS); });
}

}  // namespace varovaZadi
