#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class LocalStore;
}

namespace varovaZadi {

class GameModule;
class ChallengeRecorder;
class ServiceMetrics;

// One row of the lobby-item inventory: every tag ever owned, with how many
// are in stock (owned, not placed) and how many stand in the lobby.
struct FurniInventoryRow {
  std::string tag;
  double inStock = 0;
  double placed = 0;
  bool operator==(const FurniInventoryRow&) const = default;
};

// One item standing in the lobby, at the lobby editor's grid position.
struct LobbyPlacementRow {
  std::string tag;
  double x = 0;
  double y = 0;
  bool operator==(const LobbyPlacementRow&) const = default;
};

// What the slot list shows of a stored slot.
struct SlotLabels {
  std::string name;
  double score = 0;
  double tips = 0;
  double rank = 1;
  double day = 1;
  std::string title;
};

// The player's progress in the open save slot, and the running totals of
// the day being played. Numbers are doubles holding whole values: cents,
// points, counts, day numbers. Per-customer lists are indexed by customer
// number (entry 0 stands for no customer).
class UserData {
 public:
  explicit UserData(GameModule& gameObj);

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
  void addToDailyScore(double wait, double grill, double build, double drink, double total,
                       double tips, double tickets = 0);
  void earnExtraDailyTicket(double amount = 1);
  void addToCustomersToday(int which);
  void recordCustomerVisit(int which);
  void clearScoresForToday();
  double getCurrentPercentQuality(double customersTodayTotal) const;
  double getTodayWaitingAverage() const;
  double getTodayGrillAverage() const;
  double getTodayBuildAverage() const;
  double getTodayDrinkAverage() const;
  double getTodayTotalAverage() const;
  bool hasDrinkStation() const { return false; }
  double saveScores();
  double getRank() const { return myRank; }
  double getDay() const { return currentDay; }
  double getTodayTotalScore() const { return todayScore; }
  double getTotalPoints(bool includeToday = false) const;
  double getPointsUntilNextRank(bool includeToday = false) const;
  std::string getRankTitle(double fromRank = -1) const;
  double getWeeklyWage() const;
  std::string getWeeklyWageText() const;
  bool isPayday() const;
  std::string getPaydayMessage(bool endOfDay = false) const;
  double getTipsToday() const { return todayTips; }
  std::string getTipsTodayText() const;
  double getTipsTotal(bool includeToday = false) const;
  std::string getTipsTotalText(bool includeToday = false) const;
  double getTicketsTotal(bool includeToday = false) const;
  void useTicket(double amount);
  double getMeterAward(const std::string& whichType) const;
  std::string getMeterAwardText(const std::string& whichType) const;
  void earnBlueRibbon();
  bool hasRibbon() const;
  double getCustomerStars(int which) const;
  double getCustomerSeal(int which) const;
  double getCustomerFirstDay(int which) const;
  double getCustomerTotalOrders(int which) const;
  void earnCustomerStar(int whichCustomer, double whichStar);
  void earnCustomerSeal(int whichCustomer, double whichSeal);
  bool alreadyEarnedCustomer(int which) const;

  // Points needed to hold a rank: 150 x (2 + 3 + ... + rank), 0 at rank 1.
  static double rankThreshold(double rank);
  // "$", whole dollars with thousands commas, ".", two digits of cents.
  static std::string formatMoney(double cents);

