/*
 * Draws the lobby backdrop into one bitmap, either on demand or ahead of time in small steps.
 * Repeated calls to prepare warm the parts and then draw the whole; createLobbyBackdropBitmap
 * copies that result if the look still matches and otherwise draws afresh. Pictures handed out are
 * given back through releasePicture.
 */
#include "varovaZadi/screens/CounterBackdrop.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PictureWarmer.h"
#include "varovaZadi/core/DayWarmup.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/screens/LobbyBackdrop.h"

namespace varovaZadi {

namespace {

constexpr int kWidth = 942;
constexpr int kHeight = 530;

rt::ClipPtr counterBackdropClip(const GameModule& game) { return makeLobbyBackdrop(game, "orderBackdropMC"); }

std::shared_ptr<rt::BitmapData> drawCounterBackdrop(rt::DisplayObject& backdrop) {
  auto pixels = std::make_shared<rt::BitmapData>(kWidth, kHeight, true, 0);
  pixels->draw(backdrop, {}, nullptr, true, rt::Rect{0, 0, kWidth, kHeight});
  return pixels;
}

}  // namespace

// Lives from the first prepare call until the backdrop is drawn, then is freed; only the pixels
// stay.
struct CounterBackdropAhead::Work {
  rt::ClipPtr backdrop;
  rt::PictureWarmer warmer;
};

CounterBackdropAhead::CounterBackdropAhead() = default;
CounterBackdropAhead::~CounterBackdropAhead() = default;

bool CounterBackdropAhead::prepare(GameModule& game, double milliseconds) {
  if (finished_) return false;
  if (!work_) {
    auto backdrop = counterBackdropClip(game);
    if (!backdrop) {
      // A failure also counts as finished, so later calls return at once instead of trying again.
      finished_ = true;
      return false;
    }
    work_ = std::make_unique<Work>();
    work_->backdrop = backdrop;
    work_->warmer.add(*backdrop, {}, kWidth, kHeight);
    // The look is noted when the work starts. If the player's choice differs later, readyFor
    // returns null and the picture is drawn anew.
    const LobbyLook look = lobbyLookOf(game);
    wallpaper_ = look.wallpaper;
    flooring_ = look.flooring;
    return true;
  }
  if (work_->warmer.step(milliseconds)) return true;
  // This final draw is done in one piece, whatever time was allowed.
  pixels_ = drawCounterBackdrop(*work_->backdrop);
  work_.reset();
  finished_ = true;
  return false;
}

const rt::BitmapData* CounterBackdropAhead::readyFor(int wallpaper, int flooring) const {
  return pixels_ && wallpaper == wallpaper_ && flooring == flooring_ ? pixels_.get() : nullptr;
}

std::shared_ptr<rt::Bitmap> createLobbyBackdropBitmap(GameModule& game) {
  const LobbyLook look = lobbyLookOf(game);
  if (const rt::BitmapData* ready =
          game.dayWarmup ? game.dayWarmup->counterBackdrop().readyFor(look.wallpaper, look.flooring) : nullptr) {
    // The pixels are copied because releasePicture disposes of a picture's bitmap data; sharing
    // them would destroy the prepared backdrop for the next screen.
    auto pixels = std::make_shared<rt::BitmapData>(ready->width(), ready->height(), true, 0);
    pixels->copyPixels(*ready, ready->rect(), {0, 0}, false);
    return std::make_shared<rt::Bitmap>(pixels, true);
  }
  auto backdrop = counterBackdropClip(game);
  if (!backdrop) return nullptr;
  return std::make_shared<rt::Bitmap>(drawCounterBackdrop(*backdrop), true);
}

std::shared_ptr<rt::Bitmap> addCounterBackdrop(GameModule& game, const std::shared_ptr<rt::DisplayObjectContainer>& holder,
                                               double y) {
  if (!holder) return nullptr;
  auto picture = createLobbyBackdropBitmap(game);
  if (!picture) return nullptr;
  // For a width of 942 this gives 320 - 471 = -151.
  picture->setPosition(320 - picture->bitmapData()->width() / 2.0, y);
  holder->addChild(picture);
  return picture;
}

void releasePicture(std::shared_ptr<rt::Bitmap>& picture) {
  if (!picture) return;
  picture->removeFromParent();
  if (picture->bitmapData()) picture->bitmapData()->dispose();
  picture.reset();
}

}  // namespace varovaZadi
