/*
 * Converts a settings store between its text form and a map of sections, and keeps one such store
 * in step with its file. Reading splits the text into lines, unescapes names and values and enters
 * them through Set, so file contents and program changes obey the same naming rules. Saving writes
 * the whole text through a file replacement. A signature of device, inode, size and modification
 * time tells Refresh whether the file has to be read again, and a failed read blocks saving until
 * a later read succeeds.
 */
#include "core/settings/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <system_error>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/files/file_replacement.h"
#include "core/text/text_compare.h"

namespace hqz {

namespace {

// A store file larger than this is not a settings file; it is left alone.
constexpr off_t kMaxFileSize = 64 * 1024 * 1024;

// Both lines begin with '#', so FromText skips them when the file is read back.
constexpr std::string_view kFileHeader =
    "# HQZ settings. The program rewrites this file: comments are not kept.\n"
    "# [section]  ident=s:text | i:integer | f:bit pattern of a double (16 hex digits)\n";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

enum class TPartKind { Section, Ident, Text };

// UTF-8 of a code-page-1250 name or text, escaped for its place in a line.
std::string Escape(std::string_view cp1250, TPartKind kind) {
  const std::string utf8 = ToUtf8(cp1250);
  std::string out;
  out.reserve(utf8.size());
  static const char kHex[] = "0123456789ABCDEF";
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const bool atEdge = i == 0 || i + 1 == utf8.size();
    // The reader trims blanks around names and values, so a space at either end has to be escaped
    // to survive: " a b " becomes "%20a b%20". Tabs and line breaks fall under the control
    // characters and are escaped everywhere. Bytes of multi-byte UTF-8 characters are all 0x80 or
    // higher and pass through unchanged.
    bool escape = c < 0x20 || c == 0x7F || c == '%' || (c == ' ' && atEdge);
    // A line is split at its first "=", so only idents must hide that character; a text such as
    // "a=b" stays as it is. The leading characters would turn a value line into a section or
    // comment line.
    if (kind == TPartKind::Ident) escape = escape || c == '=' || (i == 0 && (c == '[' || c == '#' || c == ';'));
    if (escape) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The code-page-1250 text of an escaped part; false when an escape is malformed.
bool Unescape(std::string_view escaped, std::string& cp1250) {
  std::string utf8;
  utf8.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '%') {
      utf8 += escaped[i];
      continue;
    }
    // Both digits must be present: in "a%4" the "%" is at index 1 and 1 + 2 reaches the size 3, so
    // it is rejected.
    if (i + 2 >= escaped.size()) return false;
    const int hi = HexDigit(escaped[i + 1]);
    const int lo = HexDigit(escaped[i + 2]);
    // A first digit above 7 would give a byte outside ASCII, which could break up a UTF-8
    // sequence. "%3D" gives 3 * 16 + 13 = 61, the "=".
    if (hi < 0 || lo < 0 || hi > 7) return false;
    utf8 += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  cp1250 = ToCp1250(utf8);
  return true;
}

bool ParseInt32(std::string_view s, std::int32_t& value) {
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  // Ten digits are enough for any 32-bit value and keep the 64-bit sum far from overflow; the
  // range is checked after the sign is applied, so -2147483648 is accepted and 2147483648 is not.
  if (s.empty() || s.size() > 10) return false;
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

bool ParseDoubleBits(std::string_view s, double& value) {
  if (s.size() != 16) return false;
  std::uint64_t bits = 0;
  for (char c : s) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    bits = bits << 4 | static_cast<unsigned>(d);
  }
  value = std::bit_cast<double>(bits);
  return true;
}

std::string ValueText(const TConfigValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "s:" + Escape(*text, TPartKind::Text);
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return "i:" + std::to_string(*integer);
  static const char kHex[] = "0123456789ABCDEF";
  // Storing the bit pattern instead of decimal digits brings back exactly the same double. The
  // digits go out from the highest four bits down, so -2.5 is written as "f:C004000000000000".
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::get<double>(value));
  std::string out = "f:";
  for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xF];
  return out;
}

// A value line's value ("s:...", "i:...", "f:..."); false when malformed.
bool ParseValue(std::string_view s, TConfigValue& value) {
  if (s.size() < 2 || s[1] != ':') return false;
  const std::string_view body = s.substr(2);
  switch (s[0]) {
    case 's': {
      std::string text;
      if (!Unescape(body, text)) return false;
      value = std::move(text);
      return true;
    }
    case 'i': {
      std::int32_t integer;
      if (!ParseInt32(body, integer)) return false;
      value = integer;
      return true;
    }
    case 'f': {
      double d;
      if (!ParseDoubleBits(body, d)) return false;
      value = d;
      return true;
    }
    default: return false;
  }
}

std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

std::string NormalizeConfigSection(std::string_view section) {
  std::string out;
  // Each pass takes the part before the next separator, and a separator is added only between two
  // kept parts. "\A\\B" therefore yields the parts "", "A", "" and "B", and the result "A\B".
  while (!section.empty()) {
    const size_t sep = section.find('\\');
    const std::string_view part = section.substr(0, sep);
    if (!part.empty()) {
      if (!out.empty()) out += '\\';
      out += part;
    }
    if (sep == std::string_view::npos) break;
    section.remove_prefix(sep + 1);
  }
  return out;
}

