#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "clips/art/ArtKit.h"
#include "clips/hud/TrainingArt.h"

// The drawings of the first day's teacher: the boss's cards, the pointing
// arrow, the drag hint's hand, ring and path, the warning and the well done.
namespace varovaZadi::art::training {

using namespace palette;

namespace {

constexpr double TEXT_SIZE = 15;
constexpr double LINE_HEIGHT = 18;
constexpr double BADGE_R = 29;
// Where the words begin, from the card's left edge, and the margin on the right.
constexpr double TEXT_LEFT = 44;
constexpr double TEXT_RIGHT = 16;
// The moustache is the boss's, the same brown as in the intro comic.
constexpr uint32_t MOUSTACHE = 0x5a3522;
// The drag hint's hand, large enough to read over a busy counter, and how
// far it leans: with its wrist off to the right of the fingertip it leaves
// the buttons in the bottom left corner clear when it starts there.
constexpr double HAND_SCALE = 1.05;
constexpr double HAND_LEAN = -58;

// How many lines the words take in a box `width` wide: a word that does not
// fit on the line goes to the next, as the renderer breaks them.
int linesFor(const std::string& words, double width) {
  // The display face's letters are wide: about 0.56 of its size on average.
  const double perChar = TEXT_SIZE * 0.56;
  const size_t fit = std::max<size_t>(8, static_cast<size_t>(width / perChar));
  int lines = 1;
  size_t used = 0;
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    const size_t len = end - start;
    if (used > 0 && used + 1 + len > fit) {
      ++lines;
      used = len;
    } else {
      used += (used > 0 ? 1 : 0) + len;
    }
    start = end + 1;
  }
  return lines;
}

double textHeight(const Card& c) { return linesFor(c.words, c.width - TEXT_LEFT - TEXT_RIGHT) * LINE_HEIGHT; }

double cardHeight(const Card& c) { return std::max(60.0, textHeight(c) + 26); }

// The boss's head, its centre on (cx, cy), `s` of the size it has in the
// intro comic (a face 32 across the radius).
void bossHead(Pen& pen, double cx, double cy, double s, bool worried) {
  const auto at = [&](const Path& p) { return p.scaled(s, s).translated(cx, cy); };
  // The toque: a band and three puffs over it.
  pen.path(at(Path().move(-26, -20).quad(-40, -66, -9, -62).quad(0, -88, 17, -64).quad(42, -68, 26, -20).close()),
           WHITE, LINE_FINE);
  pen.path(at(Path().move(-25, -32).line(25, -32).line(26, -18).line(-26, -18).close()), CREAM_LIGHT, LINE_FINE);
  pen.circle(cx, cy, 32 * s, SKIN_PEACH, LINE_FINE);
  pen.circle(cx - 19 * s, cy + 8 * s, 5 * s, CHEEK, 0).alpha(0.5);
  pen.circle(cx + 19 * s, cy + 8 * s, 5 * s, CHEEK, 0).alpha(0.5);
  pen.ellipse(cx - 11 * s, cy - 5 * s, 4 * s, 5.5 * s, INK, 0);
  pen.ellipse(cx + 11 * s, cy - 5 * s, 4 * s, 5.5 * s, INK, 0);
  pen.circle(cx - 10 * s, cy - 7 * s, 1.4 * s, WHITE, 0);
  pen.circle(cx + 12 * s, cy - 7 * s, 1.4 * s, WHITE, 0);
  if (worried) {
    pen.line(at(Path().move(-17, -16).line(-6, -13)), 2.5);
    pen.line(at(Path().move(17, -16).line(6, -13)), 2.5);
    pen.ellipse(cx, cy + 22 * s, 5 * s, 6 * s, darker(LIPS, 0.3), 2);
  } else {
    pen.path(at(Path().move(-9, 19).quad(0, 29, 9, 19).close()), darker(LIPS, 0.2), 2);
  }
  pen.path(at(Path().move(-26, 12).quad(-14, 2, 0, 10).quad(14, 2, 26, 12).quad(14, 18, 0, 14).quad(-14, 18, -26, 12).close()),
           MOUSTACHE, 2);
  pen.circle(cx, cy + 6 * s, 6 * s, NOSE_RUDDY, 2);
}

// The badge the boss's head sits in; his toque stands out over its top.
void bossBadge(Pen& pen, double cx, double cy, uint32_t ring, bool worried) {
  pen.circle(cx + 2, cy + 3, BADGE_R, PANEL_SHADOW, 0).alpha(0.3);
  pen.circle(cx, cy, BADGE_R, ring, LINE);
  pen.circle(cx, cy, BADGE_R - 6, lighter(ring, 0.35), 0);
  bossHead(pen, cx, cy + 6, 0.62, worried);
}

// Draws the card around the origin, and its words.
void drawCard(ClipMaker& clip, const Card& c) {
  const double w = c.width;
  const double h = cardHeight(c);
  const double left = -w / 2, top = -h / 2;
  const uint32_t face = c.alarm ? SHOP_RED_LIGHT : CREAM_LIGHT;
  const uint32_t ink = c.alarm ? WHITE : CAPTION_BROWN;
  Pen pen;
  pen.rect(left + 4, top + 5, w, h, 16, PANEL_SHADOW, 0).alpha(0.3);
  pen.rect(left, top, w, h, 16, face, LINE);
  pen.rect(left + 8, top + 6, w - 16, 7, 3.5, lighter(face, 0.6), 0).alpha(0.7);
  bossBadge(pen, left + 8, 2, c.alarm ? WHITE : UI_BLUE, c.alarm);
  if (c.step > 0) pen.rect(left + w - 62, top - 12, 52, 22, 11, UI_ORANGE, LINE_FINE);
  clip.draw("", pen.done());
  TextStyle style{TEXT_SIZE, ink, true};
  style.align = rt::TextAlignment::Left;
  style.wrap = true;
  // The words sit in the middle of the card, however many lines they take.
  const double textTop = std::max(top + 8, -textHeight(c) / 2 - 3);
  clip.text("words_txt", c.words, style, left + TEXT_LEFT, textTop, w - TEXT_LEFT - TEXT_RIGHT, h / 2 - textTop - 4);
  if (c.step > 0) {
    const TextStyle chip{11, WHITE, true, false, rt::TextAlignment::Center, 0, INK};
    clip.text("step_txt", std::to_string(c.step) + "/25", chip, left + w - 62, top - 9, 52, 18);
  }
}

// A card's pop: it swells in over three frames and settles over three more.
void popIn(rt::TimelinePlacement& p, int from = 1) {
  keys(p, {key(from, 0, 0, 0.7, 0), key(from + 3, 0, 0, 1.06, 1), key(from + 6, 0, 0, 1, 1, false)});
}

std::shared_ptr<rt::SymbolDef> cardBody(const std::string& name, const Card& c) {
  ClipMaker body(name + "/body");
  drawCard(body, c);
  return body.done();
}

void star(Pen& pen, double cx, double cy, double r) {
  Path p;
  for (int i = 0; i < 10; ++i) {
    const double a = (-90 + i * 36) * 3.14159265358979323846 / 180;
    const double d = i % 2 == 0 ? r : r * 0.45;
    p.to(cx + d * std::cos(a), cy + d * std::sin(a));
  }
  pen.path(p.close(), GOLD, LINE_FINE);
}

// The pointing hand of the drag hint, fingertip on the origin, leaning left.
std::shared_ptr<const rt::VectorContent> hand(bool pressed) {
  Pen pen;
  const double s = pressed ? 0.92 : 1;
  const auto at = [s](double x, double y) { return rt::Point{x * s, y * s}; };
  const rt::Point palm = at(-9, 22);
  pen.rect(palm.x + 3, palm.y + 4, 40 * s, 34 * s, 12 * s, PANEL_SHADOW, 0).alpha(0.3);
  pen.rect(palm.x, palm.y, 40 * s, 34 * s, 12 * s, WHITE, LINE_FINE);
  for (const auto& [x, y, r] : {std::tuple{12.0, 26.0, 7.0}, {22.0, 28.0, 7.0}, {30.0, 33.0, 6.5}}) {
    const rt::Point k = at(x, y);
    pen.circle(k.x, k.y, r * s, WHITE, LINE_FINE);
  }
  const rt::Point thumb = at(-9, 40);
  pen.ellipse(thumb.x, thumb.y, 6 * s, 9 * s, WHITE, LINE_FINE);
  pen.rect(-7 * s, 0, 14 * s, 36 * s, 7 * s, WHITE, LINE_FINE);
  pen.line(Path().move(-3 * s, 6 * s).line(3 * s, 6 * s), 1.5, METAL);
  const rt::Point cuff = at(-8, 54);
  pen.rect(cuff.x, cuff.y, 38 * s, 10 * s, 4 * s, UI_ORANGE, LINE_FINE);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> card(const std::string& name, const Card& c) {
  ClipMaker clip(name, 7);
  clip.stop(7);
  popIn(clip.nest("body", cardBody(name, c), 0, 0));
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> pointer(const std::string& name) {
  const Path arrow =
      Path().move(0, 0).line(-25, -22).line(-25, -10).line(-54, -10).line(-54, 10).line(-25, 10).line(-25, 22).close();
  Pen pen;
  pen.path(arrow.translated(3, 4), PANEL_SHADOW, 0).alpha(0.3);
  pen.path(arrow, UI_YELLOW, LINE);
  pen.line(Path().move(-49, -4).line(-28, -4), 3, WHITE);
  pen.line(Path().move(-20, -12).line(-8, -4), 3, WHITE);
  ClipMaker clip(name, 24);
  auto& shape = clip.draw("shape", pen.done(), 0, 0);
  keys(shape, {key(1, 0, 0), key(12, -10, 0), key(24, 0, 0, 1, 1, false)});
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> dragger(const std::string& name) {
  // The path of the drag: a dashed line 250 long ending in its head.
  Pen path;
  for (double x = -250; x < -44; x += 30) path.rect(x, -6, 20, 12, 6, UI_YELLOW, LINE_FINE);
  path.path(Path().move(0, 0).line(-36, -20).line(-36, 20).close(), UI_YELLOW, LINE_FINE);
  ClipMaker arrow(name + "/arrow", 72);
  arrow.startStopped().stop(1).stop(72);
  auto& body = arrow.draw("body", path.done(), 0, 0, 2, 70);
  keys(body, {key(2, -24, 0, 1, 0), key(9, 0, 0, 1, 0.9, false), key(58, 0, 0, 1, 0.9), key(70, 0, 0, 1, 0, false)});

  Pen ring;
  ring.ring(0, 0, 13, 21, WHITE).alpha(0.9);
  ring.line(Path().arc(0, 0, 21, 21, 0, 360).close(), 3, UI_ORANGE);
  ring.line(Path().arc(0, 0, 13, 13, 0, 360).close(), 2, UI_ORANGE);
  ClipMaker pulse(name + "/pulse", 17);
  pulse.startStopped().label(2, "pulse").stop(1).stop(17);
  auto& wave = pulse.draw("ring", ring.done(), 0, 0, 2, 16);
  keys(wave, {key(2, 0, 0, 0.3, 1), key(16, 0, 0, 1.6, 0, false)});

  ClipMaker icon(name + "/mouseicon", 3);
  icon.startStopped().stop(1).stop(2).stop(3);
  const auto lean = [](rt::TimelinePlacement& p, double degrees) {
    p.keys[0].rotation = degrees;
    p.keys[0].scaleX = p.keys[0].scaleY = HAND_SCALE;
  };
  lean(icon.draw("hand", hand(false), 0, 0, 1, 1), HAND_LEAN);
  lean(icon.draw("hand", hand(true), 2, 1, 2, 2), HAND_LEAN);
  Pen press;
  for (double a : {200.0, 240.0, 280.0}) {
    const double r = a * 3.14159265358979323846 / 180;
    press.line(Path().move(12 * std::cos(r), 12 * std::sin(r)).line(22 * std::cos(r), 22 * std::sin(r)), 3, UI_ORANGE);
  }
  icon.draw("", press.done(), 0, 0, 2, 2);
  lean(icon.draw("hand", hand(false), 8, -6, 3, 3), HAND_LEAN + 6);

  ClipMaker clip(name);
  clip.nest("arrow", arrow.done(), 0, 0);
  clip.nest("pulse", pulse.done(), 0, 0);
  clip.nest("mouseicon", icon.done(), 0, 0);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> warning(const std::string& name) {
  constexpr int GRILL = 2, TRASH = 41, LAST = 80;
  ClipMaker clip(name, LAST);
  clip.startStopped().label(1, "hidden").label(GRILL, "waitgrill").label(TRASH, "waittrash").stop(1);
  const Card grill{"Not yet! Let the patty cook a little longer.", 330, 0, true};
  const Card trash{"Don't throw it away! That patty is for our customer.", 330, 0, true};
  for (const auto& [start, c] : {std::pair{GRILL, grill}, std::pair{TRASH, trash}}) {
    const std::string which = start == GRILL ? "waitgrill" : "waittrash";
    auto& p = clip.nest("card", cardBody(name + "/" + which, c), 320, 232, start, start + 38);
    keys(p, {key(start, 320, 232, 0.6, 0), key(start + 3, 320, 232, 1.08), key(start + 6, 320, 232, 1, 1, false),
             key(start + 30, 320, 232, 1, 1), key(start + 38, 320, 232, 1, 0, false)});
  }
  auto def = clip.done();
  for (int end : {TRASH - 1, LAST}) def->scripts[end].push_back({rt::FrameAction::Op::GotoAndStop, 1, {}});
  return def;
}

std::shared_ptr<rt::SymbolDef> cheer(const std::string& name) {
  constexpr int SHOWN = 150, LAST = 170;
  const Card c{"Well done! You're ready to run the shop. Serve everyone who comes in today!", 400, 0, false};
  ClipMaker clip(name, LAST);
  clip.stop(LAST);
  auto& body = clip.nest("body", cardBody(name, c), 0, 0, 1, SHOWN);
  keys(body, {key(1, 0, 0, 0.6, 0), key(5, 0, 0, 1.1, 1), key(9, 0, 0, 1, 1, false), key(SHOWN - 20, 0, 0, 1, 1),
              key(SHOWN, 0, -12, 1, 0, false)});
  Pen stars;
  star(stars, -140, -46, 12);
  star(stars, 196, -34, 11);
  star(stars, 176, 40, 8);
  auto& sparkle = clip.draw("stars", stars.done(), 0, 0, 4, SHOWN);
  keys(sparkle, {key(4, 0, 0, 0.5, 0), key(10, 0, 0, 1, 1), key(30, 0, 0, 1.05, 1), key(50, 0, 0, 1, 1),
                 key(SHOWN - 20, 0, 0, 1, 1), key(SHOWN, 0, -12, 1, 0, false)});
  return clip.done();
}

}  // namespace varovaZadi::art::training
