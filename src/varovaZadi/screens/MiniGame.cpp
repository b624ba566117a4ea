/*
 * Carries what the prize games share, from showing the clip to handing over the prize. A subclass
 * leaves its outcome in skuToWin and amountToWin, through awardTopPrize() or directly, before
 * finish() passes both to the host. Two flags make the report and the teardown happen once,
 * however often they are asked for.
 */
#include "varovaZadi/screens/MiniGame.h"

#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

namespace {

const MiniGamePrizeList& listOrFirst(std::string_view type) {
  // An unknown type falls back to the first list, because prizes is a reference and must bind to
  // something.
  const MiniGamePrizeList* list = MiniGamePrizes::listFor(type);
  return list ? *list : MiniGamePrizes::lists().front();
}

}  // namespace

MiniGame::MiniGame(MiniGameHost& host, rt::ContainerPtr holder, std::string_view gameType)
    : screen(host), container(std::move(holder)), type(gameType), prizes(listOrFirst(gameType)) {}

void MiniGame::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (clip) {
    clip->removeFromParent();
    clip.reset();
  }
}

int MiniGame::getPrizesAlreadyWon(std::span<const std::string_view> tags) const {
  const UserData* user = screen.gameModule().userData.get();
  if (!user) return 0;
  int owned = 0;
  for (std::string_view tag : tags) {
    if (user->alreadyOwnsFurniture(std::string(tag))) ++owned;
  }
  return owned;
}

int MiniGame::prizesOwned() const { return getPrizesAlreadyWon(prizes.tags); }

void MiniGame::awardTopPrize() {
  // An empty tag means no prize, so the amount then becomes 0.
  skuToWin = std::string(MiniGamePrizes::topPrize(prizes, prizesOwned(), draw()));
  amountToWin = skuToWin.empty() ? 0 : 1;
}

void MiniGame::showGameClip(const std::string& symbol, const std::string& title) {
  clip = rt::SymbolLibrary::shared().createClip(symbol);
  if (clip && container) container->addChild(clip);
  screen.setTitle(title);
  screen.setPrizesAlreadyWon(prizesOwned(), MiniGamePrizeList::SIZE);
}

double MiniGame::draw() const { return screen.gameModule().random.next(); }

void MiniGame::finish() {
  if (finished_) return;
  // Set before the call, so a host that calls back into finish() is not told twice.
  finished_ = true;
  screen.finishMiniGame(skuToWin, amountToWin);
}

}  // namespace varovaZadi
