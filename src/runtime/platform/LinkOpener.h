#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace rt {

// Whether a link may leave the game: an absolute http: or https: address with
// a host, at most 2048 characters, without spaces or control characters.
bool isOpenableLink(const std::string& url);

// Opens links outside the game (the browser). Every link passes the check
// above first; a refused link is logged and nothing is started.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // True when the link passed the check and the opener was started.
  bool open(const std::string& url);

 protected:
  virtual bool launch(const std::string& url) = 0;
};

// Starts the desktop's opener (xdg-open) with the link as its one argument,
// by posix_spawn and never through a shell, and does not wait for it.
class SpawnLinkOpener : public LinkOpener {
 public:
  explicit SpawnLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~SpawnLinkOpener() override;
  // Collects openers that have finished; the number still running.
  size_t reapFinished();

 protected:
  bool launch(const std::string& url) override;

 private:
  std::string program_;
  std::vector<pid_t> children_;
};

// The opener of a run without a window: nothing outside the game starts;
// each link that passes the check is logged as a request, with its address,
// and counts as opened.
class LoggedLinkOpener : public LinkOpener {
 public:
  const std::vector<std::string>& requested() const { return requested_; }

 protected:
  bool launch(const std::string& url) override;

 private:
  std::vector<std::string> requested_;
};

// Remembers what it was asked to open, for tests.
class RecordingLinkOpener : public LinkOpener {
 public:
  const std::vector<std::string>& opened() const { return opened_; }
  // Makes the next launches report failure, as when no browser can start.
  void failLaunches(bool fail) { fail_ = fail; }

 protected:
  bool launch(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
  bool fail_ = false;
};

}  // namespace rt
