#pragma once
// The typed binary stream of every persistent object: little-endian
// primitives, objects written as their class id and their own data, and the
// versioned file header that names a file's kind and version.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/exception.h"
#include "core/objects/streamable.h"
#include "core/stream/byte_stream.h"
#include "core/text/string_list.h"

namespace hqz {

// Pads or cuts a signature to exactly 12 characters.
std::string PadVersionId(std::string_view text);

// The accepted signatures of one file kind, newest first.
class TFileVerInfo {
 public:
  static constexpr int kSlots = 7;
  TFileVerInfo(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4, std::string_view s5,
               bool hasHeader, const TFileVerInfo* older);
  static TFileVerInfo CreateVersions(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4,
                                     std::string_view s5, bool hasHeader) {
    return TFileVerInfo(s1, s2, s3, s4, s5, hasHeader, nullptr);
  }

  uint8_t ReadIndex = 0;
  uint8_t WriteIndex = 0;
  bool HasHeader;
  std::array<std::string, kSlots> Signatures;
  const TFileVerInfo* Older;  // not owned; the stream never follows it

  int ReadVersion() const { return -static_cast<int>(ReadIndex); }
  int WriteVersion() const { return -static_cast<int>(WriteIndex); }
  // Store |Version| as the index; the integer no-value stores 255; above 255 is a range error.
  void SetReadVersion(int version) { ReadIndex = VersionToIndex(version); }
  void SetWriteVersion(int version) { WriteIndex = VersionToIndex(version); }

 private:
  static uint8_t VersionToIndex(int version);
};

// The program-wide values written into every header; start-up sets them.
struct TFileHeaderIds {
  uint16_t HeaderVersion = 0;
  std::array<std::string, 5> Ids;  // family id, language, language, brand and version, compatibility
};
TFileHeaderIds& FileHeaderIds();
// Sets the five ids; the first four are padded with spaces to 15 characters.
void SetFileHeaderIds(std::string_view familyId, std::string_view language, std::string_view language2,
                      std::string_view brandAndVersion, std::string_view compatibility);

class TObjectStream {
 public:
  ~TObjectStream();

  static std::unique_ptr<TObjectStream> CreateMemory();
  // A memory stream over a copy of Bytes, positioned at 0 (clipboard blocks, tests).
  static std::unique_ptr<TObjectStream> CreateMemory(std::string_view bytes);
  static std::unique_ptr<TObjectStream> CreateFile(const std::string& fileName, uint32_t mode);
  // An object stream over a byte stream of the caller's making (a view), at its position.
  static std::unique_ptr<TObjectStream> CreateOn(std::unique_ptr<TByteStream> stream);
  // Opens the file and writes (modes fmOpenWrite, fmCreate) or reads (fmOpenRead,
  // fmOpenReadWrite) the header with the signatures of Info. On writing
  // Compressed says whether the content is compressed; on reading it returns
  // the flag found in the file. Writing raises EStreamError, before the file
  // is touched, when Info's WriteIndex names no filled slot, and when
  // compression is asked for where the header has no flag for it (no header,
  // or HeaderVersion 1 or lower).
  static std::unique_ptr<TObjectStream> CreateVersioned(int messageId, const std::string& fileName, TFileVerInfo& info,
                                                        uint32_t mode, bool& compressed);
  static std::unique_ptr<TObjectStream> CreateVersionedNoFlag(int messageId, const std::string& fileName,
                                                              TFileVerInfo& info, uint32_t mode);

