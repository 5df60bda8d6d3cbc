#include "core/files/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_list.h"
#include "core/text/text_compare.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

// Start of the last name of a path.
size_t NameStart(const std::string& path) {
  const size_t sep = path.rfind('/');
  return sep == std::string::npos ? 0 : sep + 1;
}

// The dot of the extension of the last name, npos when it has none. Only the
// last name counts: a dot in a folder name is no extension.
size_t ExtensionDot(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos || dot < NameStart(path) ? std::string::npos : dot;
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const size_t dot = ExtensionDot(path);
  return (dot == std::string::npos ? path : path.substr(0, dot)) + ext;
}

// A directory entry of that name exists (a dangling link included, since its
// name is taken as well).
bool PathTaken(const std::string& utf8Path) {
  struct stat st {};
  return ::lstat(utf8Path.c_str(), &st) == 0;
}

// Where the last Count characters of the UTF-8 text begin, not before
// NameStart; npos when the name from NameStart on is shorter.
size_t CutLastCharacters(const std::string& utf8, size_t nameStart, size_t count) {
  size_t pos = utf8.size();
  for (size_t i = 0; i < count; ++i) {
    if (pos <= nameStart) return std::string::npos;
    --pos;
    while (pos > nameStart && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) --pos;
  }
  return pos;
}

// Windows-style mask matching without case: "*" any run, "?" one character.
bool MatchMask(const std::string& name, const std::string& mask) {
  size_t n = 0, m = 0, starM = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (starM != std::string::npos) {
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

bool NameOrder(const std::string& a, const std::string& b) {
  const int c = AnsiCompareText(a, b);
  return c != 0 ? c < 0 : a < b;
}

void SearchFolder(const std::string& folder, const std::string& upperMask, bool recursive, TStringList& list,
                  bool& found) {
  std::error_code ec;
  fs::directory_iterator it(fs::path(ToUtf8(folder.empty() ? "." : folder)), ec);
  if (ec) {
    ShowErrorId(kMsgFolderNotFound, {folder});
    found = false;
    return;
  }
  std::vector<std::string> files, folders;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    const std::string utf8 = it->path().filename().string();
    const std::string name = ToCp1250(utf8);
    // A name the code page cannot spell could not be opened again through the list.
    if (ToUtf8(name) != utf8) continue;
    std::error_code sec;
    if (it->symlink_status(sec).type() == fs::file_type::directory) {
      folders.push_back(name);
    } else if (name.front() != '.' && it->is_regular_file(sec) && MatchMask(AnsiUpperCase(name), upperMask)) {
      files.push_back(name);
    }
  }
  std::sort(files.begin(), files.end(), NameOrder);
  for (const std::string& f : files) list.Add(folder + f);
  if (!recursive) return;
  std::sort(folders.begin(), folders.end(), NameOrder);
  for (const std::string& sub : folders) {
    bool subFound = true;
    SearchFolder(folder + sub + "/", upperMask, recursive, list, subFound);
  }
}

}  // namespace

fs::path UniqueFilePath(const fs::path& path, const std::string& ext) {
  const std::string base = ChangeFileExt(path.string(), ext);
  if (!PathTaken(base)) return base;
  const size_t nameStart = NameStart(base);
  for (unsigned n = 1;; ++n) {
    const std::string digits = std::to_string(n);
    const size_t keep = CutLastCharacters(base, nameStart, digits.size());
    if (keep == std::string::npos) break;
    const std::string candidate = base.substr(0, keep) + digits;
    if (!PathTaken(candidate)) return candidate;
  }
  throw EStreamError(Format("Brak wolnej nazwy pliku dla '%s'."_cp, {ToCp1250(base)}));
}

bool IsTempFilePathOf(const fs::path& candidate, const fs::path& target) {
  const std::string base = ChangeFileExt(target.filename().string(), ".TMP");
  const std::string name = candidate.filename().string();
  if (name == base) return true;
  size_t digits = 0;
  while (digits < name.size() && name[name.size() - 1 - digits] >= '0' && name[name.size() - 1 - digits] <= '9')
    ++digits;
  for (size_t k = 1; k <= digits; ++k) {
    const size_t keep = CutLastCharacters(base, 0, k);
    if (keep != std::string::npos && name[name.size() - k] != '0' && name.size() - k == keep &&
        name.compare(0, keep, base, 0, keep) == 0)
      return true;
  }
  return false;
}

std::string UniqueFileName(const std::string& fileName, const std::string& ext) {
  // Counted in characters, which UTF-8 spells with one or more bytes.
  return ToCp1250(UniqueFilePath(ToUtf8(fileName), ext).string());
}

std::string TempFileName(const std::string& fileName) { return UniqueFileName(fileName, ".TMP"); }

std::string BackupFileName(const std::string& fileName) {
  const size_t dot = ExtensionDot(fileName);
  if (dot == std::string::npos) return fileName + ".~";
  return fileName.substr(0, dot + 1) + "~" + fileName.substr(dot + 1, 3);
}

bool GetFileAttr(const std::string& fileName, uint32_t& attr) {
  attr = 0;
  const std::string path = ToUtf8(fileName);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode))
    attr |= faDirectory;
  else if (S_ISREG(st.st_mode))
    attr |= faArchive;
  else
    attr |= faSysFile;
  if (IsReadOnlyPath(path)) attr |= faReadOnly;
  const std::string name = fileName.substr(NameStart(fileName));
  if (name.size() > 1 && name[0] == '.' && name != "..") attr |= faHidden;
  return true;
}

bool IsReadOnlyPath(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The mode is checked by itself too: the superuser may write anything, yet
  // a file nobody may write is meant to be kept as it is.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
         (errno == EACCES || errno == EROFS || errno == EPERM);
}

bool IsReadOnlyFile(const std::string& fileName) {
  uint32_t attr = 0;
  return GetFileAttr(fileName, attr) && (attr & faReadOnly) != 0;
}

bool CheckFileWritable(const std::string& fileName) {
  if (!IsReadOnlyFile(fileName)) return false;
  ShowErrorId(kMsgFileNotWritable, {fileName});
  return true;
}

bool DeleteFileChecked(const std::string& fileName) {
  if (IsReadOnlyFile(fileName)) {
    ShowErrorId(kMsgFileNotDeletable, {fileName});
    return false;
  }
  return ::unlink(ToUtf8(fileName).c_str()) == 0;
}

bool RenameFileChecked(const std::string& source, const std::string& target) {
  if (IsReadOnlyFile(target)) {
    ShowErrorId(kMsgFileNotWritable, {target});
    return false;
  }
  if (!PathTaken(ToUtf8(source))) return true;
  // rename replaces an existing target in one step; deleting it first would
  // lose it whenever the rename then fails.
  if (::rename(ToUtf8(source).c_str(), ToUtf8(target).c_str()) == 0) return true;
  ShowErrorId(kMsgFileNotWritable, {target});
  return false;
}

bool BackupFile(const std::string& fileName) { return RenameFileChecked(fileName, BackupFileName(fileName)); }

bool FindFiles(const std::string& folder, const std::string& mask, bool recursive, TStringList& list) {
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  const std::string upperMask = mask == "*.*" ? std::string("*") : AnsiUpperCase(mask);
  const int before = list.Count();
  bool found = true;
  SearchFolder(dir, upperMask, recursive, list, found);
  return found && list.Count() > before;
}

int64_t FileSize64(const std::string& fileName) {
  struct stat st {};
  if (::stat(ToUtf8(fileName).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

}  // namespace hqz
