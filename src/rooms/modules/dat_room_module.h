#pragma once
// The rooms module: the catalogue CatAll of every build part of the project
// (floors, zones, room groups and rooms in tree order), the unheated spaces
// CatBu, the room types, the rooms read for an import, the room records,
// and the module's share of every stage of the project document: parts 110
// (the room-type table) and 115 (the rooms) of the project file, part 115 of
// the results file, the checks with progress and abort, the start and end
// of a run and the bill of materials. While it exists it takes the rooms
// slot of ProjectModules() and answers what the rooms, their components and
// their load shares ask of it (RoomModuleHooks(), BCItemModuleLinks(),
// ShareRooms()), and CatAll is the list of all parts the build parts ask
// (BuildPartGlobals().Tree follows it).
//
// The windows are not the engine's; the calculation module and the
// heat-load pass of a room are seams below until they exist. The room
// calculation pass of a run, CalculateAll, is in dat_room_calc.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/modules/cat_data_module.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_tree.h"
#include "project/stages/project_modules.h"
#include "rooms/modules/month_context.h"
#include "rooms/modules/room_stream.h"
#include "rooms/modules/room_tables.h"
#include "rooms/records/room_records.h"
#include "rooms/room/divide_to.h"

namespace hqz {

class TCat;
class IRoomFloor;
class TCatTypesLookUp;
class TCustomQKField;
class TCustomTabData;
class TDatBCItem;
class TDatRoom;
class TErrorItem;
class TLookUp;
class TQKDBRecord;
class TRoomTypes;

// The rows of the unheated spaces (id, caption, value text "BU=…").
struct TUnheatedSpace {
  int32_t Id;
  const char* Caption;
  const char* Value;
};
extern const TUnheatedSpace kUnheatedSpaces[13];

// What a run asks of its energy part, read once at the start of the pass.
struct TEnergySwitches {
  bool Certificate = false, CoolingCertificate = false, E = false;
  bool Energy() const { return E || Certificate; }
  // The share of the certificate's second month loop in the loops' progress.
  double SecondLoopShare() const { return Certificate ? 0.4 : 0; }
};

// The pass's working lists of one run, in CatAll order (not owning): the
// zones, the room groups, every part that is not a room, the rooms with
// the floor, zone and room group each lies in (none when none), and the
// items whose energy rows the building takes directly (a room in neither a
// zone nor a room group, a zone, a room group outside a zone).
struct TCalcPassLists {
  struct TRoomPlace {
    TDatRoom* Room;
    TCustomDatBuildPart *Floor, *Zone, *Group;
  };
  TCalcPassLists();
  std::vector<TCustomDatBuildPart*> Zones, Groups, Parts, TopLevel;
  std::vector<TRoomPlace> Rooms;
};

class TDM_DatRoom : public TCatDataModule, public IRoomsStages {
  HQZ_CLASS(TDM_DatRoom)
 public:
  static constexpr uint32_t kClipboardCode = kRoomsClipboardCode;
  static constexpr int32_t kSymbolLength = TCustomDatBuildPart::kMaxSymbolLength;

  TDM_DatRoom();
  ~TDM_DatRoom() override;

  TCat& CatAll() const { return *catAll_; }
  TCat& CatBu() const { return *catBu_; }
  TCat& CatForImport() const { return *catForImport_; }
  TCat& CatRoomTypes() const;
  TRoomTypes& RoomTypes() const { return *roomTypes_; }
  TRoomRecords& Records() const { return *records_; }
  TBuildPartTree& Tree() { return tree_; }
  // The tree dialog of CatAll ("Symbole pomieszczeń", three levels shown,
  // the columns of R_CatTreeListColumns), whose windows are of the class
  // TF_CatTreeExDatRoom.
  TCatDlgTreeList& CatAllDlg() { return catAllDlg_; }
  // The tree columns of the parts: symbol, description, TiH and QHL.
  TQKDBRecord& R_CatTreeListColumns() const { return *treeColumns_; }
  TCatTypesLookUp* LUp_CatItemTypes = nullptr;
  TCatTypesLookUp* LUp_NewItemClassTypes = nullptr;
  TLookUp* LUp_Bu = nullptr;

