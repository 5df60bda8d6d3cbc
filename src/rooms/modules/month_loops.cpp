/*
 * Steps the project's rooms and build parts through the twelve months, at most twice. The
 * constructor copies the module's pass lists, and Run then drives everything. The first pass works
 * out the seasonal demand and the certificate's first balances; the second starts from yearly sums
 * of those rows, so it needs all twelve months finished. Results travel through the month rows of
 * each part's energy objects, from rooms to groups and zones and last to the building. The steps
 * also read shared state (the month context, the common outdoor temperature, the certificate and
 * back-pass flags), which must therefore be set before them.
 */
#include "rooms/modules/month_loops.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "core/collections/object_collection.h"
#include "core/views/progress.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/common/dat_common.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "records/fields/field_boolean.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/module_messages.h"
#include "rooms/modules/month_context.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"

namespace hqz {

namespace {

constexpr int32_t kMonths = 12;
// The loops' share of the run's progress bar, in percent.
constexpr uint8_t kProgressFrom = 42, kProgressTo = 84;

// The run over the project's items, in CatAll order.
class TMonthLoops {
 public:
  TMonthLoops(TDM_DatRoom& module, const TEnergySwitches& switches);
  void Run();

 private:
  struct TItem {
    TCustomDatBuildPart* Part;
    // Adds its rows into the building's: a room in neither a zone nor a
    // room group, a zone, a room group outside a zone.
    bool TopLevel;
  };

  void CountResidents();
  void SeasonalMonth(int32_t month);
  void HeatingContext(int32_t month);
  void CoolingContext(int32_t month);
  void FirstPassMonth(int32_t month);
  void SecondPass();
  void SecondPassMonth(int32_t month);
  void BuildingCertificateMonth(int32_t month);
  void MonthDone(double share);
  template <class F>
  void ForRoomsFromLast(F step) const {
    for (auto it = rooms_.rbegin(); it != rooms_.rend(); ++it) step(**it);
  }
  template <class F>
  void ForItemsFromLast(F step) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) step(*it);
  }

  TDM_DatRoom& module_;
  const TEnergySwitches switches_;
  // These three pointers may be null, and the steps test them before use. In SeasonalMonth a null
  // eo_ leaves through the no-value hours, so the later use there needs no test of its own.
  TDM_DatEo* eo_ = DM_DatEo();
  const TDM_DatECer* ecer_ = DM_DatECer();
  TDM_DatCommon* common_ = DM_DatCommon();
  TDatBuildPartWithEAndChildren* building_ = nullptr;
  // Stays at the whole building when there is no eo_ or the seasonal demand is switched off.
  int32_t mode_ = kCalcModeBuilding;
  std::vector<TItem> items_;
  std::vector<TDatRoom*> rooms_;
  std::vector<TDatBuildPartWithEAndChildren*> groups_, zones_, parts_;
};

// Without pass lists the vectors stay empty, and Run still goes through its months, with no items
// to visit. The lists are copied here, so a change to the module's lists during the run does not
// reach the loops.
TMonthLoops::TMonthLoops(TDM_DatRoom& module, const TEnergySwitches& switches) : module_(module), switches_(switches) {
  if (TCustomDatBuildPart* building = BuildPartGlobals().Building) building_ = building->AsPartWithChildren();
  if (eo_ && switches_.E) mode_ = eo_->CalcMode();
  const TCalcPassLists* lists = module_.PassLists();
  if (!lists) return;
  // A set, because the loop below asks for every catalogue item whether it is top level.
  const std::unordered_set<const TCustomDatBuildPart*> topLevel(lists->TopLevel.begin(), lists->TopLevel.end());
  const TCat& cat = module_.CatAll();
  items_.reserve(static_cast<size_t>(cat.GetCount()));
  for (int32_t i = 0; i < cat.GetCount(); ++i)
    if (TCustomDatBuildPart* part = TCustomDatBuildPart::OfItem(cat.GetItemAt(i)))
      items_.push_back({part, topLevel.contains(part)});
  for (const TCalcPassLists::TRoomPlace& place : lists->Rooms) rooms_.push_back(place.Room);
  const auto withChildren = [](const std::vector<TCustomDatBuildPart*>& from,
                               std::vector<TDatBuildPartWithEAndChildren*>& to) {
    // A part without the children interface is left out, so the three vectors hold no null pointer
    // and the loops may dereference them directly.
    for (TCustomDatBuildPart* part : from)
      if (TDatBuildPartWithEAndChildren* p = part->Traits().WithChildren) to.push_back(p);
  };
  withChildren(lists->Groups, groups_);
  withChildren(lists->Zones, zones_);
  withChildren(lists->Parts, parts_);
}

