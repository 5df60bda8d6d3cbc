#pragma once
// Replacing a file in one step by a new one written beside it: the one way
// the program rewrites a file (safe writing, the settings files, downloads).
// The new content goes to a temporary file of the target's temporary names
// (TempFileName: x.TMP, x.TM1, ...), is forced to disk with the permissions of
// the file it replaces, and takes the target's name in one rename, whose
// folder entry is then forced to disk too. Whenever the writing stops, the
// target holds the old file or the new one, whole.
//
// While its writer lives the temporary file is locked (flock), so a writer
// killed between its steps is told from one still at work. Each temporary
// file carries a mark of the target it was made for (an extended attribute),
// so the next replacement of the same target removes the temporary files of
// killed writers, and they do not pile up; a file that merely has one of the
// temporary names (the user's own, a copy) is never removed.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace hqz {

class TFileReplacement {
 public:
  // Target is a file-system path (UTF-8); a symbolic link is followed, so the
  // file it names is replaced and the link stays. Errors name the target as
  // given, in code page 1250. A target that does not exist yet is made with
  // NewFileMode less the umask; a replaced one keeps its permissions.
  explicit TFileReplacement(const std::filesystem::path& target, mode_t newFileMode = 0666);
  // Removes the temporary file unless it replaced the target or was kept.
  ~TFileReplacement();
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;

  // Removes the target's stale temporary files and claims a free temporary
  // name, creating the file empty (private while an existing file is being
  // replaced). Raises EStreamError naming the target when it cannot, and
  // when the target exists and is not a regular file or is read-only
  // (IsReadOnlyPath): the one rule of every writer that replaces files.
  void Create();
  // The file that is replaced (the link followed) and the temporary file
  // (empty until Create).
  const std::filesystem::path& Target() const { return target_; }
  const std::filesystem::path& TempPath() const { return temp_; }

  // 0 while the target may be replaced, else the errno that refuses it (the
  // rule of Create).
  int TargetRefusal() const;

  // Appends bytes to the temporary file; raises EWriteError.
  void Write(std::string_view bytes);
  // Gives the complete temporary file the permissions of the file it
  // replaces and forces it to disk; raises EWriteError naming the target,
  // also when the temporary file is no longer there.
  void Sync();
  // Renames the temporary file over the target: 0, or the errno of a failed
  // rename or of a target refused as by Create (the temporary file then
  // stays for Discard).
  int Replace();
  // Forces the replaced folder entry to disk; raises EWriteError.
  void SyncFolder();
  // Removes the temporary file (nothing after Replace).
  void Discard();
  // Leaves the temporary file where it is, unlocked, as the only copy of
  // the new content.
  void Keep();

  // Called as soon as the temporary file has its name; tests end the writer here.
  std::function<void()> OnClaimed;

 private:
  void RemoveStaleTemps() const;
  int MakeMarkedNameless(mode_t mode) const;
  void Mark(int fd) const;
  void Claimed(int fd, const std::filesystem::path& path);

  std::string name_;
  std::filesystem::path target_;
  std::filesystem::path markedTarget_;  // target_ as a full path, in the temporary files' mark
  std::filesystem::path temp_;
  int fd_ = -1;
  mode_t newFileMode_;
  bool replacing_ = false;  // an existing file is replaced
  bool finished_ = false;   // replaced, discarded or kept
};

}  // namespace hqz
