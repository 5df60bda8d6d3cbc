/*
 * Drives the gate file check, the connection probe and DownloadUrlToFile against canned replies
 * from a local HTTP server, so that no download depends on an outside host. The fixture gives each
 * test a fresh temporary folder for the gate file and the download target, and resets the core
 * globals through which the probe address, the wait cursor hook and the cancel flag reach the
 * engine. Names are written in UTF-8 here and turned into code page 1250 on the way to the engine.
 * The download tests look at the returned result, the bytes of the target and the folder listing,
 * where a leftover partial file would show up.
 */
#include "core/desktop/internet.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "support/test_dir.h"
#include "support/test_http_server.h"

namespace hqz::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, just like an empty one, so whether a file
// exists is judged by Files() instead.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file is closed before the engine opens it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every byte value, in an order that a shifted or repeated block would break.
std::string PatternBytes(size_t size) {
  std::string body(size, '\0');
  // Since 7 is odd, each run of 256 bytes holds every value once, and i / 256 shifts the next run
  // by one: byte 0 is 0, byte 1 is 7, byte 256 is (1792 + 1) & 0xFF = 1.
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return body;
}

// Larger than any body the tests serve, unless a test says otherwise.
constexpr int64_t kLimit = 10 * 1024 * 1024;

// The wait cursor calls in order, true for on and false for off. It is global because the hook is
// a plain function with no fixture to write to; SetUp empties it.
std::vector<bool> cursorLog;
void RecordCursor(bool wait) { cursorLog.push_back(wait); }

class InternetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Requests go straight to the test's own server, never through a proxy
    // that the environment may name.
    ::setenv("no_proxy", "*", 1);
    // Reset before and after each test, so that a probe address, cursor hook or cancel flag left
    // by one test does not reach the next.
    ResetCoreGlobals();
    cursorLog.clear();
    const std::string pattern = test::MakeTempDir("hqz_internet");
    dir_ = pattern;
  }
  void TearDown() override {
    ResetCoreGlobals();
    std::error_code ec;
    // The error_code overload does not throw on a file system error, so a folder that cannot be
    // removed does not fail the test.
    fs::remove_all(dir_, ec);
  }

  std::string Folder() const { return ToCp1250(dir_.string()); }
  // The engine name (code page 1250) of a file in the test folder.
  std::string Target(const std::string& utf8Name = "download.bin") const {
    return ToCp1250((dir_ / utf8Name).string());
  }
  // Names of everything in the test folder, hidden files included.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting lets the tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  void WriteGate(const std::string& text) const { WriteBytes(dir_ / "config.ini", text); }

  fs::path dir_;
};

TEST_F(InternetTest, GateFileClosesOnlyWithLowerCaseTrue) {
  EXPECT_FALSE(InternetBlockedByConfig(Folder())) << "no gate file";
  // The names of the section and the key ignore case, the value does not. Blanks and tabs around
  // the key and value and a pair of double quotes are dropped before the comparison, so "true" in
  // quotes closes the gate while "TRUE" in quotes does not. Of two equal keys the first one
  // counts: false followed by true leaves the gate open. The key must stand in its own section,
  // not before it or under a later heading.
  const struct {
    const char* text;
    bool blocked;
  } cases[] = {
      {"[internet]\nBlockInternet=true\n", true},
      {"[internet]\nBlockInternet=TRUE\n", false},
      {"[internet]\nBlockInternet=True\n", false},
      {"[internet]\nBlockInternet=false\n", false},
      {"[internet]\nBlockInternet=1\n", false},
      {"[internet]\nBlockInternet=\n", false},
      {"[internet]\nBlockInternet=truex\n", false},
      {"[internet]\r\nBlockInternet=true\r\n", true},
      {"\xEF\xBB\xBF[internet]\nBlockInternet=true", true},
      {"[Internet]\nblockinternet = true \n", true},
      {"[internet]\n  BlockInternet\t=\ttrue\t\n", true},
      {"[internet]\nBlockInternet=\"true\"\n", true},
      {"[internet]\nBlockInternet=\"TRUE\"\n", false},
      {"[other]\nBlockInternet=true\n", false},
      {"BlockInternet=true\n", false},
      {"[internet]\n;BlockInternet=true\n", false},
      {"[internet]\nBlockInternet=false\nBlockInternet=true\n", false},
      {"[internet]\n[other]\nBlockInternet=true\n", false},
      {"[general]\nBlockInternet=false\n[internet]\nOther=false\nBlockInternet=true\n[after]\n", true},
      {"", false},
  };
  for (const auto& c : cases) {
    WriteGate(c.text);
    EXPECT_EQ(InternetBlockedByConfig(Folder()), c.blocked) << c.text;
  }
}

