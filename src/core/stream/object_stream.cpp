/*
 * Reads and writes typed values, texts, lists and registered objects over a byte stream, with
 * optional versioned file headers and zlib compression. Small accesses go through a window: a
 * block collecting writes, or bytes of the stream read in place; the slow paths here open and end
 * it. stream_ is the layer in use, either base_ itself or the compressor or decompressor on top of
 * it, so the window must be ended before the layer changes. Objects are stored as a class code
 * followed by their own data, and loading looks the code up in the registry, creates an instance
 * and lets it read itself. Close ends the window, then the layers, then the file.
 */
#include "core/stream/object_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/base/codepage.h"
#include "core/stream/real48.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr char kMagic[] = "QKFILEVERINF";
// The length without the literal's closing zero; the magic and the signatures are both compared
// and written over exactly these 12 bytes.
constexpr size_t kSigLen = 12;
// Five id fields of kIdField bytes: 5 * 16 = 80. The compression flag is not counted in it.
constexpr int32_t kIdBlockLength = 80;
constexpr size_t kIdField = 16;
// The size of the write window's block.
constexpr size_t kWriteBlock = 16 * 1024;
// WriteStr's fast path takes a text whole only when it fits in the window,
// so a text there never needs cutting to 65535 characters.
static_assert(kWriteBlock <= 65535);

std::string RightTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// Cuts or pads to exactly 12 characters, since signatures are compared whole: "ABC" becomes "ABC"
// and nine spaces.
std::string PadVersionId(std::string_view text) {
  std::string s(text.substr(0, kSigLen));
  s.resize(kSigLen, ' ');
  return s;
}

// An empty argument still becomes a signature of 12 spaces. Older is kept as a plain pointer, not
// owned.
TFileVerInfo::TFileVerInfo(std::string_view s1, std::string_view s2, std::string_view s3, std::string_view s4,
                           std::string_view s5, bool hasHeader, const TFileVerInfo* older)
    : HasHeader(hasHeader), Older(older) {
  const std::string_view given[] = {s1, s2, s3, s4, s5};
  for (size_t i = 0; i < 5; ++i) Signatures[i] = PadVersionId(given[i]);
}

// Versions are counted downwards (ReadHeader sets -k for slot k), so the sign is dropped: -3 gives
// 3. No value gives 255, and a magnitude above 255 raises.
uint8_t TFileVerInfo::VersionToIndex(int version) {
  if (version == kNoValueInt) return 255;
  // Widened before negating, because the lowest int has no positive counterpart in an int.
  const int64_t magnitude = version < 0 ? -static_cast<int64_t>(version) : version;
  if (magnitude > 255) RaiseRangeError();
  return static_cast<uint8_t>(magnitude);
}

// One shared, changeable instance: ReadHeader stores the matched slot in the info it is given, so
// a later read overwrites ReadIndex.
TFileVerInfo& DefaultVersionInfo() {
  static TFileVerInfo info("STANDARD_4.0", "", "", "", "", true, nullptr);
  return info;
}

TFileVerInfo& EmptyVersionInfo() {
  static TFileVerInfo info = [] {
    TFileVerInfo i("", "", "", "", "", true, nullptr);
    // The constructor has padded these to 12 spaces, which would count as signatures; cleared to
    // length zero, they match no file and CheckWritable refuses them.
    for (auto& s : i.Signatures) s.clear();
    return i;
  }();
  return info;
}

TFileHeaderIds& FileHeaderIds() {
  static TFileHeaderIds ids;
  return ids;
}

// Replaces the process-wide ids that later headers are written with. The first four are padded to
// at least 15 characters, which leaves a closing zero in a 16-byte field; the compatibility id is
// stored unpadded.
void SetFileHeaderIds(std::string_view familyId, std::string_view language, std::string_view language2,
                      std::string_view brandAndVersion, std::string_view compatibility) {
  auto pad = [](std::string_view s) {
    std::string r(s);
    if (r.size() < 15) r.resize(15, ' ');
    return r;
  };
  auto& ids = FileHeaderIds().Ids;
  ids = {pad(familyId), pad(language), pad(language2), pad(brandAndVersion), std::string(compatibility)};
}

// ---- construction ----

TObjectStream::TObjectStream(std::unique_ptr<TByteStream> stream, std::string fileName)
    : base_(std::move(stream)), stream_(base_.get()), fileName_(std::move(fileName)) {}