  // ---- primitives ----
  void WriteBoolean(bool v) { WriteByte(v ? 1 : 0); }
  void WriteByte(uint8_t v) { Write(&v, 1); }
  void WriteShortInt(int8_t v) { Write(&v, 1); }
  void WriteWord(uint16_t v) { WriteLE(v); }
  void WriteSmallInt(int16_t v) { WriteLE(v); }
  void WriteInteger(int32_t v) { WriteLE(v); }
  void WriteCardinal(uint32_t v) { WriteLE(v); }
  void WriteInt64(int64_t v) { WriteLE(v); }
  void WriteDouble(double v) { WriteLE(v); }
  void WriteReal48(double v);
  // An integer in two bytes; the integer no-value, and values beyond
  // -65536..65535, become -32768; 32768..65535 and -65536..-32769 are a range error.
  void WriteSmallIntValue(int32_t v);
  // Length (16 bits) and characters; longer texts are cut to 65535 characters.
  void WriteStr(std::string_view s) {
    // The fast path, taken for nearly every field: length and characters fit
    // in the write window together (most texts are blank).
    if (s.size() + 2 <= static_cast<size_t>(writeEnd_ - writePos_)) {
      const auto n = static_cast<uint16_t>(s.size());
      std::memcpy(writePos_, &n, 2);
      if (n > 0) std::memcpy(writePos_ + 2, s.data(), n);
      writePos_ += 2 + n;
      return;
    }
    WriteStrSlow(s);
  }
  void WriteStringList(const TStringList& list);
  void WriteFalse() { WriteByte(0); }
  void Write(const void* buffer, size_t count) {
    // The fast path: the bytes fit in the write window.
    if (count <= static_cast<size_t>(writeEnd_ - writePos_)) {
      // An empty window has no address: memcpy must not see it.
      if (count > 0) std::memcpy(writePos_, buffer, count);
      writePos_ += count;
      return;
    }
    WriteSlow(buffer, count);
  }

  bool ReadBoolean() { return ReadByte() != 0; }
  uint8_t ReadByte() { return ReadLE<uint8_t>(); }
  int ReadByteAsInt() { return ReadByte(); }
  int8_t ReadShortInt() { return ReadLE<int8_t>(); }
  uint16_t ReadWord() { return ReadLE<uint16_t>(); }
  int16_t ReadSmallInt() { return ReadLE<int16_t>(); }
  int32_t ReadInteger() { return ReadLE<int32_t>(); }
  uint32_t ReadCardinal() { return ReadLE<uint32_t>(); }
  int64_t ReadInt64() { return ReadLE<int64_t>(); }
  double ReadDouble() { return ReadLE<double>(); }
  double ReadReal48();
  int32_t ReadSmallIntValue();
  std::string ReadStr() {
    const uint16_t n = ReadWord();
    // A blank text, the most common field, needs neither window nor copy.
    if (n == 0) return {};
    return ReadStrChars(n);
  }
  // Reads Count texts when all of them are blank (each a zero length) and
  // lie in the read window: a record's run of mostly blank texts then costs
  // one look. False, having read nothing, otherwise.
  bool SkipBlankStrs(size_t count) {
    const size_t bytes = 2 * count;
    if (bytes > static_cast<size_t>(windowEnd_ - windowPos_)) return false;
    uint64_t any = 0;
    size_t at = 0;
    for (; at + 8 <= bytes; at += 8) {
      uint64_t word;
      std::memcpy(&word, windowPos_ + at, 8);
      any |= word;
    }
    for (; at < bytes; ++at) any |= static_cast<uint8_t>(windowPos_[at]);
    if (any != 0) return false;
    windowPos_ += bytes;
    return true;
  }
  std::string ReadStr8();
  // Into an existing list (cleared first), which re-sorts and applies its
  // duplicates rule while it is filled.
  void ReadStringList(TStringList& list);
  TStringList ReadStringList();
  // Reads exactly Count bytes or raises EReadError naming the file.
  void Read(void* buffer, size_t count) {
    // The fast path: the bytes lie in the read window of the stream.
    if (count <= static_cast<size_t>(windowEnd_ - windowPos_)) {
      // An empty window has no address: memcpy must not see it.
      if (count > 0) std::memcpy(buffer, windowPos_, count);
      windowPos_ += count;
      return;
    }
    ReadSlow(buffer, count);
  }

  // Reads up to Count bytes and gives how many it read: fewer only at the end
  // of the data. Damaged data (compressed data beyond its bound) still raises.
  size_t ReadUpTo(void* buffer, size_t count);

