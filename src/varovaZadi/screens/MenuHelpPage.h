#pragma once

#include <string>

#include "varovaZadi/screens/MenuPage.h"

namespace varovaZadi {

// The HELP page of the info menu: a book of one page a frame, opened on its
// contents; the topic buttons lead to their pages, the arrows turn the pages
// round and round, and the contents button goes back to the start.
class MenuHelpPage : public MenuPage {
 public:
  MenuHelpPage(GameModule& game, rt::ClipPtr pageClip);
  ~MenuHelpPage() override { teardown(); }

  void clickHelpSection(const std::string& buttonName);
  void clickHelpNext();
  void clickHelpPrevious();
  void clickHelpMain();
  void teardown();

 private:
  void goTo(int frame);
  void wireTopics();
  rt::ClipPtr book_;
  bool tornDown_ = false;
};

}  // namespace varovaZadi
