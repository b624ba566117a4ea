#include "runtime/render/RenderSystem.h"

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/TextEngine.h"
#include "runtime/render/PangoTextEngine.h"

namespace rt {

namespace {

// Every render system alive, oldest first. The newest one serves the display
// layer; when it goes, the one before it takes over again, so a short-lived
// system (a test's, a tool's) never leaves a longer-lived one without its
// text engine and bitmap hook.
std::vector<RenderSystem*>& liveSystems() {
  static std::vector<RenderSystem*> systems;
  return systems;
}

}  // namespace

void RenderSystem::install() {
  DisplayRenderer* renderer = renderer_.get();
  setTextEngine(engine_);
  setBitmapDrawHook([renderer](BitmapData& target, DisplayObject& source, const Matrix& matrix,
                               const ColorTransform* ct, bool smoothing, const std::optional<Rect>& clip) {
    renderer->renderInto(target, source, matrix, ct, smoothing, clip);
  });
}

std::unique_ptr<RenderSystem> RenderSystem::start(const std::string& fontDir, std::string* error) {
  // Pictures and bitmaps come and go by the megabyte as the cache evicts
  // and screens change. By default the allocator raises its threshold for
  // mapping blocks of their own to the largest freed so far, and then keeps
  // such blocks in its heap, where the gaps they leave hold the memory: a
  // fixed threshold gives each picture its own pages, returned when it goes.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  std::unique_ptr<RenderSystem> system(new RenderSystem());
  system->fonts_ = FontLibrary::load(fontDir, error);
  if (!system->fonts_) return nullptr;
  for (const char* face : {kTitleFace, kTextFace}) {
    if (!system->fonts_->provides(face)) {
      if (error) {
        *error = std::string("font \"") + face + "\" is missing from " + fontDir + " (it would be drawn as \"" +
                 system->fonts_->resolvedFamily(face) + "\")";
      }
      return nullptr;
    }
  }
  system->layouts_ = std::make_shared<TextLayoutCache>(*system->fonts_);
  system->renderer_ = std::make_unique<DisplayRenderer>(system->layouts_);
  system->engine_ = std::make_shared<PangoTextEngine>(system->layouts_);
  system->install();
  liveSystems().push_back(system.get());
  return system;
}

RenderSystem::~RenderSystem() {
  auto& live = liveSystems();
  const auto self = std::find(live.begin(), live.end(), this);
  if (self == live.end()) return;
  const bool serving = self + 1 == live.end();
  live.erase(self);
  if (!serving) return;
  if (live.empty()) {
    setBitmapDrawHook(nullptr);
    setTextEngine(nullptr);
  } else {
    live.back()->install();
  }
}

}  // namespace rt

#if defined(__SANITIZE_ADDRESS__)
// Pango sorts fontconfig's font lists on a worker thread; what that thread
// still holds when the process ends shows up, now and then, as a leak inside
// fontconfig. Every program that draws text links this file, so its sanitizer
// runs are told to ignore those (and only those) allocations.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
