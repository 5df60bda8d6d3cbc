#pragma once
// Lookups that generate their items on demand instead of holding them: one
// reusable item is filled with the values of item i and answered; it is
// valid until the next call. Numbers in a range and a list of strings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/lookups/lookup.h"

namespace hqz {

class TLookUpItemId64;

class TCustomLookUp2 : public TCustomLookUp {
  HQZ_CLASS(TCustomLookUp2)
 public:
  TCustomLookUp2();
  ~TCustomLookUp2() override;
  // The reusable item filled with item Index; null outside 0..Count - 1.
  TCustomLookUpItem* Items(int32_t index) const override;

 protected:
  // Fills the cleared reusable item (enabled, no glyph, image -1, ids none).
  virtual void FillItem(int32_t index, TLookUpItemId64& item) const = 0;
  // An identity unique to the lookup and the index (generated glyphs).
  int64_t GeneratedGlyphId(int32_t index) const;
  // Setters of the generated lookups call it after a change.
  void Changed() { NotifyClients(); }

 private:
  std::unique_ptr<TLookUpItemId64> item_;
  int64_t serial_;
};

// Generated text lookups: an optional mask for the caption and for the hint,
// each formatted with the item's text as its one string argument.
class TCustomLookUp3 : public TCustomLookUp2 {
  HQZ_CLASS(TCustomLookUp3)
 public:
  static void Publish(TPropertyTable& t);
  TCustomLookUp3();
  const std::string& GetCaptionMask() const { return captionMask_; }
  void SetCaptionMask(const std::string& mask);
  const std::string& GetHintMask() const { return hintMask_; }
  void SetHintMask(const std::string& mask);

 protected:
  // The text through the mask (unchanged when the mask is empty, and when a
  // stored mask does not format).
  static std::string Masked(const std::string& mask, const std::string& text);

 private:
  std::string captionMask_;
  std::string hintMask_;
};

// Numbers from MinValue in steps of Increment up to MaxValue; more than
// 1000 values list nothing.
class TNumLookUp : public TCustomLookUp3 {
  HQZ_CLASS(TNumLookUp)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kMaxValues = 1000;

  int32_t Count() const override;
  double GetMinValue() const { return minValue_; }
  void SetMinValue(double value);
  double GetMaxValue() const { return maxValue_; }
  void SetMaxValue(double value);
  double GetIncrement() const { return increment_; }
  // Magnitudes below 1e-9 are stored as 1e-9 with the same sign.
  void SetIncrement(double value);
  int32_t GetDisplayLength() const { return displayLength_; }
  // Below 0 is stored as 0.
  void SetDisplayLength(int32_t value);
  uint8_t GetNumFp() const { return numFp_; }
  void SetNumFp(uint8_t value);

 protected:
  void FillItem(int32_t index, TLookUpItemId64& item) const override;

 private:
  double minValue_ = 0;
  double maxValue_ = 10;
  double increment_ = 1;
  int32_t displayLength_ = 0;
  uint8_t numFp_ = 0;
};

// One item per string: id = position.
class TStringsLookUp : public TCustomLookUp3 {
  HQZ_CLASS(TStringsLookUp)
 public:
  int32_t Count() const override { return static_cast<int32_t>(itemsStr_.size()); }
  const std::vector<std::string>& GetItemsStr() const { return itemsStr_; }
  void SetItemsStr(std::vector<std::string> strings);
  // Empties the strings and notifies.
  void Clear() override;

 protected:
  void FillItem(int32_t index, TLookUpItemId64& item) const override;

 private:
  std::vector<std::string> itemsStr_;
};

}  // namespace hqz
