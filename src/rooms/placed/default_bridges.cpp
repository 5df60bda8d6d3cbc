/*
 * Keeps one default bridge object per bridge type in an owning list, next to a list of raw
 * pointers to the types that are shown and a cached table of their symbols. Clear, Fill and Read
 * change the owning list and then empty or rebuild the pointer list, since an old pointer would
 * dangle. They also zero the cache version, so the next ListedSymbol call collects the symbols
 * again. CheckData walks the pointer list and reports through the record and the writer.
 */
#include "rooms/placed/default_bridges.h"

#include <algorithm>

#include "catalogs/physics/base/physics_globals.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "records/base/scope_guards.h"
#include "records/binding/record.h"

namespace hqz {

HQZ_DEFINE_CLASS(TGlobalDatDefThermalBridge, TDatDefThermalBridge)

void TGlobalDatDefThermalBridge::Publish(TPropertyTable& t) {
  t.Float("Psil", &TGlobalDatDefThermalBridge::GetPsil);
}

namespace {

constexpr int kStrGlobalBridgeOfAnotherType = 1137;
// The value kind of a catalogue-symbol field.
constexpr uint8_t kSymbolValueKind = 8;
// The size of one default's project form at least: an empty text and the type.
constexpr int64_t kMinDefaultBytes = 2 + 4;

}  // namespace

bool CheckGlobalDefaultBridgeSymbol(const std::string& columnCaption, const std::string& text, int32_t rowTyp,
                                    TCheckResult& result) {
  const auto& find = PhysicsGlobals().FindThermalBridge;
  const TCatThermalBridgeItem* item = find ? find(text) : nullptr;
  // A missing lookup function ends here too, as a null item. With a row of type 3, a found bridge
  // of type 5 goes on to the message, while one of type 3 passes.
  if (!item || item->GetTyp() == rowTyp || item->GetTyp() == kBridgeTypNotCalculated) return true;
  const auto& caption = PhysicsGlobals().BridgeTypeCaption;
  const auto captionOf = [&caption](int32_t typ) { return caption ? caption(typ) : std::string(); };
  result.SetMessageId(kSymbolValueKind, MakeMessageId(kLevelCodeError, kStrGlobalBridgeOfAnotherType),
                      {columnCaption, text, captionOf(item->GetTyp()), captionOf(rowTyp)});
  return false;
}

TGlobalDatDefThermalBridge* TDefaultBridgeLists::Find(int32_t typ) const {
  for (const auto& item : all_)
    if (item->GetTyp() == typ) return item.get();
  return nullptr;
}

const std::string& TDefaultBridgeLists::ListedSymbol(int32_t typ) const {
  // Version 0: no project data yet, keep nothing.
  const uint32_t version = CoreGlobals().DataVersion;
  // At version 0 this holds on every call, so the table is built anew each time. A rebuild ends
  // the life of references returned earlier, which point into symbols_.
  if (version == 0 || symbolsVersion_ != version) {
    symbols_.clear();
    for (const TGlobalDatDefThermalBridge* item : listed_)
      symbols_.emplace_back(item->GetTyp(), item->GetDisplaySymbol());
    symbolsVersion_ = version;
  }
  for (const auto& [listedTyp, symbol] : symbols_)
    if (listedTyp == typ) return symbol;
  static const std::string kNone;
  return kNone;
}

void TDefaultBridgeLists::Clear(int32_t typeCount) {
  symbolsVersion_ = 0;
  listed_.clear();
  all_.clear();
  // A type count of 0 gives -1, which as size_t would be a huge number and make reserve throw.
  const auto room = static_cast<size_t>(std::max(typeCount - 1, 0));
  all_.reserve(room);
  listed_.reserve(room);
}

void TDefaultBridgeLists::Fill(const std::vector<int32_t>& types) {
  // The first id gets no new default, but the removal below searches the whole list, so an
  // existing default of that type stays. A repeated id adds one item, because Find already sees
  // the one just pushed.
  for (size_t i = 1; i < types.size(); ++i) {
    if (types[i] == kBridgeTypNotCalculated || Find(types[i])) continue;
    auto item = std::make_unique<TGlobalDatDefThermalBridge>();
    item->SetTyp(types[i]);
    all_.push_back(std::move(item));
  }
  std::erase_if(all_, [&types](const std::unique_ptr<TGlobalDatDefThermalBridge>& item) {
    const int32_t typ = item->GetTyp();
    return typ == kBridgeTypNotCalculated || std::find(types.begin(), types.end(), typ) == types.end();
  });
  // Read keeps repeated types, and a stable sort preserves their order and so which of them Find
  // returns.
  std::stable_sort(all_.begin(), all_.end(),
                   [](const auto& a, const auto& b) { return a->GetTyp() < b->GetTyp(); });
  RebuildListed();
}

void TDefaultBridgeLists::RebuildListed() {
  symbolsVersion_ = 0;
  listed_.clear();
  for (const auto& item : all_)
    if (IsListedType(item->GetTyp())) listed_.push_back(item.get());
}

void TDefaultBridgeLists::Read(TObjectStream& s) {
  const int32_t count = s.ReadInteger();
  s.CheckCount(count, kMinDefaultBytes);
  std::vector<std::unique_ptr<TGlobalDatDefThermalBridge>> read;
  read.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_unique<TGlobalDatDefThermalBridge>();
    item->Load(s);
    read.push_back(std::move(item));
  }
  // Until here a failed Load leaves the old lists intact. The move frees the old items, so listed_
  // must be rebuilt at once.
  all_ = std::move(read);
  RebuildListed();
}

void TDefaultBridgeLists::Write(TObjectStream& s) const {
  s.WriteInteger(Count());
  for (const auto& item : all_) item->Store(s);
}

void TDefaultBridgeLists::WriteResults(TObjectStream& s) const {
  s.WriteInteger(Count());
  for (const auto& item : all_) item->StoreExt(s);
}

bool TDefaultBridgeLists::CheckData(TCustomQKDBRecord& record, TCustomErrorsWriter& writer) const {
  const auto messageId = static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, kStrGlobalBridgeOfAnotherType));
  writer.MsgIdOverride = messageId;
  writer.ErrorTypeOverride = kErrorTypeDefaultBridges;
  TFinally reset([&writer] {
    writer.MsgIdOverride = -1;
    writer.ErrorTypeOverride = 0;
    writer.SubRefOverride = -1;
  });
  bool ok = true;
  for (int32_t i = 0; i < ListedCount(); ++i) {
    writer.SubRefOverride = i;
    // A failing row does not end the loop, so later rows are checked and reported as well.
    if (!record.CheckValuesOf(listed_[static_cast<size_t>(i)], 0, true, messageId, {}, false, false)) ok = false;
  }
  return ok;
}

}  // namespace hqz
