// The check of a heat-gains object through the module's records, its items
// in their tables, the evaluation of the objects' formula texts and the
// focus on an error item's field.
#include <algorithm>
#include <string>

#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/heat_gains.h"
#include "project/energy/dm_dat_eo.h"
#include "project/energy/energy_messages.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/gains/heat_gains_names.h"
#include "project/global/dat_global.h"
#include "project/groups/room_group.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {
namespace {

constexpr int32_t AsMsg(uint32_t msg) { return static_cast<int32_t>(msg); }

// Where an object's errors go and how their header reads.
struct TGainsPlace {
  uint16_t ErrorType = 0;
  int32_t MsgId = -1;
  std::string Prefix;
};

bool IsBuildingPart(const TCustomDatBuildPart& part) {
  return part.IsBuilding() || &part == BuildPartGlobals().Building;
}

// None for the objects of rooms, which are never checked on their own.
bool PlaceOf(const TDatHeatGains& gains, TCustomDatBuildPart& part, TGainsPlace& place) {
  const bool residential = gains.IsResidential();
  const TCustom0DatECer* ecer = part.GetECer();
  // The stored function names the object only where the part holds both.
  const bool byFunction = ecer && ecer->ObjFunction() == 3 && !IsNoValueInt(gains.Function);
  if (IsBuildingPart(part)) {
    place.ErrorType = residential ? kErrTypeBuildingResidGains : kErrTypeBuildingNonResidGains;
    place.MsgId = AsMsg(!byFunction           ? kMsgBuildingGainsField
                        : gains.Function == 1 ? kMsgBuildingResidGainsField
                                              : kMsgBuildingNonResidGainsField);
    place.Prefix = "~~";
    return true;
  }
  place.ErrorType = residential ? kErrTypeResidGains : kErrTypeNonResidGains;
  place.Prefix = part.GetDisplaySymbol();
  if (part.IsZone()) {
    place.MsgId = AsMsg(!byFunction           ? kMsgZoneGainsField
                        : gains.Function == 1 ? kMsgZoneResidGainsField
                                              : kMsgZoneNonResidGainsField);
    return true;
  }
  place.MsgId = AsMsg(kMsgGroupGainsField);
  return part.IsRoomGroup();
}

bool CalcE0() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetCalcE0();
}

// The PN-B-02025 inputs of the owner, checked here while the seasonal
// energy is not calculated (its own check runs them otherwise).
bool CheckOwnerEoInputs(TCustomDatBuildPart& part) {
  if (auto* group = dynamic_cast<TDatRoomGroup*>(&part)) return group->CheckEoData();
  auto* withE = dynamic_cast<TDatBuildPartWithE*>(&part);
  TDM_DatEo* energy = DM_DatEo();
  if (!IsBuildingPart(part) || !withE || !withE->Eo() || !energy) return true;
  return energy->R_Data2025().CheckValuesOf(withE->Eo(), kErrTypeEnergyData, true, AsMsg(kMsgEnergyDataField), "~~",
                                            false, false);
}

// The writer's overrides for the items of one check, put back as they were
// afterwards: the check may run within the check of its part.
class TOverridesScope {
 public:
  TOverridesScope() : writer_(ErrorsWriter()) {
    if (!writer_) return;
    errorType_ = writer_->ErrorTypeOverride;
    objectRef_ = writer_->ObjectRefOverride;
    subRef_ = writer_->SubRefOverride;
    msgId_ = writer_->MsgIdOverride;
  }
  ~TOverridesScope() {
    if (!writer_) return;
    writer_->ErrorTypeOverride = errorType_;
    writer_->ObjectRefOverride = objectRef_;
    writer_->SubRefOverride = subRef_;
    writer_->MsgIdOverride = msgId_;
  }
  TOverridesScope(const TOverridesScope&) = delete;
  TOverridesScope& operator=(const TOverridesScope&) = delete;

  // The error list's item number: the part's.
  void Key(int32_t key) {
    if (writer_) writer_->ObjectRefOverride = key;
  }
  // The rows of a table: their place, header and row number.
  void Rows(uint16_t errorType, uint32_t msg) {
    if (!writer_) return;
    writer_->ErrorTypeOverride = errorType;
    writer_->MsgIdOverride = AsMsg(msg);
  }
  void Row(size_t row) {
    if (writer_) writer_->SubRefOverride = static_cast<int32_t>(row);
  }

 private:
  TCustomErrorsWriter* writer_;
  uint16_t errorType_ = 0;
  int32_t objectRef_ = -1, subRef_ = -1, msgId_ = -1;
};

