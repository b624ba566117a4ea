#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "clips/lobby/LobbyArt.h"
#include "clips/shops/ShopArt.h"
#include "clips/shops/ShopSymbols.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/SymbolLibrary.h"

// The pictures on the shops' panels, one stopped frame per item, labelled by
// its tag and drawn about the origin to fit THUMB_BOX. The upgrades are
// drawn here; the lobby's items are the lobby's own drawings, fitted.
namespace varovaZadi::art::shops {
using namespace palette;

namespace {

constexpr double PI = std::numbers::pi;
constexpr double HALF = THUMB_BOX / 2;

// ---- the upgrades ----

// Rays of a sound or a glow around a centre, from r0 to r1.
void rays(Pen& pen, double cx, double cy, double r0, double r1, double from, double to, int count, double width,
          uint32_t color) {
  for (int i = 0; i < count; ++i) {
    const double a = (from + (to - from) * i / std::max(1, count - 1)) * PI / 180;
    pen.line(Path().move(cx + r0 * std::cos(a), cy + r0 * std::sin(a)).line(cx + r1 * std::cos(a), cy + r1 * std::sin(a)),
             width, color);
  }
}

void doorbell(Pen& pen) {
  // A brass bell ringing, its sound in arcs at both sides.
  pen.rect(-4, -30, 8, 8, 3, BRASS, 2);
  pen.path(Path().move(0, -24).cubic(16, -24, 16, -6, 18, 8).quad(24, 14, 24, 18).line(0, 18).mirrorClose(), GOLD, LINE);
  pen.path(Path().move(-8, -16).quad(-10, -4, -12, 6), GOLD_PALE, 0).line(Path().move(-8, -16).quad(-10, -4, -12, 6), 3,
                                                                           GOLD_PALE);
  pen.circle(0, 23, 6, BRASS, 2.5);
  for (double r : {22.0, 29.0}) {
    pen.line(Path().arc(0, -2, r, r, -40, 20), 3, SHOP_RED);
    pen.line(Path().arc(0, -2, r, r, 160, 220), 3, SHOP_RED);
  }
}

// A patty of one doneness with a timer tab of the colour it calls.
void timer(Pen& pen, uint32_t patty, uint32_t tab) {
  pen.ellipse(0, 20, 28, 7, GRILL, 2.5);
  pen.ellipse(0, 14, 24, 9, patty, LINE_FINE);
  for (double x : {-10.0, 2.0, 14.0}) pen.line(Path().move(x - 6, 11).line(x, 17), 2, darker(patty, 0.4));
  // The tab: a little flag on a stick, with an alarm clock's face.
  pen.line("M8 8 L8 -24", 3);
  pen.path("M8 -30 L30 -30 Q34 -30 34 -26 L34 -12 Q34 -8 30 -8 L8 -8 Z", tab, LINE_FINE);
  pen.circle(-10, -14, 14, WHITE, LINE);
  pen.line("M-10 -14 L-10 -22 M-10 -14 L-4 -12", 2.5);
  pen.circle(-21, -25, 4, tab, 2).circle(1, -25, 4, tab, 2);
  rays(pen, -10, -14, 17, 22, -150, -30, 3, 2.5, tab);
}

void heatLamp(Pen& pen) {
  // The glow first, then the lamp over a stack of patties.
  pen.path("M-14 -8 L14 -8 L28 22 L-28 22 Z", CHEESE, 0).alpha(0.45);
  pen.line("M0 -31 L0 -22", 3);
  pen.path(Path().move(0, -22).quad(20, -22, 22, -6).line(0, -6).mirrorClose(), SHOP_RED, LINE);
  pen.ellipse(0, -6, 16, 4, GOLD_PALE, 2);
  pen.rect(-24, 22, 48, 7, 3, PLATE, 2.5);
  pen.ellipse(0, 19, 18, 5, PATTY_MEDIUM, 2).ellipse(0, 13, 17, 5, PATTY_MEDIUM, 2);
  rays(pen, 0, 4, 20, 27, -30, 210, 3, 2.5, UI_ORANGE);
}

void booster(Pen& pen) {
  // A big red button on its box, the grill's flames roaring behind it.
  for (int i = -2; i <= 2; ++i) {
    const double x = i * 11, h = 30 - std::abs(i) * 5;
    pen.path(Path().move(x - 7, 8).quad(x - 9, 8 - h * 0.5, x, 8 - h).quad(x + 9, 8 - h * 0.5, x + 7, 8).close(),
             i % 2 == 0 ? UI_ORANGE : CHEESE, 2);
  }
  pen.rect(-26, 10, 52, 20, 5, METAL, LINE);
  pen.ellipse(0, 10, 20, 6, SHOP_RED_DEEP, 2.5);
  pen.path(Path().move(0, -4).quad(18, -4, 18, 8).quad(18, 12, 0, 12).mirrorClose(), SHOP_RED, LINE);
  pen.ellipse(-6, 0, 6, 2.5, lighter(SHOP_RED), 0);
}

// A friendly head for the hats to sit on; the hat's symbol goes on top.
void hatStand(Pen& pen) {
  pen.rect(-10, 20, 20, 10, 3, WOOD, 2.5);
  pen.circle(0, 8, 19, SKIN_PEACH, LINE_FINE);
  pen.circle(-19, 9, 4, SKIN_PEACH, 2).circle(19, 9, 4, SKIN_PEACH, 2);
  furniart::face(pen, 0, 11, 0.9);
}

struct UpgradePicture {
  const char* tag;
  void (*draw)(Pen&);
};

const UpgradePicture STATION_PICTURES[] = {
    {"doorbell", doorbell},
    {"mediumtimer", [](Pen& p) { timer(p, PATTY_MEDIUM, UI_YELLOW); }},
    {"raretimer", [](Pen& p) { timer(p, PATTY_RARE, UI_BLUE); }},
    {"welltimer", [](Pen& p) { timer(p, PATTY_WELL_DONE, UI_RED); }},
    {"heatlamp", heatLamp},
    {"boostbutton", booster},
};

// ---- the lobby's items ----

// A frame holding a stopped picture on each frame, one per tag.
ClipMaker pictureFrames(const std::string& name, const std::vector<std::string>& tags) {
  ClipMaker c(name, static_cast<int>(tags.size()));
  c.startStopped();
  for (int f = 1; f <= static_cast<int>(tags.size()); ++f) c.label(f, tags[static_cast<size_t>(f - 1)]).stop(f);
  return c;
}

// The swatch's window: a rounded square a little inside the box.
Drawing swatchWindow() {
  Pen pen;
  pen.rect(-HALF + 2, -HALF + 2, THUMB_BOX - 4, THUMB_BOX - 4, 9, WHITE, 0);
  return pen.done();
}

Drawing swatchFrame() {
  Pen pen;
  pen.rect(-HALF + 2, -HALF + 2, THUMB_BOX - 4, THUMB_BOX - 4, 9, WHITE, LINE_FINE).alpha(0);
  pen.line(Path().move(-HALF + 8, -HALF + 7).line(HALF - 20, -HALF + 7), 3, WHITE);
  return pen.done();
}

// A corner of the room with the wallpaper on, over a plain floor.
std::shared_ptr<rt::SymbolDef> wallCorner(int number) {
  ClipMaker c("furniShopWall" + std::to_string(number));
  constexpr double s = 0.55;
  for (int strip = 0; strip < 2; ++strip) {
    auto& wall = c.place("", lobby::wallpaperSymbol(number), -HALF + strip * lobby::WALL_STRIP_W * s, -HALF - 40 * s);
    wall.keys[0].scaleX = wall.keys[0].scaleY = s;
  }
  Pen floor;
  floor.rect(-HALF, 14, THUMB_BOX, HALF - 14, 0, FLOOR_TAN, 0);
  floor.rect(-HALF, 10, THUMB_BOX, 6, 0, lobby::wallLook(number).trim, 2);
  c.draw("", floor.done());
  return c.done();
}

// The middle of the floor seen from the room, under a strip of plain wall.
std::shared_ptr<rt::SymbolDef> floorView(int number) {
  ClipMaker c("furniShopFloor" + std::to_string(number));
  constexpr double s = 0.34;
  const double u = lobby::ROOM_W / 2 - HALF / s, top = lobby::FLOOR_TOP;
  for (int band = 1; band <= lobby::FLOOR_BANDS; ++band) {
    auto& part = c.place("", lobby::flooringSymbol(number, band), -u * s, -HALF + 12 - top * s);
    part.keys[0].scaleX = part.keys[0].scaleY = s;
  }
  Pen wall;
  wall.rect(-HALF, -HALF, THUMB_BOX, 12, 0, WALL_WARM, 0);
  wall.rect(-HALF, -HALF + 10, THUMB_BOX, 4, 0, WOOD_LIGHT, 1.5);
  c.draw("", wall.done());
  return c.done();
}

// A swatch seen through a rounded window: a mask masks one object only, so
// the swatch is one clip.
void swatch(ClipMaker& c, int frame, std::shared_ptr<rt::SymbolDef> inside) {
  c.draw("swatchmask", swatchWindow(), 0, 0, frame, frame);
  c.nest("", std::move(inside), 0, 0, frame, frame).mask = "swatchmask";
  c.draw("", swatchFrame(), 0, 0, frame, frame);
}

// A poster or piece, scaled to the box and centred on the origin.
void fitted(ClipMaker& c, rt::SymbolLibrary& library, int frame, const std::string& tag) {
  auto sample = library.tryCreate(tag);
  if (!sample) return;
  const rt::Rect box = sample->getBounds(sample.get());
  if (!(box.width > 0) || !(box.height > 0)) return;
  const double s = std::min({THUMB_BOX / box.width, THUMB_BOX / box.height, 1.4});
  auto& p = c.place("", tag, -(box.x + box.width / 2) * s, -(box.y + box.height / 2) * s, frame, frame);
  p.keys[0].scaleX = p.keys[0].scaleY = s;
}

int numberAfter(const std::string& tag, const std::string& prefix) {
  if (tag.rfind(prefix, 0) != 0) return 0;
  try {
    return std::stoi(tag.substr(prefix.size()));
  } catch (...) {
    return 0;
  }
}

}  // namespace

const std::vector<std::string>& upgradePictureTags() {
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> out;
    for (const UpgradePicture& p : STATION_PICTURES) out.emplace_back(p.tag);
    for (const std::string& hat : workerHatTags()) {
      if (hat != "visor") out.push_back(hat);
    }
    return out;
  }();
  return tags;
}

