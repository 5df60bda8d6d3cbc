/*
 * Stores and fetches typed settings by section, name and store number. The ConfigRead and
 * ConfigWrite functions get the store from CoreGlobals().ConfigStores, call a TConfigStore method
 * and swallow its exceptions. A store refreshes its own file before a lookup and turns to the base
 * file only where the own file lacks the name; writes go to the own file. Opening the stores must
 * come first: before that, and after CloseConfigStores, reads give the default and writes do
 * nothing.
 */
#include "core/settings/config_store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"

namespace hqz {

namespace fs = std::filesystem;

namespace {

// How the settings store a flag.
const char* BoolText(bool value) { return value ? "1" : "0"; }

constexpr const char* kMakerFolder = "Zelmor";

// Optional sign and decimal digits, nothing else.
bool ParseDecimal(std::string_view s, std::int64_t min, std::int64_t max, std::int64_t& value) {
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  // Accumulate towards the sign so that the most negative value fits.
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const int d = c - '0';
    if (negative) {
      // Tested before the step, so v * 10 - d cannot overflow. The division rounds towards zero:
      // for -2147483649 in the 32-bit range, v is -214748364 and (min + 9) / 10 is -214748363, so
      // it is refused; with a last digit of 8 the quotient is -214748364 and the value fits.
      if (v < (min + d) / 10) return false;
      v = v * 10 - d;
    } else {
      if (v > (max - d) / 10) return false;
      v = v * 10 + d;
    }
  }
  // The steps check only the limit on the side of the sign. This test matters for a range without
  // zero, such as 5 to 10 given the text 3.
  if (v < min || v > max) return false;
  value = v;
  return true;
}

// Takes bare digits, without sign or 0x. Sixteen digits of 4 bits fill 64 bits, so the shift never
// drops a set bit; leading zeros count towards the 16.
bool ParseHex64(std::string_view s, std::int64_t& value) {
  if (s.empty() || s.size() > 16) return false;
  std::uint64_t v = 0;
  for (char c : s) {
    const char u = c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    const int d = u >= '0' && u <= '9' ? u - '0' : u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v << 4 | static_cast<unsigned>(d);
  }
  value = static_cast<std::int64_t>(v);
  return true;
}

// A file name for an id: its UTF-8 with "/", "%" and control characters as %XX.
std::string IdFileName(const std::string& id) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The id a/b%c becomes a%2Fb%25c. Escaping the slash keeps the id from naming a subfolder, and
  // escaping the percent sign keeps different texts from giving the same file name.
  for (const char ch : ToUtf8(id)) {
    // Where plain char is signed, a byte from 0x80 up would be negative and pass for a control
    // character.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '%') {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

// Whether files can be made in a folder: it, or the nearest folder above it
// that exists, is a directory we may write.
bool FolderWritable(const fs::path& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  fs::path p = folder;
  while (!fs::exists(fs::symlink_status(p, ec))) {
    if (ec && ec != std::errc::no_such_file_or_directory) return false;
    // Ends the climb at the root, whose parent is the root again, and at a relative path that is
    // used up.
    if (!p.has_relative_path()) return false;
    p = p.parent_path();
  }
  // Making an entry in a directory takes write and search permission. If the maker's folder is
  // missing but /etc/xdg exists, the test is made on /etc/xdg.
  return fs::is_directory(p, ec) && ::access(p.c_str(), W_OK | X_OK) == 0;
}

template <typename F>
void IgnoreFailure(F&& write) noexcept {
  try {
    write();
  } catch (...) {
    // A setting that cannot be stored keeps its old value.
  }
}

template <typename T, typename F>
T DefaultOnFailure(T def, F&& read) noexcept {
  try {
    return read();
  } catch (...) {
    // def is held by value and moved out here, so a string default comes back without a new
    // allocation that could throw.
    return def;
  }
}

}  // namespace

TConfigStore::TConfigStore(fs::path file, fs::path baseFile) : file_(std::move(file)) {
  if (!baseFile.empty()) base_.emplace(std::move(baseFile));
}

// The own file wins by name, whatever the type: an unusable value there gives the default and the
// base is not asked. The pointer leads into the file's data, so use or copy it before the next
// refresh or save.
const TConfigValue* TConfigStore::Find(const std::string& section, const std::string& ident) {
  file_.Refresh();
  if (const TConfigValue* v = file_.Data().Find(section, ident)) return v;
  if (!base_) return nullptr;
  base_->Refresh();
  return base_->Data().Find(section, ident);
}

bool TConfigStore::ValueExists(const std::string& section, const std::string& ident) {
  return Find(section, ident) != nullptr;
}

std::optional<TConfigValue> TConfigStore::ReadValue(const std::string& section, const std::string& ident) {
  const TConfigValue* v = Find(section, ident);
  if (!v) return std::nullopt;
  return *v;
}

bool TConfigStore::WriteValue(const std::string& section, const std::string& ident, TConfigValue value) {
  return WriteValues(section, {{ident, std::move(value)}});
}

bool TConfigStore::WriteValues(const std::string& section,
                               const std::vector<std::pair<std::string, TConfigValue>>& values) {
  if (values.empty()) return true;
  file_.Refresh();
  // Values the file already holds are not written again: every save
  // replaces the whole file and waits for the disk, and windows store their
  // unchanged layouts each time they close.
  const auto held = [&](const std::pair<std::string, TConfigValue>& v) {
    // Only the own file is compared, so a value equal to the one in the base file is still
    // written. The type counts too: the integer 1 and the text 1 differ.
    const TConfigValue* old = file_.Data().Find(section, v.first);
    return old && *old == v.second;
  };
  if (std::all_of(values.begin(), values.end(), held)) return true;
  // The changes go into a copy of the file's data, so one Save takes them together.
  TConfigData data = file_.Data();
  for (const auto& [ident, value] : values) data.Set(section, ident, value);
  return file_.Save(data);
}

std::string TConfigStore::ReadString(const std::string& section, const std::string& ident, const std::string& def) {
  const TConfigValue* v = Find(section, ident);
  if (!v) return def;
  if (const auto* text = std::get_if<std::string>(v)) return *text;
  if (const auto* integer = std::get_if<std::int32_t>(v)) return std::to_string(*integer);
  return def;
}

std::int32_t TConfigStore::ReadInteger(const std::string& section, const std::string& ident, std::int32_t def) {
  const TConfigValue* v = Find(section, ident);
  if (!v) return def;
  if (const auto* integer = std::get_if<std::int32_t>(v)) return *integer;
  std::int64_t parsed;
  // The whole text must be a number: 12 gives 12, but 1.5 and 3000000000 give def. Stored
  // Booleans, being texts, are read this way.
  if (const auto* text = std::get_if<std::string>(v); text && ParseDecimal(*text, INT32_MIN, INT32_MAX, parsed))
    return static_cast<std::int32_t>(parsed);
  return def;
}

double TConfigStore::ReadFloat(const std::string& section, const std::string& ident, double def) {
  const TConfigValue* v = Find(section, ident);
  // Integers and texts are not converted here; they give def.
  if (const auto* d = v ? std::get_if<double>(v) : nullptr) return *d;
  return def;
}

bool TConfigStore::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  return WriteValue(section, ident, value);
}

