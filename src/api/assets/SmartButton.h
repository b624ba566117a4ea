#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace rt {
class LinkOpener;
}

namespace api {

struct MenuButtonData;
class QuarrowAPI;

// The library's text button: its label centred on a three-slice skin whose
// width follows the text in whole slices. It acts as the pointer goes down,
// not on release, and has no hover look. A "button" press sends a bubbling
// MenuButtonEvent typed by the event label; a "link" press opens the link.
class SmartButton : public rt::Sprite {
 public:
  static constexpr double smallSkinWidths = 16;
  static constexpr double largeSkinWidths = 23;
  static constexpr double insidePaddingX = 7;
  static constexpr double textPaddingTopSmall = 3;
  static constexpr double textPaddingTopLarge = 3;
  static constexpr double raisedWidth = 184;

  // Everything a button is built from.
  struct Settings {
    std::string label;
    std::string size = "small";
    std::string clickType = "button";
    std::string eventLabel;
    std::string linkURL;
    bool isRed = false;
    bool isRaised = false;
    bool isTopButton = false;
    std::function<void()> customClickHandler;
    bool disabledAtStart = false;
    bool useMetrova = false;
    double fixedWidth = 0;

    static Settings from(const MenuButtonData& data);
  };

  // Made with make(); `api` opens links (through its checked opener) and
  // may be null for buttons that send events only.
  static std::shared_ptr<SmartButton> make(const Settings& settings, QuarrowAPI* api = nullptr);
  static std::shared_ptr<SmartButton> make(const MenuButtonData& data, QuarrowAPI* api = nullptr);

  void enable();
  void disable();
  bool isEnabled() const { return enabled_; }
  const std::string& getLabel() const { return settings_.label; }
  const Settings& settings() const { return settings_; }
  bool isTopButton() const { return settings_.isTopButton; }
  // The width the owner lays out by: a whole number of slices.
  double buttonWidth() const { return fieldWidth_; }
  // Takes the button out of the tree and lets go of its parts; once.
  void destroy();

  // Parts, for owners and tests.
  const std::shared_ptr<rt::TextField>& labelField() const { return labelField_; }
  const std::shared_ptr<rt::Clip>& arrow() const { return arrow_; }
  const std::vector<std::shared_ptr<rt::Clip>>& skinParts() const { return skinParts_; }
  int middleSlices() const { return middleSlices_; }

  SmartButton() = default;

 private:
  void build();
  void applyLook();
  void press();

  Settings settings_;
  QuarrowAPI* api_ = nullptr;
  bool enabled_ = true;
  bool destroyed_ = false;
  double fieldWidth_ = 0;
  int middleSlices_ = 0;
  std::shared_ptr<rt::Sprite> skin_;
  std::vector<std::shared_ptr<rt::Clip>> skinParts_;
  std::shared_ptr<rt::TextField> labelField_;
  std::shared_ptr<rt::Clip> arrow_;
};

using SmartButtonPtr = std::shared_ptr<SmartButton>;

}  // namespace api
