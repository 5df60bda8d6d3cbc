// The load a room's heating devices must cover and the sizing of its
// emitters: the load is split among the emitters to be selected, and each
// picks a size of its catalogue radiator for its part.
#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/values/no_value.h"
#include "core/values/property_formulas.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"

namespace hqz {

namespace {

bool Has(double v) { return !IsNoValueFloat(v); }

// A factor without value does not correct.
double Factor(double v) { return Has(v) ? v : 1; }

// The emitters of the room whose size the program selects.
std::vector<TDatRadItem*> EmittersToSelect(const TObjectCollection& emitters) {
  std::vector<TDatRadItem*> items;
  for (int32_t i = 0; i < emitters.Count(); ++i)
    if (auto* entry = dynamic_cast<TDatRad_InRoom*>(emitters.At(i)))
      if (TDatRadItem& item = entry->Item(); item.GetD_NeedSelection() && !item.GetRemoved()) items.push_back(&item);
  return items;
}

void SetComputedPercentage(TDatRadItem& item, double percentage) {
  item.SetReceiverResults(item.GetR_Beta1Pipe(), percentage, item.GetR_Apr(), item.GetR_Mass(), item.GetR_V());
}

std::vector<TDatDivideTo*> IncomingOf(TDatRoom& room) {
  std::vector<TDatDivideTo*> shares;
  for (TLinesItem* item : room.IncomingShares())
    if (auto* share = dynamic_cast<TDatDivideTo*>(item)) shares.push_back(share);
  return shares;
}

// The giving rooms hand their loads out again; the rooms they give to
// (other than Self) take theirs anew when read next.
void RedistributeSenders(const std::vector<TDatDivideTo*>& incoming, const TDatRoom& self) {
  const auto& distribute = ShareRooms().DistributeShares;
  if (!distribute) return;
  std::vector<TDatRoom*> senders;
  for (TDatDivideTo* share : incoming)
    if (TDatRoom* giving = share->GetGivingRoom(); giving && std::ranges::find(senders, giving) == senders.end())
      senders.push_back(giving);
  for (TDatRoom* giving : senders) {
    distribute(*giving);
    for (int32_t i = 0; i < giving->Shares().Count(); ++i)
      if (auto* share = dynamic_cast<TDatDivideTo*>(giving->Shares().At(i)))
        if (TDatRoom* target = share->LinkedReceivingRoom(); target && target != &self)
          target->Flags |= TDatRoom::kQHLcOutdated;
  }
}

// Selects a size of the emitter's catalogue radiator for the required
// output Qp with the water flow M; gives the output of the size chosen (no
// value when none is chosen).
double SelectEmitterSize(TDatRadItem& item, double qp, double m, double ti, double ts) {
  TDatRadCustom::TSelection selection;
  selection.Qp = qp;
  double price = kNoValueFloat, mass = kNoValueFloat, volume = kNoValueFloat;
  TCatRadItem0* rad = item.GetCatRad();
  if (rad && Has(m) && Has(ts) && Has(ti)) {
    const int32_t conn = item.GetConn();
    const double beta = Factor(item.GetBeta1Pipe()) * Factor(item.GetBeta2()) * Factor(item.GetBeta4()) *
                        (IsNoValueInt(conn) ? 1 : rad->GetBeta3(conn)) * item.GetBetaTV();
    TRadSelection result;
    if (TCatRadItem0* chosen = rad->SelectSize(result, ts, ti, m, qp, beta, item.GetLmax(), item.GetHmax())) {
      const int32_t i = result.Index;
      selection.Nind = i;
      selection.L = chosen->GetLength(i);
      selection.H = chosen->GetHeight(i);
      selection.G = chosen->GetDepth(i);
      selection.Qr = result.Q;
      selection.CatSymbol = chosen->GetSizeCatSymbol(i);
      if (auto* sized = dynamic_cast<TCatRadItem*>(chosen)) {
        selection.Nel = sized->GetNel(i);
        sized->GetMassAndVolume(i, 1, price, mass, volume);
      }
    }
  }
  item.SetSelection(selection);
  item.SetReceiverResults(item.GetR_Beta1Pipe(), item.GetR_Qpr(), item.GetR_Apr(), mass, volume);
  return selection.Qr;
}

}  // namespace

void TDatRoom::CalcQHLc() {
  Flags &= ~kQHLcOutdated;
  if (GetHasLoadShares()) {
    QHLc = 0;
  } else {
    QHLc = QHL;
    if (Has(QHL) && QHL > TDatDivideTo::kMinReceivingLoad) {
      const std::vector<TDatDivideTo*> incoming = IncomingOf(*this);
      const bool moved = RunMode() == 0 && Has(LastQHLForShareCalc) &&
                         std::fabs(GetQHLForShareCalc() - LastQHLForShareCalc) > TDatDivideTo::kMinReceivingLoad;
      if (moved) RedistributeSenders(incoming, *this);
      for (const TDatDivideTo* share : incoming)
        if (const double q = share->GetQHLc(); Has(q) && q > 0) QHLc += q;
      if (moved) RedistributeSenders(incoming, *this);
    }
  }
  if (const double gains = GetQhgadd(); Has(gains) && Has(QHLc)) QHLc -= gains;
  if (!Has(QHLc))
    EmitterSelection = false;
  else if (QHLc < 0)
    QHLc = 0;
  LastQHLForShareCalc = GetQHLForShareCalc();
  RememberShareLoads();
}

void TDatRoom::DistributeEmitterShares() {
  const std::vector<TDatRadItem*> items = EmittersToSelect(emitters_);
  double given = 0, weights = 0;
  if (const double proc = GetQHEAddQProc(); Has(proc)) given = proc;
  for (const TDatRadItem* item : items) {
    if (const double share = item->GetD_Qpr(); Has(share))
      given += share;
    else if (const double w = item->GetShareWeight(); Has(w))
      weights += w;
  }
  const double rest = std::max(100 - given, 0.0);
  for (TDatRadItem* item : items) {
    const double share = item->GetD_Qpr();
    if (Has(share)) {
      SetComputedPercentage(*item, share);
      continue;
    }
    // Weights that sum to 0 leave no percentage; the result check reports the shortfall.
    const double w = item->GetShareWeight();
    SetComputedPercentage(*item, Has(w) && weights > 0 ? w * rest / weights : kNoValueFloat);
  }
}

void TDatRoom::SelectEmitters() {
  const double q = QHLc;
  Qprad = 0;
  Qrad = 0;
  const double ti = GetTiH();
  if (Has(ti))
    for (TDatRadItem* item : EmittersToSelect(emitters_)) {
      const double percentage = item->GetR_Qpr();
      double qp = Has(percentage) && Has(q) ? percentage * q / 100 : kNoValueFloat;
      if (Has(qp)) Qprad += qp;
      if (Has(qp) && qp < 0) qp = 0;
      // A water cooling of 0 or none gives no flow.
      const double dT = item->GetdT();
      const double m = Has(qp) && Has(dT) && dT > 0 ? std::max(qp, 1.0) / (dT * kWaterHeatCapacity) : kNoValueFloat;
      const double ts = item->GetTs();
      const double qr = Has(qp) ? SelectEmitterSize(*item, qp, m, ti, ts) : kNoValueFloat;
      if (Has(qr) && qr > 0 && Has(m)) {
        item->SetFlowResults(ts, qr / (kWaterHeatCapacity * m), m);
        Qrad += qr;
      } else {
        item->SetFlowResults(ts, kNoValueFloat, m);
      }
    }
  Qdefrad = Qprad - Qrad;
  QallHE = AddValues(Qrad, GetQHEAddQ());
  Qdef = Has(QHLc) && Has(QallHE) ? QHLc - QallHE : kNoValueFloat;
}

void TDatRoom::SizeEmitters() {
  if (!EmitterSelection) return;
  DistributeEmitterShares();
  SelectEmitters();
}

}  // namespace hqz
