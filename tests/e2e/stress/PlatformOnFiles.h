#pragma once

#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Platform.h"

namespace stress {

// The test platform's fakes with the stores given in place of its own, so
// that the game's slots are files a test can damage, watch and kill writes
// of.
inline rt::Platform platformOnFiles(rt::TestPlatform& p, rt::StoreProvider& files) {
  return rt::Platform{p.clock,   p.timers,     p.random,  files,        p.sounds,
                      p.mixer,   p.links,      p.images,  p.analytics,  p.adverts,
                      p.achievements, p.leaderboards, p.store, p.photos, p.webViews};
}

}  // namespace stress
