// The data check and the result check of a room, the jump from one of its
// diagnostic items to the cause, and its check against the WT2008 limits.
// The room checks its rows (components, bridges, shares, emitters) one by
// one and adds what only the room as a whole can tell.
#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_box.h"
#include "core/messages/message_ids.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/records_group.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

namespace {

bool Has(double v) { return !IsNoValueFloat(v); }

// Places of the room's diagnostic items.
constexpr uint16_t kRoomPlace = 190, kComponentsPlace = 195, kBridgesPlace = 196, kAirItemsPlace = 200,
                   kSharesPlace = 205, kEmittersPlace = 210;

// A message id joins a level code to a text number. The level does more than colour the message:
// both checks end by asking the writer for its highest level, so a message made with
// kLevelCodeFatal fails the room even where result was left alone, as with
// kMsgNoComponentsUnheated.
constexpr uint32_t Msg(uint32_t code, uint32_t text) { return MakeMessageId(code, text); }
constexpr int32_t AsMsg(uint32_t msg) { return static_cast<int32_t>(msg); }

constexpr uint32_t kMsgNoComponentsHeated = Msg(kLevelCodeWarning, 1166);
constexpr uint32_t kMsgNoComponentsUnheated = Msg(kLevelCodeFatal, 1167);
constexpr uint32_t kMsgNoEmitters = Msg(kLevelCodeError, 1169);
constexpr uint32_t kMsgSharesAbove100 = Msg(kLevelCodeFatal, 1170);
constexpr uint32_t kMsgSharesOfUnheated = Msg(kLevelCodeHelp, 1171);
constexpr uint32_t kMsgEmitterSharesAbove100 = Msg(kLevelCodeFatal, 1172);
constexpr uint32_t kMsgEmitterSharesBelow100 = Msg(kLevelCodeError, 1173);
constexpr uint32_t kMsgSelectInUnheated = Msg(kLevelCodeWarning, 1174);
constexpr uint32_t kMsgSelectWithShares = Msg(kLevelCodeWarning, 1175);
constexpr uint32_t kMsgSelectOff = Msg(kLevelCodeHelp, 1176);
constexpr uint32_t kMsgRoomEmittersDeficit = Msg(kLevelCodeFatal, 1181);
constexpr uint32_t kMsgRoomEmittersSurplus = Msg(kLevelCodeWarning, 1182);
constexpr uint32_t kMsgDevicesDeficit = Msg(kLevelCodeFatal, 1183);
constexpr uint32_t kMsgDevicesSurplus = Msg(kLevelCodeWarning, 1184);
constexpr uint32_t kMsgSharesNot100 = Msg(kLevelCodeFatal, 1187);
constexpr uint32_t kMsgZoneForEnergy = Msg(kLevelCodeFatal, 1199);
constexpr uint32_t kMsgGroupForEnergy = Msg(kLevelCodeFatal, 1200);
constexpr uint32_t kMsgGroupForNaturalVent = Msg(kLevelCodeFatal, 1202);
constexpr uint32_t kMsgGroupForCertificate = Msg(kLevelCodeFatal, 1203);
constexpr uint32_t kMsgUseGainsInUnheated = Msg(kLevelCodeWarning, 1215);
constexpr uint32_t kMsgGainsInUnheated = Msg(kLevelCodeWarning, 1216);
constexpr uint32_t kMsgGroupForISO13790 = Msg(kLevelCodeFatal, 1223);
constexpr uint32_t kMsgAllPassWT2008 = Msg(kLevelCodeOther, 1224);
constexpr uint32_t kMsgRoomInRoom = Msg(kLevelCodeFatal, 1226);
// A share given to a room that divides its own load reaches no emitter.
constexpr uint32_t kMsgShareToDividingRoom = Msg(kLevelCodeError, 2285);
// A room on the ground without the characteristic dimension of its floor
// has no heat to the ground in the energy need.
constexpr uint32_t kMsgNoGroundDimension = Msg(kLevelCodeError, 4710);

// Sums above 100 % by more than this fail, and short of 100 % by more than this too.
constexpr double kPercentTolerance = 0.01;
// Wider than kPercentTolerance because it judges shares worked out by the calculation, not typed
// percentages: a sum of 99.95 passes in CheckResults, 99.8 is reported.
constexpr double kShareSumTolerance = 0.1;
// The emitters' deficit from this share of the need (%) is fatal, a surplus
// from the negative of kSurplusShare a warning.
constexpr double kDeficitShare = 5, kSurplusShare = 10;
// A heated room with more load than this ought to select its emitters.
constexpr double kLoadWorthEmitters = 20;

// Picks the entries of class T out of a mixed list, in list order. The result is a snapshot of
// borrowed pointers: rows added during a loop over it are not visited, and a row deleted meanwhile
// would leave a dangling pointer.
template <class T>
std::vector<T*> ItemsOf(const TObjectCollection& list) {
  std::vector<T*> items;
  for (int32_t i = 0; i < list.Count(); ++i)
    if (T* item = ClassCast<T>(list.At(i))) items.push_back(item);
  return items;
}

// Without the hook the id is 0, and the message is still written, only without a field to point
// at.
int32_t FieldId(const char* name) {
  const auto& find = RoomCheckHooks().FieldId;
  return find ? find(name) : 0;
}

// The global id of a field of another module ("DM_DatRoomGroup.PF_DefUseType"); 0 while it does not exist.
int32_t ModuleFieldId(const char* name) {
  const TCustomQKField* field = FindModuleField(name);
  return field ? static_cast<int32_t>(field->GetGlobalId()) : 0;
}

// The energy need computes the rooms' heat to the ground month by month: the
// seasonal demand always, the certificate with its option of the ground
// after EN ISO 13370.
bool GroundMonthWanted() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!global) return false;
  const TDM_DatECer* cert = DM_DatECer();
  return global->GetCalcE0() || (global->GetMakeECer() && cert && cert->PF_CalcQg13370->GetAsBoolean());
}

