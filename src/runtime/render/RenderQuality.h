#pragma once

#include <cairo.h>

#include <string>

namespace rt {

// The stage's three rendering qualities, as antialiasing levels.
enum class RenderQuality { Low, Medium, High };

// Reads "low", "medium" or "high" in any letter case; anything else is medium.
RenderQuality qualityFromWord(const std::string& word);
const char* qualityWord(RenderQuality q);
cairo_antialias_t antialiasFor(RenderQuality q);

}  // namespace rt
