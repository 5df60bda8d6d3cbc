#pragma once
// The comparer component that holds a user's sort key with a history of earlier keys,
// forwards comparisons to an event and carries the format settings (first
// line only, row and column masks) that every line data source inherits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/component.h"

namespace hqz {

// A bounded list, newest first.
class TCustomHistory {
 public:
  virtual ~TCustomHistory() = default;
  int32_t MaxCount() const { return maxCount_; }
  // A negative N counts as 1; fewer than Count keeps the N newest entries.
  void SetMaxCount(int32_t n);
  virtual int32_t Count() const = 0;
  void Clear() { Truncate(0); }

 protected:
  // Keeps the N newest entries.
  virtual void Truncate(int32_t n) = 0;

 private:
  int32_t maxCount_ = 10;
};

class TIntHistory : public TCustomHistory {
 public:
  bool AllowDuplicates = false;
  // The value becomes entry 0 (an equal entry is removed first unless
  // AllowDuplicates); the oldest entry goes when MaxCount is reached.
  void Add(int32_t value);
  // Deletes the first equal entry.
  void Remove(int32_t value);
  int32_t IndexOf(int32_t value) const;
  int32_t Items(int32_t index) const;
  int32_t Count() const override { return static_cast<int32_t>(items_.size()); }

 protected:
  void Truncate(int32_t n) override;

 private:
  std::vector<int32_t> items_;
};

class TCompare : public TComponent {
  HQZ_CLASS(TCompare)
 public:
  // (Item1, Item2, Result, Key): compares two items under one key.
  using TCompareEvent =
      std::function<void(const TStreamableObject* item1, const TStreamableObject* item2, int32_t& result, int32_t key)>;
  using TKeyChangeEvent = std::function<void(TCompare& sender, int32_t key)>;
  using TKeyEditEvent = std::function<void(TCompare& sender, int32_t& key)>;
  // Kind: 1 the row mask, 2 the column mask, 3 first-line-only.
  using TFormatChangeEvent =
      std::function<void(TCompare& sender, bool firstLineOnly, int32_t rowMask, int64_t colMask, int32_t kind)>;
  using TFormatEditEvent =
      std::function<void(TCompare& sender, bool& firstLineOnly, int32_t& rowMask, int64_t& colMask)>;

  static void Publish(TPropertyTable& t);

  TCompareEvent OnCompare;
  TKeyChangeEvent OnCompareKeyChange;
  TKeyEditEvent OnCompareKeyEdit;
  TFormatChangeEvent OnFormatChange;
  TFormatEditEvent OnFormatEdit;

  int32_t GetCompareKey() const { return compareKey_; }
  // Nothing when unchanged; a key of 0 or more enters the history (when kept)
  // and is told to OnCompareKeyChange; a negative key is only set.
  virtual void SetCompareKey(int32_t value);
  // Sets the key and enters it in the history, without event.
  void SetCompareKeyQuiet(int32_t key);
  bool GetCompareHistory() const { return compareHistory_; }
  // Switching it off discards the history.
  void SetCompareHistory(bool value);
  // The history of keys, newest first; null while none was kept.
  const TIntHistory* History() const { return history_.get(); }

  bool GetFirstLineOnly() const { return firstLineOnly_; }
  virtual void SetFirstLineOnly(bool value);
  int32_t GetRowMask() const { return rowMask_; }
  virtual void SetRowMask(int32_t value);
  int64_t GetColMask() const { return colMask_; }
  virtual void SetColMask(int64_t value);

  virtual std::string GetCaption() const { return {}; }
  virtual void SetCaption(const std::string&) {}
  virtual bool IsCaptionStored() const { return !GetCaption().empty(); }
  virtual std::string GetHint() const { return GetCaption(); }
  virtual void SetHint(const std::string&) {}
  virtual bool IsHintStored() const;

  // -1 without OnCompare. With a history, OnCompare under each key from the
  // newest to the oldest until one gives a result other than 0; without, once
  // under CompareKey.
  virtual int32_t Compare(const TStreamableObject* item1, const TStreamableObject* item2) const;
  // Lets the user choose a key through OnCompareKeyEdit.
  virtual void EditCompareKey();
  // Lets the user edit the format settings through OnFormatEdit.
  virtual void EditFormat();
  // The key as one Integer.
  virtual void LoadCompareKey(TObjectStream& stream);
  virtual void StoreCompareKey(TObjectStream& stream) const;
  // Key 0, no event.
  virtual void ResetCompareKey() { compareKey_ = 0; }
  virtual void FormatChanged(int32_t kind);

 private:
  void AddToHistory(int32_t key);

  int32_t compareKey_ = 0;
  bool compareHistory_ = true;
  bool firstLineOnly_ = false;
  int32_t rowMask_ = 0;
  int64_t colMask_ = 0;
  std::unique_ptr<TIntHistory> history_;
};

}  // namespace hqz
