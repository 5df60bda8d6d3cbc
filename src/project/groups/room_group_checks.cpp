// The data check and the result check of a room group: its records, its
// placement in the per-zone energy variant, and the air balance of its
// mechanical ventilation system over the rooms ventilated mechanically.
#include <string>

#include "core/checks/error_writer.h"
#include "core/objects/streamable.h"
#include "project/buildparts/build_part_globals.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/group_messages.h"
#include "project/groups/room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz {
namespace {

// Sums below this count as no flow.
constexpr double kNoFlow = 0.001;
// Ratios of the two sums above which the balance is reported, and much so.
constexpr double kRatioReported = 1.1, kRatioMuch = 1.5;

// Message ids are unsigned constants while the error writer and the record checks take signed
// ones; the cast lives here so that the calls stay readable.
constexpr int32_t AsMsg(uint32_t msg) { return static_cast<int32_t>(msg); }

// The supply and exhaust flows of the group's rooms that are ventilated
// mechanically, and how many there are.
struct TMechanicalSums {
  double Vsu = kNoValueFloat, Vex = kNoValueFloat;
  int32_t Rooms = 0;
};

// Refreshes the child list before walking it, then skips children without a ventilation system or
// with a non-mechanical one. Flows are summed over the whole group, so rooms may offset each
// other: supply 30 and exhaust 50 in one room with supply 40 and exhaust 20 in another give 70 and
// 70, with Rooms at 2.
TMechanicalSums SumMechanicalRooms(TDatRoomGroup& group) {
  group.RefreshChildren(false);
  TMechanicalSums sums;
  for (TCustomDatBuildPart* child : group.Children()) {
    const TDatVentSystem* system = child->GetVentSystem();
    if (!system || !system->IsMechanicalVent()) continue;
    AddToFloatValue(sums.Vsu, system->GetVsu());
    AddToFloatValue(sums.Vex, system->GetVex());
    ++sums.Rooms;
  }
  return sums;
}

// Gives an empty name when the ventilation module is absent, so messages can still be written.
std::string VentTypeName(int32_t type) {
  const TDM_DatVent* vent = DM_DatVent();
  return vent ? vent->GetVtypeCaption(type) : std::string();
}

// Only mechanical exhaust: the one system type that needs no supply.
constexpr int32_t kExhaustOnly = kVMW;

// Shown while a heat impairment is chosen under EN 12831, hidden for a
// light residential group (no reheat factor there).
void UpdateImpairmentFields(TDM_DatRoomGroup& module, const TDatRoomGroup& group) {
  // Hidden is the starting state. An impairment of 0 or without a value keeps both fields hidden,
  // and so does building type 100.
  bool shown = false;
  if (group.GetFrhState() != kFrhResidentialNotHeavy) {
    const int32_t impairment = group.GetHeatImpairment();
    shown = impairment != 0 && !IsNoValueInt(impairment) && group.GetBuildingType() != 100 && BuildPartIsEN12831();
  }
  for (const char* name : {"PF_DefHeatImpairmentdT", "PF_DefHeatingTime"})
    if (TCustomQKField* field = module.Field(name)) field->SetVisible(shown);
}

// Without the global module the answer is false, and CheckData then leaves out the seasonal-energy
// checks.
bool CalcE0() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->GetCalcE0();
}

}  // namespace

int32_t TDatRoomGroup::GetCalcValue(int32_t& flag, int32_t& value) {
  const bool inherited = TDatBuildPartWithEAndChildren::GetCalcValue(flag, value) != 0;
  // CheckData is the left operand so that it runs even when the inherited check has failed.
  // Swapped, a failure there would suppress the group's own messages and leave its room flags
  // unrefreshed.
  return CheckData() && inherited ? 1 : 0;
}

int32_t TDatRoomGroup::GetCalcValue2(int32_t& flag, int32_t& value) {
  const bool inherited = TDatBuildPartWithEAndChildren::GetCalcValue2(flag, value) != 0;
  return CheckResults() && inherited ? 1 : 0;
}