  // Raises EReadError unless Count items of at least MinBytes each can still
  // be read; every count taken from the data goes through it before it is used.
  // Inline for counts the read window holds (nearly all) and for items of no
  // size: a record of a few items then asks the byte stream nothing.
  void CheckCount(int64_t count, int64_t minBytes) const {
    if (count < 0 || (minBytes > 0 && !WindowHolds(count, minBytes))) CheckCountSlow(count, minBytes);
  }
  // The most items of MinBytes each (at least 1) that the data left can hold;
  // when the stream does not know what is left, those of its read window. A
  // reader sizes its storage by it, never by a count taken from the data alone.
  int64_t ItemsLeftBound(int64_t minBytes) const;
  // Count, cut to ItemsLeftBound: the room a reader makes for Count items.
  // Count items that the read window holds need no look at the byte stream.
  int64_t ReserveBound(int64_t count, int64_t minBytes) const {
    return WindowHolds(count, minBytes) ? count : std::min(count, ItemsLeftBound(minBytes));
  }
  // Raises EReadError for a value read from the data that cannot be right.
  [[noreturn]] void RaiseDamaged() const;

  // ---- objects ----
  // How deeply objects read from the data may nest (collections in
  // collections, links to links) before the data counts as damaged, so that
  // crafted data cannot exhaust the stack.
  static constexpr int kMaxReadDepth = 200;
  void Put(const TStreamableObject& obj);
  std::unique_ptr<TStreamableObject> Get();
  std::unique_ptr<TStreamableObject> GetOwned(TStreamableObject* owner);
  void PutExt(const TStreamableObject& obj);
  std::unique_ptr<TStreamableObject> GetExt();
  void Put16(const TStreamableObject& obj);
  std::unique_ptr<TStreamableObject> Get16();
  // Get with the result checked against T: a foreign class is a damaged stream.
  template <class T>
  std::unique_ptr<T> GetAs() {
    return Checked<T>(Get());
  }
  template <class T>
  std::unique_ptr<T> Checked(std::unique_ptr<TStreamableObject> obj) {
    if (obj && !obj->ClassType().InheritsFrom(T::StaticClass())) RaiseDamaged();
    return std::unique_ptr<T>(static_cast<T*>(obj.release()));
  }

  // ---- position, memory and compression ----
  int64_t GetPosition() const {
    return stream_->GetPosition() + static_cast<int64_t>(windowPos_ - windowStart_) + PendingWrites();
  }
  void SetPosition(int64_t pos) {
    EndWindow();
    stream_->SetPosition(pos);
  }
  int64_t GetSize() const;
  void CopyFrom(TObjectStream& source, int64_t count);
  void Clear();
  void SaveToStream(TByteStream& dest);
  // The whole memory stream (memory streams only).
  const std::string& MemoryData();
  void SetCompress(bool on);
  void SetDecompress(bool on);
  // Ends compression and flushes and closes a file; raises EWriteError when the
  // data did not reach the disk. Without it the destructor does the same silently.
  void Close();

  int Version = 0;
  int MessageId = 0;
  // The position behind the record being read where the list reading it
  // knows it (catalogue lists do), else -1: a reader whose last field some
  // writers leave out reads it only before that position.
  int64_t RecordEnd = -1;
  bool Compressing() const { return compressor_ != nullptr; }
  bool Decompressing() const { return decompressor_ != nullptr; }
  // While decompressing, raises EReadError naming the file unless the
  // compressed data ends at the position (TZDecompressStream::CheckEnd).
  void CheckDecompressedEnd();
  // The file name, empty for memory streams.
  const std::string& FileName() const { return fileName_; }

