#include <algorithm>
#include <cmath>

#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/utils/PartOf.h"

// The day's tip jar, the quality meter and the prize tickets it drops.
namespace varovaZadi {

namespace {
// The meter's marks: the n-th prize ticket comes at 0.3 n of its length.
constexpr double kMarks[] = {0.3, 0.6, 0.9};
}  // namespace

int GiveOrderScreen::jarFillFrame(double tipsCents) {
  if (!(tipsCents > 0)) return 1;
  // Counted in whole cents, so that exactly $3.00 is one step and not a
  // hair over it: each step of the jar is a tenth of its fill.
  const long long cents = std::llround(std::min(tipsCents, fullJarCents));
  const long long step = static_cast<long long>(fullJarCents) / jarFrames;
  return std::clamp(static_cast<int>((cents + step - 1) / step), 2, jarFrames);
}

void GiveOrderScreen::adjustJarCoins() {
  const double tips = gameObj.userData ? gameObj.userData->getTipsToday() : 0;
  if (auto coins = partOf<rt::Clip>(clip, "tipjar.clip.coins")) coins->gotoAndStop(jarFillFrame(tips));
}

void GiveOrderScreen::updateMeter() {
  if (!shouldAnimateMeter) return;
  auto bar = partOf(clip, "ticketmeter.bar");
  if (!bar) return;
  const double target = targetMeterPercent / 100;
  if (bar->scaleX() < target) bar->setScaleX(std::min(target, bar->scaleX() + meterSpeed));
  const double reached = bar->scaleX();
  // At most one prize ticket a frame, the first mark passed without one.
  for (int n = 0; n < maxPrizeTickets; ++n) {
    if (reached >= kMarks[n] && ticketsEarned < n + 1) {
      ticketsEarned += 1;
      addPrizeTickets(1);
      if (gameObj.userData) gameObj.userData->earnExtraDailyTicket(1);
      if (auto ball = partOf<rt::Clip>(clip, "ticketmeter.ball" + std::to_string(ticketsEarned))) ball->gotoAndPlay("earn");
      break;
    }
  }
}

void GiveOrderScreen::addPrizeTickets(int amount) {
  auto holder = clip->child<rt::DisplayObjectContainer>("gameticketholder");
  if (!holder) return;
  for (int i = 0; i < amount; ++i) {
    auto ticket = rt::SymbolLibrary::shared().create("game_ticket_counter");
    if (!ticket) continue;
    const double jitter = std::floor(gameObj.random.next() * 7);
    ticket->setPosition(-3 + jitter, prizeTicketStartY - 50.0 * i);
    holder->addChild(ticket);
    prizeTickets.push_back(ticket);
  }
  shouldAnimateTickets = !prizeTickets.empty();
}

void GiveOrderScreen::updatePrizeTickets() {
  if (!shouldAnimateTickets) return;
  bool falling = false;
  for (size_t k = 0; k < prizeTickets.size(); ++k) {
    const auto& ticket = prizeTickets[k];
    const double rest = -prizeTicketSpacing * static_cast<double>(k);
    if (ticket->y() >= rest) continue;
    ticket->setY(std::min(rest, ticket->y() + prizeTicketSpeed));
    falling = falling || ticket->y() < rest;
  }
  shouldAnimateTickets = falling;
}

}  // namespace varovaZadi
