#include "clips/furniture/FurnitureSymbols.h"

namespace varovaZadi::furniart {
void addGumballs(std::vector<Entry>&) {}
void addFences(std::vector<Entry>&) {}
void addPlants(std::vector<Entry>&) {}
void addStatues(std::vector<Entry>&) {}
void addDecor(std::vector<Entry>&) {}
void addPicturePosters(std::vector<Entry>&) {}
}  // namespace varovaZadi::furniart