bool TDatRoomGroup::CheckData() {
  // In any run mode but 0 the change notice and the ventilation recalculation come first, ahead of
  // the update lock and of every check below.
  if (RunMode() != 0) {
    NotifyChanged();
    RecalcVentSystem();
  }
  TDM_DatRoomGroup* module = DM_DatRoomGroup();
  const TRoomGroupRecordsScope records;
  if (module) module->LinkGroup(this);
  BeginUpdate();
  // Releases the update lock on every way out, exceptions included. Locals are destroyed in
  // reverse order, so EndUpdate runs before the records scope above ends.
  const TFinally unlock([this] { EndUpdate(); });
  UpdateEIfOutdated();
  const TObjectKeyScope key(GetSymbolCRC());

  RefreshChildren(false);
  // Rebuilt from nothing on each check, so a removed room or a changed room kind cannot leave an
  // old flag set. The monthly steps depend on them: CalcHeatingMonth returns at once without a
  // heated room, and CalcInternalGains then writes no gains.
  HasHeatedRooms = HasCooledRooms = HasCooledForECerRooms = false;
  for (const TCustomDatBuildPart* child : Children()) {
    const IRoomContribution* room = child->RoomContribution();
    if (!room) continue;
    HasHeatedRooms = HasHeatedRooms || room->IsHeatedRoom();
    HasCooledRooms = HasCooledRooms || room->IsCooledRoom();
    HasCooledForECerRooms = HasCooledForECerRooms || room->IsCooledForECer();
  }

  const std::string symbol = GetDisplaySymbol();
  // Each check below is called before the && with result, so a failure is kept while the later
  // checks still run and report.
  bool result = true;
  if (module) {
    UpdateImpairmentFields(*module, *this);
    result = module->R_Data().CheckValuesOf(this, kErrTypeRoomGroup, true, AsMsg(kMsgRoomGroupField), symbol, false,
                                            false) &&
             result;
    if (CalcE0()) result = CheckEoData() && result;
    if (TDatVentSystem* system = GetVentSystem(); system && BuildPartIsEN12831())
      result = module->R_DataVent().CheckValuesOf(system, kErrTypeRoomGroup, true, AsMsg(kMsgRoomGroupField), symbol,
                                                  false, false) &&
               result;
  }
  if (BuildPartMakeECer()) result = ecer_->CheckData() && result;
  // In the per-zone energy variant a group must sit directly in a zone. The check fails even when
  // there is no writer to take the message.
  if (CalcE0() && BuildPartEoCalcMode() == kCalcModeZones && !ParentZone()) {
    if (TCustomErrorsWriter* writer = ErrorsWriter())
      writer->AddErrorItemText(kErrTypeRoomGroup, -1, -1, 0, AsMsg(kMsgRoomGroupOutsideZone), symbol);
    result = false;
  }
  return result;
}

// The inputs of the group's seasonal-energy object: those of PN-B-02025,
// or under EN ISO 13790 the record without fields.
bool TDatRoomGroup::CheckEoData() {
  TDM_DatRoomGroup* module = DM_DatRoomGroup();
  // Without the module or a seasonal-energy object there is nothing to check, which counts as
  // passed.
  if (!module || !Eo()) return true;
  const TDM_DatEo* energy = DM_DatEo();
  // A missing energy module selects the PN-B-02025 record, the same as when that standard is
  // chosen.
  TQKDBRecord& record = !energy || energy->IsPNB02025() ? module->R_DataEo2025() : module->R_DataEo13790();
  return record.CheckValuesOf(Eo(), kErrTypeRoomGroup, true, AsMsg(kMsgRoomGroupField), GetDisplaySymbol(), false,
                              false);
}

