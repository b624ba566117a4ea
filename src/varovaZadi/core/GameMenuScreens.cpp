#include "varovaZadi/core/GameMenuScreens.h"

#include <any>
#include <memory>

#include "api/HostedScreen.h"
#include "api/QuarrowAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/utils/APIUtility.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/screens/EndOfDayScreen.h"
#include "varovaZadi/screens/FurniShopScreen.h"
#include "varovaZadi/screens/MainMenuScreen.h"
#include "varovaZadi/screens/SlotSelectScreen.h"
#include "varovaZadi/screens/StartDayPanel.h"
#include "varovaZadi/screens/UpgradeScreen.h"
#include "varovaZadi/utils/APIHelper.h"

namespace varovaZadi {

namespace {

// A game screen in a library frame: made with the game module, the frame's
// container and the parameters the screen was opened with.
template <class T>
class Hosted : public api::HostedScreen {
 public:
  Hosted(GameModule& game, const std::shared_ptr<rt::DisplayObjectContainer>& container, const rt::PropertyBag& params)
      : screen_(std::make_unique<T>(game, container, params)) {}
  void destroy() override { screen_->destroy(); }

 private:
  std::unique_ptr<T> screen_;
};

template <class T>
void registerHosted(const char* className) {
  api::APIUtility::registerClass(className, [](api::GameRoot* root,
                                               const std::shared_ptr<rt::DisplayObjectContainer>& container,
                                               const std::any& params) -> std::unique_ptr<api::HostedScreen> {
    auto* game = dynamic_cast<GameModule*>(root);
    if (game == nullptr) return nullptr;
    const auto* bag = std::any_cast<rt::PropertyBag>(&params);
    return std::make_unique<Hosted<T>>(*game, container, bag != nullptr ? *bag : rt::PropertyBag{});
  });
}

}  // namespace

void GameMenuScreens::registerScreenClasses() {
  registerHosted<SlotSelectScreen>(APIHelper::kSlotSelectClass);
  registerHosted<EndOfDayScreen>(APIHelper::kEndOfDayClass);
  registerHosted<StartDayPanel>(APIHelper::kStartDayPanelClass);
  registerHosted<UpgradeScreen>(APIHelper::kUpgradeScreenClass);
  registerHosted<FurniShopScreen>(APIHelper::kFurniShopClass);
  registerHosted<MainMenuScreen>(APIHelper::kMainMenuClass);
}

void GameMenuScreens::showScreen(const std::string& label, const rt::PropertyBag& params) {
  api_.showScreen(label, std::any(params));
}

void GameMenuScreens::removeScreen(const std::string& label) { api_.removeScreen(label); }

int GameMenuScreens::openCount(const std::string& label) const {
  int count = 0;
  for (const auto& screen : api_.screenSet) {
    if (screen && screen->getLabel() == label) ++count;
  }
  return count;
}

std::vector<std::string> GameMenuScreens::registeredLabels() const {
  std::vector<std::string> labels;
  for (const auto& data : api_.screenDataFiles) {
    if (data) labels.push_back(data->label);
  }
  return labels;
}

void GameMenuScreens::setScreenTitle(const std::string& title, const std::string& label) {
  api_.setScreenTitle(title, label);
}

api::MenuScreen* GameMenuScreens::frame(const std::string& label) const {
  for (const auto& screen : api_.screenSet) {
    if (screen && screen->getLabel() == label) return screen.get();
  }
  return nullptr;
}

std::shared_ptr<rt::DisplayObjectContainer> GameMenuScreens::screenContainer(const std::string& label) const {
  api::MenuScreen* screen = frame(label);
  return screen != nullptr ? screen->clip() : nullptr;
}

std::string GameMenuScreens::screenTitle(const std::string& label) const {
  api::MenuScreen* screen = frame(label);
  return screen != nullptr && screen->titleField() ? screen->titleField()->text() : std::string();
}

}  // namespace varovaZadi
