#pragma once
// Safe writing: a file is written to a temporary file beside it and replaces
// the old file only when it has been written completely and forced to disk
// (TFileReplacement). Whenever the writing stops (an error, a full disk, the
// program killed), the target holds the old file or the new one, whole; the
// temporary file a killed write leaves is removed by the next write. A
// symbolic link is followed: the file it names is replaced (its backup made
// beside it) and the link stays.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hqz {

class TFileReplacement;
class TObjectStream;

// The steps of a safe write, in their order.
enum class TSafeWriteStep : uint8_t {
  Write,       // the temporary file is claimed; its content comes next
  Sync,        // the content is written and closed; it is forced to disk next
  Backup,      // the old file is kept as its backup next (only when one is wanted)
  BackupLink,  // an older backup is removed; the old file gets the backup's name next (a kill
               // here leaves the target whole and no backup)
  Replace,     // the temporary file takes the target's place next
  SyncFolder,  // the target is replaced; its folder entry is forced to disk next
};

// One safe write, for writers that keep their stream open for a while:
//   TSafeFileWriter w(name, keepBackup);
//   if (!w.Open()) return false;             // read-only target: box shown
//   auto s = TObjectStream::CreateFile(w.TempName(), fmCreate);   // or CreateVersioned...
//   ... write; s->Close();
//   return w.Commit();
// A writer that ends without Commit removes its temporary file, so an
// exception while writing leaves the target untouched.
class TSafeFileWriter {
 public:
  // KeepBackup: the old file becomes its backup (BackupFileName), an older
  // backup being replaced; otherwise the old file is simply replaced.
  // NewFileMode (less the umask) is the permissions of a target made anew;
  // a replaced target keeps its own.
  TSafeFileWriter(std::string fileName, bool keepBackup, mode_t newFileMode = 0666);
  ~TSafeFileWriter();
  TSafeFileWriter(const TSafeFileWriter&) = delete;
  TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

  // Claims a free temporary name (TFileReplacement::Create), creating the
  // file empty; stale temporary files of the target go first. False when the
  // target is read-only or no regular file (a folder), or the temporary file
  // cannot be created (the error box msgFileNotWritable names the target);
  // nothing is touched then.
  bool Open();
  const std::string& FileName() const { return fileName_; }
  // Empty until Open succeeded.
  const std::string& TempName() const { return tempName_; }

  // Puts the written (and closed) temporary file in place of the target.
  // Raises EWriteError when it cannot be forced to disk (the temporary file is
  // removed and the target stays as it was). False, after the error box, when
  // the target cannot be replaced; the target then keeps the old file. A
  // backup that cannot be made is reported by its box and does not stop the
  // write.
  bool Commit();
  // The backup choice may still change up to Commit.
  void SetKeepBackup(bool keepBackup) { keepBackup_ = keepBackup; }
  // Removes the temporary file; the target stays as it was.
  void Discard();

  // Called before each step; tests fail or end the write here.
  std::function<void(TSafeWriteStep)> BeforeStep;

 private:
  void Step(TSafeWriteStep step) const;
  // Keeps the old file as its backup; true when the target was moved away
  // for it (no hard links on this file system) and must be put back if the
  // replacement fails.
  bool MakeBackup();

  std::string fileName_;
  std::string target_;  // the file replaced: fileName_ with a symbolic link followed
  std::string tempName_;
  std::unique_ptr<TFileReplacement> file_;
  mode_t newFileMode_;
  bool keepBackup_;
  bool done_ = false;
};

// Writes FileName safely: Write gets an object stream on the temporary file.
// True when the target was replaced. False, after an error box, when the
// target is read-only or cannot be replaced. An exception raised by Write or
// by the writing itself (a full disk) removes the temporary file, leaves the
// target as it was and passes on.
bool SafeWriteFile(const std::string& fileName, bool keepBackup, const std::function<void(TObjectStream&)>& write);

}  // namespace hqz
