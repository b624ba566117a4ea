#include "runtime/platform/FileStore.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/StoreJson.h"

namespace rt {
namespace {

// Save files are a few kilobytes; anything far larger is not ours.
constexpr std::uintmax_t kMaxStoreBytes = 16u * 1024 * 1024;

std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

FileStore::FileStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

void FileStore::load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  auto size = std::filesystem::file_size(file_, ec);
  if (ec || size > kMaxStoreBytes) {
    setAside(ec ? "cannot read its size" : "it is far too large");
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  if (!in || !(text << in.rdbuf())) {
    setAside("it cannot be read");
    return;
  }
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    setAside("it is not valid JSON");
    return;
  }
  std::string error, skipped;
  auto values = storeFromJson(doc, &error, &skipped);
  if (!values) {
    setAside(error);
    return;
  }
  if (!skipped.empty()) debugOutput("Store " + file_.string() + ": dropped values of an unknown kind: " + skipped);
  values_ = std::move(*values);
}

void FileStore::setAside(const std::string& why) {
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + timeStamp();
  std::filesystem::path candidate = aside;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
    candidate = aside;
    candidate += "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, candidate, ec);
  debugOutput("Error: store file " + file_.string() + " is unusable (" + why + "); " +
              (ec ? "could not set it aside: " + ec.message() : "set aside as " + candidate.string()) +
              "; starting empty.");
}

FlushResult FileStore::flush() {
  ++flushCount_;
  if (!failure_.empty()) return {false, failure_};
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) return {false, "cannot create " + file_.parent_path().string() + ": " + ec.message()};
  // Texts are the game's to fill (a typed name); bytes that are not UTF-8
  // become U+FFFD rather than making the write throw.
  std::string text = storeToJson(values_).dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string failure = writeFileAtomically(file_, text, beforeReplace_);
  if (!failure.empty()) return {false, failure};
  return {};
}

}  // namespace rt