// The common data's outdoor temperature of the design, which each month
// replaces by its own, back when the loops end.
class TDesignTeKept {
 public:
  explicit TDesignTeKept(TDM_DatCommon* common)
      : common_(common),
        te_(common ? common->Te : kNoValueFloat),
        factor_(common ? common->TeInterpolationFactor : kNoValueFloat) {}
  // The derived values are updated after both fields are back, since they would otherwise still
  // follow the last month. As a destructor it also runs when an exception unwinds Run.
  ~TDesignTeKept() {
    if (!common_) return;
    common_->Te = te_;
    common_->TeInterpolationFactor = factor_;
    common_->UpdateDerivedValues();
  }
  TDesignTeKept(const TDesignTeKept&) = delete;
  TDesignTeKept& operator=(const TDesignTeKept&) = delete;

 private:
  TDM_DatCommon* common_;
  double te_, factor_;
};

// The order matters: lists, flags, resident counts, apertures and group gains are made once before
// the first month, because the month steps build on them.
void TMonthLoops::Run() {
  // Declared first, so it is destroyed last and the design temperature returns only after the
  // month context is cleared.
  const TDesignTeKept designTe(common_);
  if (switches_.CoolingCertificate) module_.CollectUncooledRooms();
  ApplProgress().SetOptions(kProgressFrom, kProgressTo);
  if (module_.ProgressText) module_.ProgressText(0, kStrEnergyStep);
  BuildPartGlobals().InMonthLoop = true;
  module_.OtherBuildingUnheated = eo_ && eo_->PF_CalcEoOtherBuildingAsUnheated->GetAsBoolean() && BuildPartIsEN12831();
  module_.EnergyPass = true;
  // Must come before the months, as it also calls PrepareEnergyMonth on each part.
  if (switches_.E) CountResidents();
  // The components' apertures and H products stand for the whole run.
  ForRoomsFromLast([](TDatRoom& room) {
    ForEachOf<TDatBCItem_InRoom>(room.Components(), [](TDatBCItem_InRoom& entry) {
      if (TDatBCItem* component = entry.Component()) component->CalcSolarCoefficients();
    });
  });
  // The gains are computed once here and not again inside the months.
  for (TDatBuildPartWithEAndChildren* group : groups_) group->CalcHeatGains();
  // Splits the progress between the passes. With a second share of 0.5, month 6 of the first pass
  // reports 0.5 * 6 / 12 = 0.25, and month 6 of the second 0.5 + 0.25 = 0.75.
  const double secondShare = switches_.SecondLoopShare();
  for (int32_t m = 1; m <= kMonths; ++m) {
    FirstPassMonth(m);
    MonthDone((1 - secondShare) * m / kMonths);
  }
  if (switches_.Certificate) SecondPass();
  // The certificate's month and second-pass flags stay for the year
  // results; the pass's end clears them.
  BuildPartGlobals().InMonthLoop = false;
  TMonthContext::Clear();
}

// Sums the counts for the building from the zones when the mode is by zones, otherwise from the
// room groups. Counting both would take the residents of a group inside a zone twice.
void TMonthLoops::CountResidents() {
  TEoCounts counts;
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
    TDatBuildPartWithEAndChildren& part = **it;
    part.PrepareEnergyMonth();
    if (mode_ == kCalcModeZones) {
      if (const auto* eo = dynamic_cast<const TDatEo*>(part.Eo()); eo && part.Traits().Zone) counts.AddCounts(*eo);
    } else if (part.IsRoomGroup()) {
      counts.AddGroup(part);
    }
  }
  // For the whole building the building's own counts stand as given.
  if (auto* eo = building_ ? dynamic_cast<TDatEo*>(building_->Eo()) : nullptr)
    counts.StoreInto(*eo, mode_ == kCalcModeBuilding);
}

