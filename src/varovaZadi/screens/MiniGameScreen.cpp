/*
 * Takes the player through a visit to the prize games, driven by the labels of one clip. The
 * buttons only note the choice and start the clip from another label; updateScreen() runs once a
 * frame, updates the running game, fades the music and then acts on the label the clip has
 * reached. A game hands its result to finishMiniGame(), which stores it, and the prize is granted
 * later, at "decideprize", after the game has been removed. From there the visit either offers the
 * same game again or fades out and sets up the next day.
 */
#include "varovaZadi/screens/MiniGameScreen.h"

#include <algorithm>
#include <exception>

#include "api/utils/Tracer.h"
#include "clips/minigames/MiniGameScreenSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

MiniGameScreen::MiniGameScreen(GameModule& game, const std::string& force)
    : gameObj(game), forceGame(force), listeners_(this) {
  setupScreen();
}

MiniGameScreen::~MiniGameScreen() { destroy(); }

int MiniGameScreen::indexOf(std::string_view type) {
  const auto games = possibleGames();
  const auto at = std::find_if(games.begin(), games.end(), [&](const GameRow& row) { return row.type == type; });
  return at == games.end() ? -1 : static_cast<int>(at - games.begin());
}

const MiniGameScreen::GameRow* MiniGameScreen::rowOf(std::string_view type) {
  const int at = indexOf(type);
  return at < 0 ? nullptr : &possibleGames()[static_cast<size_t>(at)];
}

void MiniGameScreen::setupScreen() {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerMiniGameScreenSymbols(library);
  clip = library.createClip(SYMBOL);
  if (!clip) return;
  clip->setName("miniGameScreen");
  clip->setPosition(320, 240);
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);

  UserData* user = gameObj.userData.get();
  if (!forceGame.empty()) {
    whichGame = forceGame;
  } else {
    const int day = user ? user->getDay() : 1;
    const auto games = possibleGames();
    // Day 9 gives row 2. Adding 7 keeps a negative day inside the table: -1 stays -1 after the
    // first remainder and ends as row 6.
    whichGame = std::string(games[static_cast<size_t>(((day % 7) + 7) % 7)].type);
  }
  if (auto logo = partOf<rt::Clip>(clip, "logo")) logo->gotoAndStop(whichGame);
  refreshTickets();
  listeners_.on(partOf(clip, "skip_btn"), rt::events::kMouseDown, [this] { clickSkip(); });
  listeners_.on(partOf(clip, "play_btn"), rt::events::kMouseDown, [this] { clickPlay(); });
  if (auto hud = partOf<rt::Clip>(clip, "hud")) hud->gotoAndPlay(2);
  if (auto title = partOf(clip, "hud.title_txt")) title->setVisible(false);
  if (auto stars = partOf(clip, "hud.stars")) stars->setVisible(false);
  clip->gotoAndPlay("intro");
  showHost("intro");

  // This comes after the intro has been started because it overrides it: with no user or no
  // tickets the clip, the logo and the host all switch, and the play button is hidden.
  if (!user || user->getTicketsTotal() <= 0) {
    if (auto logo = partOf<rt::Clip>(clip, "logo")) logo->gotoAndStop("notickets");
    clip->gotoAndPlay("notickets");
    showHost("lose");
    if (auto play = partOf(clip, "play_btn")) play->setVisible(false);
  }

  if (SoundManager* sound = gameObj.soundManager.get()) {
    sound->switchMusic("none");
    sound->playSound("minigame_theme");
    // Both loops run from the start, at the levels that belong to a musicVolume of 0. crossfade()
    // writes volumes only when musicVolume changes, so it would not correct other values while
    // that rests.
    minigameMusic = sound->playSound("minigame_music", true, 0);
    minigameFiller = sound->playSound("minigame_fill", true, 1);
  }
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);

  if (auto hint = partOf(clip, "trainingclip")) {
    const bool firstVisit = user && !user->hasTrainedMinigame;
    hint->setVisible(firstVisit);
    // Marked as soon as the hint is shown, not when it is dismissed, so a visit that is skipped
    // counts as well.
    if (firstVisit) user->hasTrainedMinigame = true;
  }
}

rt::ContainerPtr MiniGameScreen::gameHolder() { return partOf<rt::DisplayObjectContainer>(clip, "holder"); }

void MiniGameScreen::refreshTickets() {
  auto tickets = partOf<rt::TextField>(clip, "hud.count.tickets_txt");
  if (tickets && gameObj.userData) tickets->setText(std::to_string(gameObj.userData->getTicketsTotal()));
}

void MiniGameScreen::showHost(const std::string& label) {
  if (auto host = partOf<rt::Clip>(clip, "magnifo")) host->gotoAndPlay(label);
}

