#pragma once
// The base of every object of the building tree (building, zones, floors,
// room groups, rooms): the stored inputs with their formula texts, the
// effective values that fall back to the parent, the cached results of the
// design heat load and of the energy balance, the sums handed up by the
// children, the owned ventilation system, the two stamps and the part's
// records in the project and results files.
//
// A typed value D_X counts only while its formula text D_ForX is not blank;
// the record field that edits X evaluates the text and writes D_X, the part
// never parses formulas.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "core/text/text_block.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "energy/certificate/ecer_owner_part.h"
#include "project/buildparts/build_part_tree.h"
#include "project/ventilation/vent_owner.h"

namespace hqz {

// Empty or spaces only: the formula text gives no typed value. Asked for
// every text on every pass over the tree, and most texts are empty or
// start with a character, so those two answer without a scan.
inline bool IsBlankFormula(const std::string& text) { return text.empty() || (text[0] == ' ' && IsBlankStr(text)); }

class TBuildPartTree;
class TCustom0DatECer;
class TCustomQKField;
class TDatHeatGains;
class TDatHeatGainsContainer;
class TDatBuildPartWithEAndChildren;
class IRoomContribution;

// The flows a group's residents and flats give off [W], for the group's
// internal heat gains.
struct TGroupGains {
  double Persons = kNoValueFloat, HotWater = kNoValueFloat, Cooking = kNoValueFloat, Lighting = kNoValueFloat,
         Devices = kNoValueFloat;
};

class TCustomDatBuildPart : public TSDCatItem, public IVentOwner, public IECerOwnerPart {
  HQZ_CLASS(TCustomDatBuildPart)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kMaxSymbolLength = 8;
  // Floors, zones and room groups.
  static constexpr int32_t kTreeSymbolLength = 20;
  // The string-table text of a schedule that never pauses.
  static constexpr int kStrNoBreak = 1233;  // "BEZ PRZERW"

  TCustomDatBuildPart();
  ~TCustomDatBuildPart() override;

  // What the passes over the tree ask of every part (see Traits).
  struct TTraits {
    const IRoomContribution* Room = nullptr;
    TDatBuildPartWithEAndChildren* WithChildren = nullptr;
    bool Floor = false, Zone = false, IsRoom = false;
  };

  // ---- areas and volumes: typed values and the children's sums ----
  // Declared first, so that they follow the base in one block: every pass
  // over the tree reads them for each of thousands of parts, and each cache
  // line of a part it touches is a miss. Most parts are rooms, so what a
  // room answers its roll-up from comes first (its typed areas and volumes,
  // its temperatures, the used and cooled sums, which texts are typed and
  // the part's kind); the area and volume sums of parts with children and
  // the seldom typed values follow.
  double D_F = 0, D_Fh = 0, D_V = 0, D_Vh = 0;
  double TiH = kNoValueFloat, TiC = kNoValueFloat;
  double ChildFh_use = kNoValueFloat, ChildF_use = kNoValueFloat;
  double ChildFc = kNoValueFloat, ChildVc = kNoValueFloat;

 private:
  uint16_t typedAreaTexts_ = 0;  // bit kTextX set: the text of X is typed
  mutable bool traitsKnown_ = false;
  mutable TTraits traits_;

 public:
  double ChildF = kNoValueFloat, ChildFh = kNoValueFloat, ChildV = kNoValueFloat, ChildVh = kNoValueFloat;
  double D_Fc = 0, D_Vc = 0, D_Fc_use = 0, D_Fh_use = 0, D_F_use = 0;

