#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class LocalStore;
class Random;
class StoreProvider;
}  // namespace rt

namespace varovaZadi {

class ChallengeRecorder;
class CustomerData;
class GameData;
class ServiceMetrics;

// What the user data reads of the game around it. The game fills in the
// catalogue, the badge manager and the outside services after the user
// data is made, and may swap them later, so it is handed the places they
// are kept rather than their values; any of them may hold null.
struct UserDataLinks {
  rt::StoreProvider& stores;
  rt::Random& random;
  // The roster, whose size gives the per-customer records theirs.
  const std::unique_ptr<CustomerData>& roster;
  const std::unique_ptr<GameData>& catalogue;
  ChallengeRecorder* const& badges;
  ServiceMetrics* const& metrics;
};

// What the slot keeps of one customer. A slot stores each field as a list
// of its own, indexed by customer number.
struct CustomerRecord {
  bool unlocked = false;
  int stars = 0;
  // 0 none, 1 bronze, 2 silver, 3 gold.
  int seal = 0;
  int visits = 0;
  // The day first served; 0 for a customer unlocked but never seen.
  int firstDay = 0;
  bool operator==(const CustomerRecord&) const = default;
};

// One row of the lobby-item inventory: every tag ever owned, with how many
// are in stock (owned, not placed) and how many stand in the lobby.
struct FurniInventoryRow {
  std::string tag;
  int inStock = 0;
  int placed = 0;
  bool operator==(const FurniInventoryRow&) const = default;
};

// One item standing in the lobby, at the lobby editor's grid position.
struct LobbyPlacementRow {
  std::string tag;
  int x = 0;
  int y = 0;
  bool operator==(const LobbyPlacementRow&) const = default;
};

// What the slot list shows of a stored slot.
struct SlotLabels {
  std::string name;
  int score = 0;
  int tips = 0;
  int rank = 1;
  int day = 1;
  std::string title;
};

// The player's progress in the open save slot, and the running totals of
// the day being played. Money is in cents; points, counts, ranks and day
// numbers are whole. Per-customer records are indexed by customer number
// (entry 0 stands for no customer).
class UserData {
 public:
  explicit UserData(const UserDataLinks& links);

  // ---- save slots ----
  void loadData(int whichSlot);
  void createNewSlot(int whichSlot, const std::string& playerName,
                     const std::string& character = "dwight");
  void saveData(bool shouldSubmitStats = true);
  // Earned badges reach the store with the next save.
  void saveAfterBadge() {}
  void eraseSlot(int whichSlot);
  void closeSaveSlot();
  std::optional<SlotLabels> loadLabelsForSlot(int whichSlot);
  void setupDefaultCustomerData();
  void setupDefaultToppingData();

  // ---- points, ranks, wage, day totals ----
  void addToDailyScore(int wait, int grill, int build, int drink, int total, int tips, int tickets = 0);
  void earnExtraDailyTicket(int amount = 1);
  void addToCustomersToday(int which);
  void recordCustomerVisit(int which);
  void clearScoresForToday();
  double getCurrentPercentQuality(int customersTodayTotal) const;
  double getTodayWaitingAverage() const;
  double getTodayGrillAverage() const;
  double getTodayBuildAverage() const;
  double getTodayDrinkAverage() const;
  double getTodayTotalAverage() const;
  bool hasDrinkStation() const { return false; }
  int saveScores();
  int getRank() const { return myRank; }
  int getDay() const { return currentDay; }
  int getTodayTotalScore() const { return todayScore; }
  int getTotalPoints(bool includeToday = false) const;
  int getPointsUntilNextRank(bool includeToday = false) const;
  std::string getRankTitle(int fromRank = -1) const;
  int getWeeklyWage() const;
  std::string getWeeklyWageText() const;
  bool isPayday() const;
  std::string getPaydayMessage(bool endOfDay = false) const;
  int getTipsToday() const { return todayTips; }
  std::string getTipsTodayText() const;
  int getTipsTotal(bool includeToday = false) const;
  std::string getTipsTotalText(bool includeToday = false) const;
  int getTicketsTotal(bool includeToday = false) const;
  void useTicket(int amount);
  int getMeterAward(const std::string& whichType) const;
  std::string getMeterAwardText(const std::string& whichType) const;
  void earnBlueRibbon();
  bool hasRibbon() const;
  int getCustomerStars(int which) const;
  int getCustomerSeal(int which) const;
  int getCustomerFirstDay(int which) const;
  int getCustomerTotalOrders(int which) const;
  void earnCustomerStar(int whichCustomer, int whichStar);
  void earnCustomerSeal(int whichCustomer, int whichSeal);
  bool alreadyEarnedCustomer(int which) const;

