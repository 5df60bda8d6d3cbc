#pragma once
// A small HTTP server for tests: a thread on 127.0.0.1 (an ephemeral port)
// that answers each connection with a canned reply chosen by the request path
// and then closes the connection. It serves a bounded number of connections,
// stops by itself when nobody connects for a while, and stops on destruction.
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hqz::test {

struct TCannedReply {
  TCannedReply(std::string bytes = {}) : Bytes(std::move(bytes)) {}

  // Status line, headers and body, sent exactly as they are; a reply shorter
  // than its Content-Length is a transfer cut off by the server.
  std::string Bytes;
  // Runs once this many bytes of Bytes are out; the rest follows afterwards.
  std::size_t NotifyAfter = 0;
  std::function<void()> OnNotify;
  // When set, the bytes after the first DripAfter go one at a time, this many
  // milliseconds apart: a server that drips.
  int DripMs = 0;
  std::size_t DripAfter = 0;
};

// A complete reply with a Content-Length and "Connection: close".
std::string HttpReply(int status, const std::string& reason, const std::string& body,
                      const std::string& extraHeaders = "");

class TTestHttpServer {
 public:
  // Replies by request path ("/a.bin"); any other path is answered with 404.
  explicit TTestHttpServer(std::map<std::string, TCannedReply> replies);
  ~TTestHttpServer();
  TTestHttpServer(const TTestHttpServer&) = delete;
  TTestHttpServer& operator=(const TTestHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path) const;
  // The heads of the requests received so far (connections that sent none
  // are left out).
  std::vector<std::string> Requests() const;

 private:
  void Run();
  void Serve(int client);

  std::map<std::string, TCannedReply> replies_;
  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A port on 127.0.0.1 on which nothing listens (it was free a moment ago).
int UnusedLocalPort();

}  // namespace hqz::test