  // ---- results of the recalculation and the run's sums ----
  // Clear empties every value of this block (and the child sums above):
  // one run of memory after the areas, so that clearing and refilling a
  // part touch few cache lines. The room's load results come first.
  double Q = kNoValueFloat, Qh = kNoValueFloat, QallHE = kNoValueFloat, Qdef = kNoValueFloat,
         Qdefrad = kNoValueFloat, QHEAddQ = kNoValueFloat, QHEAddQProc = kNoValueFloat, QHL = kNoValueFloat;
  double QT = kNoValueFloat, QTh = kNoValueFloat, QTu = kNoValueFloat, QTob = kNoValueFloat, QTof = kNoValueFloat,
         QTobz = kNoValueFloat, QTorg = kNoValueFloat;
  double QTl = kNoValueFloat, QTlh = kNoValueFloat, QTho = kNoValueFloat, Qfh = kNoValueFloat, Qfhh = kNoValueFloat;
  double QHLc = kNoValueFloat, Qprad = kNoValueFloat, Qrad = kNoValueFloat, QRH = kNoValueFloat;
  double ChildFhBC = kNoValueFloat, ChildFhwe = kNoValueFloat, ChildFwe = kNoValueFloat;
  double Qhgadd = kNoValueFloat, Qhgaddh = kNoValueFloat, Qhginst = kNoValueFloat, Qhginsth = kNoValueFloat;
  double Reserved = kNoValueFloat;  // reset with the others, read by nothing
  double TiumH = kNoValueFloat, TiumC = kNoValueFloat;
  double CMH = kNoValueFloat, CMC = kNoValueFloat, TauEcerH = kNoValueFloat, TauEcerC = kNoValueFloat;
  double SumQHLcQHEAddQProc = kNoValueFloat;
  double SumVTiH = kNoValueFloat, SumVTiHHeated = kNoValueFloat, SumVTiHUnheated = kNoValueFloat;
  double SumVTiC = kNoValueFloat, SumVTiCCooled = kNoValueFloat, SumVTiCUncooled = kNoValueFloat;
  double SumVex = kNoValueFloat, SumEtaRecupEoVex = kNoValueFloat, SumEtaWGEoVex = kNoValueFloat,
         SumEtaRecirEoVex = kNoValueFloat;
  int32_t RadCount = kNoValueInt;

  // ---- results Clear keeps: mean temperatures and certificate values ----
  double TihmH = kNoValueFloat, TicmC = kNoValueFloat;
  double C_EtaRecupEo = kNoValueFloat, C_EtaWGEo = kNoValueFloat, C_EtaRecirEo = kNoValueFloat;
  double C_EtaRecupEoC = kNoValueFloat, C_EtaWGEoC = kNoValueFloat, C_EtaRecirEoC = kNoValueFloat;
  double HTbtr = kNoValueFloat;
  double FhVmech = 255.0, FVmech = 255.0, VhVmech = 255.0, VVmech = 255.0;
  double HtEcerH = kNoValueFloat, HvEcerH = kNoValueFloat, AEcerH = kNoValueFloat;
  double HtEcerC = kNoValueFloat, HvEcerC = kNoValueFloat, AEcerC = kNoValueFloat;

  // ---- stored inputs ----
  uint32_t EStamp = 0;
  double D_N50 = kNoValueFloat;
  std::string D_ForN50;
  double D_CmA = kNoValueFloat;
  int32_t D_Tight = kNoValueInt;
  bool HasHeatingItems = false, HasCoolingItems = false;
  double D_HeatingTime = kNoValueFloat;
  double D_HeatImpairmentdT = kNoValueFloat;
  int32_t D_QregType = kNoValueInt;
  double D_Z = kNoValueFloat;
  double D_Qint = kNoValueFloat;
  // The texts most parts leave blank: they live in a block made at the first
  // non-blank one, so that a part without them stays small.
  enum TPartText : uint8_t {
    ptForCmA,
    ptForHeatingTime,
    ptForHeatImpairmentdT,
    ptForZ,
    ptForQint,
    ptScheduleH,
    ptScheduleC,
    ptRemarks,
    ptLikeItem,
    kPartTexts
  };
  // A text; blank when none was given.
  const std::string& PartText(TPartText which) const { return texts_.Get(which); }
  void SetPartText(TPartText which, std::string text) { texts_.Set(which, std::move(text)); }
  const std::string& GetD_ForCmA() const { return PartText(ptForCmA); }
  const std::string& GetD_ForHeatingTime() const { return PartText(ptForHeatingTime); }
  const std::string& GetD_ForHeatImpairmentdT() const { return PartText(ptForHeatImpairmentdT); }
  const std::string& GetD_ForZ() const { return PartText(ptForZ); }
  const std::string& GetD_ForQint() const { return PartText(ptForQint); }
  void SetD_ForCmA(std::string text) { SetPartText(ptForCmA, std::move(text)); }
  void SetD_ForHeatingTime(std::string text) { SetPartText(ptForHeatingTime, std::move(text)); }
  void SetD_ForHeatImpairmentdT(std::string text) { SetPartText(ptForHeatImpairmentdT, std::move(text)); }
  void SetD_ForZ(std::string text) { SetPartText(ptForZ, std::move(text)); }
  void SetD_ForQint(std::string text) { SetPartText(ptForQint, std::move(text)); }