  // Points needed to hold a rank: 150 x (2 + 3 + ... + rank), 0 at rank 1.
  static int rankThreshold(int rank);
  // "$", whole dollars with thousands commas, ".", two digits of cents.
  static std::string formatMoney(int cents);

  // ---- unlocks and customer pools ----
  std::vector<int> getCustomerPool(int howmany, bool onlyIfServed = false);
  int getNewestCustomer() const;
  int getCloserCustomer() const;
  bool isEveryoneGold() const;
  bool readyToShowVantu() const { return false; }
  int getDaysUntilVantu() const;
  std::string getToppingToReveal() const;
  void rememberRevealedTopping(const std::string& whichTopping);
  bool hasTopping(const std::string& whichType) const;
  bool hasTopping(int whichNumber) const;

  // ---- purchases, inventory, lobby, prizes, badges ----
  bool purchaseBonus(int whichIndex);
  bool hasBonus(const std::string& tag) const;
  bool hasBonus(int whichIndex) const;
  bool ownsHat(const std::string& whichHat) const;
  std::vector<int> getAvailableBonuses() const;
  int getTotalBonuses() const { return totalBonuses; }
  double getBonusWaitOffset() const;
  bool purchaseFurniture(const std::string& whichTag);
  int getFurniAmount(const std::string& tag, bool includeAlreadyInLobby = false) const;
  std::vector<std::string> getFurniAvailable() const;
  bool alreadyOwnsFurniture(const std::string& tag) const;
  bool isFurniInLobby(const std::string& tag) const;
  bool placeFurniInLobby(const std::string& tag, int x, int y);
  bool removeFurniFromLobby(const std::string& tag, int x, int y);
  bool hasBonusFurniture(const std::string& station, const std::string& ingredient) const;
  void recordMinigamePlayed(int whichGameIndex);
  void earnMinigameFurniture(const std::string& whichTag, int whichGameIndex = -1);
  void earnMinigameTips(int amount);
  void earnMinigameTickets(int amount);
  bool hasBadge(int whichBadge) const;
  void earnBadge(int whichBadge, const std::string& labelForTracking = "", int rewardMoney = 0,
                 int rewardTickets = 0);
  int getTotalBadgesEarned() const;
  int getStatCustomersUnlocked() const;
  int getStatCustomersBronze() const;
  int getStatCustomersSilver() const;
  int getStatCustomersGold() const;
  int getStatUpgradesUnlocked() const;

  // ---- developer presets ----
  void checkForCheats(const std::string& playerName);

  // ---- constants ----
  static constexpr int initialCustomers = 6;
  static constexpr int closerCustomers = 7;
  static constexpr int fillerCustomers = 5;
  static constexpr int spacedCustomers = 4;
  static constexpr int initialToppings = 10;
  static constexpr int totalBonuses = 18;
  static constexpr int numberOfMinigames = 7;
  static constexpr int numberOfPurchases = 6;
  static constexpr int numberOfToppings = 18;
  static constexpr int numberOfBadges = 70;
  // Every tile of the lobby's wall (16 by 7) and floor (16 by 3) grids.
  static constexpr int maxLobbyPlacements = 16 * 7 + 16 * 3;
  static constexpr int rankMultiplier = 150;
  static constexpr int rankBaseNumber = 1000;
  static constexpr int baseWeeklyWage = 10000;
  static constexpr int wageIncreasePerRank = 500;
  static constexpr int ribbonDaysActive = 3;
  static constexpr int vantuReturnsOnDay = 100;
  static constexpr int maxNameLength = 16;
  static const std::array<const char*, 54> rankTitles;
  static const std::array<const char*, numberOfToppings> toppingIndexes;
  static const std::array<const char*, numberOfToppings> toppingNames;

  // ---- the record ----
  int whichSlot = 0;
  std::string saveSlotPrefix = "zirarovezeva_";
  std::string saveSlotVersion = "1.0";
  std::string myName = "Anonymous";
  std::string whichCharacter = "dwight";
  std::string wearingHat = "visor";
  int myRank = 1;
  int totalScore = 0;
  int lastRankLimit = 0;
  int currentDay = 1;
  int lastRibbon = 0;
  int totalTips = 0;
  int totalTickets = 0;
  int totalMoneyEarned = 0;
  int totalTicketsEarned = 0;

