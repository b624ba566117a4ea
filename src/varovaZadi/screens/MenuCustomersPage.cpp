/*
 * Builds a sliding strip of customer thumbnails and shows the record and portrait of the one
 * picked. build() decides who counts as met, creates the thumbnails in grid order and ends by
 * showing a first customer; later a thumbnail press leads to showCustomerDetails(), which also
 * rebuilds the photo. The arrows only change currentCustomerPage, and animateCustomerPanel() moves
 * the strip towards that page frame by frame. All of it reads the user data and the roster, and
 * the page stays unbuilt if either is absent.
 */
#include "varovaZadi/screens/MenuCustomersPage.h"

#include <deque>

#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/CustomerFigure.h"
#include "clips/menu/MenuSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/screens/MenuRules.h"

namespace varovaZadi {

namespace {
// Shown when no customer has been served yet: the first one a new shop meets.
constexpr int FIRST_CUSTOMER = 9;
}  // namespace

MenuCustomersPage::MenuCustomersPage(GameModule& game, rt::ClipPtr pageClip) : MenuPage(game, std::move(pageClip)) {
  build();
}

void MenuCustomersPage::build() {
  const UserData* user = gameObj.userData.get();
  CustomerData* roster = gameObj.customerData.get();
  auto strip = part<rt::DisplayObjectContainer>("thumbholder");
  // Leaving here keeps both page numbers at 1 and wires no buttons.
  if (!user || !roster || !strip) return;
  name_ = FittedText(part<rt::TextField>("name_txt"), 12);
  show("playnow_btn", false);
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerMenuSymbols(library);

  const int listLength = static_cast<int>(user->customers.size());
  std::vector<bool> active(listLength, false);
  // Customer numbers start at 1 and index the lists directly, so entry 0 is never a customer and
  // stays false. With a list of 5, customers 1 to 4 are looked at; being unlocked is not enough
  // without a visit.
  for (int i = 1; i < listLength; ++i) active[i] = user->customers[i].unlocked && user->customers[i].visits > 0;
  for (int i : menu::customerGridOrder(active)) {
    auto thumb = library.createClip(art::menu::CUSTOMER_THUMB);
    if (!thumb) continue;
    auto picture = menuCustomerThumbPicture(roster->getCustomerClipName(i), roster->getCustomerColor(i), active[i]);
    if (auto inside = thumb->find<rt::DisplayObjectContainer>("inside")) inside->addChild(picture);
    // The number travels with the clip because the grid order differs from the customer order; the
    // end of build() reads it back to learn who stands first.
    thumb->props().set("whichCustomer", i);
    if (auto star = thumb->find<rt::Clip>("star")) {
      star->setVisible(user->customers[i].seal > 0);
      star->gotoAndStop(2);
    }
    if (auto btn = thumb->findByPath("btn")) {
      listeners_.on(btn, rt::events::kClick, [this, i] { clickCustomerThumb(i); });
      // One not met yet cannot be chosen.
      btn->setVisible(active[i]);
    }
    // The two lists grow together, since teardown() walks both with one index. A thumbnail that
    // could not be created is in neither.
    customerThumbClips.push_back(thumb);
    customerThumbBitmaps.push_back(picture);
  }
  totalCustomerPages = menu::customerPages(listLength);
  // Spots go by place in the list, not by customer number, so a skipped thumbnail leaves no gap in
  // the grid.
  for (size_t p = 0; p < customerThumbClips.size(); ++p) {
    const menu::GridSpot spot = menu::thumbSpot(static_cast<int>(p));
    customerThumbClips[p]->setPosition(spot.x, spot.y);
    strip->addChild(customerThumbClips[p]);
  }
  onPress("right_btn", [this] { clickCustomerNext(); });
  onPress("left_btn", [this] { clickCustomerPrev(); });
  show("left_btn", false);
  if (auto fader = part("topfader")) {
    // The fader takes no mouse input, so it cannot catch presses meant for what lies beneath it.
    fader->setMouseEnabled(false);
    fader->setMouseChildren(false);
  }
  const int first = customerThumbClips.empty() ? 0 : static_cast<int>(customerThumbClips[0]->props().number("whichCustomer"));
  // The test for first > 0 must come first: with no thumbnails first is 0, and active may be
  // empty.
  showCustomerDetails(first > 0 && active[first] ? first : FIRST_CUSTOMER);
}

void MenuCustomersPage::showCustomerDetails(int customer) {
  const UserData* user = gameObj.userData.get();
  CustomerData* roster = gameObj.customerData.get();
  if (!user || !roster) return;
  shownCustomer = customer;
  name_.setText(roster->getCustomerName(customer));
  setText("firstvisit_txt", "Day " + std::to_string(user->getCustomerFirstDay(customer)));
  setText("orders_txt", std::to_string(user->getCustomerTotalOrders(customer)));
  setText("firstgame_txt", roster->getCustomerFirstGame(customer));
  setText("favorites_txt", roster->getCustomerToppingString(customer));
  show("playnow_btn", false);
  const int award = user->getCustomerSeal(customer);
  if (auto seal = part<rt::Clip>("sealMC")) {
    seal->setVisible(award > 0);
    // The seal's value doubles as its frame number, and 0 means there is none to show.
    if (award > 0) seal->gotoAndStop(award);
  }
  const int stars = user->getCustomerStars(customer);
  for (int k = 1; k <= 5; ++k) {
    // Frame 2 is a lit star and frame 1 an unlit one: with 3 stars, star_1 to star_3 stop on 2 and
    // the last two on 1.
    if (auto star = part<rt::Clip>("star_" + std::to_string(k))) star->gotoAndStop(stars >= k ? 2 : 1);
  }
  buildCustomerPhoto(customer, award);
  if (auto label = part<rt::Clip>("typelabel")) {
    const bool closer = roster->isCloser(customer);
    label->setVisible(closer);
    // Closers share one label clip, with the food critic on a frame of its own.
    if (closer) label->gotoAndStop(customer == CustomerData::FOOD_CRITIC ? 2 : 1);
  }
  if (auto fader = part<rt::Clip>("topfader")) fader->gotoAndPlay(1);
}

void MenuCustomersPage::buildCustomerPhoto(int customer, int award) {
  // The old figure goes first, even when no new one can be built, so the holder never gathers two
  // and never keeps the photo of another customer.
  destroyPreviousPhoto();
  CustomerData* roster = gameObj.customerData.get();
  auto holder = part<rt::Clip>("holder");
  if (!roster || !holder) return;
  customerClip = rt::SymbolLibrary::shared().createClip(figure::CUSTOMER_FIGURE);
  if (!customerClip) return;
  buildCustomer(*customerClip, roster->getCustomerClipName(customer));
  // A customer with a seal poses overjoyed; the others get the plain portrait.
  customerClip->gotoAndStop(award > 0 ? "overjoyedposter" : "portrait");
  holder->gotoAndStop(roster->getCustomerColor(customer));
  customerClip->setPosition(20, 0);
  holder->addChild(customerClip);
}

void MenuCustomersPage::destroyPreviousPhoto() {
  if (!customerClip) return;
  // Undressed before the last steps drop it, as clearCustomer() needs the clip; resetting the
  // pointer makes a second call harmless.
  clearCustomer(*customerClip, Undress::Logged);
  customerClip->removeFromParent();
  customerClip.reset();
}

void MenuCustomersPage::clickCustomerThumb(int customer) {
  playClick();
  showCustomerDetails(customer);
}

void MenuCustomersPage::clickCustomerNext() {
  playClick();
  // The arrow hides on the last page, so the page never passes the total.
  if (currentCustomerPage >= totalCustomerPages) return;
  currentCustomerPage += 1;
  setArrows();
  // A press during a slide needs no waiting: the target is read afresh from currentCustomerPage in
  // each step, so the strip heads for the new page from wherever it is.
  startEachFrame(clip, [this] { animateCustomerPanel(); });
}

void MenuCustomersPage::clickCustomerPrev() {
  playClick();
  if (currentCustomerPage <= 1) return;
  currentCustomerPage -= 1;
  setArrows();
  startEachFrame(clip, [this] { animateCustomerPanel(); });
}

void MenuCustomersPage::setArrows() {
  show("left_btn", currentCustomerPage > 1);
  show("right_btn", currentCustomerPage < totalCustomerPages);
}

void MenuCustomersPage::animateCustomerPanel() {
  auto strip = part("thumbholder");
  if (!strip) {
    stopEachFrame();
    return;
  }
  // Returns the next x and whether that is the end of the slide; the position is set before the
  // stop, so the strip rests on the page's exact spot.
  const menu::SlideStep step = menu::slideStep(strip->x(), menu::customerPageX(currentCustomerPage));
  strip->setX(step.x);
  if (step.arrived) {
    stopEachFrame();
  } else {
    strip->markMoving();
  }
}

void MenuCustomersPage::teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  destroyPreviousPhoto();
  for (size_t i = 0; i < customerThumbClips.size(); ++i) {
    customerThumbClips[i]->removeFromParent();
    // Pictures are released separately after their thumbnails leave the strip; the lists are
    // emptied only afterwards.
    releasePicture(customerThumbBitmaps[i]);
  }
  customerThumbClips.clear();
  customerThumbBitmaps.clear();
  listeners_.clear();
  stopEachFrame();
}

}  // namespace varovaZadi