  // ---- inputs whose setters do more than store ----
  const std::string& GetD_ScheduleH() const { return PartText(ptScheduleH); }
  const std::string& GetD_ScheduleC() const { return PartText(ptScheduleC); }
  void SetD_ScheduleH(const std::string& text);
  void SetD_ScheduleC(const std::string& text);
  const std::string& GetRemarks() const { return PartText(ptRemarks); }
  void SetRemarks(const std::string& text);
  std::string GetD_LikeItemDisplaySymbol() const override { return PartText(ptLikeItem); }
  void SetD_LikeItemDisplaySymbol(const std::string& text) override;
  // The area and volume formula texts: a different text invalidates the
  // energy stamp. Whether each is typed is kept as a bit beside the values,
  // so the passes over the tree never scan the texts.
  enum TAreaText : uint8_t { kTextF, kTextFh, kTextV, kTextVh, kTextFc, kTextVc, kTextFc_use, kTextFh_use, kTextF_use };
  bool IsAreaTyped(TAreaText text) const { return (typedAreaTexts_ >> text) & 1u; }
  // The area text most parts fill stays in the part; the others live in a
  // block made at the first non-blank one.
  const std::string& AreaText(TAreaText which) const {
    if (which == kTextF) return areaTextF_;
    return moreAreaTexts_.Get(static_cast<size_t>(which - kTextFh));
  }
  const std::string& GetD_ForF() const { return AreaText(kTextF); }
  const std::string& GetD_ForFh() const { return AreaText(kTextFh); }
  const std::string& GetD_ForV() const { return AreaText(kTextV); }
  const std::string& GetD_ForVh() const { return AreaText(kTextVh); }
  const std::string& GetD_ForFc() const { return AreaText(kTextFc); }
  const std::string& GetD_ForVc() const { return AreaText(kTextVc); }
  const std::string& GetD_ForFc_use() const { return AreaText(kTextFc_use); }
  const std::string& GetD_ForFh_use() const { return AreaText(kTextFh_use); }
  const std::string& GetD_ForF_use() const { return AreaText(kTextF_use); }
  void SetD_ForF(const std::string& text) { SetAreaText(kTextF, text); }
  void SetD_ForFh(const std::string& text) { SetAreaText(kTextFh, text); }
  void SetD_ForV(const std::string& text) { SetAreaText(kTextV, text); }
  void SetD_ForVh(const std::string& text) { SetAreaText(kTextVh, text); }
  void SetD_ForFc(const std::string& text) { SetAreaText(kTextFc, text); }
  void SetD_ForVc(const std::string& text) { SetAreaText(kTextVc, text); }
  void SetD_ForFc_use(const std::string& text) { SetAreaText(kTextFc_use, text); }
  void SetD_ForFh_use(const std::string& text) { SetAreaText(kTextFh_use, text); }
  void SetD_ForF_use(const std::string& text) { SetAreaText(kTextF_use, text); }
  // The type bytes read back with 255 as the integer no value; the setters
  // store values outside 0..255 as 255.
  int32_t GetD_UseType() const { return ByteValueToInt(useType_); }
  int32_t GetD_ConstrType() const { return ByteValueToInt(constrType_); }
  int32_t GetD_HeatingType() const { return ByteValueToInt(heatingType_); }
  int32_t GetD_CoolingType() const { return ByteValueToInt(coolingType_); }
  int32_t GetD_HeatImpairment() const { return ByteValueToInt(heatImpairment_); }
  void SetD_UseType(int32_t value) { useType_ = IntValueToByte(value); }
  void SetD_ConstrType(int32_t value) { constrType_ = IntValueToByte(value); }
  void SetD_HeatImpairment(int32_t value) { heatImpairment_ = IntValueToByte(value); }
  // A different value notifies the room module.
  void SetD_HeatingType(int32_t value);
  void SetD_CoolingType(int32_t value);
  int32_t GetD_ZType() const { return ByteValueToInt(zType_); }
  // A different value drops a typed Z.
  void SetD_ZType(int32_t value);
  int32_t GetD_FrontShieldType() const { return ByteValueToInt(frontShieldType_); }
  void SetD_FrontShieldType(int32_t value) { frontShieldType_ = IntValueToByte(value); }
  int32_t GetD_QintSymbolCRC32() const { return qintCRC_; }
  // A different value drops a typed q_int.
  void SetD_QintSymbolCRC32(int32_t value);
  int32_t GetErrorLevel() const override { return ByteValueToInt(errorLevel_); }
  void SetErrorLevel(int32_t value) override { errorLevel_ = IntValueToByte(value); }

