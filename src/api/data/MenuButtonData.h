#pragma once

#include <functional>
#include <string>

namespace api {

// One button of a menu screen's definition.
struct MenuButtonData {
  std::string label;          // the text, and the key strip buttons are switched by
  std::string size;           // "small" or "large"
  bool isRed = false;
  bool isRaised = false;      // a large button over the bottom band, inner width 184
  std::string clickType;      // "button", "link" or "custom"
  std::string eventLabel;     // the type of the event a "button" press sends
  std::string linkURL;        // opened by a "link" press
  std::function<void()> customClickHandler;  // kept with a "custom" button; never called
  bool disabledAtStart = false;
  bool isTopButton = false;   // left end of the top band
  bool useMetrova = false;    // the analytics switch when the definition was made
  double fixedWidth = -1;     // inner width when above 0; otherwise fitted to the text
};

}  // namespace api
