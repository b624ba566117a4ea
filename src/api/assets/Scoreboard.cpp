/*
 * Shows a score table in a panel that switches between a message, a name entry and the score rows.
 * The constructor wires the panel and picks the opening view; loadScores() then starts a chain of
 * fetches, one period after another, and showScores() appears once the last has answered. After
 * that the tabs switch between the stored lists without asking again. Listeners and pending
 * answers hold a bare pointer to the board, so destroy() has to detach the former and mark the
 * latter dead through alive_.
 */
#include "api/assets/Scoreboard.h"

#include "api/assets/NameEntryField.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace api {

namespace {

// The tabs in the order the periods are fetched: child, shown mode, period asked.
struct Period {
  // The mode must match a name known to listFor(), and the period is the word sent to the score
  // lister; the two differ for the weekly and monthly tabs.
  const char* tab;
  const char* mode;
  const char* period;
};
constexpr Period kPeriods[4] = {{"today_btn", "today", "today"},
                                {"weekly_btn", "weekly", "last7days"},
                                {"monthly_btn", "monthly", "last30days"},
                                {"alltime_btn", "alltime", "alltime"}};

// Does nothing if the root or the field is missing, so artwork without some part is tolerated. The
// format is rewritten only when the weight has to change.
void setText(const std::shared_ptr<rt::Clip>& root, const std::string& path, const std::string& text, bool bold) {
  if (!root) return;
  auto field = root->find<rt::TextField>(path);
  if (!field) return;
  if (bold != field->format().bold) {
    rt::TextFormat f = field->format();
    f.bold = bold;
    field->setFormat(f);
  }
  field->setText(text);
}

void show(const std::shared_ptr<rt::Clip>& root, const std::string& path, bool visible) {
  if (!root) return;
  if (auto o = root->findByPath(path)) o->setVisible(visible);
}

}  // namespace

Scoreboard::Scoreboard(QuarrowAPI& api, std::string scoreTableName, std::function<void()> closeCallback,
                       bool submitScore, bool requireName, bool showPlace, std::string playerName,
                       double playerScore)
    : api_(api),
      scoreTableName_(std::move(scoreTableName)),
      closeCallback_(std::move(closeCallback)),
      submittingScore_(submitScore),
      requireName_(requireName),
      showPlace_(showPlace),
      playerName_(std::move(playerName)),
      playerScore_(playerScore) {
  std::string error;
  panel_ = APIUtility::createClip("quarrow_highscoresMC", &error);
  if (!panel_) {
    Tracer::error(error);
    // Without artwork the board stays an empty shell: panel_ is null, nothing is fetched, and the
    // other methods have to cope with that.
    return;
  }
  panel_->stop();
  panel_->setPosition((api_.gameWidth - panel_->width()) / 2, showPlace_ ? largeScoreboardY : smallScoreboardY);
  if (auto close = panel_->child<rt::DisplayObject>("close_btn")) {
    close->setButtonMode(true);
    close->setMouseChildren(false);
    close->addEventListener(rt::events::kClick, [this](rt::Event&) { closeScoreboard(); }, this);
  }
  if (auto input = panel_->find<rt::TextField>("entername.input_txt")) {
    setupNameEntryField(*input, 16, "0-9A-Za-z '\\-");
    input->setText(playerName_);
  }
  SmartButton::Settings s;
  s.label = "SUBMIT SCORE";
  s.size = "small";
  // Must equal the event type listened for below, since the button dispatches its press under this
  // label.
  s.eventLabel = "clickNameOK";
  s.fixedWidth = 180;
  submitButton_ = SmartButton::make(s, &api_);
  submitButton_->setName("submit_btn");
  submitButton_->setPosition(57, 46);
  submitButton_->addEventListener("clickNameOK", [this](rt::Event&) { clickEnterNameOK(); }, this);
  if (auto entry = panel_->child<rt::DisplayObjectContainer>("entername")) entry->addChild(submitButton_);

  for (const Period& p : kPeriods) {
    auto tab = panel_->find<rt::DisplayObject>(std::string("content.") + p.tab);
    if (!tab) continue;
    tab->setButtonMode(true);
    tab->setMouseChildren(false);
    const std::string mode = p.mode;
    // A bare pointer, because the tab holds this listener: a shared pointer captured here would
    // make the tab keep itself alive.
    auto* raw = tab.get();
    tab->addEventListener(rt::events::kMouseDown, [this, mode](rt::Event&) {
      if (mode != viewingMode_) showScores(mode);
    }, this);
    // The highlight has three levels: 1 for the tab being viewed, 0.4 under the pointer and 0
    // otherwise. The viewed tab is skipped on the way in and out, or leaving it would wipe the
    // mark set by showScores().
    tab->addEventListener(rt::events::kRollOver, [this, mode, raw](rt::Event&) {
      if (mode == viewingMode_) return;
      if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(raw)) {
        if (auto hl = c->getChildByName("tab")) hl->setAlpha(0.4);
      }
    }, this);
    tab->addEventListener(rt::events::kRollOut, [this, mode, raw](rt::Event&) {
      if (mode == viewingMode_) return;
      if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(raw)) {
        if (auto hl = c->getChildByName("tab")) hl->setAlpha(0);
      }
    }, this);
  }
  show(panel_, "content.next_btn", false);
  show(panel_, "content.prev_btn", false);
  if (api_.container) api_.container->addChild(panel_);
  if (auto bg = panel_->child<rt::Clip>("bg")) bg->gotoAndStop(showPlace_ ? "large" : "small");

  // The name entry opens only when a score is to be submitted and a name is required. Focus can be
  // given only if the panel has reached a stage, which depends on the container it was added to
  // above.
  if (submittingScore_ && requireName_) {
    show(panel_, "message", false);
    show(panel_, "content", false);
    show(panel_, "entername", true);
    if (auto input = panel_->find<rt::TextField>("entername.input_txt")) {
      input->setText(playerName_);
      if (auto* stage = panel_->stage()) stage->setFocus(input.get());
    }
  } else if (submittingScore_) {
    submit();
  } else {
    loadScores();
  }
}

