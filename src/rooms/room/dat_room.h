#pragma once
// The room: the leaf of the building tree. It holds its own inputs, owns its
// companions (component entries, thermal bridges, air items, shares of its
// load given to other rooms, emitters, its ventilation system, certificate
// object and internal heat gains) and the cached values of its design heat
// load. Most inputs may be left empty: the effective getters fall back to
// the room type, the room group or zone, the floor and the global building
// data (room_effective.cpp). The project-file records of every version and
// the results record are in room_streams.cpp.
//
// Ownership: the five owning lists are collections of the room. The list of
// shares of other rooms that point here is a list of references; a share
// that goes away leaves it (divide_to.h), and a room that goes lets those
// shares go first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/collections/object_collection.h"
#include "core/objects/lines_item.h"
#include "core/text/text_block.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/room_floor.h"
#include "rooms/placed/thermal_bridge_data.h"
#include "rooms/room/bc_item_room.h"

namespace hqz {

class TCatScheduleItem;
class TCustomDatE;
class TDatBCWTError;
class TDatRoom;
class TDatRoomECer;
class TDatBCItem_InRoom;
class TDatRoomVentSystem;
class TDatThermalBridge;

// What the room asks of the rooms module, which installs the answers while
// it exists. Without the module: no room types, no current floor, nothing
// dangling, no room or build part is found by symbol.
struct TRoomModuleHooks {
  // The room types of the module's table: whether a type exists, one of
  // its values in the table's order (0 TiH, 1 TiC, 2 Nvmin, 3 VeminShare,
  // 4 Vex, 5 NvminOld), its caption, the type of a
  // caption (no value when none), and the first type from the second on
  // whose upper-case caption the upper-case text holds (no value when none).
  std::function<bool(int32_t type)> RoomTypeExists;
  std::function<double(int32_t type, int32_t value)> RoomTypeValue;
  std::function<std::string(int32_t type)> RoomTypeCaption;
  std::function<int32_t(const std::string& caption)> RoomTypeOfCaption;
  std::function<int32_t(const std::string& text)> RoomTypeInText;
  // The floor being edited, for rooms placed on it (not owned).
  std::function<const IRoomFloor*()> CurrentFloor;
  // The room shown in the room editor (none when none is shown): the
  // component order of another room leaves that room's order alone.
  std::function<const TStreamableObject*()> EditedRoom;
  // The room adopts the dangling neighbour components and shares that name
  // it (the module's lists).
  std::function<void(TDatRoom& room)> AdoptDangling;
  // A share of another room lost its receiving room and waits for one.
  std::function<void(TStreamableObject& share)> AddDanglingShare;
  // The build part of the same data with this display symbol; none when unknown.
  std::function<TCustomDatBuildPart*(const std::string& displaySymbol)> FindBuildPart;
  // A unique new symbol of the module.
  std::function<std::string()> UniqueSymbol;
  // The room editor shows this room: its emitter table is refreshed.
  std::function<void(TDatRoom& room)> RefreshEmitterTable;
  // The room module's record formulas for the room (the room editor's data
  // record and the ventilation-balance record).
  std::function<void(TDatRoom& room)> RecalcRecordFormulas;
  // The certificate option PF_CalcQCAll and PF_CalcScheduleHIfNoCooling.
  std::function<bool()> CalcQCAll;
  std::function<bool()> CalcScheduleHIfNoCooling;
  // The set-back pass of the certificate balance is running.
  bool SetBackPass = false;
  // The design external temperature of the heat load.
  std::function<double()> DesignTe;
  // The ground perimeter and area of the component module (PF_P, PF_A).
  std::function<double()> ModuleP;
  std::function<double()> ModuleA;
  // The module's computation of a group of unheated rooms that border each
  // other: its group list (not owned), whether it is computing one, and the
  // computation of the listed rooms together. None without the module.
  std::vector<TDatRoom*>* UnheatedGroup = nullptr;
  std::function<bool()> ComputingUnheatedGroup;
  std::function<void()> ComputeUnheatedGroup;
  // The room keeps its H sums instead of computing them (the module's flag).
  std::function<bool()> UseStoredHSums;
  // An unheated room computed its cooling balance: the module notes it.
  std::function<void()> CoolingBalanceComputed;
};

TRoomModuleHooks& RoomModuleHooks();
void ResetRoomModuleHooks();

// The jump from a diagnostic item of a room to its cause: the room window
// implements it (none until it exists).
class IRoomErrorFocus {
 public:
  virtual ~IRoomErrorFocus() = default;
  // Opens the room editor on the room; false when it cannot.
  virtual bool OpenRoom(TDatRoom& room) = 0;
  // The certificate object's own jump (places 138, 139, 280..284).
  virtual bool FocusCertificate(TDatRoom& room, TStreamableObject& errorItem) = 0;
  // A table of the room (place 195, 196, 200, 205 or 210) selects the row
  // and column of the item.
  virtual bool FocusTable(uint16_t place, int32_t row, int32_t fieldId) = 0;
  // The field of the room data record, else of the ventilation-balance record.
  virtual bool FocusField(int32_t fieldId) = 0;
};

// What the room's checks ask of the rooms module and of the windows, which
// install the answers while they exist. Without them: not pasting, the
// editor's records are left alone, the record checks pass, no jump, no
// list window.
struct TRoomCheckHooks {
  std::function<bool()> PasteState;
  // Before a check: the editor's records suspended, the data record linked
  // to the room and, for a data check (PrepareFields), the editor's fields
  // prepared for it (the result check reads none of them). After it (also
  // when the check raises): the records resumed and the editor restored.
  std::function<void(TDatRoom& room, bool prepareFields)> BeginCheck;
  std::function<void(TDatRoom& room)> EndCheck;
  // The values of the room data record (for the room) and of the
  // ventilation-balance record (for its system), place 190; true when both pass.
  std::function<bool(TDatRoom& room)> CheckRecords;
  // The global id of a field of the room data record; 0 when unknown.
  std::function<int32_t(const char* name)> FieldId;
  // The caption of the SelectRad field.
  std::function<std::string()> SelectRadCaption;
  // The energy-need options: the balance after EN ISO 13790 and the
  // variant of natural ventilation.
  std::function<bool()> EnergyByISO13790;
  std::function<int32_t()> NaturalVentVariant;
  IRoomErrorFocus* Focus = nullptr;  // not owned
  // The list window of the WT2008 failures of a room, shown modally.
  std::function<void(TDatRoom& room, const std::vector<TDatBCWTError*>& failures)> ShowWTErrors;
};

TRoomCheckHooks& RoomCheckHooks();
void ResetRoomCheckHooks();

class TDatRoom : public TCustomDatBuildPart, public IComponentRoom, public IRoomContribution, public IBridgeOwnerRoom {
  HQZ_CLASS(TDatRoom)
 public:
  static constexpr uint32_t kClassId = 0x0400025D;
  static constexpr int32_t kClassKind = 605;
  static constexpr int32_t kItemType = 3;
  static constexpr int32_t kTreeLevel = 3;
  // Bits of the flag word.
  static constexpr int32_t kSelectRad = 1, kKnownQ = 2, kHasPG = 4, kHasLoadShares = 8,
                           kNoTBDetailedAutoGenerate = 16;
  static constexpr double kCoolingTiDefault = 26;
  static constexpr double kDefaultTau = 50;

