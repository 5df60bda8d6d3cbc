/*
 * Hooks handlers onto the fields of a room record, so that typing in one field resets, refreshes,
 * hides or checks others. InstallRoomFieldHandlers does the wiring; afterwards the fields call the
 * lambdas, which find their room through the field's linked object and fall back to default
 * behaviour or do nothing without one. Coupled fields end by telling the owner to recalculate.
 * Refusals go through Refuse into the shared CheckResult, from where they are shown or left for
 * the caller.
 */
#include "rooms/modules/room_field_handlers.h"

#include "catalog/modules/field_limits.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "project/global/dat_global.h"
#include "project/schedules/dat_schedule.h"
#include "records/base/field_kinds.h"
#include "records/binding/field.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "rooms/records/room_records.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz {
namespace {

constexpr int32_t kNoHeating = 8;
constexpr uint8_t kRefused = 11;

// Null when the field is linked to no record or to one that is not a room, so each caller tests
// it.
TDatRoom* RoomOf(const TCustomQKField& field) { return dynamic_cast<TDatRoom*>(field.GetLinkedObject()); }

// The user gave a value or a formula: the field's own input, not its default.
bool HasOwnInput(const TCustomQKField& field) {
  return !IsNoValueFloat(field.GetStoredFloat()) || !IsBlankStr(field.GetFormula());
}

// The group is notified before the room is recalculated. Records without an owner skip both.
void RecalcWithGroup(IRoomRecordsOwner* owner) {
  if (!owner) return;
  owner->NotifyGroup();
  owner->RecalcCurrentRoom();
}

// Makes symbols comparable without regard to case and outer blanks: " r1 " and "R1" give the same
// key.
std::string Key(const std::string& symbol) { return AnsiUpperCase(TrimStr(symbol)); }

// Refused with a message at a level: the box shows at once when messages are shown.
uint8_t Refuse(int level, int strId, std::initializer_list<TFormatArg> args) {
  CheckResult().SetMessageId(fvkString, MakeMessageId(static_cast<uint32_t>(level), static_cast<uint32_t>(strId)),
                             args);
  return kRefused;
}

// Empty share rows do not count, so a room with only blank rows gives no shares.
bool GivesShares(TDatRoom& room) {
  for (int32_t i = 0; i < room.Shares().Count(); ++i)
    if (auto* share = dynamic_cast<TDatDivideTo*>(room.Shares().At(i)); share && !share->IsEmpty()) return true;
  return false;
}

// The handlers capture plain pointers to the owner and the partner fields, so both must live as
// long as the handlers can be called.
void InstallCoupledFields(TRoomRecords& records) {
  IRoomRecordsOwner* owner = records.Owner();
  TCustomQKField* cm = records.Field("PF_Cm");
  TCustomQKField* constrType = records.Field("PF_ConstrType");
  // Choosing a listed construction type discards the typed heat capacity, while the typed kind
  // keeps it.
  constrType->OnChange = [owner, cm](TCustomQKField& sender) {
    const int32_t type = sender.GetAsInteger();
    if (!IsNoValueInt(type) && type != kConstrTypeTyped) cm->Reset();
    cm->RefreshControls(false, false);
    RecalcWithGroup(owner);
  };
  // The two handlers cannot chase each other: own input sets the typed kind, for which the handler
  // above resets nothing, and a reset leaves no own input, so the type stays as chosen.
  cm->OnChange = [owner, constrType](TCustomQKField& sender) {
    if (HasOwnInput(sender)) constrType->SetAsInteger(kConstrTypeTyped);
    RecalcWithGroup(owner);
  };

  TCustomQKField* n50 = records.Field("PF_VBN50");
  TCustomQKField* tight = records.Field("PF_VBTight");
  // Works as the pair above: a listed tightness resets n50, and an own n50 switches the tightness
  // to the typed kind.
  tight->OnChange = [owner, n50](TCustomQKField& sender) {
    const int32_t value = sender.GetAsInteger();
    if (!IsNoValueInt(value) && value != kTightTyped) n50->Reset();
    RecalcWithGroup(owner);
  };
  n50->OnChange = [owner, tight](TCustomQKField& sender) {
    if (HasOwnInput(sender)) tight->SetAsInteger(kTightTyped);
    RecalcWithGroup(owner);
  };

  // The other emitters are given as a share or as an output, never both;
  // the two fields count only while the room selects its emitters.
  TCustomQKField* proc = records.Field("PF_QHEAddQProc");
  TCustomQKField* power = records.Field("PF_QHEAddQ");
  // Builds the handler for either field, given its partner. While the room does not select its
  // emitters the default is switched off and the text is not taken over.
  const auto clearsOther = [](TCustomQKField* other) {
    return [other](TCustomQKField& sender, const std::string& text, bool& useDefaultProc) {
      const TDatRoom* room = RoomOf(sender);
      useDefaultProc = !room || room->GetSelectRad();
      // Blank text resets nothing, so emptying one field does not wipe a value held by the other.
      if (useDefaultProc && !IsBlankStr(text)) other->Reset();
    };
  };
  proc->OnSetText = clearsOther(power);
  power->OnSetText = clearsOther(proc);
  const auto checkWhileSelecting = [](TCustomQKField& sender, bool, bool, const std::string&, uint8_t& result,
                                      bool& useDefaultProc) {
    const TDatRoom* room = RoomOf(sender);
    // While the fields do not count, any text passes with result 0, so a leftover value cannot
    // block the record.
    useDefaultProc = !room || room->GetSelectRad();
    if (!useDefaultProc) result = 0;
  };
  proc->OnCheckText = checkWhileSelecting;
  power->OnCheckText = checkWhileSelecting;

  TCustomQKField* z = records.Field("PF_Z");
  records.Field("PF_ZType")->OnChange = [z](TCustomQKField&) { z->RefreshControls(false, false); };

  TCustomQKField* qint = records.Field("PF_Qint");
  records.Field("PF_QintSymbolCRC32")->OnChange = [qint](TCustomQKField& sender) {
    // Without the catalogue module there is no item to take limits from, so the gains field is
    // disabled.
    auto* module = dynamic_cast<TDM_CatCustom*>(DM_CatQint());
    if (!module) {
      qint->SetEnabled(false);
      return;
    }
    SetFieldLimitsFromCatItem(sender, *qint, *module, "QintMin", "QintMax", {0, 30});
  };
}

void InstallTexts(TRoomRecords& records) {
  // Replaces only the text that is not for display, and only in an unheated room, where the
  // calculated temperature with one decimal stands in. Heated rooms and a missing value keep the
  // default text.
  records.Field("PF_Ti")->OnGetText = [](TCustomQKField& sender, std::string& text, bool displayText,
                                         bool& useDefaultProc) {
    useDefaultProc = true;
    const TDatRoom* room = RoomOf(sender);
    if (displayText || !room || room->IsHeatedPart()) return;
    const double ti = room->GetTiH();
    if (IsNoValueFloat(ti)) return;
    text = FloatValueToStr(0, 1, ti);
    useDefaultProc = false;
  };
  TCustomQKField* volume = records.Field("PF_V");
  // Changes no text: it only marks the volume as calculated while the user has given neither value
  // nor formula.
  volume->OnGetText = [](TCustomQKField& sender, std::string&, bool, bool& useDefaultProc) {
    useDefaultProc = true;
    sender.SetCalculated(RoomOf(sender) && !HasOwnInput(sender));
  };
  records.Field("PF_Hs")->OnGetText = [volume](TCustomQKField& sender, std::string&, bool, bool& useDefaultProc) {
    useDefaultProc = true;
    sender.SetCalculated(RoomOf(sender) && !HasOwnInput(*volume) && !sender.IsEmpty());
  };
  records.Field("PF_FloorLevel")->OnGetText = [](TCustomQKField& sender, std::string& text, bool displayText,
                                                 bool& useDefaultProc) {
    useDefaultProc = true;
    const TDatRoom* room = RoomOf(sender);
    const double level = sender.GetAsFloat();
    if (!displayText || !room || IsNoValueFloat(level)) return;
    const int32_t decimals = sender.GetNumFp();
    text = FloatValueToStr(0, decimals, level);
    // The level above ground follows in brackets between style marks, with the same decimals:
    // level 3.00 and 4.20 above ground show 3.00 and then (4.20). Without that value the plain
    // level is shown.
    if (const double above = room->GetFloorAboveGround(); !IsNoValueFloat(above))
      text += "!G" + std::to_string(RecordsGlobals().ValueStyles.CalculatedValueBack) + "\xA4(" +
              FloatValueToStr(0, decimals, above) + ")!g";
    useDefaultProc = false;
  };
  records.Field("PF_Share")->OnGetTabCellStyle = [](TCustomQKField& sender, char& style) {
    if (sender.GetLinkedObject() && !HasOwnInput(sender)) style = kEmptyShareCellStyle;
  };
}

// The reheat factor of a heated room; the label of a factor the table does
// not give, and the fields of the reheat, follow it.
void InstallReheat(TRoomRecords& records) {
  auto* frh = dynamic_cast<TCalculatedField*>(records.Field("PF_Frh"));
  if (!frh) return;
  // Besides giving the value, this sets which fields are visible, so the display follows each
  // calculation. It captures the records by reference, and they must outlive the field's handler.
  frh->OnCalculate = [&records](TCustomQKField& sender, double& value) {
    const TDatRoom* room = RoomOf(sender);
    value = room && room->IsHeatedPart() ? room->GetFrh() : kNoValueFloat;
    // Without a room the value is already no value, and the visibility stays as it was.
    if (!room) return;
    const int32_t impairment = room->GetHeatImpairment();
    const bool impaired = !IsNoValueInt(impairment) && impairment != 0;
    const bool en12831 = BuildPartIsEN12831();
    const bool label =
        !records.Field("PF_Cm")->IsEmpty() && impaired && room->FrhState == kFrhResidentialNotHeavy && en12831;
    records.Field("PF_LFhrErr")->SetVisibleQuiet(label);
    // Excludes the label, so the label and the four fields never show together. Both are hidden
    // for an impairment of 0, outside EN 12831, or for the heating type kNoHeating without the
    // label.
    const bool shown = !label && impaired && en12831 && room->GetHeatingType() != kNoHeating;
    for (const char* name : {"PF_Frh", "PF_Qrh", "PF_HeatImpairmentdT", "PF_HeatingTime"})
      records.Field(name)->SetVisibleQuiet(shown);
  };
}

void InstallChecks(TRoomRecords& records) {
  records.Field("PF_HeatingType")->OnCheckText = [](TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                                    const std::string& text, uint8_t& result, bool& useDefaultProc) {
    useDefaultProc = false;
    // The default check runs first, and the height is tested only when it accepts the text.
    result = sender.DefaultCheckText(text, validateStrict, false);
    const TDatRoom* room = RoomOf(sender);
    auto* field = dynamic_cast<TCustomLookUpField*>(&sender);
    if (result == 0 && room && field && field->GetLookUp() && BuildPartIsEN12831()) {
      const double hs = room->GetHs();
      const int32_t index = field->IndexOfText(text);
      const TCustomLookUpItem* item = index >= 0 ? field->GetLookUp()->Items(index) : nullptr;
      // A negative factor marks a type that is not allowed at this room height. A text not found
      // in the lookup or a height without a value skips the test.
      if (item && !IsNoValueFloat(hs) && TDatRoom::FhcorOf(item->GetId(), hs) < 0)
        result = Refuse(kLevelCodeError, kStrHeatingTypeTooHigh, {TrimStr(text), hs});
    }
    if (showErrMsg && result != 0) ShowCheckResult();
  };
  records.Field("PF_DivideToSymbol")->OnCheckText = [](TCustomQKField& sender, bool showErrMsg, bool,
                                                       const std::string& text, uint8_t& result, bool& useDefaultProc) {
    useDefaultProc = false;
    // A text field shows its refusals itself; outside a check that collects
    // its messages the user sees them.
    result = CheckShareTargetText(sender, text, showErrMsg || !CollectingErrors());
  };
}

// The message of the target check, 0 when the target is accepted.
int ShareTargetRefusal(TCustomQKField& field, const std::string& symbol, bool inRun) {
  auto* share = dynamic_cast<TDatDivideTo*>(field.GetLinkedObject());
  if (TDatRoom* giving = share ? share->GetGivingRoom() : nullptr) {
    for (int32_t i = 0; i < giving->Shares().Count(); ++i) {
      const auto* other = dynamic_cast<const TDatDivideTo*>(giving->Shares().At(i));
      // The row being edited is skipped, as it would otherwise match itself.
      if (other && other != share && Key(other->GetDisplaySymbol()) == Key(symbol)) return kStrShareTargetTwice;
    }
    if (Key(giving->GetDisplaySymbol()) == Key(symbol)) return kStrShareToItself;
  }
  // Any part of the rooms module's list; without the module, the rooms the shares know.
  TCustomDatBuildPart* part = nullptr;
  // When the module's search is installed its answer is final; the shares' own search is not tried
  // after a miss.
  if (const auto& find = RoomModuleHooks().FindBuildPart)
    part = find(symbol);
  else if (const auto& findRoom = ShareRooms().FindRoom)
    part = findRoom(symbol);
  if (!part) {
    // Remembers the share whose target is not found, once only, however often the text is checked.
    if (TPendingShares* pending = ShareRooms().Pending; share && pending && pending->IndexOf(*share) < 0)
      pending->Add(*share);
    return inRun ? kStrShareTargetMissingInRun : kStrShareTargetMissing;
  }
  auto* target = dynamic_cast<TDatRoom*>(part);
  if (!target) return kStrShareTargetNotRoom;
  if (!target->IsHeatedPart()) return kStrShareTargetUnheated;
  // The load is asked for only outside a run. A missing, zero or negative load leaves nothing to
  // add a share to.
  if (!inRun) {
    const double load = target->GetQHLForShare();
    if (IsNoValueFloat(load) || load <= 0) return kStrShareTargetWithoutLoad;
  }
  // A target that gives away its own load is refused, so a share goes one step and cannot form a
  // chain or a ring.
  return GivesShares(*target) ? kStrShareTargetShares : 0;
}

}  // namespace

