// The room's share of the monthly energy balances: the seasonal demand and
// the certificate's heating and cooling need. For the run's month each
// component's loss goes into the room's month row by the kind of border,
// into the rows of the room's floor, zone and flat for a border to another
// of them, into the room's component-type rows and the catalogue
// component's row; then the thermal bridges, the ground and the
// ventilation. Also the year of the certificate's transfer coefficients,
// the gains an unheated room hands its neighbours and the room's internal
// heat capacity.
#include <cmath>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_parts.h"
#include "project/common/dat_common.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_bridges.h"
#include "rooms/room/room_values.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

namespace {

using TBalance = TDatRoom::TEnergyBalance;
using V = TBCQ_EResSetItem::TValue;

// The catalogue component's energy row of each balance.
int ResultSetOf(TBalance balance) { return static_cast<int>(balance); }

bool Option(TDataBooleanField* TDM_DatECer::*field) {
  const TDM_DatECer* cert = DM_DatECer();
  return cert && (cert->*field) && (cert->*field)->GetAsBoolean();
}

bool Installed(const std::function<bool()>& option) { return option && option(); }

// The balance's own test of a room: heated, or cooled for the certificate.
bool Conditioned(const TDatRoom& room, TBalance balance) {
  return balance == TBalance::Cooling ? room.IsCooledForEcer() : room.IsHeatedPart();
}

// The rows of the balance of a room or of a part with energy data.
template <class TPart>
TCustomDatE* RowsOf(TPart& part, TBalance balance) {
  return balance == TBalance::Seasonal ? part.Eo() : balance == TBalance::Heating ? part.EcerH() : part.EcerC();
}

// The month row of the balance of a floor, zone or flat; none without one.
TECalcResItem* PartRow(TCustomDatBuildPart* part, TBalance balance, int32_t month) {
  TDatBuildPartWithE* e = part ? part->AsPartWithChildren() : nullptr;
  TCustomDatE* rows = e ? RowsOf(*e, balance) : nullptr;
  return rows ? &rows->GetECalcRow(month) : nullptr;
}

void Add(TECalcResItem* row, double TECalcResItem::*field, double v) {
  if (row) AddToFloatValue(row->*field, v);
}

// The component's terms by the balance; SkipGround leaves a ground
// component's loss to the room's ground month.
TDatRoom::TComponentMonthTerms TermsOf(const TDatBCItem_InRoom& entry, TBalance balance, bool skipGround) {
  TDatRoom::TComponentMonthTerms t;
  t.GroundWeight = entry.GetFcAxisUEog();
  switch (balance) {
    case TBalance::Seasonal:
      t.Loss = entry.GetQ1_m();
      t.Solar = entry.GetQHGs_mEoH();
      break;
    case TBalance::Heating:
      t.Loss = entry.GetQ1_mEcerH(skipGround);
      t.Solar = entry.GetQHGs_mEcerH();
      break;
    case TBalance::Cooling:
      t.Loss = entry.GetQ1_mEcerC(skipGround);
      t.Solar = entry.GetQHGs_mEcerC();
      break;
  }
  return t;
}

double SolarOf(const TDatBCItem_InRoom& entry, TBalance balance) {
  return balance == TBalance::Cooling ? entry.GetQHGs_mEcerC() : entry.GetQHGs_mEcerH();
}

TDatRoom* NeighbourRoom(const TDatBCItem_InRoom& entry) {
  IComponentRoom* side = entry.GetNeighbourRoom();
  return side ? ClassCast<TDatRoom>(side->RoomObject()) : nullptr;
}

void BookBridges(TDatRoom& room, TDatRoom::TMonthBooking& b) {
  ForEachOf<TDatThermalBridge>(room.Bridges(), [&](TDatThermalBridge& bridge) {
    if (!BridgeCountsInLoss(bridge, bridge.GetLossInputs().Typ)) return;
    const double q = b.Balance == TBalance::Seasonal  ? bridge.GetQlEoH()
                     : b.Balance == TBalance::Heating ? bridge.GetQlEcerH()
                                                      : bridge.GetQlEcerC();
    AddToFloatValue(b.Row->Qz, q);
  });
}

void BookVentilation(TDatRoom& room, TDatRoom::TMonthBooking& b) {
  TDatRoomVentSystem* vent = room.GetRoomVentSystem();
  if (!vent) return;
  if (vent->GetCalcVtype() == kVOld) {
    ForEachOf<TDatVVent_InRoom>(room.AirItems(),
                                [&](TDatVVent_InRoom& item) { AddToFloatValue(b.Row->Qa, item.GetQMonth()); });
    return;
  }
  const TVentMonthLoss loss = b.Balance == TBalance::Seasonal  ? vent->GetQveMonthEo()
                              : b.Balance == TBalance::Heating ? vent->GetQveMonthEcerH()
                                                               : vent->GetQveMonthEcerC();
  AddToFloatValue(b.Row->Qa, loss.Total);
  AddToFloatValue(b.Row->QaVmech, loss.Mechanical);
  AddToFloatValue(b.Row->QaVInf, loss.Infiltration);
  AddToFloatValue(b.Row->QaVmechinf, loss.Excess);
}

// Every component of the room into the booking; SkipGround as TermsOf.
void BookComponents(TDatRoom& room, TDatRoom::TMonthBooking& b, bool skipGround) {
  ForEachOf<TDatBCItem_InRoom>(room.Components(), [&](TDatBCItem_InRoom& entry) {
    if (entry.Component()) room.BookComponent(b, entry, TermsOf(entry, b.Balance, skipGround));
  });
}

// The detailed bridges count in a balance with its option, under EN 12831.
bool BridgesCount(const std::function<bool()>& option) {
  return GlobalCalcOptions().DetailedBridges && GlobalCalcOptions().EN12831 && Installed(option);
}

// v / d when both have a value, d is not 0 and the quotient is finite.
double Quotient(double v, double d) {
  if (!Has(v) || !Has(d) || d == 0) return kNoValueFloat;
  const double q = v / d;
  return std::isfinite(q) ? q : kNoValueFloat;
}

// The year row's transfer coefficients: the months' weighted by their
// dT·t, else those of the month with the largest sum.
void SumTransferYear(TCustomDatE& rows) {
  double w = 0, ht = 0, hv = 0, largest = 0;
  const TECalcResItem* best = nullptr;
  for (int32_t m = 1; m < TCustomDatE::kRowCount; ++m) {
    const TECalcResItem& r = rows.Row(m);
    if (!Has(r.HtEcer) || !Has(r.HvEcer)) continue;
    const double weight = Or0(r.dTLdm86400);
    w += weight;
    ht += r.HtEcer * weight;
    hv += r.HvEcer * weight;
    if (const double h = r.HtEcer + r.HvEcer; h > largest) largest = h, best = &r;
  }
  TECalcResItem& year = rows.YearRow();
  if (ht + hv > 0 && w != 0) {
    year.HtEcer = Quotient(ht, w);
    year.HvEcer = Quotient(hv, w);
  } else if (best) {
    year.HtEcer = best->HtEcer;
    year.HvEcer = best->HvEcer;
  }
}

}  // namespace

