#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/stress/PlatformOnFiles.h"
#include "runtime/display/Clip.h"
#include "runtime/display/StagePath.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/StoreJson.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGameScreen.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers the program starts many times slower, so few kills
// land inside a write: fewer are made, and the plain build is the one that
// shows they reach the writes.
constexpr int kKills = 60;
constexpr bool kKillsMustReachWrites = false;
#else
constexpr int kKills = 200;
constexpr bool kKillsMustReachWrites = true;
#endif
constexpr int kLanes = 4;
// Kills of the writes that a forked child makes from a state played to in
// this process.
constexpr int kForkedKills = 100;
// Every this many runs the next start-up is the game's own; the others
// make the stores as it does, in this process.
constexpr int kRealStartUpEvery = 10;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

bool isTemporary(const std::string& name) { return name.find(".tmp-") != std::string::npos; }

// Temporary files created in the watched folder since the last call.
int temporariesCreated(int watch) {
  int created = 0;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* p = buffer; p < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(p);
      p += sizeof(inotify_event) + event->len;
      if (event->len > 0 && isTemporary(event->name)) ++created;
    }
  }
  return created;
}

int watchCreations(const fs::path& folder) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  inotify_add_watch(watch, folder.c_str(), IN_CREATE);
  return watch;
}

// What a killed run leaves must not outlast the next start-up: no temporary
// file stays, and none is empty.
void expectNothingLeft(const fs::path& folder, const std::string& where) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(isTemporary(name)) << where << ": " << name << " is left behind";
    EXPECT_GT(fs::file_size(entry.path()), 0u) << where << ": " << name << " is empty";
  }
}

// The stores' start-up on the folder, as the game makes them; whether it
// found a write that a kill cut short.
bool startUpFoundACutWrite(const fs::path& folder) {
  rt::CapturedDebugOutput log;
  rt::FileStoreProvider stores(folder);
  return log.contains("temporary store file");
}

// How a run forked from this process ended.
struct ForkedRun {
  bool killed = false;
  int writesBegun = 0;  // temporary files it created
};

// Runs `child` in a fork of this process, its output silenced and its
// result its exit status. With `killAfter`, the child is killed that long
// after it creates its first temporary file in `folder`.
ForkedRun forkAndKill(const fs::path& folder, std::optional<std::chrono::microseconds> killAfter,
                      const std::function<int()>& child, const std::string& where) {
  const int watch = watchCreations(folder);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    dup2(quiet, STDOUT_FILENO);
    _exit(child());
  }
  ForkedRun run;
  if (pid < 0) {
    ADD_FAILURE() << where << ": cannot fork";
    close(watch);
    return run;
  }
  auto killAt = Clock::time_point::max();
  const auto hung = Clock::now() + std::chrono::seconds(20);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) != pid) {
    const bool first = run.writesBegun == 0;
    run.writesBegun += temporariesCreated(watch);
    if (killAfter && first && run.writesBegun > 0) killAt = Clock::now() + *killAfter;
    if (Clock::now() >= hung && killAt == Clock::time_point::max()) {
      ADD_FAILURE() << where << ": the run hangs";
      killAt = Clock::now();
    }
    if (Clock::now() >= killAt) kill(pid, SIGKILL);
  }
  run.writesBegun += temporariesCreated(watch);
  close(watch);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(run.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << where << ": the run failed";
  return run;
}

// What a run does before it is killed: every line of it writes a slot or
// leads to a write.
struct Road {
  const char* name;
  const char* script;
};
const Road kRoads[] = {
    {"a new game over a slot that lists as empty",
     "wait-for play_btn\nclick-on play_btn\nwait-for slot2MC.new_btn\nwait-for <slotSelectMC>.slots stopped\n"
     "click-on slot2MC.new_btn\nwait-for loretta_panel.select_btn\nwait-for <slotSelectMC>.character stopped\n"
     "click-on loretta_panel.select_btn\nwait-for skip_btn enabled\nclick-on skip_btn\nwait-for hud\n"},
    {"purchases and a lobby edit",
     "wait-for play_btn\nclick-on play_btn\nwait-for slot1MC.select_btn\nwait-for <slotSelectMC>.slots stopped\n"
     "click-on slot1MC.select_btn\nwait-for btn_clickFurniShop enabled 900\nclick-on btn_clickFurniShop\n"
     "wait-for <furniShopMC>.panels stopped 120\n"
     "wait-for <furniShopMC>.panel1.purchase_btn enabled\nclick-on <furniShopMC>.panel1.purchase_btn\n"
     "wait-for <furniShopMC>.panel1.confirm.yes_btn enabled\nclick-on <furniShopMC>.panel1.confirm.yes_btn\n"
     "wait-for <furniShopMC>.panel2.purchase_btn enabled\nclick-on <furniShopMC>.panel2.purchase_btn\n"
     "wait-for <furniShopMC>.panel2.confirm.yes_btn enabled\nclick-on <furniShopMC>.panel2.confirm.yes_btn\n"
     "wait-for btn_clickBackToGame enabled\nclick-on btn_clickBackToGame\n"
     "wait-for btn_clickEditLobby enabled 300\nclick-on btn_clickEditLobby\n"
     "wait-for backtogame_btn enabled 300\nclick-on backtogame_btn\nwait-for btn_clickContinue enabled 300\n"},
};

