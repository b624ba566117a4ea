/*
 * Builds the animated symbols for the screens between two days from code. Each builder sets labels
 * and stops on a ClipMaker, adds drawings, texts and nested clips, and returns the finished
 * symbol; paydayScreen, startDayPanel and endOfDay are the roots that nest the smaller ones.
 * Motion comes from key lists whose frame numbers have to agree with the labels and stops of the
 * same clip, some of them constants from the header. Children are added back to front, so the
 * order of calls decides what covers what. registerDayEndSymbols hands the root builders to the
 * library by name.
 */
#include "clips/dayend/DayEndSymbols.h"

#include <cmath>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "clips/dayend/StorePanelArt.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi::art {

using namespace palette;
using namespace dayend;

namespace {

constexpr double PI = 3.14159265358979;

// A many-pointed star around the origin.
Path starOutline(int points, double outer, double inner) {
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Steps half a point at a time, starting straight up because y grows downward. With 5 points
    // the step is 36 degrees: i = 0 lands on (0, -outer) and i = 1 on the inner radius 36 degrees
    // further round. Multiplying by PI first keeps the division in floating point; i / points
    // alone would truncate.
    const double a = PI * i / points - PI / 2;
    if (i == 0) {
      p.move(r * std::cos(a), r * std::sin(a));
    } else {
      p.line(r * std::cos(a), r * std::sin(a));
    }
  }
  return p.close();
}

// The worker as the screens between days show them: one figure whose poses
// are labelled runs, and an empty `hair` at the head for the worn hat.
std::shared_ptr<rt::SymbolDef> worker(bool female) {
  // Each pose runs for its own few frames and holds.
  ClipMaker c(female ? "dayEndLoretta" : "dayEndDwight", 60);
  // A run ends with a stop on the frame before the next label, so playing from a label can't spill
  // into the following pose. "stand" is a single frame that stops at once. The last stop, 60, is
  // also the clip's length; a longer pose means moving the later labels, stops and keys together.
  c.label(1, "stand").stop(1).label(2, "score happy").stop(13).label(14, "score ok").stop(23);
  c.label(24, "score sad").stop(33).label(34, "levelup").stop(47).label(48, "payday").stop(60);
  auto& figure = c.place("figure", female ? "lorettaBareHead" : "dwightBareHead", 0, 0);
  // Every run opens with its own key on its label's frame and closes with one on its stop frame.
  // The opening key puts the figure back at 0, 0 with default scale and turn, so the sad pose's
  // sink of 14 and lean of -4 don't carry over into the level-up on frame 34.
  keys(figure, {key(1, 0, 0, 1, 1, false),
                // happy: two hops
                key(2, 0, 0), key(5, 0, -26), key(8, 0, 0), key(10, 0, -16), key(13, 0, 0, 1, 1, false),
                // ok: a nod
                key(14, 0, 0), key(18, 0, 6), key(23, 0, 0, 1, 1, false),
                // sad: sinks and leans
                key(24, 0, 0), key(33, 0, 14, 0.96, 1, false, -4),
                // level-up: a big jump with a spin of joy
                key(34, 0, 0), key(40, 0, -60, 1.08, 1, true, 8), key(47, 0, 0, 1, 1, false),
                // pay day: bounces for the money
                key(48, 0, 0), key(51, 0, -34), key(54, 0, 0), key(57, 0, -34), key(60, 0, 0, 1, 1, false)});
  // The worn hat sits on the head's centre and follows every hop, nod and
  // lean of the figure, turned about the same feet.
  constexpr double HEAD_Y = -178;
  // A copy: placing another child may move the figure's placement.
  const std::vector<rt::TimelineKey> figureKeys = figure.keys;
  // HEAD_Y is given twice: as the holder's resting place and as the point of the figure to follow.
  // The figure's scale matters as well as its offset: at frame 40 the head is at -60 - 178 * 1.08,
  // about -252, before the lean of 8 is applied.
  followPoint(c.place("hair", "emptyHolder", 0, HEAD_Y), figureKeys, HEAD_Y);
  return c.done();
}

