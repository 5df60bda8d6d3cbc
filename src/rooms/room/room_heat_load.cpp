// The room's design heat load: one recalculation fills every cached result
// of the room (transmission, thermal bridges, the geometry pass, the
// temperature of an unheated room, ventilation, reheat, the additions of
// PN-B-03406, the shares of the load and the totals).
#include "rooms/room/room_heat_load.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "records/base/scope_guards.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_values.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

namespace {


// Sums skip missing operands.
void AddTo(double& sum, double v) {
  if (!Has(v)) return;
  sum = Has(sum) ? sum + v : v;
}

// A component's share of the four H sums.
void AddComponentHT(TDatRoom& room, const TDatBCItem& c, double fc, int32_t typ) {
  if (!Has(fc)) return;
  const double design = c.GetUForHeatLoad(), seasonal = c.GetUForEo(), ecer = c.GetUForEcer();
  if (Has(design)) room.HTSum += design * fc;
  if (Has(ecer)) room.HTEcerSum += ecer * fc;
  if (!IsGroundTyp(typ)) {
    if (Has(seasonal)) room.HTEoSumNoGround += seasonal * fc;
    if (Has(ecer)) room.HTEcerSumNoGround += ecer * fc;
  }
}

// A counted bridge's H into the room's HTSum (detailed bridges only).
void AddBridgeHT(TDatRoom& room, TDatThermalBridge& b, const TDatThermalBridge::TLossInputs& in) {
  b.CalcHT(in);
  if (Has(b.GetHT())) room.HTSum += b.GetHT();
}


// The orientation addition of PN-B-03406 by orientation N .. NW, H.
constexpr double kOrientAddition[9] = {0, 0, -0.05, -0.10, -0.10, -0.10, -0.05, 0, -0.05};


// d1 by the number of direction classes that lose heat.
double AdditionD1(int32_t directionClasses, bool groundFloor) {
  static constexpr double kGround[] = {0, 0.10, 0.13, 0.15, 0.18};
  static constexpr double kUpper[] = {0, 0, 0.03, 0.05, 0.08};
  const int32_t n = std::clamp(directionClasses, 0, 4);
  return groundFloor ? kGround[n] : kUpper[n];
}

}  // namespace

// ---- the recalculation ----

