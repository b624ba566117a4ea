#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/stress/PlatformOnFiles.h"
#include "e2e/stress/SlotMutations.h"
#include "runtime/display/HeadlessStage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/StoreJson.h"
#include "support/DayBot.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/screens/IntroScreen.h"

namespace {

namespace fs = std::filesystem;
using stress::SlotMutations;
using varovaZadi::GameModule;
using varovaZadi::UserData;

// CI runs this many from a fixed seed; TOLVENNA_FUZZ_MUTATIONS and
// TOLVENNA_FUZZ_SEED run others, TOLVENNA_FUZZ_ONLY one of them again.
constexpr size_t kMutationsInCi = 2500;
constexpr uint64_t kSeedInCi = 29;
// Of these, every this many is also played in the whole game, from the
// title, and so is the first of each kind of damage.
constexpr size_t kPlayedEvery = 80;
#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers every step is many times slower: every seventh
// mutation is tried (the plain build tries them all), and a hang is judged
// by a longer wait.
constexpr size_t kStrideInCi = 7;
constexpr double kSlowestMs = 40000;
// Playing costs most there; the plain build plays every kind.
constexpr bool kPlayEachKind = false;
#else
constexpr size_t kStrideInCi = 1;
constexpr bool kPlayEachKind = true;
// A mutation that takes longer than this is as good as a hang.
constexpr double kSlowestMs = 5000;
#endif

size_t envNumber(const char* name, size_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? static_cast<size_t>(std::strtoull(v, nullptr, 10)) : fallback;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

const char* const kSlotFile = "zirarovezeva_1.json";

// The record as the data model promises it after any read: what it repairs,
// repaired. Empty when it holds, else the first thing wrong.
std::string recordFault(const UserData& u) {
  const auto within = [](double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; };
  if (!within(u.myRank, 1, 3000)) return "rank " + std::to_string(u.myRank);
  if (!within(u.currentDay, 1, 1e6)) return "day " + std::to_string(u.currentDay);
  for (int count : {u.totalScore, u.totalTips, u.totalTickets, u.totalMoneyEarned, u.totalTicketsEarned, u.lastRibbon,
                    u.seenFloatsInParade})
    if (count < 0) return "a negative count " + std::to_string(count);
  if (u.bonusUpgrades.size() != UserData::totalBonuses + 1) return "upgrades " + std::to_string(u.bonusUpgrades.size());
  if (u.toppingsUnlocked.size() != UserData::numberOfToppings || u.toppingsRevealed.size() != UserData::numberOfToppings)
    return "toppings";
  if (u.minigamesPlayed.size() != UserData::numberOfMinigames || u.minigamePrizes.size() != UserData::numberOfMinigames)
    return "mini-games";
  if (u.purchases.size() != UserData::numberOfPurchases) return "purchases";
  if (u.customers.empty()) return "no customers";
  if (u.lobbyPlacement.size() > UserData::maxLobbyPlacements) return "lobby " + std::to_string(u.lobbyPlacement.size());
  if (u.whichCharacter != "dwight" && u.whichCharacter != "loretta") return "worker";
  for (double p : u.medalProgress)
    if (!std::isfinite(p)) return "badge progress";
  return {};
}

// The slot folder after the mutation was opened, played and written again:
// the slot reads whole, and what the game could not use is set aside or
// kept byte for byte, never lost, never left half-written.
void expectSoundFolder(const fs::path& folder, const SlotMutations::Mutation& m, bool newGame,
                       const std::string& where) {
  const rt::StoreText asWritten = rt::storeFromText(m.text);
  const bool readable = asWritten.error.empty();
  const bool heldAnything = readable && (!asWritten.values.empty() || !asWritten.skipped.empty());
  int corrupt = 0, replaced = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == kSlotFile || name == "QualitySetting.json") continue;
    if (name.rfind(std::string(kSlotFile) + ".corrupt-", 0) == 0) {
      ++corrupt;
      EXPECT_EQ(readFile(entry.path()), m.text) << where << ": the set-aside file is not the file that was";
    } else if (name.rfind(std::string(kSlotFile) + ".replaced-", 0) == 0) {
      ++replaced;
      EXPECT_EQ(readFile(entry.path()), m.text) << where << ": the copy is not the file that was";
    } else {
      ADD_FAILURE() << where << ": left behind " << name;
    }
  }
  EXPECT_EQ(corrupt, readable ? 0 : 1) << where;
  EXPECT_EQ(replaced, newGame && heldAnything ? 1 : 0) << where;
  const rt::StoreText saved = rt::storeFromText(readFile(folder / kSlotFile));
  EXPECT_EQ(saved.error, "") << where;
  EXPECT_TRUE(saved.values.count("rank")) << where << ": the slot was not written";
}

// The game's models on slots kept in a folder, without a stage: how the
// slot screen and the day's set-up read a slot.
struct SlotModels {
  explicit SlotModels(const fs::path& folder) : stores(folder) { game.createModels(); }
  rt::ScriptedRandom random;
  rt::FileStoreProvider stores;
  GameModule game{stores, random};
  UserData& user() { return *game.userData; }
};

// The whole game on a headless stage, its slots files in a folder.
class PlayedGame {
 public:
  explicit PlayedGame(const fs::path& folder)
      : harness(640, 480, false),
        files(folder),
        services(stress::platformOnFiles(harness.platform, files)) {
    harness.game = GameModule::launch(harness.headless.stage(), services);
  }

