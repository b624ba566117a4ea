/*
 * Gathers the entries of the poster and furniture families into one list, built once, from which
 * the tags are read and the builders registered with a symbol library.
 */
#include "clips/furniture/FurnitureSymbols.h"

#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace {
const std::vector<furniart::Entry>& entries() {
  // Filled on the first call and then shared. The two poster families go in first, which keeps
  // posters ahead of furniture in furnitureArtTags.
  static const std::vector<furniart::Entry> all = [] {
    std::vector<furniart::Entry> out;
    furniart::addFoodPosters(out);
    furniart::addPicturePosters(out);
    furniart::addTables(out);
    furniart::addGumballs(out);
    furniart::addFences(out);
    furniart::addPlants(out);
    furniart::addMachines(out);
    furniart::addStatues(out);
    furniart::addDecor(out);
    return out;
  }();
  return all;
}
}  // namespace

std::vector<std::string> furnitureArtTags() {
  std::vector<std::string> tags;
  for (const auto& e : entries()) tags.push_back(e.tag);
  return tags;
}

void registerFurnitureSymbols(rt::SymbolLibrary& library) {
  const auto& all = entries();
  // The first tag stands for the whole set: once it is known, so is the rest.
  if (all.empty() || library.has(all.front().tag)) return;
  for (const auto& e : all) library.registerBuilder(e.tag, e.build);
}

}  // namespace varovaZadi