void MiniGameScreen::setTitle(const std::string& title) {
  auto field = partOf<rt::TextField>(clip, "hud.title_txt");
  if (!field) return;
  field->setVisible(true);
  field->setText(title);
}

void MiniGameScreen::setPrizesAlreadyWon(int amount, int total) {
  (void)total;
  auto stars = partOf(clip, "hud.stars");
  if (!stars) return;
  stars->setVisible(true);
  // An amount of 3 marks star0 to star2 as earned and the rest as unearned; 14 or more marks them
  // all.
  for (int i = 0; i < STARS; ++i) {
    if (auto star = partOf<rt::Clip>(clip, "hud.stars.star" + std::to_string(i))) {
      star->gotoAndStop(i < amount ? "earned" : "unearned");
    }
  }
}

void MiniGameScreen::finishMiniGame(const std::string& prizeSKU, int amount) {
  // Only the first report of a running game counts. miniGame is set once its maker has returned,
  // so a report made during construction is dropped. The game is not removed here, since the call
  // can come from inside its own updateScreen().
  if (!miniGame || gameReported_ || !clip) return;
  gameReported_ = true;
  wonPrizeSKU = prizeSKU;
  wonPrizeAmount = amount;
  if (gameObj.soundManager) gameObj.soundManager->playSound("applause.wav");
  clip->gotoAndPlay("finishgame");
  shouldPlayMusic = false;
}

void MiniGameScreen::clickPlay() {
  // Once the clip has left "waiting", further presses on either button do nothing, so the choice
  // stands until "decideplay" reads it.
  if (!clip || clip->currentLabel() != "waiting") return;
  clickedPlay = true;
  clip->gotoAndPlay("hidetitle");
  if (auto hint = partOf(clip, "trainingclip")) hint->setVisible(false);
}

void MiniGameScreen::clickSkip() {
  if (!clip || clip->currentLabel() != "waiting") return;
  clickedPlay = false;
  clip->gotoAndPlay("hidetitle");
  if (auto hint = partOf(clip, "trainingclip")) hint->setVisible(false);
}

void MiniGameScreen::startMiniGame() {
  wonPrizeSKU.clear();
  wonPrizeAmount = 0;
  // Has to be cleared for every round, or finishMiniGame() would ignore the report of a second
  // game in the same visit.
  gameReported_ = false;
  failingFrames_ = 0;
  loggedFailure_ = false;
  UserData* user = gameObj.userData.get();
  const int index = indexOf(whichGame);
  if (user) {
    user->useTicket(1);
    refreshTickets();
    user->recordMinigamePlayed(index);
  }
  rt::ContainerPtr holder = gameHolder();
  const GameRow* row = rowOf(whichGame);
  // A forced game is not checked against the table when it is chosen, so an unknown type ends up
  // here and pachinko is played in its place.
  if (!row) {
    Tracer::debug("WHAT GAME SHOULD I PLAY?! " + whichGame);
    row = rowOf(MiniGame::TYPE_PACHINKO);
  }
  if (gameMaker) {
    miniGame = gameMaker(*this, holder, row->type);
  } else {
    miniGame = row->make(*this, holder, row->type, row->title);
  }
  shouldPlayMusic = true;
}

void MiniGameScreen::removeMiniGame() {
  if (miniGame) {
    miniGame->destroy();
    miniGame.reset();
  }
  if (auto title = partOf(clip, "hud.title_txt")) title->setVisible(false);
  if (auto stars = partOf(clip, "hud.stars")) stars->setVisible(false);
}

void MiniGameScreen::startShowingPrize() {
  // Every call grants the stored prize, so this must run once a win. updateScreen() sees to that
  // by moving the clip off "decideprize" just before calling it.
  UserData* user = gameObj.userData.get();
  if (!user) return;
  const int index = indexOf(whichGame);
  const bool tips = wonPrizeSKU == "tips";
  const bool tickets = wonPrizeSKU == "tickets";
  if (tips) {
    user->earnMinigameTips(wonPrizeAmount);
  } else if (tickets) {
    user->earnMinigameTickets(wonPrizeAmount);
  } else {
    user->earnMinigameFurniture(wonPrizeSKU, index);
  }
  const bool furniture = !tips && !tickets;
  if (auto panel = partOf(clip, "prizepanel.tipspanel")) panel->setVisible(tips);
  if (auto panel = partOf(clip, "prizepanel.ticketpanel")) panel->setVisible(tickets);
  if (auto panel = partOf(clip, "prizepanel.furnipanel")) panel->setVisible(furniture);
  auto text = [&](const std::string& path, const std::string& words) {
    if (auto field = partOf<rt::TextField>(clip, "prizepanel." + path)) field->setText(words);
  };
  if (tips) {
    text("tipspanel.tips_txt", UserData::formatMoney(wonPrizeAmount));
  } else if (tickets) {
    text("ticketpanel.tickets_txt", std::to_string(wonPrizeAmount));
  } else {
    // A tag with no furniture data is still granted; the panel then shows the tag itself as the
    // title and leaves the other texts blank.
    const FurniData* item = gameObj.gameData ? gameObj.gameData->getFurniFromTag(wonPrizeSKU) : nullptr;
    text("furnipanel.title_txt", item ? item->title : wonPrizeSKU);
    text("furnipanel.info_txt", item ? item->description : "");
    text("furnipanel.effect_txt", item ? item->effect : "");
    // Read after the grant above, so the panel shows the count as it stands once the prize has
    // been handed over.
    text("furnipanel.own_txt", std::to_string(user->getFurniAmount(wonPrizeSKU, true)));
    if (auto thumb = partOf<rt::Clip>(clip, "prizepanel.furnipanel.thumb")) thumb->gotoAndStop(wonPrizeSKU);
  }
}