TDatRoom::TMonthBooking TDatRoom::BeginMonthBooking(TEnergyBalance balance, bool typeRows) {
  const int32_t month = BuildPartGlobals().CalcMonth;
  TMonthBooking b;
  b.Balance = balance;
  b.Rows = RowsOf(*this, balance);
  b.Row = &b.Rows->GetECalcRow(month);
  b.Floor = GetFloor();
  b.Zone = FindBuildingZone();
  b.Flat = GetParentRoomGroup();
  b.FloorRow = PartRow(b.Floor, balance, month);
  b.ZoneRow = PartRow(b.Zone, balance, month);
  b.FlatRow = PartRow(b.Flat, balance, month);
  b.TypeRows = typeRows;
  b.Solar = balance == TEnergyBalance::Seasonal || !typeRows;
  if (balance == TEnergyBalance::Heating) b.InternalLosses = Option(&TDM_DatECer::PF_CalcQW);
  if (balance == TEnergyBalance::Cooling) b.InternalLosses = Option(&TDM_DatECer::PF_CalcQCW);
  b.GroundByComponents = balance != TEnergyBalance::Seasonal && !Option(&TDM_DatECer::PF_CalcQg13370);
  return b;
}

void TDatRoom::BookComponent(TMonthBooking& b, TDatBCItem_InRoom& entry, const TComponentMonthTerms& terms) {
  const int32_t typ = entry.GetTyp();
  const double l = terms.Loss;
  TECalcResItem& row = *b.Row;
  if (!Has(l)) {
    // A ground component without a loss weighs the ground's heat.
    const bool floor = typ == bcPG || typ == bcPGP || typ == bcPG2, wall = typ == bcSZG;
    if ((floor || wall) && Has(terms.GroundWeight)) {
      (wall ? b.WallWeight : b.FloorWeight) += terms.GroundWeight;
      b.GroundParts.push_back({&entry, terms.GroundWeight, wall});
    }
    return;
  }
  const bool cooling = b.Balance == TEnergyBalance::Cooling;
  if (IsInternalTyp(typ)) {
    const bool toUnconditioned = cooling ? entry.IsToUncooledForEcer() : entry.IsToUnheatedForEcer();
    if (b.Balance == TEnergyBalance::Seasonal || b.InternalLosses || toUnconditioned) AddToFloatValue(row.Qw, l);
  } else if (IsOutdoorTyp(typ)) {
    AddToFloatValue(row.Qz, l);
  } else if (IsGroundTyp(typ) && b.GroundByComponents) {
    AddToFloatValue(typ == bcSZG ? b.Walls : typ == bcPG ? b.Slab : b.BasementFloor, l);
    AddToFloatValue(b.Ground, l);
  }

  TCatBCItem* cat = entry.Component()->GetCatBC();
  TBCQ_EResSetItem* catRow = cat ? &cat->ResultSet(ResultSetOf(b.Balance)) : nullptr;
  if (b.TypeRows) {
    TBCQ_EResSetItem* typeRow = typ >= 0 && typ <= kLastBCTyp ? &b.Rows->Line(typ) : nullptr;
    const auto both = [&](V value) {
      for (TBCQ_EResSetItem* r : {catRow, typeRow})
        if (r) AddToFloatValue(r->Values[value], l);
    };
    both(V::vQEoT);
    both(V::vQEo);
    if (entry.GetHeatOffType() == 2) {
      AddToFloatValue(row.Qwob, l);
      both(V::vQEoTob);
    } else if (TDatRoom* other = NeighbourRoom(entry)) {
      if (Conditioned(*other, b.Balance)) {
        if (other->GetFloor() != b.Floor) AddToFloatValue(row.Qwof, l), Add(b.FloorRow, &TECalcResItem::Qwof, l);
        if (other->FindBuildingZone() != b.Zone) AddToFloatValue(row.Qwobz, l), Add(b.ZoneRow, &TECalcResItem::Qwobz, l);
        if (other->GetParentRoomGroup() != b.Flat) AddToFloatValue(row.Qworg, l), Add(b.FlatRow, &TECalcResItem::Qworg, l);
      } else {
        AddToFloatValue(row.Qwu, l);
        both(V::vQEoTu);
      }
    }
  }
  if (b.Solar && Has(terms.Solar)) {
    AddToFloatValue(row.QHGs, terms.Solar);
    if (catRow) AddToFloatValue(catRow->Values[V::vQEos], terms.Solar);
  }
}

