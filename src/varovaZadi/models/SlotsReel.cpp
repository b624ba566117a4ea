/*
 * Moves a reel frame by frame: step() runs it until stop() fixes the chosen cell and the two ends
 * of the swing, which later steps play out until x rests exactly on that cell.
 */
#include "varovaZadi/models/SlotsReel.h"

namespace varovaZadi {

void SlotsReel::step(int cells) {
  if (running) {
    x = SlotsRules::runStep(x, speed, cells);
  } else if (bounceTimer <= SlotsRules::BOUNCE_FRAMES) {
    x = SlotsRules::settleX(bounceStart, bounceEnd, bounceTimer);
    ++bounceTimer;
  }
}

bool SlotsReel::stop(int cells) {
  if (!running) return false;
  running = false;
  chosen = SlotsRules::stopCell(x, cells);
  bounceTimer = 0;
  bounceStart = x;
  bounceEnd = SlotsRules::cellX(chosen);
  return true;
}

}  // namespace varovaZadi
