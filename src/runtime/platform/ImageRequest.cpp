#include "runtime/platform/ImageLoader.h"

namespace rt {

void ImageRequest::cancel() {
  if (state_ == State::Loading) state_ = State::Cancelled;
}

void ImageRequest::deliverReady(Image image) {
  if (state_ != State::Loading) return;
  state_ = State::Ready;
  image_ = std::move(image);
  // A copy, because the handler may drop the last reference to this request.
  if (auto handler = onReady_) handler(*image_);
}

void ImageRequest::deliverError(std::string error) {
  if (state_ != State::Loading) return;
  state_ = State::Failed;
  error_ = std::move(error);
  if (auto handler = onError_) handler(error_);
}

}  // namespace rt
