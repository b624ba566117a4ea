#pragma once

#include <optional>
#include <string>

namespace varovaZadi {

// One row of the upgrade shop: a station upgrade or a wearable hat. Rows are
// built once by the catalogue and never change afterwards.
struct Upgrade {
  Upgrade(std::string tag_, std::string title_, double price_, std::string effect_,
          std::string description_, double waitingOffset_ = 0, bool inLobby_ = false,
          std::optional<std::string> lobbyClipName_ = std::nullopt)
      : tag(std::move(tag_)),
        title(std::move(title_)),
        price(price_),
        effect(std::move(effect_)),
        description(std::move(description_)),
        waitingOffset(waitingOffset_),
        inLobby(inLobby_),
        lobbyClipName(std::move(lobbyClipName_)) {}

  // Catalogue key; also the frame label of the shop picture and the name the
  // stations ask hasBonus with.
  std::string tag;
  std::string title;
  // In cents.
  double price;
  // The short line under the title in the shop panel.
  std::string effect;
  std::string description;
  // Seconds added to the customers' waiting allowance while owned.
  double waitingOffset;
  bool inLobby;
  std::optional<std::string> lobbyClipName;
  // Bonus index written by GameData::getUpgradeFromTag; -1 until then.
  int index = -1;
};

}  // namespace varovaZadi
