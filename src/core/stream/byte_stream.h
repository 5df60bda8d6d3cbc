#pragma once
// Byte streams under the object stream: a memory block, a file, and the zlib
// layers that compress what is written or decompress what is read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace hqz {

class TByteStream {
 public:
  virtual ~TByteStream() = default;
  // Reads at most Count bytes; returns how many were read (fewer only at the end).
  virtual size_t Read(void* buffer, size_t count) = 0;
  // Writes all Count bytes or raises EWriteError.
  virtual void Write(const void* buffer, size_t count) = 0;
  virtual int64_t GetPosition() const = 0;
  virtual void SetPosition(int64_t pos) = 0;
  virtual int64_t GetSize() const = 0;
  // An upper bound of the bytes that a read can still give, or -1 when unknown
  // (a decompressing layer); counts read from the data are checked against it.
  virtual int64_t BytesLeft() const { return GetSize() - GetPosition(); }
  // Pushes buffered data down; raises EWriteError when it cannot be written.
  virtual void Flush() {}
  // Bytes at the position that can be read in place (a memory block); empty
  // when the stream has none. Skip moves the position on over Count of them.
  virtual std::string_view ReadWindow() { return {}; }
  virtual void Skip(size_t count) { SetPosition(GetPosition() + static_cast<int64_t>(count)); }
  virtual std::string_view ClassName() const = 0;
};

class TMemoryStream final : public TByteStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string bytes) : data_(std::move(bytes)) {}
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  int64_t GetPosition() const override { return static_cast<int64_t>(pos_); }
  void SetPosition(int64_t pos) override;
  int64_t GetSize() const override { return static_cast<int64_t>(data_.size()); }
  std::string_view ClassName() const override { return "TMemoryStream"; }
  std::string_view ReadWindow() override {
    return pos_ < data_.size() ? std::string_view(data_).substr(pos_) : std::string_view();
  }
  void Skip(size_t count) override { pos_ += count; }
  const std::string& Data() const { return data_; }
  void Clear();

 private:
  std::string data_;
  size_t pos_ = 0;
};

// Bytes held elsewhere, read where they lie: the first of them stands at
// position Origin, and only the bytes set by SetBytes are there, so that
// their holder shows a reader the data a part at a time. A position before
// Origin holds no bytes. Writing is an invalid operation.
class TViewStream final : public TByteStream {
 public:
  explicit TViewStream(int64_t origin) : origin_(origin), pos_(origin) {}
  // The bytes readable from Origin on (not owned; they must outlive their
  // use); the position stays.
  void SetBytes(std::string_view bytes) { bytes_ = bytes; }
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  int64_t GetPosition() const override { return pos_; }
  void SetPosition(int64_t pos) override;
  int64_t GetSize() const override { return origin_ + static_cast<int64_t>(bytes_.size()); }
  std::string_view ReadWindow() override;
  void Skip(size_t count) override { pos_ += static_cast<int64_t>(count); }
  std::string_view ClassName() const override { return "TViewStream"; }

 private:
  int64_t origin_;
  int64_t pos_;
  std::string_view bytes_;
};

// File modes of the stream constructors.
enum TFileMode : uint32_t { fmOpenRead = 0, fmOpenWrite = 1, fmOpenReadWrite = 2, fmCreate = 0xFFFF };

// A file read and written through buffers of its own: reads are taken from a
// block read ahead, writes collect until a block is full, a position change
// or Flush. A position change that lands inside the block read ahead only
// moves within it, so readers that jump about an index read the file once.
class TFileStream final : public TByteStream {
 public:
  // Raises EStreamError naming the file when it cannot be opened.
  TFileStream(const std::string& fileName, uint32_t mode);
  // Writes what is buffered and closes the file, silently.
  ~TFileStream() override;
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  int64_t GetPosition() const override { return filePos_ - static_cast<int64_t>(Unread()) + Pending(); }
  void SetPosition(int64_t pos) override;
  int64_t GetSize() const override;
  void Flush() override;
  std::string_view ClassName() const override { return "TFileStream"; }
  // The unread part of the read buffer, filled first when it is empty.
  std::string_view ReadWindow() override;
  void Skip(size_t count) override { readPos_ += count; }
  // Writes what is buffered and closes; raises EWriteError when the data
  // could not be written.
  void Close();

 private:
  size_t Unread() const { return readLen_ - readPos_; }
  int64_t Pending() const { return static_cast<int64_t>(writeBuffer_.size()); }
  // Reads from the file at its offset; the bytes read, 0 at the end or on an error.
  size_t ReadFile(char* buffer, size_t count);
  void FillReadBuffer();
  // Drops the read-ahead, moving the file's offset back to the first byte not read.
  void DropReadBuffer();
  // Writes the write buffer to the file; raises EWriteError.
  void WritePending();

  std::string name_;
  int fd_ = -1;
  // The size of a file opened for reading only, taken at the opening: the
  // readers ask for it with every record they bound.
  int64_t readOnlySize_ = -1;
  int64_t filePos_ = 0;  // the offset of fd_
  // The block read ahead: readLen_ bytes ending at filePos_, allocated once
  // and never cleared, since every byte used was read into it.
  std::unique_ptr<char[]> readBuffer_;
  size_t readLen_ = 0;
  size_t readPos_ = 0;
  std::string writeBuffer_;
};

// Compresses everything written into a zlib stream (RFC 1950, default level)
// that goes to Base; Finish writes the end of the zlib stream.
class TZCompressStream final : public TByteStream {
 public:
  explicit TZCompressStream(TByteStream& base);
  ~TZCompressStream() override;
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  int64_t GetPosition() const override { return static_cast<int64_t>(total_); }
  void SetPosition(int64_t pos) override;
  int64_t GetSize() const override { return static_cast<int64_t>(total_); }
  void Flush() override { Finish(); }
  std::string_view ClassName() const override { return "TZCompressStream"; }
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> z_;
  TByteStream& base_;
  uint64_t total_ = 0;
  bool finished_ = false;
};

// Reads the zlib stream that Base holds from its position to its end. The
// data may inflate to at most kMaxInflateRatio times the compressed bytes
// (from the position to the end of Base) plus kInflateAllowance; more raises
// EReadError, and BytesLeft gives what the bound still allows, so that counts
// read from the data are checked against it as they are for plain files. Real
// files stay far below the bound; a few kilobytes that inflate to gigabytes do not.
class TZDecompressStream final : public TByteStream {
 public:
  static constexpr uint64_t kMaxInflateRatio = 100;
  static constexpr uint64_t kInflateAllowance = 1024 * 1024;
  TZDecompressStream(TByteStream& base, std::string name);
  ~TZDecompressStream() override;
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  int64_t GetPosition() const override { return static_cast<int64_t>(total_); }
  void SetPosition(int64_t pos) override;
  int64_t GetSize() const override { return -1; }
  int64_t BytesLeft() const override;
  std::string_view ClassName() const override { return "TZDecompressStream"; }
  // Raises EReadError unless the data ends here, inflating at most one byte
  // more: data behind what its reader takes is damage.
  void CheckEnd();

 private:
  static constexpr uint64_t kNoLimit = UINT64_MAX;
  size_t Inflate(void* buffer, size_t count);
  [[noreturn]] void RaiseDamaged() const;

  struct State;
  std::unique_ptr<State> z_;
  TByteStream& base_;
  std::string name_;
  uint64_t total_ = 0;
  uint64_t limit_ = kNoLimit;  // a Base of unknown size leaves it unbounded
  bool ended_ = false;
};

}  // namespace hqz
