#pragma once
// The building-zone data module: the records through which a zone is edited
// and stored (R_Data: its inputs and results, whose value stream is the
// zone's part of its record in the project file; R_DataVent: the zone's
// ventilation defaults, bound to its ventilation system), the zone's field
// rules (tightness and n50, construction type and Cm, the set-back fields)
// and the zone's data check. The zones themselves are items of the rooms
// module's list of all build parts; the module's catalogue Cat of zones
// with its look-up and tree-list columns is the one of every build-part
// module.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "catalog/modules/cat_data_module.h"
#include "project/buildparts/build_part_cat.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCat;
class TCatLookUp;
class TCatTypesLookUp;
class TCustomQKField;
class TDatBuildingZone;
class TQKDBRecord;

// The error type of a zone's diagnostics and the text before a failing field.
inline constexpr int32_t kErrTypeZoneData = 180;
inline constexpr int kStrZoneFieldPrefix = 1128;  // "Strefa budynku '!B%S!b', pole '!B%S!b':"
// The building type for which the set-back fields are never shown.
inline constexpr int32_t kBuildingTypeOther = 100;

class TDM_DatBuildingZone : public TCatDataModule, public IProjectStages {
  HQZ_CLASS(TDM_DatBuildingZone)
 public:
  TDM_DatBuildingZone();
  ~TDM_DatBuildingZone() override;

  std::string StageName() const override { return "DM_DatBuildingZone"; }

  // ---- catalogue ----
  TCat& Cat() const { return catalogue_->Cat(); }
  TCatLookUp& LookUp() const { return *catalogue_->LookUp(); }
  TQKDBRecord& R_CatTreeListColumns() const { return catalogue_->TreeColumns(); }
  TCatTypesLookUp* LUp_Types = nullptr;
  // SelectEx, ViewEx and InitialDir of Cat back to the user's settings.
  void SaveSettings() const { catalogue_->SaveSettings(); }

  // ---- records ----
  TQKDBRecord& R_Data() const { return *data_; }
  TQKDBRecord& R_DataVent() const { return *dataVent_; }
  TCustomQKField* Field(const std::string& name) const;

  // A new zone (what the list of all parts makes for item type 1).
  static TDatBuildingZone* NewZone();
  // R_Data to the zone, R_DataVent to its ventilation system; none unlinks both.
  void LinkZone(TDatBuildingZone* zone);
  TDatBuildingZone* LinkedZone() const;
  // The fields shown for the zone (set-back fields, the reheat-factor label).
  void UpdateVisibility(TDatBuildingZone& zone);
  // The zone's records checked, the failing fields reported through the
  // current diagnostics writer; true when all passed.
  bool CheckZone(TDatBuildingZone& zone);

  // ---- field rules ----
  void PF_DefTightChange(TCustomQKField& sender);
  void PF_DefN50Change(TCustomQKField& sender);
  void PF_DefConstrTypeChange(TCustomQKField& sender);
  void PF_DefCmChange(TCustomQKField& sender);
  // A calculated field changed: the zone recalculated with the checks held off.
  void OnChangeRecalc(TCustomQKField& sender);
  // A checked field changed: the zone checked again.
  void OnChangeCheck(TCustomQKField& sender);
  // The document's check of all data (the program sets it).
  std::function<void()> OnCheckAllData;

 private:
  void BuildRecords();
  void BuildVentRecord();

  std::unique_ptr<TBuildPartCatalogue> catalogue_;
  TQKDBRecord *data_ = nullptr, *dataVent_ = nullptr;  // owned as components
  TProjectModuleSlot<IProjectStages> slot_;
};

// The program's zone module; null while none exists.
TDM_DatBuildingZone* DM_DatBuildingZone();

}  // namespace hqz