// UTF-16 with a byte-order mark, as some editors save an INI file.
std::string Utf16(const std::string& ascii, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Each ASCII character becomes two bytes, the zero byte first in big-endian order: 'i' gives 00
  // 69, or 69 00 in little-endian. The braces build a string from a list of two characters, so the
  // zero byte is kept. Text beyond ASCII would come out wrong.
  for (const char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

TEST_F(InternetTest, GateFileInUtf16ClosesToo) {
  for (const bool bigEndian : {false, true}) {
    WriteGate(Utf16("[internet]\r\nBlockInternet=true\r\n", bigEndian));
    EXPECT_TRUE(InternetBlockedByConfig(Folder())) << bigEndian;
    WriteGate(Utf16("[internet]\r\nBlockInternet=false\r\n", bigEndian));
    EXPECT_FALSE(InternetBlockedByConfig(Folder())) << bigEndian;
  }
  // A character beyond the basic plane and a lone surrogate do not hide the key.
  const std::string odd("\x3D\xD8\x00\xDE\x00\xD8", 6);
  // The odd bytes are the surrogate pair D83D DE00 and then D800 alone, in little-endian order;
  // their length is passed explicitly because the string contains zero bytes. substr(2) cuts the
  // second byte-order mark, which belongs only at the start of the file.
  WriteGate(Utf16("[internet]\r\n", false) + odd + Utf16("\r\nBlockInternet=true", false).substr(2));
  EXPECT_TRUE(InternetBlockedByConfig(Folder()));
}

// The gate fails closed: a config.ini that exists but cannot be read blocks the internet, whereas
// a missing one leaves it open.
TEST_F(InternetTest, GateFileThatCannotBeReadCloses) {
  fs::create_directory(dir_ / "config.ini");
  EXPECT_TRUE(InternetBlockedByConfig(Folder())) << "a folder in its place";
  EXPECT_FALSE(InternetAllowed(true, Folder()));
  fs::remove(dir_ / "config.ini");
  WriteGate("[internet]\nBlockInternet=false\n");
  fs::permissions(dir_ / "config.ini", fs::perms::none);
  // A privileged user such as root can read the file whatever its mode, and then the case cannot
  // be set up.
  if (::access((dir_ / "config.ini").c_str(), R_OK) == 0) GTEST_SKIP() << "permissions do not stop this user";
  EXPECT_TRUE(InternetBlockedByConfig(Folder()));
}

TEST_F(InternetTest, GateFileIsLookedForBesideTheProgram) {
  // Without a folder argument the gate file is sought in the directory of the running executable,
  // which here is the test program itself.
  const fs::path gate = fs::read_symlink("/proc/self/exe").parent_path() / "config.ini";
  if (fs::exists(gate)) GTEST_SKIP() << "a gate file of someone else's lies beside the test program";
  std::ofstream(gate, std::ios::binary) << "[internet]\nBlockInternet=true\n";
  const bool blocked = InternetBlockedByConfig();
  const bool allowed = InternetAllowed(true);
  // The file lies outside the temporary folder, where TearDown does not clean up, and it would
  // close the gate for other tests. Both answers are therefore stored first and the file removed
  // before anything is checked.
  fs::remove(gate);
  EXPECT_TRUE(blocked);
  EXPECT_FALSE(allowed);
  EXPECT_FALSE(InternetBlockedByConfig());
}

// The cursor log tells apart two kinds of false: an empty log means that the gate file answered,
// while {true, false} means that the probe ran and failed, with the cursor switched on and off
// again once.
TEST_F(InternetTest, ClosedGateAnswersAtOnceWithoutTheWaitCursor) {
  CoreGlobals().SetWaitCursor = RecordCursor;
  // Nothing listens at the probe address, so a gate that lets the question
  // through always ends in false, under the wait cursor.
  CoreGlobals().InternetProbeUrl = "http://127.0.0.1:" + std::to_string(UnusedLocalPort()) + "/";

  WriteGate("[internet]\nBlockInternet=true\n");
  EXPECT_FALSE(InternetAllowed(true, Folder()));
  EXPECT_TRUE(cursorLog.empty());

  // With false as the first argument the same closed gate file is ignored and the probe runs.
  EXPECT_FALSE(InternetAllowed(false, Folder())) << "the gate file is not honoured";
  EXPECT_EQ(cursorLog, (std::vector<bool>{true, false}));

  cursorLog.clear();
  // TRUE in capitals does not close the gate, so the question goes on to the probe.
  WriteGate("[internet]\nBlockInternet=TRUE\n");
  EXPECT_FALSE(InternetAllowed(true, Folder()));
  EXPECT_EQ(cursorLog, (std::vector<bool>{true, false}));
}

TEST_F(InternetTest, ProbeNeedsOnlyAConnection) {
  // The server has no replies to give; accepting the connection is all the probe needs.
  TTestHttpServer server({});
  CoreGlobals().InternetProbeUrl = ToCp1250(server.Url("/"));
  // Whether the machine has a network is not the test's to decide; with one,
  // the listening probe server makes the internet usable.
  EXPECT_EQ(InternetAllowed(true, Folder()), InternetConnected());
  EXPECT_TRUE(server.Requests().empty()) << "the probe connects and asks nothing";

  CoreGlobals().InternetProbeUrl = "ftp://127.0.0.1/";
  EXPECT_FALSE(InternetAllowed(true, Folder()));
}

TEST_F(InternetTest, DownloadsTheServedBytes) {
  const std::string body = PatternBytes(100000);
  TTestHttpServer server({{"/file.bin", {HttpReply(200, "OK", body)}}});
  // The Polish letters check the conversion of the name: the engine receives code page 1250, yet
  // the file must appear on disk under the UTF-8 name.
  const std::string name = "pobrany plik ąę.bin";

  EXPECT_TRUE(DownloadUrlToFile(ToCp1250(server.Url("/file.bin")), Target(name), kLimit));
  EXPECT_EQ(ReadBytes(dir_ / name), body);
  // Exactly one name, so no temporary file stays behind after a success.
  EXPECT_EQ(Files(), std::vector<std::string>{name});

  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // The user agent is the file name of the running program, so it is worked out here rather than
  // written as a constant.
  const std::string agent = fs::read_symlink("/proc/self/exe").filename().string();
  // rfind from position 0 can match only at the start, which makes it a prefix test. The headers
  // below are searched with the line break before them, so that they match only at the start of a
  // line.
  EXPECT_EQ(requests[0].rfind("GET /file.bin HTTP/1.1\r\n", 0), 0u) << requests[0];
  EXPECT_NE(requests[0].find("\r\nUser-Agent: " + agent + "\r\n"), std::string::npos) << requests[0];
  EXPECT_NE(requests[0].find("\r\nCache-Control: no-cache\r\n"), std::string::npos) << requests[0];
}

TEST_F(InternetTest, SuccessReplacesTheTarget) {
  const std::string body = PatternBytes(5000);
  TTestHttpServer server({{"/file.bin", {HttpReply(200, "OK", body)}},
                          {"/moved", {HttpReply(302, "Found", "", "Location: /file.bin\r\n")}},
                          {"/empty", {HttpReply(200, "OK", "")}}});

  WriteBytes(dir_ / "download.bin", "old contents");
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/moved"), Target(), kLimit));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), body) << "a redirect on the server is followed";

  // An empty body is a success too and must empty the file that the previous download filled.
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/empty"), Target(), kLimit));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), "");

  // A link keeps pointing at the file, which gets the new contents.
  fs::create_symlink("download.bin", dir_ / "link.bin");
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/file.bin"), Target("link.bin"), kLimit));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.bin"));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), body);
  EXPECT_EQ(Files(), (std::vector<std::string>{"download.bin", "link.bin"}));
}

