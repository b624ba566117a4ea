#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "ScratchRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A program outside the game that plays it live, as a player would: it
// sends one step, reads the answer, looks at what is on the stage and
// decides. It knows the game by the names of what it sees and by what the
// tutorial's card says, never by the game's code, and it never replays.
// Every step it sent is kept, to be played again from a file.
class LiveBot {
 public:
  LiveBot(const std::vector<std::string>& args, const fs::path& scratch) : live_(args, scratch) {}

  // One step, which must succeed (a failing step ends the run).
  json step(const std::string& line) {
    sent_.push_back(line);
    const std::string text = live_.ask(line);
    json reply = json::parse(text, nullptr, false);
    if (reply.is_discarded() || !reply.value("ok", false)) {
      ADD_FAILURE() << line << " -> " << text.substr(0, 400);
      failed_ = true;
    }
    return reply;
  }
  bool failed() const { return failed_; }
  json tree() { return failed_ ? json::object() : step("dump")["dump"]; }
  const std::vector<std::string>& sent() const { return sent_; }
  GameProcess::Result finish() { return live_.finish(); }

  // ---- Reading the tree ----
  // A text field of a node, empty when it has none.
  static std::string text(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
  }
  static void walk(const json& node, const std::function<void(const json&)>& visit) {
    visit(node);
    if (node.contains("children")) {
      for (const json& child : node["children"]) walk(child, visit);
    }
  }
  // The names of the shown objects that start with `prefix` ("patty").
  static std::set<std::string> named(const json& tree, const std::string& prefix) {
    std::set<std::string> out;
    walk(tree, [&](const json& n) {
      const std::string name = text(n, "name");
      if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() &&
          std::isdigit(static_cast<unsigned char>(name[prefix.size()]))) {
        out.insert(name);
      }
    });
    return out;
  }
  static const json* byPath(const json& tree, const std::string& suffix) {
    const json* found = nullptr;
    walk(tree, [&](const json& n) {
      const std::string path = text(n, "path");
      if (!found && path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
        found = &n;
      }
    });
    return found;
  }

  // ---- Playing ----
  // The order dictated onto a new ticket, read line by line as it is
  // written: each line shows its topping, and a patty's line its cook level.
  std::vector<std::pair<std::string, int>> watchDictation(const std::string& ticket) {
    std::map<int, std::pair<std::string, int>> lines;
    for (int look = 0; look < 200 && !failed_; ++look) {
      const json now = tree();
      bool writing = false;
      walk(now, [&](const json& n) {
        const std::string path = text(n, "path");
        const std::string name = text(n, "name");
        if (path.find(ticket + ".topping") == std::string::npos || name.rfind("topping", 0) != 0) return;
        if (!n.value("visible", false)) return;
        writing = true;
        const int index = std::stoi(name.substr(7));
        int level = 0;
        if (const json* bar = byPath(n, ".clock.colorbar")) level = bar->value("frame", 0);
        if (!text(n, "label").empty()) lines[index] = {text(n, "label"), level};
      });
      if (!writing && !lines.empty()) break;
      step("wait 10");
    }
    std::vector<std::pair<std::string, int>> order;
    for (const auto& [index, line] : lines) order.push_back(line);
    return order;
  }

  void press(const std::string& path) {
    step("wait-for " + path + " enabled 900");
    step("click-on " + path);
  }
  void goTo(const std::string& station) {
    press(station + "_btn");
    step("wait-for " + station + " visible 300");
    step("wait-for hud.transition hidden 300");
  }
  // A new patty from the raw stack onto the grill slot; its name.
  std::string layPatty(int column, int row) {
    const auto before = named(tree(), "patty");
    step("wait-for rawstack enabled 900");
    // A slot's grease spot marks its top-left corner; the patty is let go
    // over the slot's middle.
    step("drag rawstack onto grease_" + std::to_string(row) + "_" + std::to_string(column) + " 57 40");
    const auto after = named(tree(), "patty");
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    if (added.size() != 1) {
      ADD_FAILURE() << "no new patty on the grill";
      failed_ = true;
      return "";
    }
    return added.front();
  }
  // A side is done when its picture reaches the cook level's shade.
  void cookSide(const std::string& patty, const std::string& side, int level) {
    step("wait-for " + patty + "." + side + " frame>=" + std::to_string(level + 1) + " 3000");
  }
  void flip(const std::string& patty) {
    // The first tap opens the patty's dial, the next one tosses it. A
    // patty takes a press only while it lies still.
    step("wait-for " + patty + " enabled 300");
    if (!byPath(tree(), "<pattyHudMC>")) {
      step("click-on " + patty);
      step("wait-for " + patty + " enabled 120");
    }
    step("click-on " + patty);
  }
  void toCookedStack(const std::string& patty) {
    step("wait-for " + patty + " enabled 300");
    step("drag " + patty + " onto grill.stackplate");
  }
  void onBurger(const std::string& tag, const std::string& patty, bool first) {
    static const std::set<std::string> sauces = {"ketchup", "mustard", "mayo", "bbq", "special"};
    const bool sauce = sauces.count(tag) > 0;
    const std::string control = tag == "patty" ? patty : "build." + tag + (sauce ? "_bottle" : "_btn");
    step("wait-for " + control + " enabled 300");
    step("drag " + control + " onto burgerholder.burger " + (first ? "0 8" : sauce ? "0 -110" : "0 -24"));
    step("wait-for burgerholder.burger at-rest 120");
    if (sauce) step("wait-for " + control + " at-rest 120");
  }

 private:
  GameProcess::Live live_;
  std::vector<std::string> sent_;
  bool failed_ = false;
};