// Under PN-B-03406 every system computes from the room's air items.
bool VentByAirItems(const TDatRoom& room) {
  const TDatRoomVentSystem* system = room.GetRoomVentSystem();
  return system && system->GetCalcVtype() == kVOld;
}

// While a paste is in progress CheckData neither adopts dangling items nor reorders the
// components, and it does not report load shares above 100 %.
bool PasteState() {
  const auto& paste = RoomCheckHooks().PasteState;
  return paste && paste();
}

// False also while the common data or its field does not exist, which switches off the emitter
// parts of both checks.
bool RadSelectOption() {
  const TDM_DatCommon* common = DM_DatCommon();
  return common && common->PF_RadSelect && common->PF_RadSelect->GetAsBoolean();
}

// A room that hands its load to others keeps none for its emitters.
bool DividesLoad(const TDatRoom& room) {
  // An unheated room answers false even with rows in its list, since its shares hand nothing out.
  // Empty rows do not count, so one filled row decides.
  if (!room.IsHeatedPart()) return false;
  for (const TDatDivideTo* share : ItemsOf<TDatDivideTo>(room.Shares()))
    if (!share->IsEmpty()) return true;
  return false;
}

// Brackets a check: the update lock and the editor's records, released and
// restored also when the check raises.
class TRoomCheckScope {
 public:
  // The lock is taken before the hook runs, so whatever BeginCheck does to the room falls inside
  // the update. prepareFields is true for the data check and false for the result check.
  TRoomCheckScope(TDatRoom& room, bool prepareFields) : room_(room), key_(room.GetSymbolCRC()) {
    room_.BeginUpdate();
    if (const auto& begin = RoomCheckHooks().BeginCheck) begin(room_, prepareFields);
  }
  // The destructor's body runs before the members are destroyed, so EndUpdate and the EndCheck
  // hook still work under the room's key; key_ lets go of it last.
  ~TRoomCheckScope() {
    room_.EndUpdate();
    if (const auto& end = RoomCheckHooks().EndCheck) end(room_);
  }
  // A copy would call EndUpdate a second time for a single BeginUpdate.
  TRoomCheckScope(const TRoomCheckScope&) = delete;
  TRoomCheckScope& operator=(const TRoomCheckScope&) = delete;