// An item's check starts from level 0 and the list keeps the higher of both.
template <class F>
void CheckFromLevelZero(F&& check) {
  TCustomErrorsWriter* writer = ErrorsWriter();
  const uint8_t before = writer ? writer->MaxLevel : 0;
  if (writer) writer->MaxLevel = 0;
  check();
  if (writer) writer->MaxLevel = std::max(before, writer->MaxLevel);
}

}  // namespace

bool TDM_DatHeatGains::CheckDevItem(TDatQDevItem& item, const std::string& prefix) {
  if (item.IsEmpty()) return true;
  CheckFromLevelZero([&] {
    devItem_->DoFor(&item, [&] {
      ApplyDevItemState();
      devItem_->CheckValues(0, true, -1, prefix, false);
    });
  });
  // The row's fields as the current item has them again.
  ApplyDevItemState();
  return true;
}

bool TDM_DatHeatGains::CheckPersonItem(TDatQPersonItem& item, const std::string& prefix) {
  if (item.IsEmpty()) return true;
  CheckFromLevelZero([&] {
    personItem_->DoFor(&item, [&] {
      ApplyPersonItemState();
      personItem_->CheckValues(0, true, -1, prefix, false);
    });
  });
  ApplyPersonItemState();
  return true;
}

bool TDM_DatHeatGains::CheckGains(TDatHeatGains& gains) {
  TCustomDatBuildPart* part = gains.OwnerPart();
  TGainsPlace place;
  if (!part || !PlaceOf(gains, *part, place)) return true;
  gains.BeginUpdate();
  const TFinally unlock([&gains] { gains.EndUpdate(); });
  TOverridesScope overrides;
  overrides.Key(part->GetSymbolCRC());
  const bool residential = gains.IsResidential();
  const int32_t mode = gains.GetHGainsCalcMode();

  bool ok = true;
  {
    const int32_t shown = shownFunction_;
    TCustomQKField& qLight = *Field("PF_QLight");
    TCustomQKField& betaL = *Field("PF_BetaL");
    const bool qLightRequired = qLight.GetRequired(), betaLRequired = betaL.GetRequired();
    data_->DoFor(&gains, [&] {
      const TFinally restore([&] {
        shownFunction_ = shown;
        qLight.SetRequired(qLightRequired);
        betaL.SetRequired(betaLRequired);
      });
      shownFunction_ = residential ? 1 : 2;
      UpdateVisibility();
      qLight.SetRequired(!IsNoValueInt(gains.GetQLightSymbolCRC32()));
      betaL.SetRequired(!IsNoValueInt(gains.GetBetaLSymbolCRC32()));
      ok = data_->CheckValues(place.ErrorType, true, place.MsgId, place.Prefix, false);
    });
    UpdateVisibility();
  }

  if (part->IsRoomGroup()) {
    const bool devices = mode == 2 && (residential || gains.GetDevHGainsCalcMode() == 2);
    if (devices) {
      const TOverridesScope table;
      overrides.Rows(place.ErrorType, kMsgGroupDevicesColumn);
      for (size_t i = 0; i < gains.DevItems.size(); ++i) {
        overrides.Row(i);
        CheckDevItem(*gains.DevItems[i], place.Prefix);
      }
    }
    if (residential && gains.GetPeopleHGainsCalcMode() == 3) {
      const TOverridesScope table;
      overrides.Rows(place.ErrorType, kMsgGroupPersonsColumn);
      for (size_t i = 0; i < gains.PersonItems.size(); ++i) {
        overrides.Row(i);
        CheckPersonItem(*gains.PersonItems[i], place.Prefix);
      }
    }
  }

  if (residential && mode == 3 && !CalcE0()) ok = CheckOwnerEoInputs(*part) && ok;
  return ok;
}

void TDM_DatHeatGains::EvaluateFormulas(TDatObject& object) {
  if (object.ClassType().InheritsFrom(TDatHeatGains::StaticClass()))
    data_->RecalculateFormulasOf(&object);
  else if (object.ClassType().InheritsFrom(TDatQDevItem::StaticClass()))
    devItem_->RecalculateFormulasOf(&object);
  else if (object.ClassType().InheritsFrom(TDatQPersonItem::StaticClass()))
    personItem_->RecalculateFormulasOf(&object);
}

bool TDM_DatHeatGains::FocusField(TDatHeatGains& gains, const TErrorItem& item) {
  SetShownFunctionValue(gains.GetDataFunction() == 1 ? 1 : 2);
  if (Window) Window->ShownGainsChanged();
  return data_->FocusFieldByGlobalId(static_cast<uint32_t>(item.FieldId));
}

}  // namespace hqz