// Sparks flying out from a centre; stands empty on frame 1.
std::shared_ptr<rt::SymbolDef> fireworks(const std::string& name, uint32_t color) {
  ClipMaker c(name, 22);
  // Frame 1 is held until something plays the clip, and both drawings start on frame 2. They reach
  // alpha 0 on frame 22, where the clip stops, so a finished burst leaves nothing on the screen.
  c.startStopped().stop(22);
  Pen pen;
  for (int i = 0; i < 12; ++i) {
    // Twelve sparks stand 30 degrees apart, and the tint cycles through gold, the given colour and
    // white, four sparks of each. A trail runs from radius 18 to 34, while its spark, centred at
    // 46 with radius 7, begins at 39, which leaves a small gap between them.
    const double a = PI * i / 6;
    const uint32_t tint = i % 3 == 0 ? GOLD : (i % 3 == 1 ? color : WHITE);
    pen.circle(46 * std::cos(a), 46 * std::sin(a), 7, tint, LINE_FINE);
    pen.line(Path().move(18 * std::cos(a), 18 * std::sin(a)).line(34 * std::cos(a), 34 * std::sin(a)), 4, tint);
  }
  auto& sparks = c.draw("", pen.done(), 0, 0, 2, 22);
  keys(sparks, {key(2, 0, 0, 0.2, 1), key(12, 0, 0, 1.2, 1), key(22, 0, 0, 1.6, 0, false)});
  Pen star;
  star.path(starOutline(5, 22, 10), GOLD_PALE, LINE);
  auto& s = c.draw("", star.done(), 0, 0, 2, 22);
  keys(s, {key(2, 0, 0, 0.4, 1, true, 0), key(22, 0, 0, 1.4, 0, false, 120)});
  return c.done();
}

// A clip that fades the whole stage to the night colour from its label.
std::shared_ptr<rt::SymbolDef> fader(const std::string& name, const std::string& label, int frames) {
  // One frame more than asked for, because frame 1 is the clear state. For 8 frames the clip is 9
  // long: the veil starts at alpha 0 on the label's frame 2 and is opaque on frame 9, where it
  // stops. The stage then stays covered until the clip is sent back to an earlier frame.
  ClipMaker c(name, frames + 1);
  c.startStopped().label(2, label).stop(frames + 1);
  Pen pen;
  pen.rect(stage::DRAWN_LEFT, -40, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 560, 0, NIGHT, 0);
  auto& veil = c.draw("", pen.done(), 0, 0, 2, frames + 1);
  keys(veil, {key(2, 0, 0, 1, 0), key(frames + 1, 0, 0, 1, 1, false)});
  return c.done();
}

// A clip that stands empty on frame 1 until its "show" plays it once.
ClipMaker shownOnCue(const std::string& name, int frames) {
  // Sets up only the timeline. A caller keeps frame 1 empty by giving its content a span that
  // starts on frame 2, as bubble and saveNotice do, and the length passed here has to match the
  // last key of that content.
  ClipMaker c(name, frames);
  c.startStopped().label(2, "show").stop(frames);
  return c;
}

TextStyle boardText(double size, uint32_t color = WHITE) {
  return TextStyle{size, color, true, false, rt::TextAlignment::Center, 4, INK};
}

// ---- pay day ----

