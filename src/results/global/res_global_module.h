#pragma once
// TDM_ResGlobalHQZ: the project-wide results. Its record R_Res holds the
// global data as the calculation run wrote them (section 4 of the results
// file); R_ResBuilding shows the building result's totals. The table
// "Wyniki - Ogólne" is generated from the template form of the program's
// data folder ("global_results.txt", template_records.h) over the records
// of RG_Res. After a load the module decides which norm- and
// option-dependent fields of the result modules are shown.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/component.h"
#include "results/global/template_records.h"
#include "results/modules/result_module.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;
class TDBTabDataEx;
class TDataBooleanField;
class TDataLookUpField;
class TQKDBRecord;
class TQKFieldsGroup;

class TDM_ResGlobalHQZ : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResGlobalHQZ)
 public:
  TDM_ResGlobalHQZ();
  ~TDM_ResGlobalHQZ() override;

  std::string ModuleName() const override { return "DM_ResGlobalHQZ"; }
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;
  void AfterLoad() override;
  void SaveView(TObjectStream& stream) override;
  void LoadView(TObjectStream& stream) override;

  // Regenerates the table from the template when Force, or when the table
  // is shown in a window; never while it runs.
  void Refresh(bool force);
  // PF_CalcE0; without it, when asked, text 1871.
  bool HasEResults(bool showMessages) const;
  // The building's certificate result exists and asks for a certificate.
  bool CertificatesWanted() const;
  // The number of rooms, room groups, zones and floors of the results.
  static double RoomsCount();
  static double RoomGroupsCount();
  static double BuildingZonesCount();
  static double FloorsCount();

  // The template file; the program's data folder's unless set.
  std::string TemplateFile;
  static constexpr int64_t kMaxTemplateBytes = 256 * 1024;
  // A field of RG_Res by "Module.Record.Field"; null when RG_Res has none.
  TCustomQKField* FindTemplateField(const std::string& name) const;

  // ---- records, groups, table ----
  TQKDBRecord& R_Res() const { return *res_; }
  TQKDBRecord& R_ResBuilding() const { return *building_; }
  // "Module.Record" of every record the template may use.
  const std::vector<std::string>& RG_Res() const { return rgRes_; }
  TTemplateRecords& R_RVTabRecordsGroup() { return records_; }
  TDBTabDataEx& TD_Res() const { return *table_; }
  TQKFieldsGroup *FG_Only_Eo = nullptr, *FG_Only_EN_12831 = nullptr, *FG_Only_PN_B03406 = nullptr,
                 *FG_Only_EN_12831OrEo = nullptr, *FG_Only_EN_13790 = nullptr, *FG_Only_PN_02025 = nullptr;
  TDataBooleanField *PF_CalcE0 = nullptr, *PF_CalcThermalBridges = nullptr, *PF_CalcAutoThermalBridges = nullptr,
                    *PF_SimpleCalcThermalBridges = nullptr;
  TDataLookUpField *PF_DefHeatImpairment = nullptr, *PF_CalcQtoOtherGroup = nullptr;
  TCustomQKField* Field(const std::string& name) const;

 private:
  void BuildRecords();
  void BuildGroups();
  // The fields of the other result modules joined to the field groups,
  // once they exist.
  void JoinOtherModules();

  TQKDBRecord *res_ = nullptr, *building_ = nullptr;  // owned as components
  std::vector<std::string> rgRes_;
  TTemplateRecords records_;
  TDBTabDataEx* table_ = nullptr;
  bool refreshing_ = false;
  bool othersJoined_ = false;
};

// The program's module; null while none exists.
TDM_ResGlobalHQZ* DM_ResGlobalHQZ();

}  // namespace hqz
