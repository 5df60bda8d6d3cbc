#pragma once
// The floor module: the record R_Data through which the current floor is
// edited, checked, written and read, the tree-list columns of floors, the
// catalogue Cat of floors and the module's share of the project stages.
// The floors themselves are items of the rooms module's building tree,
// which stores them with the rooms; so the module's stages have no data of
// their own and its checks pass. It takes the floors slot of
// ProjectModules() while it exists.
//
// The module is made after the global building data: the floor level and
// the storey kind take their caption, range and look-up from the global
// data's fields. The editing window is not the engine's.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/modules/cat_data_module.h"
#include "project/buildparts/build_part_cat.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCat;
class TCatItem;
class TCatLookUp;
class TCatTypesLookUp;
class TCustomCat;
class TCustomQKField;
class TDatFloor;
class TPropertyFloatField;
class TPropertyLookUpField;
class TQKDBRecord;

// Message 1131: the room height above the storey height (level 7).
inline constexpr int kStrRoomAboveStorey = 1131;

class TDM_DatFloor : public TCatDataModule, public IProjectStages {
  HQZ_CLASS(TDM_DatFloor)
 public:
  // The catalogue, its look-up and the records made; the catalogue's
  // dialog settings read from the program's configuration.
  TDM_DatFloor();
  ~TDM_DatFloor() override;

  TCat& Cat() const { return catalogue_->Cat(); }
  TCatLookUp& LookUp() const { return *catalogue_->LookUp(); }
  TQKDBRecord& R_Data() const { return *data_; }
  TQKDBRecord& R_CatTreeListColumns() const { return catalogue_->TreeColumns(); }
  TCatTypesLookUp* LUp_Types = nullptr;

  TCustomQKField *PF_Symbol = nullptr, *PF_Ti = nullptr, *PF_LikeItemDisplaySymbol = nullptr,
                 *PF_Description = nullptr, *PF_Fh = nullptr, *PF_Vh = nullptr;
  TPropertyFloatField *PF_DefFloorLevel = nullptr, *PF_DefHK = nullptr, *PF_DefHS = nullptr;
  TPropertyLookUpField* PF_Storey = nullptr;
  TCustomQKField *PF_TLSymbol = nullptr, *PF_TLDescription = nullptr;

  // ---- the current floor ----
  // The floor linked to R_Data; none when none is.
  TDatFloor* GetCurrentFloor() const;
  bool ControlsAccept(bool showErrMsg) const;
  void RefreshViews();
  void PushRecords();
  void PopRecords();
  // The current floor into the item diagnostics.
  void CheckCurrent();
  // The check, then the floor's recalculation (not during a run).
  void RecalcCurrent();
  // The same with the tables repainting their rows; with the rooms
  // module's live calculation the floor's children are marked outdated.
  void RecalcCurrentLightRefresh();
  // The catalogue's selection: with TakeData the catalogue takes the
  // controls' input; otherwise the item is linked to R_Data.
  void CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool takeData);
  // Mode 2: Result := the controls accept; mode 1: refused input ends with
  // Result false; modes 0 and 1: the record takes the controls' input.
  void CatGetDataFromControls(TCatItem* item, bool& result, bool& modified, int32_t validateMode, bool showErrMsg);
  // SelectEx, ViewEx and InitialDir of Cat back to the user's settings.
  void SaveSettings() const;

  // ---- stages ----
  std::string StageName() const override { return "DM_DatFloor"; }
  void Clear() override;

 private:
  void SetUpCatEvents();
  void BuildRecords();
  void PF_DefHSCheckText(TCustomQKField& sender, bool showErrMsg, const std::string& text, uint8_t& result,
                         bool& useDefaultProc);

  std::unique_ptr<TBuildPartCatalogue> catalogue_;
  TQKDBRecord* data_ = nullptr;  // owned as a component
  TProjectModuleSlot<IProjectStages> slot_;
};

// The program's module; null while none exists.
TDM_DatFloor* DM_DatFloor();

}  // namespace hqz
