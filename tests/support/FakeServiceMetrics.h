#pragma once

#include <string>
#include <vector>

#include "varovaZadi/data/ServiceMetrics.h"

namespace testsupport {

// Keeps the metrics sent, as "group/label", and counts the reports.
class FakeServiceMetrics : public varovaZadi::ServiceMetrics {
 public:
  std::vector<std::string> metrics;
  int statsSubmitted = 0;
  int inventorySyncs = 0;

  void trackCustomMetric(const std::string& label, const std::string& group, bool) override {
    metrics.push_back(group + "/" + label);
  }
  void submitStats() override { ++statsSubmitted; }
  void syncPurchasedInventory() override { ++inventorySyncs; }
};

}  // namespace testsupport