  // ---- tree ----
  // The level of the part's node when a tree list shows it (ERangeError from
  // 65536 on), else the stored level.
  int32_t GetTreeLevel() const override;
  void SetTreeLevel(int32_t value) override;
  // The nearest preceding part of a lower level; the building for a part
  // at level 0; none for the building itself.
  TCustomDatBuildPart* GetParentBuildPart();
  // The part itself when it is a floor, else the nearest floor above it.
  TCustomDatBuildPart* GetFloor();
  virtual bool IsFloor() const { return false; }
  virtual bool IsRoomGroup() const { return false; }
  virtual bool IsZone() const { return false; }
  virtual bool IsRoom() const { return false; }
  virtual bool IsBuilding() const { return false; }
  // Floor 0, zone 1, room group 2, room 3; 0 for any other part.
  int32_t GetStructureLevel() const override;
  // Cheap type tests for the passes over the tree, which meet every part:
  // the item as a build part (none for another item), the part with the
  // lazy child sums it is, the room interface it implements (none).
  static TCustomDatBuildPart* OfItem(TLinesItem* item) {
    if (!item || !item->ClassType().InheritsFrom(StaticClass())) return nullptr;
    return static_cast<TCustomDatBuildPart*>(item);
  }
  virtual TDatBuildPartWithEAndChildren* AsPartWithChildren() { return nullptr; }
  const IRoomContribution* RoomContribution() const { return Traits().Room; }
  // The answers of the type tests above and of IsFloor, IsZone and IsRoom,
  // asked once: a part keeps its class.
  const TTraits& Traits() const {
    if (!traitsKnown_) LearnTraits();
    return traits_;
  }
  // The part in the project's list of all build parts (not owned), set by the list.
  TBuildPartTree* Tree() const { return tree_; }
  int32_t TreePosition() const { return treePosition_; }
  void SetTree(TBuildPartTree* tree, int32_t position) {
    tree_ = tree;
    treePosition_ = position;
  }

  // ---- roll-up ----
  // What the lazy sums of the part above add for this part, asked once per
  // pass: its areas, volumes and temperatures as its getters answer them
  // (a heated room also gives TiHHeated, a cooled one TiCCooled; a part
  // with children gives its child sums and means instead). A part that
  // works out several of them from the same tests (a room: heated, cooled)
  // answers them together; the answers never differ from the getters'.
  struct TAreas {
    double F, Fh, Fh_use, F_use, Fc, Fc_use, V, Vh, Vc;
  };
  struct TRollUp {
    TAreas Areas;
    double TiH, TiC, TiHHeated, TiCCooled;
  };
  virtual TRollUp RollUp();
  // The areas and volumes from the getters.
  TAreas Areas() const;
  // Hands the areas and volumes to the parent part.
  void AddToParent();
  // The same into Parent (none: nothing), the step the list's one pass over
  // the tree takes with the parent it already knows.
  void AddToParentPart(TCustomDatBuildPart* parent) const;

  // ---- stamps ----
  bool IsEOutdated() const;
  void SetEStamp(bool invalidate);
  void UpdateEIfOutdated();
  void SetCalcState(bool reset) override;
  // Asks the record field to evaluate its formula for this part when the
  // part is outdated; false otherwise.
  bool RecalcFieldIfOutdated(TCustomQKField& field);
  void DataChanged() override;

