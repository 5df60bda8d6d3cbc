#pragma once
// A WT2008 failure of a component as the results file gives it back: the
// area and the rooms where the component fails, the temperatures and the
// requirement it missed.
#include <cstdint>
#include <string>

#include "core/objects/dat_object.h"
#include "core/text/string_list.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatResBCItem;

class TResBCWTError : public TDatOrResObject {
  HQZ_CLASS(TResBCWTError)
 public:
  static void Publish(TPropertyTable& t);
  // The numbers, an empty room list and an empty Ti range text.
  static constexpr int64_t kMinBytes = 8 + 1 + 4 + (1 + 1 + 4) + 8 + 8 + 8 + 2;

  double GetA() const { return a_; }
  int32_t GetBuildingWTType() const { return ByteValueToInt(buildingWTType_); }
  int32_t GetContextBCTyp() const { return contextBCTyp_; }
  const TStringList& RoomSymbols() const { return roomSymbols_; }
  double GetTe() const { return te_; }
  double GetTi() const { return ti_; }
  // Ti - Te; no value when either has none.
  double GetdTi() const;
  double GetUmax() const { return umax_; }
  const std::string& GetTiRangeStr() const { return tiRange_; }
  // The owning component (its owner), null without one.
  TCatResBCItem* Component() const;
  // Its description, display symbol and U; empty or no value without one.
  std::string GetBCDescription() const;
  std::string GetBCDisplaySymbol() const;
  double GetBCU() const;

  void LoadExt(TObjectStream& s) override;

 private:
  double a_ = kNoValueFloat;
  uint8_t buildingWTType_ = kNoValueByte;
  int32_t contextBCTyp_ = kNoValueInt;
  TStringList roomSymbols_;
  double te_ = kNoValueFloat, ti_ = kNoValueFloat, umax_ = kNoValueFloat;
  std::string tiRange_;
};

}  // namespace hqz
