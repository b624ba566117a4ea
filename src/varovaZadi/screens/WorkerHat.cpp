/*
 * Hangs a hat clip, chosen by the worker and the worn hat's tag, in the hair of that worker's
 * figure. setupHat takes the old hat off before it looks for the new place, so a failed setup
 * leaves no hat, and showView then does nothing.
 */
#include "varovaZadi/screens/WorkerHat.h"

#include "api/utils/Tracer.h"
#include "clips/hud/HudSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

using api::Tracer;

rt::ClipPtr WorkerHat::setupHat(const rt::DisplayObjectContainer& figures, const UserData& userData) {
  remove();
  const std::string& worker = userData.whichCharacter;
  const std::string kind = worker == "loretta" ? "female" : "male";
  auto hair = figures.find<rt::DisplayObjectContainer>(worker + ".hair");
  if (!hair) {
    Tracer::error("Worker hat: no " + worker + ".hair to put the hat on");
    return nullptr;
  }
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerHudSymbols(library);
  hatClipFront = library.createClip("newworkerhat_" + kind + "_" + userData.wearingHat);
  if (!hatClipFront) return nullptr;
  hair->addChild(hatClipFront);
  return hatClipFront;
}

void WorkerHat::showView(const std::string& label) {
  if (hatClipFront && hatClipFront->hasLabel(label)) hatClipFront->gotoAndStop(label);
}

// The parent test covers a hat that is no longer attached; the reference is dropped either way, so
// a second call does nothing.
void WorkerHat::remove() {
  if (hatClipFront && hatClipFront->parent()) hatClipFront->removeFromParent();
  hatClipFront.reset();
}

}  // namespace varovaZadi