  // ---- classification ----
  bool IsN50Default() const;
  bool IsCmADefault() const;
  bool IsTightDefault() const { return IsNoValueInt(D_Tight); }
  bool IsConstrTypeDefault() const { return constrType_ == kNoValueByte; }
  bool IsHeavyConstruction() const;

  // ---- effective values ----
  virtual double GetQhvcerH_kWh() const { return kNoValueFloat; }
  virtual double GetQvMechcerH_kWh() const { return kNoValueFloat; }
  virtual double GetAEcerH() const { return AEcerH; }
  virtual double GetHtEcerH() const { return HtEcerH; }
  virtual double GetHvEcerH() const { return HvEcerH; }
  virtual double GetTauEcerH() const { return TauEcerH; }
  virtual double GetAEcerC() const { return AEcerC; }
  virtual double GetHtEcerC() const { return HtEcerC; }
  virtual double GetHvEcerC() const { return HvEcerC; }
  virtual double GetTauEcerC() const { return TauEcerC; }
  virtual double GetQhvcerC_kWh() const { return kNoValueFloat; }
  virtual double GetQvMechcerC_kWh() const { return kNoValueFloat; }
  virtual bool GetIsLocalHSystem() const { return false; }
  virtual bool GetIsLocalCSystem() const { return false; }
  virtual int32_t GetBuildingType() const { return kNoValueInt; }
  virtual int32_t GetBuildingWTType() const { return kNoValueInt; }
  virtual double GetN50() const { return kNoValueFloat; }
  virtual double GetCmA() const { return kNoValueFloat; }
  virtual double GetC_CmAH() const;
  virtual int32_t GetTight() const { return kNoValueInt; }
  virtual int32_t GetUseType() const { return kNoValueInt; }
  virtual int32_t GetConstrType() const { return kNoValueInt; }
  virtual int32_t GetHeatingType() const { return kNoValueInt; }
  virtual double GetC_CmAC() const;
  virtual int32_t GetCoolingType() const { return kNoValueInt; }
  virtual int32_t GetHeatImpairment() const { return kNoValueInt; }
  virtual double GetHeatingTime() const { return kNoValueFloat; }
  virtual double GetHeatImpairmentdT() const { return kNoValueFloat; }
  virtual double GetFrh() const { return kNoValueFloat; }
  virtual int32_t GetQregType() const { return kNoValueInt; }
  virtual double GetQHN() const;
  virtual double GetQVHN() const { return GetQvMechcerH_kWh(); }
  virtual double GetQCN() const;
  virtual double GetF() const;
  virtual double GetAfforEP() const { return GetFh(); }
  virtual double GetFh() const;
  virtual double GetFc() const;
  virtual double GetVc() const;
  virtual double GetVuc() const;
  virtual double GetV() const;
  virtual double GetVh() const;
  virtual double GetHTbtr() const;
  virtual double GetQhgadd() const;
  virtual double GetTiH() const;
  virtual double GetTiEcerH0() const { return GetTiH(); }
  virtual double GetTiEcerH() const;
  virtual double GetTiEoH0() const { return GetTiH(); }
  virtual double GetTiEoH() const;
  virtual double GetTiC() const;
  virtual double GetTiEcerC() const { return GetTiC(); }
  virtual double GetTiEoC() const { return GetTiC(); }
  virtual double GetQHL() const;
  virtual double GetQHLc() const;
  virtual double GetQHEAddQProc() const;
  virtual double GetQHEAddQ() const;
  virtual bool HasOwnVentSystem() const { return true; }
  // Which of a room's load values a parent adds up (room groups answer false).
  virtual bool SumsRoomValuesForBuilding() const { return true; }
  virtual double GetFhBC() const { return ChildFhBC; }
  virtual double GetFhwe() const { return ChildFhwe; }
  virtual double GetFwe() const { return ChildFwe; }
  virtual double GetQHGAf_H() const { return kNoValueFloat; }
  virtual double GetQHGAf_C() const { return kNoValueFloat; }
  virtual void RecalcVentSystem();
  // The steps of the monthly energy calculation the calculation run calls
  // for every part; the energy-bearing parts and the rooms fill them.
  virtual void PrepareEnergyMonth() {}
  virtual void CalcSeasonalEnergyMonth() {}
  virtual void CalcHeatingMonth() {}
  virtual void CollectHeatingMonth() {}
  virtual void SumHeatingYear() {}
  virtual void CalcCertificate() {}
  virtual void CalcCoolingMonth() {}
  virtual void CollectCoolingMonth() {}
  virtual void CalcMonthFractions(bool /*heating*/, bool /*cooling*/) {}
  virtual void SumCoolingYear() {}
  virtual void CalcHeatGains() {}
  virtual void CalcL(bool /*heating*/, bool /*cooling*/) {}
  // Marks the energy roll-up current; parts with children first sum them.
  virtual void RecalcEnergy();
  virtual TCustomDatBuildPart* GetParentZone() { return nullptr; }
  // The part's own certificate object; the building's for parts that own none.
  virtual TCustom0DatECer* GetECer();
  // The certificate parent's object (see IECerOwnerPart::ECerParent).
  virtual TCustom0DatECer* GetParentECer() { return nullptr; }

