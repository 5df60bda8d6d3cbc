#include "core/stream/byte_stream.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/base/format.h"

namespace hqz {
namespace {

constexpr size_t kZBuffer = 64 * 1024;

[[noreturn]] void InvalidOperation() { throw EStreamError("Invalid stream operation"); }

}  // namespace

// ---- memory ----

size_t TMemoryStream::Read(void* buffer, size_t count) {
  const size_t n = pos_ < data_.size() ? std::min(count, data_.size() - pos_) : 0;
  if (n) std::memcpy(buffer, data_.data() + pos_, n);
  pos_ += n;
  return n;
}

void TMemoryStream::Write(const void* buffer, size_t count) {
  if (pos_ > data_.size()) data_.resize(pos_);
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

// ---- file ----

TFileStream::TFileStream(const std::string& fileName, uint32_t mode) : name_(fileName) {
  const char* how = mode == fmCreate ? "w+b" : mode == fmOpenRead ? "rb" : "r+b";
  // Engine paths are code-page-1250 text like every other; the file system speaks UTF-8.
  file_ = std::fopen(ToUtf8(fileName).c_str(), how);
  if (!file_) {
    const std::string text =
        mode == fmCreate ? "Nie można utworzyć pliku '%s'. %s" : "Nie można otworzyć pliku '%s'. %s";
    throw EStreamError(Format(ToCp1250(text), {fileName, ToCp1250(std::strerror(errno))}));
  }
}

TFileStream::~TFileStream() {
  if (file_) std::fclose(file_);
}

size_t TFileStream::Read(void* buffer, size_t count) {
  if (lastWrite_) {
    std::fseek(file_, 0, SEEK_CUR);
    lastWrite_ = false;
  }
  return std::fread(buffer, 1, count, file_);
}

void TFileStream::Write(const void* buffer, size_t count) {
  if (!file_) throw EWriteError(Format(ToCp1250("Błąd zapisu pliku '%s'."), {name_}));
  if (!lastWrite_) {
    std::fseek(file_, 0, SEEK_CUR);
    lastWrite_ = true;
  }
  if (std::fwrite(buffer, 1, count, file_) != count)
    throw EWriteError(Format(ToCp1250("Błąd zapisu pliku '%s'. %s"), {name_, ToCp1250(std::strerror(errno))}));
}

int64_t TFileStream::GetPosition() const { return std::ftell(file_); }

void TFileStream::SetPosition(int64_t pos) {
  if (pos < 0 || std::fseek(file_, static_cast<long>(pos), SEEK_SET) != 0) InvalidOperation();
}

int64_t TFileStream::GetSize() const {
  if (lastWrite_) std::fflush(file_);
  struct stat st {};
  if (fstat(fileno(file_), &st) != 0) return 0;
  return st.st_size;
}

void TFileStream::Flush() {
  if (file_ && std::fflush(file_) != 0)
    throw EWriteError(Format(ToCp1250("Błąd zapisu pliku '%s'. %s"), {name_, ToCp1250(std::strerror(errno))}));
}

void TFileStream::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  file_ = nullptr;
  if (std::fclose(f) != 0)
    throw EWriteError(Format(ToCp1250("Błąd zapisu pliku '%s'. %s"), {name_, ToCp1250(std::strerror(errno))}));
}

// ---- compression ----

struct TZCompressStream::State {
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
  finished_ = true;
  z_->z.next_in = nullptr;
  z_->z.avail_in = 0;
  int rc;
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
}

TZDecompressStream::~TZDecompressStream() { inflateEnd(&z_->z); }

void TZDecompressStream::Write(const void*, size_t) { InvalidOperation(); }

size_t TZDecompressStream::Read(void* buffer, size_t count) {
  z_->z.next_out = static_cast<Bytef*>(buffer);
  z_->z.avail_out = static_cast<uInt>(count);
  while (z_->z.avail_out > 0 && !ended_) {
    if (z_->z.avail_in == 0) {
      const size_t n = base_.Read(z_->in.data(), kZBuffer);
      if (n == 0) break;  // the compressed data is cut
      z_->z.next_in = z_->in.data();
      z_->z.avail_in = static_cast<uInt>(n);
    }
    const int rc = inflate(&z_->z, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) {
      ended_ = true;
    } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
      throw EReadError(Format(ToCp1250("Uszkodzone skompresowane dane w pliku '%s'."), {name_}));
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
    const size_t want = static_cast<size_t>(std::min<int64_t>(pos - GetPosition(), sizeof scratch));
    if (Read(scratch, want) != want) InvalidOperation();
  }
}

}  // namespace hqz
