/*
 * Answers HTTP requests on the loopback address from one background thread, so tests can download
 * without a network. The constructor binds and listens before the thread starts, so a client may
 * connect as soon as the object exists. The thread waits on the listener and on a pipe, and serves
 * one connection at a time: it reads the request head, records it under the mutex, and sends the
 * canned bytes for its path. The destructor writes to the pipe to wake the thread, joins it, and
 * only then closes the descriptors.
 */
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace hqz::test {

namespace {

constexpr int kMaxConnections = 32;
constexpr int kIdleMs = 30000;  // no connection for this long: the server stops

// Port 0 lets the system pick a free port, and getsockname then tells which one it was. The caller
// owns the returned descriptor.
int BoundLocalSocket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("bind");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// One send may take only part of the data, so it loops until all is out. MSG_NOSIGNAL turns a
// client that has gone into a false result instead of a SIGPIPE that would end the test process.
bool SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Each extra header must bring its own "\r\n"; the blank line before the body is added here.
std::string HttpReply(int status, const std::string& reason, const std::string& body, const std::string& extraHeaders) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

int UnusedLocalPort() {
  int port = 0;
  ::close(BoundLocalSocket(port));
  return port;
}

TTestHttpServer::TTestHttpServer(std::map<std::string, TCannedReply> replies) : replies_(std::move(replies)) {
  listener_ = BoundLocalSocket(port_);
  if (::listen(listener_, 8) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
    ::close(listener_);
    throw std::runtime_error("listen");
  }
  thread_ = std::thread([this] { Run(); });
}

TTestHttpServer::~TTestHttpServer() {
  const char stop = 1;
  [[maybe_unused]] ssize_t n = ::write(stopPipe_[1], &stop, 1);
  // The thread may already have ended by its idle or connection limit; the join works then too.
  thread_.join();
  ::close(listener_);
  ::close(stopPipe_[0]);
  ::close(stopPipe_[1]);
}

std::string TTestHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TTestHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void TTestHttpServer::Run() {
  for (int served = 0; served < kMaxConnections; ++served) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    // Zero is the idle timeout. The stop byte wins over a client that is waiting at the same
    // moment.
    if (::poll(fds, 2, kIdleMs) <= 0 || (fds[1].revents & POLLIN)) return;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    Serve(client);
    ::close(client);
  }
}

void TTestHttpServer::Serve(int client) {
  // A client that stops reading or writing cannot hold the server for long.
  timeval limit{10, 0};
  ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);

  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    // A client that closes or times out before the blank line is neither recorded nor answered.
    if (n <= 0) return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(head);
  }
  // "GET /path HTTP/1.1"
  const std::size_t start = head.find(' ');
  // For "GET /a.bin HTTP/1.1" start is 3 and end is 10, so the path is the 6 characters from
  // position 4. A query would be part of it and of the lookup key.
  const std::size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
  const std::string path = end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);

  const auto it = replies_.find(path);
  if (it == replies_.end()) {
    const std::string reply = HttpReply(404, "Not Found", "no such file");
    SendAll(client, reply.data(), reply.size());
  } else {
    const TCannedReply& canned = it->second;
    if (canned.DripMs > 0) {
      // With 10 bytes and DripAfter 4, four go at once and six follow singly. The minimum keeps a
      // DripAfter beyond the end within Bytes.
      const std::size_t first = std::min(canned.DripAfter, canned.Bytes.size());
      if (!SendAll(client, canned.Bytes.data(), first)) return;
      for (std::size_t i = first; i < canned.Bytes.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(canned.DripMs));
        if (!SendAll(client, canned.Bytes.data() + i, 1)) return;
      }
      ::shutdown(client, SHUT_WR);
      return;
    }
    const std::size_t first = canned.OnNotify ? std::min(canned.NotifyAfter, canned.Bytes.size()) : canned.Bytes.size();
    if (!SendAll(client, canned.Bytes.data(), first)) return;
    // Runs on the server thread, so the client gets no further bytes until it returns.
    if (canned.OnNotify) canned.OnNotify();
    if (!SendAll(client, canned.Bytes.data() + first, canned.Bytes.size() - first)) return;
  }
  ::shutdown(client, SHUT_WR);
}

}  // namespace hqz::test
