/*
 * Accepts connections on a loopback port from one thread and serves each on a thread of its own,
 * which reads the request head, passes the path to respond_ and closes the socket. The shared
 * stopping_ flag ends both kinds of thread; waits for input last 20 ms at a time so that they
 * notice it soon.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

LocalHttpServer::LocalHttpServer(Respond respond, int lifetimeMs) : respond_(std::move(respond)) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname() below reads back which, for url() to
  // use.
  addr.sin_port = 0;
  ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(listenFd_, 16);
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this, lifetimeMs] { acceptLoop(lifetimeMs); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  // The acceptor goes first: once it has ended, no thread can be added to connections_ while the
  // others are joined.
  acceptor_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& t : connections_) t.join();
  ::close(listenFd_);
}

std::string LocalHttpServer::response(int status, const std::string& body, bool withLength) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
                     "\r\nContent-Type: image/png\r\nConnection: close\r\n";
  if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

void LocalHttpServer::acceptLoop(int lifetimeMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs);
  while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.emplace_back([this, fd] { serve(fd); });
  }
  // Also reached when the lifetime runs out, and then releases handlers that are holding a
  // connection open.
  stopping_ = true;
}

void LocalHttpServer::serve(int fd) {
  std::string request;
  char buf[2048];
  while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  size_t start = request.find(' ') + 1;
  // For "GET /a.png HTTP/1.1" start is 4 and the next space is at 10, which leaves the six
  // characters of "/a.png".
  std::string path = request.substr(start, request.find(' ', start) - start);
  Send send = [fd](const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that hung up
      // into a false return; without it SIGPIPE could end the test process.
      ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  };
  if (!request.empty()) respond_(path, send, stopping_);
  ::close(fd);
}