  int todayScore = 0;
  int todayTips = 0;
  int todayTickets = 0;
  int todayWaitScore = 0;
  int todayGrillScore = 0;
  int todayBuildScore = 0;
  int todayDrinkScore = 0;
  int todayCustomers = 0;
  int todayMeterTopping = 0;
  int todayMeterDrink = 0;

  std::vector<CustomerRecord> customers;
  // Flag lists hold 1 for yes, 0 for no, as their stored form does.
  std::vector<int> toppingsUnlocked;
  std::vector<int> toppingsRevealed;
  std::vector<int> bonusUpgrades;
  std::vector<FurniInventoryRow> furniInventory;
  std::vector<LobbyPlacementRow> lobbyPlacement;
  int lobbyWallpaper = 1;
  int lobbyFlooring = 1;
  std::vector<int> medalsEarned;
  // The badge manager's tallies, in its own form.
  std::vector<double> medalProgress;
  std::vector<int> minigamesPlayed = std::vector<int>(numberOfMinigames, 0);
  std::vector<int> minigamePrizes = std::vector<int>(numberOfMinigames, 0);
  std::vector<int> purchases = std::vector<int>(numberOfPurchases, 0);

  bool playedALevel = false;
  // The last write of the slot failed (the file on disk keeps what it held).
  bool lastSaveFailed = false;
  // Told of every write of the slot that failed. The game goes on in memory
  // and what was lost reaches the slot with the next write that succeeds.
  std::function<void()> whenSaveFails;
  bool hasContinuedGame = false;

  bool hasVisitedUpgradeShop = false;
  bool hasVisitedBadgesScreen = false;
  bool hasVisitedFurniShop = false;
  bool hasVisitedLobbyEditor = false;
  bool hasPlacedFurniture = false;
  bool didShowParade = false;
  int seenFloatsInParade = 0;
  bool didClickTwitter = false;
  bool didClickFacebook = false;

  bool hasTrainedCups = false;
  bool hasTrainedBoost = false;
  bool hasTrainedCloser = false;
  bool hasTrainedCritic = false;
  bool hasTrainedRibbon = false;
  bool hasTrainedDecorate = false;
  bool hasTrainedInventory = false;
  bool hasTrainedPoster = false;
  bool hasTrainedFurni = false;
  bool hasTrainedPopup = false;
  bool hasTrainedToast = false;
  bool hasTrainedWaffle = false;
  bool hasTrainedWaffleDrag = false;
  bool hasTrainedMixable = false;
  bool hasTrainedDrinks = false;
  bool hasTrainedOrderDrinks = false;
  bool hasTrainedServeDrinks = false;
  bool hasTrainedMinigame = false;

 private:
  // The stored flags; a new slot is written with the first kind only, the
  // others reach the store with its first save.
  struct FlagKey {
    const char* key;
    bool UserData::* field;
    bool writtenAtCreation;
  };
  static const std::array<FlagKey, 26> kFlags;

  UserDataLinks links_;

  int customerTotal() const;
  const GameData* catalogue() const;
  ChallengeRecorder* badges() const;
  ServiceMetrics* services() const;
  static bool isSlotNumber(int slot);
  rt::LocalStore& storeForSlot(int slot) const;

  // Setting the record to a new game for the given slot, name and worker.
  void resetToNewGame(int slot, const std::string& name, const std::string& character);
  void readSlot(const rt::LocalStore& store);
  void readLobby(const rt::LocalStore& store);
  void writeCommonKeys(rt::LocalStore& store) const;
  int lobbyTileNumber(const std::string& prefix, std::optional<double> stored) const;
  void readCustomers(const rt::LocalStore& store);

  void unlockCustomerAndTopping(bool leveledUp = false, bool markAsRevealed = false);
  void unlockCustomer(int which, bool markAsRevealed);
  void unlockTopping(int position, bool markAsRevealed);
  int toppingPosition(const std::string& tag) const;
  void cheatLevelUp(int targetRank);
  void cheatPresetCustomers(bool allButLast, int seal, int stars);
  void cheatAllToppings();

  FurniInventoryRow* inventoryRow(const std::string& tag);
  const FurniInventoryRow* inventoryRow(const std::string& tag) const;
  void addToInventory(const std::string& tag);
};

}  // namespace varovaZadi
