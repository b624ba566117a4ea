#pragma once

#include <string>
#include <vector>

#include "runtime/display/PropertyBag.h"

namespace varovaZadi {

// The framed menu screens, opened and closed by label. Opening a label that
// is open already opens a second copy; closing one that is not open does
// nothing.
class MenuScreenHost {
 public:
  virtual ~MenuScreenHost() = default;
  virtual void showScreen(const std::string& label, const rt::PropertyBag& params = {}) = 0;
  virtual void removeScreen(const std::string& label) = 0;
  // How many copies of the label are open.
  virtual int openCount(const std::string& label) const = 0;
  virtual std::vector<std::string> registeredLabels() const = 0;
  // Sets the title of the open screens of a label ("all": of every one).
  virtual void setScreenTitle(const std::string& title, const std::string& label = "all") = 0;
  // Enables the buttons of the open screens of a label ("all": of every one)
  // that were made disabled.
  virtual void enableButtons(const std::string& label = "all") = 0;
  // The same, but of a frame's strip only the buttons named; its large and
  // top buttons are enabled in any case.
  virtual void enableButtonsOf(const std::string& label, const std::vector<std::string>& strip) {
    (void)strip;
    enableButtons(label);
  }
  // Disables every button of every open frame.
  virtual void disableAllButtons() {}
  // Slides the open frames of a label out (their buttons go disabled).
  virtual void transitionScreenOut(const std::string& label) { (void)label; }
  // A level metric for the outside services ("counter" kinds carry no value).
  virtual void trackLevelMetric(const std::string& label, int level, const std::string& kind, double value = -1) {
    (void)label, (void)level, (void)kind, (void)value;
  }
};

}  // namespace varovaZadi