  static void Publish(TPropertyTable& t);

  TDatRoom();
  ~TDatRoom() override;
  // Rooms are made and freed by the thousand with a project: they live in
  // their block pool (block_pool.h). A derived class of another size takes
  // the general allocator.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  bool IsRoom() const override { return true; }
  bool HasOwnVentSystem() const override { return true; }

  // ---- stored inputs ----
  int32_t RoomType = kNoValueInt;
  const std::string& GetD_RoomTypeStr() const { return roomTypeStr_; }
  // Trimmed; a different text clears the room's temperatures and the
  // ventilation minimums, so that the type's defaults apply; a caption of
  // the room-type list becomes that type.
  void SetD_RoomTypeStr(const std::string& text);
  std::string GetRoomTypeStr() const;
  double D_FloorLevel = kNoValueFloat;
  double D_Hs = kNoValueFloat;
  std::string D_ForHs;
  double D_A = kNoValueFloat;
  double D_P = kNoValueFloat;
  double D_Qhgadd = kNoValueFloat;
  double D_TiH = kNoValueFloat;
  std::string D_ForTiH;
  double D_TiC = kNoValueFloat;
  // The formula texts most rooms leave blank, numbered in their stored
  // order; they live in a block made at the first non-blank one, so that a
  // room without them stays small. The room's own pair of the heating-up
  // time and of the set-back drop are among them (the base keeps its own).
  enum TRoomText : uint8_t {
    rtFloorLevel,
    rtP,
    rtA,
    rtQhgadd,
    rtHeatingTime,
    rtHeatImpairmentdT,
    rtRadTVIncFProc,
    rtQHEAddQProc,
    rtQHEAddQ,
    rtTiC,
    kRoomTexts
  };
  // A text; blank when none was typed.
  const std::string& RoomText(TRoomText which) const { return texts_.Get(which); }
  void SetRoomText(TRoomText which, std::string text) { texts_.Set(which, std::move(text)); }
  const std::string& GetD_ForFloorLevel() const { return RoomText(rtFloorLevel); }
  const std::string& GetD_ForP() const { return RoomText(rtP); }
  const std::string& GetD_ForA() const { return RoomText(rtA); }
  const std::string& GetD_ForQhgadd() const { return RoomText(rtQhgadd); }
  const std::string& GetRoomForHeatingTime() const { return RoomText(rtHeatingTime); }
  const std::string& GetRoomForHeatImpairmentdT() const { return RoomText(rtHeatImpairmentdT); }
  const std::string& GetD_ForRadTVIncFProc() const { return RoomText(rtRadTVIncFProc); }
  const std::string& GetD_ForQHEAddQProc() const { return RoomText(rtQHEAddQProc); }
  const std::string& GetD_ForQHEAddQ() const { return RoomText(rtQHEAddQ); }
  const std::string& GetD_ForTiC() const { return RoomText(rtTiC); }
  void SetD_ForFloorLevel(std::string text) { SetRoomText(rtFloorLevel, std::move(text)); }
  void SetD_ForP(std::string text) { SetRoomText(rtP, std::move(text)); }
  void SetD_ForA(std::string text) { SetRoomText(rtA, std::move(text)); }
  void SetD_ForQhgadd(std::string text) { SetRoomText(rtQhgadd, std::move(text)); }
  void SetRoomForHeatingTime(std::string text) { SetRoomText(rtHeatingTime, std::move(text)); }
  void SetRoomForHeatImpairmentdT(std::string text) { SetRoomText(rtHeatImpairmentdT, std::move(text)); }
  void SetD_ForRadTVIncFProc(std::string text) { SetRoomText(rtRadTVIncFProc, std::move(text)); }
  void SetD_ForQHEAddQProc(std::string text) { SetRoomText(rtQHEAddQProc, std::move(text)); }
  void SetD_ForQHEAddQ(std::string text) { SetRoomText(rtQHEAddQ, std::move(text)); }
  void SetD_ForTiC(std::string text) { SetRoomText(rtTiC, std::move(text)); }
  // The texts most rooms fill stay in the room.
  const std::string& GetD_ForHs() const { return D_ForHs; }
  const std::string& GetD_ForTiH() const { return D_ForTiH; }
  void SetD_Hs(double value) { D_Hs = value; }
  void SetD_ForHs(std::string text) { D_ForHs = std::move(text); }
  void SetD_ForTiH(std::string text) { D_ForTiH = std::move(text); }
  void SetD_RadTVIncF(int32_t value) { D_RadTVIncF = value; }
  void SetD_RadTVIncFProc(double value) { D_RadTVIncFProc = value; }
  int32_t GetD_Storey() const { return ByteValueToInt(storey_); }
  void SetD_Storey(int32_t value) { storey_ = IntValueToByte(value); }
  int32_t D_RadTVIncF = kNoValueInt;
  double D_RadTVIncFProc = kNoValueFloat;
  double D_QHEAddQProc = kNoValueFloat;
  double D_QHEAddQ = kNoValueFloat;
  std::array<uint8_t, 5> ReservedBytes{255, 255, 255, 255, 255};
  // The room's own flag word (stored), apart from the object's Flags.
  int32_t RoomFlags = kSelectRad;
  // The temperatures of an unheated room from its balance (heating) and of
  // an uncooled one (cooling).
  double BalanceTiH = kNoValueFloat, BalanceTiC = kNoValueFloat;

