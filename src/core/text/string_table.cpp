#include "core/text/string_table.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_compare.h"

#ifndef HQZ_DATA_DIR
#define HQZ_DATA_DIR "data"
#endif

namespace hqz {

namespace {

constexpr int kMaxId = 65535;

// A parse error of one line; Parse turns it into an EStreamError naming the source.
struct TLineError {
  std::string reason;  // code page 1250
};

[[noreturn]] void LineError(std::string_view utf8Fmt, std::initializer_list<TFormatArg> args = {}) {
  throw TLineError{Format(ToCp1250(utf8Fmt), args)};
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is malformed
// (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF).
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t n;
  char32_t cp;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return n;
}

// The text part of an entry, which starts at byte column `start` of its line:
// escapes resolved, UTF-8 checked and converted.
std::string DecodeText(std::string_view raw, size_t start) {
  std::string utf8;
  utf8.reserve(raw.size());
  for (size_t i = 0; i < raw.size();) {
    const char c = raw[i];
    if (c == '\\') {
      if (i + 1 >= raw.size()) LineError("tekst kończy się niedokończoną sekwencją \"\\\"");
      switch (raw[i + 1]) {
        case 'n': utf8 += '\n'; break;
        case 't': utf8 += '\t'; break;
        case '\\': utf8 += '\\'; break;
        default: {
          const char e = raw[i + 1];
          if (e > ' ' && e < 0x7F) LineError("nieznana sekwencja \"\\%s\" w tekście", {std::string_view(&e, 1)});
          LineError("nieznana sekwencja po znaku \"\\\" w tekście");
        }
      }
      i += 2;
      continue;
    }
    const size_t n = Utf8SequenceLength(raw, i);
    if (n == 0) LineError("nieprawidłowy znak UTF-8 w kolumnie %d", {start + i});
    utf8.append(raw.substr(i, n));
    i += n;
  }
  return ToCp1250(utf8);
}

}  // namespace

void TStringTable::Parse(std::string_view utf8, const std::string& source) {
  std::unordered_map<int, std::string> texts;
  std::unordered_map<int, int> lineOfId;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  int lineNo = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t end = utf8.find('\n', pos);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#' || line.find_first_not_of(" \t") == std::string_view::npos) continue;
    try {
      size_t i = 0;
      long id = 0;
      while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        if (id <= kMaxId) id = id * 10 + (line[i] - '0');
        ++i;
      }
      if (i == 0) LineError("wiersz nie zaczyna się numerem tekstu");
      if (id > kMaxId) LineError("numer tekstu %s poza zakresem 0..65535", {line.substr(0, i)});
      if (i >= line.size() || line[i] != '\t') LineError("po numerze tekstu brak znaku tabulacji");
      const auto [it, inserted] = lineOfId.emplace(static_cast<int>(id), lineNo);
      if (!inserted) LineError("numer tekstu %d występuje już w wierszu %d", {id, it->second});
      texts.emplace(static_cast<int>(id), DecodeText(line.substr(i + 1), i + 2));
    } catch (const TLineError& e) {
      throw EStreamError(Format("%s, wiersz %d: %s"_cp, {source, lineNo, e.reason}));
    }
  }
  texts_ = std::move(texts);
}

void TStringTable::LoadFromText(std::string_view utf8) { Parse(utf8, "Tablica tekstów"_cp); }

void TStringTable::LoadFromFile(const std::string& path) {
  std::FILE* f = std::fopen(ToUtf8(path).c_str(), "rb");
  std::string contents;
  int error = f ? 0 : errno;
  if (f) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) contents.append(buf, n);
    if (std::ferror(f)) error = errno ? errno : EIO;
    std::fclose(f);
  }
  if (error != 0) {
    throw EStreamError(Format("Nie można odczytać pliku tekstów '%s'. %s"_cp, {path, ToCp1250(std::strerror(error))}));
  }
  Parse(contents, Format("Plik tekstów '%s'"_cp, {path}));
}

bool TStringTable::Has(int id) const { return texts_.count(id) != 0; }

const std::string& TStringTable::Get(int id) const {
  static const std::string kEmpty;
  const auto it = texts_.find(id);
  return it == texts_.end() ? kEmpty : it->second;
}

void TStringTable::Set(int id, std::string cp1250) {
  if (id < 0 || id > kMaxId) RaiseRangeError();
  texts_[id] = std::move(cp1250);
}

TStringTable& StringTable() {
  static TStringTable table;
  return table;
}

std::string LoadStr(int id) { return StringTable().Get(id); }

bool StrExists(int id) { return StringTable().Has(id); }

std::string DefaultDataDir() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("HQZ_DATA_DIR"); env && *env) return ToCp1250(env);
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      for (const char* sub : {"data", "share/hqz"}) {
        const fs::path candidate = dir / sub;
        if (fs::is_regular_file(candidate / "strings.txt", ec)) return ToCp1250(candidate.string());
      }
      if (dir == dir.root_path()) break;
    }
  }
  return ToCp1250(HQZ_DATA_DIR);
}

void LoadDefaultStringTable() {
  static std::once_flag once;
  std::call_once(once, [] { StringTable().LoadFromFile(DefaultDataDir() + "/strings.txt"); });
}

namespace {

// Replaces every occurrence of Pattern in S, compared in upper case; a
// replaced value is not searched again.
void ReplaceAllNoCase(std::string& s, std::string_view pattern, std::string_view value) {
  const std::string upperPattern = AnsiUpperCase(pattern);
  std::string result;
  const std::string upper = AnsiUpperCase(s);
  size_t from = 0;
  for (size_t at = upper.find(upperPattern); at != std::string::npos; at = upper.find(upperPattern, from)) {
    result.append(s, from, at - from);
    result.append(value);
    from = at + pattern.size();
  }
  result.append(s, from, std::string::npos);
  s = std::move(result);
}

}  // namespace

std::string LoadStrReplace(int id, const std::vector<std::string>& pairs) {
  std::string text = LoadStr(id & 0xFFFF);
  for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (!pairs[i].empty()) ReplaceAllNoCase(text, pairs[i], pairs[i + 1]);
  return text;
}

std::string LoadStrText(int id) { return LoadStrReplace(id, {}); }

}  // namespace hqz
