#include "clips/furniture/FurnitureSymbols.h"

namespace varovaZadi::furniart {
void addStatues(std::vector<Entry>&) {}
void addDecor(std::vector<Entry>&) {}
void addPicturePosters(std::vector<Entry>&) {}
}  // namespace varovaZadi::furniart
