#pragma once
// The room-group data module: the records that edit the current room group
// (R_Data, its own inputs and sums), its ventilation system (R_DataVent) and
// its seasonal-energy object (R_DataEo2025, and R_DataEo13790 without fields),
// the look-up of the flats with children, the operations that recheck or
// recalculate the current group after a change, and the room-group slot of
// the stage protocol. The groups themselves are items of the rooms module's
// list of all build parts and are written with it, so the stages of this
// module read and write nothing. The module's catalogue Cat of groups with
// its tree-list columns is the one of every build-part module.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "catalog/modules/cat_data_module.h"
#include "project/buildparts/build_part_cat.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCat;
class TCatItem;
class TCatTypesLookUp;
class TCustom0DatECer;
class TCustomCat;
class TCustomQKField;
class TDatRoomGroup;
class TDBTabData;
class TLookUp;
class TQKDBRecord;
class TStreamableObject;

// What the room-group module asks of the modules above the project engine;
// they install the answers while they exist.
struct TRoomGroupHooks {
  // The rooms window works on a room now.
  std::function<bool()> HasCurrentRoom;
  // The certificate module's record of a room group's certificate object
  // (none while that module does not exist).
  std::function<TQKDBRecord*()> ECerRecord;
};
TRoomGroupHooks& RoomGroupHooks();

class TDM_DatRoomGroup : public TCatDataModule, public IProjectStages {
  HQZ_CLASS(TDM_DatRoomGroup)
 public:
  TDM_DatRoomGroup();
  ~TDM_DatRoomGroup() override;

  std::string StageName() const override { return "DM_DatRoomGroup"; }

  // ---- catalogue ----
  TCat& Cat() const { return catalogue_->Cat(); }
  TQKDBRecord& R_CatTreeListColumns() const { return catalogue_->TreeColumns(); }
  TCatTypesLookUp* LUp_Types = nullptr;
  // SelectEx, ViewEx and InitialDir of Cat back to the user's settings.
  void SaveSettings() const { catalogue_->SaveSettings(); }

  // ---- records ----
  TQKDBRecord& R_Data() const { return *data_; }
  TQKDBRecord& R_DataVent() const { return *dataVent_; }
  TQKDBRecord& R_DataEo2025() const { return *dataEo2025_; }
  TQKDBRecord& R_DataEo13790() const { return *dataEo13790_; }
  // A field of the records; null when none has that name.
  TCustomQKField* Field(const std::string& name) const;
  TLookUp* LUp_FlatWithChild = nullptr;
  // The air-flow balance of the current group's ventilation system, one row
  // per balance item, over the ventilation module's R_VBalance.
  TDBTabData& TD_VBalance() const { return *balance_; }
  // ---- the current group ----
  // The group linked to R_Data; none when nothing or something else is linked.
  TDatRoomGroup* GetCurrentGroup() const;
  // R_Data to the group, R_DataVent to its ventilation system, the energy
  // records to its seasonal-energy object (none: all unlinked).
  void LinkGroup(TDatRoomGroup* group);
  // The records' links saved and restored (in pairs).
  void PushRecords();
  void PopRecords();
  // The current group checked into the item error list (nothing while the
  // module is busy).
  void CheckCurrent();
  void CheckCurrentResults();
  // The current group notified, checked, recalculated and its results
  // checked; nothing while busy or during a calculation run.
  void RecalcCurrent();
  // RecalcCurrent with the record tables only recounting and repainting
  // their rows; nothing during a run or without a group.
  void RecalcCurrentLightRefresh();
  // The records' controls accept their input (the energy records too while
  // E is calculated).
  bool AllControlsAccept(bool showErrMsg) const;
  // The records, the balance and the certificate and heat-gains views.
  void RefreshViews();
  // The balance of all systems, or of the group's system type, refreshed.
  void RefreshBalance(bool refresh);
  // The catalogue's selection: with TakeData the catalogue takes the
  // controls' input; otherwise the item becomes current and is recalculated.
  void CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool takeData);
  // Mode 2: Result := the controls accept; mode 1: refused input ends with
  // Result false; modes 0 and 1: the records take the controls' input.
  void CatGetDataFromControls(TCatItem* item, bool& result, bool& modified, int32_t validateMode, bool showErrMsg);
  // The balance label shows (the balance table had rows at the last
  // recalculation); the window that has the label is told.
  bool BalanceLabelShown() const { return balanceLabelShown_; }
  std::function<void(bool shown)> OnBalanceLabel;
  // The certificate object the group windows show: the current group's.
  TCustom0DatECer* CurrentECer() const { return currentECer_; }
  // The entry checks of the usable areas (texts 1880 and 1885); they run
  // with the certificate switch only.
  void PF_Fh_useCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                          uint8_t& result, bool& useDefaultProc);
  void PF_F_useCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                         uint8_t& result, bool& useDefaultProc);
  // Shows the reheat factor's fields and label for the current group.
  void PF_FrhCalculate(TCustomQKField& sender, double& value);
  // A new group for the list of all parts.
  static std::unique_ptr<TDatRoomGroup> CatGetNewItem();

  // ---- stages ----
  // The records let go of the group they show and Cat is emptied.
  void Clear() override;
  // The balance table drops its undo and redo lists.
  void DetachTables() override;

 private:
  void BuildLookUps();
  void BuildRecords();
  void BuildHandlers();
  void BuildBalance();
  void UpdateFrhVisibility();
  static bool CalculationRunning();
  // The field handlers.
  void OnChangeCheckCurrentItem();
  void PF_BuildingTypeChange();
  void PF_DefN50Change();
  void PF_DefConstrTypeChange();
  void PF_DefCmChange();
  void PF_DefHeatImpairmentChange();
  void PF_DefQregTypeChange();
  void PF_ZTypeChange(TCustomQKField& sender);
  void PF_FlatsWithChildChange();
  void PF_ShowAllSystemsDataChange();
  void PF_NRes2Change();
  // R_Data's link events: the other records follow the group linked (with
  // or without their events).
  void LinkRelatedRecords(bool withEvents);

  std::unique_ptr<TBuildPartCatalogue> catalogue_;
  TQKDBRecord *data_ = nullptr, *dataVent_ = nullptr, *dataEo2025_ = nullptr,
              *dataEo13790_ = nullptr;  // owned as components
  TDBTabData* balance_ = nullptr;       // owned as a component
  bool balanceLabelShown_ = false;
  TCustom0DatECer* currentECer_ = nullptr;  // the current group's
  TProjectModuleSlot<IProjectStages> slot_;
};

// The program's room-group module; null while none exists.
TDM_DatRoomGroup* DM_DatRoomGroup();

// Pushes the module's records for the lifetime of the object (nothing
// without a module); they pop also when an exception passes.
class TRoomGroupRecordsScope {
 public:
  TRoomGroupRecordsScope();
  ~TRoomGroupRecordsScope();
  TRoomGroupRecordsScope(const TRoomGroupRecordsScope&) = delete;
  TRoomGroupRecordsScope& operator=(const TRoomGroupRecordsScope&) = delete;

 private:
  TDM_DatRoomGroup* module_;
};

}  // namespace hqz
