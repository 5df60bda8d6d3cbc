#pragma once
// The components placed in a room, read back from the results file: the
// placed component with its sizes and heat transfer, its window shading, and
// the room item with the other side's temperature and the losses through it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/values/no_value.h"
#include "results/components/res_inst_items.h"
#include "rooms/placed/shading.h"

namespace hqz {

// The shading of a window; the kinds are those of the data shading.
class TResZac : public TCustomZac {
  HQZ_CLASS(TResZac)
 public:
  static void Publish(TPropertyTable& t);
  double L = kNoValueFloat, L1 = kNoValueFloat, L2 = kNoValueFloat, L3 = kNoValueFloat, H = kNoValueFloat,
         Alfa = kNoValueFloat, Z = kNoValueFloat;
  void LoadExt(TObjectStream& s) override;
};

// A component placed in a room; read inline by its room item.
class TResBCItem : public TResProjectGraphItem {
  HQZ_CLASS(TResBCItem)
 public:
  TResBCItem();
  ~TResBCItem() override;
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kFlagOutside = 1, kFlagUnheated = 4;

  // The integer the data item stores with it; kept as it is.
  uint32_t ItemTag = 0;
  int32_t BCFlags = 0;
  double L_F = kNoValueFloat, L_Faxis = kNoValueFloat, L_FAdd = kNoValueFloat, H = kNoValueFloat, Haxis = kNoValueFloat,
         HAdd = kNoValueFloat;
  int32_t No = kNoValueInt;
  double Z = kNoValueFloat, Alfa = kNoValueFloat, Ek = kNoValueFloat, Uk = kNoValueFloat, dUtb = kNoValueFloat,
         Ukc = kNoValueFloat;
  double D = kNoValueFloat, F = kNoValueFloat, Fc = kNoValueFloat;

  int32_t GetInsertLevel() const { return ByteValueToInt(insertLevel_); }
  int32_t GetOrient() const { return ByteValueToInt(orient_); }
  // The component counts as one to the outside.
  bool IsToOutside() const;
  bool IsToUnheated() const { return (BCFlags & kFlagUnheated) != 0; }
  // Null without shading.
  const TResZac* GetShading() const { return shading_.get(); }

  void LoadExt(TObjectStream& s) override;

 private:
  uint8_t insertLevel_ = kNoValueByte, orient_ = kNoValueByte;
  std::unique_ptr<TResZac> shading_;
};

// A component item of the room: its component, the other side and the
// losses through it.
class TResBCItem_InRoom : public TResObject {
  HQZ_CLASS(TResBCItem_InRoom)
 public:
  TResBCItem_InRoom();
  ~TResBCItem_InRoom() override;
  static void Publish(TPropertyTable& t);

  // The temperature-reduction factor to the other side.
  double ReductionFactor = kNoValueFloat;
  // The room on the other side; empty when that side is no room.
  std::string OtherRoomSymbol;
  double TeH = kNoValueFloat, TeHho = kNoValueFloat, dTH = kNoValueFloat, HTbtr = kNoValueFloat, Qt = kNoValueFloat,
         Qtho = kNoValueFloat;
  int32_t GetHeatOffType() const { return ByteValueToInt(heatOffType_); }
  const TResBCItem& Component() const { return *component_; }

  // Those of its component.
  std::string GetDisplaySymbol() const override { return component_->GetDisplaySymbol(); }
  int32_t GetInsertLevel() const { return component_->GetInsertLevel(); }
  int32_t GetOrient() const { return component_->GetOrient(); }
  int32_t GetNo() const { return component_->No; }

  void LoadExt(TObjectStream& s) override;

 private:
  std::unique_ptr<TResBCItem> component_;
  uint8_t heatOffType_ = kNoValueByte;
};

}  // namespace hqz
