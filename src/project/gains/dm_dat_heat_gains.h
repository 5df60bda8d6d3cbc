#pragma once
// The heat-gains data module: the record R_Data that edits one heat-gains
// object at a time (of a room group, a zone, the building or a room), the
// records and tables of its device and person items, the look-ups of the
// variants, the field groups of the chosen variants, the limits the chosen
// catalogue items give, and the check of an object's inputs. The owning
// modules link it to the gains of their current part.
#include <cstdint>
#include <string>

#include "core/objects/component.h"
#include "project/stages/heat_gains_link.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCatLookUp;
class TCatQDevItem;
class TCustomQKField;
class TDatHeatGains;
class TDatHeatGainsContainer;
class TDatObject;
class TDatQDevItem;
class TDatQPersonItem;
class TDBTabData;
class TErrorItem;
class TLookUp;
class TQKDBRecord;
class TQKFieldsGroup;

// The open heat-gains window as the module sees it; the windows implement it.
class IHeatGainsWindow {
 public:
  virtual ~IHeatGainsWindow() = default;
  // The module shows another function or object.
  virtual void ShownGainsChanged() = 0;
};

class TDM_DatHeatGains : public TComponent, public IItemRecordsStages, public IHeatGainsLink {
  HQZ_CLASS(TDM_DatHeatGains)
 public:
  TDM_DatHeatGains();
  ~TDM_DatHeatGains() override;

  std::string StageName() const override { return "DM_DatHeatGains"; }
  void UnlinkItemRecords() override;
  int32_t ShownGainsKind() const override { return shownFunction_ == 1 ? 1 : 2; }
  void LinkGainsRecords(TStreamableObject* gains) override;

  // ---- records, tables, look-ups ----
  TQKDBRecord& R_Data() const { return *data_; }
  TQKDBRecord& R_DatQDevItem() const { return *devItem_; }
  TQKDBRecord& R_DatQPersonItem() const { return *personItem_; }
  TDBTabData& TD_DatQDevItems() const { return *devItems_; }
  TDBTabData& TD_DatQPersonItems() const { return *personItems_; }
  // A field or label of the three records; null when none has the name.
  TCustomQKField* Field(const std::string& name) const;
  TQKFieldsGroup* FieldGroup(const std::string& name) const;

  TLookUp *LUp_ResidHGainsCalcMode = nullptr, *LUp_NonResidHGainsCalcMode = nullptr,
          *LUp_PeopleHGainsCalcMode = nullptr, *LUp_NonResidDevHGainsCalcMode = nullptr,
          *LUp_ResidDevHGainsCalcMode = nullptr, *LUp_LightHandleVentilation = nullptr,
          *LUp_PeopleDensityClass = nullptr;
  // The catalogues the inputs choose from, bound once their modules exist.
  TCatLookUp *CLUp_BuildingsUsage = nullptr, *CLUp_QLight = nullptr, *CLUp_BetaL = nullptr, *CLUp_Qint = nullptr,
             *CLUp_QDev = nullptr, *CLUp_QPerson = nullptr;
  // Binds the look-ups whose catalogue modules exist now (those made after
  // this module call it again).
  void ResolveCatalogues();

  // ---- the current objects ----
  TDatHeatGains* GetCurrentGains() const;
  TDatQDevItem* GetCurrentDevItem() const;
  TDatQPersonItem* GetCurrentPersonItem() const;
  // The container of the current gains' owner; none without either.
  TDatHeatGainsContainer* GetCurrentContainer() const;
  // 1 residential, 2 non-residential.
  int32_t ShownFunction() const { return shownFunction_; }
  // Stores the function and, when the owner has a container, links R_Data
  // to the container's object of it.
  void SetShownFunction(int32_t function);
  void SetShownFunctionValue(int32_t function) { shownFunction_ = function; }
  // With and without the link events; the item records let go of the
  // items of the gains shown before.
  void LinkGains(TDatHeatGains* gains);
  void LinkGainsQuiet(TDatHeatGains* gains);
  void RefreshViews();
  void PushRecords();
  void PopRecords();
  IHeatGainsWindow* Window = nullptr;  // not owned

  // ---- visibility and limits ----
  void UpdateVisibility();
  void UpdateModeGroups();
  void UpdatePeopleGroups(bool separated);
  void UpdateDevGroups();
  void UpdateQLightLimits();
  void UpdateBetaLLimits();
  void UpdateQDevLimits();
  // The mean gain from persons [W/m2] at the area per person.
  static double GetQPeopleMidByArea(double areaPerPerson);

  // ---- the recheck ----
  void BeginNoRecheck() { ++noRecheck_; }
  void EndNoRecheck() {
    if (noRecheck_ > 0) --noRecheck_;
  }
  bool RecheckSuspended() const { return noRecheck_ > 0; }
  // The change event of every field, with the recheck suspended; nothing
  // without a linked object.
  void FireRecordChanges(TQKDBRecord& record);

  // ---- checks, formulas, focus (the gains reach them through their hooks) ----
  bool CheckGains(TDatHeatGains& gains);
  void EvaluateFormulas(TDatObject& object);
  bool FocusField(TDatHeatGains& gains, const TErrorItem& item);

  // ---- handlers ----
  void R_DataFLinkObject();
  void OnChangeCheckData(TCustomQKField& sender);
  void PF_HGainsCalcModeChange(TCustomQKField& sender);
  void PF_PeopleHGainsCalcModeChange(TCustomQKField& sender);
  void PF_DevHGainsCalcModeChange(TCustomQKField& sender);
  void PF_BuildingsUsageSymbolCRC32Change(TCustomQKField& sender);
  void PF_QLightSymbolCRC32Change(TCustomQKField& sender);
  void PF_BetaLSymbolCRC32Change(TCustomQKField& sender);
  void PF_VexLightChange(TCustomQKField& sender);
  void PF_LightHandleVantilationChange(TCustomQKField& sender);
  void PF_QintSymbolCRC32Change(TCustomQKField& sender);
  void PF_QDevSymbolCRC32Change(TCustomQKField& sender);
  void PF_QPersonSymbolCRC32Change(TCustomQKField& sender);
  // A catalogue choice shows nothing while none is chosen.
  static void CatSymbolGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);

 private:
  void BuildLookUps();
  void BuildRecords();
  void BuildGroups();
  void BuildTables();
  void DataModuleCreate();
  // The device (person) fields follow the current item's catalogue choice.
  void ApplyDevItemState();
  void ApplyPersonItemState();
  void ApplyUsageLimits();
  void ApplyQintLimits();
  bool CheckDevItem(TDatQDevItem& item, const std::string& prefix);
  bool CheckPersonItem(TDatQPersonItem& item, const std::string& prefix);
  bool IsRoomGroupOwner() const;
  template <class Item>
  void JoinItemTable(TDBTabData& table, TQKDBRecord& record);

  TQKDBRecord *data_ = nullptr, *devItem_ = nullptr, *personItem_ = nullptr;  // owned as components
  TDBTabData *devItems_ = nullptr, *personItems_ = nullptr;
  int32_t shownFunction_ = 1;
  int32_t noRecheck_ = 0;
  bool inChange_ = false;
  TProjectModuleSlot<IItemRecordsStages> slot_;
};

// The program's heat-gains module; null while none exists.
TDM_DatHeatGains* DM_DatHeatGains();

}  // namespace hqz
