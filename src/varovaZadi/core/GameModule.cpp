#include "varovaZadi/core/GameModule.h"

#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

GameModule::GameModule(rt::StoreProvider& storeProvider, rt::Random& randomSource)
    : stores(storeProvider), random(randomSource) {}

GameModule::~GameModule() = default;

void GameModule::createModels() {
  customerData = std::make_unique<CustomerData>(*this);
  userData = std::make_unique<UserData>(*this);
  gameData = std::make_unique<GameData>(*this);
}

}  // namespace varovaZadi
