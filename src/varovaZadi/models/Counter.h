#pragma once

#include "runtime/display/Clip.h"

namespace varovaZadi {

// Where a counter station stands the customer it serves: the figure joins
// the `customer_holder` of the station's clip at this scale and place.
struct CounterPlace {
  rt::ClipPtr station;
  double scale = 1;
  double x = 0;
  double y = 0;
};

// The take-order and the give-order stations, as the customer standing at
// either sees them.
class Counter {
 public:
  virtual ~Counter() = default;
  virtual CounterPlace customerPlace() const = 0;
};

}  // namespace varovaZadi
