#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/platform/Image.h"

namespace rt {
class ImageRequest;
class Timer;
}  // namespace rt

namespace varovaZadi {

class APIHelper;

// Fetches the title screen's three cross-promotion icons, one after the
// other, each with a 10-second time-out; an icon that fails becomes a
// built-in fallback with its default link. Every downloaded picture carries
// its link in coloured pixel rows below the picture, one character a pixel.
//
// With no server set (the default) nothing is fetched: the fallbacks stand
// at once.
class AppPromoLoader {
 public:
  static constexpr int kIconCount = 3;
  static constexpr int startReadingAtY = 144;
  // Presses count only on the picture's upper rows.
  static constexpr int kPressableRows = 108;
  static constexpr double buttonTimeoutSeconds = 10;
  // A hostile picture costs bounded work: at most this many characters are
  // read, and unknown colours are reported only so many times.
  static constexpr size_t kMaxLinkLength = 2048;
  static constexpr int kMaxColorReports = 8;
  static constexpr int kTableSize = 90;

  AppPromoLoader(APIHelper& apiHelper, std::string gameSKU, std::string platform);
  ~AppPromoLoader();
  AppPromoLoader(const AppPromoLoader&) = delete;
  AppPromoLoader& operator=(const AppPromoLoader&) = delete;

  // The promotion server's base address (a setting; empty: no server).
  std::string serverURL;

  void setDefaultPromoURL(int which, const std::string& url);
  // Starts the chain at icon 1; ignored while a chain runs or once it is done.
  void loadPromoButtonImages();
  bool areAllIconsAvailable() const { return allIconsLoaded_; }
  void showPromoButton(int which, rt::DisplayObjectContainer& container, double x, double y, double scale = 1);
  void removePromoButtons();

  // The link coded in a picture's data rows.
  static std::string parseImage(const rt::Image& image);
  // The pixel colour standing for one link character (for making pictures).
  static uint32_t colorFor(char c);

  // State, for the title screen and tests.
  int loadingWhichPromo() const { return loadingWhichPromo_; }
  const std::string& iconURL(int which) const { return icons_.at(which - 1).url; }
  const std::shared_ptr<rt::DisplayObjectContainer>& iconClip(int which) const { return icons_.at(which - 1).clip; }
  // The address asked for icon n (without the time stamp).
  std::string iconAddress(int which) const;

 private:
  struct Icon {
    std::shared_ptr<rt::ImageRequest> content;
    std::shared_ptr<rt::DisplayObjectContainer> clip;
    std::string url;
    std::string defaultURL;
  };
  void request(int which);
  void imageReady(int which, const rt::Image& image);
  void downloadError(int which, const std::string& error);
  void timedOut();
  void nextImage();
  void createDefaultPromoButton(int which);
  void cleanupFailedPromoImage(int which);
  void attachPress(int which);
  void clickPromo(int which, double localY);
  void progress(const std::string& msg) const;
  void errorLine(const std::string& msg) const;

  APIHelper& apiHelper_;
  std::string gameSKU_;
  std::string platform_;
  std::array<Icon, kIconCount> icons_;
  int loadingWhichPromo_ = 0;
  bool allIconsLoaded_ = false;
  // The request whose answers still count; answers of any other are dropped.
  uint64_t activeRequest_ = 0;
  uint64_t requestSerial_ = 0;
  std::unique_ptr<rt::Timer> buttonTimer_;
};

}  // namespace varovaZadi
