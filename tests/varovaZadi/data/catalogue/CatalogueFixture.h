#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/CustomerOrder.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"

// A game module with the real roster, user data and catalogues on memory
// stores, and helpers to set what the player owns.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() { game.createModels(); }

  varovaZadi::UserData& user() { return *game.userData; }
  varovaZadi::CustomerData& roster() { return *game.customerData; }
  const varovaZadi::GameData& catalogue() { return *game.gameData; }

  // The player owns exactly these toppings.
  void ownOnly(std::initializer_list<const char*> tags) {
    user().toppingsUnlocked.assign(varovaZadi::UserData::numberOfToppings, 0);
    for (const char* tag : tags) own(tag);
  }
  // The ten toppings every game starts with, plus any extra.
  void ownStarting(std::initializer_list<const char*> extra = {}) {
    ownOnly({"bun_heel", "bun_top", "lettuce", "tomato", "onion", "pickle", "patty", "cheese",
             "ketchup", "mustard"});
    for (const char* tag : extra) own(tag);
  }
  void own(const std::string& tag) {
    const auto& tags = varovaZadi::UserData::toppingIndexes;
    const auto found = std::find(tags.begin(), tags.end(), tag);
    ASSERT_NE(found, tags.end()) << tag;
    user().toppingsUnlocked[static_cast<size_t>(found - tags.begin())] = 1;
  }
  void ownAll() { user().toppingsUnlocked.assign(varovaZadi::UserData::numberOfToppings, 1); }

  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game{stores, random};
  rt::CapturedDebugOutput log;
};

// An order in the short notation: tags, and "patty 4" for a patty.
inline std::string textOf(const varovaZadi::OrderList& order) {
  std::string text;
  for (const auto& entry : order) {
    if (!text.empty()) text += ", ";
    text += entry.tag;
    if (entry.cookLevel) text += " " + std::to_string(*entry.cookLevel);
  }
  return text;
}