void TDatRoom::Recalc() {
  if (IsUpdating()) return;
  BeginUpdate();
  const TGlobalCalcOptions& options = GlobalCalcOptions();
  const bool en = options.EN12831;
  const bool heated = IsHeatedPart();
  TDatRoomVentSystem* vent = GetRoomVentSystem();
  TFinally closing([this] {
    CloseRecalcForNeighbours();
    Flags |= kQHLcOutdated;  // what depends on the load is computed again
    EndUpdate();
    SetCalcState(false);
  });

  ChildFhBC = ChildFhwe = ChildFwe = kNoValueFloat;
  bool transmission = false;
  BordersUnheated = false;
  const double frh = GetFrh(), f = GetF(), v = GetV();

  std::array<int32_t, 11> classes{};
  double weighted = 0, areaSum = 0;
  if (!en) {
    d1 = d2 = 0;
    const double perM3 = GetQhgOldPerm3();
    if (vent) vent->QhgOld = Has(perM3) && Has(v) ? v * perM3 : kNoValueFloat;
  } else {
    if (vent) vent->QhgOld = kNoValueFloat;
    QRH = heated && Has(frh) && Has(f) && GetHeatImpairment() != 0 ? frh * f : kNoValueFloat;
  }

  QTl = 0;
  QT = 0;
  const bool tho = options.LossToNeighbourGroups && heated;
  QTho = tho ? 0 : kNoValueFloat;
  WindowAndDorCount = 0;

  if (heated) {
    BalanceTiH = kNoValueFloat;
  } else {
    // An unheated room hands no load out (its flag may stay from when it
    // was heated).
    SetHasLoadShares(false);
  }
  if (GetHasLoadShares()) DistributeShares();
  CalcRoomGeometry();
  // The ventilation's infiltration reads the openings the pass counted.
  if (vent) vent->WindowAndDorCount = WindowAndDorCount;
  if (RoomType == 4 || RoomType == 18) RoomType = WindowAndDorCount == 0 ? 18 : 4;
  if (RecalcUnheatedGroup()) return;

  if (vent) RecalcVentilation(*vent);
  const auto& stored = RoomModuleHooks().UseStoredHSums;
  const bool hSums = !stored || !stored();
  // The balance of an unheated room needs the whole H sums first; a heated
  // room adds each component's and bridge's H in the loop that sums its
  // loss, which so reads every row once.
  const bool hInLossLoops = hSums && heated;
  if (hInLossLoops)
    HTSum = HTEoSumNoGround = HTEcerSumNoGround = HTEcerSum = 0;
  else if (hSums)
    CalcHTSums();
  if (!heated) CalcUnheatedTiH();

  // The room turns its orientations by the building's rotation in the
  // editor as in a calculation run, so both give the same load.
  const int32_t rotation = options.RotationSteps;
  ForEachOf<TDatBCItem_InRoom>(components_, [&](TDatBCItem_InRoom& entry) {
    TDatBCItem* c = entry.Component();
    if (!c) return;
    const double qt = entry.GetQt();
    const int32_t typ = entry.GetTyp();
    const double fc = c->GetFc();
    if (hInLossLoops) AddComponentHT(*this, *c, fc, typ);
    AddComponentAreas(entry, heated);
    if (Has(qt)) {
      transmission = true;
      QT += qt;
      if (!en) {
        if (entry.HasLargeDT()) {
          const int32_t cls = entry.GetHeatFlowClass();
          if (cls >= 0 && cls <= 10) ++classes[cls];
        }
        const int32_t orient = RotatedOrientation(c->GetCorrectedOrient(), rotation);
        if (!IsNoValueInt(orient) && orient >= 0 && orient <= 8 && !IsGroundTyp(typ) && Has(fc)) {
          weighted += fc * kOrientAddition[orient];
          areaSum += fc;
        }
      }
    }
    // Without a kept TeHho there is no Qtho: the heat-off type is not asked.
    if (heated && tho && Has(entry.GetTeHho()) && entry.GetHeatOffType() == 1) AddTo(QTho, entry.GetQtho());
  });

  ForEachOf<TDatThermalBridge>(bridges_, [&](TDatThermalBridge& b) {
    const TDatThermalBridge::TLossInputs in = b.GetLossInputs();
    if (!BridgeCountsInLoss(b, in.Typ)) return;
    if (hInLossLoops && options.DetailedBridges) AddBridgeHT(*this, b, in);
    AddTo(QTl, b.GetQt(in));
  });
  if (options.DetailedBridges) QT += QTl;

  if (!en) {
    if (heated && transmission) {
      int32_t n = 0;
      for (int32_t count : classes) n += count > 0 ? 1 : 0;
      d1 = AdditionD1(n, GetStorey() == 1);
      d2 = areaSum != 0 ? std::round(weighted / areaSum * 1000) / 1000 : 0;
    }
  }
  CalcTotals();
}

// ---- H sums ----

void TDatRoom::CalcHTSums() {
  HTSum = HTEoSumNoGround = HTEcerSumNoGround = HTEcerSum = 0;
  ForEachOf<TDatBCItem_InRoom>(components_, [&](TDatBCItem_InRoom& entry) {
    if (const TDatBCItem* c = entry.Component()) AddComponentHT(*this, *c, c->GetFc(), entry.GetTyp());
  });
  if (GlobalCalcOptions().DetailedBridges)
    ForEachOf<TDatThermalBridge>(bridges_, [&](TDatThermalBridge& b) {
      const TDatThermalBridge::TLossInputs in = b.GetLossInputs();
      if (BridgeCountsInLoss(b, in.Typ)) AddBridgeHT(*this, b, in);
    });
}

// ---- the temperature of an unheated room ----

