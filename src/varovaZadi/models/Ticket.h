#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/models/TrayTicket.h"

namespace varovaZadi {

// Stands in for the order ticket until the tickets are built: it keeps the
// lines dictated onto it and whether the dictation is over.
class Ticket : public TrayTicket {
 public:
  Ticket(int customer, int number) {
    customerType = customer;
    ticketNumber = number;
  }
  void drawTicketDetails(int index) { drawnLines.push_back(index); }
  void finishDrawingTicket() { isDrawingOrder = false; }
  void destroy() override {}

  // The cook clock of an ordered level (2, 4 or 6): the hand at the level,
  // the face shown from 12 o'clock to one eighth past it.
  static void drawTicketClock(const rt::ClipPtr& clock, int cookLevel) {
    if (!clock) return;
    auto color = clock->getChildByName("color");
    auto masker = clock->child<rt::Sprite>("masker");
    if (auto gray = clock->child<rt::Clip>("gray")) gray->gotoAndStop(cookLevel >= 6 ? 4 : cookLevel >= 4 ? 3 : 2);
    const double p = std::min(1.0, cookLevel / 8.0);
    if (auto hand = clock->getChildByName("clockhand")) hand->setRotation(p * 360);
    if (!color || !masker) return;
    masker->setVisible(false);
    color->setMask(masker);
    const double q = std::min(1.0, p + 1.0 / 8);
    const double c = color->width() / 2;
    rt::Graphics& g = masker->graphics();
    g.clear();
    g.lineStyle(1, 0x000000);
    g.beginFill(0x000000);
    g.moveTo(c, 0);
    g.lineTo(c, c);
    for (int i = 0; i <= 20; ++i) {
      const double a = q * 2 * std::numbers::pi * i / 20;
      g.lineTo(c + c * std::sin(a), c - c * std::cos(a));
    }
    g.lineTo(c, c);
    g.endFill();
  }

  bool isDrawingOrder = true;
  std::vector<int> drawnLines;
};

}  // namespace varovaZadi