  // ---- results of the heat load ----
  double d1 = kNoValueFloat, d2 = kNoValueFloat;
  double HTSum = kNoValueFloat, HTEoSumNoGround = kNoValueFloat, HTEcerSumNoGround = kNoValueFloat,
         HTEcerSum = kNoValueFloat;
  double QTfh = kNoValueFloat;
  double QTfhForBuilding = kNoValueFloat, QForBuilding = kNoValueFloat, QfhForBuilding = kNoValueFloat,
         QHLForBuilding = kNoValueFloat;
  double LastTiH = kNoValueFloat, LastHs = kNoValueFloat, LastQHLForShare = kNoValueFloat,
         LastQHLForShareCalc = kNoValueFloat;
  // The geometry pass's results for the ground heat transfer.
  std::array<bool, 2> GroundFlags{};
  std::array<double, 12> GroundValues{};
  // Set by the data check when the room's emitters are to be selected.
  bool EmitterSelection = false;
  // The display symbol before a paste, kept for re-linking.
  std::string OldDisplaySymbol;
  // The reheat state of the last GetFrh (0, 3 or the table's status).
  mutable int32_t FrhState = 0;

  // ---- companions ----
  TObjectCollection& Components() { return components_; }
  TObjectCollection& Bridges() { return bridges_; }
  TObjectCollection& AirItems() { return airItems_; }
  TObjectCollection& Shares() { return shares_; }
  TObjectCollection& Emitters() { return emitters_; }
  const TObjectCollection& Components() const { return components_; }
  const TObjectCollection& Bridges() const { return bridges_; }
  const TObjectCollection& AirItems() const { return airItems_; }
  const TObjectCollection& Shares() const { return shares_; }
  const TObjectCollection& Emitters() const { return emitters_; }
  // The shares of other rooms that point here (not owned).
  TItemRefs& IncomingShares() { return incoming_; }
  TDatRoomECer* ECer() const { return &ecer_; }
  TDatHeatGains* HeatGains() const { return &heatGains_; }
  TDatRoomVentSystem* GetRoomVentSystem() const;
  TCustom0DatECer* GetECer() override;
  TCustom0DatECer* GetParentECer() override;
  // The monthly result rows: the seasonal demand, the certificate's heating
  // and cooling balance (13 rows and 20 component-group lines each).
  TCustomDatE* Eo() const { return &eo_; }
  TCustomDatE* EcerH() const { return &ecerH_; }
  TCustomDatE* EcerC() const { return &ecerC_; }
  TCatScheduleItem* HeatingSchedule() const { return scheduleH_; }
  TCatScheduleItem* CoolingSchedule() const { return scheduleC_; }

