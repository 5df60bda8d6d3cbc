/*
 * Implements byte streams over memory, a read-only view, a file and zlib data. The file stream has
 * one buffer for reading and one for writing; reading and writing each empty the other's buffer
 * first, and filePos_ follows the descriptor's own offset. The compressor and the decompressor
 * work on a base stream held by reference, which must outlive their use, and pass data through
 * blocks of 64 KB. Destructors swallow errors, so call Close or Finish to learn whether the data
 * was written.
 */
#include "core/stream/byte_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/stream/file_errors.h"

namespace hqz {
namespace {

constexpr size_t kZBuffer = 64 * 1024;
constexpr size_t kFileBuffer = 64 * 1024;

[[noreturn]] void InvalidOperation() { throw EStreamError("Invalid stream operation"); }

}  // namespace

// ---- memory ----

size_t TMemoryStream::Read(void* buffer, size_t count) {
  // A position beyond the end gives 0 here; the subtraction alone would wrap round.
  const size_t n = pos_ < data_.size() ? std::min(count, data_.size() - pos_) : 0;
  if (n) std::memcpy(buffer, data_.data() + pos_, n);
  pos_ += n;
  return n;
}

void TMemoryStream::Write(const void* buffer, size_t count) {
  // Most writes append: no overlap to copy over.
  if (pos_ == data_.size()) {
    data_.append(static_cast<const char*>(buffer), count);
    pos_ += count;
    return;
  }
  // A gap after the old end is filled with zero bytes.
  if (pos_ > data_.size()) data_.resize(pos_);
  // With 10 bytes held, position 8 and 5 to write, 2 are overwritten and 3 appended.
  const size_t overlap = std::min(count, data_.size() - pos_);
  std::memcpy(data_.data() + pos_, buffer, overlap);
  data_.append(static_cast<const char*>(buffer) + overlap, count - overlap);
  pos_ += count;
}

void TMemoryStream::SetPosition(int64_t pos) {
  if (pos < 0) InvalidOperation();
  pos_ = static_cast<size_t>(pos);
}

void TMemoryStream::Clear() {
  data_.clear();
  pos_ = 0;
}

// ---- view ----

size_t TViewStream::Read(void* buffer, size_t count) {
  const std::string_view window = ReadWindow();
  const size_t n = std::min(count, window.size());
  if (n) std::memcpy(buffer, window.data(), n);
  pos_ += static_cast<int64_t>(n);
  return n;
}

void TViewStream::Write(const void*, size_t) { InvalidOperation(); }

void TViewStream::SetPosition(int64_t pos) {
  if (pos < 0) InvalidOperation();
  pos_ = pos;
}

std::string_view TViewStream::ReadWindow() {
  // Positions count from origin_: with origin_ 100, position 105 is byte 5 of bytes_.
  if (pos_ < origin_ || pos_ >= GetSize()) return {};
  return bytes_.substr(static_cast<size_t>(pos_ - origin_));
}

// ---- file ----

TFileStream::TFileStream(const std::string& fileName, uint32_t mode) : name_(fileName) {
  const int flags = mode == fmCreate ? O_RDWR | O_CREAT | O_TRUNC : mode == fmOpenRead ? O_RDONLY : O_RDWR;
  // Engine paths are code-page-1250 text like every other; the file system speaks UTF-8.
  fd_ = ::open(ToUtf8(fileName).c_str(), flags | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    if (mode == fmCreate) RaiseFileCreateError(fileName, errno);
    RaiseFileOpenError(fileName, errno);
  }
  struct stat st {};
  // The size is taken once for a file opened only for reading, which spares GetSize a system call;
  // later growth of the file is not seen.
  if (mode == fmOpenRead && ::fstat(fd_, &st) == 0) readOnlySize_ = st.st_size;
}

TFileStream::~TFileStream() {
  try {
    Close();
  } catch (...) {
    // Callers that must know whether the data reached the file call Close.
  }
}

size_t TFileStream::ReadFile(char* buffer, size_t count) {
  size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd_, buffer + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    // An error ends the loop like the end of the file, so callers see only a short count.
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  filePos_ += static_cast<int64_t>(got);
  return got;
}

size_t TFileStream::Read(void* buffer, size_t count) {
  if (fd_ < 0) return 0;
  WritePending();
  char* out = static_cast<char*>(buffer);
  const size_t got = std::min(count, Unread());
  if (got) std::memcpy(out, readBuffer_.get() + readPos_, got);
  readPos_ += got;
  if (got == count) return got;
  // A rest of at least a block goes straight into the caller's memory. With 1000 bytes unread and
  // 200000 wanted, 199000 are read directly.
  if (count - got >= kFileBuffer) {
    // Read past the block: it no longer ends at the file's offset.
    readLen_ = readPos_ = 0;
    return got + ReadFile(out + got, count - got);
  }
  FillReadBuffer();
  const size_t more = std::min(count - got, Unread());
  if (more) std::memcpy(out + got, readBuffer_.get(), more);
  readPos_ = more;
  return got + more;
}

std::string_view TFileStream::ReadWindow() {
  if (fd_ < 0) return {};
  WritePending();
  // The view points into the buffer and lasts until the next refill. The position does not move.
  if (Unread() == 0) FillReadBuffer();
  return std::string_view(readBuffer_.get() + readPos_, Unread());
}

void TFileStream::FillReadBuffer() {
  if (!readBuffer_) readBuffer_.reset(new char[kFileBuffer]);
  readLen_ = readPos_ = 0;
  readLen_ = ReadFile(readBuffer_.get(), kFileBuffer);
}

void TFileStream::DropReadBuffer() {
  // The descriptor stands after the whole block, ahead of the reader. With filePos_ 65536 and 100
  // bytes used, it goes back by 65436 to 100, where the next write belongs.
  if (Unread() > 0) {
    filePos_ -= static_cast<int64_t>(Unread());
    ::lseek(fd_, filePos_, SEEK_SET);
  }
  readLen_ = readPos_ = 0;
}

void TFileStream::WritePending() {
  std::string_view bytes = writeBuffer_;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      // Dropped before raising, so that Close or the destructor does not try the same bytes again.
      writeBuffer_.clear();
      RaiseFileWriteError(name_, error);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
    filePos_ += n;
  }
  writeBuffer_.clear();
}

