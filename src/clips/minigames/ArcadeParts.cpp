/*
 * Supplies lettering, a push button and a ring of stars for the arcade's games. The button is a
 * stopped clip with one frame per mouse state, its words set in the shared lettering.
 */
#include "clips/minigames/ArcadeParts.h"

#include <cmath>
#include <numbers>

#include "clips/lobby/LobbyArt.h"

namespace varovaZadi::art::minigames {

using namespace palette;

TextStyle signText(double size, uint32_t colour, double outline) {
  return TextStyle{size, colour, true, false, rt::TextAlignment::Center, outline, INK};
}

std::shared_ptr<rt::SymbolDef> pushButton(const std::string& name, const std::string& words, uint32_t colour,
                                          double faceRx, double faceRy, double wordsSize) {
  ClipMaker c(name, 3);
  c.label(1, "_up").label(2, "_over").label(3, "_down").startStopped();
  constexpr double faceY = -4;
  for (int f = 1; f <= 3; ++f) {
    // The rim, face, shine and words all take this offset, but the collar does not, so the face
    // sinks into it.
    const double sink = f == 3 ? 5 : 0;
    const uint32_t face = f == 2 ? lighter(colour, 0.2) : colour;
    Pen pen;
    pen.ellipse(0, faceY + 16, faceRx * 1.14, faceRy * 1.15, METAL, LINE_BOLD);
    pen.ellipse(0, faceY + 8 + sink, faceRx, faceRy, darker(colour, 0.3), LINE);
    pen.ellipse(0, faceY + sink, faceRx, faceRy, face, LINE);
    pen.ellipse(-faceRx * 0.34, faceY - faceRy * 0.4 + sink, faceRx * 0.3, faceRy * 0.28, WHITE, 0).alpha(0.45);
    c.draw("", pen.done(), 0, 0, f, f);
    // Centres the text box on the face: size 20 gives a height of 29 and a top of -18.5, or -13.5
    // when pressed.
    const double h = wordsSize * 1.45;
    c.text("", words, signText(wordsSize), -faceRx, faceY - h / 2 + sink, faceRx * 2, h, f, f);
  }
  return c.done();
}

std::shared_ptr<const rt::VectorContent> starBurst(uint32_t colour) {
  Pen pen;
  for (int i = 0; i < 6; ++i) {
    const double a = std::numbers::pi * i / 3;
    // Stars stand 60 degrees apart, gold at even steps, starting at (56, 0).
    pen.path(lobby::starPath(56 * std::cos(a), 56 * std::sin(a), 11, 4, 5), i % 2 ? colour : GOLD, LINE_FINE);
  }
  return pen.done();
}

}  // namespace varovaZadi::art::minigames
