#include <cmath>
#include <functional>
#include <string>

#include "clips/lobby/LobbyArt.h"

// The lobby clip `orderScreenMC`: its layers, in depth order, the workers at
// the counter, the blue ribbon on the wall, the open sign with its day bar,
// and the take-order bubble over the customer at the counter.
namespace varovaZadi::art::lobby {

using namespace palette;

namespace {

constexpr uint32_t RIBBON_BLUE = 0x2f7fd6;
constexpr uint32_t NEON_GREEN = 0x7dff6a;
constexpr uint32_t SIGN_BOARD = 0x3a2a4a;

std::shared_ptr<rt::SymbolDef> emptyLayer(const std::string& name) { return ClipMaker(name).done(); }

// A clip that acts as a button, showing each pointer state: `face` draws
// state 0 (up), 1 (pointer over) and 2 (pressed); `words` sit on it.
std::shared_ptr<rt::SymbolDef> pressButton(const std::string& name, const std::function<void(Pen&, int)>& face,
                                           const std::function<void(ClipMaker&, int)>& words) {
  ClipMaker clip(name, 3);
  clip.label(1, "_up").label(2, "_over").label(3, "_down");
  for (int f = 1; f <= 3; ++f) {
    Pen pen;
    face(pen, f - 1);
    clip.draw("", pen.done(), 0, 0, f, f);
    words(clip, f);
    clip.stop(f);
  }
  return clip.done();
}

// The bubble's body and its tail to the customer's head below, around the
// bubble's origin.
void bubbleShape(Pen& pen, uint32_t fill, uint32_t edge, double lift) {
  pen.path(Path().move(-30, 26 + lift).line(-26, 50).line(-4, 26 + lift).close(), darker(fill, 0.15), 0);
  pen.path(roundRect(-72, -34 + lift, 144, 64, 22), fill, LINE, edge);
  pen.path(Path().move(-34, 28 + lift).line(-28, 48).line(-10, 28 + lift).close(), fill, LINE, edge);
  pen.rect(-36, 22 + lift, 28, 8, 0, fill, 0);
}

void notepadIcon(Pen& pen, double x, double y) {
  pen.path(roundRect(x - 13, y - 16, 26, 32, 3), CREAM_LIGHT, LINE_FINE);
  pen.rect(x - 9, y - 20, 18, 7, 2, SHOP_RED, 2);
  pen.line(Path().move(x - 8, y - 6).line(x + 8, y - 6).move(x - 8, y).line(x + 8, y).move(x - 8, y + 6).line(x + 3, y + 6), 2,
           CAPTION_BROWN);
  pen.path(Path().move(x + 8, y + 14).line(x + 20, y - 6).line(x + 24, y - 3).line(x + 12, y + 17).close(), GOLD, 2);
}

std::shared_ptr<rt::SymbolDef> takeOrderButton(bool closer) {
  const uint32_t fill = closer ? GOLD : WHITE;
  return pressButton(
      closer ? "lobbyTakeOrderCloserButton" : "lobbyTakeOrderButton",
      [=](Pen& pen, int state) {
        const double lift = state == 2 ? 2 : 0;
        bubbleShape(pen, state == 1 ? lighter(fill, 0.5) : fill, INK, lift);
        if (closer) {
          for (int i = 0; i < 5; ++i) pen.path(starPath(-54 + i * 27, -40 + lift, 7, 3, 5), WHITE, 2);
        }
        notepadIcon(pen, -46, -2 + lift);
      },
      [=](ClipMaker& clip, int frame) {
        const double lift = frame == 3 ? 2 : 0;
        TextStyle style{17, closer ? SHOP_RED : UI_GREEN, true, false, rt::TextAlignment::Center, 3.5, INK};
        clip.text("", "TAKE", style, -30, -28 + lift, 96, 24, frame, frame);
        clip.text("", "ORDER", style, -30, -6 + lift, 96, 24, frame, frame);
      });
}

// `clip` of the bubble: "normal", or "closer" with sparkles about it; both
// buttons sit on it, one shown at a time.
std::shared_ptr<rt::SymbolDef> bubbleClip() {
  ClipMaker clip("lobbyTakeOrderClip", 2);
  clip.label(1, "normal").label(2, "closer").startStopped().stop(1).stop(2);
  Pen glow;
  glow.ellipse(0, -2, 96, 52, GOLD_PALE, 0).alpha(0.7);
  for (int i = 0; i < 6; ++i) {
    const double x = -88 + (i % 3) * 88 + (i / 3) * 16;
    const double y = i / 3 == 0 ? -44 : 40;
    glow.path(starPath(x, y, 6, 2, 4), GOLD, 0);
  }
  clip.draw("sparkle", glow.done(), 0, 0, 2, 2);
  clip.nest("takeorder_btn", takeOrderButton(false), 0, 0).buttonMode = true;
  clip.nest("takeorder_closer_btn", takeOrderButton(true), 0, 0).buttonMode = true;
  for (auto& p : clip.done()->placements) {
    if (p.instanceName.find("_btn") != std::string::npos) p.mouseChildren = false;
  }
  return clip.done();
}

// The bubble bobs gently while it waits to be pressed.
std::shared_ptr<rt::SymbolDef> takeOrderBubble() {
  constexpr int LAST = 40;
  ClipMaker bubble("lobbyTakeOrderBubble", LAST);
  bubble.gotoAndPlay(LAST, 1);
  auto& inner = bubble.nest("clip", bubbleClip(), 0, 0);
  keys(inner, {key(1, 0, 0), key(20, 0, -5), key(LAST, 0, 0, 1, 1, false)});
  return bubble.done();
}

// ---- The open sign ----

// A face of the sign's board, drawn around the board's middle so that it
// flips about it.
std::shared_ptr<rt::SymbolDef> signFace(const std::string& name, const std::string& words, uint32_t glow, double size) {
  ClipMaker face(name);
  Pen pen;
  pen.path(roundRect(-65, -28, 130, 56, 12), SIGN_BOARD, LINE_BOLD);
  pen.path(roundRect(-59, -22, 118, 44, 8), darker(SIGN_BOARD, 0.2), 2, glow);
  face.draw("", pen.done());
  TextStyle style{size, glow, true, false, rt::TextAlignment::Center, 3, darker(glow, 0.6)};
  face.text("", words, style, -59, -size * 0.75, 118, size * 1.4);
  return face.done();
}

// The day bar and the closing marker: `bar` is 80 wide at full scale from
// its left end; the marker's tip marks the expected closing time on it.
std::shared_ptr<rt::SymbolDef> dayBar() {
  ClipMaker bar("lobbyOpenSignBar");
  Pen track;
  track.path(roundRect(-22, -8, 124, 24, 10), CREAM, LINE);
  track.rect(0, 0, 80, 9, 4, CREAM_DIM, 2);
  track.circle(-10, 4.5, 6, SUN, 2);
  track.path(Path().move(93, -1).arc(91, 4.5, 6, 6, -60, 200).quad(88, 4.5, 93, -1).close(), PAPER_YELLOW, 2);
  bar.draw("", track.done());
  Pen fill;
  fill.rect(0, 0, 80, 9, 4, UI_ORANGE, 0);
  fill.rect(2, 1.5, 76, 2.5, 1, lighter(UI_ORANGE, 0.45), 0);
  bar.draw("bar", fill.done());
  Pen flag;
  flag.line(Path().move(0, -10).line(0, 10), 2.5);
  flag.path(Path().move(0, -11).line(12, -7).line(0, -3).close(), SHOP_RED, 2);
  bar.draw("marker", flag.done());
  return bar.done();
}

// `sign`: "OPEN" on frame 1; played from frame 2 when the day's last
// customer comes in, it flips over to "LAST CALL" and stays.
std::shared_ptr<rt::SymbolDef> signClip() {
  constexpr int FLIP = 6, LAST = 12;
  ClipMaker sign("lobbyOpenSignInner", LAST);
  sign.startStopped().stop(LAST);
  Pen chains;
  chains.line(Path().move(20, -40).line(20, 26).move(110, -40).line(110, 26), 2.5, METAL);
  chains.circle(20, 26, 3, METAL, 2).circle(110, 26, 3, METAL, 2);
  sign.draw("", chains.done());
  // The old face folds flat by the middle frame, the new one unfolds.
  auto& open = sign.nest("", signFace("lobbyOpenSignOpen", "OPEN", NEON_GREEN, 30), 65, 50, 1, FLIP);
  keys(open, {key(2, 65, 50, 1, 1, true), key(FLIP, 65, 50)});
  open.keys.back().scaleY = 0.05;
  auto& last = sign.nest("", signFace("lobbyOpenSignLast", "LAST CALL", UI_ORANGE, 19), 65, 50, FLIP + 1);
  keys(last, {key(FLIP + 1, 65, 50, 1, 1, true), key(LAST, 65, 50)});
  last.keys.front().scaleY = 0.05;
  sign.nest("opensign", dayBar(), 25, 96);
  return sign.done();
}

// `opensign`: rolled up out of view on frame 1; from frame 2 it drops in
// with a bounce and stays.
std::shared_ptr<rt::SymbolDef> openSign() {
  constexpr int LAST = 20;
  ClipMaker clip("lobbyOpenSign", LAST);
  clip.startStopped().stop(LAST);
  // It hangs low enough to be read below the ticket rail.
  constexpr double Y = 34;
  auto& sign = clip.nest("sign", signClip(), 0, Y - 170);
  keys(sign, {key(1, 0, Y - 170, 1, 1, false), key(2, 0, Y - 170, 1, 1, true), key(10, 0, Y + 10, 1, 1, true),
              key(14, 0, Y - 6, 1, 1, true), key(17, 0, Y + 3, 1, 1, true), key(LAST, 0, Y, 1, 1, false)});
  return clip.done();
}

// ---- The blue ribbon ----

Drawing blueRibbon() {
  Pen pen;
  pen.path(Path().move(-14, 8).line(-26, 62).line(-14, 54).line(-6, 66).line(2, 10).close(), RIBBON_BLUE, LINE);
  pen.path(Path().move(14, 8).line(26, 62).line(14, 54).line(6, 66).line(-2, 10).close(), darker(RIBBON_BLUE, 0.15), LINE);
  Path rosette;
  for (int i = 0; i < 24; ++i) {
    const double a = i * 15 * 3.14159265358979323846 / 180;
    const double r = i % 2 == 0 ? 30 : 25;
    rosette.to(std::cos(a) * r, std::sin(a) * r);
  }
  pen.path(rosette.close(), RIBBON_BLUE, LINE);
  pen.circle(0, 0, 19, lighter(RIBBON_BLUE, 0.35), 3);
  pen.path(starPath(0, 0, 13, 6, 5), GOLD, 2.5);
  pen.circle(0, -34, 4, METAL, 2);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildLobbyScreen() {
  ClipMaker clip("orderScreenMC");
  clip.nest("backdrop_holder", emptyLayer("lobbyBackdropHolderLayer"), 0, 0);
  clip.nest("wall_layer", emptyLayer("lobbyWallLayer"), 0, 0);
  clip.nest("floor0_layer", emptyLayer("lobbyFloor0Layer"), 0, 0);
  clip.draw("ribbon", blueRibbon(), 40, 92);
  clip.nest("dwight", buildLobbyWorker(false), 34, 282).keys[0].scaleX = 0.88;
  clip.nest("loretta", buildLobbyWorker(true), 34, 282).keys[0].scaleX = 0.88;
  // Back to front: the wait line among floor rows 0 and 1, the order line
  // among rows 1 and 2.
  for (const char* layer : {"floor0_layer_arcade", "waitline_holder", "floor1_layer", "leaveline_holder", "orderline_holder",
                            "floor2_layer"}) {
    clip.nest(layer, emptyLayer(std::string("lobbyLayer_") + layer), 0, 0);
  }
  clip.nest("opensign", openSign(), 0, 0);
  clip.nest("takeorder_bubble", takeOrderBubble(), 178, 146);
  for (auto& p : clip.done()->placements) {
    if (p.instanceName == "dwight" || p.instanceName == "loretta") p.keys[0].scaleY = p.keys[0].scaleX;
    // Only the bubble takes presses; the room, the figures and the sign let them through.
    if (p.instanceName != "takeorder_bubble") p.mouseEnabled = false;
    if (p.instanceName != "takeorder_bubble") p.mouseChildren = false;
  }
  return clip.done();
}

}  // namespace varovaZadi::art::lobby
