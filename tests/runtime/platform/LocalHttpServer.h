#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 for the image loader's tests. Each request
// is answered by `respond`, which writes raw bytes through `send` and may
// return early to cut the answer short, or hold the connection open. The
// server stops when destroyed, or by itself after `lifetimeMs`.
class LocalHttpServer {
 public:
  using Send = std::function<bool(const std::string& bytes)>;
  using Respond = std::function<void(const std::string& path, const Send& send, const std::atomic<bool>& stopping)>;

  LocalHttpServer(Respond respond, int lifetimeMs = 20000);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  static std::string response(int status, const std::string& body, bool withLength = true);

 private:
  void acceptLoop(int lifetimeMs);
  void serve(int fd);

  Respond respond_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};
