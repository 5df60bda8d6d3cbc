#pragma once
// The program's settings stores, addressed by number:
//   0  machine-wide settings of this program   (system folder, key: program id)
//   1  the user's settings of the program family (user folder, key: family id)
//   2  the user's settings of this program      (user folder, key: program id)
//   3  and every other number: no store; reads give the default, writes do nothing.
// Each store is one text file (format in core/config_file.h) below "Zelmor/" of
// a configuration folder: the user folder is $XDG_CONFIG_HOME (default
// ~/.config), the system folder the first entry of $XDG_CONFIG_DIRS (default
// /etc/xdg). Stores 1 and 2 are "<user folder>/Zelmor/<id>.conf". Store 0 is read
// from "<system folder>/Zelmor/<program id>.conf"; when that folder cannot be
// written, the store's writes go to "<user folder>/Zelmor/<program id>.machine.conf",
// whose values then hide those of the system file.
//
// Values keep their form: texts, 32-bit integers (also word, byte), doubles
// (bit for bit); Booleans are the texts "0" and "1", 64-bit integers their
// decimal text. Writes never fail visibly: a failed write keeps the old stored
// value. Reads never raise: a missing or unusable value gives the default.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/config_file.h"

namespace hqz {

// One store: its file and, for the machine-wide store of a user, the system
// file beneath it. Section paths may hold "\"; names compare without case.
class TConfigStore {
 public:
  // A store kept in `file`; the values of `baseFile`, when given, show where
  // `file` has none, and are never written.
  explicit TConfigStore(std::filesystem::path file, std::filesystem::path baseFile = {});

  const std::filesystem::path& FilePath() const { return file_.Path(); }

  bool ValueExists(const std::string& section, const std::string& ident);
  std::optional<TConfigValue> ReadValue(const std::string& section, const std::string& ident);
  // False when the value could not be stored; the old value stays.
  bool WriteValue(const std::string& section, const std::string& ident, TConfigValue value);
  // Several values of one section in one rewrite of the file (each rewrite
  // waits for the disk); nothing is written for none. False when they could
  // not be stored; the old values stay.
  bool WriteValues(const std::string& section, const std::vector<std::pair<std::string, TConfigValue>>& values);

  // A text value; an integer gives its decimal text; else Default.
  std::string ReadString(const std::string& section, const std::string& ident, const std::string& def);
  // An integer value, or a text value holding a decimal integer; else Default.
  std::int32_t ReadInteger(const std::string& section, const std::string& ident, std::int32_t def);
  // A double value; else Default.
  double ReadFloat(const std::string& section, const std::string& ident, double def);
  bool WriteString(const std::string& section, const std::string& ident, const std::string& value);
  // Written as an integer, or as its decimal text where a text value of that
  // name exists already.
  bool WriteInteger(const std::string& section, const std::string& ident, std::int32_t value);
  bool WriteFloat(const std::string& section, const std::string& ident, double value);

 private:
  const TConfigValue* Find(const std::string& section, const std::string& ident);

  TConfigFile file_;
  std::optional<TConfigFile> base_;
};

// The stores 0, 1 and 2 of one program.
class TConfigStores {
 public:
  // familyId and programId are engine texts (code page 1250); userDir and
  // systemDir are file-system paths of the configuration folders (the stores
  // lie below their "Zelmor" folders). Nothing is read or created yet.
  static std::unique_ptr<TConfigStores> Open(const std::string& familyId, const std::string& programId,
                                             const std::filesystem::path& userDir,
                                             const std::filesystem::path& systemDir);
  // The store of a number; nullptr for 3 and every number that names no store.
  TConfigStore* Store(int store) const;

 private:
  std::unique_ptr<TConfigStore> stores_[3];
};

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config (the
// account's home folder when HOME is unset); empty when none is known.
std::filesystem::path UserConfigDir();
// The first absolute entry of $XDG_CONFIG_DIRS, else /etc/xdg.
std::filesystem::path SystemConfigDir();

// Opens the program-wide stores (start-up, once the program identifiers are
// known): of the identifiers in CoreGlobals() or of the given ones, in the
// standard folders or in the given ones; replaces stores opened before.
void OpenConfigStores();
void OpenConfigStores(const std::string& familyId, const std::string& programId);
void OpenConfigStores(const std::string& familyId, const std::string& programId, const std::filesystem::path& userDir,
                      const std::filesystem::path& systemDir);
// Frees the program-wide stores (shut-down); the numbers then name no store.
void CloseConfigStores();
// The program-wide store of a number, nullptr when it names none or the
// stores are not open.
TConfigStore* ConfigStore(int store);

// Typed values of the program-wide stores. Writes ignore every failure.
void ConfigWriteString(const std::string& value, const std::string& section, const std::string& ident, int store);
void ConfigWriteInteger(std::int32_t value, const std::string& section, const std::string& ident, int store);
void ConfigWriteWord(std::uint16_t value, const std::string& section, const std::string& ident, int store);
void ConfigWriteByte(std::uint8_t value, const std::string& section, const std::string& ident, int store);
void ConfigWriteBool(bool value, const std::string& section, const std::string& ident, int store);
// One value for several idents of a section, in one write.
void ConfigWriteBools(bool value, const std::string& section, const std::vector<std::string>& idents, int store);
void ConfigWriteFloat(const std::string& section, const std::string& ident, int store, double value);
void ConfigWriteInt64(const std::string& section, const std::string& ident, int store, std::int64_t value);

std::string ConfigReadString(const std::string& section, const std::string& ident, int store, const std::string& def);
std::int32_t ConfigReadInteger(const std::string& section, const std::string& ident, int store, std::int32_t def);
// The integer read with Default; a result outside 0..65535 gives Default.
std::uint16_t ConfigReadWord(const std::string& section, const std::string& ident, int store, std::uint16_t def);
// The integer read with Default; a result outside 0..255 gives Default.
std::uint8_t ConfigReadByte(const std::string& section, const std::string& ident, int store, std::uint8_t def);
// The integer read with Default as 0 or 1; non-zero is true.
bool ConfigReadBool(const std::string& section, const std::string& ident, int store, bool def);
double ConfigReadFloat(const std::string& section, const std::string& ident, int store, double def);
// The text read: "0x"/"0X" and up to 16 hex digits (the bit pattern, so
// 0xFFFFFFFFFFFFFFFF is -1), else a signed decimal; anything else gives Default.
std::int64_t ConfigReadInt64(const std::string& section, const std::string& ident, int store, std::int64_t def);

}  // namespace hqz