bool TDatRoomGroup::CheckResults() {
  bool result = true;
  const TDatVentSystem* own = GetVentSystem();
  TCustomErrorsWriter* writer = ErrorsWriter();
  if (own && own->IsMechanicalVent()) {
    const TMechanicalSums sums = SumMechanicalRooms(*this);
    // A mechanical group system with no mechanically ventilated room has no balance to judge and
    // passes.
    if (sums.Rooms > 0) {
      const int32_t type = own->GetVtype();
      const std::string symbol = GetDisplaySymbol(), typeName = VentTypeName(type);
      uint32_t msg = 0;
      double excess = 0;
      // Tested before the system type, since missing exhaust is reported for every type. It also
      // keeps the division by Vex further down away from a zero flow, as the supply test does for
      // the division by Vsu.
      if (sums.Vex < kNoFlow) {
        msg = kMsgGroupNoMechExhaust;
      } else if (type != kExhaustOnly) {
        if (sums.Vsu < kNoFlow) {
          msg = kMsgGroupNoMechSupply;
        } else if (const double r = sums.Vex / sums.Vsu; r > kRatioReported) {
          // With exhaust 120 and supply 100 the ratio is 1.2, reported as larger with an excess of
          // 20 percent; exhaust 160 gives 1.6, reported as much larger with 60 percent. A ratio of
          // 1.05 either way sets no message.
          msg = r > kRatioMuch ? kMsgGroupExhaustMuchLarger : kMsgGroupExhaustLarger;
          excess = (sums.Vex - sums.Vsu) / sums.Vsu * 100;
        } else if (const double s = sums.Vsu / sums.Vex; s > kRatioReported) {
          // The mirrored case, with the percentage again taken of the smaller flow: supply 200
          // against exhaust 100 gives a ratio of 2, much smaller, and an excess of 100 percent.
          msg = s > kRatioMuch ? kMsgGroupExhaustMuchSmaller : kMsgGroupExhaustSmaller;
          excess = (sums.Vsu - sums.Vex) / sums.Vex * 100;
        }
      }
      if (msg != 0) {
        if (writer) {
          if (msg == kMsgGroupNoMechExhaust || msg == kMsgGroupNoMechSupply)
            writer->AddErrorItemTexts(kErrTypeRoomGroup, -1, -1, 0, AsMsg(msg), symbol, typeName);
          else
            writer->AddErrorItem(kErrTypeRoomGroup, -1, -1, 0, AsMsg(msg),
                                 {symbol, typeName, sums.Vex, sums.Vsu, excess});
        }
        // The level of the message decides: below fatal the imbalance is reported but the check
        // still passes. This holds with or without a writer.
        result = LevelOfMessageId(msg) < kMessageLevelFatal && result;
      }
    }
  }
  // Runs for every kind of ventilation and also after a failed balance, as the call comes before
  // result.
  if (BuildPartMakeECer()) result = ecer_->CheckData() && result;
  return result;
}

// Judges the sums of the whole group, not the flows of the named room; the name only goes into the
// message. Unlike CheckResults it can write both messages at once, and it does not compare the
// ratio of the flows.
void TDatRoomGroup::CheckMechanicalVentilationForRoom(TCustomErrorsWriter& writer, const std::string& roomName) {
  const TDatVentSystem* own = GetVentSystem();
  if (!own) return;
  const TMechanicalSums sums = SumMechanicalRooms(*this);
  if (sums.Rooms == 0) return;
  const int32_t type = own->GetVtype();
  const std::string symbol = GetDisplaySymbol(), typeName = VentTypeName(type);
  if (sums.Vex < kNoFlow)
    writer.AddErrorItem(kErrTypeRoomGroup, -1, -1, 0, AsMsg(kMsgRoomNoMechExhaust), {symbol, typeName, roomName});
  if (type != kExhaustOnly && sums.Vsu < kNoFlow)
    writer.AddErrorItem(kErrTypeRoomGroup, -1, -1, 0, AsMsg(kMsgRoomNoMechSupply), {symbol, typeName, roomName});
}

}  // namespace hqz
