#pragma once

#include <string>
#include <vector>

namespace rt {

// A usage-analytics client. The game keeps its metric calls but never
// switches analytics on, so the real client is the disabled one: nothing is
// collected and nothing leaves the machine.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool isEnabled() const = 0;
  virtual void customMetric(const std::string& label, const std::string& group, bool unique) = 0;
  virtual void levelCounter(const std::string& label, int level) = 0;
  virtual void levelAverage(const std::string& label, int level, double value) = 0;
  virtual void levelRanged(const std::string& label, int level, double value) = 0;
  virtual void heatMap(const std::string& label, const std::string& group, double x, double y) = 0;
  virtual void startPlay() = 0;
  virtual void forceSend() = 0;
};

class DisabledAnalytics : public Analytics {
 public:
  bool isEnabled() const override { return false; }
  void customMetric(const std::string&, const std::string&, bool) override {}
  void levelCounter(const std::string&, int) override {}
  void levelAverage(const std::string&, int, double) override {}
  void levelRanged(const std::string&, int, double) override {}
  void heatMap(const std::string&, const std::string&, double, double) override {}
  void startPlay() override {}
  void forceSend() override {}
};

// Keeps every call, for tests that check what would have been reported.
class RecordingAnalytics : public Analytics {
 public:
  struct Call {
    std::string kind;  // "custom", "counter", "average", "ranged", "heatmap", "start", "send"
    std::string label;
    std::string group;
    int level = 0;
    double value = 0;
    double x = 0, y = 0;
    bool unique = false;
  };

  // Whether the game would find analytics switched on.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const override { return enabled_; }
  void customMetric(const std::string& label, const std::string& group, bool unique) override {
    calls_.push_back({"custom", label, group, 0, 0, 0, 0, unique});
  }
  void levelCounter(const std::string& label, int level) override { calls_.push_back({"counter", label, {}, level}); }
  void levelAverage(const std::string& label, int level, double value) override {
    calls_.push_back({"average", label, {}, level, value});
  }
  void levelRanged(const std::string& label, int level, double value) override {
    calls_.push_back({"ranged", label, {}, level, value});
  }
  void heatMap(const std::string& label, const std::string& group, double x, double y) override {
    calls_.push_back({"heatmap", label, group, 0, 0, x, y});
  }
  void startPlay() override { calls_.push_back({"start", {}, {}}); }
  void forceSend() override { calls_.push_back({"send", {}, {}}); }

  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  bool enabled_ = false;
};

}  // namespace rt
