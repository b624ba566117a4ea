#include <string>
#include <utility>

#include "clips/art/ArtKit.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SymbolLibrary.h"

// The intro comic: two pages of four panels telling how the worker gets the
// job at the burger shop. The clip is drawn around its centre; every panel
// and the caption hold a picture with each worker, on frames 1 and 2.
namespace varovaZadi::art {
using namespace palette;
namespace {

constexpr int LAST = 742;
constexpr double PW = 296, PH = 186;
// The frames the panels come in on, and the caption.
constexpr int PANEL_FRAMES[8] = {58, 133, 252, 337, 450, 542, 593, 676};
constexpr int CAPTION_FRAME = 2;
constexpr int PAGE_TURN = 424;

std::shared_ptr<const rt::VectorContent> boss(bool waving) {
  Pen pen;
  pen.ellipse(-16, -6, 18, 7, INK).ellipse(16, -6, 18, 7, INK);
  pen.rect(-28, -60, 24, 54, 8, SUIT_GREY).rect(4, -60, 24, 54, 8, SUIT_GREY);
  pen.path("M-46 -56 Q-52 -140 0 -146 Q52 -140 46 -56 Q0 -44 -46 -56 Z", WHITE);
  pen.path(waving ? "M40 -124 Q66 -150 70 -184 L58 -186 Q52 -156 32 -138 Z" : "M40 -124 Q62 -100 60 -76 L48 -76 Q48 -98 32 -112 Z",
           WHITE);
  pen.circle(waving ? 64 : 54, waving ? -190 : -72, 10, SKIN_PEACH);
  pen.circle(0, -172, 32, SKIN_PEACH);
  pen.path("M-26 -196 Q-36 -244 -8 -236 Q0 -262 18 -238 Q40 -244 26 -196 Z", WHITE);
  pen.ellipse(-11, -176, 4, 5.5, INK, 0).ellipse(11, -176, 4, 5.5, INK, 0);
  pen.path("M-26 -160 Q-14 -170 0 -162 Q14 -170 26 -160 Q14 -154 0 -158 Q-14 -154 -26 -160 Z", 0x5a3522, 2.5);
  pen.circle(0, -166, 6, NOSE_RUDDY, 2.5);
  pen.line("M-8 -150 Q0 -144 8 -150", 3);
  return pen.done();
}

// A customer's head and shoulders, the face centred on (x, y).
std::shared_ptr<const rt::VectorContent> face(double x, double y, uint32_t skin, uint32_t hair, bool happy) {
  Pen pen;
  const Path shoulders = Path().move(-26, 60).quad(-26, 22, 0, 22).quad(26, 22, 26, 60).close();
  pen.path(shoulders.translated(x, y), hair == HAIR_DARK_BROWN ? SHIRT_BLUE : SHIRT_PURPLE, 3);
  pen.circle(x, y, 22, skin, 3);
  const Path fringe = Path().move(-22, -4).quad(0, -36, 22, -4).quad(0, -16, -22, -4).close();
  pen.path(fringe.translated(x, y), hair, 3);
  pen.circle(x - 8, y + 1, 3, INK, 0).circle(x + 8, y + 1, 3, INK, 0);
  const Path mouth = happy ? Path().move(-9, 9).quad(0, 17, 9, 9) : Path().move(-6, 12).line(6, 12);
  pen.line(mouth.translated(x, y), 2.5);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> burger(double x, double y, int layers) {
  Pen pen;
  pen.rect(x - 40, y - 10, 80, 16, 8, BUN_HEEL, 3);
  double top = y - 10;
  const uint32_t colours[] = {PATTY_WELL_DONE, CHEESE, LETTUCE, TOMATO, PATTY_WELL_DONE, ONION};
  for (int i = 0; i < layers; ++i) {
    const uint32_t c = colours[i % 6];
    const double h = c == PATTY_WELL_DONE ? 14 : 8;
    top -= h;
    pen.rect(x - 42, top, 84, h + 2, h / 2, c, 3);
  }
  pen.path(Path().move(x - 40, top).quad(x - 40, top - 36, x, top - 36).quad(x + 40, top - 36, x + 40, top).close(), BUN,
           3);
  for (auto [dx, dy] : {std::pair{-14, -20}, {10, -26}, {20, -14}}) pen.circle(x + dx, top + dy, 2.5, CREAM_LIGHT, 0);
  return pen.done();
}

// A speech bubble with its tail to the speaker at (tx, ty): from the right
// edge's lower end for a speaker beside it, else from the bottom edge.
std::shared_ptr<const rt::VectorContent> bubble(double x, double y, double w, double h, double tx, double ty) {
  Pen pen;
  if (tx > x + w) {
    const double right = x + w, top = y + h - 30;
    pen.path(Path().move(right - 4, top).line(tx, ty).line(right - 4, top + 16).close(), WHITE, 3);
    pen.rect(x, y, w, h, 16, WHITE, 3);
    // Covers the edge's outline where the tail joins it.
    pen.rect(right - 6, top + 1.5, 8, 13, 0, WHITE, 0);
    return pen.done();
  }
  pen.path(Path().move(x + 20, y + h - 2).line(tx, ty).line(x + 44, y + h - 2).close(), WHITE, 3);
  pen.rect(x, y, w, h, 16, WHITE, 3);
  pen.rect(x + 16, y + h - 6, 32, 6, 0, WHITE, 0);
  return pen.done();
}

// One panel's picture with one worker.
void panelPicture(ClipMaker& c, int n, bool female, int frame) {
  const std::string who = female ? "Loretta" : "Dwight";
  const std::string worker = female ? "loretta" : "dwight";
  TextStyle caption{13, CAPTION_BROWN, true, false, rt::TextAlignment::Left};
  TextStyle speech{14, INK, true};
  auto put = [&](const std::string& sym, double x, double y, double s, bool flip = false) {
    auto& p = c.place("", sym, x, y, frame, frame);
    p.keys[0].scaleX = flip ? -s : s;
    p.keys[0].scaleY = s;
  };
  auto capBox = [&](const std::string& words) {
    Pen pen;
    pen.rect(6, 6, PW - 12, 26, 8, PAPER_YELLOW, 2.5);
    c.draw("", pen.done(), 0, 0, frame, frame);
    c.text("", words, caption, 12, 9, PW - 24, 22, frame, frame);
  };
  Pen back;
  switch (n) {
    case 1: {  // At home, reading the job advertisements.
      back.rect(0, 0, PW, PH, 0, WALL_WARM, 0).rect(0, 140, PW, 46, 0, WOOD_LIGHT, 0);
      back.rect(196, 46, 74, 62, 6, GLASS, 4).line("M233 46 L233 108 M196 77 L270 77", 3);
      back.circle(250, 62, 8, SUN, 0);
      c.draw("", back.done(), 0, 0, frame, frame);
      put(worker, 96, 178, 0.6);
      Pen paper;
      paper.path("M108 86 L186 80 L190 140 L112 146 Z", WHITE, 3);
      paper.line("M122 112 L168 108 M122 122 L168 118 M122 132 L158 129", 2, 0x9a8a7a);
      c.draw("", paper.done(), 0, 0, frame, frame);
      c.text("", "HELP WANTED", TextStyle{9, SHOP_RED, true}, 110, 88, 78, 18, frame, frame);
      capBox(who + " needs a job...");
      break;
    }
    case 2: {  // Walking up to the shop with the sign in its window.
      back.shade(0, 0, PW, PH, 0, SKY_TOP, SKY_BOTTOM, 0).rect(0, 150, PW, 36, 0, PAVEMENT, 0);
      back.rect(120, 62, 160, 96, 4, CREAM, 4).path("M112 70 L288 70 L278 44 L122 44 Z", SHOP_RED, 4);
      back.rect(136, 88, 60, 46, 4, GLASS, 3).rect(214, 96, 44, 62, 4, WOOD, 3);
      back.rect(142, 100, 48, 22, 3, WHITE, 2.5);
      c.draw("", back.done(), 0, 0, frame, frame);
      c.text("", "HIRING!", TextStyle{10, SHOP_RED, true}, 142, 102, 48, 18, frame, frame);
      put(worker, 64, 182, 0.55);
      capBox("...and the burger shop is hiring!");
      break;
    }
    case 3: {  // The boss hands over the apron.
      back.rect(0, 0, PW, PH, 0, CREAM, 0).rect(0, 150, PW, 36, 0, FLOOR_TAN, 0);
      c.draw("", back.done(), 0, 0, frame, frame);
      put(worker, 70, 182, 0.55);
      // The boss speaks from the right, his bubble between the two heads.
      auto& b = c.draw("", boss(false), 236, 182, frame, frame);
      b.keys[0].scaleX = b.keys[0].scaleY = 0.6;
      // The apron he holds out, hanging from his hand by its neck strap.
      Pen apron;
      apron.line(Path().move(262, 140).quad(268, 128, 274, 140), 2.5);
      apron.path(Path().move(258, 140).line(278, 140).line(282, 170).quad(268, 174, 254, 170).close(), APRON, 3);
      apron.rect(262, 150, 12, 8, 2, NAME_TAG, 2);
      c.draw("", apron.done(), 0, 0, frame, frame);
      c.draw("", bubble(106, 37, 94, 44, 220, 92), 0, 0, frame, frame);
      speech.wrap = true;
      c.text("", "You're hired!", speech, 110, 41, 86, 38, frame, frame);
      capBox("The boss likes what he sees.");
      break;
    }
    case 4: {  // Sizzling patties on the grill.
      back.rect(0, 0, PW, PH, 0, METAL_LIGHT, 0).rect(130, 110, 166, 76, 6, GRILL, 4);
      back.rect(136, 104, 154, 12, 4, GRILL_DARK, 3);
      for (int i = 0; i < 3; ++i) {
        const double x = 160 + i * 48;
        back.ellipse(x, 102, 20, 8, PATTY_WELL_DONE, 3);
        // Two wisps of steam rising from each patty.
        back.line(Path().move(x - 6, 88).quad(x - 10, 78, x - 4, 70).move(x + 6, 88).quad(x + 2, 78, x + 8, 68), 2.5,
                  STEAM);
      }
      c.draw("", back.done(), 0, 0, frame, frame);
      put(worker, 80, 184, 0.6);
      capBox("Grill every patty just right!");
      break;
    }
    case 5: {  // A crowd at the counter.
      back.rect(0, 0, PW, PH, 0, WALL_WARM, 0).rect(0, 140, PW, 46, 0, WOOD_LIGHT, 4);
      c.draw("", back.done(), 0, 0, frame, frame);
      const uint32_t skins[] = {SKIN_PEACH, SKIN_TAN, SKIN_SAND, SKIN_BROWN, SKIN_PALE};
      const uint32_t hairs[] = {HAIR_DARK_BROWN, HAIR_BLONDE, HAIR_BROWN, HAIR_BLACK, HAIR_AUBURN};
      for (int i = 0; i < 5; ++i) {
        c.draw("", face(40 + i * 54, 88 + (i % 2) * 10, skins[i], hairs[i], i % 2 == 0), 0, 0, frame, frame);
      }
      Pen counter;
      counter.rect(0, 150, PW, 36, 0, SHOP_RED, 4).rect(0, 144, PW, 10, 0, CREAM, 3);
      c.draw("", counter.done(), 0, 0, frame, frame);
      capBox("Here come the customers!");
      break;
    }
    case 6: {  // Stacking a towering burger.
      back.rect(0, 0, PW, PH, 0, CREAM_LIGHT, 0).rect(0, 150, PW, 36, 0, FLOOR_TAN, 4);
      c.draw("", back.done(), 0, 0, frame, frame);
      put(worker, 74, 182, 0.6);
      c.draw("", burger(206, 150, 6), 0, 0, frame, frame);
      capBox("Stack every order high and neat.");
      break;
    }
    case 7: {  // A delighted customer and the tip.
      back.shade(0, 0, PW, PH, 0, 0xffd9e6, CREAM_LIGHT, 0);
      back.path("M236 64 q-10 -14 -20 0 q-10 14 20 32 q30 -18 20 -32 q-10 -14 -20 0 Z", SHOP_RED, 3);
      for (int i = 0; i < 3; ++i) back.circle(190 + i * 24, 156 - i * 6, 12, GOLD, 3);
      c.draw("", back.done(), 0, 0, frame, frame);
      c.draw("", face(90, 84, SKIN_TAN, HAIR_BLACK, true), 0, 0, frame, frame);
      c.draw("", burger(132, 172, 3), 0, 0, frame, frame);
      c.text("", "$", TextStyle{16, CAPTION_BROWN, true}, 180, 138, 80, 24, frame, frame);
      capBox("Happy customers leave big tips!");
      break;
    }
    default: {  // The boss leaves the shop to the worker.
      back.shade(0, 0, PW, PH, 0, SUNSET_TOP, SUNSET_BOTTOM, 0).rect(0, 150, PW, 36, 0, PAVEMENT, 0);
      back.rect(226, 150, 40, 28, 4, WOOD_DARK, 3);
      c.draw("", back.done(), 0, 0, frame, frame);
      put(worker, 60, 182, 0.6);
      auto& b = c.draw("", boss(true), 240, 182, frame, frame);
      b.keys[0].scaleX = b.keys[0].scaleY = 0.6;
      c.draw("", bubble(96, 36, 118, 46, 224, 94), 0, 0, frame, frame);
      TextStyle words{12, INK, true};
      words.wrap = true;
      c.text("", "The shop is yours, " + who + "!", words, 100, 40, 110, 38, frame, frame);
      capBox("Time for the first day!");
      break;
    }
  }
  Pen frameLine;
  frameLine.line(Path().move(0, 0).line(PW, 0).line(PW, PH).line(0, PH).close(), 6);
  c.draw("", frameLine.done(), 0, 0, frame, frame);
}

std::shared_ptr<rt::SymbolDef> panel(int n) {
  ClipMaker c("introPanel" + std::to_string(n), 2);
  c.startStopped().stop(1).stop(2);
  panelPicture(c, n, false, 1);
  panelPicture(c, n, true, 2);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> caption() {
  ClipMaker c("introCaption", 2);
  c.startStopped().stop(1).stop(2);
  Pen pen;
  pen.rect(-230, -22, 460, 44, 20, SHOP_RED, 5);
  c.back(pen.done());
  TextStyle style{24, WHITE, true, false, rt::TextAlignment::Center, 4, INK};
  c.text("", "DWIGHT'S BIG BREAK", style, -230, -17, 460, 36, 1, 1);
  c.text("", "LORETTA'S BIG BREAK", style, -230, -17, 460, 36, 2, 2);
  return c.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildIntro() {
  ClipMaker c("introMC", LAST);
  c.stop(LAST);
  Pen page;
  // The page reaches past the picture as far as the widest window shows.
  page.rect(-457, -240, 914, 480, 0, PAGE_ORANGE, 0);
  for (int i = -2; i < 15; ++i) {
    page.circle(-300 + i * 56, -220 + ((i + 3) % 3) * 170, 40, PAGE_DOTS, 0);
  }
  c.back(page.done());
  auto& cap = c.nest("introtext", caption(), 0, -212, CAPTION_FRAME);
  keys(cap, {key(CAPTION_FRAME, 0, -290, 1, 1, true), key(CAPTION_FRAME + 14, 0, -206, 1, 1, true),
             key(CAPTION_FRAME + 20, 0, -212, 1, 1, false)});
  // The opening card, before the first panel drops in.
  auto& opener = c.draw("", burger(0, 40, 3), 0, 0, 6, PANEL_FRAMES[0] - 1);
  keys(opener, {key(6, 0, 0, 0.2, 0, true), key(16, 0, -10, 1.5, 1, true), key(22, 0, 0, 1.4, 1, false),
                key(44, 0, 0, 1.4, 1, true), key(PANEL_FRAMES[0] - 1, 0, 0, 0.6, 0, false)});
  auto& once = c.text("", "Once upon a lunchtime...", TextStyle{30, WHITE, true, false, rt::TextAlignment::Center, 5, INK},
                      -300, 90, 600, 50, 14, PANEL_FRAMES[0] - 1);
  keys(once, {key(14, -300, 110, 1, 0, true), key(24, -300, 90, 1, 1, false), key(44, -300, 90, 1, 1, true),
              key(PANEL_FRAMES[0] - 1, -300, 90, 1, 0, false)});
  for (int i = 0; i < 8; ++i) {
    const int from = PANEL_FRAMES[i];
    const bool firstPage = i < 4;
    const double x = (i % 2 == 0 ? -308 : 12), y = ((i / 2) % 2 == 0 ? -182 : 12);
    auto& p = c.nest("introframe" + std::to_string(i + 1), panel(i + 1), x, y, from, firstPage ? PAGE_TURN + 16 : 0);
    // Each panel drops in with a little bounce; the first page slides away.
    keys(p, {key(from, x + PW / 2 * 0.7, y + PH / 2 * 0.7, 0.3, 0, true), key(from + 8, x - 6, y - 4, 1.04, 1, true),
             key(from + 12, x, y, 1, 1, false)});
    if (firstPage) keys(p, {key(PAGE_TURN, x, y, 1, 1, true), key(PAGE_TURN + 16, x - 700, y, 1, 1, false)});
  }
  auto& day = c.text("", "DAY 1!", TextStyle{64, GOLD, true, false, rt::TextAlignment::Center, 8, INK}, -200, -50,
                     400, 100, 722, LAST);
  keys(day, {key(722, -200, -50, 0.4, 0, true), key(732, -200, -50, 1, 1, false)});
  // Clear of the stage's corner, its shadow and outline included, so no
  // window shape cuts it.
  c.placeButton("skip_btn", "introSkipButton", 256, 200);
  return c.done();
}

void registerIntroScripts(rt::SymbolLibrary& library) {
  library.registerBuilder("introSkipButton", [] { return buildButton("introSkipButton", "SKIP >", 100, 36, UI_BLUE, 16); });
  // The caption and each panel show the chosen worker, set on the clip as
  // "characterFrame" before it plays.
  auto showVariant = [](const std::string& child) {
    return [child](rt::Clip& intro) {
      if (auto c = intro.child<rt::Clip>(child)) {
        c->gotoAndStop(static_cast<int>(intro.props().number("characterFrame", 1)));
      }
    };
  };
  library.registerFrameScript("introMC", CAPTION_FRAME, showVariant("introtext"));
  for (int i = 0; i < 8; ++i) {
    library.registerFrameScript("introMC", PANEL_FRAMES[i], showVariant("introframe" + std::to_string(i + 1)));
  }
  library.registerFrameScript("introMC", LAST, [](rt::Clip& intro) { intro.stop(); });
}

}  // namespace varovaZadi::art