class LiveTutorialBot : public ScratchRun {
 protected:
  std::vector<std::string> args(const std::string& run, const std::string& steps) {
    fs::create_directories(dir / run / "data");
    return {"--headless", "--strict", "--seed", "7", "--script", steps, "--data-dir", (dir / run / "data").string()};
  }
};

// The whole first day: a new slot, the tutorial's steps as its card asks,
// the second customer without help, and the day's tally. Then the same
// steps from a file leave the same save files.
TEST_F(LiveTutorialBot, AnOutsideProgramPlaysTheFirstDayLiveByWhatItSees) {
  fs::create_directories(dir / "live");
  LiveBot bot(args("live", "-"), dir / "live");
  const auto card = [&](int step) { bot.step("wait-for <trainingMC> frame=" + std::to_string(step) + " 3000"); };

  bot.step("wait-for play_btn enabled");
  bot.step("click-on play_btn");
  bot.step("wait-for <slotSelectMC>.slots stopped");
  bot.step("click-on slot1MC.new_btn");
  bot.step("wait-for <slotSelectMC>.character stopped");
  bot.step("click-on loretta_panel.select_btn");
  bot.step("wait-for <introMC>");
  bot.step("wait-for <introMC> hidden 900");
  bot.step("wait-for hud");
  ASSERT_FALSE(bot.failed());

  // 1 to 3: the stations, each pressable only when the card asks for it.
  card(1);
  const json first = bot.tree();
  const json* build = LiveBot::byPath(first, "hud.build_btn");
  ASSERT_TRUE(build);
  EXPECT_FALSE((*build)["enabled"].get<bool>()) << "the card asks for the grill";
  bot.goTo("grill");
  card(2);
  bot.goTo("build");
  card(3);
  bot.goTo("order");
  // 4 to 6: the first customer at the counter, and her order as it is written.
  card(4);
  bot.press("takeorder_btn");
  card(6);
  const auto dottie = bot.watchDictation("ticket1");
  ASSERT_FALSE(dottie.empty());
  // 7 to 9: the ticket up on the rail, to the grill, back on the hanger.
  card(7);
  bot.step("wait-for ticket1 enabled 900");
  bot.step("drag ticket1 onto ticketline_left");
  card(8);
  bot.goTo("grill");
  card(9);
  bot.step("wait-for ticket1 enabled 300");
  bot.step("drag ticket1 onto hanger");
  // 10 to 15: one patty, looked at, flipped and stacked as the card says.
  card(10);
  const std::string patty = bot.layPatty(1, 2);
  ASSERT_FALSE(patty.empty());
  card(11);
  bot.press(patty);
  card(13);
  bot.flip(patty);
  card(15);
  bot.toCookedStack(patty);
  // 16 to 23: the burger in the order read off the ticket, then the ticket
  // onto its tray.
  card(16);
  bot.goTo("build");
  for (size_t i = 0; i < dottie.size() && !bot.failed(); ++i) {
    card(17 + static_cast<int>(i));
    bot.onBurger(dottie[i].first, patty, i == 0);
  }
  card(23);
  bot.step("wait-for build.tray at-rest 300");
  bot.step("wait-for ticket1 enabled 300");
  bot.step("drag ticket1 onto build.tray.liner");
  // 24 and 25: the hand-over, back at the build station, then the lobby.
  card(25);
  bot.goTo("order");
  card(26);  // the last card says goodbye
  ASSERT_FALSE(bot.failed());

  // The second customer, with no card to help.
  bot.press("takeorder_btn");
  const auto second = bot.watchDictation("ticket2");
  ASSERT_FALSE(second.empty());
  bot.step("wait-for order visible 2000");
  bot.goTo("grill");
  std::vector<std::string> patties;
  std::vector<int> levels;
  for (const auto& [tag, level] : second) {
    if (tag == "patty") levels.push_back(level);
  }
  for (size_t i = 0; i < levels.size(); ++i) patties.push_back(bot.layPatty(static_cast<int>(i % 3), static_cast<int>(i / 3)));
  for (size_t i = 0; i < levels.size(); ++i) bot.cookSide(patties[i], "bottom", levels[i]);
  for (const std::string& p : patties) bot.flip(p);
  for (size_t i = 0; i < levels.size(); ++i) bot.cookSide(patties[i], "top", levels[i]);
  for (const std::string& p : patties) bot.toCookedStack(p);
  bot.goTo("build");
  size_t nextPatty = 0;
  for (size_t i = 0; i < second.size() && !bot.failed(); ++i) {
    const bool isPatty = second[i].first == "patty";
    bot.onBurger(second[i].first, isPatty ? patties[nextPatty++] : "", i == 0);
  }
  bot.step("wait-for build.tray at-rest 300");
  bot.step("wait-for ticket2 enabled 300");
  bot.step("drag ticket2 onto build.tray.liner");
  bot.step("wait-for <endOfDayMC> visible 3000");
  ASSERT_FALSE(bot.failed());
  const auto ended = bot.finish();
  ASSERT_EQ(ended.code, 0) << ended.err.substr(0, 2000);

  // The same steps from a file.
  std::ofstream steps(dir / "steps.txt");
  for (const std::string& line : bot.sent()) steps << line << "\n";
  steps.close();
  const auto fromFile = GameProcess::run(args("file", (dir / "steps.txt").string()), dir / "file");
  ASSERT_EQ(fromFile.code, 0) << fromFile.err.substr(0, 2000);
  const auto live = contents(dir / "live" / "data");
  EXPECT_FALSE(live.empty());
  EXPECT_EQ(live, contents(dir / "file" / "data"));
}

}  // namespace