  // ---- flags ----
  bool GetSelectRad() const;
  void SetSelectRad(bool on);
  bool GetKnownQ() const { return (RoomFlags & kKnownQ) != 0; }
  void SetKnownQ(bool on) { SetFlagBit(kKnownQ, on); }
  bool GetHasPG() const { return (RoomFlags & kHasPG) != 0; }
  void SetHasPG(bool on) { SetFlagBit(kHasPG, on); }
  bool GetHasLoadShares() const { return (RoomFlags & kHasLoadShares) != 0; }
  void SetHasLoadShares(bool on) { SetFlagBit(kHasLoadShares, on); }
  bool GetNoTBDetailedAutoGenerate() const { return (RoomFlags & kNoTBDetailedAutoGenerate) != 0; }
  void SetNoTBDetailedAutoGenerate(bool on) { SetFlagBit(kNoTBDetailedAutoGenerate, on); }

  // ---- room type ----
  // The room type is one of the module's table.
  bool FindRoomType() const;

  // ---- effective values ----
  double GetTiH() const override;
  double GetTiC() const override;
  double GetTiEoH0() const override { return GetTiH(); }
  double GetTiEoH() const override;
  double GetTiEoC() const override { return GetTiC(); }
  double GetTiEcerH0() const override;
  double GetTiEcerH() const override;
  double GetTiEcerC() const override;
  double GetTauEcerH() const override;
  double GetTauEcerC() const override;
  double GetF() const override;
  double GetV() const override;
  double GetFh() const override;
  double GetVh() const override;
  double GetFc() const override;
  double GetVc() const override;
  // The same areas, volumes and temperatures for the passes over the tree,
  // the heated and cooled tests made once for all of them.
  TRollUp RollUp() override;
  double GetHs() const;
  double GetHK() const;
  double GetFloorLevel() const;
  int32_t GetStorey() const;
  int32_t GetUseType() const override;
  int32_t GetConstrType() const override;
  int32_t GetHeatingType() const override;
  int32_t GetCoolingType() const override;
  int32_t GetHeatImpairment() const override;
  double GetHeatingTime() const override;
  double GetHeatImpairmentdT() const override;
  int32_t GetTight() const override;
  double GetN50() const override;
  double GetCmA() const override;
  double GetC_CmAH() const override { return GetCmA(); }
  double GetC_CmAC() const override { return GetCmA(); }
  int32_t GetBuildingType() const override;
  int32_t GetBuildingWTType() const override;
  int32_t GetQregType() const override;
  double GetQHGAf_H() const override;
  double GetQHGAf_C() const override;
  double GetQhgadd() const override;
  int32_t GetRadTVIncF() const;
  double GetRadTVIncFProc() const;
  bool IsRadTVIncF() const;
  double GetQHEAddQProc() const override;
  double GetQHEAddQ() const override;
  double GetD_P() const;
  double GetD_A() const;
  double GetP() const;
  double GetA() const;
  double GetPReal() const { return D_P; }
  double GetAReal() const { return D_A; }
  double GetFrh() const override;
  double GetTGrad() const;
  double GetFhcor() const;
  // The height correction of a heating type for a room of height Hs (1 without either).
  static double FhcorOf(int32_t heatingType, double hs);
  double GetFhcorAbs() const;
  double GetQhgOldPerm3() const;
  double GetHTbtr() const override;

  // ---- heated, cooled, storey ----
  bool IsHeatedPart() const;
  bool IsCooledPart() const;
  bool IsCooledForEcer() const;
  bool IsResidentialBuilding() const;
  double GetFloorAboveGround() const;
  bool IsInBasement() const;
  bool IsOnUpperStorey() const;
  bool IsOnGroundFloor() const;
  double GetZG() const;
  double GetZGW() const;
  double GetFloorLevelOnCurrentFloor() const;
  double GetHsOnCurrentFloor() const;
  double GetHKOnCurrentFloor() const;

  // ---- set-back reductions of the certificate balance (cached) ----
  double GetHeatingSetBackReduction() const;
  double GetCoolingSetBackReduction() const;

  // ---- cached heat-load values ----
  // The load before shares as the last heat-load pass left it: reading it
  // must not start a pass, since the shares are read inside one.
  double GetQHLForShareCalc() const { return QHL; }
  double GetQHLForShare() const;
  double GetQTfh() const;
  double GetQTfhForBuilding() const;
  double GetQForBuilding() const;
  double GetQfhForBuilding() const;
  double GetQHLForBuilding() const;
  double GetQHLc() const override;
  double Getd1() const;
  double Getd2() const;
  double GetHTSum() const;
  double GetHTEoSumNoGround() const;
  double GetHTEcerSumNoGround() const;
  double GetHTEcerSum() const;