  // ---- state ----
  // The room stream's working state and the two pending lists: components
  // whose other-side room is named by a symbol no room carries yet, load
  // shares whose target room does not exist yet (each once, not owned).
  TRoomStreamContext& StreamContext() { return stream_; }
  TPendingComponents& PendingOtherSideRooms() { return stream_.PendingOtherSideRooms; }
  TPendingShares& PendingShareTargets() { return stream_.PendingShareTargets; }
  // Rooms whose temperatures come from a balance (not owned).
  std::vector<TDatRoom*> UnheatedRooms, UncooledRooms;
  // Keep the neighbouring rooms up to date while editing (store 1, "HQZ").
  bool GetRoomLifeCalc() const { return roomLifeCalc_; }
  // Switching it on raises the data version, so results count as outdated.
  void SetRoomLifeCalc(bool on);
  bool OldFormatImport = false;
  bool BalanceRunning = false, EnergyPass = false, OtherBuildingUnheated = false, RoomsChecked = false,
       PartsCalculated = false, HeatedMetInCooling = false;
  // The rooms keep the H sums they have instead of computing them in each
  // recalculation (the energy passes set it while the sums stand); the end
  // of the calculation pass clears it.
  bool UseStoredHSums = false;
  int32_t SavedEditState = 0;
  // Set while the edited room is recalculated.
  bool Recalculating = false;
  // Fired after the edited room was recalculated.
  std::function<void(TDM_DatRoom& module, TDatRoom& room)> OnRoomRecalculated;

  // ---- seams ----
  // The calculation module: whether its abort button was pressed, and the
  // processing of pending window messages during a walk.
  std::function<bool()> AbortRequested;
  std::function<void()> ProcessMessages;
  // The calculation module's stage text (a string id) at a percentage of
  // the running stage.
  std::function<void(int percent, int32_t textId)> ProgressText;
  // The heat-load pass of one room (Calc, its load shares handed on, its
  // emitter selection) and the regeneration of its automatic thermal
  // bridges; the module's own compute them, a test may put others.
  std::function<void(TDatRoom& room)> HeatLoadPass;
  std::function<void(TDatRoom& room)> RegenerateAutomaticBridges;
  // What the monthly energy modules bring to the pass: the month loops and
  // the year results of the seasonal demand and the certificate, and the
  // clearing of the energy options' flags of a run. The module fills all but
  // the year results with its month loops (month_loops.h) when it is made.
  std::function<void(TDM_DatRoom& module, const TEnergySwitches& switches)> MonthLoops, YearResults;
  std::function<void()> ClearEnergyOptionFlags;
  // A room's month balance temperature, heating and cooling (the month
  // mode of the balance iterations: the room's balance of an unheated
  // resp. uncooled room); a full recalculation without them.
  std::function<void(TDatRoom& room)> MonthBalanceTemperatureH, MonthBalanceTemperatureC;
  // A room adds its emitters to the bill of materials of the results.
  std::function<void(TDatRoom& room)> AddRoomMaterials;
  // The floor the rooms window works on, on which rooms are placed; none
  // until the window exists.
  std::function<const IRoomFloor*()> CurrentFloor;

  // ---- the calculation pass (dat_room_calc.cpp) ----
  // The month of the run and the tolerance of the balance iterations.
  TMonthContext Month;
  // The working lists while the pass runs; none otherwise.
  const TCalcPassLists* PassLists() const { return passLists_; }
  // The heating balance over Rooms: the rooms' temperatures from 0 °C when
  // Reset is set, at most 10 sweeps, each room recomputed (in month mode
  // its month balance temperature only) until no temperature moves by the
  // tolerance. Nothing while a balance iteration runs.
  void IterateBalanceTemperatures(const std::vector<TDatRoom*>& rooms, bool reset, bool monthMode);
  void IterateCoolingBalance(const std::vector<TDatRoom*>& rooms, bool reset);
  // The rooms of CatAll that are not heated, resp. not cooled.
  void CollectUnheatedRooms();
  void CollectUncooledRooms();
  // The group of unheated rooms a room collected (not owned), computed
  // together: every room from 0 °C, at most 10 sweeps until no temperature
  // moves by the tolerance. Nothing while a group is being computed.
  std::vector<TDatRoom*> UnheatedGroup;
  bool ComputingUnheatedGroup = false;
  void ComputeUnheatedGroup();

  // ---- look-ups ----
  // The item of CatAll with this display symbol; none when unknown.
  TCustomDatBuildPart* FindRoom(const std::string& symbol) const;
  TDatRoom* FindRoomOnly(const std::string& symbol) const;
  // The symbol check of a build part: the field's own check, then a
  // symbol beginning with "T=" or "BU=" (text 1143) or carried by another
  // part of CatAll is refused; 0 when accepted, else the refusal code.
  uint8_t CheckPartSymbol(TCustomQKField& field, TCatItem* part, const std::string& text) const;
  // The objects linked to R_Data, R_BCItem, R_ThermalBridge, R_DivideTo.
  TDatRoom* CurrentRoom() const;
  TStreamableObject* CurrentBCItem() const;
  TStreamableObject* CurrentThermalBridge() const;
  TStreamableObject* CurrentDivideTo() const;

