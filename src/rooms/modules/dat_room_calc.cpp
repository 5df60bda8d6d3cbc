// The room calculation pass of a run: the design heat load of every room
// and build part, the temperatures of the unheated rooms by iteration, the
// month loops of the energy balances (brought by the energy modules) and
// the sums up the tree into the building.
#include <algorithm>
#include <cmath>
#include <limits>

#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "core/objects/streamable.h"
#include "core/views/progress.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/module_messages.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

namespace {

constexpr int32_t kMaxBalanceSweeps = 10;
// The largest room load that counts for the dominant-room correction, W.
constexpr double kMinDominantLoad = 0.1;

bool Has(double v) { return !IsNoValueFloat(v); }

// The part's values computed afresh, whatever its stamp says.
void Calc(TCustomDatBuildPart& part) {
  part.SetCalcState(true);
  part.Changed();
}

bool FatalPosted() {
  const TCustomErrorsWriter* writer = ErrorsWriter();
  return writer && writer->GetMaxLevel() >= kMessageLevelFatal;
}

// How far a temperature moved; a temperature that appeared or went counts
// as not settled.
double Moved(double before, double after) {
  if (Has(before) != Has(after)) return std::numeric_limits<double>::infinity();
  return Has(before) ? std::fabs(after - before) : 0;
}

// Total less a contribution plus the value that takes its place (missing
// values skipped).
void Replace(double& total, double contribution, double own) {
  if (Has(contribution)) AddToFloatValue(total, -contribution);
  AddToFloatValue(total, own);
}

// The floor, zone and room group an item of CatAll lies in: the last of
// each kind met above it in tree order.
struct TContainers {
  struct TSlot {
    TCustomDatBuildPart* Part = nullptr;
    int32_t Level = 0;
  };
  TSlot Floor, Zone, Group;

  // A container whose level is not below the item's is left behind.
  void Enter(int32_t level) {
    for (TSlot* slot : {&Floor, &Zone, &Group})
      if (slot->Part && slot->Level >= level) slot->Part = nullptr;
  }
  void Remember(TCustomDatBuildPart& part, int32_t level) {
    TSlot* slot = part.Traits().Floor ? &Floor : part.Traits().Zone ? &Zone : part.IsRoomGroup() ? &Group : nullptr;
    if (slot) *slot = {&part, level};
  }
};

TDatBuildPartWithE* WithE(TCustomDatBuildPart* part) { return part ? part->Traits().WithChildren : nullptr; }

// The building's number of storeys, in the global data's field.
TPropertyIntegerField* FloorCountField() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global ? global->PF_FloorNo : nullptr;
}

}  // namespace

TCalcPassLists::TCalcPassLists() {
  Zones.reserve(10);
  Groups.reserve(100);
  Rooms.reserve(200);
  Parts.reserve(100);
}

void TDM_DatRoom::ShowProgress(int32_t percent, int32_t textId) {
  if (ProgressText) ProgressText(percent, textId);
}

void TDM_DatRoom::CollectUnheatedRooms() {
  UnheatedRooms.clear();
  ForEachRoom([this](TDatRoom& room) {
    if (!room.IsHeatedPart()) UnheatedRooms.push_back(&room);
  });
}

void TDM_DatRoom::CollectUncooledRooms() {
  UncooledRooms.clear();
  ForEachRoom([this](TDatRoom& room) {
    if (!room.IsCooledPart()) UncooledRooms.push_back(&room);
  });
}

namespace {

// One balance iteration over Rooms on the temperature Balance of the rooms
// (what Temperature answers for them); Recompute computes a room anew.
struct TBalanceSweeps {
  double TDatRoom::*Balance;
  double (TDatRoom::*Temperature)() const;
  std::function<void(TDatRoom&)> Recompute;

  void Run(const std::vector<TDatRoom*>& rooms, bool reset, double tolerance) const {
    if (reset)
      for (TDatRoom* room : rooms) room->*Balance = 0;
    const bool inRun = CoreGlobals().CalcPhase == 1;
    for (int32_t sweep = 0; sweep < kMaxBalanceSweeps; ++sweep) {
      double largest = 0;
      for (TDatRoom* room : rooms) {
        const double before = (room->*Temperature)();
        const bool outdated = inRun && room->NeedsCalc();
        room->SetCalcState(true);
        Recompute(*room);
        // The run computes the room again in its own step.
        if (outdated) room->SetCalcState(true);
        largest = std::max(largest, Moved(before, (room->*Temperature)()));
      }
      if (largest < tolerance) break;
    }
  }
};

std::function<void(TDatRoom&)> RecomputeBy(const std::function<void(TDatRoom&)>& month, bool monthMode) {
  if (monthMode && month) return month;
  return [](TDatRoom& room) { room.Changed(); };
}

}  // namespace

