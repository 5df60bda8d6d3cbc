/*
 * Keeps a sort key, a bounded history of earlier keys and the format settings, and leaves the
 * actual comparing and editing to event handlers. Key changes pass through AddToHistory, which
 * puts the newest key in front; Compare then walks that list so that older keys break ties. Each
 * format setter stores its value and reports through FormatChanged.
 */
#include "core/collections/comparer.h"

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"

namespace hqz {

// ---- histories ----

void TCustomHistory::SetMaxCount(int32_t n) {
  // A maximum of 0 is allowed and keeps the history empty.
  maxCount_ = n < 0 ? 1 : n;
  if (Count() > maxCount_) Truncate(maxCount_);
}

void TIntHistory::Add(int32_t value) {
  if (!AllowDuplicates) Remove(value);
  // Must come before the resize below, where 0 - 1 would wrap to a huge size. With a maximum of 3,
  // adding 2 to [5, 2, 9] gives [2, 5, 9], and adding 7 then gives [7, 2, 5].
  if (MaxCount() == 0) return;
  if (Count() >= MaxCount()) items_.resize(static_cast<size_t>(MaxCount()) - 1);
  items_.insert(items_.begin(), value);
}

void TIntHistory::Remove(int32_t value) {
  auto it = std::find(items_.begin(), items_.end(), value);
  if (it != items_.end()) items_.erase(it);
}

int32_t TIntHistory::IndexOf(int32_t value) const {
  auto it = std::find(items_.begin(), items_.end(), value);
  return it == items_.end() ? -1 : static_cast<int32_t>(it - items_.begin());
}

int32_t TIntHistory::Items(int32_t index) const {
  if (index < 0 || index >= Count()) RaiseRangeError();
  return items_[static_cast<size_t>(index)];
}

void TIntHistory::Truncate(int32_t n) {
  if (Count() > n) items_.resize(static_cast<size_t>(std::max(n, 0)));
}

// ---- comparer ----

HQZ_DEFINE_CLASS(TCompare, TComponent)

void TCompare::Publish(TPropertyTable& t) {
  t.Integer("CompareKey", &TCompare::GetCompareKey, &TCompare::SetCompareKey);
  t.Boolean("CompareHistory", &TCompare::GetCompareHistory, &TCompare::SetCompareHistory);
  t.Event("OnCompare", &TCompare::OnCompare);
  t.Event("OnCompareKeyChange", &TCompare::OnCompareKeyChange);
  t.Event("OnCompareKeyEdit", &TCompare::OnCompareKeyEdit);
  t.Event("OnFormatChange", &TCompare::OnFormatChange);
  t.Event("OnFormatEdit", &TCompare::OnFormatEdit);
}

void TCompare::AddToHistory(int32_t key) {
  if (key < 0 || !compareHistory_) return;
  // Made on first use, so switching the history on does not by itself enter the current key.
  if (!history_) history_ = std::make_unique<TIntHistory>();
  history_->Add(key);
}

void TCompare::SetCompareKey(int32_t value) {
  if (value == compareKey_) return;
  const TWaitCursorScope waitCursor;  // the key change re-sorts what shows it
  compareKey_ = value;
  // The key is already stored here, so a handler that calls GetCompareKey sees the new one.
  if (value >= 0) {
    AddToHistory(value);
    if (OnCompareKeyChange) OnCompareKeyChange(*this, value);
  }
}

void TCompare::SetCompareKeyQuiet(int32_t key) {
  compareKey_ = key;
  AddToHistory(key);
}

void TCompare::SetCompareHistory(bool value) {
  compareHistory_ = value;
  if (!value) history_.reset();
}

void TCompare::SetFirstLineOnly(bool value) {
  if (value == firstLineOnly_) return;
  firstLineOnly_ = value;
  FormatChanged(3);
}

void TCompare::SetRowMask(int32_t value) {
  if (value == rowMask_) return;
  rowMask_ = value;
  FormatChanged(1);
}

void TCompare::SetColMask(int64_t value) {
  if (value == colMask_) return;
  colMask_ = value;
  FormatChanged(2);
}

bool TCompare::IsHintStored() const {
  const std::string hint = GetHint();
  return !hint.empty() && hint != GetCaption();
}

int32_t TCompare::Compare(const TStreamableObject* item1, const TStreamableObject* item2) const {
  if (!OnCompare) return -1;
  int32_t result = 0;
  // An emptied history orders nothing; the current key then decides.
  if (history_ && history_->Count() > 0) {
    for (int32_t i = 0; i < history_->Count(); ++i) {
      // Cleared for each key, so a handler that leaves the result alone counts as a tie. With keys
      // [7, 2], items equal under 7 are ordered by 2.
      result = 0;
      OnCompare(item1, item2, result, history_->Items(i));
      if (result != 0) return result;
    }
    return 0;
  }
  OnCompare(item1, item2, result, compareKey_);
  return result;
}

void TCompare::EditCompareKey() {
  if (!OnCompareKeyEdit) return;
  int32_t key = compareKey_;
  OnCompareKeyEdit(*this, key);
  // An unchanged key ends in SetCompareKey without an event.
  SetCompareKey(key);
}

void TCompare::EditFormat() {
  if (!OnFormatEdit) return;
  bool firstLineOnly = firstLineOnly_;
  int32_t rowMask = rowMask_;
  int64_t colMask = colMask_;
  OnFormatEdit(*this, firstLineOnly, rowMask, colMask);
  // Up to three events follow, kinds 3, 1 and 2 in that order. The first still carries the old
  // masks, as they are set afterwards.
  SetFirstLineOnly(firstLineOnly);
  SetRowMask(rowMask);
  SetColMask(colMask);
}

// Loading enters the key in the history but does not call OnCompareKeyChange.
void TCompare::LoadCompareKey(TObjectStream& stream) { SetCompareKeyQuiet(stream.ReadInteger()); }

void TCompare::StoreCompareKey(TObjectStream& stream) const { stream.WriteInteger(compareKey_); }

void TCompare::FormatChanged(int32_t kind) {
  if (OnFormatChange) OnFormatChange(*this, firstLineOnly_, rowMask_, colMask_, kind);
}

}  // namespace hqz
