#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <vector>

#include "runtime/platform/ImageLoader.h"

namespace rt {

// Downloads PNG pictures with libcurl's multi interface: pump() does what
// can be done without waiting and returns. Whatever comes back is outside
// input and is held to the limits; anything past them is an error.
class CurlImageLoader : public ImageLoader {
 public:
  struct Limits {
    size_t maxBytes = 1024 * 1024;
    ImageLimits picture{};  // 1024 by 1024
    long timeoutMs = 15000;
    long connectTimeoutMs = 8000;
  };

  CurlImageLoader();
  explicit CurlImageLoader(Limits limits);
  ~CurlImageLoader() override;
  CurlImageLoader(const CurlImageLoader&) = delete;
  CurlImageLoader& operator=(const CurlImageLoader&) = delete;

  std::shared_ptr<ImageRequest> load(const std::string& url, std::string* error = nullptr) override;
  void pump() override;
  size_t inFlight() const { return transfers_.size(); }

 private:
  struct Transfer;
  void finish(CURL* easy, CURLcode result);
  void drop(CURL* easy);
  static size_t receive(char* data, size_t size, size_t count, void* transfer);

  Limits limits_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace rt