 private:
  TDatRoom& room_;
  TObjectKeyScope key_;
};

}  // namespace

// The hooks are built on first use, so other modules can install theirs during start-up whatever
// the order of static initialisation. The reference is to the one shared set, and a change is seen
// by the next check.
TRoomCheckHooks& RoomCheckHooks() {
  static TRoomCheckHooks hooks;
  return hooks;
}

void ResetRoomCheckHooks() { RoomCheckHooks() = TRoomCheckHooks(); }

// The data check as the calculation calls it: first the room's notice, then the inherited check,
// then CheckData. The guard puts checkFormulas_ back to None on every way out, an exception
// included, so that the state Evaluated does not outlast this call.
int32_t TDatRoom::GetCalcValue(int32_t& flag, int32_t& value) {
  // In a run the notice evaluates the room's and its rows' formula texts,
  // adopts dangling items and orders the components for the check (the
  // check counts on it).
  const TFinally checked([this] { checkFormulas_ = TCheckFormulas::None; });
  if (RunMode() != 0) {
    NotifyChanged();
    checkFormulas_ = TCheckFormulas::Evaluated;
  }
  const bool inherited = TCustomDatBuildPart::GetCalcValue(flag, value) != 0;
  // CheckData stands first in the condition on purpose. With the operands swapped, a failed
  // inherited check would skip it, and the room's own messages would not appear.
  return CheckData() && inherited ? 1 : 0;
}

// The same pattern as in GetCalcValue: CheckResults runs whatever the inherited part answered, and
// 1 needs both to pass.
int32_t TDatRoom::GetCalcValue2(int32_t& flag, int32_t& value) {
  const bool inherited = TCustomDatBuildPart::GetCalcValue2(flag, value) != 0;
  return CheckResults() && inherited ? 1 : 0;
}