// An exception must not leave a destructor, so a failure to write the remaining data is lost here.
TObjectStream::~TObjectStream() {
  try {
    Close();
  } catch (...) {
    // Callers that must know whether the data reached the disk call Close.
  }
}

std::unique_ptr<TObjectStream> TObjectStream::CreateMemory() {
  return std::unique_ptr<TObjectStream>(new TObjectStream(std::make_unique<TMemoryStream>(), ""));
}

std::unique_ptr<TObjectStream> TObjectStream::CreateMemory(std::string_view bytes) {
  return std::unique_ptr<TObjectStream>(new TObjectStream(std::make_unique<TMemoryStream>(std::string(bytes)), ""));
}

std::unique_ptr<TObjectStream> TObjectStream::CreateFile(const std::string& fileName, uint32_t mode) {
  return std::unique_ptr<TObjectStream>(new TObjectStream(std::make_unique<TFileStream>(fileName, mode), fileName));
}

// Takes ownership of the stream. With no file name, read errors use the texts that speak of data
// in memory.
std::unique_ptr<TObjectStream> TObjectStream::CreateOn(std::unique_ptr<TByteStream> stream) {
  return std::unique_ptr<TObjectStream>(new TObjectStream(std::move(stream), ""));
}

// Compressed is an input when writing and is set from the header when reading. fmOpenReadWrite
// counts as reading: the file must already have a header that matches info.
std::unique_ptr<TObjectStream> TObjectStream::CreateVersioned(int messageId, const std::string& fileName,
                                                              TFileVerInfo& info, uint32_t mode, bool& compressed) {
  const bool reading = mode == fmOpenRead || mode == fmOpenReadWrite;
  if (!reading) CheckWritable(fileName, info, compressed);
  auto s = CreateFile(fileName, mode);
  s->MessageId = messageId;
  if (reading) {
    s->ReadHeader(info, compressed);
  } else {
    s->WriteHeader(info, compressed);
  }
  return s;
}

// The flag is only hidden from the caller: a compressed file is still decompressed when read,
// while a new file is written uncompressed.
std::unique_ptr<TObjectStream> TObjectStream::CreateVersionedNoFlag(int messageId, const std::string& fileName,
                                                                    TFileVerInfo& info, uint32_t mode) {
  bool compressed = false;
  return CreateVersioned(messageId, fileName, info, mode, compressed);
}

// ---- header ----

void TObjectStream::CheckWritable(const std::string& fileName, const TFileVerInfo& info, bool compressed) {
  // Checked before the file is opened, which would empty it: a slot without a
  // signature would write a header that no list reads back, and content
  // compressed behind a header without the flag reads as garbage.
  if (info.WriteIndex >= TFileVerInfo::kSlots || info.Signatures[info.WriteIndex].size() != kSigLen)
    throw EStreamError(
        Format(ToCp1250("Wersja %d nie ma sygnatury do zapisu pliku '%s'."), {info.WriteVersion(), fileName}));
  if (compressed && (!info.HasHeader || FileHeaderIds().HeaderVersion <= 1))
    throw EStreamError(Format(
        ToCp1250("Plik '%s' nie może być skompresowany: jego nagłówek nie ma znacznika kompresji."), {fileName}));
}

// Without HasHeader the 12-byte signature is all that is written. With a header version above 1
// the header takes 12 + 12 + 2 + 4 + 1 + 80 = 111 bytes.
void TObjectStream::WriteHeader(const TFileVerInfo& info, bool compressed) {
  const TFileHeaderIds& h = FileHeaderIds();
  if (info.HasHeader) Write(kMagic, kSigLen);
  Version = info.WriteVersion();
  Write(info.Signatures[info.WriteIndex].data(), kSigLen);
  if (info.HasHeader) {
    WriteWord(h.HeaderVersion);
    WriteInteger(kIdBlockLength);
    if (h.HeaderVersion > 1) WriteBoolean(compressed);
    for (const std::string& id : h.Ids) {
      char field[kIdField] = {};
      // The field starts zeroed, so a short id is filled up with zeros and one longer than 16
      // bytes is cut.
      std::memcpy(field, id.data(), std::min(id.size(), kIdField));
      Write(field, kIdField);
    }
  }
  // Switched on last, as the header itself must stay readable without decompression.
  if (compressed) SetCompress(true);
}

