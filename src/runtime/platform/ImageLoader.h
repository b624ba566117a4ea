#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/platform/Image.h"

namespace rt {

// One picture being fetched. Its answer (ready or error) arrives later, on
// the main thread, from the loader's pump(); handlers may be set any time
// before then. After cancel() nothing more arrives. A request that no one
// holds any longer is abandoned by its loader.
class ImageRequest {
 public:
  enum class State { Loading, Ready, Failed, Cancelled };

  explicit ImageRequest(std::string url) : url_(std::move(url)) {}
  ImageRequest(const ImageRequest&) = delete;
  ImageRequest& operator=(const ImageRequest&) = delete;

  const std::string& url() const { return url_; }
  State state() const { return state_; }
  // The picture, once ready; its pixels are unpremultiplied 0xAARRGGBB.
  const std::optional<Image>& image() const { return image_; }
  const std::string& error() const { return error_; }

  void onReady(std::function<void(const Image&)> handler) { onReady_ = std::move(handler); }
  void onError(std::function<void(const std::string&)> handler) { onError_ = std::move(handler); }
  void cancel();

  // For loaders: settle the request and tell its handler (once; a request
  // already settled or cancelled ignores these).
  void deliverReady(Image image);
  void deliverError(std::string error);

 private:
  std::string url_;
  State state_ = State::Loading;
  std::optional<Image> image_;
  std::string error_;
  std::function<void(const Image&)> onReady_;
  std::function<void(const std::string&)> onError_;
};

// Fetches pictures over the network without holding up a frame.
class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  // A new request, or null with the reason in `error` when the download
  // cannot even start (a malformed or non-web address).
  virtual std::shared_ptr<ImageRequest> load(const std::string& url, std::string* error = nullptr) = 0;
  // Moves the downloads on and delivers their answers; called every frame.
  virtual void pump() = 0;
};

}  // namespace rt
