#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/Counter.h"
#include "varovaZadi/models/OrderGrade.h"
#include "varovaZadi/screens/Station.h"
#include "varovaZadi/screens/WorkerHat.h"
#include "varovaZadi/utils/FittedText.h"

namespace varovaZadi {

class GameModule;
class Customer;
class Burger;

// The station where a finished burger reaches its customer. When the tray
// has slid out, the display switches here; the station finds the waiting
// customer by the number on the burger's ticket, grades the order at once,
// and plays a presentation of fixed steps: the customer looks, the score
// bubbles appear, the customer reacts and wins or loses stars, the coins
// land, the tip jar fills and the tip bursts out. Then it sends the player
// back to the build station, or to the lobby after the day's last customer;
// leaving throws the burger away with its ticket and lets the customer go.
// It also carries the day's quality meter, which awards up to three prize
// tickets a day.
//
// It takes no input of its own: the presentation runs to its end by
// itself, faster for customers who hold an award seal.
class GiveOrderScreen : public Station, public Counter {
 public:
  // The presentation's steps, in order, and their base lengths in frames.
  static constexpr const char* LOOK = "look";
  static constexpr const char* BUBBLES = "bubbles";
  static constexpr const char* REACT = "react";
  static constexpr const char* TIP = "tip";
  static constexpr const char* TIP_TOTAL = "tipTotal";
  static constexpr const char* RETURNING = "returning";
  static constexpr int waitLookMax = 70;
  static constexpr int waitBubblesMax = 30;
  static constexpr int waitReactMax = 45;
  static constexpr int waitTipMax = 30;
  // Never shortened.
  static constexpr int waitTipTotalMax = 60;
  // Speed factors by the customer's seal: none, bronze, silver, gold.
  static constexpr double seal0WaitPercent = 1;
  static constexpr double seal1WaitPercent = 0.8;
  static constexpr double seal2WaitPercent = 0.6;
  static constexpr double seal3WaitPercent = 0.4;

  // The meter's growth per frame, as a share of its length, and the marks
  // at which it awards its three prize tickets.
  static constexpr double meterSpeed = 0.025;
  static constexpr int maxPrizeTickets = 3;
  // Points a frame a prize ticket falls, where it starts, and how far
  // apart the day's tickets lie in their pile.
  static constexpr double prizeTicketSpeed = 18;
  static constexpr double prizeTicketStartY = -366;
  static constexpr double prizeTicketSpacing = 4;
  // Cents of tips that fill the tip jar, in ten steps.
  static constexpr double fullJarCents = 3000;
  static constexpr int jarFrames = 10;

  explicit GiveOrderScreen(GameModule& game);
  ~GiveOrderScreen() override;

  // ---- the station ----
  void attachScreen() override;
  void activateScreen() override;
  void deactivateScreen() override;
  void updateScreen() override;
  void initStationUpgrades() override;
  void destroy() override;
  void setupHat();

  // ---- the hand-over ----
  void startPresentation();
  // Grades the order of `currentCustomer` on the build station's burger,
  // records it in the day's sums and writes the results into the clip.
  void determineAccuracy();
  void adjustJarCoins();
  void addPrizeTickets(int amount = 1);
  void finishGivingOrder(bool endTheDay = false);

  // The speed factor for a customer's seal (0 none to 3 gold).
  static double waitPercentForSeal(int seal);
  // The length of a step at a speed factor.
  static int stepLength(const std::string& step, double factor);
  // The tip jar's frame for today's tips: 1 empty, up to 10 full.
  static int jarFillFrame(double tipsCents);

  GameModule& gameObj;
  rt::ClipPtr clip;

  double customerScale = 1;
  double customerX = 245;
  double customerY = 109;
  CounterPlace customerPlace() const override { return {clip, customerScale, customerX, customerY}; }
  double trayScale = 0.67;
  double trayX = 120;
  double trayY = 294;

  std::shared_ptr<Customer> currentCustomer;
  bool isPresentingOrder = false;
  std::string currentStep = RETURNING;
  int waitTimer = 0;
  int currentWaitMax = 0;
  double useWaitPercent = seal0WaitPercent;

  // The verdict on the order being presented.
  GradeResult grade;
  double targetMeterPercent = 0;

  SoundManager::Channel drumrollSound;
  bool shouldAnimateMeter = false;
  int ticketsEarned = 0;
  std::vector<rt::DisplayObjectPtr> prizeTickets;
  bool shouldAnimateTickets = false;

  WorkerHat hat;
  std::shared_ptr<rt::Bitmap> backdropBitmap;

 private:
  Burger* burger() const;
  void playSound(const std::string& name);

  void showAwardPanel();
  void showSky();
  void writeResults();
  GradeInput gradeInput(const Customer& customer, Burger* served) const;
  void runStepAction();
  void nextStep(const std::string& step);
  void react();
  void landCoins();
  void fillJar();
  void updateMeter();
  void updatePrizeTickets();
  // Asks the display for the next station as soon as it is free.
  void requestLeave(bool endTheDay);
  void stopDrumroll();
  void releaseBackdrop();

  // The station the presentation sends the player to, waiting for the
  // display to be free ("" when none is pending).
  std::string leaveTo_;
  FittedText customerName_;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