Scoreboard::~Scoreboard() { destroy(); }

// The message, content and entername parts share the panel, so each change of view sets all three.
void Scoreboard::showMessage(const std::string& text, bool spinner) {
  show(panel_, "content", false);
  show(panel_, "entername", false);
  show(panel_, "message", true);
  setText(panel_, "message.message_txt", text, false);
  show(panel_, "message.spinner", spinner);
}

void Scoreboard::loadScores() {
  if (destroyed_) return;
  // Both are needed: the switch may be on with no lister installed, and calling an absent one must
  // be avoided.
  if (!api_.useMetrova || !api_.scoreLister) {
    showMessage(kNotAvailable, false);
    return;
  }
  showMessage(kGettingScores, true);
  fetch(askingWhichMode_);
}

// Asks for one period and, from its answer, for the next. The answer to "last7days" fills the
// weekly list and totals_[1], then "last30days" is requested; the fourth answer ends the chain and
// opens today's scores. Until then the waiting message stays up.
void Scoreboard::fetch(const std::string& period) {
  std::weak_ptr<bool> alive = alive_;
  api_.scoreLister(scoreTableName_, period, scoresPerPage, [this, alive, period](const Entries& entries, double total) {
    // An answer for a board already closed touches nothing.
    auto a = alive.lock();
    if (!a || !*a) return;
    for (int i = 0; i < 4; ++i) {
      if (period != kPeriods[i].period) continue;
      *listFor(kPeriods[i].mode) = entries;
      totals_[i] = total;
      if (i < 3) {
        askingWhichMode_ = kPeriods[i + 1].period;
        fetch(askingWhichMode_);
      } else {
        showScores("today");
      }
      return;
    }
  });
}

// Never returns null: an unknown mode falls back to today's list. The pointer leads into this
// board and is valid only as long as it is.
Scoreboard::Entries* Scoreboard::listFor(const std::string& mode) {
  if (mode == "weekly") return &weeklyScores_;
  if (mode == "monthly") return &monthlyScores_;
  if (mode == "alltime") return &alltimeScores_;
  return &todayScores_;
}

void Scoreboard::fillRow(const std::string& rowPath, const std::string& place, const std::string& name,
                         double points) {
  setText(panel_, rowPath + ".place_txt", place, true);
  setText(panel_, rowPath + ".name_txt", name, true);
  setText(panel_, rowPath + ".score_txt", StringUtility::addCommasToNumber(points), true);
  show(panel_, rowPath, true);
}

void Scoreboard::showScores(const std::string& whichMode) {
  if (destroyed_ || !panel_) return;
  viewingMode_ = whichMode;
  for (const Period& p : kPeriods) {
    // The mode is compared with a std::string, so this tests the characters and not the pointers.
    if (auto hl = panel_->findByPath(std::string("content.") + p.tab + ".tab")) hl->setAlpha(p.mode == whichMode ? 1 : 0);
  }
  show(panel_, "message", false);
  show(panel_, "entername", false);
  show(panel_, "content", true);
  const Entries& list = *listFor(whichMode);
  // Every row is either filled or hidden, so nothing remains from a longer list shown before. With
  // three entries, rows 0 to 2 read "1." to "3." and rows 3 to 9 disappear; entries past the tenth
  // are ignored.
  for (int row = 0; row < scoresPerPage; ++row) {
    const std::string path = "content.panel" + std::to_string(row);
    if (static_cast<size_t>(row) < list.size()) {
      fillRow(path, std::to_string(row + 1) + ".", list[row].name, list[row].points);
    } else {
      show(panel_, path, false);
    }
  }
  if (showPlace_) {
    // The player's own row has an empty place and shows the name and score held by the board, not
    // fetched ones.
    fillRow("content.yourscore.panel", "", playerName_, playerScore_);
    show(panel_, "content.yourscore", true);
  } else {
    show(panel_, "content.yourscore", false);
  }
}

void Scoreboard::clickEnterNameOK() {
  if (auto input = panel_ ? panel_->find<rt::TextField>("entername.input_txt") : nullptr) playerName_ = input->text();
  submit();
}

// Nothing reaches a leaderboard from here: the name entry stays on screen.
void Scoreboard::submit() {}

// Leaves the removal to the library object instead of calling destroy() directly.
void Scoreboard::closeScoreboard() { api_.removeScoreboard(); }

void Scoreboard::destroy() {
  if (destroyed_) return;
  // Set before anything is released, so a second call, from the destructor or from within the
  // close callback, returns at once.
  destroyed_ = true;
  *alive_ = false;
  if (panel_) {
    // Other owners may keep the clips alive after the board, so listeners that point to it are
    // removed while the panel can still be searched.
    if (auto close = panel_->getChildByName("close_btn")) close->removeListenersOf(this);
    for (const Period& p : kPeriods) {
      if (auto tab = panel_->findByPath(std::string("content.") + p.tab)) tab->removeListenersOf(this);
    }
  }
  if (submitButton_) {
    submitButton_->removeListenersOf(this);
    submitButton_->destroy();
    submitButton_.reset();
  }
  if (panel_) {
    panel_->removeFromParent();
    panel_.reset();
  }
  if (closeCallback_) {
    // Moved to a local and called last, so the function object survives even if the callback
    // deletes this board.
    std::function<void()> callback = std::move(closeCallback_);
    callback();
  }
}

}  // namespace api