// A server that drips ends the download as a failure, as one that falls silent does.
TEST_F(InternetTest, AStalledTransferFails) {
  const std::string body = PatternBytes(2000);
  TCannedReply drip{HttpReply(200, "OK", body)};
  drip.DripMs = 500;  // two bytes a second
  // Bytes.size() - body.size() is the length of the headers, so the headers and the first 100 body
  // bytes go out at full speed. The other 1900 bytes would take 950 seconds at this pace; the test
  // relies on the downloader giving up long before that.
  drip.DripAfter = drip.Bytes.size() - body.size() + 100;
  TTestHttpServer server({{"/drip", drip}});
  WriteBytes(dir_ / "download.bin", "old contents");
  EXPECT_FALSE(DownloadUrlToFile(server.Url("/drip"), Target(), kLimit));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), "old contents");
  EXPECT_EQ(Files(), std::vector<std::string>{"download.bin"});
}

// The caller's limit ends an endless body, and one announced too large is not fetched.
TEST_F(InternetTest, ABodyBeyondTheLimitFails) {
  const std::string body = PatternBytes(300000);
  std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  // 300 chunks of 1000 bytes, each led by its length in hexadecimal: 1000 is written as 3e8. A
  // chunked reply announces no total size, so here the limit can only be noticed while the body
  // arrives.
  for (size_t at = 0; at < body.size(); at += 1000) {
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", std::min<size_t>(1000, body.size() - at));
    chunked += size + body.substr(at, 1000) + "\r\n";
  }
  chunked += "0\r\n\r\n";
  TTestHttpServer server({{"/announced", {HttpReply(200, "OK", body)}}, {"/chunked", {chunked}}});
  for (const char* path : {"/announced", "/chunked", "/announced", "/chunked"}) {
    EXPECT_FALSE(DownloadUrlToFile(server.Url(path), Target(), 100000)) << path;
    EXPECT_TRUE(Files().empty()) << path;
  }
  // The limit is inclusive: 300000 bytes pass a limit of 300000, while the same body failed above
  // at 100000.
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/announced"), Target(), 300000)) << "exactly the limit";
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), body);
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/chunked"), Target(), 300000));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), body);
}