uint8_t CheckShareTargetText(TCustomQKField& field, const std::string& text, bool messagesShown) {
  const std::string symbol = TrimStr(text);
  if (symbol.empty()) return 0;
  // Phase 1 counts as the calculation run, where a missing target gets another message and a fatal
  // level.
  const int refusal = ShareTargetRefusal(field, symbol, CoreGlobals().CalcPhase == 1);
  if (refusal == 0) return 0;
  switch (refusal) {
    case kStrShareToItself: Refuse(kLevelCodeError, refusal, {}); break;
    case kStrShareTargetMissing: Refuse(kLevelCodeError, refusal, {symbol, symbol}); break;
    case kStrShareTargetMissingInRun: Refuse(kLevelCodeFatal, refusal, {symbol}); break;
    default: Refuse(kLevelCodeError, refusal, {symbol}); break;
  }
  if (refusal != kStrShareTargetMissing || !messagesShown) return kRefused;
  // A target still to be typed is only told while editing.
  ShowCheckResult();
  // The box has told the user, and the text is accepted, so the message must not remain for a
  // caller that reads CheckResult after a 0.
  CheckResult().Clear();
  return 0;
}

// Call it once the records hold their fields: apart from PF_Frh, the fields looked up are used
// without a test for null.
void InstallRoomFieldHandlers(TRoomRecords& records) {
  InstallCoupledFields(records);
  InstallTexts(records);
  InstallReheat(records);
  InstallChecks(records);
  SetScheduleFieldButtons(*records.Field("PF_ScheduleH"), true);
  SetScheduleFieldButtons(*records.Field("PF_ScheduleC"), false);
}

}  // namespace hqz
