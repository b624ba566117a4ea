#pragma once

#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "varovaZadi/data/StationId.h"

namespace varovaZadi {

// What the kitchen's pieces need of the day's display: which station is on
// show, the tutorial's warnings and hints, the grill-timer alert, the hand-
// over of a finished burger and the layer the order tickets live in.
class KitchenDisplay {
 public:
  virtual ~KitchenDisplay() = default;

  // Whether that station is on show now.
  virtual bool isShowing(StationId station) const = 0;
  virtual void showTrainingWarning(const std::string& which) = 0;
  // Whether a hint is up, and puts one up.
  virtual bool showsHint() const = 0;
  virtual void showContextTraining(const std::string& which) = 0;
  virtual void showTimerAlert(int timerType) = 0;
  // The ticket is on the tray: the station buttons go, and once the tray is
  // out the give-order station comes.
  virtual void disableStationButtons() = 0;
  virtual void showGiveOrder() = 0;
  // The layer the tickets live in, or none.
  virtual rt::ContainerPtr ticketLayer() const = 0;
};

}  // namespace varovaZadi
