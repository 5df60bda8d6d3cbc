#include "core/files/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "core/base/codepage.h"
#include "core/files/file_ops.h"
#include "core/stream/file_errors.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

// Each retry means another process took the name just found free.
constexpr int kClaimAttempts = 100;

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The open file is still the one of that name.
bool SameFile(int fd, const fs::path& path) {
  struct stat open {
  }, named{};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// The mark a writer puts on its temporary file (an extended attribute): the
// target's full path and the file's own device and inode. A file beside the
// target is removed as stale only when it carries the mark made for it and
// for this target, never for its name alone: a user's file of a look-alike
// name, or a copy of a temporary file, carries no matching mark. On a file
// system without extended attributes the temporary files go unmarked and a
// killed writer's file stays. Where the file system makes no nameless files,
// a writer killed between creating its file and marking it leaves it
// unmarked too.
constexpr const char* kTempMark = "user.hqz.replaces";

std::string TempMark(const struct stat& st, const fs::path& target) {
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + target.string();
}

bool HasTempMark(int fd, const struct stat& st, const fs::path& target) {
  const std::string want = TempMark(st, target);
  std::string got(want.size() + 1, '\0');
  const ssize_t n = ::fgetxattr(fd, kTempMark, got.data(), got.size());
  return n == static_cast<ssize_t>(want.size()) && got.compare(0, want.size(), want) == 0;
}

// 0, or the errno when the mark is there and cannot be taken off.
int RemoveTempMark(int fd) {
  return ::fremovexattr(fd, kTempMark) == 0 || errno == ENODATA || errno == ENOTSUP ? 0 : errno;
}

// 0 when the target may be replaced: it does not exist yet, or it is a
// regular file that is not read-only (IsReadOnlyPath, which the superuser
// obeys too). Otherwise the errno that refuses it: a folder or another
// special file is never renamed away for a file in its place.
int RefusalOf(const fs::path& target) {
  struct stat st {};
  // A name ending in "/" can only be a folder's.
  if (::stat(target.c_str(), &st) != 0) return errno != ENOENT ? errno : target.has_filename() ? 0 : EISDIR;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  return IsReadOnlyPath(target) ? EACCES : 0;
}

}  // namespace

TFileReplacement::TFileReplacement(const fs::path& target, mode_t newFileMode)
    : name_(ToCp1250(target.string())), target_(target), newFileMode_(newFileMode) {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(target_, ec))) {
    const fs::path real = fs::weakly_canonical(target_, ec);
    if (!ec) target_ = real;
  }
  const fs::path absolute = fs::absolute(target_, ec);
  markedTarget_ = ec ? target_ : absolute;
}

TFileReplacement::~TFileReplacement() { Discard(); }

int TFileReplacement::TargetRefusal() const { return RefusalOf(target_); }

void TFileReplacement::RemoveStaleTemps() const {
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(target_), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path path = it->path();
    if (!IsTempFilePathOf(path, target_)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // A file of more than one name is no writer's temporary file but a second
    // name of a live file (a backup being made); a locked one has its writer.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && HasTempMark(fd, st, markedTarget_) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, path))
      ::unlink(path.c_str());
    ::close(fd);
  }
}

// A file of its own made without a name (O_TMPFILE), locked and marked, so
// that it stands under a temporary name only once it carries its mark: a
// writer killed at any step leaves no unmarked file. -1 where the file
// system makes no nameless files.
int TFileReplacement::MakeMarkedNameless(mode_t mode) const {
  const int fd = ::open(FolderOf(target_).c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, mode);
  if (fd >= 0) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    Mark(fd);
  }
  return fd;
}

void TFileReplacement::Mark(int fd) const {
  // Unmarked where the file system keeps no attributes.
  struct stat made {};
  if (::fstat(fd, &made) != 0) return;
  const std::string mark = TempMark(made, markedTarget_);
  ::fsetxattr(fd, kTempMark, mark.data(), mark.size(), 0);
}

void TFileReplacement::Claimed(int fd, const fs::path& path) {
  fd_ = fd;
  temp_ = path;
  if (OnClaimed) OnClaimed();
}

void TFileReplacement::Create() {
  if (fd_ >= 0 || finished_) return;
  if (const int refusal = RefusalOf(target_)) RaiseFileCreateError(name_, refusal);
  RemoveStaleTemps();
  struct stat st {};
  replacing_ = ::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const mode_t mode = replacing_ ? 0600 : newFileMode_;
  if (const int fd = MakeMarkedNameless(mode); fd >= 0) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
      const fs::path path = UniqueFilePath(target_, ".TMP");
      // A link never takes a name that exists.
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return Claimed(fd, path);
      if (errno != EEXIST) break;
    }
    // The named file below claims the name, or raises why it cannot.
    ::close(fd);
  }
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    const fs::path path = UniqueFilePath(target_, ".TMP");
    // O_EXCL: the name is ours only if nobody created it since it was found free.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      RaiseFileCreateError(name_, errno);
    }
    // Between the creation and the lock another writer may have taken the
    // file for a stale one and removed it; then the name is claimed anew. A
    // file system without locks leaves the files unlocked.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (locked && SameFile(fd, path)) {
      Mark(fd);
      return Claimed(fd, path);
    }
    ::close(fd);
  }
  RaiseFileCreateError(name_, EEXIST);
}

void TFileReplacement::Write(std::string_view bytes) {
  if (fd_ < 0) RaiseFileWriteError(name_, EBADF);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseFileWriteError(name_, errno);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void TFileReplacement::Sync() {
  if (fd_ < 0) RaiseFileWriteError(name_, EBADF);
  if (!SameFile(fd_, temp_)) RaiseFileWriteError(name_, ENOENT);
  // Replacing a private file must not make it readable to others.
  struct stat old {};
  if (replacing_ && ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd_, old.st_mode & 07777) != 0)
    RaiseFileWriteError(name_, errno);
  if (::fsync(fd_) != 0) RaiseFileWriteError(name_, errno);
}

int TFileReplacement::Replace() {
  if (fd_ < 0 || finished_) return EBADF;
  if (const int refusal = RefusalOf(target_)) return refusal;
  // The replaced file must not pass for a temporary file under any later name.
  if (const int error = RemoveTempMark(fd_)) return error;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return errno;
  finished_ = true;
  ::close(fd_);
  fd_ = -1;
  return 0;
}

void TFileReplacement::SyncFolder() {
  const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) RaiseFileWriteError(name_, errno);
  // Some file systems cannot sync a folder; their entries are as safe as they get.
  const int err = ::fsync(dir) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
  ::close(dir);
  if (err != 0) RaiseFileWriteError(name_, err);
}

void TFileReplacement::Discard() {
  if (fd_ < 0 || finished_) return;
  // Removed while still locked, so no other writer can have claimed the name.
  if (SameFile(fd_, temp_)) ::unlink(temp_.c_str());
  Keep();
}

void TFileReplacement::Keep() {
  // A kept file is the only copy of its content: no later clean-up takes it.
  if (fd_ >= 0) {
    RemoveTempMark(fd_);
    ::close(fd_);
  }
  fd_ = -1;
  finished_ = true;
}

}  // namespace hqz