  // ---- ventilation values of the room's system ----
  // The user's system type and the type shown are the system's; its air
  // balance results are read after bringing the room up to date. None
  // without a system.
  int32_t GetD_Vtype() const;
  void SetD_Vtype(int32_t value);
  int32_t GetVtypeVisible() const;
  double GetHVbtr() const;
  double GetNv() const;
  double GetTv() const;
  double GetVv() const;
  double GetQv() const;

  // ---- global thermal-bridge options ----
  bool RoofCutsInsulation() const;
  bool WallsCutInsulation() const;
  bool CeilingsCutInsulation() const;
  bool ExternalCeilingsCutInsulation() const;
  bool GroundFloorsCutGroundWallInsulation() const;
  bool BasementFloorsCutGroundWallInsulation() const;
  bool CeilingsCutGroundWallInsulation() const;
  bool WallsCutGroundWallInsulation() const;
  bool CornersCutInsulation() const;
  bool GroundCornersCutInsulation() const;

  // ---- the tree ----
  std::string FloorDisplaySymbol() const;
  std::string BuildingZoneDisplaySymbol() const;
  std::string RoomGroupDisplaySymbol() const;
  TCustomDatBuildPart* GetParentRoomGroup() const;
  TCustomDatBuildPart* FindBuildingZone() const;
  TCustomDatBuildPart* GetParentZone() override { return FindBuildingZone(); }
  std::string GetProdDescription() const;
  // The image of the room in lists.
  int32_t ListIcon() const;

  // ---- design heat load (room_heat_load.cpp) ----
  // The rounds of an unheated room's balance are capped: a balance that has
  // not settled after them keeps its last value and gives warning 2284.
  static constexpr int32_t kMaxBalanceRounds = 50;
  static constexpr double kBalanceSettled = 0.05;
  // The whole recalculation: every cached result of the room at once.
  void Recalc() override;
  void CalcHTSums();
  // The temperature of an unheated room from its balance, heating and
  // cooling. Within the energy pass's month (BuildPartGlobals().InMonthLoop;
  // the certificate's while the energy module's CertificatePass is set) the
  // heating balance takes the components' seasonal or certificate U, leaves
  // the ground components to the ground's month and keeps the certificate's
  // HTEcerSum.
  void CalcUnheatedTiH();
  void CalcUnheatedTiC();
  void DistributeShares();
  void CalcTotals();
  // The windows and doors the geometry pass counts; the recalculation
  // hands the count to the ventilation system, which keeps it.
  int32_t WindowAndDorCount = 0;
  // The last balance of the unheated room settled within the cap.
  bool BalanceSettled = true;
  // ---- geometry pass (room_geometry.cpp) ----
  enum : int32_t { kGroundIsBasement = 0, kGroundIsSlab = 1 };
  // The places of the ground parameters in GroundValues.
  enum : int32_t {
    kGroundFloorR, kGroundFloorD, kGroundWallR, kGroundWallD, kGroundWallRL, kGroundBasementDepth,
    kGroundHorizL, kGroundHorizD, kGroundHorizLambda, kGroundVertL, kGroundVertD, kGroundVertLambda,
    kGroundValueCount
  };
  void CalcRoomGeometry();
  // One junction of the entry with another (none): the dimension
  // corrections, then the simplified count or the detailed bridge in the
  // entry's slot (0 start, 1 end, 2 top, 3 bottom, 4 opening).
  void AddAutoThermalBridge(TDatBCItem_InRoom& entry, TDatBCItem_InRoom* other, int32_t bridgeTyp, double length,
                            int32_t slot, int32_t count, bool half);
  // The area corrections of the pass, per entry (index in the list).
  std::vector<double> FcorAdd;
  // The geometry pass met a neighbour that is unheated.
  bool BordersUnheated = false;
  // ---- monthly ground heat transfer (room_ground_month.cpp) ----
  // The edge insulation of the room's floors: none, horizontal only,
  // vertical only, or both, the horizontal one counting when its length
  // times its R is at least the vertical one's.
  enum : int32_t {
    kGroundEdgeNone = 0, kGroundEdgeHorizontal = 1, kGroundEdgeVertical = 2, kGroundEdgeBothHorizontal = 4,
    kGroundEdgeBothVertical = 5
  };
  // The room's heat transfer to the ground in the month the run is in
  // (EN ISO 13370): the steady coefficient Hg [W/K] (of a heated basement,
  // its walls'), the month's heat [J], of it the basement floor's and the
  // basement walls' and the floor on the ground's. All have no value for a
  // room neither on the ground nor in a basement, or without the floor's
  // characteristic dimension; the heats without the month's climate.
  struct TGroundMonth {
    double Hg = kNoValueFloat, Q = kNoValueFloat, Qfloor = kNoValueFloat, Qwall = kNoValueFloat,
           QSlab = kNoValueFloat;
  };
  // At the internal temperature Ti and the month's outdoor temperature for
  // heating; the certificate's at TiEcerH, and at TiEcerC with the month's
  // outdoor temperature for cooling.
  TGroundMonth CalcGroundMonth(double ti) const;
  TGroundMonth CalcGroundMonthEcer() const;
  TGroundMonth CalcGroundMonthEcerC() const;
  // The room brought up to date first.
  int32_t GroundEdgeState() const;
  // B' = A / (P / 2) of the floor, the component module's area and perimeter
  // standing in for the room's where those are not above 0.01; no value
  // when either is still missing.
  double GroundCharacteristicDimension() const;
  // ---- neighbours (room_neighbours.cpp) ----
  // What counts as a move for the rooms around: of the temperature (K), the
  // storey height (m), a component's area (m2), a share's percentage.
  static constexpr double kNeighbourTiMoved = 0.01, kNeighbourHsMoved = 0.001, kNeighbourAreaMoved = 0.001,
                          kSharePercentMoved = 0.01;
  // The rooms on the other side of the components (not locked) are marked
  // outdated when the temperature or storey height moved, or the
  // component's area; the rooms the shares go to, when the shares or the
  // load moved and the share's load moved by more than 0.1 W.
  void NotifyNeighbourRooms();
  // The close of a recalculation: the neighbours told when the editor shows
  // this room outside a run, then what the next close compares remembered.
  void CloseRecalcForNeighbours();
  // The load of each of the room's shares, remembered when QHLc is computed.
  void RememberShareLoads();
  // After a distribution: SharesChanged when a share's percentage moved by
  // more than 0.01, whose receiving room is then marked outdated.
  void NoteShareMoves();
  // Remembered per component (index in the list) and per share.
  std::vector<double> LastFcAxis, LastShareQHLc, LastSharePercent;
  bool SharesChanged = false;
  // ---- ventilation step (room_vent_step.cpp) ----
  // The room's system recalculated; a room on its flat's central
  // mechanical system recomputes its infiltration, and the flat balances
  // again when the infiltration moved by more than kVinfMoved (m3/h) or
  // the flat's system is outdated, unless the flat is balancing already.
  static constexpr double kVinfMoved = 0.01;
  void RecalcVentilation(TDatRoomVentSystem& vent);