void TFileStream::Write(const void* buffer, size_t count) {
  if (fd_ < 0) RaiseFileWriteError(name_, 0);
  DropReadBuffer();
  writeBuffer_.append(static_cast<const char*>(buffer), count);
  // Smaller amounts wait in memory, so a failure may show only at a later call.
  if (writeBuffer_.size() >= kFileBuffer) WritePending();
}

void TFileStream::SetPosition(int64_t pos) {
  if (pos < 0 || fd_ < 0) InvalidOperation();
  WritePending();
  const int64_t blockStart = filePos_ - static_cast<int64_t>(readLen_);
  // The block covers blockStart to filePos_, so a move within it only sets readPos_. The end
  // itself counts too: nothing is then unread and the next read fills the buffer.
  if (readLen_ > 0 && pos >= blockStart && pos <= filePos_) {
    readPos_ = static_cast<size_t>(pos - blockStart);
    return;
  }
  readLen_ = readPos_ = 0;
  if (::lseek(fd_, pos, SEEK_SET) < 0) InvalidOperation();
  filePos_ = pos;
}

int64_t TFileStream::GetSize() const {
  if (readOnlySize_ >= 0 && fd_ >= 0) return readOnlySize_;
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  // Buffered bytes may reach past the file's present end: 100 bytes in the file, filePos_ 90 and
  // 50 pending give 140.
  return std::max<int64_t>(st.st_size, filePos_ + Pending());
}

void TFileStream::Flush() {
  if (fd_ >= 0) WritePending();
}

void TFileStream::Close() {
  if (fd_ < 0) return;
  int error = 0;
  try {
    WritePending();
  } catch (const EWriteError&) {
    ::close(fd_);
    // The descriptor is given up even when writing fails, so a second Close does nothing.
    fd_ = -1;
    throw;
  }
  if (::close(fd_) != 0) error = errno;
  fd_ = -1;
  if (error != 0) RaiseFileWriteError(name_, error);
}

// ---- compression ----

struct TZCompressStream::State {
  // Zeroed, so that zlib uses its own memory functions.
  z_stream z{};
  std::vector<unsigned char> out = std::vector<unsigned char>(kZBuffer);
};

TZCompressStream::TZCompressStream(TByteStream& base) : z_(std::make_unique<State>()), base_(base) {
  if (deflateInit(&z_->z, Z_DEFAULT_COMPRESSION) != Z_OK) throw EStreamError("zlib: deflateInit failed");
  z_->z.next_out = z_->out.data();
  z_->z.avail_out = kZBuffer;
}

TZCompressStream::~TZCompressStream() {
  try {
    Finish();
  } catch (...) {
    // A destructor cannot report; callers that must know call Finish first.
  }
  deflateEnd(&z_->z);
}

size_t TZCompressStream::Read(void*, size_t) { InvalidOperation(); }
void TZCompressStream::SetPosition(int64_t) { InvalidOperation(); }

