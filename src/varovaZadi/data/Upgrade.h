#pragma once

#include <optional>
#include <string>

namespace varovaZadi {

// One row of the upgrade shop: a station upgrade or a wearable hat. Rows are
// written as designated initialisers in the catalogue's table and never
// change afterwards, but for the index a look-up records.
struct Upgrade {
  // Catalogue key; also the frame label of the shop picture and the name the
  // stations ask hasBonus with.
  std::string tag;
  std::string title;
  // In cents.
  int price = 0;
  // The short line under the title in the shop panel.
  std::string effect;
  std::string description;
  // Seconds added to the customers' waiting allowance while owned.
  int waitingOffset = 0;
  bool inLobby = false;
  std::optional<std::string> lobbyClipName = std::nullopt;
  // Bonus index written by GameData::getUpgradeFromTag; -1 until then.
  int index = -1;
};

}  // namespace varovaZadi
