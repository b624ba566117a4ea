#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// The start-of-day panel's bonus shop, which would sell packs of tickets and
// tips. The game has no store behind it, so nothing opens it; if something
// did, it would say the shop could not be loaded and offer only its close
// button, and a pack press would ask for nothing.
class PremiumStorePopup {
 public:
  // What the store answers to a purchase, as the front object's events say.
  enum class Answer { completed, cancelled, failed, deferred };

  explicit PremiumStorePopup(GameModule& game);
  ~PremiumStorePopup();
  PremiumStorePopup(const PremiumStorePopup&) = delete;
  PremiumStorePopup& operator=(const PremiumStorePopup&) = delete;

  // Made once, on the game overlay.
  void show();
  // Clicks whether or not the popup shows.
  void close();
  bool isShown() const;
  void pressPack(const std::string& pack);
  void storeAnswered(Answer answer);
  void destroy();

  rt::ClipPtr clip;

 private:
  void setMessage(const std::string& words);
  void showPacks(bool shown);
  void redrawMoney();
  GameModule& gameObj;
};

}  // namespace varovaZadi