void MiniGameScreen::offerAgainOrLeave() {
  // whichGame is left as it is, so another round plays the same game for one more ticket.
  if (gameObj.userData && gameObj.userData->getTicketsTotal() > 0) {
    clip->gotoAndPlay("showtitle");
    showHost("intro");
  } else {
    clip->gotoAndPlay("fadeout");
  }
}

void MiniGameScreen::gameFailed(const std::string& what) {
  if (!loggedFailure_) {
    loggedFailure_ = true;
    Tracer::error("Error in the mini-game's update: " + what);
  }
  // updateScreen() sets this back to 0 after a good frame, so 29 failures, one success and 29 more
  // do not end the game. The error text is logged only for the first failure of a round.
  failingFrames_ += 1;
  if (failingFrames_ == FAILING_FRAMES_LIMIT && !gameReported_) {
    Tracer::error("The mini-game failed " + std::to_string(FAILING_FRAMES_LIMIT) +
                  " frames in a row: it ends with no prize.");
    finishMiniGame("", 0);
  }
}

void MiniGameScreen::crossfade() {
  const double before = musicVolume;
  // The two volumes always add up to 1: at 0.25 the game music plays at 0.25 and the filler at
  // 0.75. With steps of 0.05 a full fade takes about 20 frames, and the clamps stop rounding from
  // overshooting either end.
  if (shouldPlayMusic && musicVolume < 1) {
    musicVolume = std::min(1.0, musicVolume + MUSIC_VOLUME_SPEED);
  } else if (!shouldPlayMusic && musicVolume > 0) {
    musicVolume = std::max(0.0, musicVolume - MUSIC_VOLUME_SPEED);
  }
  if (musicVolume == before) return;
  if (minigameMusic) minigameMusic->setVolume(musicVolume);
  if (minigameFiller) minigameFiller->setVolume(1 - musicVolume);
}

void MiniGameScreen::updateScreen() {
  if (!clip || ended_) return;
  if (miniGame) {
    // An exception from the game is caught here, so the music and the clip's labels go on working
    // and the visit can still reach its end.
    try {
      miniGame->updateScreen();
      failingFrames_ = 0;
    } catch (const std::exception& error) {
      gameFailed(error.what());
    } catch (...) {
      gameFailed("unknown error");
    }
  }
  crossfade();
  // Read after the game's update, so a finish reported in this frame has already moved the clip.
  // The copy keeps the tests below on one label even though the branches restart the clip.
  const std::string label = clip->currentLabel();
  if (label == "waiting" && !didPlayApplause) {
    didPlayApplause = true;
    if (gameObj.soundManager) gameObj.soundManager->playSound("applause.wav");
  }
  if (label == "decideplay") {
    if (clickedPlay) {
      clip->gotoAndPlay("showgame");
      startMiniGame();
    } else {
      clip->gotoAndPlay("fadeout");
    }
  } else if (label == "decideprize") {
    // The game's own update has returned by now, so it can be deleted here. The stored prize
    // outlives it and is read next.
    removeMiniGame();
    refreshTickets();
    if (!wonPrizeSKU.empty()) {
      clip->gotoAndPlay("showprize");
      startShowingPrize();
    } else {
      offerAgainOrLeave();
    }
  } else if (label == "deciderepeat") {
    offerAgainOrLeave();
  } else if (label == "end") {
    // Set before setupGame() so that later frames stop at the top and the next day is set up only
    // once. No member of this screen is used after that call.
    ended_ = true;
    GameModule& game = gameObj;
    game.setupGame();
  }
}

void MiniGameScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The game goes first, while the clip and the host it refers to still exist. The sounds are
  // stopped before the check for a clip, so they end even when there is none.
  if (miniGame) {
    miniGame->destroy();
    miniGame.reset();
  }
  listeners_.clear();
  if (minigameMusic) minigameMusic->stop();
  if (minigameFiller) minigameFiller->stop();
  if (!clip) return;
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