void TDatRoom::BookGround(TMonthBooking& b, const TGroundMonth& g, bool spread) {
  if (spread) {
    const double floors = Has(g.QSlab) && Has(g.Qfloor) ? g.QSlab + g.Qfloor : kNoValueFloat;
    for (const auto& part : b.GroundParts) {
      const double weight = part.Wall ? b.WallWeight : b.FloorWeight;
      const double heat = part.Wall ? g.Qwall : floors;
      if (!(weight > 0) || !Has(heat)) continue;
      const double share = heat * part.Weight / weight;
      const int32_t typ = part.Entry->GetTyp();
      TBCQ_EResSetItem& line = b.Rows->Line(typ);
      TCatBCItem* cat = part.Entry->Component() ? part.Entry->Component()->GetCatBC() : nullptr;
      for (TBCQ_EResSetItem* r : {&line, cat ? &cat->ResultSet(ResultSetOf(b.Balance)) : nullptr})
        if (r) AddToFloatValue(r->Values[V::vQEoT], share), AddToFloatValue(r->Values[V::vQEo], share);
    }
  }
  AddToFloatValue(b.Row->Qg, g.Q);
  AddToFloatValue(b.Row->QPg, g.QSlab);
  AddToFloatValue(b.Row->QPgPiw, g.Qfloor);
  AddToFloatValue(b.Row->QSZg, g.Qwall);
}

