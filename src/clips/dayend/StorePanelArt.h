#pragma once

#include <memory>

namespace rt {
struct SymbolDef;
}

namespace varovaZadi::art {

// The start-of-day panel's bonus shop popup, `storepanel`: the banked money
// `tips_txt` and tickets `tickets_txt`, six pack buttons, the store's
// `message_txt`, a `spinner` and `close_btn`.
std::shared_ptr<rt::SymbolDef> storePanel();

}  // namespace varovaZadi::art
