#pragma once
// The base of every result build part: the record the data build part writes
// into the results file, read back in every results version, with the
// part's ventilation result and its place in the building tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TResVentSystem;
class TResObjectECer;

// Results versions (TObjectStream::Version while the results file is read).
inline constexpr int kResVersion470 = 0;
inline constexpr int kResVersion460 = -1;
inline constexpr int kResVersion450 = -2;
inline constexpr int kResVersion400 = -3;

// What a result build part is, for the walks over the building tree.
enum class TResPartKind : uint8_t { Other, Building, Zone, Floor, RoomGroup, Room };

class TCustomResBuildPart : public TSDCatItem {
  HQZ_CLASS(TCustomResBuildPart)
 public:
  TCustomResBuildPart();
  ~TCustomResBuildPart() override;
  static void Publish(TPropertyTable& t);

  // ---- the record ----
  uint16_t TreeLevel = 0;
  double TiH = kNoValueFloat;
  int32_t BuildingType = kNoValueInt, ConstrType = kNoValueInt, Tight = kNoValueInt;
  double N50 = kNoValueFloat;
  int32_t HeatingType = kNoValueInt, UseType = kNoValueInt, HeatImpairment = kNoValueInt;
  double HeatingTime = kNoValueFloat, HeatImpairmentdT = kNoValueFloat, Frh = kNoValueFloat;
  int32_t QregType = kNoValueInt;
  double QTl = kNoValueFloat, QTlh = kNoValueFloat, QTho = kNoValueFloat, QT = kNoValueFloat, QTh = kNoValueFloat,
         QTu = kNoValueFloat, QTob = kNoValueFloat, QTof = kNoValueFloat, QTobz = kNoValueFloat, QTorg = kNoValueFloat;
  double HTbtr = kNoValueFloat;
  double Qhginst = kNoValueFloat, Qhginsth = kNoValueFloat, Qhgadd = kNoValueFloat, Qhgaddh = kNoValueFloat,
         QhgAll = kNoValueFloat, QhgAllh = kNoValueFloat, Q = kNoValueFloat, Qh = kNoValueFloat, QFh = kNoValueFloat,
         QFhh = kNoValueFloat, QRH = kNoValueFloat, QHL = kNoValueFloat, QHLc = kNoValueFloat, Qprad = kNoValueFloat,
         Qrad = kNoValueFloat, Qdefrad = kNoValueFloat, QHEAddQProc = kNoValueFloat, QHEAddQ = kNoValueFloat,
         QallHE = kNoValueFloat, Qdef = kNoValueFloat;
  double TiuhmH = kNoValueFloat, TihmH = kNoValueFloat;
  double Z = kNoValueFloat, CMH = kNoValueFloat, FhBC = kNoValueFloat, Fhwe = kNoValueFloat, Fwe = kNoValueFloat,
         F = kNoValueFloat, V = kNoValueFloat, Fh = kNoValueFloat, Vh = kNoValueFloat, Fh_use = kNoValueFloat,
         F_use = kNoValueFloat;
  int32_t BuildingWTType = kNoValueInt;
  double CmA = kNoValueFloat, C_CmA = kNoValueFloat;
  int32_t QintSymbolCRC32 = kNoValueInt;
  double Qint = kNoValueFloat;
  std::string Remarks;
  int32_t RadCount = kNoValueInt;
  double TiC = kNoValueFloat, TiucmC = kNoValueFloat, TicmC = kNoValueFloat, Fc = kNoValueFloat, Fc_use = kNoValueFloat,
         Vc = kNoValueFloat;
  bool HasHeatingItems = true, HasCoolingItems = false;
  int32_t CoolingType = kNoValueInt;
  double HtEcerH = kNoValueFloat, HvEcerH = kNoValueFloat, TauEcerH = kNoValueFloat, AEcerH = kNoValueFloat,
         CMC = kNoValueFloat, HtEcerC = kNoValueFloat, HvEcerC = kNoValueFloat, TauEcerC = kNoValueFloat,
         AEcerC = kNoValueFloat, C_CmAC = kNoValueFloat;
  std::string ScheduleH, ScheduleC;

