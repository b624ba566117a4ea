#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include "GameProcess.h"
#include "ScratchRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoad = fs::path(TOLVENNA_SCRIPTS_DIR) / "new_player_road.txt";

class ScriptedRun : public ScratchRun {};

// The road a new player takes, from a script of names only, twice: the
// second run repeats the first from the seed it printed, and leaves the same
// files and pictures, byte for byte.
TEST_F(ScriptedRun, TheNewPlayersRoadRepeatsExactlyFromItsSeed) {
  std::string road = GameProcess::read(kRoad);
  ASSERT_FALSE(road.empty()) << kRoad;
  // A picture from the middle of the intro, where most is drawn.
  const std::string marker = "wait-for <introMC>\n";
  const auto at = road.find(marker);
  ASSERT_NE(at, std::string::npos);
  road.insert(at + marker.size(), "wait 240\nscreenshot intro.png\n");
  const fs::path script = file("road.txt", road);

  std::string seed;
  for (const char* run : {"first", "second"}) {
    const fs::path scratch = dir / run;
    fs::create_directories(scratch / "data");
    std::vector<std::string> args{"--headless", "--strict", "--script", script.string(), "--data-dir",
                                  (scratch / "data").string(), "--screenshot", (scratch / "end.png").string()};
    if (!seed.empty()) args.insert(args.end(), {"--seed", seed});
    // The script's own screenshot lands in the folder it runs from.
    const fs::path cwd = fs::current_path();
    fs::current_path(scratch);
    const auto result = GameProcess::run(args, scratch);
    fs::current_path(cwd);
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err.find("Warning"), std::string::npos) << result.err;
    if (seed.empty()) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(result.err, m, std::regex("random seed (\\d+)"))) << result.err;
      seed = m[1];
    }
  }
  const auto first = contents(dir / "first" / "data");
  EXPECT_TRUE(first.count("zirarovezeva_2.json"));
  EXPECT_EQ(first, contents(dir / "second" / "data"));
  for (const char* picture : {"intro.png", "end.png"}) {
    const std::string a = GameProcess::read(dir / "first" / picture);
    EXPECT_GT(a.size(), 1000u) << picture;
    EXPECT_TRUE(a == GameProcess::read(dir / "second" / picture)) << picture << " differs";
  }
}

// The same road played live, one step at a time with a pause in the middle,
// leaves the same files and the same picture as played from a file, and each
// step is answered in order with the tick it finished on.
TEST_F(ScriptedRun, ALiveRunLeavesWhatTheSameStepsFromAFileLeave) {
  const std::string road = GameProcess::read(kRoad) + "screenshot end.png\n";
  const fs::path script = file("road.txt", road);
  const fs::path cwd = fs::current_path();
  auto args = [&](const std::string& run, const std::string& steps) {
    fs::create_directories(dir / run / "data");
    return std::vector<std::string>{"--headless", "--strict", "--seed",   "7",
                                    "--script",   steps,      "--data-dir", (dir / run / "data").string()};
  };
  fs::create_directories(dir / "file");
  fs::current_path(dir / "file");
  const auto fromFile = GameProcess::run(args("file", script.string()), dir / "file");
  ASSERT_EQ(fromFile.code, 0) << fromFile.err;

  fs::create_directories(dir / "live");
  fs::current_path(dir / "live");
  GameProcess::Live live(args("live", "-"), dir / "live");
  std::istringstream lines(road);
  int lineNo = 0, lastTick = -1;
  for (std::string line; std::getline(lines, line);) {
    ++lineNo;
    const std::string code = line.substr(0, line.find('#'));
    if (code.find_first_not_of(" \t") == std::string::npos) {
      ASSERT_TRUE(live.say(line));  // blank lines and comments are counted, not answered
      continue;
    }
    if (lineNo == 10) std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a slow bot changes nothing
    const auto reply = nlohmann::json::parse(live.ask(line), nullptr, false);
    ASSERT_FALSE(reply.is_discarded()) << line;
    EXPECT_EQ(reply["line"], lineNo) << line << ": " << reply;
    EXPECT_EQ(reply.value("ok", false), true) << line << ": " << reply;
    EXPECT_GE(reply["tick"].get<int>(), lastTick) << line;
    lastTick = reply["tick"];
  }
  const auto ended = live.finish();
  fs::current_path(cwd);
  ASSERT_EQ(ended.code, 0) << ended.err;
  EXPECT_EQ(contents(dir / "file" / "data"), contents(dir / "live" / "data"));
  const std::string picture = GameProcess::read(dir / "file" / "end.png");
  EXPECT_GT(picture.size(), 1000u);
  EXPECT_TRUE(picture == GameProcess::read(dir / "live" / "end.png")) << "the pictures differ";
}