TEST_F(InternetTest, TheReplacedFileKeepsItsMode) {
  TTestHttpServer server({{"/file.bin", {HttpReply(200, "OK", "served")}}});
  WriteBytes(dir_ / "download.bin", "old contents");
  // A new file under the common umask 022 would get mode 0644, so finding 0600 afterwards shows
  // that the old file's mode was carried over.
  fs::permissions(dir_ / "download.bin", fs::perms(0600));
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/file.bin"), Target(), kLimit));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), "served");
  EXPECT_EQ(fs::status(dir_ / "download.bin").permissions(), fs::perms(0600));
}

TEST_F(InternetTest, FailedDownloadLeavesTheTargetAlone) {
  const std::string body = PatternBytes(100000);
  // Replies that must count as failures even when some bytes arrive. "cut off" announces 100000
  // bytes and sends 5000; "cut off in chunks" sends one full chunk of hexadecimal 400, that is
  // 1024 bytes, but not the zero chunk that ends a body.
  const struct {
    const char* what;
    std::string reply;  // served at "/x"; none: 404
  } cases[] = {
      {"not found", ""},
      {"server error", HttpReply(500, "Internal Server Error", "error page")},
      {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" + body.substr(0, 5000)},
      {"cut off in chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n400\r\n" +
                                body.substr(0, 1024) + "\r\n"},
      {"redirect to a local file", HttpReply(302, "Found", "", "Location: file:///etc/passwd\r\n")},
      {"redirect without a target", HttpReply(301, "Moved Permanently", "")},
      {"endless redirects", HttpReply(302, "Found", "", "Location: /x\r\n")},
      {"no HTTP reply", "SSH-2.0-OpenSSH\r\n\r\n"},
  };
  for (const auto& c : cases) {
    // Each reply is tried without and with an old target: a failure must neither create the file
    // nor touch the one already there.
    for (const bool existing : {false, true}) {
      std::map<std::string, TCannedReply> replies;
      if (!c.reply.empty()) replies["/x"] = {c.reply};
      TTestHttpServer server(std::move(replies));
      if (existing) WriteBytes(dir_ / "download.bin", "old contents");

      EXPECT_FALSE(DownloadUrlToFile(server.Url("/x"), Target(), kLimit)) << c.what;
      // The request did arrive, so the failure comes from the reply and not from a connection that
      // was never made.
      EXPECT_FALSE(server.Requests().empty()) << c.what;
      if (existing) {
        EXPECT_EQ(ReadBytes(dir_ / "download.bin"), "old contents") << c.what;
        EXPECT_EQ(Files(), std::vector<std::string>{"download.bin"}) << c.what;
        // The next reply starts with the run that expects an empty folder.
        fs::remove(dir_ / "download.bin");
      } else {
        EXPECT_TRUE(Files().empty()) << c.what;
      }
    }
  }
}

TEST_F(InternetTest, RefusedConnectionFails) {
  EXPECT_FALSE(DownloadUrlToFile("http://127.0.0.1:" + std::to_string(UnusedLocalPort()) + "/x", Target(), kLimit));
  EXPECT_TRUE(Files().empty());
}

TEST_F(InternetTest, OnlyWebAddressesAreFetched) {
  TTestHttpServer server({{"/file.bin", {HttpReply(200, "OK", "served")}}});
  WriteBytes(dir_ / "source.txt", "local");
  const std::string hostPort = "127.0.0.1:" + std::to_string(server.Port());
  // Other schemes, a local file, an address without a scheme, a bare path and an empty text all
  // give false rather than an exception. They point at things that do exist, the running server or
  // source.txt, so a fetch would be noticed.
  for (const std::string& url :
       {"ftp://" + hostPort + "/file.bin", "gopher://" + hostPort + "/file.bin",
        "file://" + (dir_ / "source.txt").string(), hostPort + "/file.bin", std::string("/file.bin"), std::string()}) {
    EXPECT_FALSE(DownloadUrlToFile(ToCp1250(url), Target(), kLimit)) << url;
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Files(), std::vector<std::string>{"source.txt"});
  // The scheme's case does not matter.
  EXPECT_TRUE(DownloadUrlToFile("HTTP://" + hostPort + "/file.bin", Target(), kLimit));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), "served");
}

