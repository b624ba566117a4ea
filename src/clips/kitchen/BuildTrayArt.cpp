#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "clips/kitchen/BuildLayout.h"

// The build station's trays: the side tray's rack of bins, the cheese trays
// and the top-bun basket. Each plays "remove" as a piece is taken (a dip),
// "add" as one comes back (a bounce) and rests on "static"; the trays of
// their own also "hide", sliding out of the delivery tray's way.
namespace varovaZadi::art::kitchen::build {

namespace {

namespace pal = palette;

// A topping's look shrunk and moved to (x, y).
Drawing placed(const std::string& tag, double x, double y, double scale) {
  auto look = toppingLook(tag);
  auto out = std::make_shared<rt::VectorContent>();
  const rt::Matrix m{scale, 0, 0, scale, x, y};
  for (const rt::VectorPath& p : look->paths) {
    rt::VectorPath q = p;
    for (rt::PathCommand& c : q.commands) {
      c.c1 = m.apply(c.c1);
      c.c2 = m.apply(c.c2);
      c.to = m.apply(c.to);
    }
    if (q.stroke) q.stroke->width *= scale;
    if (q.fill && q.fill->kind != rt::FillKind::Solid) q.fill->matrix = m * q.fill->matrix;
    out->paths.push_back(std::move(q));
  }
  return out;
}

void append(rt::VectorContent& to, const Drawing& more) { to.paths.insert(to.paths.end(), more->paths.begin(), more->paths.end()); }

// A tray of its own: its pile dips, bounces, rests and slides `hideDx` away;
// its button goes with it.
std::shared_ptr<rt::SymbolDef> ownTray(const std::string& name, Drawing pile, rt::Rect hitArea, double hideDx,
                                       const std::string& button) {
  ClipMaker clip(name, 22);
  clip.label(1, "remove").label(7, "add").label(13, "static").label(14, "hide");
  clip.stop(6).stop(12).stop(13).stop(22);
  auto& p = clip.draw("pile", pile, 0, 0);
  keys(p, {key(1, 0, 0), key(3, 0, 3), key(6, 0, 0, 1, 1, false), key(7, 0, 0), key(9, 0, -4), key(12, 0, 0, 1, 1, false),
           key(13, 0, 0, 1, 1, false), key(14, 0, 0), key(22, hideDx, 0, 1, 1, false)});
  Pen hit;
  hit.rect(hitArea.x, hitArea.y, hitArea.width, hitArea.height, 8, pal::WHITE, 0).alpha(0);
  auto& b = clip.button(button, hit.done(), 0, 0);
  keys(b, {key(1, 0, 0, 1, 1, false), key(14, 0, 0), key(22, hideDx, 0, 1, 1, false)});
  return clip.done();
}

// One bin of the side tray, centred on its origin: a steel pan with a small
// heap of its topping.
std::shared_ptr<rt::SymbolDef> binClip(const std::string& tag, double w, double h) {
  Pen pen;
  pen.rect(-w / 2, -h / 2, w, h, 8, pal::METAL, pal::LINE);
  pen.rect(-w / 2 + 5, -h / 2 + 5, w - 10, h - 10, 6, pal::darker(pal::METAL, 0.25), 0);
  pen.line(Path().move(-w / 2 + 9, -h / 2 + 3.5).line(w / 2 - 9, -h / 2 + 3.5), 2, pal::lighter(pal::METAL, 0.35));
  auto look = toppingLook(tag);
  const rt::Rect b = look->bounds();
  const double s = std::min((w - 12) / b.width, (h - 8) / (b.height + 6));
  auto pile = std::make_shared<rt::VectorContent>(*pen.done());
  for (int i = 0; i < 2; ++i) {
    append(*pile, placed(tag, -b.width * s / 2 + (i == 0 ? -3 : 3), -b.height * s / 2 + (i == 0 ? 2.5 : -2.5), s));
  }
  ClipMaker clip("buildBin_" + tag + "_" + std::to_string(static_cast<int>(h)), 13);
  clip.label(1, "remove").label(7, "add").label(13, "static");
  clip.stop(6).stop(12).stop(13);
  clip.startStopped();
  auto& p = clip.draw("pile", pile, 0, 0);
  keys(p, {key(1, 0, 0), key(3, 0, 2, 0.95), key(6, 0, 0, 1, 1, false), key(7, 0, 0), key(9, 0, -3, 1.05),
           key(12, 0, 0, 1, 1, false), key(13, 0, 0, 1, 1, false)});
  return clip.done();
}

// The steel rack the bins hang on: it reaches past the left edge of the
// widest screen and ends a little right of the bins.
Drawing rack(double top) {
  constexpr double left = -200, right = BIN_X + BIN_WIDTH / 2 + 8;
  Pen pen;
  pen.path(Path().move(left, top).line(right - 12, top).quad(right, top, right, top + 12).line(right, RACK_BOTTOM - 12)
               .quad(right, RACK_BOTTOM, right - 12, RACK_BOTTOM).line(left, RACK_BOTTOM).close(),
           pal::METAL_LIGHT, pal::LINE_BOLD);
  pen.rect(left, top + 6, right - 6 - left, RACK_BOTTOM - top - 12, 8, pal::darker(pal::METAL_LIGHT, 0.08), 0);
  // Rivets down its edge.
  for (double y = top + 16; y < RACK_BOTTOM - 10; y += 36) pen.circle(right - 4, y, 1.8, pal::darker(pal::METAL, 0.3), 0);
  return pen.done();
}

uint32_t cheeseColour(const std::string& tag) {
  return tag == "swiss" ? pal::SWISS : tag == "pepperjack" ? pal::PEPPERJACK : pal::CHEESE;
}

Drawing cheesePile(const std::string& tag) {
  auto pile = std::make_shared<rt::VectorContent>();
  // The lower slice first; the top one has its top-left on the tray's place.
  append(*pile, placed(tag, 1, 3, PIECE_SCALE));
  append(*pile, placed(tag, 0, 0, PIECE_SCALE));
  return pile;
}

Drawing bunBasket() {
  constexpr double hw = BASKET_HALF_WIDTH;
  Pen pen;
  pen.path(Path().move(-hw, -14).line(hw, -14).line(hw - 9, 34).quad(0, 44, -hw + 9, 34).close(), pal::WOOD);
  for (double x = -38; x <= 38; x += 19) pen.line(Path().move(x, -10).line(x * 0.85, 36), 2.5, pal::WOOD_DARK);
  pen.path(Path().move(-hw + 5, -8).line(hw - 5, -8).line(hw - 10, 6).line(-hw + 10, 6).close(), pal::SHOP_RED,
           pal::LINE_FINE);
  auto out = std::make_shared<rt::VectorContent>(*pen.done());
  for (int i = 0; i < 2; ++i) append(*out, placed("bun_top", -44 + i * 8, -34 - i * 10, 0.72));
  Pen rim;
  rim.path(Path().move(-hw, 4).line(hw, 4).line(hw - 9, 34).quad(0, 44, -hw + 9, 34).close(), pal::WOOD);
  rim.line(Path().move(-hw + 4, 14).quad(0, 20, hw - 4, 14), 2.5, pal::WOOD_DARK);
  append(*out, rim.done());
  return out;
}

}  // namespace

const std::vector<SideTraySetup>& sideTraySetups() {
  static const std::vector<SideTraySetup> setups = [] {
    // Rows counted up from the bun heel; the lettuce is two roomy rows or
    // three slim ones higher.
    constexpr double roomy = (BUN_HEEL_Y - LETTUCE_Y) / 2, slim = (BUN_HEEL_Y - LETTUCE_Y) / 3;
    const auto rows = [](double pitch, std::vector<std::string> tags) {
      std::vector<Bin> bins;
      for (size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].empty()) bins.push_back({tags[i], BUN_HEEL_Y - pitch * static_cast<double>(i)});
      }
      return bins;
    };
    const std::vector<std::string> slimRows = {"bun_heel", "tomato", "bacon", "lettuce", "onion", "pickle", "mushroom",
                                               "onionring"};
    const auto upTo = [&](size_t n) { return std::vector<std::string>(slimRows.begin(), slimRows.begin() + n); };
    return std::vector<SideTraySetup>{
        {"normal", rows(roomy, {"bun_heel", "tomato", "lettuce", "onion", "pickle"}), 58, roomy},
        {"bacon", rows(slim, upTo(6)), 38, slim},
        {"mushroom", rows(slim, upTo(7)), 38, slim},
        {"onionring", rows(slim, upTo(8)), 38, slim},
    };
  }();
  return setups;
}

