/*
 * Ties each prize game's type and title to a function that builds it, so the mini-game screen can
 * pick a row and start its game without knowing the class. The rows are fixed at compile time, and
 * possibleGames hands them out as a read-only view.
 */
#include <array>

#include "varovaZadi/screens/MiniGameBlast.h"
#include "varovaZadi/screens/MiniGameCravings.h"
#include "varovaZadi/screens/MiniGameHallway.h"
#include "varovaZadi/screens/MiniGamePachinko.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/MiniGameSkeeball.h"
#include "varovaZadi/screens/MiniGameSlots.h"
#include "varovaZadi/screens/MiniGameWheel.h"

namespace varovaZadi {

namespace {

// The two text arguments go unused, because these games carry their own type and title; they are
// accepted so that every row's function has the same signature.
template <class Game>
std::unique_ptr<MiniGame> make(MiniGameHost& host, rt::ContainerPtr holder, std::string_view, std::string_view) {
  return std::make_unique<Game>(host, std::move(holder));
}

// Each game's place in this list is also its index in the save counters.
constexpr std::array<MiniGameScreen::GameRow, 7> GAMES{{
    {.type = MiniGame::TYPE_PACHINKO, .title = "Ridur Iriduzez", .make = make<MiniGamePachinko>},
    {.type = MiniGame::TYPE_SLOTS, .title = MiniGameSlots::TITLE, .make = make<MiniGameSlots>},
    {.type = MiniGame::TYPE_HALLWAY, .title = MiniGameHallway::TITLE, .make = make<MiniGameHallway>},
    {.type = MiniGame::TYPE_WHEEL, .title = "Rozi z' Eroza", .make = make<MiniGameWheel>},
    {.type = MiniGame::TYPE_SKEEBALL, .title = MiniGameSkeeball::TITLE, .make = make<MiniGameSkeeball>},
    {.type = MiniGame::TYPE_CRAVINGS, .title = MiniGameCravings::TITLE, .make = make<MiniGameCravings>},
    {.type = MiniGame::TYPE_BLAST, .title = MiniGameBlast::TITLE, .make = make<MiniGameBlast>},
}};

}  // namespace

// The span points at a constant that lives as long as the program, so callers may keep it.
std::span<const MiniGameScreen::GameRow> MiniGameScreen::possibleGames() { return GAMES; }

}  // namespace varovaZadi