  // ---- operations ----
  // Trimmed; a new symbol reaches the counterparts of the room's components
  // and the shares of other rooms that point here.
  void SetSymbol(const std::string& text) override;
  void NotifyChanged() override;
  void Clear() override;
  void ClearCalcValues() override;
  void Reset() override;
  // Frees the empty items of the lists; a room left without emitters stops
  // selecting them.
  void Pack() override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
  // A room that selects emitters and has none gets one marked for selection.
  void AddDefaultEmitter();
  // The emitter-selection step: every emitter not marked removed runs its selection.
  void SelectEmitterSizes();
  // The paste step: a new unique symbol, one storey up (onto TargetFloor
  // when given).
  void PasteStep(const IRoomFloor* targetFloor);
  void NormaliseComponentOrder();
  void ResolveShareTargets();
  void RelinkNeighbours(const TStreamableObject* data);
  // The after-load passes of rooms read in the old form.
  void PrepareComponentsAfterLoad();
  void CopyLikeRoom();
  void LinkComponentsAfterLoad();
  // Every companion takes the room as owner: the component entries, then
  // the rest. A read takes the entries as soon as they are read and the
  // rest at its end.
  void ReownCompanions();
  // True when an entry holds a block of bridge slots.
  bool ReownEntries();
  void ReownAllButEntries();

  // ---- emitter load, checks (room_emitter_load.cpp, room_checks.cpp) ----
  // In Flags: set by every recalculation, it makes QHLc outdated.
  static constexpr uint32_t kQHLcOutdated = 0x8000;
  // The load the room's heating devices cover: its own load (none when it
  // divides it), the loads other rooms hand it, less its additional gains.
  void CalcQHLc();
  // The percentage of the room's load each emitter to be selected takes:
  // a given one, else a share by weight of what the others leave.
  void DistributeEmitterShares();
  // Every emitter to be selected picks a size for its part of QHLc; the
  // room sums the outputs and the deficits.
  void SelectEmitters();
  // Both, when the data check switched the selection on.
  void SizeEmitters();
  // The data check and the result check of the room and its rows: true
  // when nothing failed.
  bool CheckData();
  bool CheckResults();
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override;
  int32_t GetCalcValue2(int32_t& flag, int32_t& value) override;
  // The jump to the cause of a diagnostic item of this room.
  bool FocusErrorItem(TStreamableObject* errorItem);
  // The components against the WT2008 maximum U values.
  bool CheckWT2008(bool refresh, bool show);