void TDM_DatRoom::IterateBalanceTemperatures(const std::vector<TDatRoom*>& rooms, bool reset, bool monthMode) {
  if (BalanceRunning) return;
  BalanceRunning = true;
  TFinally done([this] { BalanceRunning = false; });
  // Editing with the neighbours kept up to date: the rooms beside one whose
  // temperature moved are computed again when next read.
  const bool keepNeighbours = CoreGlobals().CalcPhase != 1 && roomLifeCalc_;
  std::vector<double> stored;
  if (keepNeighbours)
    for (const TDatRoom* room : rooms) stored.push_back(room->LastTiH);
  const TBalanceSweeps sweeps{&TDatRoom::BalanceTiH, &TDatRoom::GetTiH,
                              RecomputeBy(MonthBalanceTemperatureH, monthMode)};
  sweeps.Run(rooms, reset, Month.BalanceTolerance);
  if (!keepNeighbours) return;
  for (size_t i = 0; i < rooms.size(); ++i) {
    TDatRoom& room = *rooms[i];
    const double ti = room.GetTiH();
    if (Has(stored[i]) && Moved(stored[i], ti) > 1.1 * Month.BalanceTolerance)
      for (int32_t c = 0; c < room.Components().Count(); ++c)
        if (auto* entry = ClassCast<TDatBCItem_InRoom>(room.Components().At(c)))
          if (IComponentRoom* other = entry->GetNeighbourRoom()) other->ComponentsChanged();
    room.LastTiH = ti;
    room.LastHs = room.GetHs();
  }
}

void TDM_DatRoom::IterateCoolingBalance(const std::vector<TDatRoom*>& rooms, bool reset) {
  if (BalanceRunning) return;
  BalanceRunning = true;
  TFinally done([this] { BalanceRunning = false; });
  const TBalanceSweeps sweeps{&TDatRoom::BalanceTiC, &TDatRoom::GetTiC, RecomputeBy(MonthBalanceTemperatureC, true)};
  sweeps.Run(rooms, reset, Month.BalanceTolerance);
}

void TDM_DatRoom::ComputeUnheatedGroup() {
  if (ComputingUnheatedGroup) return;
  ComputingUnheatedGroup = true;
  TFinally done([this] { ComputingUnheatedGroup = false; });
  const TBalanceSweeps sweeps{&TDatRoom::BalanceTiH, &TDatRoom::GetTiH, RecomputeBy(nullptr, false)};
  sweeps.Run(UnheatedGroup, true, Month.BalanceTolerance);
}

void TDM_DatRoom::InstallUnheatedGroupHooks() {
  TRoomModuleHooks& hooks = RoomModuleHooks();
  hooks.UnheatedGroup = &UnheatedGroup;
  hooks.ComputingUnheatedGroup = [this] { return ComputingUnheatedGroup; };
  hooks.ComputeUnheatedGroup = [this] { ComputeUnheatedGroup(); };
}

bool TDM_DatRoom::CalculateAll() {
  TCalcPassLists lists;
  passLists_ = &lists;
  bool done = false;
  try {
    done = RunCalculationPass(lists);
  } catch (...) {
    // No further recalculation while an exception passes.
    FinishCalculationPass(false);
    throw;
  }
  FinishCalculationPass(true);
  return done;
}

void TDM_DatRoom::FinishCalculationPass(bool iterate) {
  PartsCalculated = RoomsChecked = BalanceRunning = OtherBuildingUnheated = HeatedMetInCooling = UseStoredHSums = false;
  TFinally rest([this] {
    UnheatedRooms.clear();
    EnergyPass = BalanceRunning = false;
    passLists_ = nullptr;
  });
  if (ClearEnergyOptionFlags) ClearEnergyOptionFlags();
  Month.BalanceTolerance = TMonthContext::kBalanceTolerance;
  // A building without floors has no count of storeys.
  if (TPropertyIntegerField* floors = FloorCountField(); floors && floors->GetAsInteger() == 0)
    floors->SetAsInteger(kNoValueInt);
  if (iterate) IterateBalanceTemperatures(UnheatedRooms, true, false);
}