TEST_F(ScriptedRun, ANameSeveralObjectsShareFailsAndListsThem) {
  const fs::path script = file("s.txt", "click-on play_btn\nwait-for new_btn\n");
  const auto result = GameProcess::run({"--headless", "--script", script.string(), "--data-dir", dir.string()}, dir);
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.err.find("script line 2"), std::string::npos) << result.err;
  for (const char* candidate : {"slot1MC.new_btn", "slot2MC.new_btn", "slot3MC.new_btn"}) {
    EXPECT_NE(result.err.find(candidate), std::string::npos) << candidate << "\n" << result.err;
  }
  EXPECT_NE(result.err.find("the shown display tree at the failure"), std::string::npos);
}

// Nothing outside the game starts in a headless run, even with an opener at hand.
TEST_F(ScriptedRun, TheMoreGamesLinkIsLoggedAndNotOpened) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const fs::path launched = dir / "launched";
  file("bin/xdg-open", "#!/bin/sh\n: > '" + launched.string() + "'\n");
  ::chmod((bin / "xdg-open").c_str(), 0700);
  const fs::path script = file("s.txt", "wait-for moregames_btn\nclick-on moregames_btn\nwait 5\n");
  const char* path = std::getenv("PATH");
  const auto result = GameProcess::run({"--headless", "--trace", "--script", script.string(), "--data-dir", dir.string()},
                                       dir, {{"PATH", bin.string() + ":" + (path ? path : "")}});
  ASSERT_EQ(result.code, 0) << result.err;
  EXPECT_TRUE(std::regex_search(result.err, std::regex("Link request, not opened in a run without a window: https?://")))
      << result.err;
  EXPECT_FALSE(fs::exists(launched));
  EXPECT_NE(result.out.find("sound buttonclick.wav"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("line 2: click-on moregames_btn"), std::string::npos) << result.out;
}

TEST_F(ScriptedRun, HelpAndBadCommandLinesStopBeforeAnythingStarts) {
  auto help = GameProcess::run({"--help"}, dir);
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("usage: tolvenna"), std::string::npos);
  EXPECT_NE(help.out.find("--seed N"), std::string::npos);
  EXPECT_EQ(help.err.find("random seed"), std::string::npos) << help.err;  // no platform was made
  const std::vector<std::vector<std::string>> bad = {
      {"--headless", "--screenshot", "--headless"},
      {"--headless", "--script", dir.string()},
      {"--headless", "--script", "/dev/zero"},  // an endless stream
  };
  for (const auto& args : bad) {
    const auto result = GameProcess::run(args, dir);
    EXPECT_EQ(result.code, 2) << args[2];
    EXPECT_FALSE(result.err.empty());
  }
  EXPECT_EQ(fs::exists(dir / "--headless"), false);
}

// What the title screen costs at the size of a large window.
TEST_F(ScriptedRun, StatsMeasureTheTitleAtFullHd) {
  const fs::path stats = dir / "stats.json";
  const auto result = GameProcess::run(
      {"--headless", "--frames", "20", "--size", "1920x1080", "--stats", stats.string(), "--data-dir", dir.string()},
      dir);
  ASSERT_EQ(result.code, 0) << result.err;
  const auto report = nlohmann::json::parse(GameProcess::read(stats), nullptr, false);
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["frames"], 20);
  EXPECT_EQ(report["size"]["width"], 1920);
  EXPECT_GT(report["renderMs"]["median"].get<double>(), 0);
  EXPECT_GT(report["firstFrameMs"].get<double>(), 0);
  EXPECT_GT(report["peakResidentMB"].get<double>(), 10);
}

}  // namespace
