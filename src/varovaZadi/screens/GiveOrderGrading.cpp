/*
 * Gathers what is known about the waiting customer and the burger on the build station into a
 * GradeInput, has OrderGrade judge it, and passes the verdict on to the log, the metrics, the
 * day's sums and the text fields of the clip. The verdict stays in `grade`, from which the later
 * steps of the presentation take the reaction, the stars and the coins. determineAccuracy() needs
 * `currentCustomer` to be set, and it has to run while the build station still holds the burger,
 * or no parts are graded.
 */
#include "api/utils/Tracer.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/utils/PartOf.h"

// Grading a hand-over: what the order is judged on, the verdict, and what
// the station shows of it.
namespace varovaZadi {

// A null burger leaves the list of parts empty, and missing user data leaves the fields it would
// fill at their defaults. Although the method is const, it refreshes the sorting snapshot of the
// patties it reads.
GradeInput GiveOrderScreen::gradeInput(const Customer& customer, Burger* served) const {
  GradeInput in;
  in.order = customer.order;
  in.customerNumber = customer.customerType;
  in.customerName = customer.customerName;
  in.isCloser = customer.isCloser;
  in.timeEntered = customer.timeEntered;
  in.timeOrderTaken = customer.timeOrderTaken;
  in.now = gameObj.controls ? gameObj.controls->gameplayTimer : 0;
  in.totalCookTime = gameObj.totalCookTime;
  in.stackCenterX = BuildScreen::stackCenterX;
  if (served) {
    for (const auto& piece : served->parts) {
      GradedPart graded;
      graded.type = piece->type;
      graded.x = piece->clip ? piece->clip->x() : 0;
      graded.clipWidth = piece->clipWidth;
      if (auto* patty = dynamic_cast<BurgerPatty*>(piece.get())) {
        // The snapshot the pairing sorts by, and the badges name by.
        patty->setTimeForSorting();
        graded.cookTime = patty->accuracyTotalTime;
        graded.warmth = patty->getTemperature();
        if (auto top = patty->getTopPercent()) graded.topPercent = *top;
      }
      in.burger.push_back(std::move(graded));
    }
  }
  if (const UserData* user = gameObj.userData.get()) {
    in.stars = user->getCustomerStars(customer.customerType);
    in.seal = user->getCustomerSeal(customer.customerType);
    in.ribbon = user->hasRibbon();
    in.waitBonusSeconds = user->getBonusWaitOffset();
    // The lambda holds a bare pointer to the user data, so the input must not outlive it.
    // determineAccuracy() uses the input as a temporary.
    in.hasBonusFurniture = [user](const std::string& station, const std::string& ingredient) {
      return user->hasBonusFurniture(station, ingredient);
    };
  }
  return in;
}

void GiveOrderScreen::determineAccuracy() {
  if (!currentCustomer) return;
  grade = OrderGrade::grade(gradeInput(*currentCustomer, burger()));
  for (const std::string& line : grade.log) api::Tracer::log(line);
  if (grade.perfect && gameObj.metrics) gameObj.metrics->trackCustomMetric("Order_100Percent_Perfect", "Events", false);
  if (UserData* user = gameObj.userData.get()) {
    // The order enters the day's sums before the quality percentage is read from the same user
    // data below.
    user->addToDailyScore(grade.waitScore, grade.grillScore, grade.buildScore, 0, grade.totalScore, grade.tipCents, 0);
    const int lineup =
        gameObj.customerManager ? static_cast<int>(gameObj.customerManager->customerLineup.size()) : 0;
    // A percentage, which updateMeter() divides by 100. The bar does not move yet: react() lets it
    // go.
    targetMeterPercent = user->getCurrentPercentQuality(lineup);
  }
  writeResults();
}

// Runs while the customer is still looking, so the figures are in place before runStepAction()
// plays "reveal" on the bubbles. A text field that the clip lacks is skipped.
void GiveOrderScreen::writeResults() {
  auto setText = [this](const std::string& path, const std::string& text) {
    if (auto field = clip->find<rt::TextField>(path)) field->setText(text);
  };
  setText("bubbles.order_score.score_txt", std::to_string(grade.waitScore) + "%");
  setText("bubbles.grill_score.score_txt", std::to_string(grade.grillScore) + "%");
  setText("bubbles.build_score.score_txt", std::to_string(grade.buildScore) + "%");
  setText("bubbles.total_score.score_txt", std::to_string(grade.totalScore) + " POINTS");
  if (auto drink = partOf(clip, "bubbles.drink_score")) drink->setVisible(false);
  if (auto bubbles = partOf<rt::Clip>(clip, "bubbles")) bubbles->gotoAndStop(1);
  if (auto perfect = partOf(clip, "bubbles.perfect")) perfect->setVisible(grade.perfect);
  setText("starburst.burst.money", grade.tipText);
}

}  // namespace varovaZadi
