/*
 * Keeps one current payload of copied program objects and passes it through the desktop clipboard
 * as a marked block. A copy goes from SetData through CopyToClipboard and the payload's StoreTo to
 * the installed clipboard. In the other direction ClipboardChanged reads just the block's head and
 * makes a pending payload, and GetData later has ReadPending load the content. Store and Restore
 * put a payload aside and bring it back. The type registry, filled before names or hints are asked
 * for, gives the captions, and a write counter in CoreGlobals tells the program's own writes from
 * foreign ones.
 */
#include "core/desktop/object_clipboard.h"

#include <exception>
#include <map>
#include <utility>

#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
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
  // Built on the first call, so registration works however early it runs. Map nodes stay put when
  // others are added, so a record pointer stays good until ClearClipboardDataTypes.
  static std::map<uint32_t, TClipboardFormatRec> types;
  return types;
}

const TClipboardFormatRec& CheckedDataType(uint32_t code) {
  const TClipboardFormatRec* rec = FindClipboardDataType(code);
  // Widened so that %D shows the code as the unsigned number it is.
  if (!rec) throw EObjectStream(Format("Not register clipbord data type %D", {int64_t{code}}));
  return *rec;
}

// The name a message shows for a type: empty for none and for a type this
// copy of the program does not know (a block from another version).
std::string NameForMessage(uint32_t code) {
  const TClipboardFormatRec* rec = code == 0 ? nullptr : FindClipboardDataType(code);
  return rec ? rec->Name : std::string();
}

// Reads the marks at the start of a block; false when the block is too short
// for a whole head or the marks are not the program's.
bool ReadBlockMarks(TObjectStream& s) {
  // The head is four marks, the kind and the code, 6 * 4 = 24 bytes. A block of 23 bytes stops
  // here, so the reads of the head cannot run past the end.
  if (s.GetSize() - s.GetPosition() < kClipboardBlockHeadSize) return false;
  for (int i = 0; i < kBlockMarks; ++i)
    if (s.ReadInteger() != kBlockMark) return false;
  // The stream now stands at the kind, where both ClipboardChanged and the payload's LoadFrom go
  // on reading.
  return true;
}

// Counts the program's own writes to the desktop clipboard, also when one fails.
class TClipboardWriteGuard {
 public:
  // A count rather than a flag, so a write nested in another does not end the outer one's
  // protection.
  TClipboardWriteGuard() { ++CoreGlobals().ClipboardWriteCount; }
  ~TClipboardWriteGuard() { --CoreGlobals().ClipboardWriteCount; }
  // A copy would lower the count in its destructor without ever having raised it.
  TClipboardWriteGuard(const TClipboardWriteGuard&) = delete;
  TClipboardWriteGuard& operator=(const TClipboardWriteGuard&) = delete;
};

}  // namespace

// ---- the desktop clipboard ----

IClipboard* InstallClipboard(IClipboard* clipboard) { return std::exchange(CoreGlobals().Clipboard, clipboard); }

IClipboard* InstalledClipboard() { return CoreGlobals().Clipboard; }

// ---- data types ----

void RegisterClipboardDataType(uint32_t code, const std::string& name, const std::string& hint) {
  auto& types = DataTypes();
  auto it = types.find(code);
  if (it != types.end()) {
    // The first registration wins: a repeat with another hint leaves the recorded hint as it was.
    if (it->second.Name == name) return;
    throw EObjectStream(Format("Attempt to register %s and %s under the same clipboard format registration code %D",
                               {it->second.Name, name, int64_t{code}}));
  }
  types.emplace(code, TClipboardFormatRec{code, name, hint});
}

const TClipboardFormatRec* FindClipboardDataType(uint32_t code) {
  const auto& types = DataTypes();
  auto it = types.find(code);
  return it == types.end() ? nullptr : &it->second;
}

std::string ClipboardDataTypeName(uint32_t code) { return CheckedDataType(code).Name; }

std::string ClipboardDataTypeHint(uint32_t code) {
  const TClipboardFormatRec& rec = CheckedDataType(code);
  return TrimStr(rec.Hint).empty() ? rec.Name : rec.Hint;
}