  // ---- steps of the rooms module's calculation pass (room_pass_steps.cpp) ----
  // The four heat-transfer sums to 0, every component entry and thermal
  // bridge made outdated.
  void ResetHeatTransferSums();
  // The 13 rows of the three balances emptied.
  void ClearEnergyRows();
  // Months 1..12 into the year row of each balance.
  void SumEnergyYear();
  // Every row of the three balances completed.
  void CompleteEnergySums();
  // The shares of the load handed to their target rooms, then the load the
  // room's heating devices cover.
  void DistributeLoadShares();
  // ---- monthly energy (room_energy_month.cpp; the month the room module's energy stage set) ----
  // The seasonal demand's month: losses, ground and ventilation into the
  // room's rows and those of its floor, zone and flat.
  void CalcSeasonalEnergyMonth() override;
  // The certificate's heating (cooling) month; with Reset the month row is
  // cleared first and the losses also go to the type and catalogue rows,
  // without it the gains and the month's transfer coefficients are formed.
  void CalcMonthEcerH(bool reset);
  void CalcMonthEcerC(bool reset);
  // An unheated (uncooled) room hands its month's gains to its heated
  // (cooled) neighbours.
  void PassGainsEcerH();
  void PassGainsEcerC();
  // The internal gains of the certificate's heating (cooling) month.
  void CalcGainsEcerH();
  void CalcGainsEcerC();
  // CMH and CMC of the room; with AddToParent a heated room adds its CMH
  // and a room cooled for the certificate its CMC to its parent part.
  void CalcInternalCapacity(bool addToParent);
  // The year row's transfer coefficients from the months'.
  void SumHeatingYear() override;
  void SumCoolingYear() override;
  // The three balances a month books.
  enum class TEnergyBalance : uint8_t { Seasonal, Heating, Cooling };
  // What one component brings to a balance's month: its loss (none for a
  // ground component whose heat the room takes from the ground's month),
  // its ground weight (FcAxis·U of a ground component) and its solar gains.
  struct TComponentMonthTerms {
    double Loss = kNoValueFloat, GroundWeight = kNoValueFloat, Solar = kNoValueFloat;
  };
  // One balance's month being booked: the room's month row, the rows of
  // its floor, zone and flat (none when missing), whether the losses go
  // to the type and catalogue rows and the solar gains are booked, and
  // what the components leave for the ground.
  struct TMonthBooking {
    TEnergyBalance Balance = TEnergyBalance::Seasonal;
    TCustomDatE* Rows = nullptr;
    TECalcResItem* Row = nullptr;
    TCustomDatBuildPart *Floor = nullptr, *Zone = nullptr, *Flat = nullptr;
    TECalcResItem *FloorRow = nullptr, *ZoneRow = nullptr, *FlatRow = nullptr;
    bool TypeRows = true, Solar = true;
    // The internal partitions count only where the balance asks.
    bool InternalLosses = true;
    // The ground components book their losses (no ground month computed).
    bool GroundByComponents = false;
    // The ground components' weights, for spreading the ground's heat.
    struct TGroundPart {
      TDatBCItem_InRoom* Entry;
      double Weight;
      bool Wall;
    };
    std::vector<TGroundPart> GroundParts;
    double FloorWeight = 0, WallWeight = 0;
    // The losses the ground components booked: total, slab floor, basement
    // floor, walls.
    double Ground = kNoValueFloat, Slab = kNoValueFloat, BasementFloor = kNoValueFloat, Walls = kNoValueFloat;
  };
  // The booking of the run's month (BuildPartGlobals().CalcMonth, 1..12;
  // another month is a range error) of the balance.
  TMonthBooking BeginMonthBooking(TEnergyBalance balance, bool typeRows);
  // One component's terms into the booking.
  void BookComponent(TMonthBooking& booking, TDatBCItem_InRoom& entry, const TComponentMonthTerms& terms);
  // The ground's month into the booking: with Spread the heat of the
  // floors (the slab's and the basement floor's) and of the walls goes to
  // the ground components' type and catalogue rows by their weights; then
  // into the month row.
  void BookGround(TMonthBooking& booking, const TGroundMonth& ground, bool spread);
  // ---- transmission statistics (room_statistics.cpp) ----
  // Each component's design loss into the statistics row of its catalogue
  // component (area, loss, towards another building and unheated rooms)
  // and into the border sums: towards another building (QTob), an unheated
  // room (QTu), another floor (QTof), zone (QTobz) or flat (QTorg), of the
  // room and of its Floor, Zone and Group (any may be none). The envelope
  // and facade areas are summed again.
  void AddTransmissionStatistics(TCustomDatBuildPart* floor, TCustomDatBuildPart* zone, TCustomDatBuildPart* group);
  // The component's area into the facade areas (Fwe, of a heated room
  // Fhwe) and the envelope area of a heated room (FhBC).
  void AddComponentAreas(TDatBCItem_InRoom& entry, bool heated);
  // ---- unheated neighbours (room_unheated_group.cpp) ----
  // A room beside an unheated room, outside a group computation: the
  // unheated rooms reachable from it through the rooms on the other side of
  // the components go into the module's group list, and when one of them
  // is outdated the module computes them together with the room's lock
  // released. True when this room is unheated and its results came from
  // that computation.
  bool RecalcUnheatedGroup();

  // ---- streams ----
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void StoreResults(TObjectStream& s) const override;