// Checks the inputs and goes on after a failure, so that one pass reports as much as possible;
// result only collects the verdict. It also leaves state behind for later: the flag for load
// shares and EmitterSelection, both of which CheckResults reads.
bool TDatRoom::CheckData() {
  TCustomErrorsWriter* writer = ErrorsWriter();
  const TRoomCheckScope scope(*this, true);
  // In a run the room's notice right before its check has done both.
  if (!PasteState() && RunMode() == 0) {
    if (const auto& adopt = RoomModuleHooks().AdoptDangling) adopt(*this);
    NormaliseComponentOrder();
  }
  const std::string symbol = GetDisplaySymbol();
  bool result = true;
  // A room directly inside another room is refused, but the check carries on to show the remaining
  // messages too.
  if (const TCustomDatBuildPart* parent = Parent(); parent && parent->IsRoom()) {
    if (writer)
      writer->AddErrorItemTexts(kRoomPlace, -1, -1, 0, AsMsg(kMsgRoomInRoom), symbol, parent->GetDisplaySymbol());
    result = false;
  }
  // Called for their side effect, the answers are dropped. Inside the update lock GroundValue may
  // store the component module's perimeter and area in the room when none were given, and the
  // checks below then find them there.
  GetP();
  GetA();
  if (const auto& records = RoomCheckHooks().CheckRecords; records && !records(*this)) result = false;
  // The call stands before "&& result" here and in the loops below, so that a row is checked even
  // after an earlier one has failed.
  if (VentByAirItems(*this))
    for (TDatVVent_InRoom* item : ItemsOf<TDatVVent_InRoom>(airItems_)) result = item->CheckData() && result;

  // Only a filled component that passes its own check counts. A room whose components all fail
  // therefore also gets the message about having no components.
  bool anyComponent = false;
  for (TDatBCItem_InRoom* entry : ItemsOf<TDatBCItem_InRoom>(components_)) {
    const bool ok = entry->CheckData();
    result = ok && result;
    anyComponent = anyComponent || (ok && !entry->IsEmpty());
  }
  if (const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
      global && global->GetCalcThermalBridges() && global->UseDetailedThermalBridges())
    // The automatic bridges in the list are the last calculation's: each
    // calculation makes them again from the default bridges, so only the
    // user's own are inputs to check (a second run checks what the first did).
    for (TDatThermalBridge* bridge : ItemsOf<TDatThermalBridge>(bridges_))
      if (bridge->CanDelete()) result = bridge->CheckData() && result;
  // For a heated room this is a warning and the check can still pass. For an unheated one the
  // message is fatal, and the writer's level fails the check at the end.
  if (!anyComponent && writer) {
    const uint32_t msg = IsHeatedPart() ? kMsgNoComponentsHeated : kMsgNoComponentsUnheated;
    writer->AddErrorItemText(kComponentsPlace, -1, -1, 0, AsMsg(msg), symbol);
  }

  if (IsHeatedPart()) {
    double sum = 0;
    bool anyShare = false;
    // Each row is checked and its percentage added before the test for emptiness, so empty rows
    // are checked as well, but they neither set anyShare nor have their receiving room examined.
    for (TDatDivideTo* share : ItemsOf<TDatDivideTo>(shares_)) {
      sum += share->CheckData();
      if (share->IsEmpty()) continue;
      anyShare = true;
      if (const TDatRoom* target = share->GetReceivingRoom(); target && target != this && DividesLoad(*target)) {
        if (writer)
          writer->AddErrorItemTexts(kSharesPlace, -1, -1, 0, AsMsg(kMsgShareToDividingRoom), symbol,
                                    target->GetDisplaySymbol());
        result = false;
      }
    }
    // Has to be set before the emitter part below, which refuses a selection in a room that gives
    // its load away. CheckResults relies on it too.
    SetHasLoadShares(anyShare);
    // Shares of 60 and 45 make 105 and fail; 100.005 is within the tolerance. A sum below 100 is
    // not reported here, it is judged in CheckResults from the calculated shares.
    if (!PasteState() && sum > 100 + kPercentTolerance) {
      if (writer) writer->AddErrorItemTextValue(kSharesPlace, -1, -1, 0, AsMsg(kMsgSharesAbove100), symbol, sum);
      result = false;
    }
    const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
    const bool inFlat = GetParentRoomGroup() != nullptr;
    // At most one placement message is written. The certificate comes first and then the energy
    // need, whose cases run from the ISO 13790 method through natural ventilation to the
    // calculation by groups or zones. A room directly in a room group passes all of them; in zone
    // mode a zone anywhere above the room is enough.
    uint32_t placement = 0;
    if (global && global->GetMakeECer() && !inFlat) {
      placement = kMsgGroupForCertificate;
    } else if (global && global->GetCalcE0() && !inFlat) {
      const TRoomCheckHooks& hooks = RoomCheckHooks();
      const int32_t mode = BuildPartEoCalcMode();
      if (hooks.EnergyByISO13790 && hooks.EnergyByISO13790())
        placement = kMsgGroupForISO13790;
      else if (hooks.NaturalVentVariant && hooks.NaturalVentVariant() == 2)
        placement = kMsgGroupForNaturalVent;
      else if (mode == kCalcModeGroups)
        placement = kMsgGroupForEnergy;
      else if (mode == 1 && !FindBuildingZone())
        placement = kMsgZoneForEnergy;
    }
    if (placement) {
      if (writer) writer->AddErrorItemText(kRoomPlace, -1, -1, 0, AsMsg(placement), symbol);
      result = false;
    }
  } else if (GetHasLoadShares()) {
    // A room that was heated when it got its shares hands nothing out now.
    SetHasLoadShares(false);
    if (writer) writer->AddErrorItemText(kSharesPlace, -1, -1, 0, AsMsg(kMsgSharesOfUnheated), symbol);
  }

  // Reset on each check, so that CheckResults does not act on the selection of an earlier one.
  // From here on EmitterSelection turns true only for a heated room without load shares, with the
  // option on and its emitters in order.
  EmitterSelection = false;
  RadCount = 0;
  if ((RoomFlags & kSelectRad) != 0 && RadSelectOption()) {
    if (!IsHeatedPart()) {
      if (writer) writer->AddErrorItemText(kRoomPlace, -1, -1, FieldId("PF_SelectRad"), AsMsg(kMsgSelectInUnheated), symbol);
    } else if (GetHasLoadShares()) {
      const auto& caption = RoomCheckHooks().SelectRadCaption;
      if (writer)
        writer->AddErrorItem(kRoomPlace, -1, -1, FieldId("PF_SelectRad"), AsMsg(kMsgSelectWithShares),
                             {symbol, QHL, caption ? caption() : std::string()});
    } else {
      // The part covered by the additional heat source opens the sum. With 30 % from it, emitters
      // of 40 % and 35 % make 105 and are too much.
      double sum = 0;
      if (const double proc = GetQHEAddQProc(); Has(proc)) sum = proc;
      EmitterSelection = true;
      bool anyEmitter = false;
      for (TDatRad_InRoom* entry : ItemsOf<TDatRad_InRoom>(emitters_)) {
        TDatRadItem& item = entry->Item();
        sum += item.CheckData();
        // An emitter that needs no selection still adds its share to the sum, but does not count
        // as one to be selected.
        if (item.IsEmpty() || !item.GetD_NeedSelection()) continue;
        anyEmitter = true;
        // A single removed emitter turns the selection off for the whole room, without a message
        // and without failing the check.
        if (item.GetRemoved()) EmitterSelection = false;
      }
      // The sum is tested first: a room above 100 % gets that message alone, even when it has no
      // emitter to select either.
      if (sum > 100 + kPercentTolerance) {
        if (writer)
          writer->AddErrorItemTextValue(kEmittersPlace, -1, -1, 0, AsMsg(kMsgEmitterSharesAbove100), symbol, sum);
        EmitterSelection = false;
        result = false;
      } else if (!anyEmitter) {
        if (writer) writer->AddErrorItemText(kEmittersPlace, -1, -1, 0, AsMsg(kMsgNoEmitters), symbol);
        EmitterSelection = false;
        result = false;
      }
    }
  }
  // The writer's highest level counts besides result, which catches fatal messages written by the
  // rows or without touching result. Without a writer, result alone decides.
  return result && (!writer || writer->GetMaxLevel() < kMessageLevelFatal);
}

