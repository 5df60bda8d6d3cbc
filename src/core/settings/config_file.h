#pragma once
// The contents of one configuration store and the text file that holds them.
//
// File format: UTF-8 text, one entry a line ("\n" or "\r\n" line ends).
//   # comment                  lines starting with '#' or ';' and blank lines are ignored
//   [ControlSize\TF_Main]      starts a section: a key path, its parts joined by "\"
//   Caption=s:Okno główne      a text value
//   Left=i:-42                 a 32-bit integer, decimal
//   Ratio=f:3FF0000000000000   a double: the 16 hex digits of its IEEE-754 bit pattern
// Value lines before the first section line belong to the store's top level
// (section ""). In section names, idents and texts "%XX" (two hex digits,
// 00..7F) stands for the character of that code; the writer uses it for the
// control characters, "%", a space at either end, and in idents for "=" and a
// leading "[", "#" or ";". Blanks around a line and around the "=" are ignored.
// Section names and idents compare without case (Polish letters included);
// empty parts of a section path are dropped ("A\\B\" is "A\B").
// The file is untrusted input: a line that breaks these rules is skipped, and
// so are the value lines under a section line that does; of several values of
// one name the last wins. The program rewrites the whole file on every change,
// so comments and skipped lines do not survive.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hqz {

// A stored value in one of the three forms a store knows: text (code page
// 1250), 32-bit integer, double.
using TConfigValue = std::variant<std::string, std::int32_t, double>;

// The sections and values of one store, names in code page 1250.
class TConfigData {
 public:
  // The value, or nullptr when the section or the ident is missing.
  const TConfigValue* Find(std::string_view section, std::string_view ident) const;
  void Set(std::string_view section, std::string_view ident, TConfigValue value);
  bool Empty() const { return sections_.empty(); }

  // The file text (UTF-8) and back; FromText skips what it cannot read.
  std::string ToText() const;
  static TConfigData FromText(std::string_view utf8);

 private:
  struct TEntry {
    std::string Name;
    TConfigValue Value;
  };
  struct TSection {
    std::string Name;
    std::map<std::string, TEntry> Values;  // by upper-case ident
  };
  std::map<std::string, TSection> sections_;  // by upper-case section path
};

// A section path with its empty parts dropped.
std::string NormalizeConfigSection(std::string_view section);

// Replaces the contents of a file by bytes through TFileReplacement (the
// folder is created when missing): at every moment the file holds either its
// old or its new contents, and it keeps its permissions. A symbolic link is
// followed and the file it names is replaced. False when anything fails; the
// old file is then left as it was.
bool ReplaceConfigFile(const std::filesystem::path& path, std::string_view bytes);

// One store file with the contents last read from it or written to it.
class TConfigFile {
 public:
  // An empty path is a store without a file: nothing to read, every save fails.
  explicit TConfigFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  // Re-reads the file when it changed on disk since it was last read or
  // written (other instances of the program share it).
  void Refresh();
  const TConfigData& Data() const { return data_; }
  // Writes data as the file's new contents and keeps it; false when the file
  // could not be written, and also when an existing file could not be read at
  // the last Refresh (so that settings the program cannot see are never
  // overwritten).
  bool Save(const TConfigData& data);

 private:
  struct TFileSignature {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    std::int64_t ModifiedNs = 0;
    bool operator==(const TFileSignature&) const = default;
  };
  // The file's signature; Exists false when it is missing. False when the
  // file exists but cannot be examined.
  bool Examine(TFileSignature& sig) const;
  void Load();

  std::filesystem::path path_;
  TConfigData data_;
  TFileSignature signature_;
  bool loaded_ = false;
  bool readable_ = true;
};

}  // namespace hqz
