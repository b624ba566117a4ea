/*
 * Drives the clock clip by looking up its named children on each call and keeping no state of its
 * own. hookUpMask has to run once for the wedge from drawPie to clip the disc; show then updates
 * hand, band and wedge together.
 */
#include "varovaZadi/models/CookClock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "varovaZadi/models/CookRules.h"

namespace varovaZadi {

void CookClock::hookUpMask(const rt::ClipPtr& clock) {
  if (!clock) return;
  auto color = clock->getChildByName("color");
  auto masker = clock->getChildByName("masker");
  if (!color || !masker) return;
  masker->setVisible(false);
  color->setMask(masker);
}

void CookClock::setHand(const rt::ClipPtr& clock, double handShare, int grayFrame) {
  if (!clock) return;
  if (auto hand = clock->getChildByName("clockhand")) hand->setRotation(std::clamp(handShare, 0.0, 1.0) * 360);
  if (auto gray = clock->child<rt::Clip>("gray")) gray->gotoAndStop(grayFrame);
}

void CookClock::drawPie(const rt::ClipPtr& clock, double pieShare) {
  if (!clock) return;
  auto color = clock->getChildByName("color");
  auto masker = clock->child<rt::Sprite>("masker");
  if (!color || !masker) return;
  const double d = color->width();
  const double c = d / 2;
  const double turn = std::clamp(pieShare, 0.0, 1.0) * 2 * std::numbers::pi;
  rt::Graphics& g = masker->graphics();
  g.clear();
  // The old wedge is already cleared, so a share of zero leaves an empty mask.
  if (turn <= 0) return;
  g.beginFill(0x000000);
  g.moveTo(c, c);
  g.lineTo(c, 0);
  constexpr int steps = 20;
  for (int i = 1; i <= steps; ++i) {
    const double a = turn * i / steps;
    // Sine for x and minus cosine for y start the arc at the top and run it clockwise: a quarter
    // share ends at (2c, c), the right edge.
    g.lineTo(c + c * std::sin(a), c - c * std::cos(a));
  }
  g.lineTo(c, c);
  g.endFill();
}

void CookClock::show(const rt::ClipPtr& clock, double share) {
  setHand(clock, share, CookRules::grayFrame(share));
  drawPie(clock, share);
}

}  // namespace varovaZadi