  // From the title: opens slot 1 or, when it lists as empty, starts a new
  // game in it; then starts the day and plays its first minutes, taking
  // the orders of who comes. Whether it got as far as the day.
  bool openAndPlay(bool* newGame, std::string* why) {
    rt::StageDriver& driver = harness.driver();
    const auto fail = [&](const std::string& what) {
      *why = what;
      return false;
    };
    if (!driver.waitFor("play_btn", "enabled", 300) || !driver.click("play_btn")) return fail("no title");
    if (!driver.waitFor("slot1MC", "visible", 120)) return fail("no slot screen");
    harness.step(30);
    *newGame = !driver.expect("slot1MC.select_btn", "visible");
    if (*newGame) {
      if (!driver.click("slot1MC.new_btn") || !driver.waitFor("loretta_panel.select_btn", "enabled", 120) ||
          !driver.click("loretta_panel.select_btn"))
        return fail("no new game");
      if (!harness.stepUntil([&] { return harness.game->introScreen != nullptr; }, 120)) return fail("no intro");
      if (!driver.waitFor("skip_btn", "enabled", 120) || !driver.click("skip_btn")) return fail("no skip");
    } else if (!driver.click("slot1MC.select_btn")) {
      return fail("no load");
    }
    // A first day starts straight after the comic, any other from its panel.
    const auto dayRuns = [&] { return harness.game->controls && harness.game->controls->gameplayTimer > 0; };
    if (!harness.stepUntil([&] { return dayRuns() || harness.open(GameModule::START_DAY_PANEL) == 1; }, 2400))
      return fail("neither the day nor its panel");
    if (!dayRuns() && !harness.clickButton(GameModule::START_DAY_PANEL, "clickContinue")) return fail("no day panel");
    if (!harness.stepUntil(dayRuns, 1200)) return fail("the day did not start");
    // The first minutes: the orders of who comes (a first day's lesson may
    // hold them back), and the customers' wait.
    testsupport::DayBot bot(harness);
    for (int order = 0; order < 2; ++order) {
      if (!harness.stepUntil([&] { return !bot.takeOrderButton().empty(); }, 900)) break;
      if (!bot.takeOrder()) return fail("an order could not be taken");
    }
    harness.step(600);
    return true;
  }

  testsupport::GameHarness harness;
  rt::FileStoreProvider files;
  rt::Platform services;
};

TEST(HostileSaves, EveryDamagedSlotIsReadOrSetAsideAndPlaysOn) {
  const std::string fixture = readFile(fs::path(TOLVENNA_SLOT_FIXTURES) / "slot-day-two.json");
  ASSERT_FALSE(fixture.empty());
  const SlotMutations mutations(fixture, envNumber("TOLVENNA_FUZZ_SEED", kSeedInCi));
  const size_t count = std::max(mutations.systematicCount(), envNumber("TOLVENNA_FUZZ_MUTATIONS", kMutationsInCi));
  const size_t only = envNumber("TOLVENNA_FUZZ_ONLY", SIZE_MAX);
  // Thousands of synced writes: in memory where the system offers it.
  std::error_code ec;
  const fs::path scratch = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path root = scratch / ("tolvenna-hostile-" + std::to_string(getpid()));
  fs::remove_all(root);

  rt::CapturedDebugOutput log;
  size_t played = 0;
  std::set<std::string> kindsPlayed;
  const size_t stride = only == SIZE_MAX ? kStrideInCi : 1;
  for (size_t i = only == SIZE_MAX ? 0 : only; i < count && (only == SIZE_MAX || i == only); i += stride) {
    const SlotMutations::Mutation m = mutations.at(i);
    const std::string where = "mutation " + std::to_string(i) + " (" + m.name + ")";
    const bool newKind = kPlayEachKind && std::any_of(m.kinds.begin(), m.kinds.end(), [&](const std::string& kind) {
      return !kindsPlayed.count(kind);
    });
    const bool play = i % kPlayedEvery == kPlayedEvery - 1 || i == only || newKind;
    if (play) kindsPlayed.insert(m.kinds.begin(), m.kinds.end());
    const auto started = std::chrono::steady_clock::now();
    const fs::path folder = root / std::to_string(i);
    fs::create_directories(folder);
    writeFile(folder / kSlotFile, m.text);
    log.clear();

    bool newGame = false;
    if (play) {
      PlayedGame game(folder);
      std::string why;
      EXPECT_TRUE(game.openAndPlay(&newGame, &why)) << where << ": " << why;
      EXPECT_EQ(recordFault(*game.harness.game->userData), "") << where;
      game.harness.game->userData->saveData();
      ++played;
    } else {
      SlotModels game(folder);
      newGame = !game.user().loadLabelsForSlot(1);
      if (newGame) game.user().createNewSlot(1, "Fuzz", "loretta");
      else game.user().loadData(1);
      EXPECT_EQ(recordFault(game.user()), "") << where;
      game.user().saveData();
    }
    expectSoundFolder(folder, m, newGame, where);

    // What the game wrote, read again and written again, is what it wrote:
    // every repair is made once and for all.
    std::string written[2];
    for (std::string& text : written) {
      SlotModels again(folder);
      again.user().loadData(1);
      again.user().saveData();
      text = readFile(folder / kSlotFile);
    }
    EXPECT_EQ(written[0], written[1]) << where;

    for (const std::string& line : log.lines())
      EXPECT_LT(line.size(), 2000u) << where << ": a log line of " << line.size() << " bytes";
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(ms, kSlowestMs) << where;
    if (::testing::Test::HasFailure()) {
      // The slot that failed stays for a look; the run stops at the first.
      ADD_FAILURE() << where << " failed; its folder is " << folder << "; TOLVENNA_FUZZ_ONLY=" << i << " repeats it";
      return;
    }
    fs::remove_all(folder);
  }
  fs::remove_all(root);
  EXPECT_GT(played, 0u);
}

}  // namespace
