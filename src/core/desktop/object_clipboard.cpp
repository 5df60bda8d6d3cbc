#include "core/desktop/object_clipboard.h"

#include <exception>
#include <map>
#include <utility>

#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomClipboardData, TLinesItem)
HQZ_DEFINE_CLASS(TCollectionClipboardData, TCustomClipboardData)
HQZ_DEFINE_CLASS(TStreamClipboardData, TCustomClipboardData)
HQZ_DEFINE_CLASS(TCustomClipboard, TLinesItem)

namespace {

constexpr int32_t kBlockMark = 1;
constexpr int kBlockMarks = 4;
constexpr uint32_t kClipboardTypeMismatchMsg = 1868;

// Ordered by code as unsigned numbers, one record per code.
std::map<uint32_t, TClipboardFormatRec>& DataTypes() {
  static std::map<uint32_t, TClipboardFormatRec> types;
  return types;
}

const TClipboardFormatRec& CheckedDataType(uint32_t Code) {
  const TClipboardFormatRec* rec = FindClipboardDataType(Code);
  // Widened so that %D shows the code as the unsigned number it is.
  if (!rec) throw EObjectStream(Format("Not register clipbord data type %D", {int64_t{Code}}));
  return *rec;
}

// The name a message shows for a type: empty for none and for a type this
// copy of the program does not know (a block from another version).
std::string NameForMessage(uint32_t Code) {
  const TClipboardFormatRec* rec = Code == 0 ? nullptr : FindClipboardDataType(Code);
  return rec ? rec->Name : std::string();
}

// Reads the marks at the start of a block; false when the block is too short
// for a whole head or the marks are not the program's.
bool ReadBlockMarks(TObjectStream& S) {
  if (S.GetSize() - S.GetPosition() < ClipboardBlockHeadSize) return false;
  for (int i = 0; i < kBlockMarks; ++i)
    if (S.ReadInteger() != kBlockMark) return false;
  return true;
}

// Counts the program's own writes to the desktop clipboard, also when one fails.
class TClipboardWriteGuard {
 public:
  TClipboardWriteGuard() { ++CoreGlobals().ClipboardWriteCount; }
  ~TClipboardWriteGuard() { --CoreGlobals().ClipboardWriteCount; }
  TClipboardWriteGuard(const TClipboardWriteGuard&) = delete;
  TClipboardWriteGuard& operator=(const TClipboardWriteGuard&) = delete;
};

}  // namespace

// ---- the desktop clipboard ----

IClipboard* InstallClipboard(IClipboard* Clipboard) { return std::exchange(CoreGlobals().Clipboard, Clipboard); }

IClipboard* InstalledClipboard() { return CoreGlobals().Clipboard; }

// ---- data types ----

void RegisterClipboardDataType(uint32_t Code, const std::string& Name, const std::string& Hint) {
  auto& types = DataTypes();
  auto it = types.find(Code);
  if (it != types.end()) {
    if (it->second.Name == Name) return;
    throw EObjectStream(Format("Attempt to register %s and %s under the same clipboard format registration code %D",
                               {it->second.Name, Name, int64_t{Code}}));
  }
  types.emplace(Code, TClipboardFormatRec{Code, Name, Hint});
}

const TClipboardFormatRec* FindClipboardDataType(uint32_t Code) {
  const auto& types = DataTypes();
  auto it = types.find(Code);
  return it == types.end() ? nullptr : &it->second;
}

std::string ClipboardDataTypeName(uint32_t Code) { return CheckedDataType(Code).Name; }

std::string ClipboardDataTypeHint(uint32_t Code) {
  const TClipboardFormatRec& rec = CheckedDataType(Code);
  return TrimStr(rec.Hint).empty() ? rec.Name : rec.Hint;
}

void ClearClipboardDataTypes() { DataTypes().clear(); }

// ---- payloads ----

void TCustomClipboardData::StoreTo(TObjectStream& Stream) const {
  Stream.WriteInteger(static_cast<int32_t>(Kind()));
  Stream.WriteCardinal(Code);
}

void TCustomClipboardData::LoadFrom(TObjectStream& Stream) {
  const int32_t kind = Stream.ReadInteger();
  const uint32_t code = Stream.ReadCardinal();
  // The payload was made from the block's head when the clipboard changed; a
  // block replaced since then must not be read as this payload.
  if (kind != static_cast<int32_t>(Kind()) || code != Code) Stream.RaiseDamaged();
}

std::string TCustomClipboardData::GetCaption() const {
  if (Code == 0) throw EObjectStream(std::string("No data type assigned"));
  return ClipboardDataTypeName(Code);
}

std::string TCustomClipboardData::GetHint() const {
  if (Code == 0) throw EObjectStream(std::string("No data type assigned"));
  return ClipboardDataTypeHint(Code);
}

TCollectionClipboardData::TCollectionClipboardData(uint32_t Code)
    : TCustomClipboardData(Code), collection_(std::make_unique<TObjectCollection>()) {}

TCollectionClipboardData::~TCollectionClipboardData() = default;

TStreamableObject* TCollectionClipboardData::Add(std::unique_ptr<TStreamableObject> Object) {
  return collection_->Add(Object.release());
}

int32_t TCollectionClipboardData::IndexOf(const TStreamableObject* Object) const {
  return collection_->IndexOf(Object);
}

