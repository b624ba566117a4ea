#pragma once

#include <memory>

#include "runtime/display/SymbolDef.h"

// The two props of the customer figure: what a reading customer holds
// (frames "book", "newspaper", "comics") and what a drinking one holds
// ("coffee", "punch", "soda").
namespace varovaZadi::figure {

inline constexpr const char* BOOK_PROP = "customerBookProp";
inline constexpr const char* MUG_PROP = "customerMugProp";

std::shared_ptr<rt::SymbolDef> buildBookProp();
std::shared_ptr<rt::SymbolDef> buildMugProp();

}  // namespace varovaZadi::figure
