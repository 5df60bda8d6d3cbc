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
bool NameTaken(const std::string& path) {
  struct stat st{};
  return ::lstat(ToUtf8(path).c_str(), &st) == 0;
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
    ShowErrorId(msgFolderNotFound, {folder});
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
    } else if (it->is_regular_file(sec) && MatchMask(AnsiUpperCase(name), upperMask)) {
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

std::string UniqueFileName(const std::string& FileName, const std::string& Ext) {
  const std::string base = ChangeFileExt(FileName, Ext);
  if (!NameTaken(base)) return base;
  const size_t nameLength = base.size() - NameStart(base);
  for (unsigned n = 1;; ++n) {
    const std::string digits = std::to_string(n);
    if (digits.size() > nameLength) break;
    const std::string candidate = base.substr(0, base.size() - digits.size()) + digits;
    if (!NameTaken(candidate)) return candidate;
  }
  throw EStreamError(Format(ToCp1250("Brak wolnej nazwy pliku dla '%s'."), {base}));
}

std::string TempFileName(const std::string& FileName) { return UniqueFileName(FileName, ".TMP"); }

std::string BackupFileName(const std::string& FileName) {
  const size_t dot = ExtensionDot(FileName);
  if (dot == std::string::npos) return FileName + ".~";
  return FileName.substr(0, dot + 1) + "~" + FileName.substr(dot + 1, 3);
}

bool GetFileAttr(const std::string& FileName, uint32_t& Attr) {
  Attr = 0;
  const std::string path = ToUtf8(FileName);
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode))
    Attr |= faDirectory;
  else if (S_ISREG(st.st_mode))
    Attr |= faArchive;
  else
    Attr |= faSysFile;
  // The mode is checked by itself too: the superuser may write anything, yet
  // a file nobody may write is meant to be kept as it is.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    Attr |= faReadOnly;
  } else if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
             (errno == EACCES || errno == EROFS || errno == EPERM)) {
    Attr |= faReadOnly;
  }
  const std::string name = FileName.substr(NameStart(FileName));
  if (name.size() > 1 && name[0] == '.' && name != "..") Attr |= faHidden;
  return true;
}

bool IsReadOnlyFile(const std::string& FileName) {
  uint32_t attr = 0;
  return GetFileAttr(FileName, attr) && (attr & faReadOnly) != 0;
}

bool CheckFileWritable(const std::string& FileName) {
  if (!IsReadOnlyFile(FileName)) return false;
  ShowErrorId(msgFileNotWritable, {FileName});
  return true;
}

bool DeleteFileChecked(const std::string& FileName) {
  if (IsReadOnlyFile(FileName)) {
    ShowErrorId(msgFileNotDeletable, {FileName});
    return false;
  }
  return ::unlink(ToUtf8(FileName).c_str()) == 0;
}

bool RenameFileChecked(const std::string& Source, const std::string& Target) {
  if (IsReadOnlyFile(Target)) {
    ShowErrorId(msgFileNotWritable, {Target});
    return false;
  }
  if (!NameTaken(Source)) return true;
  // rename replaces an existing target in one step; deleting it first would
  // lose it whenever the rename then fails.
  if (::rename(ToUtf8(Source).c_str(), ToUtf8(Target).c_str()) == 0) return true;
  ShowErrorId(msgFileNotWritable, {Target});
  return false;
}

bool BackupFile(const std::string& FileName) { return RenameFileChecked(FileName, BackupFileName(FileName)); }

bool FindFiles(const std::string& Folder, const std::string& Mask, bool Recursive, TStringList& List) {
  std::string folder = Folder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string upperMask = Mask == "*.*" ? std::string("*") : AnsiUpperCase(Mask);
  const int before = List.Count();
  bool found = true;
  SearchFolder(folder, upperMask, Recursive, List, found);
  return found && List.Count() > before;
}

int64_t FileSize64(const std::string& FileName) {
  struct stat st{};
  if (::stat(ToUtf8(FileName).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

}  // namespace hqz
