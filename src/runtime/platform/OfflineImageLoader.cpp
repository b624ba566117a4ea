#include "runtime/platform/OfflineImageLoader.h"

#include "runtime/platform/DebugOutput.h"

namespace rt {

std::shared_ptr<ImageRequest> OfflineImageLoader::load(const std::string& url, std::string* /*error*/) {
  requested_.push_back(url);
  debugOutput("Image request, not fetched in a run without a window: " + printableForLog(url, 200));
  auto request = std::make_shared<ImageRequest>(url);
  waiting_.push_back(request);
  return request;
}

void OfflineImageLoader::pump() {
  // Taken out first: a handler may ask for the next picture.
  std::vector<std::weak_ptr<ImageRequest>> due;
  due.swap(waiting_);
  for (auto& weak : due) {
    if (auto request = weak.lock()) request->deliverError("not fetched: a run without a window stays offline");
  }
}

}  // namespace rt
