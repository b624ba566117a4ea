#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SymbolDef.h"

namespace rt {

// Reads the symbols of one JSON symbol file (the format is described in
// assets/README.md). Symbols with problems are reported and left out; the
// rest are returned.
std::vector<std::shared_ptr<SymbolDef>> parseSymbolJson(const std::string& text, const std::string& source,
                                                        std::vector<SymbolProblem>& problems);

// "#rgb" or "#rrggbb" (also "0xrrggbb") to 0xRRGGBB.
bool parseColor(const std::string& text, uint32_t* rgb);

}  // namespace rt
