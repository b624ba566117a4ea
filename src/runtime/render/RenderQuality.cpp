/*
 * Converts quality words to the enum and back, and picks Cairo's antialiasing mode for each level,
 * with medium as the fallback throughout.
 */
#include "runtime/render/RenderQuality.h"

#include <algorithm>
#include <cctype>

namespace rt {

RenderQuality qualityFromWord(const std::string& word) {
  std::string w = word;
  // Taking unsigned char keeps non-ASCII bytes from reaching std::tolower as negative values,
  // which is undefined.
  std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (w == "low") return RenderQuality::Low;
  // "best" does not round-trip: qualityWord gives it back as "high".
  if (w == "high" || w == "best") return RenderQuality::High;
  return RenderQuality::Medium;
}

const char* qualityWord(RenderQuality q) {
  switch (q) {
    case RenderQuality::Low: return "low";
    case RenderQuality::High: return "high";
    case RenderQuality::Medium: break;
  }
  // Also reached by a value outside the enum, so the result is never null.
  return "medium";
}

cairo_antialias_t antialiasFor(RenderQuality q) {
  // Cairo's image backend samples 4x4 for FAST and 256 levels for GOOD and BEST.
  switch (q) {
    case RenderQuality::Low: return CAIRO_ANTIALIAS_FAST;
    case RenderQuality::High: return CAIRO_ANTIALIAS_BEST;
    case RenderQuality::Medium: break;
  }
  return CAIRO_ANTIALIAS_GOOD;
}

}  // namespace rt
