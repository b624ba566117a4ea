#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"

// The pieces of the slot machine's scene, shared by its drawing files.
namespace varovaZadi::art::slots {

// The toppings a reel shows, in the order of the cells' frames.
const std::vector<std::string>& reelToppings();

// A topping drawn big and smiling for a reel's cell, centred on the origin,
// about 110 by 70 points.
void drawReelTopping(Pen& pen, const std::string& name);

// A reel's cell: one stopped frame per topping, labelled with its name.
std::shared_ptr<rt::SymbolDef> buildCell();
// A layer of the critic's burger, seen from the side as on a ticket: one
// stopped frame per topping, labelled with its name.
std::shared_ptr<rt::SymbolDef> buildLayer();
// A round arcade stop button that sinks while pressed.
std::shared_ptr<rt::SymbolDef> buildStopButton();

}  // namespace varovaZadi::art::slots
