/*
 * Draws the grill station from code and hands it to the symbol library as one clip. Still pieces
 * are painted with a `Pen`, where later shapes cover earlier ones; moving pieces are small clips
 * whose runs of frames end on a stop or a script that sends them back to rest. `grillScreen` puts
 * both kinds together from back to front, so the order of its calls is the depth order. Some
 * positions come from `GrillLayout.h` and others are written out here, so a change to the layout
 * has to be followed in both.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "clips/kitchen/GrillLayout.h"
#include "clips/kitchen/KitchenArt.h"
#include "runtime/display/SymbolLibrary.h"

// The grill station, in stage points. The grid of slots, the raw stack's top
// patty and the timer tabs stand where `GrillLayout.h` puts them, the trash
// in the top-left corner, and the cooked stack stands at (512, 348). The
// backdrop reaches past both edges for wide screens.
namespace varovaZadi::art::kitchen {

namespace {

namespace pal = palette;
namespace place = grill;
constexpr double LEFT = stage::DRAWN_LEFT, RIGHT = stage::DRAWN_RIGHT;

// The tile lines run the full 480 down and the counter is painted over them from y 250, so the
// counter has to come after the tiles.
Drawing backdrop() {
  Pen pen;
  // Steel tiles behind the cook line, the hood's shadow at the top.
  pen.rect(LEFT, 0, RIGHT - LEFT, 480, 0, pal::METAL_LIGHT, 0);
  for (double x = LEFT; x < RIGHT; x += 40) pen.line(Path().move(x, 0).line(x, 480), 2, pal::darker(pal::METAL_LIGHT, 0.08));
  for (double y = 20; y < 480; y += 40) pen.line(Path().move(LEFT, y).line(RIGHT, y), 2, pal::darker(pal::METAL_LIGHT, 0.08));
  pen.shade(LEFT, 0, RIGHT - LEFT, 70, 0, pal::darker(pal::METAL_LIGHT, 0.25), pal::METAL_LIGHT, 0);
  // The counter the grill is set into.
  pen.shade(LEFT, 250, RIGHT - LEFT, 230, 0, pal::WOOD_LIGHT, pal::darker(pal::WOOD_LIGHT, 0.15), 0);
  pen.line(Path().move(LEFT, 250).line(RIGHT, 250), pal::LINE_BOLD);
  pen.rect(LEFT, 250, RIGHT - LEFT, 8, 0, pal::lighter(pal::WOOD_LIGHT, 0.3), 0);
  return pen.done();
}

Drawing grillBody() {
  Pen pen;
  // The steel frame and the cooking plate with its bars.
  pen.rect(122, 88, 382, 342, 18, pal::METAL, pal::LINE_BOLD);
  pen.rect(130, 96, 366, 326, 10, pal::GRILL_DARK, pal::LINE);
  pen.shade(136, 100, 354, 318, 8, pal::GRILL, pal::GRILL_DARK, 0);
  for (double y = 112; y < 418; y += 13) {
    pen.line(Path().move(142, y).line(484, y), 5, pal::darker(pal::GRILL_DARK, 0.3));
    pen.line(Path().move(142, y - 1.5).line(484, y - 1.5), 1.5, pal::lighter(pal::GRILL, 0.2)).alpha(0.7);
  }
  // The control panel on the front, where the booster sits.
  pen.rect(150, 426, 326, 60, 10, pal::darker(pal::METAL, 0.15), pal::LINE_BOLD);
  pen.circle(330, 452, 9, pal::GRILL_DARK, pal::LINE_FINE);
  pen.line(Path().move(330, 445).line(330, 452), 2.5, pal::WHITE);
  return pen.done();
}

Drawing boostGlow() {
  Pen pen;
  // Flames licking up between the bars.
  pen.rect(136, 100, 354, 318, 8, pal::UI_ORANGE, 0).alpha(0.22);
  // Flames start 25 apart and are pushed right by up to 8, so the last stands between x 475 and
  // 483, still over the plate. Heights run from 24 to just under 50. Seeds 0 to 13 set the push
  // and 50 to 63 the height, so the two don't follow each other. The red inner flame reaches 0.6
  // of the gold one's height.
  for (int i = 0; i < 14; ++i) {
    const double x = 150 + i * 25 + jitter(i) * 8;
    const double y = 412;
    const double h = 24 + jitter(i + 50) * 26;
    pen.path(Path().move(x - 9, y).quad(x - 8, y - h * 0.6, x, y - h).quad(x + 8, y - h * 0.6, x + 9, y).close(), pal::GOLD, 0)
        .alpha(0.75);
    pen.path(Path().move(x - 5, y).quad(x - 4, y - h * 0.4, x, y - h * 0.6).quad(x + 4, y - h * 0.4, x + 5, y).close(),
             pal::UI_RED, 0)
        .alpha(0.6);
  }
  return pen.done();
}

// The grease a patty leaves under its slot: shown on frame 2, fading on 3
// to 12; its shadow child swells and shrinks under a flipped patty.
std::shared_ptr<rt::SymbolDef> greaseSpot() {
  ClipMaker shadow("grillFlipShadow", 17);
  // Frame 1 is empty and is where the shadow rests. Played from frame 2, it is smallest and
  // faintest on 9 and full again on 16, then the script on 17 returns it to rest. The x of 51.5 is
  // half the patty's width of 103.
  shadow.stop(1);
  Pen s;
  s.ellipse(0, 0, 50, 16, pal::NIGHT, 0).alpha(0.45);
  auto& sp = shadow.draw("", s.done(), 51.5, 38, 2, 16);
  keys(sp, {key(2, 51.5, 38, 1, 1), key(9, 51.5, 38, 0.55, 0.5), key(16, 51.5, 38, 1, 1)});
  auto shadowDef = shadow.done();
  shadowDef->scripts[17].push_back({rt::FrameAction::Op::GotoAndStop, 1, {}});

  ClipMaker clip("grillGrease", 12);
  clip.startStopped();
  // The stop on 2 keeps the grease in view for as long as the patty needs it. Playing on from
  // there runs the fade, and the script on 12 brings the clip back to the empty frame 1, ready for
  // the next patty.
  clip.stop(1).stop(2);
  Pen g;
  g.path(lumpyEllipse(51.5, 34, 58, 27, 6, 0.09, 1.1), pal::NIGHT, 0).alpha(0.35);
  g.path(lumpyEllipse(40, 30, 20, 8, 4, 0.15), pal::GOLD_PALE, 0).alpha(0.18);
  auto& gp = clip.draw("", g.done(), 0, 0, 2, 11);
  // The key on 2 has no tween, so the fade starts at full strength on 3 and reaches nothing on 11.
  keys(gp, {key(2, 0, 0, 1, 1, false), key(3, 0, 0, 1, 1), key(11, 0, 0, 1, 0)});
  clip.nest("shadow", shadowDef, 0, 0);
  auto def = clip.done();
  def->scripts[12].push_back({rt::FrameAction::Op::GotoAndStop, 1, {}});
  return def;
}

// The raw patties piled on a plate: they pop up as the grill is shown, dip
// when one is taken and bounce when one comes back.
std::shared_ptr<rt::SymbolDef> rawStack() {
  ClipMaker pile("grillRawPile");
  pile.draw("", plate(62, 352));
  // The lowest patty is drawn first, at y 312, and each next one 7 higher, so the last lands
  // exactly on `RAW_TOP_Y`, 291, and covers the rest.
  for (int i = 3; i >= 0; --i) pile.draw("", pattyLook(1), place::RAW_TOP_X, place::RAW_TOP_Y + i * 7);
  auto pileDef = pile.done();

  ClipMaker clip("grillRawStack", 22);
  // Each label opens a run that ends on its own stop: 1 to 8, 9 to 14 and 15 to 22. Moving a label
  // means moving its stop and its keys too.
  clip.label(1, "popup").label(9, "remove").label(15, "add");
  clip.stop(8).stop(14).stop(22);
  // The pile scales about the plate's centre, so it is placed there.
  auto& p = clip.nest("pile", pileDef, 0, 0);
  // Scaling works from the clip's origin, so the offset makes up for the shift. At a scale of 0.4
  // the offset is (37.2, 211.2), and the plate's centre lands at 37.2 + 0.4 * 62 = 62, where it
  // was.
  const auto at = [](int frame, double s, bool tween = true) {
    return key(frame, 62 * (1 - s), 352 * (1 - s), s, 1, tween);
  };
  keys(p, {at(1, 0.4), at(5, 1.08), at(8, 1, false), at(9, 1), at(11, 0.95), at(14, 1, false), at(15, 1), at(17, 1.06),
           at(22, 1, false)});
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> trashBack() {
  ClipMaker clip("grillTrashBack");
  Pen pen;
  pen.ellipse(62, 152, 56, 13, pal::GRILL_DARK, pal::LINE);
  pen.ellipse(62, 154, 48, 9, pal::NIGHT, 0);
  clip.draw("", pen.done());
  return clip.done();
}

// The near wall of the bin, closed along the front half of the rim that `trashBack` draws whole.
// It is a separate clip so that things can lie between the two and look as if they are inside.
std::shared_ptr<rt::SymbolDef> trashFront() {
  ClipMaker clip("grillTrashFront");
  Pen pen;
  pen.path(Path().move(6, 152).arc(62, 152, 56, 13, 180, 0).line(110, 206).quad(62, 216, 14, 206).close(), pal::UI_GREEN);
  pen.path(Path().move(12, 162).quad(62, 175, 112, 162).line(111, 168).quad(62, 181, 13, 168).close(), pal::darker(pal::UI_GREEN, 0.2), 0);
  for (double x : {34.0, 62.0, 90.0}) pen.line(Path().move(x, 176).line(x + (x - 62) * 0.1, 202), 3, pal::darker(pal::UI_GREEN, 0.25));
  pen.line(Path().arc(62, 152, 56, 13, 180, 0), pal::LINE_BOLD);
  clip.draw("", pen.done());
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> garbageSmoke() {
  ClipMaker clip("grillGarbageSmoke", 16);
  clip.label(2, "smoke").stop(1).stop(16);
  // The four puffs start at x 30, 52, 74 and 96 and spread by -15, -5, 5 and 15 as they rise, each
  // one ending 4 higher than the one before. They are gone by frame 16, so the clip stops there
  // with nothing showing.
  for (int i = 0; i < 4; ++i) {
    Pen puff;
    puff.circle(0, 0, 11, pal::STEAM, pal::LINE_FINE).alpha(0.85);
    const double x = 30 + i * 22;
    auto& p = clip.draw("", puff.done(), x, 150, 2, 15);
    keys(p, {key(2, x, 150, 0.4, 1), key(15, x + (i - 1.5) * 10, 96 - i * 4, 1.4, 0)});
  }
  return clip.done();
}

// `type` is the timer's type, 2, 4 or 6, not a frame: `timerTabLook` halves it to pick the colour.
// On "popup" the tab rises into place from 10 below its overshoot side and settles; on "reload" it
// fades in while dropping from 24 above.
std::shared_ptr<rt::SymbolDef> timerTab(const std::string& name, int type) {
  ClipMaker clip(name, 16);
  clip.label(1, "popup").label(9, "reload");
  clip.stop(8).stop(16);
  auto& t = clip.draw("timer", timerTabLook(type), 0, 0);
  keys(t, {key(1, 0, -10, 1, 0.3), key(5, 0, 3, 1), key(8, 0, 0, 1, 1, false), key(9, 0, -24, 1, 0), key(13, 0, 2, 1),
           key(16, 0, 0, 1, 1, false)});
  return clip.done();
}

Drawing tabShelf() {
  Pen pen;
  pen.rect(14, 250, 128, 9, 4, pal::METAL, pal::LINE);
  // These x values repeat `TAB_X_2`, `TAB_X_4` and `TAB_X_6`. Each holder is 24 wide from x + 4,
  // which centres it on x + 16, the middle of the tab's timer.
  for (double x : {22.0, 63.0, 104.0}) pen.rect(x + 4, 244, 24, 8, 3, pal::darker(pal::METAL, 0.2), pal::LINE_FINE);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> boostButton() {
  auto btn = framesOf("grillBoostKnob", 2, [](int frame) {
    Pen pen;
    // Frame 2 is the pressed look. The cap and its flame drop by 5 while the foot stays at y 10,
    // so the side wall shortens from 14 to 9.
    const double dip = frame == 2 ? 5 : 0;
    pen.ellipse(0, 10, 36, 14, pal::darker(pal::SHOP_RED, 0.45), pal::LINE);
    pen.path(Path().move(-36, 10 - 14 + dip).line(-36, 10).arc(0, 10, 36, 14, 180, 0).line(36, 10 - 14 + dip).close(),
             pal::SHOP_RED_DARK);
    pen.ellipse(0, -4 + dip, 36, 14, frame == 2 ? pal::UI_ORANGE : pal::SHOP_RED, pal::LINE);
    // A flame on its face.
    pen.path(Path().move(0, -15 + dip).quad(9, -6 + dip, 6, 2 + dip).quad(0, 5 + dip, -6, 2 + dip).quad(-9, -6 + dip, 0, -15 + dip).close(),
             pal::GOLD, pal::LINE_FINE);
    return pen.done();
  });
  ClipMaker clip("grillBoostButton");
  Pen base;
  base.rect(-48, 4, 96, 30, 10, pal::METAL, pal::LINE);
  clip.draw("", base.done());
  clip.nest("btn", btn, 0, 0);
  clip.text("", "BOOST", TextStyle{13, pal::WHITE, true, false, rt::TextAlignment::Center, 3, pal::INK}, -48, 13, 96, 20);
  return clip.done();
}

Drawing arrowButton(bool up) {
  Pen pen;
  pen.circle(0, 0, 16, pal::UI_BLUE, pal::LINE);
  const Path arrow = Path().move(0, -10).line(9, 0).line(4, 0).line(4, 9).line(-4, 9).line(-4, 0).line(-9, 0).close();
  pen.path(up ? arrow : arrow.flipped(), pal::WHITE, pal::LINE_FINE);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> grillScreen() {
  ClipMaker clip("grillScreenMC");
  clip.draw("bg", backdrop());
  clip.draw("grillbody", grillBody());
  clip.draw("boost_bg", boostGlow());
  auto grease = greaseSpot();
  for (int r = 0; r < place::ROWS; ++r) {
    for (int c = 0; c < place::COLUMNS; ++c) {
      // The name gives the row first, then the column. `grease_3_2` stands at (140 + 115 * 2, 107
      // + 79 * 3), which is (370, 344).
      clip.nest("grease_" + std::to_string(r) + "_" + std::to_string(c), grease, place::GRID_X + place::PITCH_X * c,
                place::GRID_Y + place::PITCH_Y * r);
    }
  }
  clip.nest("trash_back", trashBack(), 0, 0);
  clip.draw("stackplate", plate(563, 400));
  // An empty clip that only holds a place in the depth order, over the plate and behind the front
  // of the bin.
  clip.nest("stackholder", ClipMaker("grillStackHolder").done(), 0, 0);
  clip.nest("trash_front", trashFront(), 0, 0);
  clip.nest("garbage_effect", garbageSmoke(), 0, 0);
  clip.nest("rawstack", rawStack(), 0, 0);
  clip.draw("tabshelf", tabShelf());
  clip.nest("bluetimer", timerTab("grillTabBlue", 2), place::TAB_X_2, place::TAB_Y);
  clip.nest("yellowtimer", timerTab("grillTabYellow", 4), place::TAB_X_4, place::TAB_Y);
  clip.nest("redtimer", timerTab("grillTabRed", 6), place::TAB_X_6, place::TAB_Y);
  clip.nest("boost_btn", boostButton(), 236, 440);
  // Both arrows take the same spot, so the one added last covers the other while both are visible.
  clip.button("raise_btn", arrowButton(true), 616, 266);
  clip.button("lower_btn", arrowButton(false), 616, 266);
  auto& lamp = clip.nest("heatlamp", buildHeatLamp("grillHeatLamp", 563, 236, 404), 0, 0);
  // The lamp's light spreads over the stack and lies above it in depth. With the mouse off for the
  // lamp and its children, it doesn't catch clicks meant for what is below.
  lamp.mouseEnabled = false;
  lamp.mouseChildren = false;
  return clip.done();
}

}  // namespace

// The builder is passed, not called, here. `registerKitchenSymbols` looks for this same name to
// tell whether the kitchen is registered, so the two have to change together.
void registerGrillSymbols(rt::SymbolLibrary& library) { library.registerBuilder("grillScreenMC", grillScreen); }

}  // namespace varovaZadi::art::kitchen