pid_t spawnGame(const std::vector<std::string>& args) {
  std::vector<std::string> argv{TOLVENNA_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argp;
  for (auto& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// One folder of slots and the run of the game on it, killed when its plan says.
struct Lane {
  fs::path folder;
  int watch = -1;  // inotify descriptor, told of each file the run creates
  pid_t pid = 0;
  const Road* road = nullptr;
  // Killed after this many temporary files were created, plus a moment;
  // or, with none, at a moment of the run.
  int killAtWrite = 0;
  int writesSeen = 0;
  Clock::time_point killAt = Clock::time_point::max();
  bool killed = false;
  std::array<std::string, 3> before;  // each slot as the run found it ("" when absent)
};

class KilledWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tolvenna-killed-" + std::to_string(getpid()));
    fs::remove_all(root);
    const std::string day2 = readFile(fs::path(TOLVENNA_SLOT_FIXTURES) / "slot-day-two.json");
    ASSERT_FALSE(day2.empty());
    // Slot 1 plays on; slot 2 lists as empty but holds progress, and a
    // value the reader cannot take, which a new game must keep.
    seeds[0] = day2;
    seeds[1] = "{\"rank\": 0, \"tips\": 90000, \"lobby\": [[\"poster_bacon\", 1, 1], {\"x\": 1}]}\n";
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(root);
  }

  void seed(Lane& lane) {
    fs::remove_all(lane.folder);
    fs::create_directories(lane.folder);
    for (size_t slot = 0; slot < lane.before.size(); ++slot) {
      lane.before[slot] = seeds[slot];
      if (!seeds[slot].empty()) writeFile(slotFile(lane, slot), seeds[slot]);
    }
  }
  static fs::path slotFile(const Lane& lane, size_t slot) {
    return lane.folder / ("zirarovezeva_" + std::to_string(slot + 1) + ".json");
  }

  void start(Lane& lane, std::mt19937_64& rng) {
    seed(lane);
    lane.road = &kRoads[rng() % std::size(kRoads)];
    const fs::path script = lane.folder.parent_path() / (lane.folder.filename().string() + ".txt");
    writeFile(script, lane.road->script);
    if (lane.watch >= 0) close(lane.watch);
    lane.watch = watchCreations(lane.folder);
    lane.writesSeen = 0;
    lane.killed = false;
    lane.killAt = Clock::time_point::max();
    // Most kills fall inside a write, at any of them; some at any moment.
    lane.killAtWrite = rng() % 4 == 0 ? 0 : 1 + static_cast<int>(rng() % 4);
    const auto now = Clock::now();
    if (lane.killAtWrite == 0) lane.killAt = now + std::chrono::microseconds(rng() % 800000);
    lane.pid = spawnGame({"--headless", "--script", script.string(), "--data-dir", lane.folder.string()});
    ASSERT_GT(lane.pid, 0);
  }

  // Reads what the run created; arms the kill once its write has begun.
  void watch(Lane& lane, std::mt19937_64& rng) {
    for (int created = temporariesCreated(lane.watch); created > 0; --created) {
      if (++lane.writesSeen == lane.killAtWrite) lane.killAt = Clock::now() + std::chrono::microseconds(rng() % 1500);
    }
    if (Clock::now() >= lane.killAt && !lane.killed) {
      kill(lane.pid, SIGKILL);
      lane.killed = true;
    }
  }

  // After the run: each slot as it was or whole and new, every copy whole.
  void expectSlotsWhole(const Lane& lane, const std::string& where) {
    for (size_t slot = 0; slot < lane.before.size(); ++slot) {
      const fs::path file = slotFile(lane, slot);
      std::error_code ec;
      if (!fs::exists(file, ec)) {
        EXPECT_EQ(lane.before[slot], "") << where << ": slot " << slot + 1 << " is gone";
        continue;
      }
      const std::string now = readFile(file);
      if (now == lane.before[slot]) continue;
      const rt::StoreText read = rt::storeFromText(now);
      EXPECT_EQ(read.error, "") << where << ": slot " << slot + 1 << " is damaged";
      EXPECT_TRUE(read.values.count("rank")) << where << ": slot " << slot + 1 << " lost its rank";
    }
    for (const auto& entry : fs::directory_iterator(lane.folder)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".replaced-") != std::string::npos) {
        EXPECT_EQ(readFile(entry.path()), seeds[1]) << where << ": the copy " << name << " is not the slot it kept";
      }
      EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << where << ": " << name;
    }
  }

  // The next start-up removes what the killed writes left; nothing empty
  // or temporary stays, and no slot is touched.
  void expectStartUpCleans(const Lane& lane, bool realGame, const std::string& where) {
    std::array<std::string, 3> slots;
    for (size_t slot = 0; slot < slots.size(); ++slot) slots[slot] = readFile(slotFile(lane, slot));
    if (realGame) {
      const pid_t pid = spawnGame({"--headless", "--frames", "1", "--data-dir", lane.folder.string()});
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << where << ": the start-up failed";
    } else if (startUpFoundACutWrite(lane.folder)) {
      ++cutShort;
    }
    expectNothingLeft(lane.folder, where);
    for (size_t slot = 0; slot < slots.size(); ++slot)
      EXPECT_EQ(readFile(slotFile(lane, slot)), slots[slot]) << where << ": the start-up changed slot " << slot + 1;
  }

  fs::path root;
  std::array<std::string, 3> seeds;
  int cutShort = 0;  // runs whose kill fell inside a write, as start-up found
};

