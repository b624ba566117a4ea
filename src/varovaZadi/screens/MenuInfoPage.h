#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "varovaZadi/screens/MenuPage.h"
#include "varovaZadi/screens/WorkerHat.h"

namespace varovaZadi {

// The INFO page of the info menu: the day, the tips and the wage, the points
// and the rank, and the worker wearing the hat the arrows change, over a
// picture of the lobby.
class MenuInfoPage : public MenuPage {
 public:
  MenuInfoPage(GameModule& game, rt::ClipPtr pageClip);
  ~MenuInfoPage() override { teardown(); }

  // Fills the page from the user data (the constructor does it once).
  void fill();
  void clickHatRight();
  void clickHatLeft();
  // The next (+1) or previous (-1) owned hat, worn at once here and by the
  // workers of the counter stations.
  void changeHat(int direction);
  void setupHat();
  void teardown();

  std::vector<std::string> hatsOwned;
  int currentHatIndex = -1;
  WorkerHat hat;
  std::shared_ptr<rt::Bitmap> rankText;
  std::shared_ptr<rt::Bitmap> backdropBitmap;

 private:
  void collectHats();
  void writeTally();
  bool tornDown_ = false;
};

}  // namespace varovaZadi
