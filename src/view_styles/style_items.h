#pragma once
// Items of the style catalogues: a catalogue item with symbol and
// description that carries stored settings in a memory stream of its own.
// The view-format style item holds what a view-format tree saved
// (SaveFormatValues) and gives it back to the tree it is applied to.
//
// Stream form: the symbol-and-description form, then the length of the
// settings (32 bits) and their bytes.
#include <cstdint>
#include <memory>

#include "catalog/cats/cat_item.h"

namespace hqz {

class TObjectStream;

class TCustomCatStyleItem : public TSDCatItem {
  HQZ_CLASS(TCustomCatStyleItem)
 public:
  TCustomCatStyleItem();
  ~TCustomCatStyleItem() override;

  // The stored settings (owned by the item).
  TObjectStream& Settings() const { return *settings_; }
  // Empties the settings.
  void ClearSettings();

  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::unique_ptr<TObjectStream> settings_;
};

class TCatViewFormatStyleItem : public TCustomCatStyleItem {
  HQZ_CLASS(TCatViewFormatStyleItem)
 public:
  static constexpr uint32_t kClassId = 398;
};

}  // namespace hqz