void TDatRoom::CalcSeasonalEnergyMonth() {
  if (!IsHeatedPart()) return;
  TMonthBooking b = BeginMonthBooking(TEnergyBalance::Seasonal, true);
  BookComponents(*this, b, true);
  if (BridgesCount(PlacedLinks().CalcdUoinEo)) BookBridges(*this, b);
  BookGround(b, CalcGroundMonth(GetTiEoH()), true);
  BookVentilation(*this, b);
}

void TDatRoom::CalcMonthEcerH(bool reset) { CalcCertificateMonth(TEnergyBalance::Heating, reset); }
void TDatRoom::CalcMonthEcerC(bool reset) { CalcCertificateMonth(TEnergyBalance::Cooling, reset); }
void TDatRoom::CalcGainsEcerH() { CalcCertificateGains(TEnergyBalance::Heating); }
void TDatRoom::CalcGainsEcerC() { CalcCertificateGains(TEnergyBalance::Cooling); }
void TDatRoom::PassGainsEcerH() { PassCertificateGains(TEnergyBalance::Heating); }
void TDatRoom::PassGainsEcerC() { PassCertificateGains(TEnergyBalance::Cooling); }
void TDatRoom::SumHeatingYear() { SumTransferYear(*EcerH()); }
void TDatRoom::SumCoolingYear() { SumTransferYear(*EcerC()); }

void TDatRoom::CalcCertificateMonth(TEnergyBalance balance, bool reset) {
  const bool cooling = balance == TEnergyBalance::Cooling;
  TECalcResItem& row = RowsOf(*this, balance)->GetECalcRow(BuildPartGlobals().CalcMonth);
  if (!Conditioned(*this, balance)) {
    // An unheated (uncooled) room gathers its solar gains, which it hands
    // to its neighbours.
    if (reset) return;
    ForEachOf<TDatBCItem_InRoom>(components_, [&](TDatBCItem_InRoom& entry) {
      if (entry.Component()) AddToFloatValue(row.QHGs, SolarOf(entry, balance));
    });
    CalcCertificateGains(balance);
    return;
  }
  if (reset)
    for (double* v : {&row.Qz, &row.Qw, &row.Qg, &row.QPg, &row.QPgPiw, &row.QSZg, &row.Qa, &row.QaVmech, &row.QaVInf,
                      &row.QaVmechinf})
      *v = kNoValueFloat;
  TMonthBooking b = BeginMonthBooking(balance, reset);
  BookComponents(*this, b, !b.GroundByComponents);
  if (BridgesCount(PlacedLinks().CalcdUoinEcer)) BookBridges(*this, b);
  if (b.GroundByComponents) {
    TGroundMonth g;
    g.Q = b.Ground, g.QSlab = b.Slab, g.Qfloor = b.BasementFloor, g.Qwall = b.Walls;
    BookGround(b, g, false);
  } else {
    BookGround(b, cooling ? CalcGroundMonthEcerC() : CalcGroundMonthEcer(), reset);
  }
  BookVentilation(*this, b);
  if (reset) return;
  CalcCertificateGains(balance);
  // The month's transfer coefficients: the losses per kelvin of the
  // room's temperature over the design outdoor one (the month's) and per
  // second of the month.
  const TDM_DatCommon* common = DM_DatCommon();
  const double ti = cooling ? GetTiEcerC() : GetTiH(), te = common ? common->Te : kNoValueFloat;
  const double t = ComponentMonth().Seconds;
  if (!Has(ti) || !Has(te) || !Has(t)) return;
  const double dT = (ti - te) * t;
  if (dT == 0) return;
  AddToFloatValue(row.dTLdm86400, dT);
  double losses = kNoValueFloat;
  for (double v : {row.Qz, row.Qw, row.Qg}) AddToFloatValue(losses, v);
  AddToFloatValue(row.HtEcer, Quotient(losses, dT));
  AddToFloatValue(row.HvEcer, Quotient(row.Qa, dT));
}

