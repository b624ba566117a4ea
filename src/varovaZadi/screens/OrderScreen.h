#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "varovaZadi/models/FurnitureItem.h"
#include "varovaZadi/models/Lobby.h"
#include "varovaZadi/screens/ScreenListeners.h"
#include "varovaZadi/screens/Station.h"
#include "varovaZadi/screens/WorkerHat.h"

namespace varovaZadi {

class GameModule;
class Customer;
struct FurniData;

// The lobby, the station "order": the room the customers walk into, queue
// in to order, leave from and come back to wait for their food, with the
// player's worker leaning on the counter. From here the take-order bubble
// leads to the counter; here an idle player is sent a customer early; here
// the open sign shows the day going by and when the shop should close; and
// here, only, the day ends.
//
// Lobby coordinates run from the widened stage's left edge: the clip stands
// at OFFSCREEN_LEFT and `offScreenX`, where customers come and go, is the
// widened stage's width. Its walls, floor and placed furniture are drawn
// once a day into three pictures (`initStationUpgrades`).
class OrderScreen : public Station, public Lobby {
 public:
  OrderScreen(GameModule& game);
  ~OrderScreen() override;

  void attachScreen() override;
  void activateScreen() override;
  void deactivateScreen() override;
  void updateScreen() override;
  // Builds the day's furniture and draws the room into its pictures.
  void initStationUpgrades() override;
  // The same, a piece a call: the furniture, the pictures' parts, then each
  // picture; they are put up by initStationUpgrades.
  bool prepareStationUpgrades(double milliseconds) override;
  void destroy() override;
  // Puts the worn hat on the chosen worker; again when the hat changes.
  void setupHat();

  // The bubble over the customer at the counter: the closer's look and
  // button for a closer, else the plain ones. The tutorial's fourth step
  // moves on first.
  void showTakeOrderBubble(bool isCloser = false);
  void hideTakeOrderBubble();
  bool isTakeOrderBubbleShown() const;
  // A press on either take-order button: to the counter.
  void clickTakeOrder();
  // An accepted press of the display's Order button, counted towards
  // sending a customer early.
  void registerClickForForcing();

  // The loops of the music furniture placed today ("all", or one item by
  // its short name or tag), each unless the player silenced it.
  void playFurniMusic(const std::string& which = "all");
  void stopFurniMusic();
  // Silences a music item for the day, or lets it play again.
  void toggleMusicMute(const std::string& tag) override;

  // What the customers and their manager see of the lobby.
  rt::ClipPtr lobbyClip() const override { return clip; }
  LobbyLayout lineLayout() const override;
  std::vector<FurnitureItem*> placedFurniture() const override;
  // The forcing count starts over; the open sign turns for the day's last.
  void customerComing(bool lastOfDay) override;
  void customerAtCounter(bool isCloser) override { showTakeOrderBubble(isCloser); }

  // One placed poster or piece of furniture, as a lobby item in the layer
  // of its kind: posters on the wall, furniture on the layer of its row.
  void addFurni(const FurniData& data, int xtile, int ytile);


  // Where the closing marker points on the day bar: the share of the day by
  // which the customers still to come will have come, from the last spawn.
  static double predictedClosingShare(double lastSpawnTime, double spawnTiming, int stillToCome, double timePerDay);

  GameModule& gameObj;
  rt::ClipPtr clip;

  // The three lines, in lobby points: the slot of customer n of a line is
  // at its x + n * customerSpacing.
  double orderLineTargetX = 105, orderLineTargetY = 198, orderLineScale = 0.6;
  double leaveLineTargetX = 152, leaveLineTargetY = 186, leaveLineScale = 0.6;
  double waitLineTargetX = 141, waitLineTargetY = 131, waitLineScale = 0.6;
  double customerSpacing = 85;
  double offScreenX = 640;

  // Sending a customer early: after this long idle in an empty lobby, or
  // this many Order presses elsewhere and then this long.
  double forceCustomerDelay = 300;
  double timeEnteredStation = 0;
  int clicksToStation = 0;
  int clicksToForce = 2;
  int clickForceCustomerDelay = 90;
  bool willForceCustomer = false;
  int clickForceCustomerTimer = 0;

  double signBarWidth = 80;
  // The open sign; its `sign` turns when the day's last customer comes in.
  rt::ClipPtr opensign;

  // The day is over; the ending fade starts endingTimerMax frames after the
  // activation that found it so.
  bool isWaitingToEnd = false;
  int endingTimer = 0;
  int endingTimerMax = 80;

  std::shared_ptr<rt::Bitmap> backdropBitmap, middleBitmap, frontBitmap;
  // Today's placed items; once drawn into the pictures they have no clip,
  // and stay as the records the customers find things to do at.
  std::vector<std::unique_ptr<FurnitureItem>> furniItems;

  // The worn hat on the chosen worker.
  WorkerHat hat;

 private:
  rt::DisplayObjectPtr layer(const std::string& name) const;
  void showWorker();
  void testEndOfDay();
  bool customersRemain() const;
  void spawnEarly(const char* why);
  void updateSign();
  // The pixels of a layer flattened into a picture: the stage at the window's scale.
  std::pair<int, int> layerSize() const;
  // A picture of a floor layer's own area at the device's resolution.
  std::shared_ptr<rt::Bitmap> flattenLayer(const std::string& name) const;
  void setMusicVolume(const std::string& tag, double volume);

  struct Preparation;
  std::unique_ptr<Preparation> prepared_;
  std::map<std::string, bool> mutedMusic_;
  ScreenListeners listeners_{this};
  bool destroyed_ = false;
};

}  // namespace varovaZadi