// Judges the calculated values, and needs CheckData to have run before it, since EmitterSelection
// and the flag for load shares come from there. Most findings about the emitters are only
// reported; their level, not result, decides whether they fail the room.
bool TDatRoom::CheckResults() {
  TCustomErrorsWriter* writer = ErrorsWriter();
  const TRoomCheckScope scope(*this, false);
  const std::string symbol = GetDisplaySymbol();
  bool result = true;
  for (TDatBCItem_InRoom* entry : ItemsOf<TDatBCItem_InRoom>(components_)) result = entry->CheckResults() && result;

  const bool heated = IsHeatedPart();
  if (heated && GetHasLoadShares()) {
    double sum = 0;
    // Shares without a calculated value are left out of the sum, which then falls short of 100 and
    // is reported below.
    for (TDatDivideTo* share : ItemsOf<TDatDivideTo>(shares_))
      if (const double q = share->CheckResults(); Has(q)) sum += q;
    if (std::fabs(sum - 100) > kShareSumTolerance) {
      if (writer) writer->AddErrorItemTextValue(kSharesPlace, -1, -1, 0, AsMsg(kMsgSharesNot100), symbol, sum);
      result = false;
    }
  }
  const TDatRoomVentSystem* vent = GetRoomVentSystem();
  const double useGains = vent ? vent->QhgOld : kNoValueFloat;
  // Gains entered for an unheated room are pointed out with a warning, and the verdict stays as it
  // was. This first test looks at the gains by use type, and only outside EN 12831; the next one
  // looks at the room's own additional gains.
  if (!heated && !BuildPartIsEN12831() && Has(useGains) && useGains > 0 && writer)
    writer->AddErrorItemTextValue(kRoomPlace, -1, -1, ModuleFieldId("DM_DatRoomGroup.PF_DefUseType"),
                                  AsMsg(kMsgUseGainsInUnheated), symbol, useGains);
  if (!heated && !IsBlankFormula(GetD_ForQhgadd()) && Has(D_Qhgadd) && D_Qhgadd > 0 && writer)
    writer->AddErrorItemTextValue(kRoomPlace, -1, -1, FieldId("PF_Qhgadd"), AsMsg(kMsgGainsInUnheated), symbol, D_Qhgadd);

  if (RadSelectOption()) {
    const bool selectRad = (RoomFlags & kSelectRad) != 0;
    if (selectRad && EmitterSelection && heated && !GetHasLoadShares()) {
      double sum = 0;
      if (const double proc = GetQHEAddQProc(); Has(proc)) sum = proc;
      for (TDatRad_InRoom* entry : ItemsOf<TDatRad_InRoom>(emitters_)) sum += entry->Item().CheckResults();
      if (sum < 100 - kPercentTolerance && writer)
        writer->AddErrorItemTextValue(kEmittersPlace, -1, -1, 0, AsMsg(kMsgEmitterSharesBelow100), symbol, sum);
      // Compared for the room as a whole only with more than one emitter. With Qprad 1000, a
      // Qdefrad of 60 is 6 % and a fatal deficit, -80 is -8 % and passes, and -120 is -12 % and a
      // surplus, reported with the signs turned as 120 and 12 %.
      if (Has(Qprad) && Qprad > 0 && !IsNoValueInt(RadCount) && RadCount > 1 && Has(Qdefrad) && writer) {
        const double d = Qdefrad * 100 / Qprad;
        if (d >= kDeficitShare)
          writer->AddErrorItemTextValues(kRoomPlace, -1, -1, FieldId("PF_Qdefrad"), AsMsg(kMsgRoomEmittersDeficit), symbol,
                                         Qdefrad, d, Qprad);
        else if (d <= -kSurplusShare)
          writer->AddErrorItemTextValues(kRoomPlace, -1, -1, FieldId("PF_Qdefrad"), AsMsg(kMsgRoomEmittersSurplus), symbol,
                                         -Qdefrad, -d, Qprad);
      }
      // The same limits for emitters and additional source together, measured against QHLc: with
      // 2000 a Qdef of 100 is exactly 5 % and already a deficit. Both loads must be above zero,
      // which also keeps the division defined.
      if (Has(QHLc) && QHLc > 0 && Has(QHEAddQ) && QHEAddQ > 0 && Has(Qdef) && writer) {
        const double d = Qdef * 100 / QHLc;
        if (d >= kDeficitShare)
          writer->AddErrorItemTextValues(kRoomPlace, -1, -1, FieldId("PF_Qdef"), AsMsg(kMsgDevicesDeficit), symbol, Qdef,
                                         d, QHLc);
        else if (d <= -kSurplusShare)
          writer->AddErrorItemTextValues(kRoomPlace, -1, -1, FieldId("PF_Qdef"), AsMsg(kMsgDevicesSurplus), symbol, -Qdef,
                                         -d, QHLc);
      }
    } else if (!selectRad && heated && Has(QHLc) && QHLc > kLoadWorthEmitters && !GetHasLoadShares() && writer) {
      // A hint only: the room has load enough for emitters but its selection is switched off.
      writer->AddErrorItemTextValue(kEmittersPlace, -1, -1, FieldId("PF_SelectRad"), AsMsg(kMsgSelectOff), symbol, QHLc);
    }
  }
  if (writer && GroundMonthWanted() && (GroundFlags[kGroundIsSlab] || GroundFlags[kGroundIsBasement]) &&
      !Has(GroundCharacteristicDimension()))
    writer->AddErrorItemText(kRoomPlace, -1, -1, FieldId("PF_A"), AsMsg(kMsgNoGroundDimension), symbol);
  return result && (!writer || writer->GetMaxLevel() < kMessageLevelFatal);
}

