#pragma once
// The energy of a certificate result by final-energy carrier, as the
// results file holds it: a count, then per carrier the value stream of the
// carrier item record, read with the item linked.
#include <cstdint>
#include <string_view>

#include "core/collections/object_collection.h"
#include "core/objects/dat_object.h"
#include "core/objects/properties.h"
#include "core/values/no_value.h"
#include "results/ecer/res_values.h"

namespace hqz {

class TResEnergyCarrierSetItem : public TDatObject {
  HQZ_CLASS(TResEnergyCarrierSetItem)
 public:
  static void Publish(TPropertyTable& t);
  int32_t WSymbolCRC32 = kNoValueInt;
  // A value by its published name (eKV_Ah is EKV_Ah); none when not read.
  TPropValue Value(std::string_view name) const;
  double FloatValue(std::string_view name) const;
  void SetValue(std::string_view name, const TPropValue& value);

 private:
  TResValues values_;
};

class TResEnergyCarrierSet : public TDatObject {
  HQZ_CLASS(TResEnergyCarrierSet)
 public:
  TObjectCollection Items;  // of TResEnergyCarrierSetItem
  int32_t Count() const { return Items.Count(); }
  TResEnergyCarrierSetItem* Item(int32_t i) const { return static_cast<TResEnergyCarrierSetItem*>(Items.At(i)); }
  TResEnergyCarrierSetItem* FindItem(int32_t crc) const;
  void LoadExt(TObjectStream& s) override;
};

}  // namespace hqz