void ClearClipboardDataTypes() { DataTypes().clear(); }

// ---- payloads ----

void TCustomClipboardData::StoreTo(TObjectStream& stream) const {
  // This order is the block's format: ClipboardChanged and LoadFrom read the kind first and then
  // the code. The marks before them come from CopyToClipboard.
  stream.WriteInteger(static_cast<int32_t>(Kind()));
  stream.WriteCardinal(Code);
}

void TCustomClipboardData::LoadFrom(TObjectStream& stream) {
  const int32_t kind = stream.ReadInteger();
  const uint32_t code = stream.ReadCardinal();
  // The payload was made from the block's head when the clipboard changed; a
  // block replaced since then must not be read as this payload.
  if (kind != static_cast<int32_t>(Kind()) || code != Code) stream.RaiseDamaged();
}

std::string TCustomClipboardData::GetCaption() const {
  if (Code == 0) throw EObjectStream(std::string("No data type assigned"));
  return ClipboardDataTypeName(Code);
}

std::string TCustomClipboardData::GetHint() const {
  if (Code == 0) throw EObjectStream(std::string("No data type assigned"));
  return ClipboardDataTypeHint(Code);
}

TCollectionClipboardData::TCollectionClipboardData(uint32_t code)
    : TCustomClipboardData(code), collection_(std::make_unique<TObjectCollection>()) {}

// Defined here, where TObjectCollection is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
TCollectionClipboardData::~TCollectionClipboardData() = default;

TStreamableObject* TCollectionClipboardData::Add(std::unique_ptr<TStreamableObject> object) {
  return collection_->Add(std::move(object));
}

int32_t TCollectionClipboardData::IndexOf(const TStreamableObject* object) const {
  return collection_->IndexOf(object);
}

void TCollectionClipboardData::StoreTo(TObjectStream& stream) const {
  TCustomClipboardData::StoreTo(stream);
  collection_->Store(stream);
}

void TCollectionClipboardData::LoadFrom(TObjectStream& stream) {
  TCustomClipboardData::LoadFrom(stream);
  // Loaded into a fresh collection and swapped in at the end, so an exception in Load leaves the
  // present objects untouched.
  auto loaded = std::make_unique<TObjectCollection>();
  loaded->Load(stream);
  collection_ = std::move(loaded);
}

TStreamClipboardData::TStreamClipboardData(uint32_t code)
    : TCustomClipboardData(code), stream_(TObjectStream::CreateMemory()) {}

TStreamClipboardData::~TStreamClipboardData() = default;

void TStreamClipboardData::Clear() { stream_->Clear(); }

void TStreamClipboardData::StoreTo(TObjectStream& stream) const {
  TCustomClipboardData::StoreTo(stream);
  const std::string& bytes = stream_->MemoryData();
  stream.Write(bytes.data(), bytes.size());
}

void TStreamClipboardData::LoadFrom(TObjectStream& stream) {
  TCustomClipboardData::LoadFrom(stream);
  stream_->Clear();
  // Marks, kind and code are already consumed, so a block of 30 bytes gives 30 - 24 = 6 bytes of
  // content.
  stream_->CopyFrom(stream, stream.GetSize() - stream.GetPosition());
  stream_->SetPosition(0);
}

// ---- the program-wide clipboard ----

TCustomClipboard::TCustomClipboard() = default;
TCustomClipboard::~TCustomClipboard() = default;

void TCustomClipboard::SetData(std::unique_ptr<TCustomClipboardData> d) {
  // Two owners of one object would free it twice, so d has to let go of it. The test also holds
  // when both are empty, and then nothing happens.
  if (d.get() == data_.get()) {
    (void)d.release();  // the current payload, owned by data_ already
    return;
  }
  data_ = std::move(d);
  // An empty d just frees the old payload; the desktop clipboard keeps what it holds.
  if (data_) CopyToClipboard(*data_);
}

