#include "catalog/cats/cat_collection.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "catalog/base/catalog_messages.h"
#include "catalog/cats/cat_item.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/collections/comparer.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

constexpr int32_t kStoredDelta = 10;
// The capacity of a list that a load failed to fill.
constexpr int32_t kEmptyLimit = 20;

int32_t AsPosition(int64_t pos) {
  if (pos < 0 || pos > INT32_MAX) RaiseRangeError();
  return static_cast<int32_t>(pos);
}

// Bytes of the class id in front of an item in a form.
int64_t ClassIdSize(TCatCollection::TRecordForm form) { return form == TCatCollection::TRecordForm::Old ? 2 : 4; }

struct THead {
  int32_t Count = 0;
  int32_t Limit = 0;
};

// The bytes a read from the data may still use: up to the body's end when
// the stream is fed from a body, else what the stream holds.
int64_t DataEnd(const TObjectStream& s, const TCatFileBody* body) { return body ? body->End() : s.GetSize(); }

// Makes the next Count bytes readable from a fed stream.
void Feed(TObjectStream& s, TCatFileBody* body, int64_t count) {
  if (body) body->FeedTo(s.GetPosition() + count);
}

THead ReadHead(TObjectStream& s, TCatCollection::TRecordForm form, TCatFileBody* body) {
  THead h;
  if (form == TCatCollection::TRecordForm::Old) {
    Feed(s, body, 6);
    h.Count = s.ReadSmallIntValue();
    h.Limit = s.ReadSmallIntValue();
    s.ReadSmallIntValue();
  } else {
    Feed(s, body, 12);
    h.Count = s.ReadInteger();
    h.Limit = s.ReadInteger();
    s.ReadInteger();
  }
  // A record holds at least its next position and the class id.
  const int64_t minRecord = 4 + ClassIdSize(form);
  if (body) {
    if (h.Count < 0 || h.Count > (body->End() - s.GetPosition()) / minRecord) s.RaiseDamaged();
  } else {
    s.CheckCount(h.Count, minRecord);
  }
  if (h.Count > TObjectCollection::kMaxListSize) s.RaiseDamaged();
  return h;
}

// The next position of the record that starts here; one that does not lie
// behind the record's class id, or lies beyond the data, is damage.
int64_t ReadNextPosition(TObjectStream& s, TCatCollection::TRecordForm form, TCatFileBody* body) {
  Feed(s, body, 4);
  const int64_t next = s.ReadInteger();
  if (next < s.GetPosition() + ClassIdSize(form)) s.RaiseDamaged();
  // A compressed body is known to hold the record only once it is inflated.
  if (body) body->FeedTo(next);
  const int64_t size = DataEnd(s, body);
  if (size >= 0 && next > size) s.RaiseDamaged();
  return next;
}

// An item that read past the end of its record read the records behind it as its own.
void CheckRecordEnd(const TObjectStream& s, int64_t next) {
  if (s.GetPosition() > next) s.RaiseDamaged();
}

// Progress in whole percent, reported when it grows: a report per item
// would cost more than reading a small item.
class TPercentSteps {
 public:
  TPercentSteps(const TObjectCollection& list, int32_t total) : list_(list), total_(total) {}
  void Done(int32_t done) {
    const int32_t percent = static_cast<int32_t>(int64_t{done} * 100 / total_);
    if (percent == reported_) return;
    reported_ = percent;
    list_.Progress(percent);
  }

 private:
  const TObjectCollection& list_;
  int32_t total_;
  int32_t reported_ = -1;
};

// Tells the item read from a record where the record ends, while it reads.
class TRecordEndScope {
 public:
  TRecordEndScope(TObjectStream& s, int64_t end) : s_(s), outer_(std::exchange(s.RecordEnd, end)) {}
  ~TRecordEndScope() { s_.RecordEnd = outer_; }
  TRecordEndScope(const TRecordEndScope&) = delete;
  TRecordEndScope& operator=(const TRecordEndScope&) = delete;

 private:
  TObjectStream& s_;
  int64_t outer_;
};

