#include "core/files/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/files/file_ops.h"
#include "core/messages/message_box.h"
#include "core/stream/byte_stream.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

// Each retry means another process took the name just found free.
constexpr int kClaimAttempts = 100;

[[noreturn]] void RaiseWriteError(const std::string& fileName, int err) {
  throw EWriteError(Format(ToCp1250("Błąd zapisu pliku '%s'. %s"), {fileName, ToCp1250(std::strerror(err))}));
}

std::string FolderOf(const std::string& path) {
  const size_t sep = path.rfind('/');
  if (sep == std::string::npos) return ".";
  return sep == 0 ? std::string("/") : path.substr(0, sep);
}

class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return fd_; }
  // Closes and answers errno of a failed close, else 0.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

TSafeFileWriter::TSafeFileWriter(std::string fileName, bool keepBackup)
    : fileName_(std::move(fileName)), keepBackup_(keepBackup) {}

TSafeFileWriter::~TSafeFileWriter() {
  try {
    if (!done_) Discard();
  } catch (...) {
    // A destructor cannot report; the temporary file may stay behind.
  }
}

void TSafeFileWriter::Step(TSafeWriteStep step) const {
  if (BeforeStep) BeforeStep(step);
}

bool TSafeFileWriter::Open() {
  if (!tempName_.empty()) return true;
  if (CheckFileWritable(fileName_)) return false;
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    const std::string name = TempFileName(fileName_);
    // O_EXCL: the name is ours only if nobody created it since it was found free.
    const int fd = ::open(ToUtf8(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      tempName_ = name;
      done_ = false;
      Step(TSafeWriteStep::Write);
      return true;
    }
    if (errno != EEXIST) break;
  }
  ShowErrorId(kMsgFileNotWritable, {fileName_});
  return false;
}

void TSafeFileWriter::Discard() {
  if (tempName_.empty() || done_) return;
  ::unlink(ToUtf8(tempName_).c_str());
  done_ = true;
}

void TSafeFileWriter::SyncTemp() {
  TFd fd(::open(ToUtf8(tempName_).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) RaiseWriteError(fileName_, errno);
  // The new file gets the old one's permissions: replacing a private file
  // must not make it readable to others.
  struct stat old {};
  if (::stat(ToUtf8(fileName_).c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.Get(), old.st_mode & 07777);
  if (::fsync(fd.Get()) != 0) RaiseWriteError(fileName_, errno);
  if (const int err = fd.Close()) RaiseWriteError(fileName_, err);
}

bool TSafeFileWriter::MakeBackup() {
  const std::string backup = BackupFileName(fileName_);
  if (IsReadOnlyFile(backup)) {
    ShowErrorId(kMsgFileNotWritable, {backup});
    return false;
  }
  // A second link to the old file becomes the backup, so the target keeps
  // the old file until the new one replaces it in one step.
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    const std::string link = TempFileName(fileName_);
    if (::link(ToUtf8(fileName_).c_str(), ToUtf8(link).c_str()) == 0) {
      if (::rename(ToUtf8(link).c_str(), ToUtf8(backup).c_str()) == 0) return false;
      ::unlink(ToUtf8(link).c_str());
      ShowErrorId(kMsgFileNotWritable, {backup});
      return false;
    }
    if (errno != EEXIST) break;
  }
  // No hard links here: the old file moves to its backup name, whole, and
  // the replacement follows at once.
  return BackupFile(fileName_);
}

void TSafeFileWriter::SyncFolder() {
  TFd fd(::open(ToUtf8(FolderOf(fileName_)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) RaiseWriteError(fileName_, errno);
  // Some file systems cannot sync a folder; their entries are as safe as they get.
  if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) RaiseWriteError(fileName_, errno);
}

bool TSafeFileWriter::Commit() {
  if (tempName_.empty() || done_) return false;
  Step(TSafeWriteStep::Sync);
  SyncTemp();
  bool movedAway = false;
  if (keepBackup_ && ::access(ToUtf8(fileName_).c_str(), F_OK) == 0) {
    Step(TSafeWriteStep::Backup);
    movedAway = MakeBackup();
  }
  Step(TSafeWriteStep::Replace);
  if (!RenameFileChecked(tempName_, fileName_)) {
    if (movedAway && ::rename(ToUtf8(BackupFileName(fileName_)).c_str(), ToUtf8(fileName_).c_str()) != 0) {
      // The old file stays under its backup name; the temporary file is the
      // only copy of the new one and is kept too.
      done_ = true;
    } else {
      Discard();
    }
    return false;
  }
  done_ = true;
  Step(TSafeWriteStep::SyncFolder);
  SyncFolder();
  return true;
}

bool SafeWriteFile(const std::string& fileName, bool keepBackup, const std::function<void(TObjectStream&)>& write) {
  TSafeFileWriter writer(fileName, keepBackup);
  if (!writer.Open()) return false;
  {
    std::unique_ptr<TObjectStream> stream = TObjectStream::CreateFile(writer.TempName(), fmCreate);
    write(*stream);
    stream->Close();
  }
  return writer.Commit();
}

}  // namespace hqz
