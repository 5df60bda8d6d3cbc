#pragma once
// The parameter catalogues whose items give one value as a range with a
// recommended value: the efficiencies of heating, hot water and cooling.
// Each catalogue is an item class on TCatRangeItem, which publishes the
// triple under the catalogue's names, and a module on TDM_CatRange, made
// from a description of its catalogue and fields.
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_item.h"
#include "catalogs/climate/params/param_module.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatRangeItem : public TCatParamItem {
  HQZ_CLASS(TCatRangeItem)
 public:
  double Min = kNoValueFloat, D_Rec = kNoValueFloat, Max = kNoValueFloat;
  // The recommended-value rule over the triple.
  double GetRec() const { return RecommendedValue(Min, D_Rec, Max); }

 protected:
  // The triple as {V}Min, D_{V}Rec, {V}Max and the read-only {V}Rec.
  static void PublishRange(TPropertyTable& t, const char* value);
  std::vector<TStoredValue> StoredValues() override { return {&Min, &D_Rec, &Max}; }
};

// What a range catalogue's module sets besides its kind and fields.
struct TRangeCatalogueDef {
  TParamCatalogueKind Kind;
  const char* Signature;
  TRangeFieldsDef Fields;
  // Captions of the symbol, type and description fields (UTF-8); null keeps
  // the inherited one.
  const char* SymbolCaption = nullptr;
  const char* TypeCaption = nullptr;
  const char* DescriptionCaption = nullptr;
  const char* Hint = nullptr;  // of the catalogue; null: its caption
};

class TDM_CatRange : public TDM_CatParams {
  HQZ_CLASS(TDM_CatRange)
 public:
  TDM_CatRange() = default;
  explicit TDM_CatRange(const TRangeCatalogueDef& def);
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // The recommended value of the item of the symbol CRC-32; no value for a
  // miss or an item of another class.
  double GetRec(int32_t crc);

  const TRangeFields& Range() const { return range_; }

 protected:
  // The value fields re-check the item on a change instead of recalculating it.
  void CheckItemOnValueChange();

 private:
  TRangeCatalogueDef def_{};
  TFileVerInfo signatures_{"", "", "", "", "", true, nullptr};
  TRangeFields range_{};
};

}  // namespace hqz