namespace {

constexpr int32_t kHeatOffOtherBuilding = 2;

// The month's temperature of a neighbouring building that the energy pass
// counts as unheated (the seasonal demand's option, under EN 12831): the
// month's outdoor temperature raised towards 20 °C by the common data's
// interpolation ratio. No value without the option: the other side keeps
// its own temperature.
double OtherBuildingMonthTe(bool heating) {
  const TDM_DatEo* energy = DM_DatEo();
  const TDataBooleanField* option = energy ? energy->PF_CalcEoOtherBuildingAsUnheated : nullptr;
  if (!option || !option->GetAsBoolean() || !GlobalCalcOptions().EN12831) return kNoValueFloat;
  const TDM_DatCommon* common = DM_DatCommon();
  const double tm = heating ? BuildPartGlobals().MonthTeH : BuildPartGlobals().MonthTeC;
  const double ratio = common ? common->TeInterpolationFactor : kNoValueFloat;
  return Has(tm) && Has(ratio) ? tm + (20 - tm) * ratio : kNoValueFloat;
}

// The balance of an unheated room: for the design load, or within the
// energy pass's month for the seasonal demand or the certificate.
enum class TBalanceMode : uint8_t { Design, Seasonal, Certificate };

TBalanceMode BalanceMode() {
  if (!BuildPartGlobals().InMonthLoop) return TBalanceMode::Design;
  const TDM_DatEo* energy = DM_DatEo();
  return energy && energy->CertificatePass ? TBalanceMode::Certificate : TBalanceMode::Seasonal;
}

}  // namespace

double TDatBCItem_InRoom::GetTeHBilCalc() const {
  if (GetHeatOffType() == kHeatOffOtherBuilding) {
    if (BuildPartGlobals().InMonthLoop) {
      if (const double month = OtherBuildingMonthTe(true); Has(month)) return month;
    } else if (const double tho = GetTeHho(); Has(tho)) {
      const TDM_DatCommon* common = DM_DatCommon();
      const double te = common ? common->Te : kNoValueFloat;
      return Has(te) ? std::max(tho, te) : tho;
    }
  }
  return GetTeH();
}

double TDatBCItem_InRoom::GetTeCBilCalc() const {
  if (GetHeatOffType() == kHeatOffOtherBuilding && BuildPartGlobals().InMonthLoop)
    if (const double month = OtherBuildingMonthTe(false); Has(month)) return month;
  return GetTeC();
}

void TDatRoom::CalcUnheatedTiH() {
  // The balance starts from a defined temperature, so that the same data
  // give the same result whether or not the room was computed before; every
  // term that depends on the room's temperature (neighbours given by a
  // reduction factor, the ground, the ventilation) follows each round.
  const TGlobalCalcOptions& options = GlobalCalcOptions();
  const TBalanceMode mode = BalanceMode();
  const bool design = mode == TBalanceMode::Design, certificate = mode == TBalanceMode::Certificate;
  const auto& bridgeOption = certificate ? PlacedLinks().CalcdUoinEcer : PlacedLinks().CalcdUoinEo;
  const bool bridges = options.DetailedBridges && (design || (bridgeOption && bridgeOption()));
  // With the module's stored H sums a bridge enters at the H they hold.
  const auto& stored = RoomModuleHooks().UseStoredHSums;
  const bool storedH = stored && stored();
  TDatRoomVentSystem* vent = GetRoomVentSystem();
  const auto componentU = [mode](const TDatBCItem& c) {
    return mode == TBalanceMode::Design ? c.GetUForHeatLoad()
           : mode == TBalanceMode::Seasonal ? c.GetUForEo()
                                            : c.GetUForEcer();
  };
  double t0 = 0;
  BalanceTiH = t0;
  BalanceSettled = false;
  for (int32_t round = 0; round < kMaxBalanceRounds; ++round) {
    ForEachOf<TDatBCItem_InRoom>(components_, [](TDatBCItem_InRoom& e) { e.ForgetKept(); });
    if (vent && round > 0) vent->Recalc();
    // In the energy modes the ground enters through its month, the design
    // balance counts its components as any other.
    double s = 0, bridgeH = 0;
    bool ground = false;
    ForEachOf<TDatBCItem_InRoom>(components_, [&](TDatBCItem_InRoom& entry) {
      const TDatBCItem* c = entry.Component();
      if (!c) return;
      if (!design && IsGroundTyp(entry.GetTyp())) {
        ground = true;
        return;
      }
      const double te = entry.GetTeHBilCalc(), u = componentU(*c), a = c->GetFc();
      if (Has(te) && Has(u) && Has(a)) s += u * a * te;
    });
    if (bridges)
      ForEachOf<TDatThermalBridge>(bridges_, [&](TDatThermalBridge& b) {
        const TDatThermalBridge::TLossInputs in = b.GetLossInputs();
        const double te = b.GetTeH();
        if (!BridgeCountsInLoss(b, in.Typ) || !Has(te)) return;
        const double h = storedH ? b.GetHT() : Has(in.Psil) && Has(in.LlSum) ? in.Psil * in.LlSum : kNoValueFloat;
        if (!Has(h)) return;
        s += h * te;
        bridgeH += h;
      });
    // The design sum holds the bridges' H; the energy modes' sums do not.
    double d = design ? HTSum : Or0(certificate ? HTEcerSumNoGround : HTEoSumNoGround) + bridgeH;
    if (ground) AddGroundToBalance(certificate, d, s);
    double gains = 0;
    AddTo(gains, GetQhgadd());
    if (!options.EN12831 && vent) AddTo(gains, vent->QhgOld);
    const double tv = vent ? vent->GetTv() : kNoValueFloat, vv = vent ? vent->GetVv() : kNoValueFloat;
    if (Has(tv) && Has(vv)) {
      d += 0.34 * vv;
      s += 0.34 * vv * tv;
    }
    if (!(d > 0)) {
      BalanceTiH = kNoValueFloat;
      BalanceSettled = true;
      break;
    }
    const double ti = (gains + s) / d;
    BalanceTiH = ti;
    if (certificate) HTEcerSum = d;
    if (std::fabs(t0 - ti) < kBalanceSettled) {
      BalanceSettled = true;
      break;
    }
    t0 = ti;
  }
  if (certificate && !Has(BalanceTiH)) HTEcerSum = kNoValueFloat;
  D_TiH = BalanceTiH;
  ForEachOf<TDatBCItem_InRoom>(components_, [](TDatBCItem_InRoom& e) { e.ForgetKept(); });
  if (!BalanceSettled)
    if (TCustomErrorsWriter* writer = ErrorsWriter())
      writer->AddErrorItemText(kRoomErrorPlace, -1, -1, 0, static_cast<int32_t>(kMsgBalanceNotSettled),
                               GetDisplaySymbol());
}

