#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "varovaZadi/core/MenuScreenHost.h"

namespace api {
class QuarrowAPI;
class MenuScreen;
}  // namespace api

namespace varovaZadi {

// The game's menu screens as the menu library frames them: labels open and
// close frames, and the library makes each hosted screen by its class name
// (the definitions are the service adapter's table).
class GameMenuScreens : public MenuScreenHost {
 public:
  explicit GameMenuScreens(api::QuarrowAPI& library) : api_(library) {}

  void showScreen(const std::string& label, const rt::PropertyBag& params = {}) override;
  void removeScreen(const std::string& label) override;
  int openCount(const std::string& label) const override;
  std::vector<std::string> registeredLabels() const override;
  void setScreenTitle(const std::string& title, const std::string& label = "all") override;
  void enableButtons(const std::string& label = "all") override;
  void enableButtonsOf(const std::string& label, const std::vector<std::string>& strip) override;
  void disableAllButtons() override;
  void transitionScreenOut(const std::string& label) override;
  void trackLevelMetric(const std::string& label, int level, const std::string& kind, double value = -1) override;

  // The first open frame of a label, or null.
  api::MenuScreen* frame(const std::string& label) const;
  // That frame's root container, where its hosted screen draws and listens.
  std::shared_ptr<rt::DisplayObjectContainer> screenContainer(const std::string& label) const;
  // That frame's title ("" when none is open).
  std::string screenTitle(const std::string& label) const;

 private:
  api::QuarrowAPI& api_;
};

}  // namespace varovaZadi
