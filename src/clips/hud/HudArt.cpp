#include <string>
#include <utility>

#include "clips/art/ArtKit.h"
#include "clips/hud/HudSymbols.h"

// The day's head-up display, `hudMC`, in stage points. The station buttons
// sit on a bar in the bottom right, the ticket rail runs along the top; the
// controls that hug the screen's edges are drawn from their top-left corner
// and moved by the display's code.
namespace varovaZadi::art {

using namespace palette;

namespace {

// Where the station buttons stand (their centres) and how big they are.
constexpr double BUTTON_Y = 446;
constexpr double BUTTON_R = 29;
constexpr double ORDER_X = 404, GRILL_X = 468, BUILD_X = 532;

// A clip that only shows a drawing, and so takes presses over it.
std::shared_ptr<rt::SymbolDef> drawnClip(const std::string& name, std::shared_ptr<const rt::VectorContent> content) {
  return ClipMaker(name).back(std::move(content)).done();
}

rt::TimelinePlacement& asButton(rt::TimelinePlacement& p) {
  p.buttonMode = true;
  p.mouseChildren = false;
  return p;
}

rt::TimelinePlacement& noPresses(rt::TimelinePlacement& p) {
  p.mouseEnabled = false;
  p.mouseChildren = false;
  return p;
}

using IconDrawer = void (*)(Pen&);

// A round station button: a coloured disc with its icon on a cream face and
// its name on a band across the bottom.
std::shared_ptr<rt::SymbolDef> stationButton(const std::string& name, const std::string& caption, uint32_t color,
                                             IconDrawer icon) {
  Pen iconPen;
  icon(iconPen);
  auto iconArt = iconPen.done();
  const auto sink = [](int state) { return state == 2 ? 2.0 : 0.0; };
  return pressButton(
      name,
      [color, sink](Pen& pen, int state) {
        const double dy = sink(state);
        const uint32_t fill = state == 1 ? lighter(color, 0.2) : color;
        if (state != 2) pen.circle(0, 3, BUTTON_R, darker(color, 0.35), 0);
        pen.circle(0, dy, BUTTON_R, fill, LINE);
        pen.ellipse(-11, dy - 16, 9, 5, lighter(fill, 0.5), 0).alpha(0.6);
        pen.circle(0, dy - 5, 18, CREAM_LIGHT, LINE_FINE);
        pen.rect(-25, dy + 9, 50, 14, 7, darker(color, 0.25), LINE_FINE);
      },
      [iconArt, caption, sink](ClipMaker& clip, int state) {
        const double dy = sink(state);
        auto& i = clip.draw("icon", iconArt, 0, dy - 6, state + 1, state + 1);
        i.keys[0].scaleX = i.keys[0].scaleY = 0.72;
        const TextStyle label{10, WHITE, true, false, rt::TextAlignment::Center, 2.5, INK};
        clip.text("caption", caption, label, -27, dy + 7, 54, 17, state + 1, state + 1);
      });
}

// The highlight around the button of the station on show: a golden ring
// that breathes.
std::shared_ptr<rt::SymbolDef> ring(const std::string& name) {
  ClipMaker clip(name, 30);
  Pen pen;
  pen.ring(0, 0, BUTTON_R + 7, BUTTON_R + 12, GOLD_PALE).alpha(0.55);
  pen.ring(0, 0, BUTTON_R + 2, BUTTON_R + 7, UI_YELLOW);
  pen.line(Path().arc(0, 0, BUTTON_R + 7, BUTTON_R + 7, 0, 360).close(), 2);
  auto& glow = clip.draw("glow", pen.done(), 0, 0);
  keys(glow, {key(1, 0, 0, 1), key(15, 0, 0, 1.06), key(30, 0, 0, 1, 1, false)});
  return clip.done();
}

std::shared_ptr<const rt::VectorContent> hudBar() {
  Pen pen;
  const double top = BUTTON_Y - 12;
  // It runs off the right edge of the widest screen.
  pen.path(Path().move(348, 500).line(348, top + 24).quad(348, top, 372, top).line(840, top).line(840, 500).close(),
           PANEL_SHADOW, 0)
      .alpha(0.35);
  pen.path(Path().move(352, 500).line(352, top + 20).quad(352, top - 4, 376, top - 4).line(840, top - 4).line(840, 500).close(),
           SHOP_RED, LINE_BOLD);
  pen.path(Path().move(362, 500).line(362, top + 18).quad(362, top + 4, 378, top + 4).line(840, top + 4).line(840, 500).close(),
           SHOP_RED_LIGHT, 0);
  // A row of rivets along the top.
  for (double x = 380; x < 840; x += 34) pen.circle(x, top + 4, 2, darker(SHOP_RED, 0.3), 0);
  return pen.done();
}

// One end of the ticket rail: a chrome bar from a wall bracket. `dir` is 1
// for the left end (the bar runs right from the edge), -1 for the right end.
std::shared_ptr<const rt::VectorContent> railEnd(double dir) {
  Pen pen;
  const double length = 470;
  // The bar's far end is left open, so that where the two ends overlap on
  // narrow screens they read as one bar.
  Path bar = Path().move(-10, 11).line(length, 11).line(length, 21).line(-10, 21).close();
  Path edges = Path().move(-10, 11).line(length, 11).move(-10, 21).line(length, 21);
  Path shine = Path().move(-10, 14).line(length, 14);
  Path bracket = Path().move(3, 3).line(17, 3).quad(21, 3, 21, 7).line(21, 25).quad(21, 29, 17, 29).line(3, 29).close();
  if (dir < 0) {
    bar = bar.mirrored();
    edges = edges.mirrored();
    shine = shine.mirrored();
    bracket = bracket.mirrored();
  }
  pen.path(bar, METAL_LIGHT, 0);
  pen.line(edges, LINE_FINE);
  pen.line(shine, 2, WHITE);
  pen.path(bracket, METAL, LINE_FINE);
  pen.circle(dir * 12, 16, 2.6, METAL_LIGHT, 1.5);
  return pen.done();
}

// The hanger under the rail's right end, where the newest ticket clips on;
// its own part, so that a ticket can be dropped on it by name.
std::shared_ptr<const rt::VectorContent> hanger() {
  Pen pen;
  pen.rect(-85, 18, 6, 30, 2, METAL, LINE_FINE);
  pen.rect(-124, 46, 84, 11, 5.5, METAL_LIGHT, LINE_FINE);
  pen.line(Path().move(-118, 49).line(-46, 49), 2, WHITE);
  pen.rect(-92, 42, 20, 9, 3, SHOP_RED, LINE_FINE);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> roundButton(const std::string& name, uint32_t color, void (*icon)(Pen&, int)) {
  return pressButton(name, [color, icon](Pen& pen, int state) {
    const double dy = state == 2 ? 1.5 : 0;
    const uint32_t fill = state == 1 ? lighter(color, 0.2) : color;
    if (state != 2) pen.circle(14, 16, 14, darker(color, 0.35), 0);
    pen.circle(14, 14 + dy, 13, fill, LINE_FINE);
    pen.ellipse(9, 7 + dy, 5, 2.5, lighter(fill, 0.5), 0).alpha(0.6);
    icon(pen, state);
  });
}

std::shared_ptr<rt::SymbolDef> menuButton() {
  return pressButton(
      "hudMC/menu_btn",
      [](Pen& pen, int state) {
        const double dy = state == 2 ? 1.5 : 0;
        const uint32_t fill = state == 1 ? lighter(UI_ORANGE, 0.2) : UI_ORANGE;
        if (state != 2) pen.rect(0, 3, 60, 28, 14, darker(UI_ORANGE, 0.35), 0);
        pen.rect(0, dy, 60, 28, 14, fill, LINE_FINE);
        pen.rect(8, 3 + dy, 44, 6, 3, lighter(fill, 0.5), 0).alpha(0.55);
      },
      [](ClipMaker& clip, int state) {
        const TextStyle label{13, WHITE, true, false, rt::TextAlignment::Center, 2.5, INK};
        clip.text("caption", "MENU", label, 0, state == 2 ? 5.5 : 4, 60, 22, state + 1, state + 1);
      });
}

// The bell that rings over the Order button when a customer walks in, with
// the number waiting in the order line on its badge.
std::shared_ptr<rt::SymbolDef> doorChimeAlert() {
  ClipMaker clip("hudMC/doorchime_alert", 30);
  clip.gotoAndPlay(30, 1);
  Pen bubble;
  bubble.path(Path().move(-24, -54).line(24, -54).quad(30, -54, 30, -48).line(30, -20).quad(30, -14, 24, -14)
                  .line(7, -14).line(0, -4).line(-7, -14).line(-24, -14).quad(-30, -14, -30, -20).line(-30, -48)
                  .quad(-30, -54, -24, -54).close(),
              WHITE, LINE_FINE);
  clip.draw("bubble", bubble.done(), 0, 0);
  Pen bellPen;
  bellIcon(bellPen, 1.15);
  auto& bell = clip.draw("bell", bellPen.done(), -6, -33);
  keys(bell, {key(1, -6, -33, 1, 1, true, 0), key(3, -6, -33, 1, 1, true, -22), key(6, -6, -33, 1, 1, true, 18),
              key(9, -6, -33, 1, 1, true, -12), key(12, -6, -33, 1, 1, true, 7), key(15, -6, -33, 1, 1, false, 0)});
  Pen badge;
  badge.circle(16, -50, 10, UI_RED, LINE_FINE);
  clip.draw("badge", badge.done(), 0, 0);
  const TextStyle number{12, WHITE, true, false, rt::TextAlignment::Center, 0, INK};
  clip.text("num_txt", "1", number, 4, -59, 24, 18);
  return clip.done();
}

// A kitchen timer shaking as it rings.
std::shared_ptr<rt::SymbolDef> timerAlert(const std::string& name, uint32_t color) {
  ClipMaker clip(name, 24);
  clip.gotoAndPlay(24, 1);
  Pen pen;
  kitchenTimerIcon(pen, color);
  auto& timer = clip.draw("timer", pen.done(), 0, 0);
  keys(timer, {key(1, 0, 0, 1, 1, true, 0), key(3, 0, -2, 1, 1, true, -15), key(5, 0, -2, 1, 1, true, 13),
               key(7, 0, -2, 1, 1, true, -10), key(9, 0, -1, 1, 1, true, 8), key(11, 0, 0, 1, 1, false, 0)});
  Pen marks;
  marks.line(Path().arc(0, 0, 16, 16, 200, 240), 2.2).line(Path().arc(0, 0, 16, 16, -60, -20), 2.2);
  clip.draw("ringing", marks.done(), 0, 0, 1, 11);
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> photoPopup() {
  ClipMaker bubbleClip("hudMC/photopopup/bubble");
  Pen pen;
  pen.rect(-150, -22, 178, 38, 19, WHITE, LINE_FINE);
  pen.path(Path().move(6, 16).line(14, 26).line(18, 14).close(), WHITE, LINE_FINE);
  pen.rect(0, 12, 20, 4, 0, WHITE, 0);
  cameraIcon(pen, 1, -128, -3);
  bubbleClip.back(pen.done());
  const TextStyle words{14, CAPTION_BROWN, true};
  bubbleClip.text("", "Photo saved!", words, -112, -14, 134, 22);

  ClipMaker clip("hudMC/photopopup", 50);
  clip.startStopped().stop(1);
  auto& b = clip.nest("bubble", bubbleClip.done(), 0, 0, 2, 50);
  keys(b, {key(2, 0, 0, 0.3), key(6, 0, 0, 1.1), key(9, 0, 0, 1, 1, false), key(40, 0, 0, 1, 1, true),
           key(50, 0, -10, 1, 0, false)});
  auto def = clip.done();
  def->scripts[50].push_back({rt::FrameAction::Op::GotoAndStop, 1, {}});
  return def;
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildHud() {
  ClipMaker clip("hudMC");

  // The fade's cover, under everything else of the display: the rail and
  // the buttons stay in sight while the station behind fades.
  Pen cover;
  cover.rect(-160, -20, 960, 520, 0, 0x22130a, 0);
  clip.nest("transition", drawnClip("hudMC/transition", cover.done()), 0, 0);

  clip.draw("ticketline_left", railEnd(1), 0, 0);
  clip.draw("ticketline_right", railEnd(-1), 640, 0);
  clip.draw("hanger", hanger(), 640, 0);
  clip.draw("hudbar", hudBar(), 0, 0);

  noPresses(clip.nest("order_ring", ring("hudMC/order_ring"), ORDER_X, BUTTON_Y));
  noPresses(clip.nest("grill_ring", ring("hudMC/grill_ring"), GRILL_X, BUTTON_Y));
  noPresses(clip.nest("build_ring", ring("hudMC/build_ring"), BUILD_X, BUTTON_Y));
  noPresses(clip.nest("drink_ring", ring("hudMC/drink_ring"), 10000, BUTTON_Y));
  asButton(clip.nest("order_btn", stationButton("hudMC/order_btn", "ORDER", UI_BLUE, shopIcon), ORDER_X, BUTTON_Y));
  asButton(clip.nest("grill_btn", stationButton("hudMC/grill_btn", "GRILL", SHOP_RED, grillIcon), GRILL_X, BUTTON_Y));
  asButton(clip.nest("build_btn", stationButton("hudMC/build_btn", "BUILD", UI_GREEN, burgerIcon), BUILD_X, BUTTON_Y));
  asButton(clip.nest("drink_btn", stationButton("hudMC/drink_btn", "DRINK", UI_PURPLE, cupIcon), 10000, BUTTON_Y));
  Pen lock;
  padlockIcon(lock, 0, 0);
  noPresses(clip.draw("drink_lock", lock.done(), 10000, BUTTON_Y - 10));

  noPresses(clip.nest("doorchime_alert", doorChimeAlert(), ORDER_X - 14, BUTTON_Y - 30));
  const std::pair<const char*, uint32_t> timers[] = {
      {"blue_timer", UI_BLUE}, {"yellow_timer", UI_YELLOW}, {"red_timer", UI_RED}};
  for (int i = 0; i < 3; ++i) {
    auto& t = noPresses(clip.nest(timers[i].first, timerAlert(std::string("hudMC/") + timers[i].first, timers[i].second),
                                  GRILL_X + 28 * (i - 1), BUTTON_Y - (i == 1 ? 58 : 48)));
    t.keys[0].scaleX = t.keys[0].scaleY = 1.2;
  }

  const double edgeY = BUTTON_Y - 14;
  asButton(clip.nest("menu_btn", menuButton(), 9, edgeY));
  asButton(clip.nest("pause_btn", roundButton("hudMC/pause_btn", UI_BLUE, [](Pen& pen, int state) {
                       const double dy = state == 2 ? 1.5 : 0;
                       pen.rect(8.5, 7.5 + dy, 4, 13, 1.5, WHITE, 1.5).rect(15.5, 7.5 + dy, 4, 13, 1.5, WHITE, 1.5);
                     }),
                     640 - 66, edgeY));
  asButton(clip.nest("mute_btn", roundButton("hudMC/mute_btn", UI_GREEN, [](Pen& pen, int state) {
                       speakerIcon(pen, true, 0.8, 12, state == 2 ? 15.5 : 14);
                     }),
                     640 - 35, edgeY));
  asButton(clip.nest("unmute_btn", roundButton("hudMC/unmute_btn", UI_GREY, [](Pen& pen, int state) {
                       speakerIcon(pen, false, 0.8, 12, state == 2 ? 15.5 : 14);
                     }),
                     640 - 35, edgeY));
  asButton(clip.nest("photo_btn", roundButton("hudMC/photo_btn", UI_PURPLE, [](Pen& pen, int state) {
                       cameraIcon(pen, 0.8, 14, state == 2 ? 15.5 : 14);
                     }),
                     640 - 97, edgeY));
  noPresses(clip.nest("photopopup", photoPopup(), 640 - 84, edgeY - 26));

  // The order tickets live here, above every button.
  clip.nest("ticket_holder", ClipMaker("hudMC/ticket_holder").done(), 0, 0);
  const TextStyle fps{12, WHITE, false, true, rt::TextAlignment::Left, 2, INK};
  clip.text("fps_txt", "", fps, 4, 30, 80, 18);

  // Covers the game, buttons and all, between a menu press and the menu.
  Pen dim;
  dim.rect(-160, -20, 960, 520, 0, NIGHT, 0).alpha(0.4);
  clip.nest("pausedBG", drawnClip("hudMC/pausedBG", dim.done()), 0, 0);
  return clip.done();
}

}  // namespace varovaZadi::art
