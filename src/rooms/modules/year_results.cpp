/*
 * Completes the certificate results in a fixed order: DataChanged on the certificate objects, the
 * electricity sum, months 1 to 12 of the zones, the year rows, and the building's CalcL at the
 * end. The constructor collects the building and those zones and groups of the pass lists that
 * have children, and the later steps work on these. Month 0 stands for the year row, both as an
 * argument and in the shared TMonthContext, which is left at 0 afterwards.
 */
#include "rooms/modules/year_results.h"

#include <vector>

#include "catalog/cats/custom_cat.h"
#include "energy/certificate/building_ecer.h"
#include "energy/systems/system_globals.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/month_context.h"

namespace hqz {

namespace {

constexpr int32_t kMonths = 12;

// The certificate object a zone, room group or room owns; the building
// computes nothing of its own here.
TCustom0DatECer* OwnECer(TCustomDatBuildPart& part) {
  // A part may hand out a certificate object that belongs to another part. Comparing the owner
  // makes the loop in Run treat each object at its owner alone.
  if (part.ECerOwnerKind() == TECerOwnerKind::Building) return nullptr;
  TCustom0DatECer* ecer = part.GetECer();
  return ecer && ecer->OwnerPart == &part ? ecer : nullptr;
}

class TYearResults {
 public:
  TYearResults(TDM_DatRoom& module, const TEnergySwitches& switches) : module_(module), switches_(switches) {
    if (TCustomDatBuildPart* building = BuildPartGlobals().Building) {
      building_ = building->AsPartWithChildren();
      buildingECer_ = dynamic_cast<TDatBuildingECer*>(building->GetECer());
    }
    if (const TCalcPassLists* lists = module.PassLists()) {
      for (TCustomDatBuildPart* part : lists->Zones)
        if (TDatBuildPartWithEAndChildren* p = part->Traits().WithChildren) zones_.push_back(p);
      for (TCustomDatBuildPart* part : lists->Groups)
        if (TDatBuildPartWithEAndChildren* p = part->Traits().WithChildren) groups_.push_back(p);
    }
  }

  void Run() {
    // Has to be a named local: it lasts until Run returns, whereas a temporary would be destroyed
    // before the first step.
    const TECerTreeFixed fixed;
    TDatESystem* electricity = buildingECer_ ? buildingECer_->E.get() : nullptr;
    if (electricity) electricity->DataChanged();
    const TCat& cat = module_.CatAll();
    for (int32_t i = cat.GetCount() - 1; i >= 0; --i)
      if (TCustomDatBuildPart* part = TCustomDatBuildPart::OfItem(cat.GetItemAt(i)))
        if (TCustom0DatECer* ecer = OwnECer(*part)) ecer->DataChanged();
    if (electricity) electricity->SumElectricity();
    CompleteZoneMonths();
    CompleteYearRows();
    if (building_) building_->CalcL(switches_.Certificate, switches_.CoolingCertificate);
  }

 private:
  // The balances a part completes: heating with heated rooms, cooling with
  // the cooling certificate and rooms cooled for it.
  template <class F>
  void ForBalances(TDatBuildPartWithEAndChildren& part, F step) const {
    // The two balances are judged separately, so a part may get the step twice, once or not at
    // all; heating goes first.
    if (part.HasHeatedRooms && part.EcerH()) step(*part.EcerH());
    if (switches_.CoolingCertificate && part.HasCooledForECerRooms && part.EcerC()) step(*part.EcerC());
  }

  void CompleteZoneMonths() {
    // Months form the outer loop, so every zone has finished month m before any zone starts month
    // m + 1.
    for (int32_t m = 1; m <= kMonths; ++m)
      for (TDatBuildPartWithEAndChildren* zone : zones_)
        ForBalances(*zone, [m](TCustomDatE& e) {
          e.CalcTimeConstant(m);
          e.CalcGamma(m);
        });
  }

  void CompleteYearRows() {
    TMonthContext::SetMonth(0);
    // Zones go from last to first here. CalcL runs for each of them, even one for which
    // ForBalances had no balance to complete.
    for (auto it = zones_.rbegin(); it != zones_.rend(); ++it) {
      ForBalances(**it, [](TCustomDatE& e) {
        e.CalcTimeConstant(0);
        e.CalcMonthFractions();
      });
      (*it)->CalcL(switches_.Certificate, switches_.CoolingCertificate);
    }
    // The building's sums come after the year rows of all zones and before CalcA of groups and
    // zones.
    if (building_) {
      if (TCustomDatE* e = building_->EcerH()) e->SumLossesAndGains(0);
      if (TCustomDatE* e = building_->EcerC(); e && switches_.CoolingCertificate) e->SumLossesAndGains(0);
    }
    for (TDatBuildPartWithEAndChildren* group : groups_) ForBalances(*group, [](TCustomDatE& e) { e.CalcA(0); });
    for (TDatBuildPartWithEAndChildren* zone : zones_) ForBalances(*zone, [](TCustomDatE& e) { e.CalcA(0); });
    if (!building_) return;
    // A building without rooms of the kind skips the three calculations but still gets its
    // corrected totals.
    const auto complete = [](TCustomDatE& e, bool hasRooms) {
      if (hasRooms) {
        e.CalcTimeConstant(0);
        e.CalcA(0);
        e.CalcMonthFractions();
      }
      e.SetCorrectedTotals();
    };
    if (TCustomDatE* e = building_->EcerH()) complete(*e, building_->HasHeatedRooms);
    if (TCustomDatE* e = building_->EcerC(); e && switches_.CoolingCertificate)
      complete(*e, building_->HasCooledForECerRooms);
  }

  TDM_DatRoom& module_;
  // A copy, so the switches stay the same for the whole run.
  const TEnergySwitches switches_;
  TDatBuildPartWithEAndChildren* building_ = nullptr;
  TDatBuildingECer* buildingECer_ = nullptr;
  std::vector<TDatBuildPartWithEAndChildren*> zones_, groups_;
};

}  // namespace

void RunYearResults(TDM_DatRoom& module, const TEnergySwitches& switches) {
  if (!switches.Certificate) return;
  TYearResults(module, switches).Run();
}

void InstallYearResults(TDM_DatRoom& module) { module.YearResults = RunYearResults; }

}  // namespace hqz
