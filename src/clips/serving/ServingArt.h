#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clips/art/ArtKit.h"
#include "runtime/display/SymbolDef.h"

// The give-order station's drawings: the counter scene, the award panel,
// the coins and tip jar, the quality meter with its prize tickets, and the
// score bubbles. Each builder makes one library symbol.
namespace varovaZadi::art {

// Where the station's pieces stand, in stage points. The display's bars
// take the bottom 50 points, its ticket rail the top 40.
namespace serving {
inline constexpr double COUNTER_TOP = 330;
inline constexpr double STARS_X = 406, STARS_Y = 70;
inline constexpr double BUBBLES_X = 36, BUBBLES_Y = 100;
inline constexpr double JAR_X = 452, JAR_Y = 338;
inline constexpr double COINS_X = 318, COINS_Y = 340;
inline constexpr double METER_X = 70, METER_Y = 398;
inline constexpr double METER_LENGTH = 236;
inline constexpr double TICKET_PILE_X = 44, TICKET_PILE_Y = 410;
inline constexpr double WORKER_X = 568, WORKER_Y = 318;
}  // namespace serving

// A five-pointed star around (cx, cy), its points `r` out, the first up.
Path starPath(double cx, double cy, double r, double inner = 0.48);
// A frame that sends the clip back to frame 1 and stops it there.
void rewindAndStop(ClipMaker& clip, int frame);

std::shared_ptr<rt::SymbolDef> buildGiveOrderScene();
std::shared_ptr<rt::SymbolDef> buildSky();
std::shared_ptr<rt::SymbolDef> buildCountertop();
std::shared_ptr<rt::SymbolDef> buildServingWorker(bool female);

std::shared_ptr<rt::SymbolDef> buildAwardStar();
std::shared_ptr<rt::SymbolDef> buildSeal();
std::shared_ptr<rt::SymbolDef> buildAward();
std::shared_ptr<rt::SymbolDef> buildRibbon();
std::shared_ptr<rt::SymbolDef> buildFireworks();
std::shared_ptr<rt::SymbolDef> buildStarsPanel();

std::shared_ptr<rt::SymbolDef> buildCoinPile();
std::shared_ptr<rt::SymbolDef> buildJarCoins();
std::shared_ptr<rt::SymbolDef> buildTipJar();
std::shared_ptr<rt::SymbolDef> buildStarburst();

std::shared_ptr<rt::SymbolDef> buildTicketMeter();
std::shared_ptr<rt::SymbolDef> buildMeterBall();
std::shared_ptr<rt::SymbolDef> buildPrizeTicket();

std::shared_ptr<rt::SymbolDef> buildScoreBubbles();
std::shared_ptr<rt::SymbolDef> buildPerfectStamp();

}  // namespace varovaZadi::art
