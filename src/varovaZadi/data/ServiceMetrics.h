#pragma once

#include <string>

namespace varovaZadi {

// The outside-service adapter as the models reach it: usage metrics and the
// reports that follow a save or a load. Every call may do nothing.
class ServiceMetrics {
 public:
  virtual ~ServiceMetrics() = default;

  virtual void trackCustomMetric(const std::string& label, const std::string& group,
                                 bool unique) = 0;
  // Badge progress, reported after every save.
  virtual void submitStats() = 0;
  virtual void syncPurchasedInventory() = 0;
};

}  // namespace varovaZadi