// Recognises both forms: if the first 12 bytes are not the magic, they are the signature itself.
// On a match it sets Version and info.ReadIndex; otherwise it raises EFVersionError, with an empty
// fourth id if there was no header.
void TObjectStream::ReadHeader(TFileVerInfo& info, bool& compressed) {
  char first[kSigLen];
  Read(first, kSigLen);
  std::string sig(first, kSigLen);
  std::string fourthId;
  compressed = false;
  if (std::memcmp(first, kMagic, kSigLen) == 0) {
    char s[kSigLen];
    Read(s, kSigLen);
    sig.assign(s, kSigLen);
    const uint16_t headerVersion = ReadWord();
    const int32_t length = ReadInteger();
    // The block is measured from behind its length: with the length at bytes 26 to 29, end is 30 +
    // 80 = 110, and the flag byte makes it 111.
    int64_t end = GetPosition() + length;
    if (headerVersion > 1) {
      compressed = ReadBoolean();
      ++end;
    }
    if (length < 0 || end > GetSize()) RaiseDamaged();
    for (int i = 0; i < 5; ++i) {
      char field[kIdField];
      Read(field, kIdField);
      // An id that fills all 16 bytes has no closing zero, hence the bounded length.
      std::string id(field, strnlen(field, kIdField));
      if (i == 3) fourthId = RightTrim(id);
    }
    // Goes by the stored length, so a block longer than the five fields is skipped to its end.
    SetPosition(end);
  }
  // The first equal slot wins; slot 2 gives Version -2.
  for (int k = 0; k < TFileVerInfo::kSlots; ++k) {
    if (info.Signatures[static_cast<size_t>(k)].size() == kSigLen && info.Signatures[static_cast<size_t>(k)] == sig) {
      Version = -k;
      info.ReadIndex = static_cast<uint8_t>(k);
      if (compressed) SetDecompress(true);
      return;
    }
  }
  throw EFVersionError(
      Format(ToCp1250("Zła wersja pliku '%s'. Plik przeznaczony dla wersji '%s'."), {fileName_, fourthId}));
}

