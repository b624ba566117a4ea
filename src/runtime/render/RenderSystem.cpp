#include "runtime/render/RenderSystem.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/TextEngine.h"
#include "runtime/render/PangoTextEngine.h"

namespace rt {

std::unique_ptr<RenderSystem> RenderSystem::start(const std::string& fontDir, std::string* error) {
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
  setTextEngine(std::make_shared<PangoTextEngine>(system->layouts_));
  DisplayRenderer* renderer = system->renderer_.get();
  setBitmapDrawHook([renderer](BitmapData& target, DisplayObject& source, const Matrix& matrix,
                               const ColorTransform* ct, bool smoothing, const std::optional<Rect>& clip) {
    renderer->renderInto(target, source, matrix, ct, smoothing, clip);
  });
  return system;
}

RenderSystem::~RenderSystem() {
  if (renderer_) {
    setBitmapDrawHook(nullptr);
    setTextEngine(nullptr);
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