  // ---- windows ----
  // CatAll in its edit dialog on Symbol, embedded in Panel when one is
  // given (view mode on, new items are rooms).
  void OpenRooms(const std::string& symbol, void* panel);
  // The rooms window (OpenRooms); an error item naming a part of CatAll by
  // its id opens on that part, which then locates the item.
  void ShowRoomsWindow(void* panel, const TErrorItem* errorItem);

  // ---- editing ----
  // Nothing while a run is in progress or the module is busy (see the .cpp).
  void RecalcCurrentRoom();
  // RecalcCurrentRoom when no run is in progress and a room is linked.
  void RecalcCurrentRoomSafe();
  // The SelectEx, ViewEx and InitialDir of CatAll and RoomLifeCalc.
  void SaveSettings() const;
  // The building's C_FhBC and C_Fwe summed from the rooms; both without
  // value when the walk is stopped.
  void SumEnvelopeAreas(double& fhBC, double& fwe);
  // CatAll's parts handed to the tree in their order. The module calls it
  // after reading and packing; whoever changes the list's structure calls
  // it afterwards (a part that goes empties the tree until then).
  void SyncTree();

  // ---- stages ----
  std::string StageName() const override { return "DM_DatRoom"; }
  // CatAll and the room types cleared (types a project's table added go),
  // the pending and balance lists emptied.
  void ClearAll();
  void Clear() override { ClearAll(); }
  void DetachTables() override;
  void Prepare() override {}
  // The room-type rows, in the column context of their table.
  bool CheckRoomTypes();
  // Empty items removed, then every item's data check (progress, abort).
  bool CheckAllParts();
  bool CheckAllParts2();
  bool CheckAllResults();
  bool CheckAllResults2();
  // Both checks run, whatever the first answers.
  bool CheckData1() override {
    const bool types = CheckRoomTypes();
    return CheckAllParts() && types;
  }
  bool CheckData2() override { return CheckAllParts2(); }
  bool CheckResults1() override { return CheckAllResults(); }
  bool CheckResults2() override { return CheckAllResults2(); }
  void BeginCalculation() override;
  void EndCalculation() override;
  bool CalculateAll() override;
  void BuildMaterialList();
  void BuildBillOfMaterials() override { BuildMaterialList(); }
  void RefreshRoomTypeTable() override;
  int32_t RoomCount() const override;
  void ReadRooms(TObjectStream& s);
  void WriteRooms(TObjectStream& s, IProjectParts& parts);
  void ReadPart(TObjectStream& s, IProjectParts& /*parts*/) override { ReadRooms(s); }
  void WritePart(TObjectStream& s, IProjectParts& parts) override { WriteRooms(s, parts); }
  void WriteRoomResults(TObjectStream& s);
  void WriteResults(TObjectStream& s, IProjectParts& /*parts*/) override { WriteRoomResults(s); }
  // A part that cannot be read leaves the module cleared; the project
  // opens and a message names the part.
  void ReadOldRooms(TObjectStream& s, IProjectParts& parts);
  void ReadOldFormatPart(TObjectStream& s, IProjectParts& parts) override { ReadOldRooms(s, parts); }
  // The after-load passes of rooms read in the old form.
  void ConvertOldRooms();
  void AfterReadAll() override { ConvertOldRooms(); }

  // The group of the current room marked for recalculation.
  void NotifyGroup();
  // Only the current room's data check, into the edited item's diagnostics.
  void CheckCurrentRoom();
  // The values of R_Data for the room and of R_VBalance for its ventilation
  // system, each failing field an item of place 190 with header 1132; true
  // when both pass.
  bool CheckRoomRecords(TDatRoom& room);