TEST_F(InternetTest, CancelStopsTheDownload) {
  const std::string body = PatternBytes(1000000);
  TCannedReply big{HttpReply(200, "OK", body)};
  // The flag is set while most of the body is still to be sent, as the GUI
  // thread would set it during a download on another thread.
  big.NotifyAfter = 65536;
  big.OnNotify = [] { CoreGlobals().DownloadCancelled = true; };
  TTestHttpServer server({{"/big", big}, {"/small", {HttpReply(200, "OK", "small")}}});

  WriteBytes(dir_ / "download.bin", "old contents");
  EXPECT_FALSE(DownloadUrlToFile(server.Url("/big"), Target(), kLimit));
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), "old contents");
  EXPECT_EQ(Files(), std::vector<std::string>{"download.bin"});
  // A cancelled download returns false like any failed one; the flag, which stays set until the
  // next download starts, tells the two apart. Because each start clears it, setting it beforehand
  // cancels nothing.
  EXPECT_TRUE(CoreGlobals().DownloadCancelled);

  // Every download starts with the flag cleared.
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/small"), Target(), kLimit));
  EXPECT_FALSE(CoreGlobals().DownloadCancelled);
  EXPECT_EQ(ReadBytes(dir_ / "download.bin"), "small");
}

// Trouble with the local file raises EStreamError, while trouble with the address, the server or
// the transfer returns false. Callers need to handle both.
TEST_F(InternetTest, FileThatCannotBeMadeRaises) {
  TTestHttpServer server({{"/file.bin", {HttpReply(200, "OK", "served")}}});
  const std::string url = server.Url("/file.bin");

  EXPECT_THROW(DownloadUrlToFile(url, Target("no/such/folder.bin"), kLimit), EStreamError);
  EXPECT_THROW(DownloadUrlToFile(url, "", kLimit), EStreamError);

  fs::create_directory(dir_ / "folder");
  EXPECT_THROW(DownloadUrlToFile(url, Target("folder"), kLimit), EStreamError);
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));

  WriteBytes(dir_ / "readonly.bin", "old contents");
  fs::permissions(dir_ / "readonly.bin", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The folder itself is still writable, so it is the file's own mode that must stop the download.
  EXPECT_THROW(DownloadUrlToFile(url, Target("readonly.bin"), kLimit), EStreamError);
  EXPECT_EQ(ReadBytes(dir_ / "readonly.bin"), "old contents");

  EXPECT_EQ(Files(), (std::vector<std::string>{"folder", "readonly.bin"}));
  EXPECT_TRUE(server.Requests().empty()) << "nothing is fetched for a file that cannot be made";
}

}  // namespace
}  // namespace hqz::test
