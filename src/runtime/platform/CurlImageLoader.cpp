/*
 * Downloads pictures without blocking the caller. load() checks the address, hands a configured
 * curl handle to the shared multi handle and returns a request that is still loading. Nothing is
 * delivered until pump() runs: it drops transfers nobody wants, lets curl work, then passes each
 * ended one to finish(), which decodes the body and settles the request. transfers_ owns the state
 * behind each handle but holds the request weakly, so letting go of the request abandons the
 * download at the next pump().
 */
#include "runtime/platform/CurlImageLoader.h"

#include <mutex>

#include "runtime/platform/DebugOutput.h"

namespace rt {

// What one download needs while curl runs it. Curl keeps raw pointers to this object and to
// errorText, so it must outlive its easy handle.
struct CurlImageLoader::Transfer {
  std::weak_ptr<ImageRequest> request;
  std::vector<uint8_t> body;
  size_t maxBytes = 0;
  bool tooBig = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isWebAddress(const std::string& url) {
  auto starts = [&url](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  if (!(starts("http://") || starts("https://"))) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  return url.size() <= 4096;
}

}  // namespace

CurlImageLoader::CurlImageLoader() : CurlImageLoader(Limits{}) {}

CurlImageLoader::CurlImageLoader(Limits limits) : limits_(limits) {
  initCurlOnce();
  multi_ = curl_multi_init();
}

CurlImageLoader::~CurlImageLoader() {
  while (!transfers_.empty()) drop(transfers_.begin()->first);
  // The easy handles have to leave the multi handle before it is cleaned up. Requests still held
  // elsewhere are not told; they stay unsettled.
  if (multi_) curl_multi_cleanup(multi_);
}

size_t CurlImageLoader::receive(char* data, size_t size, size_t count, void* userData) {
  auto* transfer = static_cast<Transfer*>(userData);
  size_t bytes = size * count;
  // Checked before appending, so body never grows past maxBytes. With a limit of 1000 and 900
  // bytes held, a chunk of 100 fits and one of 101 ends the transfer.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->tooBig = true;
    return 0;  // anything short of `bytes` makes curl give up
  }
  transfer->body.insert(transfer->body.end(), data, data + bytes);
  return bytes;
}

std::shared_ptr<ImageRequest> CurlImageLoader::load(const std::string& url, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return std::shared_ptr<ImageRequest>();
  };
  if (!multi_) return fail("the downloader could not be set up");
  if (!isWebAddress(url)) return fail("not an http or https address");
  CURL* easy = curl_easy_init();
  if (!easy) return fail("cannot start a download");
  auto request = std::make_shared<ImageRequest>(url);
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = limits_.maxBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  // Stops a download whose announced size is too large; receive() counts the bytes that arrive,
  // for when no size is announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tolvenna");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlImageLoader::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    return fail("cannot start a download");
  }
  // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given to curl
  // above stay valid.
  transfers_[easy] = std::move(transfer);
  return request;
}

// Order matters: curl lets go of the handle before the Transfer it points into is erased. The
// request is not settled here.
void CurlImageLoader::drop(CURL* easy) {
  curl_multi_remove_handle(multi_, easy);
  curl_easy_cleanup(easy);
  transfers_.erase(easy);
}

void CurlImageLoader::finish(CURL* easy, CURLcode result) {
  Transfer& t = *transfers_[easy];
  // Held strongly from here on, because drop() destroys the Transfer; the error and image are
  // likewise kept in locals.
  std::shared_ptr<ImageRequest> request = t.request.lock();
  std::string error;
  std::optional<Image> image;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // tooBig comes first because curl reports the short return from receive() as a plain write
  // error, which would hide the real reason.
  if (t.tooBig || result == CURLE_FILESIZE_EXCEEDED) {
    error = "the picture is over " + std::to_string(limits_.maxBytes) + " bytes";
  } else if (result == CURLE_HTTP_RETURNED_ERROR) {
    error = "HTTP " + std::to_string(status);
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    error = "timed out";
  } else if (result != CURLE_OK) {
    error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
  } else {
    std::string why;
    image = decodePng(t.body, &why, limits_.picture);
    if (!image) error = "not a usable picture: " + why;
  }
  // Settle after dropping the transfer: a handler may start the next download.
  drop(easy);
  if (!request) return;
  if (image) request->deliverReady(std::move(*image));
  else request->deliverError(error);
}

void CurlImageLoader::pump() {
  if (!multi_ || transfers_.empty()) return;
  // Gathered first, since drop() erases from the map this loop walks.
  std::vector<CURL*> abandoned;
  for (const auto& [easy, transfer] : transfers_) {
    auto request = transfer->request.lock();
    if (!request || request->state() != ImageRequest::State::Loading) abandoned.push_back(easy);
  }
  for (CURL* easy : abandoned) drop(easy);
  if (transfers_.empty()) return;

  int running = 0;
  curl_multi_perform(multi_, &running);
  // Results are copied out before any finish(), because removing a handle from the multi handle
  // invalidates its message.
  std::vector<std::pair<CURL*, CURLcode>> done;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left))
    if (msg->msg == CURLMSG_DONE) done.emplace_back(msg->easy_handle, msg->data.result);
  // A handler run by finish() may call pump() itself and drop handles still listed here, so each
  // is looked up again.
  for (const auto& [easy, result] : done)
    if (transfers_.count(easy)) finish(easy, result);
}

}  // namespace rt
