#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SymbolDef.h"

namespace varovaZadi::figure {

inline constexpr const char* PART_PREFIX = "customer_";

// Every part symbol of the cast: "customer_" + clip name + "_body", "_head",
// "_eyes", "_mouth", "_neck", "_foot", "_hand", "_hand2", "_upperarm",
// "_forearm", and "_hair" and "_back_hair" where the customer has them.
const std::vector<std::string>& castPartNames();
// One of them built from its customer's traits; null for any other name.
std::shared_ptr<rt::SymbolDef> buildCastPart(const std::string& symbol);

}  // namespace varovaZadi::figure
