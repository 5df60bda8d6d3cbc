#pragma once
// The data module of the cooling installation of a certificate object: the
// records R_DataCSystem (the installation), R_DataCSystemItem (one cooling
// system) and R_DataSToolItem (one auxiliary device), the tables of the
// systems and of the devices, the limits the chosen catalogue items set,
// and the formula evaluation of the cooling objects. The certificate
// systems module links the installation record to the cooling system of
// the current certificate object.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/component.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCustomQKField;
class TDatAddSToolItem;
class TDatCSystem;
class TDatCSystemItem;
class TDatObject;
class TDBTabData;
class TQKDBRecord;
class TQKFieldsGroup;

// Text 1096: the run time of the cooling season.
inline constexpr int32_t kTextSeasonToolHours = 1096;
// Text 1086: an option fixed in the global data.
inline constexpr int32_t kTextOptionFixedGlobally = 1086;

// What the module asks of the certificate systems module, which comes later.
struct TCSystemHooks {
  // The record's state refreshed after a new system was linked.
  std::function<void(TQKDBRecord& record)> RefreshSystemState;
  // A checked field changed: the check field refreshed.
  std::function<void()> RefreshCheckField;
  // Whether the systems module is in a bulk update.
  std::function<bool()> InBulkUpdate;
  // The certificate module rechecks the current object.
  std::function<void()> Recheck;
};

class TDM_DatEcerCSystem : public TComponent, public IItemRecordsStages {
  HQZ_CLASS(TDM_DatEcerCSystem)
 public:
  TDM_DatEcerCSystem();
  ~TDM_DatEcerCSystem() override;

  std::string StageName() const override { return "DM_DatEcerCSystem"; }
  void UnlinkItemRecords() override;

  TQKDBRecord& R_DataCSystem() const { return *system_; }
  TQKDBRecord& R_DataCSystemItem() const { return *item_; }
  TQKDBRecord& R_DataSToolItem() const { return *tool_; }
  TDBTabData& TD_CSystemItems() const { return *items_; }
  TDBTabData& TD_DataSToolItems() const { return *tools_; }
  TQKFieldsGroup& FG_CSystem() const { return *fgSystem_; }
  TQKFieldsGroup& FG_CMultySystem() const { return *fgMulti_; }
  // A field of the three records by name; null when none.
  TCustomQKField* Field(const std::string& name) const;
  TCSystemHooks Hooks;
  // The open window refreshes its groups, tables and item panel.
  std::function<void()> StateChanged;

  // ---- the linked objects (none when the object is of another class) ----
  TDatCSystem* CurrentCSystem() const;
  TDatCSystemItem* CurrentCSystemItem() const;
  TDatAddSToolItem* CurrentSToolItem() const;
  // The installation record on System (null: none), the item record on its
  // first item, the device table refreshed.
  void LinkCSystem(TDatCSystem* system);
  void LinkCSystemItem(TDatCSystemItem* item);

  // ---- the state of the installation ----
  // FG_CSystem shown while there is an installation.
  bool InstallationShown() const;
  // The systems table (and FG_CMultySystem) shown with an installation of
  // several systems.
  bool SystemsTableShown() const;
  // "Nie dziedzicz danych" shown with the table for a system with a parent.
  bool DontInheritShown() const;
  // "Nie dziedzicz danych o urządzeniach pomocniczych" shown for a system with a parent.
  bool DontInheritToolsShown() const;
  // The visibility of the groups and fields from the above.
  void UpdateVisibility();
  // The limits and enabled state of w_i, ESEER and the three efficiencies
  // from the current item's catalogue choices.
  void UpdateItemLimits();

  // ---- the tables ----
  // False (the table's IsOk) without a linked system.
  bool InsertSystemRow(int32_t row);
  bool DeleteSystemRow(int32_t row);
  bool InsertToolRow(int32_t row);
  // Refused also for a device the system inherits.
  bool DeleteToolRow(int32_t row);

  // ---- checks and formulas ----
  // The checks of the installation and item records on the current objects.
  bool RunRecordChecks();
  void HoldRecords();
  void ReleaseRecords();
  // The record of a cooling object (system, item, auxiliary device); null for any other.
  TQKDBRecord* RecordOf(const TDatObject& object) const;
  void EvaluateFormulas(TDatObject& object) const;

 private:
  void BuildRecords();
  void BuildTables();
  void CheckedFieldChanged();
  void CatalogueChoiceChanged(TCustomQKField& sender);

  TQKDBRecord *system_ = nullptr, *item_ = nullptr, *tool_ = nullptr;  // owned as components
  TDBTabData *items_ = nullptr, *tools_ = nullptr;                     // owned as components
  TQKFieldsGroup *fgSystem_ = nullptr, *fgMulti_ = nullptr;            // owned as components
  int32_t held_ = 0;
  TProjectModuleSlot<IItemRecordsStages> slot_;
};

// The program's module; null while none exists.
TDM_DatEcerCSystem* DM_DatEcerCSystem();

}  // namespace hqz
