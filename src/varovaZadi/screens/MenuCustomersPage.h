#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "varovaZadi/screens/MenuPage.h"
#include "varovaZadi/utils/FittedText.h"

namespace varovaZadi {

// The CUSTOMERS page of the info menu: every customer of the roster as a
// thumbnail on a strip that slides a page of sixteen at a time, those met
// first, and the details and photo of the one chosen. Built on the first
// visit of the page in an opening of the menu.
class MenuCustomersPage : public MenuPage {
 public:
  MenuCustomersPage(GameModule& game, rt::ClipPtr pageClip);
  ~MenuCustomersPage() override { teardown(); }

  void showCustomerDetails(int customer);
  void clickCustomerThumb(int customer);
  void clickCustomerNext();
  void clickCustomerPrev();
  // One frame of the strip's slide; stops itself on arrival.
  void animateCustomerPanel();
  void buildCustomerPhoto(int customer, int award);
  void destroyPreviousPhoto();
  void teardown();

  std::vector<rt::ClipPtr> customerThumbClips;
  std::vector<std::shared_ptr<rt::Bitmap>> customerThumbBitmaps;
  int currentCustomerPage = 1;
  int totalCustomerPages = 1;
  rt::ClipPtr customerClip;
  int shownCustomer = 0;

 private:
  void build();
  void setArrows();
  FittedText name_;
  bool tornDown_ = false;
};

}  // namespace varovaZadi
