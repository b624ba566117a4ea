#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "varovaZadi/core/MenuScreenHost.h"

namespace varovaZadi {

class GameModule;

// Hosts the game's menu screens by label on a layer: each open copy gets a
// 640 by 480 container of its own, in which the screen's class is made with
// the game module, the container and the parameters. This keeps the screens
// reachable by label until the menu library frames them.
class GameMenuScreens : public MenuScreenHost {
 public:
  using Container = std::shared_ptr<rt::DisplayObjectContainer>;

  GameMenuScreens(GameModule& gameObj, std::shared_ptr<rt::Sprite> layer);
  ~GameMenuScreens() override;
  GameMenuScreens(const GameMenuScreens&) = delete;
  GameMenuScreens& operator=(const GameMenuScreens&) = delete;

  // The class a label hosts; it must take (GameModule&, Container, const
  // rt::PropertyBag&) and have destroy().
  template <class T>
  void registerScreen(const std::string& label) {
    factories_[label] = [](GameModule& game, Container container, const rt::PropertyBag& params) {
      auto screen = std::make_shared<T>(game, std::move(container), params);
      T* raw = screen.get();
      return Hosted{std::move(screen), [raw] { raw->destroy(); }};
    };
    labels_.push_back(label);
  }

  void showScreen(const std::string& label, const rt::PropertyBag& params = {}) override;
  void removeScreen(const std::string& label) override;
  int openCount(const std::string& label) const override;
  std::vector<std::string> registeredLabels() const override { return labels_; }
  void setScreenTitle(const std::string& title, const std::string& label = "all") override;

  // The title of the first open copy of a label ("" when none is open).
  std::string screenTitle(const std::string& label) const;
  // The container of the first open copy of a label, or null.
  Container screenContainer(const std::string& label) const;
  // Closes every open screen.
  void removeAll();

 private:
  struct Hosted {
    std::shared_ptr<void> screen;
    std::function<void()> destroy;
  };
  struct Open {
    std::string label;
    std::string title;
    std::shared_ptr<rt::Sprite> container;
    Hosted hosted;
  };
  using Factory = std::function<Hosted(GameModule&, Container, const rt::PropertyBag&)>;

  void close(Open entry);

  GameModule& gameObj_;
  std::shared_ptr<rt::Sprite> layer_;
  std::map<std::string, Factory> factories_;
  std::vector<std::string> labels_;
  std::vector<Open> open_;
};

}  // namespace varovaZadi
