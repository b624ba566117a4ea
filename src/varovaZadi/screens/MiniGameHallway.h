#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGameHallwayRules.h"
#include "varovaZadi/screens/MiniGameHallwayWalk.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

// The hallway game: customers stand before four doors and one is pointed
// out; the lights go out and only their eyes are seen wandering, with decoy
// eyes among them at higher levels; each pair walks home to the door its
// customer hides behind, and when the lights come back the player presses
// the door of the one pointed out.
class MiniGameHallway : public MiniGame {
 public:
  static constexpr const char* TITLE = "Dazozuv Uraz";
  static constexpr const char* SYMBOL = "minigameHallwayMC";
  static constexpr double FADE_UP_SPEED = 0.05;
  static constexpr int WRONG_DELAY_TIMER_MAX = 40;
  static constexpr int OPENED_TIMER_MAX = 80;

  MiniGameHallway(MiniGameHost& screen, rt::ContainerPtr container);
  ~MiniGameHallway() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void clickDoor(int door);
  void decideDifficulty();
  void setupCustomers();
  void startWalking();
  void checkSuccess();
  void clearCustomers();

  // The door (1 to 4) behind which the marked customer stands.
  int rightDoor() const { return cast.doorOf(lookForWhichCustomer); }

  HallwayLevel level;
  HallwayCast cast;
  std::optional<HallwayWalk> walk;
  int gameTimer = 0;
  bool isHiding = false;
  bool isDoneHiding = false;
  bool isOpened = false;
  int openedTimer = 0;
  int lookForWhichCustomer = -1;
  int choseWhichDoor = -1;
  // Entry k-1 stands in hallway slot k / behind door k.
  std::vector<rt::ClipPtr> outsideCustomers;
  std::vector<rt::ClipPtr> insideCustomers;
  rt::ClipPtr headshot;

 private:
  rt::ClipPtr figureFor(int customer, bool justHead = false) const;
  // The figure behind a door (1 to 4), or null.
  const rt::ClipPtr& doorFigure(int door) const;
  void moveEyes();
  void lightsUp();
  void runDoorTimer();
  void showEyes(const std::string& name, const HallwayEyes& eyes);
  std::array<HallwayWalk::Point, 4> decoyStarts() const;

  ScreenListeners listeners_;
  bool lightsUpStarted_ = false;
  bool cleared_ = false;
};

}  // namespace varovaZadi
