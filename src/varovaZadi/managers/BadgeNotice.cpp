/*
 * Builds a badge's notice clip, fills in its texts and moves it from a frame handler until it has
 * left the stage. The caller must keep the pointer that show returns: the clip's listeners hold
 * only weak ones, so dropping it ends the animation. step takes its phase from timer, press sets
 * timer to the end of the hold, and leave detaches the clip before it calls the finished callback.
 */
#include "varovaZadi/managers/BadgeNotice.h"

#include "api/utils/StringUtility.h"
#include "clips/badges/BadgeSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/data/Challenge.h"

namespace varovaZadi {

namespace {

void setText(const rt::ClipPtr& clip, const char* path, const std::string& text) {
  if (auto field = clip->find<rt::TextField>(path)) field->setText(text);
}

void setShown(const rt::ClipPtr& clip, const char* path, bool shown) {
  if (auto child = clip->find<rt::DisplayObject>(path)) child->setVisible(shown);
}

}  // namespace

std::shared_ptr<BadgeNotice> BadgeNotice::show(const Challenge& badge, int which, double x, Motion motion,
                                               const rt::ContainerPtr& layer, std::function<void()> finished) {
  registerBadgeSymbols(rt::SymbolLibrary::shared());
  std::shared_ptr<BadgeNotice> notice(new BadgeNotice(motion));
  notice->finished_ = std::move(finished);
  notice->clip = rt::SymbolLibrary::shared().createClip(BADGE_DROPDOWN);
  // Here the caller gets null and the finished callback never runs, so the caller has to move on
  // by itself.
  if (!notice->clip) return nullptr;
  notice->clip->setName(BADGE_DROPDOWN);
  notice->clip->setButtonMode(true);
  notice->clip->setMouseChildren(false);
  notice->clip->setX(x);
  notice->fill(badge, which);
  notice->startY = -motion.height;
  notice->clip->setY(notice->startY);
  if (layer) layer->addChild(notice->clip);
  std::weak_ptr<BadgeNotice> weak = notice;
  notice->clip->addEventListener(
      rt::events::kEnterFrame,
      [weak](rt::Event&) {
        if (auto self = weak.lock()) self->step();
      },
      notice.get());
  notice->clip->addEventListener(
      rt::events::kMouseDown,
      [weak](rt::Event&) {
        if (auto self = weak.lock()) self->press();
      },
      notice.get());
  return notice;
}

BadgeNotice::~BadgeNotice() {
  if (clip) clip->removeListenersOf(this);
}

void BadgeNotice::fill(const Challenge& badge, int which) {
  setText(clip, "panel.title_txt", badge.title);
  setText(clip, "panel.description_txt", badge.description);
  // The reward is held in hundredths of the dollars shown: 2500 becomes 25.
  setText(clip, "panel.reward_txt", "+ $" + api::StringUtility::addCommasToNumber(badge.rewardMoney / 100));
  const bool tickets = badge.tickets > 0;
  setText(clip, "panel.tickets_txt", tickets ? std::to_string(static_cast<int>(badge.tickets)) : "");
  setShown(clip, "panel.ticketicon", tickets);
  setShown(clip, "panel.graybox", false);
  setShown(clip, "panel.zibbopanel", false);
  // Frames count from 1 and badges from 0, so badge 0 shows frame 1.
  if (auto thumb = clip->find<rt::Clip>("panel.thumb")) thumb->gotoAndStop(which + 1);
}

void BadgeNotice::step() {
  if (gone_) return;
  const double y = clip->y();
  if (timer == 0) {
    // At speed 4 a clip at -48 moves to -36, then to -27. The steps shrink and would not land on 0
    // by themselves, hence the snap once d is 1 or less.
    const double d = 0 - y;
    clip->setY(y + d / motion_.speed);
    if (d <= 1) {
      clip->setY(0);
      timer = 1;
    }
  } else if (timer < motion_.holdFrames) {
    ++timer;
  } else {
    const double hidden = -motion_.height;
    const double d = hidden - y;
    clip->setY(y + d / motion_.speed);
    if (-d <= 1 || y <= hidden) leave();
  }
}

void BadgeNotice::press() {
  // The next step raises timer to holdFrames and the one after it starts the slide up, from
  // wherever the clip is, even if it was still sliding in.
  if (!gone_) timer = motion_.holdFrames - 1;
}

void BadgeNotice::leave() {
  // Set first, so that a step or a press arriving during the callback does nothing.
  gone_ = true;
  clip->removeListenersOf(this);
  clip->removeFromParent();
  if (finished_) {
    auto finished = std::move(finished_);
    finished();
  }
}

}  // namespace varovaZadi