void TCollectionClipboardData::StoreTo(TObjectStream& Stream) const {
  TCustomClipboardData::StoreTo(Stream);
  collection_->Store(Stream);
}

void TCollectionClipboardData::LoadFrom(TObjectStream& Stream) {
  TCustomClipboardData::LoadFrom(Stream);
  auto loaded = std::make_unique<TObjectCollection>();
  loaded->Load(Stream);
  collection_ = std::move(loaded);
}

TStreamClipboardData::TStreamClipboardData(uint32_t Code)
    : TCustomClipboardData(Code), stream_(TObjectStream::CreateMemory()) {}

TStreamClipboardData::~TStreamClipboardData() = default;

void TStreamClipboardData::Clear() { stream_->Clear(); }

void TStreamClipboardData::StoreTo(TObjectStream& Stream) const {
  TCustomClipboardData::StoreTo(Stream);
  const std::string& bytes = stream_->MemoryData();
  Stream.Write(bytes.data(), bytes.size());
}

void TStreamClipboardData::LoadFrom(TObjectStream& Stream) {
  TCustomClipboardData::LoadFrom(Stream);
  stream_->Clear();
  stream_->CopyFrom(Stream, Stream.GetSize() - Stream.GetPosition());
  stream_->SetPosition(0);
}

// ---- the program-wide clipboard ----

TCustomClipboard::TCustomClipboard() = default;
TCustomClipboard::~TCustomClipboard() = default;

void TCustomClipboard::SetData(std::unique_ptr<TCustomClipboardData> D) {
  if (D.get() == data_.get()) {
    (void)D.release();  // the current payload, owned by data_ already
    return;
  }
  data_ = std::move(D);
  if (data_) CopyToClipboard(*data_);
}

TCustomClipboardData* TCustomClipboard::GetData() {
  if (data_ && data_->Pending) {
    data_->Pending = false;
    if (!ReadPending(*data_)) data_.reset();
  }
  return data_.get();
}

uint32_t TCustomClipboard::CurrentCode() const { return data_ ? data_->Code : 0; }

bool TCustomClipboard::CheckType(uint32_t Code, bool ShowMessage) const {
  const uint32_t current = CurrentCode();
  if (current == Code) return true;
  if (ShowMessage) ShowErrorId(kClipboardTypeMismatchMsg, {NameForMessage(current), NameForMessage(Code)});
  return false;
}

void TCustomClipboard::Store() {
  if (stored_) throw Exception("ClipboardData has been stored before.");
  GetData();
  stored_ = std::move(data_);
}

void TCustomClipboard::Restore() {
  std::unique_ptr<TCustomClipboardData> stored = std::move(stored_);
  SetData(std::move(stored));
}

void TCustomClipboard::Clear() { data_.reset(); }

void TCustomClipboard::ClipboardChanged() {
  if (CoreGlobals().ClipboardWriteCount > 0) return;
  IClipboard* clipboard = InstalledClipboard();
  if (!clipboard || !clipboard->HasFormat(TClipboardFormat::Objects)) return;
  data_.reset();
  const std::optional<std::string> block = clipboard->GetData(TClipboardFormat::Objects);
  if (!block) return;
  const auto stream = TObjectStream::CreateMemory(std::string_view(*block).substr(0, ClipboardBlockHeadSize));
  int32_t kind = 0;
  uint32_t code = 0;
  if (ReadBlockMarks(*stream)) {
    kind = stream->ReadInteger();
    code = stream->ReadCardinal();
  }
  std::unique_ptr<TCustomClipboardData> d;
  switch (kind) {
    case static_cast<int32_t>(TClipboardDataKind::Collection):
      d = std::make_unique<TCollectionClipboardData>(code);
      break;
    case static_cast<int32_t>(TClipboardDataKind::Stream):
      d = std::make_unique<TStreamClipboardData>(code);
      break;
    default:
      ShowError("Unknown clipborad data format.");
      return;
  }
  d->Pending = true;
  data_ = std::move(d);
}

void TCustomClipboard::CopyToClipboard(const TCustomClipboardData& D) const {
  IClipboard* clipboard = InstalledClipboard();
  if (!clipboard) return;
  TClipboardWriteGuard writing;
  const auto stream = TObjectStream::CreateMemory();
  for (int i = 0; i < kBlockMarks; ++i) stream->WriteInteger(kBlockMark);
  D.StoreTo(*stream);
  clipboard->SetData(TClipboardFormat::Objects, stream->MemoryData());
}

bool TCustomClipboard::ReadPending(TCustomClipboardData& D) const {
  IClipboard* clipboard = InstalledClipboard();
  // A block that has left the clipboard since the notice cannot be pasted:
  // an empty payload would pass for the objects that were copied.
  if (!clipboard || !clipboard->HasFormat(TClipboardFormat::Objects)) return false;
  const std::optional<std::string> block = clipboard->GetData(TClipboardFormat::Objects);
  if (!block) return false;
  try {
    const auto stream = TObjectStream::CreateMemory(*block);
    if (!ReadBlockMarks(*stream)) return false;
    D.LoadFrom(*stream);
    return true;
  } catch (const std::exception&) {
    // Whatever another program put there: the paste does nothing.
    return false;
  }
}

TCustomClipboard& ObjectClipboard() {
  auto& shared = CoreGlobals().SharedObjectClipboard;
  if (!shared) shared = std::make_shared<TCustomClipboard>();
  return *shared;
}

}  // namespace hqz
