/*
 * Defines addPicturePosters as an empty step, so calling it adds no entries.
 */
#include "clips/furniture/FurnitureSymbols.h"

namespace varovaZadi::furniart {
void addPicturePosters(std::vector<Entry>&) {}
}  // namespace varovaZadi::furniart
