#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/ImageLoader.h"

namespace rt {

// The image loader of a run without a window: nothing is fetched. Each
// request is logged with its address and fails on the next pump, as it
// would on a machine without a network, so the game goes on as it does then.
class OfflineImageLoader : public ImageLoader {
 public:
  std::shared_ptr<ImageRequest> load(const std::string& url, std::string* error = nullptr) override;
  void pump() override;
  const std::vector<std::string>& requested() const { return requested_; }

 private:
  std::vector<std::weak_ptr<ImageRequest>> waiting_;
  std::vector<std::string> requested_;
};

}  // namespace rt
