#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/ImageLoader.h"

namespace rt {

// A loader for tests: serves pictures from memory, fails, refuses to start,
// or never answers (any address it was told nothing about). Answers arrive
// on pump(), as from the real one. Addresses match exactly, or else without
// their query ("...icon1.png?ts=123" matches "...icon1.png").
class FakeImageLoader : public ImageLoader {
 public:
  void serve(const std::string& url, Image image);
  void failWith(const std::string& url, std::string error);
  void refuseToStart(const std::string& url, std::string error);
  // Forgets what to answer for an address: it never answers again.
  void silence(const std::string& url);

  std::shared_ptr<ImageRequest> load(const std::string& url, std::string* error = nullptr) override;
  void pump() override;

  // Every address asked for, in order, refused ones included.
  const std::vector<std::string>& requested() const { return requested_; }
  // Requests still waiting for an answer (cancelled and abandoned ones not counted).
  size_t pending();

 private:
  struct Answer {
    enum Kind { Picture, Error, Refusal } kind;
    Image image;
    std::string error;
  };
  const Answer* answerFor(const std::string& url) const;

  std::map<std::string, Answer> answers_;
  std::vector<std::weak_ptr<ImageRequest>> waiting_;
  std::vector<std::string> requested_;
};

}  // namespace rt