  // ---- unlocks and customer pools ----
  std::vector<int> getCustomerPool(int howmany, bool onlyIfServed = false);
  int getNewestCustomer() const;
  int getCloserCustomer() const;
  bool isEveryoneGold() const;
  bool readyToShowVantu() const { return false; }
  double getDaysUntilVantu() const;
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
  double getFurniAmount(const std::string& tag, bool includeAlreadyInLobby = false) const;
  std::vector<std::string> getFurniAvailable() const;
  bool alreadyOwnsFurniture(const std::string& tag) const;
  bool isFurniInLobby(const std::string& tag) const;
  bool placeFurniInLobby(const std::string& tag, double x, double y);
  bool removeFurniFromLobby(const std::string& tag, double x, double y);
  bool hasBonusFurniture(const std::string& station, const std::string& ingredient) const;
  void recordMinigamePlayed(int whichGameIndex);
  void earnMinigameFurniture(const std::string& whichTag, int whichGameIndex = -1);
  void earnMinigameTips(double amount);
  void earnMinigameTickets(double amount);
  bool hasBadge(int whichBadge) const;
  void earnBadge(int whichBadge, const std::string& labelForTracking = "", double rewardMoney = 0,
                 double rewardTickets = 0);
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
  static constexpr double rankMultiplier = 150;
  static constexpr double rankBaseNumber = 1000;
  static constexpr double baseWeeklyWage = 10000;
  static constexpr double wageIncreasePerRank = 500;
  static constexpr double ribbonDaysActive = 3;
  static constexpr double vantuReturnsOnDay = 100;
  static constexpr int maxNameLength = 16;
  static const std::array<const char*, 54> rankTitles;
  static const std::array<const char*, numberOfToppings> toppingIndexes;
  static const std::array<const char*, numberOfToppings> toppingNames;

  // ---- the record ----
  GameModule& gameObj;
  int whichSlot = 0;
  std::string saveSlotPrefix = "zirarovezeva_";
  std::string saveSlotVersion = "1.0";
  std::string myName = "Anonymous";
  std::string whichCharacter = "dwight";
  std::string wearingHat = "visor";
  double myRank = 1;
  double totalScore = 0;
  double lastRankLimit = 0;
  double currentDay = 1;
  double lastRibbon = 0;
  double totalTips = 0;
  double totalTickets = 0;
  double totalMoneyEarned = 0;
  double totalTicketsEarned = 0;

  double todayScore = 0;
  double todayTips = 0;
  double todayTickets = 0;
  double todayWaitScore = 0;
  double todayGrillScore = 0;
  double todayBuildScore = 0;
  double todayDrinkScore = 0;
  double todayCustomers = 0;
  double todayMeterTopping = 0;
  double todayMeterDrink = 0;

  std::vector<double> customersUnlocked;
  std::vector<double> customerStars;
  std::vector<double> customerSeals;
  std::vector<double> customerVisits;
  std::vector<double> customerFirstVisit;
  std::vector<double> toppingsUnlocked;
  std::vector<double> toppingsRevealed;
  std::vector<double> bonusUpgrades;
  std::vector<FurniInventoryRow> furniInventory;
  std::vector<LobbyPlacementRow> lobbyPlacement;
  double lobbyWallpaper = 1;
  double lobbyFlooring = 1;
  std::vector<double> medalsEarned;
  std::vector<double> medalProgress;
  std::vector<double> minigamesPlayed = std::vector<double>(numberOfMinigames, 0);
  std::vector<double> minigamePrizes = std::vector<double>(numberOfMinigames, 0);
  std::vector<double> purchases = std::vector<double>(numberOfPurchases, 0);

  bool playedALevel = false;
  bool hasContinuedGame = false;

  bool hasVisitedUpgradeShop = false;
  bool hasVisitedBadgesScreen = false;
  bool hasVisitedFurniShop = false;
  bool hasVisitedLobbyEditor = false;
  bool hasPlacedFurniture = false;
  bool didShowParade = false;
  double seenFloatsInParade = 0;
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

  int customerTotal() const;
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

  void unlockCustomerAndTopping(bool leveledUp = false, bool markAsRevealed = false);
  void unlockCustomer(int which, bool markAsRevealed);
  void unlockTopping(int position, bool markAsRevealed);
  int toppingPosition(const std::string& tag) const;
  void cheatLevelUp(double targetRank);
  void cheatPresetCustomers(bool allButLast, double seal, double stars);
  void cheatAllToppings();

  FurniInventoryRow* inventoryRow(const std::string& tag);
  const FurniInventoryRow* inventoryRow(const std::string& tag) const;
  void addToInventory(const std::string& tag);
};

}  // namespace varovaZadi