void GoTo(TObjectStream& s, int64_t pos) {
  if (s.GetPosition() != pos) s.SetPosition(pos);
}

}  // namespace

HQZ_DEFINE_CLASS(TCatCollection, TCompareObjectSortedCollection)
HQZ_DEFINE_CLASS(TIndCatCollection, TCatCollection)

std::unique_ptr<TObjectStream> PositionedMemoryStream(int64_t position, const TObjectStream& like) {
  auto mem = TObjectStream::CreateMemory();
  mem->Version = like.Version;
  mem->MessageId = like.MessageId;
  mem->SetPosition(position);
  return mem;
}

TCatCollection::TCatCollection(int32_t limit) : TCompareObjectSortedCollection(limit, kStoredDelta) {
  Duplicates = true;
}

TCatCollection::~TCatCollection() {
  // The items go first: while they go they may still ask their catalogue.
  FreeAllSafely();
}

void TCatCollection::Configure(TCompare* compare, bool sorted) {
  CompareObject = compare;
  NotSorted = !sorted;
}

int32_t TCatCollection::InsertItem(std::unique_ptr<TCatItem> item) {
  // Files are written in order: an item that sorts after the last one is appended at once.
  if (!NotSorted && Count() > 0 && Compare(At(Count() - 1), item.get()) < 0) return AtInsert(Count(), std::move(item));
  return Insert(std::move(item));
}