std::shared_ptr<rt::SymbolDef> sideTray() {
  const auto& setups = sideTraySetups();
  ClipMaker clip("buildSideTray", static_cast<int>(setups.size()));
  clip.startStopped();
  for (int f = 1; f <= static_cast<int>(setups.size()); ++f) {
    const SideTraySetup& s = setups[static_cast<size_t>(f - 1)];
    clip.label(f, s.label).stop(f);
    double top = RACK_BOTTOM;
    for (const Bin& bin : s.bins) top = std::min(top, bin.y - s.binHeight / 2 - 9);
    clip.draw("rack", rack(top), 0, 0, f, f);
    for (const Bin& bin : s.bins) {
      clip.nest(bin.tag, binClip(bin.tag, BIN_WIDTH, s.binHeight), BIN_X, bin.y, f, f);
      // The buttons share the rows between them, so a press between two
      // bins takes from one of them.
      Pen hit;
      hit.rect(-BIN_WIDTH / 2, -s.rowPitch / 2, BIN_WIDTH, s.rowPitch, 0, pal::WHITE, 0).alpha(0);
      clip.button(bin.tag + "_btn", hit.done(), BIN_X, bin.y, f, f);
    }
  }
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> cheeseTray(const std::string& tag) {
  // Out of sight past the left edge once hidden; the button is the height of
  // a row, so the tray below takes the presses under it.
  return ownTray("buildTray_" + tag, cheesePile(tag), {-5, -3, 116, CHEESE_PITCH}, -(CHEESE_X + 140), tag + "_btn");
}

Drawing cheeseTrayBack(const std::string& tag) {
  // A steel pan seen from the front and a little above: its rim, the well
  // the slices lie in and a deep front lip with a tab of the cheese's own
  // colour, so it still reads as the cheese's pan when its pile is away.
  // It stays within 40 points below its place, so the lowest pan ends
  // above the bottom of the plain stage.
  const uint32_t cheese = cheeseColour(tag);
  Pen pen;
  pen.path(Path().move(-2, -4).line(108, -4).quad(113, -4, 113, 1).line(112, 33).quad(112, 40, 104, 40).line(2, 40)
               .quad(-6, 40, -6, 33).line(-7, 1).quad(-7, -4, -2, -4).close(),
           pal::METAL, pal::LINE);
  pen.shade(-1, 0, 108, 26, 6, pal::darker(pal::METAL, 0.32), pal::darker(pal::METAL, 0.16), 0);
  pen.line(Path().move(4, 3).line(100, 3), 2, pal::darker(pal::METAL, 0.42)).alpha(0.6);
  // The front lip, with a shine along its top edge.
  pen.path(Path().move(-5, 27).line(111, 27).line(111, 33).quad(111, 38, 104, 38).line(2, 38).quad(-5, 38, -5, 33).close(),
           pal::lighter(pal::METAL, 0.12), pal::LINE_FINE);
  pen.line(Path().move(2, 29.5).line(104, 29.5), 1.8, pal::lighter(pal::METAL, 0.5)).alpha(0.8);
  pen.rect(40, 28.5, 26, 8, 3, cheese, pal::LINE_FINE);
  pen.circle(-1.5, 32.5, 1.6, pal::darker(pal::METAL, 0.35), 0).circle(107.5, 32.5, 1.6, pal::darker(pal::METAL, 0.35), 0);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> bunTopTray() {
  constexpr double hw = BASKET_HALF_WIDTH;
  // Hidden past the right edge of the widest screen.
  return ownTray("buildTray_bun_top", bunBasket(), {-hw, -46, 2 * hw, 90}, 420, "bun_top_btn");
}

}  // namespace varovaZadi::art::kitchen::build