bool TConfigStore::WriteInteger(const std::string& section, const std::string& ident, std::int32_t value) {
  // Find also looks in the base file, so a text there makes the own file get a text as well.
  const TConfigValue* old = Find(section, ident);
  if (old && std::holds_alternative<std::string>(*old)) return WriteValue(section, ident, std::to_string(value));
  return WriteValue(section, ident, value);
}

bool TConfigStore::WriteFloat(const std::string& section, const std::string& ident, double value) {
  return WriteValue(section, ident, value);
}

std::unique_ptr<TConfigStores> TConfigStores::Open(const std::string& familyId, const std::string& programId,
                                                   const fs::path& userDir, const fs::path& systemDir) {
  auto stores = std::unique_ptr<TConfigStores>(new TConfigStores);
  // An empty directory stays an empty path; joined with the folder name it would become a path
  // relative to the working directory.
  const fs::path userFolder = userDir.empty() ? fs::path() : userDir / kMakerFolder;
  const auto userFile = [&](const std::string& name) { return userFolder.empty() ? fs::path() : userFolder / name; };
  const std::string program = IdFileName(programId);
  const fs::path systemFolder = systemDir.empty() ? fs::path() : systemDir / kMakerFolder;
  const fs::path systemFile = systemFolder.empty() ? fs::path() : systemFolder / (program + ".conf");
  // Decided once per Open. Where the system folder is writable there is no base file, and a
  // machine file in the user folder is not read.
  if (FolderWritable(systemFolder))
    stores->stores_[0] = std::make_unique<TConfigStore>(systemFile);
  else
    stores->stores_[0] = std::make_unique<TConfigStore>(userFile(program + ".machine.conf"), systemFile);
  stores->stores_[1] = std::make_unique<TConfigStore>(userFile(IdFileName(familyId) + ".conf"));
  stores->stores_[2] = std::make_unique<TConfigStore>(userFile(program + ".conf"));
  return stores;
}

TConfigStore* TConfigStores::Store(int store) const { return store >= 0 && store < 3 ? stores_[store].get() : nullptr; }

fs::path UserConfigDir() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return fs::path(home) / ".config";
  // pw_dir points into this buffer, which must live until the path is built. An entry that does
  // not fit makes the call fail, and the result is empty.
  std::vector<char> buffer(16384);
  struct passwd pw;
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return fs::path(found->pw_dir) / ".config";
  return {};
}

