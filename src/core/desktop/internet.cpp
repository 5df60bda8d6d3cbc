#include "core/desktop/internet.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/files/file_replacement.h"
#include "core/stream/file_errors.h"
#include "core/text/text_compare.h"

namespace hqz {

namespace fs = std::filesystem;

namespace {

// ---- gate file ----

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of key in section of an INI text, read the way INI files are read
// on the platform the gate file comes from: names without case, the first
// matching section and key, blanks around the value and one pair of enclosing
// quotes removed.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  bool inSection = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = TrimBlanks(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      if (inSection) return std::nullopt;
      inSection = AnsiSameText(TrimBlanks(line.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || !AnsiSameText(TrimBlanks(line.substr(0, eq)), key)) continue;
    std::string_view value = TrimBlanks(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return std::nullopt;
}

// ---- libcurl ----

bool CurlReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ready;
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using TCurl = std::unique_ptr<CURL, TCurlDeleter>;
using TCurlList = std::unique_ptr<curl_slist, TCurlDeleter>;
using TCurlUrl = std::unique_ptr<CURLU, TCurlDeleter>;

constexpr long kTimeOutMs = 3000;
constexpr long kBlockSize = 1024;

// The scheme of an absolute http or https URL in lower case; none for any
// other scheme, a URL without one or a malformed URL.
std::optional<std::string> HttpScheme(const std::string& url) {
  if (!CurlReady()) return std::nullopt;
  TCurlUrl handle(curl_url());
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  char* part = nullptr;
  if (curl_url_get(handle.get(), CURLUPART_SCHEME, &part, 0) != CURLUE_OK) return std::nullopt;
  std::string scheme(part);
  curl_free(part);
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return scheme;
}

// A handle with the settings every request of the program shares: agent, the
// connect time-out, verified certificates and only web protocols.
TCurl NewHandle(const std::string& url) {
  if (!CurlReady()) return nullptr;
  TCurl curl(curl_easy_init());
  if (!curl) return nullptr;
  CURL* h = curl.get();
  const std::string agent = ExecutablePath().filename().string();
  if (curl_easy_setopt(h, CURLOPT_URL, url.c_str()) != CURLE_OK ||
      curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
      curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str()) != CURLE_OK ||
      curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) != CURLE_OK ||
      curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kTimeOutMs) != CURLE_OK ||
      curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) != CURLE_OK ||
      curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) != CURLE_OK)
    return nullptr;
  return curl;
}

// ---- the target file ----

// The downloaded bytes go to a new file beside the target, which replaces the
// target once the download has succeeded; until then the target is
// untouched, and a download that does not succeed removes the new file.
class TDownloadFile {
 public:
  explicit TDownloadFile(const std::string& fileName) : name_(fileName), file_(ToUtf8(fileName)) {
    if (fileName.empty()) RaiseFileCreateError(name_, ENOENT);
    struct stat st;
    if (::stat(file_.Target().c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) RaiseFileCreateError(name_, EISDIR);
      // Read-only also for a user whom permissions do not stop.
      if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file_.Target().c_str(), W_OK) != 0)
        RaiseFileCreateError(name_, EACCES);
    }
    file_.Create();
  }

  // False when the bytes could not be written; the error is kept for RaiseError.
  bool Write(const char* data, size_t size) {
    try {
      file_.Write(std::string_view(data, size));
      return true;
    } catch (const EWriteError&) {
      error_ = std::current_exception();
      return false;
    }
  }

  bool WriteFailed() const { return error_ != nullptr; }
  [[noreturn]] void RaiseError() const { std::rethrow_exception(error_); }

  // Puts the complete file in the target's place.
  void Commit() {
    file_.Sync();
    if (const int error = file_.Replace()) RaiseFileWriteError(name_, error);
    file_.SyncFolder();
  }

 private:
  std::string name_;
  TFileReplacement file_;
  std::exception_ptr error_;
};

struct TTransfer {
  TDownloadFile* File;
  const TAtomicBool* Cancelled;
  int64_t MaxBytes;
  int64_t Received = 0;
};

#ifdef CURL_WRITEFUNC_ERROR
constexpr size_t kWriteAbort = CURL_WRITEFUNC_ERROR;
#else
constexpr size_t kWriteAbort = 0;
#endif

size_t WriteBlock(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<TTransfer*>(user);
  if (*transfer->Cancelled) return kWriteAbort;
  transfer->Received += static_cast<int64_t>(size * count);
  if (transfer->Received > transfer->MaxBytes) return kWriteAbort;
  if (!transfer->File->Write(data, size * count)) return kWriteAbort;
  return size * count;
}

