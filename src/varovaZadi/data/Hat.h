#pragma once

#include <string>

namespace varovaZadi {

// One hat of the picker: its tag (also the upgrade row that sells it), the
// bonus index that owns it (0 for the free default hat, which has no row),
// and the seconds of waiting bonus while it is worn.
struct Hat {
  std::string tag;
  int shopID = 0;
  int waitOffset = 0;
};

}  // namespace varovaZadi