void TDatRoom::CalcCertificateGains(TEnergyBalance balance) {
  TECalcResItem& row = RowsOf(*this, balance)->GetECalcRow(BuildPartGlobals().CalcMonth);
  const bool cooling = balance == TEnergyBalance::Cooling;
  const double q = cooling ? GetQHGAf_C() : GetQHGAf_H(), f = GetF(), t = ComponentMonth().Seconds;
  // A missing operand counts as no gains.
  row.QHGi = Conditioned(*this, balance) && Has(q) && Has(f) && Has(t) ? q * f * t : 0;
}

void TDatRoom::PassCertificateGains(TEnergyBalance balance) {
  const double hSum = HTEcerSum;
  if (Conditioned(*this, balance) || !(hSum > 0)) return;
  const int32_t month = BuildPartGlobals().CalcMonth;
  TECalcResItem& row = RowsOf(*this, balance)->GetECalcRow(month);
  const double solar = row.QHGs, internal = row.QHGi;
  // Each heated (cooled) neighbour takes the share of the room's gains its
  // component has in the room's heat transfer.
  double weights = 0;
  ForEachOf<TDatBCItem_InRoom>(components_, [&](TDatBCItem_InRoom& entry) {
    TDatRoom* other = NeighbourRoom(entry);
    const TDatBCItem* c = entry.Component();
    if (!c || !other || !Conditioned(*other, balance)) return;
    const double u = c->GetUForEcer(), fc = c->GetFcEcer();
    if (!Has(u) || !Has(fc)) return;
    const double a = u * fc / hSum;
    weights += a;
    TECalcResItem& to = RowsOf(*other, balance)->GetECalcRow(month);
    if (Has(internal)) AddToFloatValue(to.QHGi, internal * a);
    if (Has(solar)) AddToFloatValue(to.QHGs, solar * a);
  });
  // What no neighbour took stays with the catalogue components' solar
  // gains, each by the square of its own gain over the room's.
  if (Has(solar) && solar != 0)
    ForEachOf<TDatBCItem_InRoom>(components_, [&](TDatBCItem_InRoom& entry) {
      TCatBCItem* cat = entry.Component() ? entry.Component()->GetCatBC() : nullptr;
      const double q = cat ? SolarOf(entry, balance) : kNoValueFloat;
      if (!Has(q)) return;
      const double kept = q * q / solar * (1 - weights);
      if (std::isfinite(kept)) AddToFloatValue(cat->ResultSet(ResultSetOf(balance)).Values[V::vQEos], kept);
    });
  row.QHGi = row.QHGs = kNoValueFloat;
}

void TDatRoom::CalcInternalCapacity(bool addToParent) {
  const double cmA = GetCmA(), fh = GetFh(), fc = GetFc();
  CMH = Has(cmA) && Has(fh) ? cmA * fh * 1000 : kNoValueFloat;
  CMC = Has(cmA) && Has(fc) ? cmA * fc * 1000 : kNoValueFloat;
  TCustomDatBuildPart* owner = addToParent ? GetParentBuildPart() : nullptr;
  if (!owner) return;
  if (IsHeatedPart()) AddToFloatValue(owner->CMH, CMH);
  if (IsCooledForEcer()) AddToFloatValue(owner->CMC, CMC);
}

}  // namespace hqz
