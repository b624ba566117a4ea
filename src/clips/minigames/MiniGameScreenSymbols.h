#pragma once

#include <string>
#include <vector>

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the prize arcade's own symbols: the screen `miniGameScreenMC`
// (its labelled timeline, the marquee `logo`, the head-up strip with the
// tickets and 14 stars, Play and Skip, the host, the hint, the game holder
// and the prize panels). Repeated calls do nothing more.
void registerMiniGameScreenSymbols(rt::SymbolLibrary& library);

namespace art::minigames {
// The screen's frames, by label. The timeline stops on WAITING and
// SHOWGAME_STOP by itself, plays from SHOWTITLE back to WAITING, and from
// NOTICKETS on into FADEOUT.
inline constexpr int INTRO = 1;
inline constexpr int WAITING = 24;
inline constexpr int HIDETITLE = 25;
inline constexpr int DECIDEPLAY = 34;
inline constexpr int SHOWGAME = 35;
inline constexpr int SHOWGAME_STOP = 42;
inline constexpr int FINISHGAME = 43;
inline constexpr int DECIDEPRIZE = 52;
inline constexpr int SHOWPRIZE = 53;
inline constexpr int DECIDEREPEAT = 128;
inline constexpr int SHOWTITLE = 129;
inline constexpr int SHOWTITLE_LAST = 146;
inline constexpr int NOTICKETS = 147;
inline constexpr int FADEOUT = 237;
inline constexpr int END = 256;

// The game types in the order the logo's frames hold them.
const std::vector<std::string>& logoTypes();
}  // namespace art::minigames

}  // namespace varovaZadi
