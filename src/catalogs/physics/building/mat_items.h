#pragma once
// Material items of the material catalogues: homogeneous materials given by
// their conductivity (TCatMatLamItem), heterogeneous layers given by their
// thermal resistance (TCatMatRItem) and the three built-in air layers.
// Values that depend on the humidity condition come in pairs: average (the
// stored value) and wet (an optional value falling back to the average one).
// Humidity condition: 0 average, 1 wet, the integer no-value marker none.
#include <cstdint>
#include <string>

#include "catalog/cats/cat_item.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/values/no_value.h"

namespace hqz {

class TPropertyTable;

class TObjectCollection;
class TCustomErrorsWriter;

inline constexpr int32_t kHumCondAverage = 0;
inline constexpr int32_t kHumCondWet = 1;
// 720 / 9 999 999: the δ of the diffusion resistance factor 9 999 999.
inline constexpr double kDeltaOfMaxMi = 7.200000720000072e-5;
// δ of still air, µg/(m·h·Pa).
inline constexpr double kDeltaAir = 0.00072;

class TCatMatItem0 : public TSDPPicCatItem {
  HQZ_CLASS(TCatMatItem0)
 public:
  static void Publish(TPropertyTable& t);
  // 255 is no value; values outside 0..255 store 255.
  int32_t GetDataSource() const { return ByteValueToIntOrNone(dataSource_); }
  void SetDataSource(int32_t value);

  virtual double GetAbsS() const { return kNoValueFloat; }
  virtual double GetAbsT() const { return kNoValueFloat; }
  virtual double GetTrans() const { return kNoValueFloat; }
  virtual double GetTransS() const { return kNoValueFloat; }
  virtual double GetRef() const { return kNoValueFloat; }
  virtual double GetRefFactor() const { return kNoValueFloat; }
  virtual double GetShadingFactor() const { return kNoValueFloat; }
  virtual double GetRo() const { return kNoValueFloat; }
  virtual double GetCW() const { return kNoValueFloat; }
  virtual std::string GetCatSymbol() const { return {}; }

  virtual bool IsAirLayer() const { return false; }
  virtual double GetLambda(int32_t /*humCond*/) const { return kNoValueFloat; }
  virtual double GetDelta(int32_t /*humCond*/) const { return kNoValueFloat; }
  virtual double GetD(double defaultD) const { return defaultD; }
  // Typ the component type, D the layer thickness, Layers the layer's list
  // (may be null) and Index its position (-1 without a list).
  virtual double GetR(int32_t /*typ*/, int32_t /*humCond*/, double /*d*/, const TObjectCollection* /*layers*/,
                      int32_t /*index*/) const {
    return kNoValueFloat;
  }
  virtual double GetRp(int32_t /*typ*/, int32_t /*humCond*/, double /*d*/, const TObjectCollection* /*layers*/,
                       int32_t /*index*/) const {
    return kNoValueFloat;
  }
  virtual bool HasD() const { return false; }

  // A predefined material is never edited.
  bool IsEditable() const override { return !GetPredefinied(); }

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  static int32_t ByteValueToIntOrNone(uint8_t b) { return b == kNoValueByte ? kNoValueInt : b; }

 private:
  uint8_t dataSource_ = 0;
};

// The stored material: catalogue number, surface and solar data, density,
// specific heat and an imposed thickness.
class TCatMatItem : public TCatMatItem0 {
  HQZ_CLASS(TCatMatItem)
 public:
  static void Publish(TPropertyTable& t);
  TCatMatItem();

  std::string GetCatSymbol() const override { return catSymbol_; }
  // Trimmed.
  void SetCatSymbol(const std::string& text);
  int32_t GetRoughnessId() const { return ByteValueToIntOrNone(roughness_); }
  void SetRoughnessId(int32_t value);
  double GetAbsS() const override { return AbsS; }
  double GetAbsT() const override { return AbsT; }
  double GetTrans() const override { return Trans; }
  double GetTransS() const override { return TransS; }
  double GetRef() const override { return Ref; }
  double GetRefFactor() const override { return RefFactor; }
  double GetShadingFactor() const override { return ShadingFactor; }
  double GetRo() const override { return Ro; }
  double GetCW() const override { return CW; }
  // The imposed thickness when it has a value, else DefaultD.
  double GetD(double defaultD) const override { return IsNoValueFloat(D) ? defaultD : D; }
  bool HasD() const override { return !IsNoValueFloat(D); }
  // Also the catalogue number under kSearchCatNumber.
  bool SearchText(const std::string& text, int32_t options, const TIntSet& fields) const override;