void TDatRoom::AddGroundToBalance(bool certificate, double& d, double& s) const {
  // The ground acts as a node at the month's outdoor temperature behind
  // Hg, less the periodic part of its month's heat flow G (in W).
  const TGroundMonth g = certificate ? CalcGroundMonthEcer() : CalcGroundMonth(GetTiEoH());
  const double te = BuildPartGlobals().MonthTeH, ti = certificate ? GetTiEcerH() : GetTiEoH();
  const double t = ComponentMonth().Seconds;
  // Without the month's heat the ground would hold the room at its start.
  if (!Has(g.Hg) || !Has(g.Q) || !(t > 0) || !Has(te) || !Has(ti)) return;
  const double flow = g.Q / t;
  d += g.Hg;
  s += g.Hg * te - (flow - (ti - te) * g.Hg);
}

void TDatRoom::CalcUnheatedTiC() {
  TDatRoomVentSystem* vent = GetRoomVentSystem();
  double s = 0, d = 0;
  ForEachOf<TDatBCItem_InRoom>(components_, [&](TDatBCItem_InRoom& entry) {
    const TDatBCItem* c = entry.Component();
    if (!c || IsGroundTyp(entry.GetTyp())) return;
    const double te = entry.GetTeCBilCalc(), u = c->GetUForEcer(), a = c->GetFc();
    if (Has(te) && Has(u) && Has(a)) {
      s += u * a * te;
      d += u * a;
    }
  });
  // The bridges count in the certificate's balances only when it asks.
  const auto& certificateBridges = PlacedLinks().CalcdUoinEcer;
  if (GlobalCalcOptions().DetailedBridges && certificateBridges && certificateBridges())
    ForEachOf<TDatThermalBridge>(bridges_, [&](TDatThermalBridge& b) {
      const TDatThermalBridge::TLossInputs in = b.GetLossInputs();
      const TDatBCItem_InRoom* owner = b.OwnerEntry();
      const double te = owner ? owner->GetTeCBilCalc() : kNoValueFloat;
      if (BridgeCountsInLoss(b, in.Typ) && Has(in.Psil) && Has(in.LlSum) && Has(te)) {
        s += in.Psil * in.LlSum * te;
        d += in.Psil * in.LlSum;
      }
    });
  const double tv = vent ? vent->GetTv() : kNoValueFloat, vv = vent ? vent->GetVv() : kNoValueFloat;
  if (Has(tv) && Has(vv)) {
    d += 0.34 * vv;
    s += 0.34 * vv * tv;
  }
  HTEcerSum = d > 0 ? d : kNoValueFloat;
  BalanceTiC = d > 0 ? s / d : kNoValueFloat;
  if (const auto& computed = RoomModuleHooks().CoolingBalanceComputed) computed();
}