namespace {

// The rooms recalculated in order; each tells its zone and the building
// whether it is heated, cooled and cooled for the certificate, and with
// Capacities computes its internal heat capacity into its owner's.
void RecalcRooms(const std::vector<TCalcPassLists::TRoomPlace>& rooms, TDatBuildPartWithEAndChildren* building,
                 bool capacities) {
  for (const TCalcPassLists::TRoomPlace& place : rooms) {
    TDatRoom& room = *place.Room;
    Calc(room);
    const bool heated = room.IsHeatedPart(), cooled = room.IsCooledPart(), cooledEcer = room.IsCooledForEcer();
    for (TCustomDatBuildPart* part : {place.Zone, static_cast<TCustomDatBuildPart*>(building)})
      if (TDatBuildPartWithEAndChildren* target = part ? part->Traits().WithChildren : nullptr) {
        target->HasHeatedRooms |= heated;
        target->HasCooledRooms |= cooled;
        target->HasCooledForECerRooms |= cooledEcer;
      }
    if (capacities) room.CalcInternalCapacity(true);
  }
}

}  // namespace

bool TDM_DatRoom::RunCalculationPass(TCalcPassLists& lists) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  ShowProgress(41, kStrHeatLoadStep);
  BalanceRunning = false;
  // The floors are counted again as they are summed into the building.
  if (TPropertyIntegerField* floors = FloorCountField()) floors->SetAsInteger(0);

  CollectUnheatedRooms();
  Month.BalanceTolerance = TMonthContext::kBalanceTolerance;
  HeatedMetInCooling = false;
  if (ClearEnergyOptionFlags) ClearEnergyOptionFlags();

  // The rooms are prepared; every other part is computed at once.
  {
    TContainers places;
    for (int32_t i = 0; i < catAll_->GetCount(); ++i) {
      TCustomDatBuildPart* part = TCustomDatBuildPart::OfItem(catAll_->GetItemAt(i));
      if (!part) continue;
      const int32_t level = part->GetTreeLevel();
      places.Enter(level);
      if (TDatRoom* room = part->Traits().IsRoom ? ClassCast<TDatRoom>(part) : nullptr) {
        room->ResetHeatTransferSums();
        lists.Rooms.push_back({room, places.Floor.Part, places.Zone.Part, places.Group.Part});
        if (!places.Zone.Part && !places.Group.Part) lists.TopLevel.push_back(room);
        continue;
      }
      Calc(*part);
      lists.Parts.push_back(part);
      const bool zone = part->Traits().Zone, group = part->IsRoomGroup();
      if (zone) lists.Zones.push_back(part);
      if (group) lists.Groups.push_back(part);
      if (zone || (group && !places.Zone.Part)) lists.TopLevel.push_back(part);
      places.Remember(*part, level);
    }
  }
  IterateBalanceTemperatures(UnheatedRooms, true, false);

  TEnergySwitches switches;
  if (global) {
    switches.Certificate = global->GetMakeECer();
    switches.CoolingCertificate = switches.Certificate && global->GetHasCooling();
    switches.E = global->GetCalcE0();
  }
  const bool energy = switches.Energy();

  TCustomDatBuildPart* buildingPart = BuildPartGlobals().Building;
  TDatBuildPartWithEAndChildren* building = buildingPart ? buildingPart->AsPartWithChildren() : nullptr;
  if (building) building->ResetCalc(true, energy);
  for (const TCalcPassLists::TRoomPlace& place : lists.Rooms) place.Room->ClearEnergyRows();
  for (TCustomDatBuildPart* part : lists.Parts)
    if (TDatBuildPartWithE* e = WithE(part)) e->ResetCalc(true, energy);

  EnergyPass = energy;
  RecalcRooms(lists.Rooms, building, energy && switches.Certificate);
  EnergyPass = false;

  for (const TCalcPassLists::TRoomPlace& place : lists.Rooms) {
    TDatRoom& room = *place.Room;
    room.SetNoRootRecalc();
    room.DistributeLoadShares();
    room.SizeEmitters();
    room.AddTransmissionStatistics(place.Floor, place.Zone, place.Group);
  }

  if (FatalPosted()) return false;

  RoomsChecked = true;
  for (const TCalcPassLists::TRoomPlace& place : lists.Rooms) place.Room->CheckWT2008(false, false);
  if (buildingPart) Calc(*buildingPart);
  // From the last part to the first: every part has its children's areas
  // before it hands its own to its owner.
  for (int32_t i = catAll_->GetCount() - 1; i >= 0; --i)
    if (TCustomDatBuildPart* part = TCustomDatBuildPart::OfItem(catAll_->GetItemAt(i))) part->AddToParent();
  PartsCalculated = true;

  if (energy) {
    if (MonthLoops) MonthLoops(*this, switches);
    OtherBuildingUnheated = EnergyPass = false;
    Month.BalanceTolerance = TMonthContext::kBalanceTolerance;
    IterateBalanceTemperatures(UnheatedRooms, true, false);
    ApplProgress().SetOptions(0, 100);
  }

  ShowProgress(85, kStrSummingStep);
  for (TCustomDatBuildPart* part : lists.Parts)
    if (TDatBuildPartWithE* e = WithE(part)) e->ResetCalc(true, false);
  if (HeatedMetInCooling) {
    EnergyPass = false;
    IterateBalanceTemperatures(UnheatedRooms, true, false);
    // The capacities were added in the first recalculation.
    RecalcRooms(lists.Rooms, building, false);
  }

  // The tree summed: each item into the floor, zone and group it lies in
  // and into the building.
  {
    TContainers places;
    for (int32_t i = 0; i < catAll_->GetCount(); ++i) {
      TCustomDatBuildPart* part = TCustomDatBuildPart::OfItem(catAll_->GetItemAt(i));
      if (!part) continue;
      if (part->Traits().IsRoom)
        if (TDatRoom* room = ClassCast<TDatRoom>(part)) room->SumEnergyYear();
      const int32_t level = part->GetTreeLevel();
      places.Enter(level);
      for (TCustomDatBuildPart* container : {places.Floor.Part, places.Zone.Part, places.Group.Part})
        if (TDatBuildPartWithE* e = WithE(container)) e->AddRoom(*part, true, energy);
      if (building) building->AddRoom(*part, true, energy);
      places.Remember(*part, level);
    }
  }

  TDatRoom* largest = nullptr;
  double largestQHL = kNoValueFloat;
  for (int32_t i = catAll_->GetCount() - 1; i >= 0; --i) {
    TCustomDatBuildPart* part = TCustomDatBuildPart::OfItem(catAll_->GetItemAt(i));
    if (!part) continue;
    if (TDatRoom* room = part->Traits().IsRoom ? ClassCast<TDatRoom>(part) : nullptr) {
      room->CompleteEnergySums();
      if (const double q = room->QHL; Has(q) && (!largest || q > largestQHL)) {
        largest = room;
        largestQHL = q;
      }
    } else if (TDatBuildPartWithE* e = WithE(part)) {
      e->PrepareCalc(true, energy);
    }
  }

  // EN 12831: a room that carries more than half the building's load
  // gives the building its own loads in place of its share of them.
  if (building && largest && BuildPartIsEN12831() && largestQHL > kMinDominantLoad && Has(building->QHL) &&
      building->QHL / 2 < largestQHL) {
    if (TDatVentSystem* vent = building->GetVentSystem())
      if (const TDatRoomVentSystem* own = largest->GetRoomVentSystem())
        Replace(vent->Qvh, own->QvForBuildingSum, own->Qv);
    Replace(building->QT, largest->QTfhForBuilding, largest->QTfh);
    Replace(building->Qfh, largest->QfhForBuilding, largest->Qfh);
    Replace(building->QHL, largest->QHLForBuilding, largest->QHL);
  }

  if (building) {
    // The sums are the building's current values: reading them must not
    // compute the building again.
    building->SetCalcState(false);
    if (TCustomDatE* eo = building->Eo()) eo->SetCalcState(false);
    if (TDatVentSystem* vent = building->GetVentSystem()) vent->SetCalcState(false);
    building->PrepareCalc(true, energy);
  }

  if (energy && YearResults) YearResults(*this, switches);
  return true;
}

}  // namespace hqz