// One month of the first pass. The seasonal step runs before the certificate steps, each with its
// own outdoor temperature, so neither block may be moved without the context call that opens it.
void TMonthLoops::FirstPassMonth(int32_t month) {
  // The month before left this flag true, so it is lowered again for the seasonal step. After
  // month 12 it stays true, which the second pass relies on.
  if (eo_) eo_->CertificatePass = false;
  TMonthContext::SetMonth(month);
  if (switches_.E) SeasonalMonth(month);
  if (eo_) eo_->CertificatePass = true;
  if (switches_.Certificate) {
    HeatingContext(month);
    // The unheated rooms' balance temperatures come first, because the rooms' losses computed next
    // depend on them. The groups add their children's conductances only once the rooms have
    // theirs.
    module_.IterateBalanceTemperatures(module_.UnheatedRooms, true, true);
    ForRoomsFromLast([](TDatRoom& room) { room.CalcMonthEcerH(false); });
    for (TDatBuildPartWithEAndChildren* group : groups_) group->AddChildConductances(TEnergyKind::Heating);
  }
  if (switches_.CoolingCertificate) {
    CoolingContext(month);
    module_.IterateCoolingBalance(module_.UncooledRooms, true);
    ForRoomsFromLast([](TDatRoom& room) { room.CalcMonthEcerC(false); });
    for (TDatBuildPartWithEAndChildren* group : groups_) group->AddChildConductances(TEnergyKind::Cooling);
  }
}

// Computes each item and at once adds the row of a top-level one to the building. Rooms inside a
// group or zone are not added, since they would be counted again through their parent.
void TMonthLoops::SeasonalMonth(int32_t month) {
  // A month outside the heating season has no seasonal demand.
  const int32_t hours = eo_ ? eo_->GetMonthHours(month) : kNoValueInt;
  // Covers the missing module, the month without a value and the month of 0 hours. Nothing is
  // written to the month's rows in these cases.
  if (IsNoValueInt(hours) || hours < 1) return;
  if (common_) common_->SetMonthTeFromEnergy(month);
  TMonthContext::SetHeatingMonth(eo_->GetStationMonthValue(month), hours);
  module_.IterateBalanceTemperatures(module_.UnheatedRooms, true, true);
  TCustomDatE* total = building_ ? building_->Eo() : nullptr;
  // For the whole building the building computes the gains itself.
  const bool withGains = mode_ != kCalcModeBuilding;
  ForItemsFromLast([&](const TItem& item) {
    item.Part->CalcSeasonalEnergyMonth();
    if (!item.TopLevel || !total) return;
    if (const TCustomDatE* e = ChildEnergyObject(*item.Part, TEnergyKind::Seasonal))
      total->Row(month).AddBalance(e->Row(month), withGains);
  });
  // Runs after the items, whose rows have by then been added to the building's row. In the other
  // modes the building's row is just the sum made above.
  if (mode_ == kCalcModeBuilding && building_) building_->CalcSeasonalEnergyMonth();
}

// Sets both places that hold the outdoor temperature, the common data and the month context, so
// they agree. The hours come from a static function and are there even when ecer_ is null; the
// temperature is then no value.
void TMonthLoops::HeatingContext(int32_t month) {
  if (common_) common_->SetMonthTeFromCertificate(month);
  TMonthContext::SetHeatingMonth(ecer_ ? ecer_->GetMonthTemperatureH(month) : kNoValueFloat,
                                 TDM_DatECer::GetMonthHoursH(month));
}

// Touches the month context alone; the common outdoor temperature keeps what HeatingContext gave
// it.
void TMonthLoops::CoolingContext(int32_t month) {
  TMonthContext::SetCoolingMonth(ecer_ ? ecer_->GetMonthTemperatureC(month) : kNoValueFloat,
                                 ecer_ ? ecer_->GetMonthSkyTemperature(month) : kNoValueFloat,
                                 TDM_DatECer::GetMonthHoursC(month));
}

void TMonthLoops::MonthDone(double share) {
  // The shares of the components in the catalogues' energy rows.
  if (TDM_DatBC* components = DM_DatBC()) components->CalcEnergyShares();
  // The share runs from 0 to 1 and is shown as a whole percent: 0.5 / 12 = 0.0417 gives 4.
  if (module_.ProgressText) module_.ProgressText(static_cast<int>(std::lround(share * 100)), kStrEnergyStep);
}

