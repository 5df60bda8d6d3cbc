#pragma once
// File names and checked file operations: temporary and backup names, the
// read-only test, delete and rename with their error boxes, the file size and
// the file search. Paths are engine text (code page 1250) with "/" between
// folders; the system is called with their UTF-8 form.
#include <cstdint>
#include <filesystem>
#include <string>

namespace hqz {

class TStringList;

// Error boxes, each with a file or folder name.
inline constexpr uint32_t kMsgFileNotWritable = 0x10722;
inline constexpr uint32_t kMsgFileNotDeletable = 0x10723;
inline constexpr uint32_t kMsgFolderNotFound = 0x1074B;

// File attributes in the Windows layout that stored settings and callers use.
enum : uint32_t {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faDirectory = 0x10,
  faArchive = 0x20,
};

// FileName with the extension of its last name replaced by Ext (given with
// its dot; the extension is what follows the last dot of the last name); while a file of that name exists, its last
// characters are replaced by 1, 2, 3 ... (as many characters as the number
// has digits): x.TMP, x.TM1 .. x.TM9, x.T10 ..
std::string UniqueFileName(const std::string& fileName, const std::string& ext);
std::string TempFileName(const std::string& fileName);
// UniqueFileName of a file-system path (UTF-8), counting its characters.
std::filesystem::path UniqueFilePath(const std::filesystem::path& path, const std::string& ext);
// Whether the last name of Candidate is one that TempFileName can give for
// Target (the folder is not compared). A name alone proves nothing: a user's
// file may have it too.
bool IsTempFilePathOf(const std::filesystem::path& candidate, const std::filesystem::path& target);
// The name up to and including the dot of the extension, "~" and the first
// three characters of the extension: projekt.hxd -> projekt.~hxd; a name
// without extension gets ".~".
std::string BackupFileName(const std::string& fileName);

// Whether the file (or folder) exists; Attr gets its attributes, 0 when not
// found. A file counts as read-only when its mode gives nobody the right to
// write or when this process may not write it (a read-only disk included);
// names starting with "." are hidden; other regular files carry faArchive and
// special files faSysFile.
bool GetFileAttr(const std::string& fileName, uint32_t& attr);
bool IsReadOnlyFile(const std::string& fileName);
// The read-only test of GetFileAttr for a file-system path (UTF-8) that exists.
bool IsReadOnlyPath(const std::filesystem::path& path);
// True, after the error box msgFileNotWritable, when the file exists
// read-only; false when it may be written (or does not exist).
bool CheckFileWritable(const std::string& fileName);
// A read-only file gives the error box msgFileNotDeletable and false;
// otherwise the file is deleted and the result is whether that succeeded.
bool DeleteFileChecked(const std::string& fileName);
// Puts Source in place of Target, replacing it in one step, so that Target
// holds the old or the new file whatever happens. A read-only Target, and a
// failed rename, give the error box msgFileNotWritable with the target name
// and false; the files then stay as they were. A missing Source is true and
// leaves Target alone.
bool RenameFileChecked(const std::string& source, const std::string& target);
// Renames the file to its backup name (an old backup is replaced).
bool BackupFile(const std::string& fileName);

// Adds Folder + name of every file in Folder (given with or without its
// closing "/") that is not hidden (a name starting with ".") and whose name matches Mask ("*" any run, "?" any one
// character, letters in either case; "*.*" all names), in name order; with Recursive the files of the subfolders follow
// as subfolder path, "/" and name. Folders reached through a symbolic link are not entered. A missing folder gives the
// error box msgFolderNotFound and false; otherwise true when the list grew.
// The current folder is left alone.
bool FindFiles(const std::string& folder, const std::string& mask, bool recursive, TStringList& list);

// The size of the file in bytes, or -1 when no such file exists.
int64_t FileSize64(const std::string& fileName);

}  // namespace hqz