const TConfigValue* TConfigData::Find(std::string_view section, std::string_view ident) const {
  const auto s = sections_.find(AnsiUpperCase(NormalizeConfigSection(section)));
  if (s == sections_.end()) return nullptr;
  const auto v = s->second.Values.find(AnsiUpperCase(ident));
  return v == s->second.Values.end() ? nullptr : &v->second.Value;
}

void TConfigData::Set(std::string_view section, std::string_view ident, TConfigValue value) {
  std::string name = NormalizeConfigSection(section);
  // The upper-case form is only the key. The spelling that first created a section or ident is the
  // one kept and written back; later calls replace just the value, which may change its type too.
  auto [s, newSection] = sections_.try_emplace(AnsiUpperCase(name));
  if (newSection) s->second.Name = std::move(name);
  auto [v, newValue] = s->second.Values.try_emplace(AnsiUpperCase(ident));
  if (newValue) v->second.Name = std::string(ident);
  v->second.Value = std::move(value);
}

std::string TConfigData::ToText() const {
  std::string out(kFileHeader);
  for (const auto& [key, section] : sections_) {
    // The top level sorts first and needs no section line.
    if (!key.empty()) out += "\n[" + Escape(section.Name, TPartKind::Section) + "]\n";
    for (const auto& [identKey, entry] : section.Values)
      out += Escape(entry.Name, TPartKind::Ident) + "=" + ValueText(entry.Value) + "\n";
  }
  return out;
}

TConfigData TConfigData::FromText(std::string_view utf8) {
  TConfigData data;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  std::string section;
  bool sectionValid = true;
  while (!utf8.empty()) {
    const size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    // Only the last character is tested for the closing bracket, so a "]" inside a section name
    // needs no escape: "[a]b]" names the section "a]b".
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      std::string name;
      sectionValid = Unescape(line.substr(1, line.size() - 2), name);
      section = sectionValid ? NormalizeConfigSection(name) : std::string();
      continue;
    }
    if (!sectionValid) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string ident;
    TConfigValue value;
    // Trimming has to come before unescaping, or the escaped spaces at the ends of a name would be
    // lost. ParseValue likewise unescapes only after the trim.
    if (!Unescape(Trim(line.substr(0, eq)), ident) || !ParseValue(Trim(line.substr(eq + 1)), value)) continue;
    data.Set(section, ident, std::move(value));
  }
  return data;
}

bool ReplaceConfigFile(const std::filesystem::path& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  if (path.empty() || !path.has_filename()) return false;
  std::error_code ec;
  const fs::path folder = path.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) return false;
  }
  try {
    TFileReplacement file(path);
    file.Create();
    file.Write(bytes);
    file.Sync();
    if (file.Replace() != 0) return false;
    file.SyncFolder();
    return true;
  } catch (const EStreamError&) {
    return false;
  }
}

TConfigFile::TConfigFile(std::filesystem::path path) : path_(std::move(path)) {}

bool TConfigFile::Examine(TFileSignature& sig) const {
  sig = TFileSignature{};
  if (path_.empty()) return true;
  struct stat st;
  // A missing file, or a missing folder on the way to it, is a valid state with an empty
  // signature; other errors mean the state is unknown.
  if (::stat(path_.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  sig.Exists = true;
  sig.Device = st.st_dev;
  sig.Inode = st.st_ino;
  sig.Size = st.st_size;
  sig.ModifiedNs = ModifiedNs(st);
  return true;
}

void TConfigFile::Load() {
  loaded_ = true;
  data_ = TConfigData{};
  signature_ = TFileSignature{};
  readable_ = true;
  if (path_.empty()) return;
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file counts as readable and empty, so that Save may create it. Any other failure
    // makes Save refuse.
    readable_ = errno == ENOENT || errno == ENOTDIR;
    return;
  }
  struct stat st;
  std::string text;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFileSize;
  if (ok) {
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (ok) {
      // A full buffer must grow before the next read, because a read of zero bytes also returns 0
      // and would pass for the end of the file. A 5-byte file fills the buffer, which grows to
      // 4101 bytes; the next read returns 0 and the text is cut back to 5.
      if (got == text.size()) text.resize(got + 4096);  // the file may have grown
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      got += static_cast<size_t>(n);
      // The limit is checked again here because the file can grow beyond the size fstat reported.
      ok = got <= static_cast<size_t>(kMaxFileSize);
    }
    text.resize(got);
  }
  ::close(fd);
  if (!ok) {
    readable_ = false;
    return;
  }
  data_ = TConfigData::FromText(text);
  // The signature comes from the fstat made before reading. If the file grew meanwhile, its size
  // no longer matches and the next Refresh reads it again.
  signature_.Exists = true;
  signature_.Device = st.st_dev;
  signature_.Inode = st.st_ino;
  signature_.Size = st.st_size;
  signature_.ModifiedNs = ModifiedNs(st);
}

void TConfigFile::Refresh() {
  TFileSignature now;
  // An unreadable file is retried on every call, even if its signature has not changed.
  if (!loaded_ || !Examine(now) || now != signature_ || !readable_) Load();
}

bool TConfigFile::Save(const TConfigData& data) {
  if (!readable_ || path_.empty()) return false;
  if (!ReplaceConfigFile(path_, data.ToText())) return false;
  data_ = data;
  // The replaced file has a new signature; taking it now spares the next Refresh from re-reading
  // what was just written. If that fails, the empty signature differs from that of any existing
  // file and forces a reload.
  if (!Examine(signature_)) signature_ = TFileSignature{};
  return true;
}

}  // namespace hqz