// Works in sweeps over the whole year, not in one loop, because the month fractions of a group
// need all its twelve balances and the zones' corrected losses need those fractions.
void TMonthLoops::SecondPass() {
  // Raised before the yearly sums and left standing for the year results; ClearMonthLoopFlags
  // lowers it.
  RoomModuleHooks().SetBackPass = true;
  ForItemsFromLast([](const TItem& item) {
    item.Part->SumHeatingYear();
    item.Part->SumCoolingYear();
  });
  const double secondShare = switches_.SecondLoopShare();
  for (int32_t m = 1; m <= kMonths; ++m) {
    SecondPassMonth(m);
    MonthDone(1 - secondShare + secondShare * m / kMonths);
  }
  const bool cooling = switches_.CoolingCertificate;
  // Sets the context again for each month of each sweep, as the sweep before has left it at month
  // 12.
  const auto eachMonth = [&](auto step) {
    for (int32_t m = 1; m <= kMonths; ++m) {
      TMonthContext::SetMonth(m);
      HeatingContext(m);
      if (cooling) CoolingContext(m);
      step(m);
    }
  };
  // The zones and groups sum their children's month rows and compute the
  // month's balance; the groups then their month fractions, after which the
  // zones take their children's corrected losses.
  eachMonth([&](int32_t) {
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
      (*it)->CalcHeatingMonth();
      if (cooling) (*it)->CalcCoolingMonth();
    }
  });
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) (*it)->CalcMonthFractions(true, cooling);
  eachMonth([&](int32_t) {
    for (auto it = zones_.rbegin(); it != zones_.rend(); ++it) {
      (*it)->CollectHeatingMonth();
      if (cooling) (*it)->CollectCoolingMonth();
    }
  });
  // Last, since it adds up the corrected losses that the zone sweep has just collected.
  eachMonth([&](int32_t m) { BuildingCertificateMonth(m); });
}

// The time constants of the groups are set before the rooms' second calculation, and the unheated
// rooms pass their gains on after it. The cooling half repeats this order without a balance
// iteration.
void TMonthLoops::SecondPassMonth(int32_t month) {
  TMonthContext::SetMonth(month);
  HeatingContext(month);
  module_.IterateBalanceTemperatures(module_.UnheatedRooms, true, true);
  for (TDatBuildPartWithEAndChildren* group : groups_)
    if (TCustomDatE* e = group->EcerH()) e->CalcTimeConstant(month);
  ForRoomsFromLast([](TDatRoom& room) { room.CalcMonthEcerH(true); });
  for (TDatRoom* room : module_.UnheatedRooms) room->PassGainsEcerH();
  if (!switches_.CoolingCertificate) return;
  CoolingContext(month);
  for (TDatBuildPartWithEAndChildren* group : groups_)
    if (TCustomDatE* e = group->EcerC()) e->CalcTimeConstant(month);
  ForRoomsFromLast([](TDatRoom& room) { room.CalcMonthEcerC(true); });
  for (TDatRoom* room : module_.UncooledRooms) room->PassGainsEcerC();
}

// The building's certificate rows of the month: the losses, gains,
// coefficients and corrected losses of the items directly below it, then
// its sums and, with rooms of the balance, its time constant and gain ratio.
void TMonthLoops::BuildingCertificateMonth(int32_t month) {
  // The energy object may be missing for either kind, and the lambda then leaves that kind alone.
  if (!building_) return;
  const auto add = [&](TEnergyKind kind, TCustomDatE* total, bool hasRooms) {
    if (!total) return;
    TECalcResItem& row = total->Row(month);
    ForItemsFromLast([&](const TItem& item) {
      if (!item.TopLevel) return;
      if (const TCustomDatE* e = ChildEnergyObject(*item.Part, kind)) {
        const TECalcResItem& from = e->Row(month);
        row.AddHEcer(from);
        row.AddBalance(from, true);
        row.AddCorrectedLosses(from);
      }
    });
    // Must follow the additions, and the time constant and gain ratio must follow the sums.
    // Without rooms of the balance the last two are left uncomputed.
    total->SumLossesAndGains(month);
    if (!hasRooms) return;
    total->CalcTimeConstant(month);
    total->CalcGamma(month);
  };
  add(TEnergyKind::Heating, building_->EcerH(), building_->HasHeatedRooms);
  if (switches_.CoolingCertificate) add(TEnergyKind::Cooling, building_->EcerC(), building_->HasCooledForECerRooms);
}

}  // namespace

void RunMonthLoops(TDM_DatRoom& module, const TEnergySwitches& switches) { TMonthLoops(module, switches).Run(); }

// Needs no loop object, so it can be called after a run has ended. It lowers the two flags that
// Run leaves raised and repeats the clearing that Run does itself.
void ClearMonthLoopFlags() {
  BuildPartGlobals().InMonthLoop = false;
  RoomModuleHooks().SetBackPass = false;
  if (TDM_DatEo* eo = DM_DatEo()) eo->CertificatePass = false;
  TMonthContext::Clear();
}

void InstallMonthLoops(TDM_DatRoom& module) {
  module.MonthLoops = RunMonthLoops;
  module.ClearEnergyOptionFlags = ClearMonthLoopFlags;
  module.MonthBalanceTemperatureH = [](TDatRoom& room) { room.CalcUnheatedTiH(); };
  module.MonthBalanceTemperatureC = [](TDatRoom& room) { room.CalcUnheatedTiC(); };
}

}  // namespace hqz