// Answers true for an object that is no error item, as there is nothing to jump to, and false when
// no editor is connected or the room cannot be opened. The room has to be open before a table or
// field in it can take the focus.
bool TDatRoom::FocusErrorItem(TStreamableObject* errorItem) {
  auto* error = dynamic_cast<TErrorItem*>(errorItem);
  if (!error) return true;
  IRoomErrorFocus* focus = RoomCheckHooks().Focus;
  if (!focus || !focus->OpenRoom(*this)) return false;
  const uint16_t place = error->ErrorType;
  if (place == 138 || place == 139 || (place >= 280 && place <= 284)) return focus->FocusCertificate(*this, *error);
  // Places that are tables of the room need the row from SubRef as well as the field; other places
  // are single fields.
  switch (place) {
    case kComponentsPlace:
    case kBridgesPlace:
    case kAirItemsPlace:
    case kSharesPlace:
    case kEmittersPlace:
      return focus->FocusTable(place, error->SubRef, error->FieldId);
    default:
      return focus->FocusField(error->FieldId);
  }
}

// Compares each component of the room with the requirements for its type, building type and
// climate zone at the room's and the far side's temperatures. An unheated room passes unchecked
// unless the global option includes such rooms. refresh drops the old failures first, show
// presents the outcome.
bool TDatRoom::CheckWT2008(bool refresh, bool show) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!IsHeatedPart() &&
      !(global && global->PF_CheckWT2008InUnhitedRooms && global->PF_CheckWT2008InUnhitedRooms->GetAsBoolean()))
    return true;
  std::vector<TCatBCItem*> catalogue;
  for (TDatBCItem_InRoom* entry : ItemsOf<TDatBCItem_InRoom>(components_))
    if (TDatBCItem* component = entry->Component())
      if (TCatBCItem* cat = component->GetCatBC()) catalogue.push_back(cat);
  // The clearing is finished before the first comparison. Components can share a catalogue item,
  // so clearing inside the loop below could wipe out what a previous component had just recorded.
  if (refresh)
    for (TCatBCItem* cat : catalogue) cat->ClearWTErrors();
  bool passed = true;
  const double ti = GetTiH();
  const TDM_CatBC* module = DM_CatBC();
  const TDM_DatCommon* common = DM_DatCommon();
  const int32_t zone = common && common->PF_ClimatZone ? common->PF_ClimatZone->GetAsInteger() : kNoValueInt;
  // Without a heating temperature or the catalogue module nothing is compared and the room counts
  // as passed. A component without a catalogue item or an outer temperature is passed over in the
  // same way.
  if (Has(ti) && module)
    for (TDatBCItem_InRoom* entry : ItemsOf<TDatBCItem_InRoom>(components_)) {
      TDatBCItem* component = entry->Component();
      TCatBCItem* cat = component ? component->GetCatBC() : nullptr;
      const double te = entry->GetTeH();
      if (!cat || !Has(te)) continue;
      const TWTCheckResult check = CheckComponentInRoom(module->WTRequirements(), *cat, entry->GetTyp(),
                                                        GetBuildingWTType(), zone, ti, te, GetDisplaySymbol(),
                                                        component->GetFc());
      passed = check.Passed && passed;
    }
  if (show) {
    if (passed) {
      ShowInfoId(kMsgAllPassWT2008, {GetDisplaySymbol()});
    } else if (const auto& window = RoomCheckHooks().ShowWTErrors) {
      std::vector<TDatBCWTError*> failures;
      std::vector<const TCatBCItem*> seen;
      // Two walls of one construction lead to the same catalogue item, whose failures would
      // otherwise be listed twice. The window receives pointers to entries the items still hold,
      // so they must not be cleared while it uses them.
      for (const TCatBCItem* cat : catalogue) {
        if (std::find(seen.begin(), seen.end(), cat) != seen.end()) continue;
        seen.push_back(cat);
        for (int32_t i = 0; i < cat->WTErrors().Count(); ++i) failures.push_back(cat->WTErrors().ErrorAt(i));
      }
      window(*this, failures);
    }
  }
  return passed;
}

}  // namespace hqz