int32_t TCatCollection::InsertStored(std::unique_ptr<TCatItem> item) {
  // An item just read cannot be held yet: appended without looking for it,
  // which would make reading an unsorted catalogue quadratic.
  if (NotSorted) return AtInsert(Count(), std::move(item));
  int32_t lo = 0, hi = Count();
  // Files hold their items in order: the last item is tried first.
  if (hi > 0 && Compare(At(hi - 1), item.get()) <= 0) return AtInsert(hi, std::move(item));
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (Compare(At(mid), item.get()) <= 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return AtInsert(lo, std::move(item));
}

TCatItem* TCatCollection::ItemAt(int32_t index) const {
  TCatItem* item = AsCatItem(At(index));
  if (!item) throw EConvertError("Invalid class typecast");
  return item;
}

int32_t TCatCollection::Compare(const TStreamableObject* key1, const TStreamableObject* key2) const {
  if (CompareObject) return CompareObject->Compare(key1, key2);
  static const TClassRef& kLines = TLinesItem::StaticClass();
  auto lines = [](const TStreamableObject* key) {
    return key && key->ClassType().InheritsFrom(kLines) ? static_cast<const TLinesItem*>(key) : nullptr;
  };
  const TLinesItem* a = lines(key1);
  const TLinesItem* b = lines(key2);
  return CompareStrLocale(a ? a->GetDisplaySymbol() : std::string(), b ? b->GetDisplaySymbol() : std::string());
}

void TCatCollection::Notify(TStreamableObject* obj, bool removed) {
  TCatItem* item = AsCatItem(obj);
  if (!item) return;
  item->SetList(removed ? nullptr : this);
  if (OnKeysChanged) OnKeysChanged(*item, removed ? TItemChange::Removed : TItemChange::Added);
}

void TCatCollection::ItemKeysChanged(TCatItem& item) {
  if (OnKeysChanged) OnKeysChanged(item, TItemChange::Keys);
}

// ---- reading ----

void TCatCollection::ReadRecords(TObjectStream& s, TRecordForm form, bool guard, TCatFileBody* body) {
  FreeAll();
  const THead head = ReadHead(s, form, body);
  // The capacity stored is kept (a number, nothing is allocated for it), so
  // that the list is written back as it was read.
  SetLimit(std::clamp(head.Limit, 0, kMaxListSize));
  // Files hold their items in order: the key of the last item is kept, so
  // that an item that sorts after it is appended after one comparison.
  const bool byDisplaySymbol = !CompareObject && !NotSorted;
  const TStreamableObject* last = nullptr;
  std::string lastKey;
  TPercentSteps progress(*this, head.Count);
  for (int32_t i = 0; i < head.Count; ++i) {
    const int64_t next = ReadNextPosition(s, form, body);
    try {
      const TRecordEndScope record(s, next);
      std::unique_ptr<TStreamableObject> obj = form == TRecordForm::Current ? GetItem(s)
                                               : form == TRecordForm::Old   ? GetItem16(s)
                                                                            : GetItemExt(s);
      CheckRecordEnd(s, next);
      auto item = s.Checked<TCatItem>(std::move(obj));
      if (item && byDisplaySymbol) {
        std::string key = item->GetDisplaySymbol();
        const TCatItem* raw = item.get();
        if (last && last == Top() && CompareStrLocale(lastKey, key) <= 0)
          AtInsert(Count(), std::move(item));
        else
          InsertStored(std::move(item));
        if (Top() == raw) {
          last = raw;
          lastKey = std::move(key);
        }
      } else if (item) {
        InsertStored(std::move(item));
      }
    } catch (const std::exception&) {
      if (!guard) throw;
      ReadWhole = false;
    }
    GoTo(s, next);
    progress.Done(i + 1);
  }
  if (body) body->CheckEnd();
  Modified = false;
  Changed();
}

void TCatCollection::ReadStubs(TObjectStream& s, TRecordForm form, TCustomCat* owner) {
  FreeAll();
  const THead head = ReadHead(s, form, nullptr);
  // The capacity stored is kept (a number, nothing is allocated for it), so
  // that the list is written back as it was read.
  SetLimit(std::clamp(head.Limit, 0, kMaxListSize));
  for (int32_t i = 0; i < head.Count; ++i) {
    const int64_t next = ReadNextPosition(s, form, nullptr);
    try {
      auto stub = std::make_unique<TIndCatItem>();
      if (form == TRecordForm::Old)
        stub->LoadStub16(s, next);
      else
        stub->LoadStub(s, next);
      CheckRecordEnd(s, next);
      stub->SetCat(owner);
      InsertStored(std::move(stub));
    } catch (const std::exception&) {
    }
    GoTo(s, next);
  }
  Modified = false;
  Changed();
}

void TCatCollection::Load(TObjectStream& s) { ReadRecords(s, TRecordForm::Current, true); }
void TCatCollection::Load16(TObjectStream& s) { ReadRecords(s, TRecordForm::Old, true); }
void TCatCollection::LoadExt(TObjectStream& s) { ReadRecords(s, TRecordForm::Ext, false); }

// ---- writing ----

void TCatCollection::WriteRecords(TObjectStream& s, TRecordForm form, uint32_t mask, bool countAsLimit) const {
  if (s.Compressing()) {
    // Seeking back is impossible here: the records are written where their
    // positions are those of the target, then copied into it.
    auto mem = PositionedMemoryStream(s.GetPosition(), s);
    WriteRecords(*mem, form, mask, countAsLimit);
    const std::string& bytes = mem->MemoryData();
    const size_t from = static_cast<size_t>(s.GetPosition());
    s.Write(bytes.data() + from, bytes.size() - from);
    return;
  }
  std::vector<const TStreamableObject*> items;
  for (int32_t i = 0; i < Count(); ++i) {
    const TStreamableObject* item = At(i);
    if (!item) continue;
    if (mask != 0) {
      auto* cat = dynamic_cast<const TCatItem*>(item);
      if (!cat || (cat->ObjectState & mask) != mask) continue;
    }
    items.push_back(item);
  }
  const auto stored = static_cast<int32_t>(items.size());
  const int32_t limit = countAsLimit ? stored : std::max(Limit(), stored);
  if (form == TRecordForm::Old) {
    if (stored > 32767) RaiseRangeError();  // the 16-bit count cannot hold it
    s.WriteSmallIntValue(stored);
    s.WriteSmallIntValue(std::min(limit, 32767));
    s.WriteSmallIntValue(kStoredDelta);
  } else {
    s.WriteInteger(stored);
    s.WriteInteger(limit);
    s.WriteInteger(kStoredDelta);
  }
  int32_t done = 0;
  TPercentSteps progress(*this, stored);
  for (const TStreamableObject* item : items) {
    const int64_t slot = s.GetPosition();
    s.WriteInteger(AsPosition(slot));
    switch (form) {
      case TRecordForm::Current: PutItem(s, *item); break;
      case TRecordForm::Old: PutItem16(s, *item); break;
      case TRecordForm::Ext: PutItemExt(s, *item); break;
    }
    const int64_t end = s.GetPosition();
    s.SetPosition(slot);
    s.WriteInteger(AsPosition(end));
    s.SetPosition(end);
    progress.Done(++done);
  }
}

void TCatCollection::Store(TObjectStream& s) const {
  const_cast<TCatCollection*>(this)->Modified = false;
  WriteRecords(s, TRecordForm::Current, 0);
}

void TCatCollection::Store16(TObjectStream& s) const { WriteRecords(s, TRecordForm::Old, 0); }
void TCatCollection::StoreExt(TObjectStream& s) const { WriteRecords(s, TRecordForm::Ext, 0); }

// ---- catalogue files ----

TCatFileBody::TCatFileBody(const std::string& fileName, TFileVerInfo& info)
    : file_(TObjectStream::CreateVersionedNoFlag(0, fileName, info, fmOpenRead)), start_(file_->GetPosition()) {
  // Catalogue files are written uncompressed: a compressed body is outside
  // input whose length is unknown until its end.
  inflating_ = file_->Decompressing();
  if (!inflating_) {
    const int64_t size = file_->GetSize() - start_;
    bytes_.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
    file_->Read(bytes_.data(), bytes_.size());
  }
  auto view = std::make_unique<TViewStream>(start_);
  view_ = view.get();
  stream_ = TObjectStream::CreateOn(std::move(view));
  stream_->Version = file_->Version;
  stream_->MessageId = file_->MessageId;
  fed_ = start_;
}

TCatFileBody::~TCatFileBody() = default;

int64_t TCatFileBody::HeldEnd() const { return start_ + static_cast<int64_t>(bytes_.size()); }

int64_t TCatFileBody::End() const { return inflating_ ? HeldEnd() + file_->ItemsLeftBound(1) : HeldEnd(); }

bool TCatFileBody::InflateTo(int64_t pos) {
  // In blocks, so that memory grows only with the data there is; data beyond
  // the inflate bound raises, an error of the file.
  constexpr int64_t kBlock = 64 * 1024;
  const bool growing = inflating_ && HeldEnd() < pos;
  while (inflating_ && HeldEnd() < pos) {
    const auto want = static_cast<size_t>(std::min(kBlock, pos - HeldEnd()));
    const size_t at = bytes_.size();
    bytes_.resize(at + want);
    const size_t got = file_->ReadUpTo(bytes_.data() + at, want);
    bytes_.resize(at + got);
    if (got < want) inflating_ = false;
  }
  return growing;
}

void TCatFileBody::ShowFed() {
  // The reader lets go of the bytes it looks at first: growing moves them.
  stream_->SetPosition(stream_->GetPosition());
  view_->SetBytes(std::string_view(bytes_).substr(0, static_cast<size_t>(fed_ - start_)));
}

void TCatFileBody::FeedTo(int64_t pos) {
  const bool moved = InflateTo(pos);
  pos = std::min(pos, HeldEnd());
  if (pos <= fed_ && !moved) return;
  fed_ = std::max(fed_, pos);
  ShowFed();
}

std::string_view TCatFileBody::BytesAt(int64_t pos, size_t count) {
  if (InflateTo(pos + static_cast<int64_t>(count))) ShowFed();
  return std::string_view(bytes_).substr(static_cast<size_t>(pos - start_), count);
}

void TCatFileBody::CheckEnd() {
  if (!file_->Decompressing()) return;
  if (fed_ < HeldEnd()) file_->RaiseDamaged();
  if (inflating_) file_->CheckDecompressedEnd();
  inflating_ = false;
}

int64_t TCatFileBody::ReadPosition() const { return file_->GetPosition(); }

std::string CatalogueErrorText(const std::exception& e) {
  const auto* own = dynamic_cast<const Exception*>(&e);
  return own ? own->Message() : std::string(e.what());
}

void ShowCatalogueLoadError(const std::string& fileName, const std::exception& e) {
  ShowErrorId(kMsgCatLoadError, {fileName, CatalogueErrorText(e)});
}

void TCatCollection::ReadFile(const std::string& fileName, TFileVerInfo& info, bool showError, bool keepOnError,
                              const std::function<void()>& read) {
  if (TrimStr(fileName).empty()) return;
  FileName = fileName;
  VerInfo = &info;
  ReadWhole = true;
  TWaitCursorScope wait;
  try {
    read();
  } catch (const std::exception& e) {
    ReadWhole = false;
    if (!keepOnError) {
      FreeAll();
      SetLimit(kEmptyLimit);
    }
    if (showError) ShowCatalogueLoadError(fileName, e);
  }
}

void TCatCollection::LoadFromFile(const std::string& fileName, TCompare* compare, bool sorted, bool showError,
                                  TFileVerInfo& info) {
  Configure(compare, sorted);
  FreeAll();
  ReadFile(fileName, info, showError, false, [&] {
    TCatFileBody body(fileName, info);
    ReadRecords(body.Stream(), TRecordForm::Current, true, &body);
  });
}

void TCatCollection::LoadFromFile16(const std::string& fileName, TCompare* compare, bool sorted, bool showError,
                                    TFileVerInfo& info) {
  Configure(compare, sorted);
  FreeAll();
  ReadFile(fileName, info, showError, false, [&] {
    TCatFileBody body(fileName, info);
    ReadRecords(body.Stream(), TRecordForm::Old, true, &body);
  });
}

void TCatCollection::LoadIndexFromFile(const std::string& fileName, TCustomCat* owner, const TCheckWords& checkWords,
                                       TCompare* compare, bool sorted, bool showError, TFileVerInfo& info) {
  Configure(compare, sorted);
  FreeAll();
  ReadFile(fileName, info, showError, false, [&] {
    SetStream(TObjectStream::CreateVersionedNoFlag(0, fileName, info, fmOpenRead));
    TObjectStream& s = *stream_;
    if (s.Decompressing()) s.RaiseDamaged();  // stubs are read again by their positions
    if (checkWords) checkWords(s);
    ReadStubs(s, TRecordForm::Current, owner);
  });
  CloseStream();
}

void TCatCollection::LoadIndexFromFile16(const std::string& fileName, TCustomCat* owner, TCompare* compare, bool sorted,
                                         bool showError, TFileVerInfo& info) {
  Configure(compare, sorted);
  FreeAll();
  ReadFile(fileName, info, showError, false, [&] {
    SetStream(TObjectStream::CreateVersionedNoFlag(0, fileName, info, fmOpenRead));
    TObjectStream& s = *stream_;
    if (s.Decompressing()) s.RaiseDamaged();
    ReadStubs(s, TRecordForm::Old, owner);
  });
  CloseStream();
}

// ---- the file of an indexed catalogue ----

TObjectStream& TCatCollection::OpenStream() {
  if (!stream_) {
    if (!VerInfo) throw EStreamError("Catalogue file without signatures: " + FileName);
    stream_ = TObjectStream::CreateVersionedNoFlag(0, FileName, *VerInfo, fmOpenRead);
  }
  return *stream_;
}

void TCatCollection::CloseStream() {
  if (!KeepStreamOpen) stream_.reset();
}

void TCatCollection::ForceCloseStream() { stream_.reset(); }

void TCatCollection::SetStream(std::unique_ptr<TObjectStream> stream) { stream_ = std::move(stream); }

void TCatCollection::ForEachWithProgress(TProcessArgs& args) {
  for (int32_t i = 0; i < Count(); ++i) {
    if (auto* item = dynamic_cast<TLinesItem*>(At(i))) item->ProcessItem(args);
    if (!Progress((i + 1) * 100.0 / Count())) return;
  }
  Progress(100);
}

}  // namespace hqz
