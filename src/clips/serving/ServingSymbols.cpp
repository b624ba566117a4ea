/*
 * Fills the symbol library with the station's builders, handing over functions rather than
 * finished symbols. The names are a contract with the art code, which places some symbols by name,
 * such as `giveOrderMeterBall` in the ticket meter.
 */
#include "clips/serving/ServingSymbols.h"

#include "clips/serving/ScoreBubblesClip.h"
#include "clips/serving/ServingArt.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerServingSymbols(rt::SymbolLibrary& library) {
  using namespace art;
  // The station's clip stands for the whole set.
  if (library.has("giveOrderMC")) return;
  // This is the name the guard above looks for, so it must stay registered here or repeated calls
  // would register everything again.
  library.registerBuilder("giveOrderMC", buildGiveOrderScene);
  library.registerBuilder("giveOrderSky", buildSky);
  library.registerBuilder("giveOrderCountertop", buildCountertop);
  // Lambdas supply the bool that buildServingWorker needs, as the other builders take no
  // arguments.
  library.registerBuilder("giveOrderDwight", [] { return buildServingWorker(false); });
  library.registerBuilder("giveOrderLoretta", [] { return buildServingWorker(true); });
  library.registerBuilder("giveOrderStar", buildAwardStar);
  library.registerBuilder("giveOrderSeal", buildSeal);
  library.registerBuilder("giveOrderAward", buildAward);
  library.registerBuilder("giveOrderRibbon", buildRibbon);
  library.registerBuilder("giveOrderFireworks", buildFireworks);
  library.registerBuilder("giveOrderStarsMC", buildStarsPanel);
  library.registerBuilder("giveOrderTips", buildCoinPile);
  library.registerBuilder("giveOrderJarCoins", buildJarCoins);
  library.registerBuilder("giveOrderTipJar", buildTipJar);
  library.registerBuilder("giveOrderStarburst", buildStarburst);
  library.registerBuilder("giveOrderTicketMeter", buildTicketMeter);
  library.registerBuilder("giveOrderMeterBall", buildMeterBall);
  library.registerBuilder("game_ticket_counter", buildPrizeTicket);
  library.registerBuilder(ScoreBubblesClip::SYMBOL, buildScoreBubbles);
  library.registerBuilder("scorePerfectStamp", buildPerfectStamp);
  // Ties the class to the same name as its drawing; its frame scripts supply the stop on the last
  // frame.
  library.registerClass<ScoreBubblesClip>(ScoreBubblesClip::SYMBOL);
}

}  // namespace varovaZadi