  // ---- what the certificate object asks of its owner ----
  TECerOwnerKind ECerOwnerKind() const override;
  TCustom0DatECer* ECerParent() const override { return const_cast<TCustomDatBuildPart*>(this)->GetParentECer(); }
  double ECerFh() const override { return GetFh(); }
  double ECerF_use() const override { return GetF_use(); }
  double ECerFh_use() const override { return GetFh_use(); }
  double ECerFc_use() const override { return GetFc_use(); }
  double ECerAfforEP() const override { return GetAfforEP(); }
  double ECerFhVmech() const override { return FhVmech; }
  double ECerVhVmech() const override { return VhVmech; }
  double ECerQHN() const override { return GetQHN(); }
  double ECerQCN() const override { return GetQCN(); }
  double ECerQVHN() const override { return GetQVHN(); }
  double ECerL_SToolsH() const override;
  double ECerL_SToolsC() const override;
  std::string ECerSymbol() const override { return GetSymbol(); }
  std::string ECerDescription() const override { return GetDescription(); }
  bool ECerIsEnergyBearing() const override;
  int32_t ECerRoomGroupNo() const override;
  int32_t ECerFlatsNo() const override;
  int32_t ECerNFloor() const override;
  int32_t ECerNRoomGroup() const override;
  std::vector<TCustom0DatECer*> ECerChildren() const override;
  double ECerResidents() const override;
  double ECerBuildingA() const override { return kNoValueFloat; }
  double ECerBuildingVe() const override { return kNoValueFloat; }
  double ECerBuildingAVe() const override { return kNoValueFloat; }
  double ECerBuildingAwe() const override { return kNoValueFloat; }
  virtual TDatHeatGainsContainer* GetParentHeatGainsContainer() { return nullptr; }
  virtual TDatHeatGainsContainer* GetHeatGainsContainer();
  virtual TDatHeatGains* GetHeatGains(int32_t index);
  // A room group's flows of its residents and flats; none for other parts.
  virtual TGroupGains GetGroupGains() const { return {}; }
  virtual void HeatingTypeChanged();
  virtual void CoolingTypeChanged();

  // Effective values with fall-backs to the parent.
  // Asked for every part on every pass over the tree: inline.
  double GetFh_use() const { return Fh_useOf(GetFh()); }
  double GetF_use() const { return F_useOf(GetFh_use()); }
  double GetFc_use() const { return Fc_useOf(GetFc()); }
  // The same from the heated area, the used heated area and the cooled
  // area the caller already holds.
  double Fh_useOf(double fh) const {
    if (IsAreaTyped(kTextFh_use)) return D_Fh_use;
    return IsNoValueFloat(ChildFh_use) ? fh : ChildFh_use;
  }
  double F_useOf(double fh_use) const {
    if (IsAreaTyped(kTextF_use)) return D_F_use;
    return IsNoValueFloat(ChildF_use) ? fh_use : ChildF_use;
  }
  double Fc_useOf(double fc) const { return IsAreaTyped(kTextFc_use) ? D_Fc_use : fc; }
  double GetFuh() const;
  double GetFuc() const;
  double GetVuh() const;
  std::string GetScheduleH() const;
  std::string GetScheduleC() const;
  int32_t GetZType() const;
  double GetZ() const;
  int32_t GetFrontShieldType() const;
  double GetFrontShield_F() const { return GetFrontShieldType() == 1 ? 20 : 15; }
  int32_t GetQintSymbolCRC32() const;
  double GetQint() const;
  bool GetIsCoolingForEcer() const;
  double GetQHL_F() const;
  double GetQHL_V() const;
  double GetQHL_Fh() const;
  double GetQHL_Vh() const;
  double GetQHLFromRoomsDivide() const;
  double GetQhgAll() const;
  double GetQhgAllh() const;
  // The cached results read after bringing the part up to date.
  double GetQ() const;
  double GetQT() const;
  double GetQTl() const;
  double GetQTho() const;
  double GetQfh() const;
  double GetQhginst() const;
  double GetQRH() const;
  double GetQprad() const;
  double GetQrad() const;
  double GetQdefrad() const;
  double GetQallHE() const;
  double GetQdef() const;