  // ---- the room editor: links, view, taking the controls' data ----
  // R_Data linked to Room (none unlinks) with the records that follow it,
  // the records' refreshes suspended while it works.
  void R_DataFLinkObject(TDatRoom* room);
  // The visibility rules of the room window for the linked room.
  void RefreshRoomView();
  // The selection of Item in CatAll: with TakeData the controls' input is
  // taken; otherwise the records of the parts are unlinked and, in a view,
  // select or edit mode, a room is linked to R_Data and recalculated, a
  // used catalogue item of a bill linked directly, a zone, floor or group
  // handed to its module.
  void CatAllItemSelChange(TCustomCat& sender, TCatItem* item, bool takeData);
  // The catalogue's request for the controls' input of Item in a validate
  // mode (0 take, 1 take after acceptance, 2 only whether accepted).
  bool CatAllGetDataFromControls(TCatItem* item, int32_t validateMode, bool showErrMsg, bool& modified);
  // The tables of the room editor that exist (the module's and the emitter
  // module's TD_RadInRoom).
  std::vector<TCustomTabData*> RoomEditorTables() const;
  // Every table and the window's grids take their open cell edits; with
  // Close an edit the table refused is dropped too.
  void EndRoomTableEdits(bool close);
  // The room records' linked objects saved and restored (in pairs).
  void PushRoomLinks();
  void PopRoomLinks();
  // The tree hint of a part: symbol in bold and description, for a room
  // also the temperature and heat-load columns, one per line.
  std::string TreeHint(const TCatItem& item) const;
  // The open room window's grids end their cell edits, and whether one of
  // them was edited since the last asking (the module's own tables it asks
  // itself); none while no room window is open.
  std::function<void()> EndTableEdits;
  std::function<bool()> TablesModified;
  // The room-certificate record linked to a room's certificate object
  // (none unlinks), and its links pushed (true) or popped; the program
  // fills them once the certificate records exist.
  std::function<void(TDatRoom* room)> RoomCertificateLink;
  std::function<void(bool push)> RoomCertificateLinks;
  // The room window's tables of load shares, received shares and air
  // streams, and of emitters once the emitter module exists (else null).
  const TRoomTables& RoomTables() const { return roomTables_; }
  // Made as the emitter module's component: it goes with that module.
  TDBTabData* TD_RadInRoom();
  void Notification(TComponent* component) override;

 private:
  // What the room records ask of the module.
  struct TRecordsOwner final : IRoomRecordsOwner {
    explicit TRecordsOwner(TDM_DatRoom& m) : module(m) {}
    void NotifyGroup() override { module.NotifyGroup(); }
    void RecalcCurrentRoom() override { module.RecalcCurrentRoomSafe(); }
    void CheckCurrentRoom() override { module.CheckCurrentRoom(); }
    TDM_DatRoom& module;
  };
  void BuildLookUps();
  void FillCatBu();
  void SetUpCatAll();
  // CatAll's dialog, its tree columns and its window events (dat_room_windows.cpp).
  void SetUpCatAllDialog();
  void InstallHooks();
  void InstallUnheatedGroupHooks();
  void RemoveHooks();
  // What a room's checks ask of the module (dat_room_module_checks.cpp).
  void InstallCheckHooks();
  void RemoveCheckHooks();
  // The states of the room editor's fields for Room (shown, read-only,
  // required), which its data check reads.
  void PrepareFieldsFor(const TDatRoom& room);
  // The fields PrepareFieldsFor sets, looked up by name once (the records
  // and their fields live as long as the module).
  TCustomQKField* PreparedField(size_t which);
  // The records that follow R_Data: unlinked, or linked to Room's own objects.
  void LinkRoomRecords(TDatRoom* room);
  bool linkingRoom_ = false;
  TRoomTables roomTables_;
  TDBTabData* radInRoom_ = nullptr;  // owned by the emitter module
  // Every item of CatAll, in order.
  void ForEachPart(const std::function<void(TCustomDatBuildPart&)>& action) const;
  void ForEachRoom(const std::function<void(TDatRoom&)>& action) const;
  // One check pass over CatAll with the abort test as the list's progress.
  bool CheckWalk(bool (TCustomCat::*pass)());
  // A part under a part of its own class is lifted to its parent's level.
  void LiftNestedParts();
  // The room types' answers to the rooms.
  int32_t RoomTypeInText(const std::string& text) const;
  // The steps of the calculation pass and its cleanup.
  bool RunCalculationPass(TCalcPassLists& lists);
  void FinishCalculationPass(bool iterate);
  void ShowProgress(int32_t percent, int32_t textId);

  TCat *catAll_ = nullptr, *catBu_ = nullptr, *catForImport_ = nullptr;  // owned as components
  TRoomTypes* roomTypes_ = nullptr;                                        // owned as a component
  TRecordsOwner recordsOwner_{*this};
  TRoomRecords* records_ = nullptr;              // owned as a component
  std::vector<TCustomQKField*> preparedFields_;  // null where the records have no such field
  TBuildPartTree tree_;
  TCatDlgTreeList catAllDlg_;
  TQKDBRecord* treeColumns_ = nullptr;  // owned as a component
  TRoomStreamContext stream_;
  bool roomLifeCalc_ = true;
  TCalcPassLists* passLists_ = nullptr;  // the pass's own, while it runs
  TProjectModuleSlot<IRoomsStages> slot_;
};

// The program's module; null while none exists.
TDM_DatRoom* DM_DatRoom();

}  // namespace hqz
