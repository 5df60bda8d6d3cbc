/*
 * Reads and publishes three records belonging to a room result: its ventilation items, its
 * ventilation result and the shares passed to other rooms. Each LoadExt runs its base's read first
 * and then takes its own fields in stream order, with no version checks of its own.
 */
#include "results/buildparts/res_room_items.h"

#include "core/stream/object_stream.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_props.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResVVent_InRoom, TResObject, .Code = 0x84000261u)
HQZ_DEFINE_CLASS(TResRoomVentSystem, TResBuildingItemVentSystem, .Code = 0x84000268u)
HQZ_DEFINE_CLASS(TResDivideTo, TResObject, .Code = 0x84000266u)

void TResVVent_InRoom::LoadExt(TObjectStream& s) {
  TResObject::LoadExt(s);
  Vtype = s.ReadInteger();
  ItemTag = s.ReadInteger();
  using I = TResVVent_InRoom;
  // The list order is the order in the file. All six are doubles, so swapping two entries would
  // still load but put values in the wrong members.
  for (double I::*m : {&I::NVv, &I::Tv, &I::EtaRecup, &I::EtaRecupEo, &I::EtaRecir, &I::EtaRecirEo})
    this->*m = s.ReadDouble();
}

void TResVVent_InRoom::Publish(TPropertyTable& t) {
  using I = TResVVent_InRoom;
  t.Add(MemberProp("Vtype", &I::Vtype));
  static const std::pair<const char*, double I::*> kDoubles[] = {
      {"NVv", &I::NVv},           {"Tv", &I::Tv},
      {"EtaRecup", &I::EtaRecup}, {"EtaRecupEo", &I::EtaRecupEo},
      {"EtaRecir", &I::EtaRecir}, {"EtaRecirEo", &I::EtaRecirEo}};
  PublishMembers(t, kDoubles);
}

void TResRoomVentSystem::LoadExt(TObjectStream& s) {
  TResBuildingItemVentSystem::LoadExt(s);
  Bvsu = s.ReadDouble();
  Bvc = s.ReadDouble();
  WindowAndDorCount = s.ReadInteger();
  using R = TResRoomVentSystem;
  for (double R::*m : {&R::EScreening, &R::EtaWind, &R::QvfhForBuilding, &R::QvvfhForBuilding})
    this->*m = s.ReadDouble();
}

// TiH is not part of this record; it is looked up in the owning part at each call, so it follows
// that part's current value and is no-value without an owner.
double TResRoomVentSystem::GetTiH() const {
  const TCustomResBuildPart* room = OwnerPart();
  return room ? room->TiH : kNoValueFloat;
}

void TResRoomVentSystem::Publish(TPropertyTable& t) {
  using R = TResRoomVentSystem;
  static const std::pair<const char*, double R::*> kDoubles[] = {{"Bvsu", &R::Bvsu},
                                                                 {"Bvc", &R::Bvc},
                                                                 {"EScreening", &R::EScreening},
                                                                 {"EtaWind", &R::EtaWind},
                                                                 {"QvfhForBuilding", &R::QvfhForBuilding},
                                                                 {"QvvfhForBuilding", &R::QvvfhForBuilding}};
  PublishMembers(t, kDoubles);
  // Published apart from the table above, whose member pointers all have to be doubles.
  t.Add(MemberProp("WindowAndDorCount", &R::WindowAndDorCount));
  t.Float("TiH", &R::GetTiH);
}

void TResDivideTo::LoadExt(TObjectStream& s) {
  TResObject::LoadExt(s);
  Symbol = s.ReadStr();
  Share = s.ReadDouble();
  QHLc = s.ReadDouble();
}

void TResDivideTo::Publish(TPropertyTable& t) {
  // The share's text appears under the name ProductSymbol and comes from a getter, while Share and
  // QHLc are published straight from their members, read-only.
  t.String("ProductSymbol", &TResDivideTo::GetProductSymbol);
  t.Add(MemberProp("Share", &TResDivideTo::Share));
  t.Add(MemberProp("QHLc", &TResDivideTo::QHLc));
}

}  // namespace hqz
