/*
 * Downloads icons in a chain and keeps a clip and a link for each in icons_, numbered from 1 in
 * calls and from 0 in the array. A request under way ends in imageReady, downloadError or
 * timedOut; each of them clears activeRequest_, settles the icon and calls nextImage, which asks
 * for the next one or marks the set complete. An answer whose serial no longer equals
 * activeRequest_ is dropped. A press on an icon goes back through APIHelper to open its link.
 */
#include "varovaZadi/utils/AppPromoLoader.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/ImageLoader.h"
#include "runtime/platform/Platform.h"
#include "runtime/platform/Timer.h"
#include "varovaZadi/utils/APIHelper.h"

namespace varovaZadi {

AppPromoLoader::AppPromoLoader(APIHelper& apiHelper, std::string gameSKU, std::string platform)
    : apiHelper_(apiHelper), gameSKU_(std::move(gameSKU)), platform_(std::move(platform)) {}

// Requests and clips are shared and may outlive the loader, while their callbacks hold this; both
// ties are cut here.
AppPromoLoader::~AppPromoLoader() {
  for (Icon& icon : icons_) {
    if (icon.content) icon.content->cancel();
    if (icon.clip) icon.clip->removeListenersOf(this);
  }
}

void AppPromoLoader::progress(const std::string& msg) const {
  rt::debugOutput(std::to_string(apiHelper_.services.platform.clock.millisSinceStart()) + " [PL] " + msg);
}

void AppPromoLoader::errorLine(const std::string& msg) const {
  rt::debugOutput(std::to_string(apiHelper_.services.platform.clock.millisSinceStart()) + " [PL] [ERROR] " + msg);
}

// The link is copied when a fallback is made, so it has to be set before that; a number outside 1
// to 3 is ignored.
void AppPromoLoader::setDefaultPromoURL(int which, const std::string& url) {
  if (which >= 1 && which <= kIconCount) icons_[which - 1].defaultURL = url;
}

// For icon 2 on "android" with SKU "tolvennahd" the name is android_tolvennahd_icon2.png. It is
// joined straight to serverURL, and no slash is added.
std::string AppPromoLoader::iconAddress(int which) const {
  return serverURL + platform_ + "_" + gameSKU_ + "_icon" + std::to_string(which) + ".png";
}

void AppPromoLoader::loadPromoButtonImages() {
  // The icons made the first time serve every later visit; a restart while
  // downloads are under way would let late answers land on the wrong icon.
  if (loadingWhichPromo_ != 0) {
    if (!allIconsLoaded_) progress("Promos already loading");
    return;
  }
  if (serverURL.empty()) {
    progress("No promotion server: built-in icons");
    for (int n = 1; n <= kIconCount; ++n) createDefaultPromoButton(n);
    // Leaves the same state as a finished chain, so the guard above stops later calls.
    loadingWhichPromo_ = kIconCount;
    allIconsLoaded_ = true;
    progress("Promos Finished Loading");
    return;
  }
  // Set before request, which on an immediate failure calls nextImage; from 0 that would ask for
  // icon 1 again.
  loadingWhichPromo_ = 1;
  request(1);
}

void AppPromoLoader::request(int which) {
  rt::Platform& platform = apiHelper_.services.platform;
  // The time stamp changes the address from request to request, so a cache keyed by address does
  // not answer with an old picture.
  const std::string address = iconAddress(which) + "?ts=" + std::to_string(platform.clock.wallMillis());
  progress("Load Promo Image " + std::to_string(which));
  Icon& icon = icons_[which - 1];
  if (icon.content) icon.content->cancel();
  const uint64_t serial = ++requestSerial_;
  // Serials start at 1, which leaves 0 to mean that no answer is awaited.
  activeRequest_ = serial;
  std::string error;
  icon.content = platform.images.load(address, &error);
  if (!icon.content) {
    errorLine("Error loading promo image " + std::to_string(which) + ": " + error);
    createDefaultPromoButton(which);
    nextImage();
    return;
  }
  // Each answer is bound to its icon and its request.
  icon.content->onReady([this, which, serial](const rt::Image& image) {
    if (serial == activeRequest_) imageReady(which, image);
  });
  icon.content->onError([this, which, serial](const std::string& message) {
    if (serial == activeRequest_) downloadError(which, message);
  });
  if (!buttonTimer_) {
    buttonTimer_ = std::make_unique<rt::Timer>(platform.timers, static_cast<int64_t>(buttonTimeoutSeconds * 1000), 1);
    buttonTimer_->onTick([this] { timedOut(); });
  } else {
    buttonTimer_->reset();
  }
  buttonTimer_->start();
}

void AppPromoLoader::imageReady(int which, const rt::Image& image) {
  activeRequest_ = 0;
  if (buttonTimer_) buttonTimer_->reset();
  Icon& icon = icons_[which - 1];
  icon.url = parseImage(image);
  // A fallback made early by showPromoButton stays in place; then only the link changes to the
  // picture's.
  if (!icon.clip) {
    auto clip = std::make_shared<rt::Sprite>();
    clip->setName("promo" + std::to_string(which));
    clip->addChild(std::make_shared<rt::Bitmap>(rt::BitmapData::fromImage(image), true));
    icon.clip = clip;
    if (!icon.url.empty()) attachPress(which);
  }
  nextImage();
}

void AppPromoLoader::downloadError(int which, const std::string& error) {
  activeRequest_ = 0;
  errorLine("Load Promo Image IO Error: " + error);
  if (buttonTimer_) buttonTimer_->reset();
  createDefaultPromoButton(which);
  nextImage();
}

void AppPromoLoader::timedOut() {
  const int which = loadingWhichPromo_;
  if (which < 1 || which > kIconCount || activeRequest_ == 0) return;
  // Cleared before cancel, so an answer set off by cancelling no longer matches and cannot advance
  // the chain twice.
  activeRequest_ = 0;
  errorLine("Button Image Tomeout - " + std::to_string(which));
  if (buttonTimer_) buttonTimer_->reset();
  if (auto& content = icons_[which - 1].content) content->cancel();
  createDefaultPromoButton(which);
  nextImage();
}

void AppPromoLoader::nextImage() {
  progress("Load Next Image");
  if (allIconsLoaded_) return;
  // After icon 1 this moves on to 2; after icon 3 the number stays at 3, which also keeps the
  // chain from being started again.
  if (loadingWhichPromo_ < kIconCount) {
    ++loadingWhichPromo_;
    request(loadingWhichPromo_);
  } else {
    progress("Promos Finished Loading");
    allIconsLoaded_ = true;
  }
}

void AppPromoLoader::createDefaultPromoButton(int which) {
  progress("Create Default Promo:" + std::to_string(which));
  cleanupFailedPromoImage(which);
  Icon& icon = icons_[which - 1];
  if (icon.clip) return;
  const std::string name = "splash_failsafe_promo" + std::to_string(which);
  std::shared_ptr<rt::DisplayObjectContainer> clip = rt::SymbolLibrary::shared().createClip(name);
  if (!clip) {
    errorLine("Missing fallback icon " + name);
    // An empty sprite stands in, since showPromoButton uses the clip without a further null test.
    clip = std::make_shared<rt::Sprite>();
  }
  clip->setName("promo" + std::to_string(which));
  icon.clip = clip;
  icon.url = icon.defaultURL;
  if (!icon.url.empty()) attachPress(which);
}

void AppPromoLoader::cleanupFailedPromoImage(int which) {
  Icon& icon = icons_[which - 1];
  if (!icon.content) return;
  icon.content->cancel();
  icon.content.reset();
}

void AppPromoLoader::attachPress(int which) {
  auto& clip = icons_[which - 1].clip;
  clip->setButtonMode(true);
  clip->setMouseChildren(false);
  clip->addEventListener(rt::events::kMouseDown, [this, which](rt::Event& e) {
    const auto* pointer = e.as<rt::PointerEvent>();
    if (pointer != nullptr) clickPromo(which, pointer->localY());
  }, this);
}

void AppPromoLoader::clickPromo(int which, double localY) {
  const auto& services = apiHelper_.services;
  if (services.isDeactivated && services.isDeactivated()) return;
  // With kPressableRows at 108, a press at 107.5 counts and one at 108 does not.
  if (localY >= kPressableRows) return;
  if (services.playSound) services.playSound("buttonclick.wav");
  // The link as it is at the moment of the press.
  const std::string link = icons_[which - 1].url;
  if (!apiHelper_.showAppStoreProduct(link)) errorLine("Refused promo link for icon " + std::to_string(which));
}

void AppPromoLoader::showPromoButton(int which, rt::DisplayObjectContainer& container, double x, double y,
                                     double scale) {
  if (which < 1 || which > kIconCount) return;
  Icon& icon = icons_[which - 1];
  // An icon not ready yet gets its fallback at once, which also cancels its own download if one is
  // running.
  if (!icon.clip) createDefaultPromoButton(which);
  icon.clip->setPosition(x, y);
  icon.clip->setScale(scale);
  if (!container.contains(icon.clip.get())) container.addChild(icon.clip);
}

// Clips, links and listeners stay in icons_, so showPromoButton can put the buttons back without a
// download.
void AppPromoLoader::removePromoButtons() {
  for (Icon& icon : icons_) {
    if (icon.clip) icon.clip->removeFromParent();
  }
}

}  // namespace varovaZadi