  double AbsS = kNoValueFloat, AbsT = kNoValueFloat, Trans = kNoValueFloat, TransS = kNoValueFloat, Ref = kNoValueFloat,
         RefFactor = kNoValueFloat, ShadingFactor = kNoValueFloat, Ro = kNoValueFloat, CW = kNoValueFloat,
         D = kNoValueFloat;
  // Not stored.
  std::string AddDescription;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The 16-bit forms start from the defaults of a new item.
  void ResetMaterialFields();

 private:
  std::string catSymbol_;
  uint8_t roughness_ = kNoValueByte;
};

// A homogeneous material (class id 600).
class TCatMatLamItem : public TCatMatItem {
  HQZ_CLASS(TCatMatLamItem)
 public:
  static void Publish(TPropertyTable& t);
  double LamSW = kNoValueFloat, D_LamW = kNoValueFloat, DeltaSW = kNoValueFloat, D_DeltaW = kNoValueFloat;
  double GetLamW() const { return IsNoValueFloat(D_LamW) ? LamSW : D_LamW; }
  double GetDeltaW() const { return IsNoValueFloat(D_DeltaW) ? DeltaSW : D_DeltaW; }

  double GetLambda(int32_t humCond) const override;
  double GetDelta(int32_t humCond) const override;
  // D / λ; no value when D or the condition has none, or λ has none or is
  // not above 0 (a zero conductivity is reported by the layer check).
  double GetR(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;
  double GetRp(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;
  // A user material: the fields of the homogeneous catalogue's item record.
  int32_t AddErrors(TCustomErrorsWriter* writer) override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// A heterogeneous layer given by its resistance (class id 601).
class TCatMatRItem : public TCatMatItem {
  HQZ_CLASS(TCatMatRItem)
 public:
  static void Publish(TPropertyTable& t);
  double RSW = kNoValueFloat, D_RW = kNoValueFloat, RPSW = kNoValueFloat, D_RPW = kNoValueFloat;
  double GetRW() const { return IsNoValueFloat(D_RW) ? RSW : D_RW; }
  double GetRPW() const { return IsNoValueFloat(D_RPW) ? RPSW : D_RPW; }

  // The thickness is not used.
  double GetR(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;
  double GetRp(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;
  // A user layer: the fields of the heterogeneous catalogue's item record.
  int32_t AddErrors(TCustomErrorsWriter* writer) override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

// The unventilated air layer (class id 608, type 19).
class TCatMatWPItem : public TCatMatItem0 {
  HQZ_CLASS(TCatMatWPItem)
 public:
  TCatMatWPItem();
  bool IsAirLayer() const override { return true; }
  double GetDelta(int32_t humCond) const override;
  double GetR(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;
  double GetRp(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;
  void Load(TObjectStream& s) override;
  void Load16(TObjectStream& s) override;

 protected:
  virtual int32_t ForcedTyp() const { return kAirLayerTyp; }
};

// The slightly ventilated air layer (class id 612, type 20): half the resistance.
class TCatMatWPSWItem : public TCatMatWPItem {
  HQZ_CLASS(TCatMatWPSWItem)
 public:
  TCatMatWPSWItem();
  double GetDelta(int32_t humCond) const override;
  double GetR(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;

 protected:
  int32_t ForcedTyp() const override { return kSlightlyVentilatedAirLayerTyp; }
};

// The well-ventilated air layer (class id 613, type 21): no resistance.
class TCatMatWPDWItem : public TCatMatWPItem {
  HQZ_CLASS(TCatMatWPDWItem)
 public:
  TCatMatWPDWItem();
  double GetDelta(int32_t humCond) const override;
  double GetR(int32_t typ, int32_t humCond, double d, const TObjectCollection* layers, int32_t index) const override;

 protected:
  int32_t ForcedTyp() const override { return kWellVentilatedAirLayerTyp; }
};

// The three built-in air layers as the homogeneous-material module adds them
// after every load: predefined, with their symbols and descriptions.
std::unique_ptr<TCatMatWPItem> MakeAirLayer(int32_t typ);

}  // namespace hqz