std::shared_ptr<rt::SymbolDef> paydayBurst() {
  // Stands hidden on frame 1; from frame 2 it bursts out and throbs.
  ClipMaker c("paydayStarburst", 30);
  // The last frame sends the playhead back to 20, so the entrance on frames 2 to 19 runs once and
  // frames 20 to 30 then repeat for as long as the clip plays.
  c.startStopped().gotoAndPlay(30, 20);
  ClipMaker burst("paydayBurstFace");
  Pen pen;
  pen.path(starOutline(14, 150, 110), GOLD, LINE_BOLD).path(starOutline(14, 118, 92), CHEESE, 0);
  // Coins tumbling round the rim.
  for (int i = 0; i < 6; ++i) {
    // The coins sit 60 degrees apart on an ellipse of 132 by 104, turned by 0.4 radians so that
    // none is exactly level with the centre or straight above it.
    const double a = PI * i / 3 + 0.4;
    pen.ellipse(132 * std::cos(a), 104 * std::sin(a), 16, 13, MEDAL_GOLD, LINE).ellipse(
        132 * std::cos(a), 104 * std::sin(a), 8, 6, GOLD_PALE, LINE_FINE);
  }
  burst.back(pen.done());
  burst.text("", "PAY DAY!", boardText(30, SHOP_RED), -120, -62, 240, 40);
  burst.text("money", "$0.00", boardText(46), -130, -16, 260, 60);
  // There from frame 1, too small to see, so its money can be written before it bursts.
  auto& b = c.nest("burst", burst.done(), 0, 0, 1, 30);
  // The burst overshoots to scale 1.15 on frame 10 and settles by 14. Keys 20 and 30 have the same
  // scale, with the throb's 1.05 between them on 25; if they differed, the jump from 30 back to 20
  // would show as a jerk.
  keys(b, {key(1, 0, 0, 0.01, 0, false), key(2, 0, 0, 0.1, 1, true, -30), key(10, 0, 0, 1.15, 1, true, 4), key(14, 0, 0, 1, 1, true, 0),
           key(20, 0, 0, 1, 1, true), key(25, 0, 0, 1.05, 1, true), key(30, 0, 0, 1, 1, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> paydayScreen() {
  // This timeline isn't held on frame 1, so the scene plays through as soon as it runs and rests
  // on its last frame. The nested starburst does wait on its own first frame and has to be played
  // separately.
  ClipMaker c("payday_screen", PAYDAY_LAST);
  c.stop(PAYDAY_LAST);
  Pen back;
  back.shade(stage::DRAWN_LEFT, 0, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 480, 0, SUNSET_TOP, PAGE_ORANGE, 0);
  // Rays behind the worker.
  for (int i = 0; i < 16; i += 2) {
    // Stepping i by 2 draws every other sixteenth of the circle: eight wedges of 22.5 degrees with
    // gaps of the same width. They reach 700 out from (320, 260), well past the stage's top-left
    // corner, which is about 412 away.
    const double a0 = PI * i / 8, a1 = PI * (i + 1) / 8;
    back.path(Path().move(320, 260).line(320 + 700 * std::cos(a0), 260 + 700 * std::sin(a0))
                  .line(320 + 700 * std::cos(a1), 260 + 700 * std::sin(a1)).close(),
              GOLD_PALE, 0);
    back.alpha(0.35);
  }
  // The floor comes after the rays so that it covers the wedges that fan out below y = 400.
  back.rect(stage::DRAWN_LEFT, 400, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 80, 0, WOOD, 0);
  back.line(Path().move(stage::DRAWN_LEFT, 400).line(stage::DRAWN_RIGHT, 400), LINE);
  c.back(back.done());
  // Both workers walk in to the same spot under their own names, so showing one of them means
  // hiding the other. The keys carry them from x = -120 to 180 by frame 14, and only the position
  // changes: the walk is a plain slide.
  for (bool female : {false, true}) {
    auto& w = c.nest(female ? "loretta" : "dwight", worker(female), 180, 430);
    keys(w, {key(1, -120, 430, 1, 1), key(14, 180, 430, 1, 1, false)});
  }
  c.nest("starburst", paydayBurst(), 440, 190);
  // Banknotes drifting down once the money is out.
  Pen notes;
  // The five notes are one drawing, so they fall, turn and fade together. They stand 120 apart
  // with the odd ones 30 lower, which breaks up the row.
  for (int i = 0; i < 5; ++i) {
    notes.rect(-22 + 120 * i, -12 + (i % 2) * 30, 44, 24, 4, LETTUCE, LINE_FINE).circle(120 * i, (i % 2) * 30, 6,
                                                                                         LETTUCE_DARK, 0);
  }
  // The drawing doesn't exist before PAYDAY_MONEY_FRAME. From there it falls from y = -40 to 380
  // over 50 frames and thins to alpha 0.3 without vanishing, so the notes are still faintly there
  // when the scene stops.
  auto& fall = c.draw("", notes.done(), 80, -40, PAYDAY_MONEY_FRAME, PAYDAY_LAST);
  keys(fall, {key(PAYDAY_MONEY_FRAME, 80, -40), key(PAYDAY_LAST, 90, 380, 1, 0.3, false, 6)});
  return c.done();
}

// ---- start-of-day panel ----

std::shared_ptr<rt::SymbolDef> rankBoard() {
  // Drawn from its top-left corner; the rank digits hang from (105, 74).
  ClipMaker c("dayRankBoard");
  Pen pen;
  // A hanging wooden sign with a red awning.
  pen.line("M20 -40 L40 0", LINE_BOLD).line("M280 -40 L260 0", LINE_BOLD);
  pen.rect(0, 0, 300, 290, 22, WOOD, LINE_BOLD).rect(14, 28, 272, 248, 16, WOOD_LIGHT, LINE);
  pen.path("M-10 0 L310 0 L296 26 L4 26 Z", SHOP_RED, LINE);
  pen.rect(30, 34, 150, 150, 18, CREAM, LINE);
  // starOutline centres its star on the origin, which here is the sign's top-left corner, so the
  // star is pinned over that end of the awning.
  pen.path(starOutline(5, 18, 8), GOLD, LINE_FINE);
  c.back(pen.done());
  c.text("", "RANK", boardText(14, CREAM), 30, 4, 150, 20);
  c.text("", "Your rank", boardText(14, CAPTION_BROWN), 30, 44, 150, 20);
  c.text("ranktitle_txt", "", TextStyle{18, WHITE, true, false, rt::TextAlignment::Center, 4, INK, true}, 182, 70,
         100, 90);
  c.text("", "Next rank in", boardText(13, CREAM), 20, 190, 130, 20);
  c.text("nextrank_txt", "0", boardText(18), 20, 208, 130, 26);
  c.text("", "Banked tips", boardText(13, CREAM), 150, 190, 130, 20);
  c.text("tips_txt", "$0.00", boardText(18, GOLD_PALE), 150, 208, 130, 26);
  c.text("payday_txt", "", boardText(18, CHEESE), 20, 240, 260, 28);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> bubble(const std::string& name, const std::string& words) {
  ClipMaker c = shownOnCue(name, 12);
  // The outline and the words go into a clip of their own so that a single set of keys can scale
  // and fade them together. The face's symbol name is derived from the bubble's, so two bubbles
  // need different names.
  ClipMaker face(name + "Face");
  Pen pen;
  pen.path("M-80 -34 Q-80 -54 -60 -54 L60 -54 Q80 -54 80 -34 L80 6 Q80 26 60 26 L0 26 L-20 46 L-24 26 L-60 26 "
           "Q-80 26 -80 6 Z",
           WHITE, LINE);
  face.back(pen.done());
  face.text("", words, TextStyle{15, INK, true, false, rt::TextAlignment::Center, 0, INK, true}, -74, -48, 148, 70);
  auto& f = c.nest("", face.done(), 0, 0, 2, 12);
  // The bubble pops up from scale 0.2, overshoots to 1.1 on frame 8 and settles on frame 12, the
  // length passed to shownOnCue.
  keys(f, {key(2, 0, 10, 0.2, 0), key(8, 0, -4, 1.1, 1), key(12, 0, 0, 1, 1, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> bonusTab() {
  ClipMaker c = shownOnCue("dayBonusTab", 10);
  ClipMaker inside("dayBonusInside");
  Pen tab;
  tab.rect(-50, -22, 100, 44, 14, UI_PURPLE, LINE);
  inside.button("store_btn", tab.done(), 0, 0);
  // The word lies over the button, so it must not take the mouse; otherwise a click on the letters
  // would miss store_btn.
  inside.text("", "BONUS", boardText(18), -50, -13, 100, 26).mouseEnabled = false;
  c.nest("inside", inside.done(), 0, 0);
  return c.done();
}

// A small developer button; the mini-game's name sits on it.
void cheatButton(ClipMaker& c, const std::string& type, double x, double y) {
  ClipMaker face("dayCheat_" + type);
  Pen pen;
  pen.rect(-38, -14, 76, 28, 12, UI_PURPLE, LINE_FINE);
  face.back(pen.done());
  face.text("", type, boardText(12), -38, -9, 76, 18);
  // The type string becomes both the caption and the instance name: "slots" gives "slots_btn". The
  // face acts as one button, and with its children shut off from the mouse, a click on the caption
  // counts as a click on the button itself.
  auto& p = c.nest(type + "_btn", face.done(), x, y);
  p.buttonMode = true;
  p.mouseChildren = false;
}

std::shared_ptr<rt::SymbolDef> startDayPanel() {
  ClipMaker c("startDayPanelMC", PANEL_LAST);
  // The panel enters and waits on PANEL_STOP. Leaving means jumping to "hide", which plays to the
  // end and stops there.
  c.stop(PANEL_STOP).label(PANEL_HIDE, "hide").stop(PANEL_LAST);
  // The morning sky seen through the lobby's windows.
  Pen sky;
  sky.shade(stage::DRAWN_LEFT, -40, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 560, 0, SKY_TOP, SKY_BOTTOM, 0);
  c.back(sky.done());
  c.place("backdrop_holder", "emptyHolder", 0, 0);
  auto& board = c.nest("board", rankBoard(), 170, 60);
  // The sign drops from above the stage, dips to y = 72 on frame 8 and settles at 60 on the stop
  // frame. The key on PANEL_HIDE repeats that position so the way out starts from rest; the sign
  // is gone two frames before the clip ends.
  keys(board, {key(1, 170, -340), key(8, 170, 72), key(PANEL_STOP, 170, 60, 1, 1, false), key(PANEL_HIDE, 170, 60),
               key(PANEL_LAST - 2, 170, -360, 1, 1, false)});
  auto& tip = c.nest("paradetip", bubble("dayParadeTip", "A new float joined the parade!"), 110, 110);
  tip.keys[0].x = 110;
  c.nest("bonus", bonusTab(), 560, 60);
  c.place("clickawayMC", "emptyHolder", 0, 0);
  Pen close;
  close.circle(0, 0, 16, UI_RED, LINE);
  c.button("clickaway_btn", close.done(), 600, 30);
  const char* types[] = {"slots", "wheel", "skeeball", "hallway", "cravings", "pachinko", "blast"};
  // The buttons stand 90 apart from x = 50 to 590, which leaves 14 between faces 76 wide. The
  // loop's 7 is written out and has to follow the length of the list.
  for (int i = 0; i < 7; ++i) cheatButton(c, types[i], 50 + 90 * (i % 7), 360);
  // Added last so that the veil covers everything else on the panel.
  c.nest("fader", fader("dayPanelFader", "quickfadeout", 8), 0, 0);
  return c.done();
}

// ---- end-of-day tally ----

// One layer of the tally burger: its drawing, a caption and a score field.
std::shared_ptr<rt::SymbolDef> burgerLayer(const std::string& name, const std::string& caption, const Pen& pen) {
  ClipMaker c(name);
  c.back(pen.done());
  c.text("", caption, boardText(14, CREAM), -130, -12, 120, 24);
  // Each layer uses the same field name, so a score is reached through the layer's instance name
  // first.
  c.text("score_txt", "0%", boardText(20), 20, -14, 100, 28);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> tallyBurger() {
  ClipMaker c("dayTallyBurger", BURGER_LAST);
  c.startStopped().stop(BURGER_LAST);
  ClipMaker overview("dayTallyOverview");
  Pen bun;
  // The path traces the right half of the bun from the top of the dome, and mirrorClose supplies
  // the left half.
  bun.path(Path().move(0, -58).quad(140, -58, 140, 10).line(0, 10).mirrorClose(), BUN, LINE_BOLD);
  for (int i = 0; i < 7; ++i) bun.ellipse(-84 + 28 * i, -30 + (i % 2) * 12, 5, 3, SESAME, 0);
  overview.back(bun.done());
  overview.text("day_txt", "Day 1", boardText(24), -120, -50, 240, 32);
  overview.text("", "Customers:", boardText(14, CREAM), -120, -16, 130, 22);
  overview.text("customers_txt", "0", boardText(18), 10, -18, 80, 26);
  // Every layer is there from the first frame, unseen until it drops in, so
  // that the screen can fill in its figures as it opens.
  auto place = [&](const std::string& instance, std::shared_ptr<rt::SymbolDef> def, double y, int from) {
    auto& p = c.nest(instance, std::move(def), 160, y, 1, BURGER_LAST);
    // A layer that drops in later would otherwise show at its resting place from frame 1, so its
    // first key is replaced by an unseen one 200 higher. For "waiting", with y = 176 and from = 4,
    // the layer is hidden at y = -24 until frame 4 and lands on frame 9.
    if (from > 1) p.keys.front() = key(1, 160, y - 200, 1, 0, false);
    keys(p, {key(from, 160, y - 200, 1, 0), key(from + 5, 160, y, 1, 1, false)});
  };
  Pen lettuce, cheese, patty, heel;
  lettuce.path("M-140 -16 Q-120 -26 -100 -16 Q-80 -26 -60 -16 Q-40 -26 -20 -16 Q0 -26 20 -16 Q40 -26 60 -16 Q80 -26 "
               "100 -16 Q120 -26 140 -16 L140 16 L-140 16 Z",
               LETTUCE, LINE);
  cheese.path("M-140 -16 L140 -16 L140 14 L80 14 L70 24 L60 14 L-140 14 Z", CHEESE, LINE);
  patty.rect(-144, -18, 288, 36, 16, PATTY_WELL_DONE, LINE);
  heel.rect(-140, -6, 280, 60, 22, BUN_HEEL, LINE_BOLD);
  // Layers start three frames apart but take five to land, so their falls overlap. The last one
  // starts on 13 and lands on 18, inside BURGER_LAST; a layer starting later than 15 would be cut
  // off before it settled.
  place("overview", overview.done(), 110, 1);
  place("waiting", burgerLayer("dayTallyWaiting", "Waiting", lettuce), 176, 4);
  place("building", burgerLayer("dayTallyBuilding", "Building", cheese), 214, 7);
  place("grilling", burgerLayer("dayTallyGrilling", "Grilling", patty), 254, 10);
  ClipMaker total("dayTallyTotal");
  total.back(heel.done());
  total.text("", "Quality", boardText(14, CREAM), -130, 12, 100, 22);
  place("total", total.done(), 286, 13);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> pointsPanel() {
  // The rank digits sit centred on (105, 158), in the red rank box.
  ClipMaker c("dayTallyPoints");
  Pen pen;
  pen.rect(-10, 0, 230, 270, 20, CREAM, LINE_BOLD).rect(20, 112, 170, 94, 14, SHOP_RED, LINE);
  c.back(pen.done());
  c.text("today_label", "Points today", boardText(14, CAPTION_BROWN), 0, 8, 210, 22);
  c.text("today_txt", "0", boardText(22, SHOP_RED), 0, 28, 210, 30);
  c.text("total_label", "Total points", boardText(14, CAPTION_BROWN), 0, 58, 210, 22);
  c.text("total_txt", "0", boardText(22, SHOP_RED), 0, 78, 210, 30);
  c.text("rank_title", "", boardText(15), 20, 116, 170, 22);
  // The box, its caption and its number form one clip, so they can be moved or hidden together.
  ClipMaker next("dayTallyNextRank");
  Pen box;
  box.rect(0, 0, 190, 48, 12, GOLD_PALE, LINE);
  next.back(box.done());
  next.text("", "Next rank in", boardText(12, CAPTION_BROWN), 0, 2, 190, 18);
  next.text("nextrank_txt", "0", boardText(18, SHOP_RED), 0, 18, 190, 26);
  c.nest("nextrank", next.done(), 10, 212);
  // The colour is baked into the symbol, so each panel builds its fireworks under a separate name.
  // Nested last, they burst over the rank box.
  c.nest("fireworks", fireworks("dayTallyPointsFireworks", SHOP_RED_LIGHT), 105, 150);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> tipsPanel() {
  ClipMaker c("dayTallyTips");
  Pen pen;
  pen.rect(-10, 0, 240, 230, 20, CREAM, LINE_BOLD).ellipse(110, 40, 30, 24, MEDAL_GOLD, LINE).ellipse(110, 40, 16, 12,
                                                                                                     GOLD_PALE, LINE_FINE);
  c.back(pen.done());
  c.text("", "Tips today", boardText(14, CAPTION_BROWN), 4, 70, 212, 22);
  c.text("today_txt", "$0.00", boardText(22, CLOTH_EMERALD), 4, 88, 212, 30);
  c.text("", "Banked tips", boardText(14, CAPTION_BROWN), 4, 118, 212, 22);
  c.text("total_txt", "$0.00", boardText(22, CLOTH_EMERALD), 4, 136, 212, 30);
  c.text("", "Weekly wage", boardText(12, CAPTION_BROWN), 4, 166, 212, 18);
  c.text("wage_txt", "$0.00", boardText(16, CLOTH_EMERALD), 4, 182, 212, 24);
  c.text("payday_txt", "", boardText(14, SHOP_RED), 4, 204, 212, 22);
  c.nest("fireworks", fireworks("dayTallyTipsFireworks", LETTUCE), 110, 190);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> scoreClip() {
  ClipMaker c("dayTallyScore", SCORE_LAST);
  // Three runs, each ending in a stop: the points slide in, "showtips" swaps them for the tips,
  // and "raise" lifts the tips away. Something outside has to start each run.
  c.startStopped().stop(SCORE_POINTS).label(SCORE_POINTS + 1, "showtips").stop(SCORE_TIPS);
  c.label(SCORE_RAISE, "raise").stop(SCORE_LAST);
  auto& points = c.nest("points", pointsPanel(), 360, 60);
  // The points overshoot to x = 350 and settle at 360. The repeated key on SCORE_POINTS + 1 holds
  // them there until "showtips", when they leave to the left.
  keys(points, {key(1, 700, 60, 1, 1), key(14, 350, 60), key(18, 360, 60, 1, 1, false), key(SCORE_POINTS + 1, 360, 60),
                key(SCORE_TIPS, -700, 60, 1, 1, false)});
  auto& tips = c.nest("tips", tipsPanel(), 360, 60);
  // The tips are parked off to the right at x = 700 while the points are read. They move in over
  // the same frames in which the points move out, so the two panels pass as a pair.
  keys(tips, {key(1, 700, 60, 1, 1, false), key(SCORE_POINTS + 1, 700, 60), key(SCORE_TIPS, 360, 60, 1, 1, false),
              key(SCORE_RAISE, 360, 60), key(SCORE_LAST, 360, -400, 1, 1, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> curtains() {
  ClipMaker c("dayTallyCurtains", 16);
  c.startStopped().label(2, "close").stop(16);
  Pen left;
  // Each curtain is drawn outward from its inner edge: the left one from -360 to 0, the right one
  // from 0 to 360. Moving both origins to x = 320 therefore makes the edges meet exactly, and the
  // closed pair covers -40 to 680.
  left.rect(-360, -40, 360, 560, 0, SHOP_RED, LINE_BOLD);
  for (int i = 1; i < 6; ++i) left.line(Path().move(-60.0 * i, -40).line(-60.0 * i, 520), LINE, SHOP_RED_DARK);
  Pen right;
  right.rect(0, -40, 360, 560, 0, SHOP_RED, LINE_BOLD);
  for (int i = 1; i < 6; ++i) right.line(Path().move(60.0 * i, -40).line(60.0 * i, 520), LINE, SHOP_RED_DARK);
  auto& l = c.draw("", left.done(), stage::DRAWN_LEFT, 0, 2, 16);
  keys(l, {key(2, stage::DRAWN_LEFT, 0), key(16, 320, 0, 1, 1, false)});
  auto& r = c.draw("", right.done(), stage::DRAWN_RIGHT, 0, 2, 16);
  keys(r, {key(2, stage::DRAWN_RIGHT, 0), key(16, 320, 0, 1, 1, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> tallyBackground() {
  // Four looks of the evening sky; the tally stands on the last.
  ClipMaker c("dayTallyBg", 4);
  c.startStopped();
  const uint32_t tops[] = {SKY_TOP, SUNSET_TOP, SUNSET_TOP, NIGHT};
  // Frames count from 1 and the colours from 0, hence f - 1. Each sky lives on a single frame, so
  // changing the look means sending the clip to another frame.
  for (int f = 1; f <= 4; ++f) {
    Pen pen;
    pen.shade(stage::DRAWN_LEFT, -40, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 560, 0, tops[f - 1], SUNSET_BOTTOM, 0);
    c.draw("", pen.done(), 0, 0, f, f);
  }
  return c.done();
}

// A short banner that drops in, stays a moment and fades, over whatever the
// player is doing.
std::shared_ptr<rt::SymbolDef> saveNotice() {
  ClipMaker c = shownOnCue("saveNoticeMC", 100);
  ClipMaker banner("saveNoticeBanner");
  Pen pen;
  pen.rect(-150, -22, 300, 44, 18, SHOP_RED, LINE).circle(-122, 0, 12, CREAM, LINE_FINE);
  pen.rect(-124, -8, 4, 10, 2, SHOP_RED, 0).circle(-122, 7, 2.5, SHOP_RED, 0);
  banner.back(pen.done());
  banner.text("", "Progress could not be saved.", boardText(16), -104, -12, 244, 24);
  auto& b = c.nest("", banner.done(), 0, 0, 2, 100);
  // The banner lands on frame 10, and the equal key on 80 keeps it still until the fade. It ends
  // at alpha 0 on the stop frame, so nothing has to remove it from view.
  keys(b, {key(2, 0, -80), key(10, 0, 0), key(80, 0, 0), key(100, 0, 0, 1, 0, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> endOfDay() {
  ClipMaker c("endOfDayMC");
  c.nest("bg", tallyBackground(), 0, 0);
  // At alpha 0.6, whatever is put in the holder lets the evening sky behind it show through.
  c.place("backdrop_holder", "emptyHolder", 0, 0).keys[0].alpha = 0.6;
  c.nest("burger", tallyBurger(), 0, 0);
  c.nest("scoreclip", scoreClip(), 0, 0);
  for (bool female : {false, true}) c.nest(female ? "loretta" : "dwight", worker(female), 600, 480);
  // The curtains and then the fader come after the workers and the tally, so that closing or
  // fading covers them all.
  c.nest("curtains", curtains(), 0, 0);
  c.nest("fader", fader("dayTallyFader", "fadeout", 12), 0, 0);
  return c.done();
}

}  // namespace

}  // namespace varovaZadi::art

namespace varovaZadi {

void registerDayEndSymbols(rt::SymbolLibrary& library) {
  // One name stands for the whole set: if endOfDayMC is known, the rest is taken as registered
  // too. A symbol added below is therefore skipped whenever that name is already present.
  if (library.has("endOfDayMC")) return;
  // The workers and the empty holder come with the front end's set.
  registerFrontEndSymbols(library);
  // The builders are passed as functions and not called here. They refer to front-end symbols such
  // as emptyHolder by name, which is why that set is registered first.
  library.registerBuilder("payday_screen", art::paydayScreen);
  library.registerBuilder("startDayPanelMC", art::startDayPanel);
  library.registerBuilder("endOfDayMC", art::endOfDay);
  library.registerBuilder("saveNoticeMC", art::saveNotice);
  library.registerBuilder("storepanel", art::storePanel);
}

}  // namespace varovaZadi