  // The stored bytes, 255 as the integer no-value.
  int32_t GetZType() const { return ByteValueToInt(zType_); }
  int32_t GetFrontShieldType() const { return ByteValueToInt(frontShieldType_); }

  // ---- derived values ----
  double GetFuh() const;
  double GetVuh() const;
  double GetFuc() const;
  double GetVuc() const;
  double GetQHL_F() const;
  double GetQHL_V() const;
  double GetQHL_Fh() const;
  double GetQHL_Vh() const;
  bool GetBilHCalcParamsVisisble() const { return true; }
  bool GetBilCCalcParamsVisisble() const { return true; }

  // ---- the ventilation result ----
  // Every part but the building reads its own as the last item of its record.
  virtual bool HasOwnVentSystem() const { return true; }
  TResVentSystem* GetVentSystem() const { return ventSystem_.get(); }
  // Takes System and becomes its owner; null frees the present one.
  void SetVentSystem(std::unique_ptr<TResVentSystem> system);
  // The ventilation values of the part: those of its ventilation result, no
  // value without one (Vtype the integer no-value).
  int32_t GetVtype() const;
  double VentValue(double TResVentSystem::*member) const;

  // The part's certificate result; none in the base.
  virtual TResObjectECer* GetECerResult() const { return nullptr; }

  // ---- the tree ----
  // Each derived part answers its kind.
  virtual TResPartKind Kind() const { return TResPartKind::Other; }
  // A floor's position among the floors of the file (0 for the first),
  // given when the building tree is read; no value for other parts.
  int32_t CollPos = kNoValueInt;
  int32_t GetTreeLevel() const override { return TreeLevel; }
  void SetTreeLevel(int32_t value) override { TreeLevel = static_cast<uint16_t>(value); }
  // The owner by the tree rule (AssignResBuildPartOwners); none at level 0.
  TCustomResBuildPart* GetOwnerPart() const { return owner_; }
  void SetOwnerPart(TCustomResBuildPart* owner) { owner_ = owner; }
  // The owner, else the building result; none for the building itself.
  TCustomResBuildPart* FindResBuildPart() const;
  // Runs once the whole building tree is read and every owner is known, in
  // tree order; the parts with children gather theirs here.
  virtual void AfterTreeRead() {}
  // The item's first row in the detailed room results table; no value after
  // loading.
  int32_t GetNumber() const override { return firstRow_; }
  void SetNumber(int32_t value) override { firstRow_ = value; }

  // ---- streams ----
  // The results form (the record above); Load and LoadOwned read the same,
  // so that the ordinary Get and GetOwned of the stream read a result part.
  void LoadExt(TObjectStream& s) override;
  void Load(TObjectStream& s) override { LoadExt(s); }
  void LoadOwned(TStreamableObject* owner, TObjectStream& s) override;

 private:
  uint8_t zType_ = kNoValueByte, frontShieldType_ = kNoValueByte;
  std::unique_ptr<TResVentSystem> ventSystem_;
  TCustomResBuildPart* owner_ = nullptr;  // not owned
  int32_t firstRow_ = kNoValueInt;
};

// The building result, which the parts at level 0 belong to and which holds
// the ventilation result of its own section. Its module sets it when it reads
// it and clears it before freeing it.
struct TResBuildPartGlobals {
  TCustomResBuildPart* Building = nullptr;  // not owned
};
TResBuildPartGlobals& ResBuildPartGlobals();

// Owners by the tree rule over a flat list in tree order: an item of level
// t > 0 belongs to the nearest earlier item of a lower level; one of level 0
// to none.
void AssignResBuildPartOwners(const std::vector<TCustomResBuildPart*>& parts);

}  // namespace hqz