void TZCompressStream::Write(const void* buffer, size_t count) {
  if (finished_) InvalidOperation();
  z_->z.next_in = static_cast<Bytef*>(const_cast<void*>(buffer));
  z_->z.avail_in = static_cast<uInt>(count);
  while (z_->z.avail_in > 0) {
    deflate(&z_->z, Z_NO_FLUSH);
    // Only full blocks go to the base here; the rest waits in out for later writes or Finish.
    // Emptying a full block at once gives the next deflate call free room.
    if (z_->z.avail_out == 0) {
      base_.Write(z_->out.data(), kZBuffer);
      z_->z.next_out = z_->out.data();
      z_->z.avail_out = kZBuffer;
    }
  }
  total_ += count;
}

void TZCompressStream::Finish() {
  if (finished_) return;
  // Set before the work, so that after a failure the destructor does not finish a second time.
  finished_ = true;
  z_->z.next_in = nullptr;
  z_->z.avail_in = 0;
  int rc;
  // deflate returns Z_OK while more output is to come and Z_STREAM_END when the last of it is out.
  do {
    rc = deflate(&z_->z, Z_FINISH);
    const size_t have = kZBuffer - z_->z.avail_out;
    if (have) base_.Write(z_->out.data(), have);
    z_->z.next_out = z_->out.data();
    z_->z.avail_out = kZBuffer;
  } while (rc == Z_OK);
  base_.Flush();
}

// ---- decompression ----

struct TZDecompressStream::State {
  z_stream z{};
  std::vector<unsigned char> in = std::vector<unsigned char>(kZBuffer);
};

TZDecompressStream::TZDecompressStream(TByteStream& base, std::string name)
    : z_(std::make_unique<State>()), base_(base), name_(std::move(name)) {
  if (inflateInit(&z_->z) != Z_OK) throw EStreamError("zlib: inflateInit failed");
  const int64_t compressed = base.BytesLeft();
  // Bounds the output by the compressed size; a negative BytesLeft leaves limit_ as it was.
  if (compressed >= 0) limit_ = static_cast<uint64_t>(compressed) * kMaxInflateRatio + kInflateAllowance;
}

int64_t TZDecompressStream::BytesLeft() const {
  if (ended_) return 0;
  return limit_ == kNoLimit ? -1 : static_cast<int64_t>(limit_ - std::min(total_, limit_));
}

TZDecompressStream::~TZDecompressStream() { inflateEnd(&z_->z); }

void TZDecompressStream::Write(const void*, size_t) { InvalidOperation(); }

size_t TZDecompressStream::Read(void* buffer, size_t count) {
  // Data that inflates beyond the bound is damaged, or made to exhaust memory.
  const size_t allowed = static_cast<size_t>(std::min<uint64_t>(count, limit_ - total_));
  const size_t got = Inflate(buffer, allowed);
  // Ending exactly at the bound is allowed, so one byte more is tried. With 100 left and 4096
  // wanted, 100 are read, and a 101st raises the error.
  if (got == allowed && allowed < count && !ended_) {
    unsigned char extra;
    if (Inflate(&extra, 1) != 0) RaiseDamaged();
  }
  return got;
}

void TZDecompressStream::CheckEnd() {
  unsigned char extra;
  // Asks for one byte beyond what the caller took; surplus data counts as damage.
  if (Inflate(&extra, 1) != 0) RaiseDamaged();
}

void TZDecompressStream::RaiseDamaged() const {
  throw EReadError(Format(ToCp1250("Uszkodzone skompresowane dane w pliku '%s'."), {name_}));
}

size_t TZDecompressStream::Inflate(void* buffer, size_t count) {
  z_->z.next_out = static_cast<Bytef*>(buffer);
  z_->z.avail_out = static_cast<uInt>(count);
  while (z_->z.avail_out > 0 && !ended_) {
    // Compressed bytes that zlib has not used stay in the block between calls. The base is read
    // ahead, so its position may pass the end of the compressed data.
    if (z_->z.avail_in == 0) {
      const size_t n = base_.Read(z_->in.data(), kZBuffer);
      if (n == 0) break;  // the compressed data is cut
      z_->z.next_in = z_->in.data();
      z_->z.avail_in = static_cast<uInt>(n);
    }
    const int rc = inflate(&z_->z, Z_NO_FLUSH);
    // Z_BUF_ERROR only means that no progress was possible and is not taken as damage.
    if (rc == Z_STREAM_END) {
      ended_ = true;
    } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
      RaiseDamaged();
    }
  }
  const size_t got = count - z_->z.avail_out;
  total_ += got;
  return got;
}

void TZDecompressStream::SetPosition(int64_t pos) {
  // Only forward moves, by reading and dropping what lies between.
  if (pos < GetPosition()) InvalidOperation();
  unsigned char scratch[4096];
  while (GetPosition() < pos) {
    // A move from 1000 to 10000 drops 4096, 4096 and 808 bytes.
    const size_t want = static_cast<size_t>(std::min<int64_t>(pos - GetPosition(), sizeof scratch));
    if (Read(scratch, want) != want) InvalidOperation();
  }
}

}  // namespace hqz