std::vector<std::string> furniPictureTags() {
  std::vector<std::string> tags = furnitureArtTags();
  // The numbers without a catalogue row show nothing of their own.
  for (int n = 1; n <= lobby::WALLPAPER_FRAMES; ++n) {
    if (n != 22) tags.push_back("wall" + std::to_string(n));
  }
  for (int n = 1; n <= lobby::FLOORING_FRAMES; ++n) {
    if (n != 10) tags.push_back("floor" + std::to_string(n));
  }
  return tags;
}

std::shared_ptr<rt::SymbolDef> buildUpgradeThumb() {
  const auto& tags = upgradePictureTags();
  ClipMaker c = pictureFrames("upgradeShopThumb", tags);
  int frame = 1;
  for (const UpgradePicture& p : STATION_PICTURES) {
    Pen pen;
    p.draw(pen);
    c.draw("", pen.done(), 0, 0, frame, frame);
    ++frame;
  }
  for (; frame <= static_cast<int>(tags.size()); ++frame) {
    Pen pen;
    hatStand(pen);
    c.draw("", pen.done(), 0, 0, frame, frame);
    // Hats are drawn about a head of radius 34; this one's is 19.
    auto& hat = c.place("", "newworkerhat_male_" + tags[static_cast<size_t>(frame - 1)], 0, 8, frame, frame);
    hat.keys[0].scaleX = hat.keys[0].scaleY = 19.0 / 34;
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildFurniThumb(rt::SymbolLibrary& library) {
  const std::vector<std::string> tags = furniPictureTags();
  ClipMaker c = pictureFrames("furniShopThumb", tags);
  for (int f = 1; f <= static_cast<int>(tags.size()); ++f) {
    const std::string& tag = tags[static_cast<size_t>(f - 1)];
    if (const int wall = numberAfter(tag, "wall")) {
      swatch(c, f, wallCorner(wall));
    } else if (const int floor = numberAfter(tag, "floor")) {
      swatch(c, f, floorView(floor));
    } else {
      fitted(c, library, f, tag);
    }
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildShopFireworks() {
  // Confetti, coins and a star bursting out of the picture, then gone.
  ClipMaker c("shopFireworks", FIREWORKS_FRAMES);
  c.startStopped().stop(FIREWORKS_FRAMES);
  const uint32_t tints[] = {SHOP_RED, GOLD, UI_BLUE, LETTUCE, BUBBLE_GUM, UI_ORANGE};
  for (int i = 0; i < 12; ++i) {
    const double a = PI * i / 6 + 0.2;
    Pen pen;
    if (i % 3 == 0) {
      pen.circle(0, 0, 6, GOLD, 2).circle(0, 0, 3, GOLD_PALE, 0);
    } else {
      pen.rect(-5, -3, 10, 6, 2, tints[i % 6], 1.5);
    }
    auto& bit = c.draw("", pen.done(), 0, 0, 2, FIREWORKS_FRAMES - 1);
    const double far = 52 + (i % 2) * 14;
    bit.keys.clear();
    keys(bit, {key(2, 0, 0, 0.4, 1, true, 0), key(10, far * std::cos(a), far * std::sin(a), 1.2, 1, true, 180),
               key(FIREWORKS_FRAMES - 1, far * 1.1 * std::cos(a), far * 1.1 * std::sin(a) + 24, 0.9, 0, false, 320)});
  }
  Pen star;
  furniart::star(star, 0, 0, 20, 9, GOLD_PALE, 5, LINE_FINE);
  auto& s = c.draw("", star.done(), 0, 0, 2, 14);
  s.keys.clear();
  keys(s, {key(2, 0, 0, 0.2, 1, true, 0), key(8, 0, 0, 1.3, 1, true, 60), key(14, 0, 0, 1.8, 0, false, 120)});
  return c.done();
}

}  // namespace varovaZadi::art::shops
