#pragma once
// The ventilation data module: the building's ventilation system (the
// project-wide ventilation defaults, edited through R_DataVent and kept in
// part 42 of the project file), the building's location for shading
// (R_DatGlobal, linked to the building part) and the balance table of a
// room group (R_VBalance, one row per room system). It keeps the ventilation
// fields visible that the chosen system type uses.
//
// The building part lives above this folder: the module reaches it through
// CurrentBuilding, which the program sets once the building exists.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/messages/message_ids.h"
#include "core/objects/component.h"
#include "project/stages/project_modules.h"

namespace hqz {

class IVentOwner;
class TCustomLookUp;
class TCustomQKField;
class TDatVentSystem;
class TLookUp;
class TQKDBRecord;
class TQKFieldsGroup;
class TStreamableObject;
class TSubLookUp;

// The error type and the message of a field of the ventilation defaults or
// of the building's location that fails its check (text 1125, high word 7:
// fatal).
inline constexpr int32_t kErrTypeVentData = 130;
inline constexpr uint32_t kMsgVentDataField = MakeMessageId(kLevelCodeFatal, 1125);


class TDM_DatVent : public TComponent, public IVentStages {
  HQZ_CLASS(TDM_DatVent)
 public:
  TDM_DatVent();
  ~TDM_DatVent() override;

  std::string StageName() const override { return "DM_DatVent"; }

  // The building part (none while no building exists).
  std::function<IVentOwner*()> CurrentBuilding;

  TDatVentSystem* GetBuildingVentSystem() const;
  // The object linked to R_VBalance when it is a ventilation system.
  TDatVentSystem* GetBalanceSystem() const;
  // The caption of a system type; empty for an unknown id.
  std::string GetVtypeCaption(int32_t id) const;

  // ---- visibility by system type ----
  void UpdateVisibility(bool notify);
  void ShowAllTypeGroups(bool quiet);
  void ShowTypeGroup(int32_t type, const std::vector<TComponent*>& records, bool quiet);
  // The type shown last, again for other records.
  void ShowTypeGroupForRecords(const std::vector<TComponent*>& records);
  int32_t LastShownType() const { return lastType_; }
  // The field group of a system type (types 0..10; any other the group of type 0).
  TQKFieldsGroup* TypeGroup(int32_t type) const;
  // Runs the project's data check unless the module is busy, then refreshes
  // the views of R_DataVent.
  void RecheckAfterEdit();
  // The document's check of all data.
  std::function<void()> OnCheckAllData;
  // The ventilation of the current room group computed again (the room
  // group module sets it).
  std::function<void()> OnCalcRoomGroupVent;

  // ---- stages ----
  void Clear() override;
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override;
  void WritePart(TObjectStream& stream, IProjectParts& parts) override;
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override;
  void RefreshValues() override;
  void RecalculateFormulas() override;
  bool CheckData1() override;
  void LinkCurrentSystem() override;

  // ---- records ----
  TQKDBRecord& R_DataVent() const { return *dataVent_; }
  TQKDBRecord& R_DatGlobal() const { return *datGlobal_; }
  TQKDBRecord& R_VBalance() const { return *balance_; }
  TCustomQKField* Field(const std::string& name) const;

  // ---- look-ups ----
  TLookUp *LUp_VType = nullptr, *LUp_RoomVType = nullptr, *LUp_VvType = nullptr, *LUp_VRedType = nullptr,
          *LUo_Z = nullptr, *LUp_FrontShieldType = nullptr;
  TSubLookUp* SLUp_VType = nullptr;
  TQKFieldsGroup *PFG_VNo = nullptr, *FG_Only_Eo = nullptr;

  // ---- handlers ----
  void PF_VtypeChange(TCustomQKField& sender);
  void PF_ZTypeChange(TCustomQKField& sender);
  void PF_VBTightChange(TCustomQKField& sender);
  void PF_VBN50Change(TCustomQKField& sender);
  void OnChangeCalcRoomGroupVent(TCustomQKField& sender);
  // A shortfall of a balance row (PF_VBVa, PF_VBVea): none is "OK",
  // centred on the colour of St_ValueOk; a value right-aligned on the light
  // colour of error level 7.
  static void PF_VBVaGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);
  // The flow of a room's air item (PF_NVvItem) as the calculation reads it:
  // a value above kFlowThreshold with no decimals and "m3/h", else with one
  // decimal and "wym." (air changes). A formula shows its value alone, and
  // the edit text is the field's own.
  static void PF_NVvItemGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);
  // The style of a balance cell: kNotApplicableCellStyle where the row's system
  // has no such quantity.
  static void PF_VBGetTabCellStyle(TCustomQKField& sender, char& style);
  // n := Vv / V and n_e := Vve / V of a balance row; no value unless both
  // have values and V > 0.
  static double BalanceAirChange(double flow, double volume);

 private:
  void BuildLookUps();
  void BuildRecords();
  void BuildGroups();
  void LinkBuilding();
  TStreamableObject* BuildingObject() const;
  bool IsEN12831() const;
  bool EnergyShown() const;

  TQKDBRecord *dataVent_ = nullptr, *datGlobal_ = nullptr, *balance_ = nullptr;  // owned as components
  std::vector<TQKFieldsGroup*> typeGroups_;  // types 0..10, owned as components
  int32_t lastType_ = 0;
  TProjectModuleSlot<IVentStages> slot_;
};

// The fields of a ventilation system's defaults (type, the show-all flag,
// temperatures, efficiencies, transfer air, night reduction) into Record,
// owned by Owner and bound to the system the record is linked to; Types
// offers the system types. The reduction look-up is the ventilation
// module's (Owner's own when Owner is that module). Without the transfer
// air its field PF_Vc is left out, for a record whose module has a field of
// that name already.
void BuildVentDefaultsRecord(TComponent& owner, TQKDBRecord& record, TCustomLookUp* types,
                             const std::function<void(TCustomQKField&)>& typeChange,
                             const std::function<void(TCustomQKField&)>& inputChange, bool withTransferAir);

// The program's ventilation module; null while none exists.
TDM_DatVent* DM_DatVent();

}  // namespace hqz
