#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/QuarrowAPI.h"
#include "api/assets/SmartButton.h"
#include "runtime/display/Clip.h"

namespace api {

// The library's leaderboard panel: the first ten entries of a score table
// for four periods, with an optional name entry before a score is
// submitted. It asks the leaderboard client only while analytics are on;
// otherwise it says that leaderboards are not available.
class Scoreboard {
 public:
  static constexpr double largeScoreboardY = 47;
  static constexpr double smallScoreboardY = 75;
  static constexpr int scoresPerPage = 10;
  static constexpr const char* kNotAvailable = "Sorry, Leaderboards are not available for this game.";
  static constexpr const char* kGettingScores = "Getting High Scores...";

  Scoreboard(QuarrowAPI& api, std::string scoreTableName, std::function<void()> closeCallback = nullptr,
             bool submitScore = false, bool requireName = false, bool showPlace = false,
             std::string playerName = "Anonymous", double playerScore = 0);
  ~Scoreboard();
  Scoreboard(const Scoreboard&) = delete;
  Scoreboard& operator=(const Scoreboard&) = delete;

  void loadScores();
  void showScores(const std::string& whichMode = "today");
  void clickEnterNameOK();
  void closeScoreboard();
  // Takes the panel down, then calls the close callback; once.
  void destroy();

  const std::shared_ptr<rt::Clip>& panel() const { return panel_; }
  const std::string& viewingMode() const { return viewingMode_; }
  const std::string& playerName() const { return playerName_; }

 private:
  using Entries = std::vector<QuarrowAPI::ScoreEntry>;
  void showMessage(const std::string& text, bool spinner);
  void submit();
  void fetch(const std::string& period);
  Entries* listFor(const std::string& mode);
  void fillRow(const std::string& rowPath, const std::string& place, const std::string& name, double points);

  QuarrowAPI& api_;
  std::string scoreTableName_;
  std::function<void()> closeCallback_;
  bool submittingScore_;
  bool requireName_;
  bool showPlace_;
  std::string playerName_;
  double playerScore_;
  std::string askingWhichMode_ = "today";
  std::string viewingMode_ = "today";
  Entries todayScores_, weeklyScores_, monthlyScores_, alltimeScores_;
  double totals_[4] = {0, 0, 0, 0};
  std::shared_ptr<rt::Clip> panel_;
  SmartButtonPtr submitButton_;
  // Shared with pending fetches, which find it false once the board is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool destroyed_ = false;
};

}  // namespace api