  // ---- IComponentRoom ----
  TStreamableObject* RoomObject() override { return this; }
  TObjectCollection& ComponentEntries() override { return components_; }
  TObjectCollection& ThermalBridges() override { return bridges_; }
  std::string RoomSymbol() const override { return GetSymbol(); }
  void ComponentsChanged() override { SetCalcState(true); }
  double RoomTiH() const override { return GetTiH(); }
  double RoomTiC() const override { return GetTiC(); }
  double RoomHK() const override { return GetHK(); }
  double RoomHs() const override { return GetHs(); }
  double RoomTGrad() const override { return GetTGrad(); }
  double RoomZ() const override { return GetZ(); }
  double RoomZG() const override { return GetZG(); }
  double RoomZGW() const override { return GetZGW(); }
  double RoomCalculatedP() const override { return GetP(); }
  double RoomCalculatedA() const override { return GetA(); }
  double RoomV() const override { return GetV(); }
  int32_t RoomHeatingType() const override { return GetHeatingType(); }
  bool RoomIsHeated() const override { return IsHeatedPart(); }
  bool RoomIsBasement() const override { return IsInBasement(); }
  bool RoomFloorBelowGround() const override;
  bool RoomOnUpperStorey() const override { return IsOnUpperStorey(); }
  bool RoomOnGroundFloor() const override { return IsOnGroundFloor(); }
  const TStreamableObject* RoomGroup() const override { return GetParentRoomGroup(); }
  int32_t RoomGroupQregType() const override;

  // ---- IRoomContribution ----
  bool IsHeatedRoom() const override { return IsHeatedPart(); }
  bool IsCooledRoom() const override { return IsCooledPart(); }
  bool IsCooledForECer() const override { return IsCooledForEcer(); }
  const TCustomDatE* RoomEo() const override { return &eo_; }
  const TCustomDatE* RoomEcerH() const override { return &ecerH_; }
  const TCustomDatE* RoomEcerC() const override { return &ecerC_; }
  int32_t VentType() const override;
  double Vex() const override;
  double EtaRecupEo() const override;
  double EtaWGEo() const override;
  double EtaRecirEo() const override;
  // Towards its group: the transmission loss with the room's additions, Q,
  // Qfh and QHL; towards zones, floors and the building the values for the
  // building's balance. A heated room's "h" totals take the same values.
  TRoomLoads Loads(bool forGroup) const override;

 private:
  // Heated, cooled and cooled for the certificate, each of which asks the
  // room's owners.
  struct TRoomState {
    bool Heated = false, Cooled = false, CooledForEcer = false;
  };
  TRoomState State() const;
  TAreas AreasIn(const TRoomState& state) const;
  double TiHWhen(bool heated) const;
  double TiCWhen(bool cooled) const;
  void SetFlagBit(int32_t bit, bool on) { RoomFlags = on ? (RoomFlags | bit) : (RoomFlags & ~bit); }
  // The owner when it is a room group or a zone.
  const TCustomDatBuildPart* GroupOrZone() const;
  const IRoomFloor* Floor() const;
  double SetBackReduction(bool heating) const;
  TGroundMonth GroundMonth(double ti, double te) const;
  // The ground's month in the energy modes of the heating balance: Hg into
  // the denominator D, its heat at the month's outdoor temperature less the
  // periodic flow into the sum S.
  void AddGroundToBalance(bool certificate, double& d, double& s) const;
  // The certificate's month, internal gains and the hand-over of an
  // unheated (uncooled) room's gains, of the heating or cooling balance.
  void CalcCertificateMonth(TEnergyBalance balance, bool reset);
  void CalcCertificateGains(TEnergyBalance balance);
  void PassCertificateGains(TEnergyBalance balance);
  void ResolveSchedules();
  void ClearVentMinimums();
  void LoadBridges(TObjectStream& s);
  void StoreBridges(TObjectStream& s) const;
  // EntryBridges: an entry read a block of bridge slots.
  void AfterLoad(bool entryBridges);

  std::string roomTypeStr_;
  TTextBlock<kRoomTexts> texts_;
  uint8_t storey_ = kNoValueByte;
  TObjectCollection components_, bridges_, airItems_, shares_, emitters_;
  TItemRefs incoming_;
  // The companions every room has are held in the room itself (a room is
  // made by the thousand when a project is read). Mutable: the getters hand
  // them out from a const room, as they did when the room held pointers.
  mutable TDatRoomECer ecer_;
  mutable TDatHeatGains heatGains_;
  mutable TDatEo eo_;
  mutable TDatEcerH ecerH_;
  mutable TDatEcerC ecerC_;
  TCatScheduleItem* scheduleH_ = nullptr;  // not owned
  TCatScheduleItem* scheduleC_ = nullptr;  // not owned
  mutable double reductionH_ = kNoValueFloat, reductionC_ = kNoValueFloat;
  bool normalising_ = false;
  // A run's check of the room, from the notice right before it to its end.
  // A lazy update within the check clears the room: that resets computed
  // values only, and the value of a blank ground text to none, which its
  // evaluation gives too. The notice that follows the clear then finds the
  // room's and its system's formula values as evaluated, and leaves them.
  enum class TCheckFormulas : uint8_t { None, Evaluated, EvaluatedThenCleared };
  TCheckFormulas checkFormulas_ = TCheckFormulas::None;
  // The number of the running geometry pass: the mark it gives the bridges.
  uint64_t geometryPass_ = 0;
};

}  // namespace hqz