// ---- shares ----

void TDatRoom::DistributeShares() {
  double fixed = 0, loads = 0;
  ForEachOf<TDatDivideTo>(shares_, [&](TDatDivideTo& share) {
    share.SetComputedShare(kNoValueFloat);
    if (share.HasOwnShare()) {
      fixed += share.GetD_Share();
    } else if (TDatRoom* target = share.GetReceivingRoom()) {
      const double l = target->GetQHLForShareCalc();
      if (Has(l)) loads += l;
    }
  });
  const double rest = std::max(100 - fixed, 0.0);
  ForEachOf<TDatDivideTo>(shares_, [&](TDatDivideTo& share) {
    if (share.HasOwnShare()) return;
    TDatRoom* target = share.GetReceivingRoom();
    const double l = target ? target->GetQHLForShareCalc() : kNoValueFloat;
    if (!Has(l)) return;
    share.SetComputedShare(loads > 0 ? rest * l / loads : 0);
  });
  NoteShareMoves();
}

// ---- totals ----

void TDatRoom::CalcTotals() {
  TDatRoomVentSystem* vent = GetRoomVentSystem();
  const double qv = vent ? vent->GetQv() : kNoValueFloat;
  const double qvBuilding = vent ? vent->QvForBuildingSum : kNoValueFloat;
  if (vent) vent->Qvfh = vent->QvfhForBuilding = kNoValueFloat;
  if (!Has(QT)) {
    QHL = QTfhForBuilding = QTfh = QForBuilding = QfhForBuilding = QHLForBuilding = kNoValueFloat;
    return;
  }
  if (GlobalCalcOptions().EN12831) {
    Q = Has(qv) ? QT + qv : QT;
    QTfhForBuilding = Has(QTho) ? QT - QTho : QT;
    QForBuilding = Has(QTho) ? Q - QTho : Q;
    // The building counts the room's ventilation with half its infiltration.
    if (Has(qvBuilding)) QForBuilding += Has(qv) ? qvBuilding - qv : qvBuilding;
    const double fh = GetFhcorAbs();
    if (Has(fh)) {
      QTfh = fh * QT;
      QTfhForBuilding *= fh;
      Qfh = fh * Q;
      QfhForBuilding = fh * QForBuilding;
      if (vent) {
        vent->Qvfh = Has(qv) ? fh * qv : kNoValueFloat;
        vent->QvfhForBuilding = Has(qvBuilding) ? fh * qvBuilding : kNoValueFloat;
      }
    } else {
      Qfh = QfhForBuilding = kNoValueFloat;
      if (vent) vent->Qvfh = qv;
    }
    QHL = Qfh;
    QHLForBuilding = QfhForBuilding;
    if (Has(QHL) && Has(QRH)) QHL += QRH;
    if (Has(QHLForBuilding) && Has(QRH)) QHLForBuilding += QRH;
    if (Has(QHLForBuilding) && QHLForBuilding < 0) QHLForBuilding = 0;
  } else {
    Qfh = kNoValueFloat;
    if (!Has(d1) || !Has(d2)) {
      QHL = kNoValueFloat;
    } else {
      const double a = 1 + d1 + d2;
      QHL = QT > 0 ? QT * a : QT;
      if (Has(qv)) QHL += qv;
      Q = QHL;
      if (!IsHeatedPart()) {
        double gains = 0;
        AddTo(gains, GetQhgadd());
        if (vent) AddTo(gains, vent->QhgOld);
        QHL -= gains;
      }
      if (QHL < 0) QHL = 0;
      QTfhForBuilding = QTfh = a * QT;
      QForBuilding = Q;
      QfhForBuilding = kNoValueFloat;
      QHLForBuilding = QHL;
    }
  }
  for (double* v : {&QTfhForBuilding, &QForBuilding, &QfhForBuilding, &QHLForBuilding})
    if (Has(*v) && *v < 0) *v = 0;
}

}  // namespace hqz
