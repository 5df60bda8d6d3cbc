// The room's share of the building's transmission statistics: each
// component's design loss goes into the statistics row of its catalogue
// component and, by the kind of border, into the sums of the room, its
// floor, zone and flat. The envelope and facade areas are summed here the
// one way the recalculation sums them too.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "catalogs/physics/building/bc_base.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/values/no_value.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"

namespace hqz {

namespace {

// The types that always belong to the envelope of a heated room.
constexpr int32_t kEnvelopeTypes[] = {bcDZ,  bcOKZ, bcDACH, bcPG,  bcPGP, bcSTRZ,
                                      bcSTRPP, bcSTDNW, bcSTDW, bcSZG, bcSZ, bcPG2};

// The statistics row of a catalogue component: the first of its result sets.
constexpr int kStatisticsRow = 0;

}  // namespace

void TDatRoom::AddComponentAreas(TDatBCItem_InRoom& entry, bool heated) {
  const TDatBCItem* c = entry.Component();
  if (!c) return;
  const int32_t typ = entry.GetTyp();
  const double fc = c->GetFc();
  const auto steep = [c] {
    const double alfa = c->GetAlfa();
    return !IsNoValueFloat(alfa) && std::fabs(alfa - 90) < 15;
  };
  if (typ == bcDZ || typ == bcSZ || (typ == bcOKZ && steep())) {
    AddToFloatValue(ChildFwe, fc);
    if (heated) AddToFloatValue(ChildFhwe, fc);
  }
  if (!heated) return;
  bool envelope = std::find(std::begin(kEnvelopeTypes), std::end(kEnvelopeTypes), typ) != std::end(kEnvelopeTypes);
  if (!envelope) {
    IComponentRoom* other = entry.GetNeighbourRoom();
    const double teH = entry.GetTeH();
    envelope = (other && !other->RoomIsHeated()) || entry.GetHeatOffType() == 2 ||
               (!IsNoValueFloat(teH) && teH <= 0.1);
  }
  if (envelope) AddToFloatValue(ChildFhBC, fc);
}

void TDatRoom::AddTransmissionStatistics(TCustomDatBuildPart* floor, TCustomDatBuildPart* zone,
                                         TCustomDatBuildPart* group) {
  ChildFhBC = ChildFhwe = ChildFwe = kNoValueFloat;
  const bool heated = IsHeatedPart();
  for (int32_t i = 0; i < components_.Count(); ++i) {
    auto* entry = ClassCast<TDatBCItem_InRoom>(components_.At(i));
    TDatBCItem* c = entry ? entry->Component() : nullptr;
    if (!c) continue;
    const double qt = entry->GetQt(), qtho = entry->GetQtho();
    // The loss towards the building's own neighbours, without what goes to
    // neighbouring groups.
    const double qn = !IsNoValueFloat(qt) && !IsNoValueFloat(qtho) ? qt - qtho : qt;
    IComponentRoom* side = entry->GetNeighbourRoom();
    TBCQ_EResSetItem* row = nullptr;
    if (TCatBCItem* cat = c->GetCatBC()) {
      row = &cat->ResultSet(kStatisticsRow);
      // A component between two rooms counts its area once, in its first room.
      if (!side || c->GetFirstRoom() == static_cast<IComponentRoom*>(this))
        AddToFloatValue(row->Values[TBCQ_EResSetItem::vF], c->GetFc());
      AddToFloatValue(row->Values[TBCQ_EResSetItem::vQT], qn);
    }
    AddComponentAreas(*entry, heated);
    if (entry->GetHeatOffType() == 2) {
      AddToFloatValue(QTob, qn);
      if (row) AddToFloatValue(row->Values[TBCQ_EResSetItem::vQTob], qn);
      continue;
    }
    auto* other = side ? ClassCast<TDatRoom>(side->RoomObject()) : nullptr;
    if (!other) continue;
    if (!other->IsHeatedPart()) {
      AddToFloatValue(QTu, qn);
      if (row) AddToFloatValue(row->Values[TBCQ_EResSetItem::vQTu], qn);
    }
    if (other->GetFloor() != floor) {
      AddToFloatValue(QTof, qt);
      if (floor) AddToFloatValue(floor->QTof, qn);
    }
    if (other->FindBuildingZone() != zone) {
      AddToFloatValue(QTobz, qt);
      if (zone) AddToFloatValue(zone->QTobz, qn);
    }
    if (other->GetParentRoomGroup() != group) {
      AddToFloatValue(QTorg, qt);
      if (group) AddToFloatValue(group->QTorg, qt);
    }
  }
}

}  // namespace hqz