// A file that is absent, cut short or of another version gives false alike. On success
// info.ReadIndex has been changed too.
bool FileHasVersion(const std::string& fileName, TFileVerInfo& info) {
  try {
    TObjectStream::CreateVersionedNoFlag(0, fileName, info, fmOpenRead);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// ---- primitives ----

void TObjectStream::WriteSlow(const void* buffer, size_t count) {
  // The block is used again below, so bytes still pending in it must go out first, which also
  // keeps them in order.
  EndWindow();
  // A large piece gains nothing from the block and goes straight to the stream; anything smaller
  // is sure to fit in the fresh window, so the Write at the end does not come back here.
  if (count >= kWriteBlock) {
    stream_->Write(buffer, count);
    return;
  }
  if (!writeBlock_) writeBlock_ = std::make_unique<char[]>(kWriteBlock);
  writeStart_ = writePos_ = writeBlock_.get();
  writeEnd_ = writeStart_ + kWriteBlock;
  Write(buffer, count);
}

void TObjectStream::EndWriteWindow() {
  const size_t pending = static_cast<size_t>(PendingWrites());
  // Dropped first: a stream that cannot take the bytes raises, and nothing
  // may try to write them again.
  writeStart_ = writePos_ = writeEnd_ = nullptr;
  // Taken from writeBlock_, since writeStart_ is already null; the block itself stays allocated
  // for the next window.
  if (pending) stream_->Write(writeBlock_.get(), pending);
}

// Opens a new window over what the stream can show in place. A request larger than that window, or
// a stream without one, is read directly. A count of zero never raises.
void TObjectStream::ReadSlow(void* buffer, size_t count) {
  EndWindow();
  const std::string_view window = stream_->ReadWindow();
  if (!window.empty()) {
    windowStart_ = windowPos_ = window.data();
    windowEnd_ = window.data() + window.size();
    if (count <= window.size()) {
      Read(buffer, count);
      return;
    }
    EndWindow();
  }
  if (count && stream_->Read(buffer, count) != count) RaiseEndOfData();
}

// Unlike Read, gives fewer bytes at the end of the data instead of raising: first what the window
// holds, then the rest from the stream.
size_t TObjectStream::ReadUpTo(void* buffer, size_t count) {
  const size_t inWindow = std::min(count, static_cast<size_t>(windowEnd_ - windowPos_));
  Read(buffer, inWindow);
  if (inWindow == count) return count;
  EndWindow();
  return inWindow + stream_->Read(static_cast<char*>(buffer) + inWindow, count - inWindow);
}

void TObjectStream::RaiseEndOfData() const {
  if (fileName_.empty()) throw EReadError(ToCp1250("Nieoczekiwany koniec danych w pamięci."));
  throw EReadError(Format(ToCp1250("Nieoczekiwany koniec danych w pliku '%s'."), {fileName_}));
}

void TObjectStream::RaiseDamaged() const {
  if (fileName_.empty()) throw EReadError(ToCp1250("Uszkodzone dane w pamięci."));
  throw EReadError(Format(ToCp1250("Uszkodzone dane w pliku '%s'."), {fileName_}));
}

// Checks a count read from the data before anything is allocated for it. With 500 bytes left and 2
// bytes per item, at most 250 items pass. Dividing avoids the overflow that count * minBytes could
// give.
void TObjectStream::CheckCountSlow(int64_t count, int64_t minBytes) const {
  if (count < 0) RaiseDamaged();
  if (minBytes <= 0) return;
  // Enough bytes in the window settle it without asking the stream.
  if (count <= (windowEnd_ - windowPos_) / minBytes) return;
  const int64_t streamLeft = stream_->BytesLeft();
  // The stream still stands at the window's start, so what was taken from the window is
  // subtracted. A negative value means unknown and lets the count through.
  const int64_t left = streamLeft < 0 ? streamLeft : streamLeft - (windowPos_ - windowStart_);
  if (left >= 0 && count > left / minBytes) RaiseEndOfData();
}

// When the stream cannot tell what is left, only the window's bytes are counted, so the result may
// then be lower than what really follows. A minBytes below 1 counts as 1, which avoids dividing by
// zero.
int64_t TObjectStream::ItemsLeftBound(int64_t minBytes) const {
  const int64_t window = windowEnd_ - windowPos_;
  const int64_t streamLeft = stream_->BytesLeft();
  const int64_t left = streamLeft < 0 ? window : streamLeft - (windowPos_ - windowStart_);
  return std::max<int64_t>(left, 0) / std::max<int64_t>(minBytes, 1);
}

void TObjectStream::WriteReal48(double v) {
  const TReal48Bytes r = DoubleToReal48(v);
  Write(r.data(), r.size());
}

double TObjectStream::ReadReal48() {
  TReal48Bytes r;
  Read(r.data(), r.size());
  // The no-value marker is not exact in six bytes; its nearest form reads back as the marker.
  static const TReal48Bytes kNoValue = DoubleToReal48(kNoValueFloat);
  return r == kNoValue ? kNoValueFloat : Real48ToDouble(r);
}

// No value is stored as -32768, and so is anything outside -65536..65535. What lies between that
// range and 16 bits raises: 70000 is written as the marker, 40000 is a range error.
void TObjectStream::WriteSmallIntValue(int32_t v) {
  if (v == kNoValueInt || v > 65535 || v < -65536) {
    WriteSmallInt(-32768);
  } else if (v >= -32768 && v <= 32767) {
    WriteSmallInt(static_cast<int16_t>(v));
  } else {
    RaiseRangeError();
  }
}

int32_t TObjectStream::ReadSmallIntValue() {
  const int16_t v = ReadSmallInt();
  return v == -32768 ? kNoValueInt : v;
}

// The length is a 16-bit word, so a longer text is cut: of 70000 characters the first 65535 are
// written.
void TObjectStream::WriteStrSlow(std::string_view s) {
  const size_t n = std::min<size_t>(s.size(), 65535);
  WriteWord(static_cast<uint16_t>(n));
  Write(s.data(), n);
}

std::string TObjectStream::ReadStrChars(uint16_t n) {
  if (n <= windowEnd_ - windowPos_) {
    // Made in the caller's place: a text is read for nearly every field.
    const char* at = windowPos_;
    windowPos_ += n;
    return std::string(at, n);
  }
  // Raises before the string is allocated when the data cannot hold n more bytes.
  CheckCount(n, 1);
  std::string s(n, '\0');
  Read(s.data(), n);
  return s;
}

std::string TObjectStream::ReadStr8() {
  const uint8_t n = ReadByte();
  std::string s(n, '\0');
  Read(s.data(), n);
  return s;
}

void TObjectStream::WriteStringList(const TStringList& list) {
  WriteBoolean(list.Sorted());
  WriteByte(static_cast<uint8_t>(list.Duplicates()));
  WriteInteger(list.Count());
  for (const std::string& s : list.Items()) WriteStr(s);
}

// Replaces the list's contents. The sorting and duplicate settings come first in the data and are
// set before any item is added.
void TObjectStream::ReadStringList(TStringList& list) {
  list.Clear();
  list.SetSorted(ReadBoolean());
  const uint8_t dup = ReadByte();
  if (dup > 2) RaiseDamaged();
  list.SetDuplicates(static_cast<TDuplicates>(dup));
  const int32_t count = ReadInteger();
  // Even an empty text takes its two-byte length, so 1500 bytes left allow at most 750 items.
  CheckCount(count, 2);
  for (int32_t i = 0; i < count; ++i) list.Add(ReadStr());
}

TStringList TObjectStream::ReadStringList() {
  TStringList list;
  ReadStringList(list);
  return list;
}

// ---- objects ----

std::unique_ptr<TStreamableObject> TObjectStream::Create(const TStreamRec* rec, uint32_t code) {
  std::unique_ptr<TStreamableObject> obj = rec ? rec->ClassRef->CreateInstance() : nullptr;
  if (!obj) RaiseNotCreated(rec, code);
  return obj;
}

// Error -6 means the code is not registered, -7 that the class is registered but gave no instance.
void TObjectStream::RaiseNotCreated(const TStreamRec* rec, uint32_t code) {
  if (!rec) throw EObjectStream(-6, {static_cast<int64_t>(code)});
  throw EObjectStream(-7, {rec->ClassRef->Name()});
}

template <class Load>
std::unique_ptr<TStreamableObject> TObjectStream::LoadNested(std::unique_ptr<TStreamableObject> obj, Load load) {
  // Objects that load others come back here through Get and its kin, so damaged data could nest
  // until the stack runs out; the depth limit stops that.
  if (readDepth_ >= kMaxReadDepth) RaiseDamaged();
  ++readDepth_;
  try {
    load(*obj);
  } catch (...) {
    // Taken back on failure too, otherwise each failed load would lower the depth left for later
    // ones on this stream.
    --readDepth_;
    throw;
  }
  --readDepth_;
  return obj;
}

// A small cache in front of the registry: each code has one slot, and codes with the same
// remainder displace each other. A new registry generation empties it, so no outdated record is
// returned. A code that was not found is looked up again each time.
const TStreamRec* TObjectStream::FindClassInRegistry(uint32_t code) {
  const TStreamRegistry& registry = StreamRegistry();
  if (foundGeneration_ != registry.Generation()) {
    found_.fill({});
    foundGeneration_ = registry.Generation();
  }
  TFoundClass& slot = found_[code % found_.size()];
  if (!slot.Rec || slot.Code != code) slot = {code, registry.Find(code)};
  return slot.Rec;
}

void TObjectStream::Put(const TStreamableObject& obj) {
  const uint32_t code = obj.GetRegistrationCode();
  // Checked before the code is written, so an unregistered class leaves nothing in the stream.
  if (!FindClass(code)) throw EObjectStream(-9, {obj.ClassType().Name()});
  WriteCardinal(code);
  obj.StoreTagged(*this, TStoreForm::Current);
}

std::unique_ptr<TStreamableObject> TObjectStream::Get() {
  uint32_t code = ReadCardinal();
  if (code == 0) code = 559;  // files of older builds store the hourly climate item as 0
  return LoadNested(Create(FindClass(code), code), [&](TStreamableObject& o) { o.Load(*this); });
}

std::unique_ptr<TStreamableObject> TObjectStream::GetOwned(TStreamableObject* owner) {
  const uint32_t code = ReadCardinal();
  return LoadNested(Create(FindClass(code), code),
                    [&](TStreamableObject& o) { o.LoadOwned(owner, *this); });
}

void TObjectStream::PutExt(const TStreamableObject& obj) {
  const uint32_t code = obj.GetRegistrationCode();
  if (!FindClass(code)) throw EObjectStream(-9, {obj.ClassType().Name()});
  // The high bit marks the results form, so the code must not use it already: 559 is written as
  // 2147484207.
  if (code & 0x80000000u) RaiseIntOverflow();
  WriteCardinal(code + 0x80000000u);
  obj.StoreTagged(*this, TStoreForm::Results);
}

std::unique_ptr<TStreamableObject> TObjectStream::GetExt() {
  const uint32_t code = ReadCardinal();
  return LoadNested(Create(FindClass(code), code), [&](TStreamableObject& o) { o.LoadExt(*this); });
}

void TObjectStream::Put16(const TStreamableObject& obj) {
  const TStreamRec* rec = FindClass(obj.GetRegistrationCode());
  if (!rec) throw EObjectStream(-9, {obj.ClassType().Name()});
  if (rec->Code16 > 32767) RaiseRangeError();
  // 357 is stored as 330, and Get16 turns 330 back into 357.
  WriteSmallInt(static_cast<int16_t>(rec->Code16 == 357 ? 330 : rec->Code16));
  obj.StoreTagged(*this, TStoreForm::Old);
}

std::unique_ptr<TStreamableObject> TObjectStream::Get16() {
  int32_t id = ReadSmallInt();
  if (id == 330) id = 357;
  // Must come before the cast to unsigned, which would make a negative id a huge code.
  if (id < 0) RaiseRangeError();
  return LoadNested(Create(StreamRegistry().Find16(static_cast<uint32_t>(id)), static_cast<uint32_t>(id)),
                    [&](TStreamableObject& o) { o.Load16(*this); });
}

// ---- position, memory, compression ----

void TObjectStream::CopyFrom(TObjectStream& source, int64_t count) {
  source.CheckCount(count, 1);
  char buf[64 * 1024];
  while (count > 0) {
    const size_t n = static_cast<size_t>(std::min<int64_t>(count, sizeof buf));
    source.Read(buf, n);
    Write(buf, n);
    count -= static_cast<int64_t>(n);
  }
}

// Pending bytes that overwrite existing ones add nothing: with size 100 and 20 bytes pending,
// position 40 gives 100 and position 90 gives 110.
int64_t TObjectStream::GetSize() const {
  const int64_t size = stream_->GetSize();
  // Bytes still in the write window may reach beyond the stream's end.
  return PendingWrites() > 0 ? std::max(size, stream_->GetPosition() + PendingWrites()) : size;
}

// The reference is to the live block, which later writes change. While compression is on, the end
// of the zlib stream is not in it yet.
const std::string& TObjectStream::MemoryData() {
  auto* mem = dynamic_cast<TMemoryStream*>(base_.get());
  if (!mem) throw EObjectStream(-12, {base_->ClassName(), "TMemoryStream"});
  EndWindow();
  return mem->Data();
}

void TObjectStream::Clear() {
  auto* mem = dynamic_cast<TMemoryStream*>(base_.get());
  if (!mem) throw EObjectStream(-12, {base_->ClassName(), "TMemoryStream"});
  EndWindow();
  // Ending compression still writes to the memory block, so this has to come before the block is
  // cleared.
  SetCompress(false);
  SetDecompress(false);
  mem->Clear();
}

void TObjectStream::SaveToStream(TByteStream& dest) {
  const std::string& data = MemoryData();
  dest.Write(data.data(), data.size());
}

void TObjectStream::SetCompress(bool on) {
  if (on == Compressing()) return;
  EndWindow();
  if (on) {
    compressor_ = std::make_unique<TZCompressStream>(*base_);
    stream_ = compressor_.get();
  } else {
    stream_ = base_.get();
    // Moved out and stream_ reset before Finish, so that if Finish raises, the compressor is gone
    // and stream_ does not point to it.
    auto z = std::move(compressor_);
    z->Finish();
  }
}

void TObjectStream::SetDecompress(bool on) {
  if (on == Decompressing()) return;
  // The base has to stand at the first byte not yet read, since the decompressor starts from its
  // position.
  EndWindow();
  if (on) {
    decompressor_ = std::make_unique<TZDecompressStream>(*base_, fileName_);
    stream_ = decompressor_.get();
  } else {
    stream_ = base_.get();
    decompressor_.reset();
  }
}

void TObjectStream::CheckDecompressedEnd() {
  if (decompressor_) decompressor_->CheckEnd();
}

// From the top down, as each step may write to the one below: the window into the layer, the zlib
// end into the file's buffer, the buffer to the disk. Failures reach the caller, unlike in the
// destructor, which runs this again.
void TObjectStream::Close() {
  EndWindow();
  SetCompress(false);
  SetDecompress(false);
  if (auto* file = dynamic_cast<TFileStream*>(base_.get())) file->Close();
}

}  // namespace hqz