 private:
  TObjectStream(std::unique_ptr<TByteStream> stream, std::string fileName);
  // Raises EStreamError unless Info's write slot holds a signature and the
  // header can carry the compressed flag that Compressed asks for.
  static void CheckWritable(const std::string& fileName, const TFileVerInfo& info, bool compressed);
  void WriteHeader(const TFileVerInfo& info, bool compressed);
  void ReadHeader(TFileVerInfo& info, bool& compressed);
  // A new object of Rec's class, read under Code; an unknown id (no Rec) or a
  // class without a factory raises.
  std::unique_ptr<TStreamableObject> Create(const TStreamRec* rec, uint32_t code);
  [[noreturn]] static void RaiseNotCreated(const TStreamRec* rec, uint32_t code);
  // The registry's record of a class id, or null: a stream reads and writes
  // few classes many times, so it keeps the records it found. Inline: nearly
  // every object read or written takes a kept record.
  const TStreamRec* FindClass(uint32_t code) {
    const TFoundClass& slot = found_[code % found_.size()];
    if (slot.Rec && slot.Code == code && foundGeneration_ == StreamRegistry().Generation()) return slot.Rec;
    return FindClassInRegistry(code);
  }
  // Looks the id up in the registry and keeps what it found.
  const TStreamRec* FindClassInRegistry(uint32_t code);
  // Runs one load form of a new object one nesting level deeper.
  template <class Load>
  std::unique_ptr<TStreamableObject> LoadNested(std::unique_ptr<TStreamableObject> obj, Load load);
  [[noreturn]] void RaiseEndOfData() const;
  void CheckCountSlow(int64_t count, int64_t minBytes) const;
  // Count items of MinBytes each (both positive) lie in the read window.
  bool WindowHolds(int64_t count, int64_t minBytes) const {
    // Both below 2^31, the product cannot overflow.
    constexpr int64_t kLargest = int64_t{1} << 31;
    return count >= 0 && minBytes > 0 && count < kLargest && minBytes < kLargest &&
           count * minBytes <= windowEnd_ - windowPos_;
  }
  void ReadSlow(void* buffer, size_t count);
  // The N characters of a text whose length was read.
  std::string ReadStrChars(uint16_t n);
  void WriteStrSlow(std::string_view s);
  void WriteSlow(const void* buffer, size_t count);
  // Hands the bytes read from the read window back to the stream's position
  // and the bytes of the write window to the stream, and drops both windows;
  // every use of the stream other than reading and writing calls it first.
  void EndWindow() {
    if (windowStart_ != windowPos_) stream_->Skip(static_cast<size_t>(windowPos_ - windowStart_));
    windowStart_ = windowPos_ = windowEnd_ = nullptr;
    if (writeStart_) EndWriteWindow();
  }
  void EndWriteWindow();
  int64_t PendingWrites() const { return static_cast<int64_t>(writePos_ - writeStart_); }

  template <class T>
  void WriteLE(T v) {
    Write(&v, sizeof v);  // the program runs on little-endian machines only
  }
  template <class T>
  T ReadLE() {
    T v;
    Read(&v, sizeof v);
    return v;
  }

  std::unique_ptr<TByteStream> base_;
  std::unique_ptr<TZCompressStream> compressor_;
  std::unique_ptr<TZDecompressStream> decompressor_;
  TByteStream* stream_;
  std::string fileName_;
  int readDepth_ = 0;
  // The stream's read window: from windowStart_ (the stream's position) to
  // windowEnd_, read up to windowPos_.
  const char* windowStart_ = nullptr;
  const char* windowPos_ = nullptr;
  const char* windowEnd_ = nullptr;
  // The write window: bytes written collect in writeBlock_ from writeStart_
  // (the stream's position) up to writePos_ and go to the stream in one
  // piece when the block is full or the stream is used otherwise. At most one
  // of the two windows is open.
  std::unique_ptr<char[]> writeBlock_;
  char* writeStart_ = nullptr;
  char* writePos_ = nullptr;
  char* writeEnd_ = nullptr;
  // The records FindClass found, by class id modulo the size, valid while
  // the registry's generation is foundGeneration_.
  struct TFoundClass {
    uint32_t Code = 0;
    const TStreamRec* Rec = nullptr;
  };
  std::array<TFoundClass, 16> found_{};
  uint64_t foundGeneration_ = 0;
};

// True when the file opens with one of Info's signatures.
bool FileHasVersion(const std::string& fileName, TFileVerInfo& info);

static_assert(std::endian::native == std::endian::little, "the stream layout is little-endian");

}  // namespace hqz

namespace hqz {
// The list with the single signature "STANDARD_4.0", and a list with no
// signatures; both with the header on.
TFileVerInfo& DefaultVersionInfo();
TFileVerInfo& EmptyVersionInfo();
}  // namespace hqz