TCustomClipboardData* TCustomClipboard::GetData() {
  if (data_ && data_->Pending) {
    // The mark is cleared before the read and a failed read drops the payload, so a block is read
    // once and later calls get the same object or none.
    data_->Pending = false;
    if (!ReadPending(*data_)) data_.reset();
  }
  return data_.get();
}

uint32_t TCustomClipboard::CurrentCode() const { return data_ ? data_->Code : 0; }

bool TCustomClipboard::CheckType(uint32_t code, bool showMessage) const {
  const uint32_t current = CurrentCode();
  // A pending payload is judged by the code from its head, so a match here does not promise that
  // GetData will return anything. With no payload, code 0 matches.
  if (current == code) return true;
  if (showMessage) ShowErrorId(kClipboardTypeMismatchMsg, {NameForMessage(current), NameForMessage(code)});
  return false;
}

void TCustomClipboard::Store() {
  // Tested before GetData, so a refused call neither reads nor moves the current payload.
  if (stored_) throw Exception("ClipboardData has been stored before.");
  GetData();
  stored_ = std::move(data_);
}

void TCustomClipboard::Restore() {
  // Taken out first, so the place is free for another Store even when the copy in SetData raises.
  std::unique_ptr<TCustomClipboardData> stored = std::move(stored_);
  SetData(std::move(stored));
}

void TCustomClipboard::Clear() { data_.reset(); }

void TCustomClipboard::ClipboardChanged() {
  // A notice that arrives during CopyToClipboard would otherwise replace the payload just copied
  // with a pending one.
  if (CoreGlobals().ClipboardWriteCount > 0) return;
  IClipboard* clipboard = InstalledClipboard();
  if (!clipboard || !clipboard->HasFormat(TClipboardFormat::Objects)) return;
  data_.reset();
  const std::optional<std::string> block = clipboard->GetData(TClipboardFormat::Objects);
  if (!block) return;
  // The head is enough to choose the class; the objects wait for GetData. A shorter block gives a
  // shorter stream, which ReadBlockMarks refuses.
  const auto stream = TObjectStream::CreateMemory(std::string_view(*block).substr(0, kClipboardBlockHeadSize));
  // Kind 0 matches no case below, so a block with a bad head ends in the same message as one of
  // unknown kind.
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
    case static_cast<int32_t>(TClipboardDataKind::Stream): d = std::make_unique<TStreamClipboardData>(code); break;
    default: ShowError("Unknown clipborad data format."); return;
  }
  d->Pending = true;
  data_ = std::move(d);
}

void TCustomClipboard::CopyToClipboard(const TCustomClipboardData& d) const {
  IClipboard* clipboard = InstalledClipboard();
  if (!clipboard) return;
  TClipboardWriteGuard writing;
  const auto stream = TObjectStream::CreateMemory();
  for (int i = 0; i < kBlockMarks; ++i) stream->WriteInteger(kBlockMark);
  // The block is complete in memory before the desktop clipboard is touched, so an exception while
  // storing leaves its contents alone.
  d.StoreTo(*stream);
  clipboard->SetData(TClipboardFormat::Objects, stream->MemoryData());
}

bool TCustomClipboard::ReadPending(TCustomClipboardData& d) const {
  IClipboard* clipboard = InstalledClipboard();
  // A block that has left the clipboard since the notice cannot be pasted:
  // an empty payload would pass for the objects that were copied.
  if (!clipboard || !clipboard->HasFormat(TClipboardFormat::Objects)) return false;
  const std::optional<std::string> block = clipboard->GetData(TClipboardFormat::Objects);
  if (!block) return false;
  try {
    const auto stream = TObjectStream::CreateMemory(*block);
    if (!ReadBlockMarks(*stream)) return false;
    d.LoadFrom(*stream);
    return true;
  } catch (const std::exception&) {
    // Whatever another program put there: the paste does nothing.
    return false;
  }
}

TCustomClipboard& ObjectClipboard() {
  auto& shared = CoreGlobals().SharedObjectClipboard;
  // When the slot has been emptied, the next call makes a new clipboard without payloads, so a
  // reference should be fetched anew rather than kept.
  if (!shared) shared = std::make_shared<TCustomClipboard>();
  return *shared;
}

}  // namespace hqz