// Also called while no data arrives, so that a stalled download can be cancelled.
int TransferProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return *static_cast<TTransfer*>(user)->Cancelled ? 1 : 0;
}

// More than an INI file of a few lines: the rest is not read.
constexpr size_t kMaxGateFile = 1024 * 1024;

// The UTF-8 of a UTF-16 text (after its byte-order mark); an unpaired
// surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  auto unit = [&](size_t i) {
    const auto b0 = static_cast<unsigned char>(bytes[i]), b1 = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = static_cast<char32_t>(unit(i));
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(unit(i + 2)) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The gate file's text; editors on the platform it comes from save it as
// UTF-8 or, with a byte-order mark, as UTF-16.
std::string GateText(std::string bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return Utf16ToUtf8(bytes.substr(2), true);
  return bytes;
}

// A gate file that is there but cannot be read closes the gate: the
// administrator who put it there meant something by it.
bool GateFileCloses(const fs::path& folder) {
  const int fd = ::open((folder / "config.ini").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno != ENOENT && errno != ENOTDIR;
  std::string bytes;
  char block[4096];
  ssize_t n = 0;
  while (bytes.size() < kMaxGateFile && ((n = ::read(fd, block, sizeof block)) > 0 || (n < 0 && errno == EINTR)))
    if (n > 0) bytes.append(block, static_cast<size_t>(n));
  ::close(fd);
  if (n < 0) return true;
  return IniValue(GateText(std::move(bytes)), "internet", "BlockInternet").value_or("false") == "true";
}

bool Allowed(bool honourConfig, const fs::path& programFolder) {
  if (honourConfig && GateFileCloses(programFolder)) return false;
  TWaitCursorScope waitCursor;
  if (!InternetConnected()) return false;
  const std::string probe = ToUtf8(CoreGlobals().InternetProbeUrl);
  if (probe.empty()) return true;
  if (!HttpScheme(probe)) return false;
  TCurl curl = NewHandle(probe);
  return curl && curl_easy_setopt(curl.get(), CURLOPT_CONNECT_ONLY, 1L) == CURLE_OK &&
         curl_easy_perform(curl.get()) == CURLE_OK;
}

}  // namespace

bool InternetBlockedByConfig() { return GateFileCloses(ExecutablePath().parent_path()); }

bool InternetBlockedByConfig(const std::string& programFolder) { return GateFileCloses(ToUtf8(programFolder)); }

bool InternetConnected() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool connected = false;
  for (const ifaddrs* a = list; a && !connected; a = a->ifa_next) {
    const unsigned flags = a->ifa_flags;
    connected = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) &&
                (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  return connected;
}

bool InternetAllowed(bool honourConfig) { return Allowed(honourConfig, ExecutablePath().parent_path()); }

bool InternetAllowed(bool honourConfig, const std::string& programFolder) {
  return Allowed(honourConfig, ToUtf8(programFolder));
}

bool DownloadUrlToFile(const std::string& url, const std::string& fileName, int64_t maxBytes) {
  TAtomicBool& cancelled = CoreGlobals().DownloadCancelled;
  cancelled = false;
  const std::string address = ToUtf8(url);
  const std::optional<std::string> scheme = HttpScheme(address);
  if (!scheme) return false;

  TDownloadFile file(fileName);
  TTransfer transfer{&file, &cancelled, maxBytes};
  bool complete = false;
  {
    TCurl curl = NewHandle(address);
    if (!curl) return false;
    CURL* h = curl.get();
    // Fresh from the server, also through a caching proxy.
    TCurlList headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    if (!headers || !curl_slist_append(headers.get(), "Pragma: no-cache")) return false;
    // A redirect may not leave the web, nor step down from https to http.
    const char* redirects = *scheme == "https" ? "https" : "http,https";
    if (curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, redirects) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kBlockSize) != CURLE_OK ||
        // Less than a block a second for the time-out ends the transfer: a
        // server that falls silent, and one that drips.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, kBlockSize) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, kTimeOutMs / 1000) != CURLE_OK ||
        // A body announced larger than the limit is not fetched at all.
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::max<int64_t>(maxBytes, 1))) !=
            CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBlock) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, TransferProgress) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) != CURLE_OK)
      return false;
    const CURLcode result = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    complete = result == CURLE_OK && status >= 200 && status <= 299;
  }
  // The connection is closed before any error leaves.
  if (file.WriteFailed()) file.RaiseError();
  if (!complete || cancelled) return false;
  file.Commit();
  return true;
}

}  // namespace hqz
