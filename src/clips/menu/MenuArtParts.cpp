/*
 * Draws the pieces the menu pages build on: cards, press buttons and text styles. Each button
 * hands pressButton a callback that draws one state at a time: state 1 has a lighter fill, state 2
 * sits 2 points lower without its under-edge, and anything else is the resting look. The finished
 * symbol is then put into a page through addButton.
 */
#include "clips/menu/MenuArtParts.h"

#include "clips/hud/HudSymbols.h"

namespace varovaZadi::art::menu {

using namespace palette;

void card(Pen& pen, double x, double y, double w, double h, uint32_t band, double bandHeight) {
  pen.rect(x + 4, y + 6, w, h, 16, PANEL_SHADOW, 0).alpha(0.35);
  pen.rect(x, y, w, h, 16, CREAM, LINE);
  if (bandHeight <= 0) return;
  // The band repeats the card's 16-point corners so that it lies flush with the outline. Its sides
  // start from those corners, so a height between 0 and 16 would fold the path back on itself.
  pen.path(Path().move(x, y + bandHeight).line(x, y + 16).quad(x, y, x + 16, y).line(x + w - 16, y)
               .quad(x + w, y, x + w, y + 16).line(x + w, y + bandHeight).close(),
           band, LINE);
  pen.rect(x + 10, y + 5, w - 20, 5, 2.5, lighter(band, 0.35), 0).alpha(0.7);
}

std::shared_ptr<rt::SymbolDef> arrowButton(const std::string& name, bool left, double radius, uint32_t colour) {
  return pressButton(name, [left, radius, colour](Pen& pen, int state) {
    const double dy = state == 2 ? 2 : 0;
    const uint32_t fill = state == 1 ? lighter(colour, 0.2) : colour;
    // The darker disc sits 3 points low and shows as an edge below the face. Leaving it out when
    // pressed, while the face drops 2, makes the button look pushed in.
    if (state != 2) pen.circle(0, 3, radius, darker(colour, 0.35), 0);
    pen.circle(0, dy, radius, fill, LINE);
    pen.ellipse(-radius * 0.3, dy - radius * 0.5, radius * 0.4, radius * 0.22, lighter(fill, 0.5), 0).alpha(0.6);
    // The arrow is drawn for a radius of 17 and scaled from there: a radius of 15 gives about
    // 0.88, so the tip lies at 5.3 instead of 6.
    const double s = radius / 17;
    Path arrow = Path().move(-7 * s, -9 * s).line(6 * s, 0).line(-7 * s, 9 * s).close();
    if (left) arrow = arrow.mirrored(0);
    pen.path(arrow.translated(left ? -1 : 1, dy), WHITE, LINE_FINE);
  });
}

std::shared_ptr<rt::SymbolDef> pillButton(const std::string& name, const std::string& words, double w,
                                          uint32_t colour) {
  return pressButton(
      name,
      [w, colour](Pen& pen, int state) {
        const double dy = state == 2 ? 2 : 0;
        const uint32_t fill = state == 1 ? lighter(colour, 0.2) : colour;
        if (state != 2) pen.rect(-w / 2, -12, w, 28, 14, darker(colour, 0.35), 0);
        pen.rect(-w / 2, -15 + dy, w, 28, 14, fill, LINE_FINE);
        pen.rect(-w / 2 + 10, -11 + dy, w - 20, 5, 2.5, lighter(fill, 0.45), 0).alpha(0.7);
      },
      [w, words](ClipMaker& clip, int state) {
        // Must match the offset in the drawing callback above, or the words would stay behind when
        // the pill moves down.
        const double dy = state == 2 ? 2 : 0;
        clip.text("", words, TextStyle{14, WHITE, true, true, rt::TextAlignment::Center, 3, INK}, -w / 2, -11 + dy, w,
                  22, state + 1, state + 1)
            .mouseEnabled = false;
      });
}

rt::TimelinePlacement& addButton(ClipMaker& clip, const std::string& instance, std::shared_ptr<rt::SymbolDef> def,
                                 double x, double y, int from, int to) {
  auto& p = clip.nest(instance, std::move(def), x, y, from, to);
  p.buttonMode = true;
  p.mouseChildren = false;
  return p;
}

TextStyle headerText(double size) { return TextStyle{size, WHITE, true, true, rt::TextAlignment::Center, 3, INK}; }

TextStyle captionText(double size, rt::TextAlignment align) {
  return TextStyle{size, CAPTION_BROWN, true, false, align, 0, INK};
}

TextStyle valueText(double size, uint32_t colour, rt::TextAlignment align) {
  return TextStyle{size, colour, true, true, align, 0, INK};
}

}  // namespace varovaZadi::art::menu
