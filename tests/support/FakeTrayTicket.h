#pragma once

#include <cmath>
#include <memory>

#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/TrayTicket.h"

namespace testsupport {

// An order ticket with only what the burger needs of one: dropped on the
// tray it glides into it as the real ticket does (half the way a frame,
// paused or not) and, at the end of its glide, is attached and sends the
// tray out. A ticket the tray will not take goes to the rail.
class FakeTrayTicket : public varovaZadi::TrayTicket {
 public:
  FakeTrayTicket(int number, int customer) {
    ticketNumber = number;
    customerType = customer;
    clip = std::make_shared<rt::Clip>();
    clip->graphics().beginFill(0xffffff);
    clip->graphics().drawRect(0, 0, 100, 140);
    clip->graphics().endFill();
  }
  ~FakeTrayTicket() override { clip->removeListenersOf(this); }

  // What the drop onto the tray does; false when the ticket went to the rail.
  bool dropOnTray(varovaZadi::Burger& burger, rt::Point stagePoint = {148, 328}) {
    if (!burger.reserveTray(this)) {
      onRail = true;
      return false;
    }
    burger.trayClip->addChild(clip);
    const rt::Point local = burger.trayClip->globalToLocal(stagePoint);
    clip->setPosition(local.x, local.y);
    burger_ = &burger;
    clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { glide(); }, this);
    return true;
  }
  void destroy() override {
    destroyed = true;
    clip->removeListenersOf(this);
    clip->removeFromParent();
  }

  bool onRail = false;
  bool destroyed = false;

 private:
  void glide() {
    const double dx = 43 - clip->x();
    const double dy = 18 - clip->y();
    const double ds = 0.3 - clip->scaleX();
    const bool there = std::abs(dx) <= 1 && std::abs(dy) <= 1;
    clip->setPosition(std::abs(dx) <= 1 ? 43 : clip->x() + dx / 2, std::abs(dy) <= 1 ? 18 : clip->y() + dy / 2);
    clip->setScale(std::abs(ds) <= 0.05 ? 0.3 : clip->scaleX() + ds / 2);
    if (!there) return;
    clip->setScale(0.3);
    clip->removeListenersOf(this);
    burger_->attachTicket(this);
    burger_->startDeliveringTray();
  }
  varovaZadi::Burger* burger_ = nullptr;
};

}  // namespace testsupport
