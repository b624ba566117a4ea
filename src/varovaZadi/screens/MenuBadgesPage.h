#pragma once

#include <array>
#include <string>

#include "varovaZadi/screens/MenuPage.h"
#include "varovaZadi/utils/FittedText.h"

namespace varovaZadi {

// The BADGES page of the info menu: ten badges a page with their rewards and
// progress, turned with an animated panel. A press during the panel's entry
// or a turn only clicks, so one turn ends before the next begins. Built on
// the first visit of the page in an opening of the menu.
class MenuBadgesPage : public MenuPage {
 public:
  MenuBadgesPage(GameModule& game, rt::ClipPtr pageClip);
  ~MenuBadgesPage() override { teardown(); }

  // Fills the ten cards for `medalsPage` and starts the panel's entry.
  void populateMedals();
  void clickNextMedals();
  void clickPrevMedals();
  // Each frame of the panel while it moves: refills once the old page has
  // left, and ends the turn once the new one is in.
  void animateMedalsTransition();
  void teardown();

  int medalsPage = 0;
  std::string medalsDirection = "next";
  bool medalsTransitioning = true;

 private:
  void turn(int step, const char* direction, const char* label);
  rt::ClipPtr panel_;
  // The cards' titles, set smaller where a long one would not fit.
  std::array<FittedText, 10> titles_;
  bool tornDown_ = false;
};

}  // namespace varovaZadi
