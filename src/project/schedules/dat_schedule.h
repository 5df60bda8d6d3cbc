#pragma once
// The project's schedules: two catalogues, the heating schedules (CatH) and
// the cooling schedules (CatC), kept in parts 90 and 91 of the project file
// and of the results file. Both always hold the schedule that never pauses
// ("BEZ PRZERW") once a project was opened or made. Build parts and rooms
// name their schedules by display symbol and find them here. The module
// takes the schedules slot of ProjectModules() while it exists.
//
// Importing schedules reads a part of another project file through the
// project document; which of the read schedules to take is asked through
// the seam below (the catalogue manager dialog is a window).
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "core/objects/component.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCat;
class TCatScheduleItem;
class TCustomCat;
class TCustomQKField;
class TErrorItem;

class TDM_DatSchedule : public TComponent, public ISchedulesStages {
  HQZ_CLASS(TDM_DatSchedule)
 public:
  // The catalogues set up and joined to the schedule modules' item events.
  TDM_DatSchedule();
  ~TDM_DatSchedule() override;

  // The schedule of a display symbol (any case); null when none. A
  // catalogue linked behind the searched one is detached first.
  TCatScheduleItem* FindHeatingSchedule(const std::string& symbol) const;
  TCatScheduleItem* FindCoolingSchedule(const std::string& symbol) const;
  // Each catalogue without "BEZ PRZERW" gets it: a weekly schedule in normal
  // operation every hour, with its description.
  void EnsureDefaultSchedules();

  // The schedules window: both catalogues show their details, CatC is
  // linked behind CatH so that one list holds both, and CatH's edit dialog
  // runs in Panel (a panel of the data container) on Symbol; the schedule
  // an error item names gets its field focused (none without one).
  void EditSchedulesInPanel(const std::string& symbol, void* panel, const TErrorItem* errorItem);
  // The edit dialog of the heating (Heating) or the cooling schedules on
  // Symbol, CatH's linked catalogue detached first: the symbol chosen last,
  // Symbol itself when the dialog was cancelled or chose none.
  std::string EditSchedules(bool heating, const std::string& symbol);

  // The catalogues' SelectEx, ViewEx and InitialDir back to the user's
  // settings (when the main window closes).
  void SaveSettings() const;

  TCat& CatH() const { return *catH_; }
  TCat& CatC() const { return *catC_; }
  TCat& CatForImportScheduleH() const { return *importH_; }
  TCat& CatForImportScheduleC() const { return *importC_; }
  bool Modified = false;

  // ---- the import from another project ----
  // The catalogue manager dialog on the import catalogue: true when the
  // user confirmed the schedules marked selected.
  std::function<bool(TCat& importCat)> ConfirmImportSelection;
  // The load handler of CatH (Heating) or CatC: the schedules of part 90 or
  // 91 of FileName (empty: the document asks) that the user chose go to
  // TempCat (made when null), which the catalogue then loads.
  void ImportSchedules(TCustomCat& target, bool heating, std::string& fileName, TCustomCat*& tempCat);

  // ---- stages ----
  std::string StageName() const override { return "DM_DatSchedule"; }
  void Clear() override;
  void ReadPart(TObjectStream& s, IProjectParts& parts) override;
  void WritePart(TObjectStream& s, IProjectParts& parts) override;
  void WriteResults(TObjectStream& s, IProjectParts& parts) override;
  // Both catalogues packed, schedules without symbol numbered from one
  // counter, then every schedule checked; true when both pass.
  bool CheckData1() override;
  void ApplyNewProjectDefaults() override { EnsureDefaultSchedules(); }

 private:
  TCatScheduleItem* Find(TCat& cat, const std::string& symbol) const;

  TCat *catH_ = nullptr, *catC_ = nullptr, *importH_ = nullptr, *importC_ = nullptr;  // owned as components
  // The tree dialogs of CatH and CatC.
  TCatDlgTreeList catDlgH_, catDlgC_;
  TProjectModuleSlot<ISchedulesStages> slot_;
};

// The program's module; null while none exists.
TDM_DatSchedule* DM_DatSchedule();

// The help key and the pull-down button of a schedule field of the build
// parts and rooms (Heating: a heating schedule): the module's EditSchedules
// on the field's text; a symbol other than the text goes to the field.
// Nothing opens while no module exists.
void SetScheduleFieldButtons(TCustomQKField& field, bool heating);

}  // namespace hqz
