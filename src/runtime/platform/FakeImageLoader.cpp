/*
 * Plays back prepared answers in place of downloads. load() records the address and either refuses
 * at once or queues a loading request; pump() later matches the queue against answers_ and settles
 * what it can. Answers are looked up at pump() time, so one set after load() still reaches a
 * waiting request.
 */
#include "runtime/platform/FakeImageLoader.h"

#include <algorithm>

namespace rt {

void FakeImageLoader::serve(const std::string& url, Image image) { answers_[url] = {Answer::Picture, std::move(image), {}}; }
void FakeImageLoader::failWith(const std::string& url, std::string error) { answers_[url] = {Answer::Error, {}, std::move(error)}; }
void FakeImageLoader::refuseToStart(const std::string& url, std::string error) {
  answers_[url] = {Answer::Refusal, {}, std::move(error)};
}
// Removes only this exact entry: with "a" served, "a?x=1" still gets that answer after being
// silenced.
void FakeImageLoader::silence(const std::string& url) { answers_.erase(url); }

const FakeImageLoader::Answer* FakeImageLoader::answerFor(const std::string& url) const {
  auto it = answers_.find(url);
  // The full address is tried first, so an entry with a query wins over the one without.
  if (it == answers_.end()) it = answers_.find(url.substr(0, url.find('?')));
  return it == answers_.end() ? nullptr : &it->second;
}

std::shared_ptr<ImageRequest> FakeImageLoader::load(const std::string& url, std::string* error) {
  requested_.push_back(url);
  if (const Answer* a = answerFor(url); a && a->kind == Answer::Refusal) {
    if (error) *error = a->error;
    return nullptr;
  }
  auto request = std::make_shared<ImageRequest>(url);
  waiting_.push_back(request);
  return request;
}

// Answers are copied into due, so a handler may change answers_ or waiting_ while the results are
// delivered.
void FakeImageLoader::pump() {
  // Settled first, told afterwards: a handler may start the next request.
  std::vector<std::pair<std::shared_ptr<ImageRequest>, Answer>> due;
  std::erase_if(waiting_, [&](const std::weak_ptr<ImageRequest>& weak) {
    auto request = weak.lock();
    if (!request || request->state() != ImageRequest::State::Loading) return true;
    const Answer* a = answerFor(request->url());
    // No answer yet: the request stays queued for a later pump().
    if (!a) return false;
    due.emplace_back(std::move(request), *a);
    return true;
  });
  for (auto& [request, answer] : due) {
    // A refusal set after the request was queued arrives here as an ordinary error.
    if (answer.kind == Answer::Picture) request->deliverReady(std::move(answer.image));
    else request->deliverError(std::move(answer.error));
  }
}

size_t FakeImageLoader::pending() {
  return static_cast<size_t>(std::count_if(waiting_.begin(), waiting_.end(), [](const auto& weak) {
    // Cancelled or released requests can linger in waiting_ until the next pump(), so its size
    // alone would count too many.
    auto r = weak.lock();
    return r && r->state() == ImageRequest::State::Loading;
  }));
}

}  // namespace rt