  // ---- life cycle ----
  // The computed values to no value (TiH, TiC, the C_Eta values and the
  // other certificate values keep theirs).
  virtual void Clear();
  virtual void ClearCalcValues();
  // The part's own recalculation after Clear; derived parts extend it.
  virtual void Recalc() {}
  TDatVentSystem* GetVentSystem() const { return ventSystem_.get(); }
  void SetVentSystem(std::unique_ptr<TDatVentSystem> system);

  // ---- what the ventilation system asks of its part (build_part_vent.cpp) ----
  TDatVentSystem* VentParentSystem() const override;
  double VentF() const override;
  double VentV() const override;
  double VentVh() const override;
  bool VentIsRoom() const override;
  bool VentIsRoomGroup() const override;
  bool VentIsHeated() const override;
  bool VentIsCooled() const override;
  bool VentSumsRoomValuesForBuilding() const override;
  void VentChildRoomSystems(std::vector<TDatVentSystem*>& systems) override;
  void VentRecalcRoom() override;
  void VentResetChildSums() override;
  void VentAddMechanical(const IVentOwner& room) override;
  void VentAddChildV(double v) override;
  void VentAddChildVhVc(const IVentOwner& room) override;
  TDatVentSystem* VentOwnSystem() const override { return GetVentSystem(); }
  void VentReplaceSystem(std::unique_ptr<TDatVentSystem> system) override;

  // ---- streams ----
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // The part's record in the results file; it is the part's results form,
  // so every part written into the results file writes its whole record.
  virtual void StoreResults(TObjectStream& s) const;
  void StoreExt(TObjectStream& s) const override { StoreResults(s); }
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The remarks the results record carries (the part's own remarks here).
  virtual std::string ResultsRemarks() const { return GetRemarks(); }
  // The current answer of a cached value: the part brought up to date first.
  double Current(double TCustomDatBuildPart::*member) const;
  void UpdateIfOutdated() const;
  // A gain of the rooms' use kept by the ventilation system, under PN-B-03406
  // only.
  double UseGains(double TDatVentSystem::*member) const;
  TCustomDatBuildPart* Parent() const { return const_cast<TCustomDatBuildPart*>(this)->GetParentBuildPart(); }

 private:
  void SetAreaText(TAreaText which, const std::string& value);
  // The text and its bit, without touching the stamp (reading, copying).
  void StoreAreaText(TAreaText which, std::string value);

  TTextBlock<kPartTexts> texts_;
  std::string areaTextF_;
  TTextBlock<kTextF_use> moreAreaTexts_;
  uint8_t useType_ = kNoValueByte, constrType_ = kNoValueByte, heatingType_ = kNoValueByte,
          coolingType_ = kNoValueByte, heatImpairment_ = kNoValueByte, errorLevel_ = kNoValueByte;
  uint8_t zType_ = kNoValueByte, frontShieldType_ = kNoValueByte;
  int32_t qintCRC_ = kNoValueInt;
  uint16_t treeLevel_ = 0;
  std::unique_ptr<TDatVentSystem> ventSystem_;
  TBuildPartTree* tree_ = nullptr;  // not owned
  int32_t treePosition_ = -1;
  void LearnTraits() const;
};

// The base of the build parts that are not rooms: visible, with its own
// ventilation system when it has one.
class TDatBuildPart : public TCustomDatBuildPart {
  HQZ_CLASS(TDatBuildPart)
 public:
  TDatBuildPart();
};

}  // namespace hqz
