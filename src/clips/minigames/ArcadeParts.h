#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clips/art/ArtKit.h"

namespace varovaZadi::art::minigames {

// The arcade's lettering: bold, centred, white with a dark outline.
TextStyle signText(double size, uint32_t colour = palette::WHITE, double outline = 4);

// A big arcade push button on its steel collar, with its word on the face;
// it lights under the pointer and sinks while pressed (frames "_up",
// "_over", "_down"). `faceRx` and `faceRy` are the face's half-sizes.
std::shared_ptr<rt::SymbolDef> pushButton(const std::string& name, const std::string& words, uint32_t colour,
                                          double faceRx, double faceRy, double wordsSize);

// The ring of six stars that bursts over a winner, gold and `colour` in turn,
// about its centre.
std::shared_ptr<const rt::VectorContent> starBurst(uint32_t colour);

}  // namespace varovaZadi::art::minigames
