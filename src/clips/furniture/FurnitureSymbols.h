#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the lobby's posters and furniture, one symbol per catalogue tag
// ("poster_bacon", "furni_jukebox"), drawn at the lobby's scale of 32 points
// a tile. A poster's origin is the top-left corner of its top-left tile and
// it covers its width by depth tiles; a piece of furniture's origin is the
// left end of its baseline, and it covers its width in tiles to the right
// and rises above the line. Repeated calls on one library do nothing more.
void registerFurnitureSymbols(rt::SymbolLibrary& library);

// Every tag the furniture art draws, posters first.
std::vector<std::string> furnitureArtTags();

namespace furniart {
using Builder = std::function<std::shared_ptr<rt::SymbolDef>()>;
struct Entry {
  std::string tag;
  Builder build;
};
// The families, each in its own file.
void addTables(std::vector<Entry>& out);
void addGumballs(std::vector<Entry>& out);
void addFences(std::vector<Entry>& out);
void addPlants(std::vector<Entry>& out);
void addMachines(std::vector<Entry>& out);
void addStatues(std::vector<Entry>& out);
void addDecor(std::vector<Entry>& out);
void addFoodPosters(std::vector<Entry>& out);
void addPicturePosters(std::vector<Entry>& out);
}  // namespace furniart

}  // namespace varovaZadi
