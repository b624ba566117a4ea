#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the code-built symbols of the screens between two days: the
// end-of-day tally `endOfDayMC`, the start-of-day panel `startDayPanelMC`
// and the pay-day scene `payday_screen`, the panel's bonus shop popup
// `storepanel` (which nothing opens), and the banner `saveNoticeMC` that
// says a write of the slot failed. Repeated calls do nothing more.
void registerDayEndSymbols(rt::SymbolLibrary& library);

namespace art::dayend {
// The frames the screens read off these clips.
inline constexpr int PAYDAY_MONEY_FRAME = 40;
inline constexpr int PAYDAY_LAST = 90;
inline constexpr int PANEL_STOP = 10;
inline constexpr int PANEL_HIDE = 14;
inline constexpr int PANEL_AD = 21;
inline constexpr int PANEL_LAST = 28;
inline constexpr int BURGER_LAST = 20;
inline constexpr int SCORE_POINTS = 24;
inline constexpr int SCORE_TIPS = 36;
inline constexpr int SCORE_RAISE = 37;
inline constexpr int SCORE_LAST = 50;
}  // namespace art::dayend

}  // namespace varovaZadi
