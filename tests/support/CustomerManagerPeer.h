#pragma once

#include "varovaZadi/managers/CustomerManager.h"

namespace varovaZadi {

// The lobby's lines as a test may set them, to states no day reaches by
// itself (one customer standing in two lines, or twice in one), for tests of
// what reads them. The game itself changes them only through the manager.
class CustomerManagerPeer {
 public:
  explicit CustomerManagerPeer(CustomerManager& manager) : manager_(manager) {}

  CustomerManager::Line& line(LobbyLine which) { return manager_.lineOf(which); }

 private:
  CustomerManager& manager_;
};

}  // namespace varovaZadi