TEST_F(KilledWrites, AKillDuringAnyWriteLeavesEverySlotOldOrNewAndStartUpCleansUp) {
  std::mt19937_64 rng(29);
  std::vector<Lane> lanes(kLanes);
  for (int i = 0; i < kLanes; ++i) lanes[static_cast<size_t>(i)].folder = root / ("lane" + std::to_string(i));
  int kills = 0, runs = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(150);
  while (kills < kKills && Clock::now() < deadline && !HasFailure()) {
    for (Lane& lane : lanes) {
      if (lane.pid == 0) {
        start(lane, rng);
        continue;
      }
      watch(lane, rng);
      int status = 0;
      if (waitpid(lane.pid, &status, WNOHANG) != lane.pid) continue;
      lane.pid = 0;
      const bool byKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      const std::string where = "run " + std::to_string(runs) + " (" + lane.road->name + ", " +
                                (byKill ? "killed after " + std::to_string(lane.writesSeen) + " writes begun"
                                        : "not killed") + ")";
      EXPECT_TRUE(byKill || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << where << ": the run failed";
      kills += byKill ? 1 : 0;
      expectSlotsWhole(lane, where);
      expectStartUpCleans(lane, ++runs % kRealStartUpEvery == 0, where);
      if (HasFailure()) ADD_FAILURE() << where << ": its folder is " << lane.folder;
    }
    poll(nullptr, 0, 1);
  }
  for (Lane& lane : lanes) {
    if (lane.pid > 0) {
      kill(lane.pid, SIGKILL);
      waitpid(lane.pid, nullptr, 0);
    }
    if (lane.watch >= 0) close(lane.watch);
  }
  EXPECT_GE(kills, kKills) << "in " << runs << " runs";
  // The kills must land inside writes often enough to prove anything. How
  // often depends on the machine's load: alone about a third do, under a
  // full parallel test run a tenth or fewer.
  if (kKillsMustReachWrites) {
    EXPECT_GE(cutShort, kKills / 40) << "of " << kills << " kills";
  }
  std::printf("%d kills in %d runs, %d of them inside a write\n", kills, runs, cutShort);
}

// The end of a day commits it: the tally writes the slot as it opens. A
// day is long to play, so it is played once, to its end, in this process;
// each run is a child forked from there, which opens the tally and is
// killed while the commit writes.
TEST_F(KilledWrites, AKillDuringTheEndOfDayCommitLeavesTheDayBeforeOrAfter) {
  const fs::path folder = root / "day";
  fs::create_directories(folder);
  testsupport::GameHarness h(640, 480, false);
  rt::FileStoreProvider files(folder);
  rt::Platform services = stress::platformOnFiles(h.platform, files);
  h.game = varovaZadi::GameModule::launch(h.headless.stage(), services);
  varovaZadi::UserData& user = *h.game->userData;
  user.createNewSlot(1, "Pim");
  h.game->removeSplashScreen();
  user.currentDay = 3;
  user.todayScore = 300;
  user.todayTips = 2500;
  user.todayCustomers = 4;
  user.saveData();
  const fs::path slot = folder / "zirarovezeva_1.json";
  const std::string before = readFile(slot);
  std::mt19937_64 rng(3);
  int kills = 0, cutShort = 0;
  for (int run = 0; kills < kForkedKills && run < 4 * kForkedKills && !HasFailure(); ++run) {
    writeFile(slot, before);
    const std::string where = "run " + std::to_string(run);
    const ForkedRun ended = forkAndKill(folder, std::chrono::microseconds(rng() % 1500), [&] {
      h.game->menuScreens->showScreen(varovaZadi::GameModule::END_OF_DAY);
      h.step(30);
      return h.open(varovaZadi::GameModule::END_OF_DAY) == 1 ? 0 : 1;
    }, where);
    kills += ended.killed ? 1 : 0;
    const std::string now = readFile(slot);
    if (now != before) {
      const rt::StoreText read = rt::storeFromText(now);
      EXPECT_EQ(read.error, "") << where;
      const auto day = read.values.find("day");
      ASSERT_NE(day, read.values.end()) << where;
      EXPECT_EQ(day->second.asNumber(), 4.0) << where << ": the slot holds neither the day before nor the one after";
    }
    cutShort += startUpFoundACutWrite(folder) ? 1 : 0;
    expectNothingLeft(folder, where);
  }
  EXPECT_GE(kills, kForkedKills);
  EXPECT_GT(cutShort, 0) << "no kill fell inside the commit";
  std::printf("%d commits killed, %d of them inside the write\n", kills, cutShort);
}

// The arcade writes its prize to the slot as the prize panel opens. The
// arcade is reached once, from a day's tally, and its game played to its
// end in this process; each run is a child forked from there, which opens
// the prize and is killed while it writes.
TEST_F(KilledWrites, AKillDuringThePrizeWriteLeavesThePrizeGrantedOrNotYet) {
  using varovaZadi::GameModule;
  constexpr size_t kPachinko = 0;  // the board's place in the week's games
  const fs::path folder = root / "prize";
  fs::create_directories(folder);
  testsupport::GameHarness h(1280, 720, false);
  rt::FileStoreProvider files(folder);
  rt::Platform services = stress::platformOnFiles(h.platform, files);
  h.game = GameModule::launch(h.headless.stage(), services);
  GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.currentDay = 6;  // the tally that leads to the pachinko board
  user.todayScore = 200;
  user.todayTips = 900;
  user.todayCustomers = 2;
  user.totalTickets = 1;
  user.saveData();
  const auto arcadeAt = [&](const char* label) {
    return game.miniGameScreen && game.miniGameScreen->clip && game.miniGameScreen->clip->currentLabel() == label;
  };
  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return arcadeAt("waiting"); }, 900));
  ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return game.miniGameScreen->miniGame != nullptr; }, 400));
  const std::string board = rt::StagePath::of(*game.miniGameScreen->miniGame->clip);
  ASSERT_TRUE(h.driver().waitFor(board, "enabled", 300));
  h.step(20);
  h.driver().clickAt(h.driver().boundsOf(board)->centre());
  // The game has told its prize; the screen has not granted it yet.
  ASSERT_TRUE(h.stepUntil([&] { return !game.miniGameScreen->wonPrizeSKU.empty(); }, 1500));
  ASSERT_FALSE(arcadeAt("showprize"));
  const std::string sku = game.miniGameScreen->wonPrizeSKU;
  const int amount = game.miniGameScreen->wonPrizeAmount;
  const int tipsBefore = user.totalTips;
  const fs::path slot = folder / "zirarovezeva_1.json";
  const std::string before = readFile(slot);
  // Opens the prize; once it shows, the slot on disk must hold it with the
  // ticket spent and the play counted.
  const auto openPrize = [&] {
    if (!h.stepUntil([&] { return arcadeAt("showprize"); }, 400)) return 1;
    user.loadData(1);
    const bool won = sku == "tips" ? user.totalTips == tipsBefore + amount
                                   : user.alreadyOwnsFurniture(sku) && user.minigamePrizes[kPachinko] == 1;
    return won && user.totalTickets == 0 && user.minigamesPlayed[kPachinko] == 1 ? 0 : 1;
  };

  const ForkedRun whole = forkAndKill(folder, std::nullopt, openPrize, "the run not killed");
  const std::string after = readFile(slot);
  ASSERT_NE(after, before);
  ASSERT_EQ(whole.writesBegun, 1) << "the prize is one write";
  std::mt19937_64 rng(5);
  int kills = 0, cutShort = 0;
  for (int run = 0; kills < kForkedKills && run < 4 * kForkedKills && !HasFailure(); ++run) {
    writeFile(slot, before);
    const std::string where = "run " + std::to_string(run);
    kills += forkAndKill(folder, std::chrono::microseconds(rng() % 1500), openPrize, where).killed ? 1 : 0;
    const std::string now = readFile(slot);
    EXPECT_TRUE(now == before || now == after) << where << ": the slot holds neither the prize nor the day before it";
    cutShort += startUpFoundACutWrite(folder) ? 1 : 0;
    expectNothingLeft(folder, where);
  }
  EXPECT_GE(kills, kForkedKills);
  EXPECT_GT(cutShort, 0) << "no kill fell inside the prize write";
  std::printf("%d prize writes killed, %d of them inside the write\n", kills, cutShort);
}

}  // namespace