fs::path SystemConfigDir() {
  if (const char* dirs = std::getenv("XDG_CONFIG_DIRS")) {
    // For conf::/opt/etc:/srv the relative and the empty entry are skipped and /opt/etc is
    // returned; whether it exists is not tested.
    std::string_view rest = dirs;
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      if (!entry.empty() && entry.front() == '/') return fs::path(std::string(entry));
      // Without this stop, npos + 1 would wrap to 0 and the loop would never end.
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return "/etc/xdg";
}

void OpenConfigStores() { OpenConfigStores(CoreGlobals().ProgramFamilyId, CoreGlobals().ProgramId); }

void OpenConfigStores(const std::string& familyId, const std::string& programId) {
  OpenConfigStores(familyId, programId, UserConfigDir(), SystemConfigDir());
}

void OpenConfigStores(const std::string& familyId, const std::string& programId, const fs::path& userDir,
                      const fs::path& systemDir) {
  // The new stores are built before the old ones are freed, so a throwing Open leaves the old ones
  // in place. Pointers got from ConfigStore end with the stores they came from.
  CoreGlobals().ConfigStores = TConfigStores::Open(familyId, programId, userDir, systemDir);
}

void CloseConfigStores() { CoreGlobals().ConfigStores.reset(); }

TConfigStore* ConfigStore(int store) {
  const auto& stores = CoreGlobals().ConfigStores;
  return stores ? stores->Store(store) : nullptr;
}

void ConfigWriteString(const std::string& value, const std::string& section, const std::string& ident, int store) {
  IgnoreFailure([&] {
    if (TConfigStore* s = ConfigStore(store)) s->WriteString(section, ident, value);
  });
}

void ConfigWriteInteger(std::int32_t value, const std::string& section, const std::string& ident, int store) {
  IgnoreFailure([&] {
    if (TConfigStore* s = ConfigStore(store)) s->WriteInteger(section, ident, value);
  });
}

void ConfigWriteWord(std::uint16_t value, const std::string& section, const std::string& ident, int store) {
  ConfigWriteInteger(value, section, ident, store);
}

void ConfigWriteByte(std::uint8_t value, const std::string& section, const std::string& ident, int store) {
  ConfigWriteInteger(value, section, ident, store);
}

void ConfigWriteBool(bool value, const std::string& section, const std::string& ident, int store) {
  ConfigWriteString(BoolText(value), section, ident, store);
}

void ConfigWriteBools(bool value, const std::string& section, const std::vector<std::string>& idents, int store) {
  IgnoreFailure([&] {
    std::vector<std::pair<std::string, TConfigValue>> values;
    // The explicit std::string selects the text form, as for a single Boolean.
    for (const std::string& ident : idents) values.emplace_back(ident, std::string(BoolText(value)));
    if (TConfigStore* s = ConfigStore(store)) s->WriteValues(section, values);
  });
}

void ConfigWriteFloat(const std::string& section, const std::string& ident, int store, double value) {
  IgnoreFailure([&] {
    if (TConfigStore* s = ConfigStore(store)) s->WriteFloat(section, ident, value);
  });
}

// Kept as text because the integer form holds only 32 bits.
void ConfigWriteInt64(const std::string& section, const std::string& ident, int store, std::int64_t value) {
  ConfigWriteString(std::to_string(value), section, ident, store);
}

std::string ConfigReadString(const std::string& section, const std::string& ident, int store, const std::string& def) {
  return DefaultOnFailure(def, [&] {
    TConfigStore* s = ConfigStore(store);
    return s ? s->ReadString(section, ident, def) : def;
  });
}

std::int32_t ConfigReadInteger(const std::string& section, const std::string& ident, int store, std::int32_t def) {
  return DefaultOnFailure(def, [&] {
    TConfigStore* s = ConfigStore(store);
    return s ? s->ReadInteger(section, ident, def) : def;
  });
}

std::uint16_t ConfigReadWord(const std::string& section, const std::string& ident, int store, std::uint16_t def) {
  const std::int32_t v = ConfigReadInteger(section, ident, store, def);
  // A stored 70000 gives def, not the 4464 that a plain cast would leave.
  return v >= 0 && v <= 0xFFFF ? static_cast<std::uint16_t>(v) : def;
}

std::uint8_t ConfigReadByte(const std::string& section, const std::string& ident, int store, std::uint8_t def) {
  const std::int32_t v = ConfigReadInteger(section, ident, store, def);
  return v >= 0 && v <= 0xFF ? static_cast<std::uint8_t>(v) : def;
}

bool ConfigReadBool(const std::string& section, const std::string& ident, int store, bool def) {
  return ConfigReadInteger(section, ident, store, def ? 1 : 0) != 0;
}

double ConfigReadFloat(const std::string& section, const std::string& ident, int store, double def) {
  return DefaultOnFailure(def, [&] {
    TConfigStore* s = ConfigStore(store);
    return s ? s->ReadFloat(section, ident, def) : def;
  });
}

std::int64_t ConfigReadInt64(const std::string& section, const std::string& ident, int store, std::int64_t def) {
  const std::string text = ConfigReadString(section, ident, store, "");
  std::int64_t value;
  // A bare 0x, or a sign before it, goes to the decimal parser, which refuses the x. 0x1F gives
  // 31.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    return ParseHex64(std::string_view(text).substr(2), value) ? value : def;
  return ParseDecimal(text, INT64_MIN, INT64_MAX, value) ? value : def;
}

}  // namespace hqz
