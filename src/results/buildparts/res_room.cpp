/*
 * Restores a room result from the results file and answers questions about it from the stored
 * values, its flags and its place in the building tree. LoadExt reads the base record, the room's
 * own fields, five collections and the certificate result in one fixed sequence that varies with
 * the file version. The floor, zone and group getters climb the owner links, so they give answers
 * only once AssignResBuildPartOwners has run over the tree. Publish offers the stored and derived
 * values as properties.
 */
#include "results/buildparts/res_room.h"

#include <initializer_list>

#include "core/stream/object_stream.h"
#include "results/buildparts/res_props.h"
#include "results/ecer/res_ecer.h"
#include "results/modules/res_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResRoom, TCustomResBuildPart, .Code = 0x8400025Du)

namespace {

// The catalogue type every room result carries.
constexpr int32_t kRoomCatType = 3;

std::string DisplaySymbolOf(const TCustomResBuildPart* part) { return part ? part->GetDisplaySymbol() : std::string(); }

bool IsKind(const TCustomResBuildPart* part, TResPartKind kind) { return part && part->Kind() == kind; }

}  // namespace

// The collections only keep this pointer, to hand it as owner to each item they read later;
// nothing is called through it during construction.
TResRoom::TResRoom() : components_(this), ventItems_(this), shares_(this), radiators_(this), unused_(this) {}
TResRoom::~TResRoom() = default;

void TResRoom::LoadExt(TObjectStream& s) {
  TCustomResBuildPart::LoadExt(s);
  using R = TResRoom;
  // Version constants fall with age (470 is 0, 400 is -3), so >= means that version or newer.
  // Files before 460 hold no separate room type and keep it in the catalogue type, which must be
  // copied before SetTyp overwrites it: an old record with type 5 ends with RoomType 5 and type 3.
  RoomType = s.Version >= kResVersion460 ? s.ReadInteger() : GetTyp();
  SetTyp(kRoomCatType);
  RoomFlags = s.ReadInteger();
  RoomTypeStr = s.ReadStr();
  RadTVIncF = s.ReadInteger();
  for (double R::*m : {&R::RadTVIncFProc, &R::FloorLevel, &R::Hs, &R::HK}) this->*m = s.ReadDouble();
  // Only files before 470 have this text between HK and TGrad; reading it for a newer file would
  // shift every field after it.
  if (s.Version < kResVersion470) ScheduleH = s.ReadStr();
  for (double R::*m : {&R::TGrad, &R::Fhcor, &R::d1, &R::d2, &R::P, &R::A}) this->*m = s.ReadDouble();
  HTbtr = s.ReadDouble();
  Storey = s.ReadInteger();
  for (double R::*m : {&R::QHLcForShare, &R::QTfhForBuilding, &R::QForBuilding, &R::QfhForBuilding, &R::QHLForBuilding,
                       &R::QhgOldPerm3})
    this->*m = s.ReadDouble();
  if (s.Version >= kResVersion460) CmA = s.ReadDouble();
  components_.LoadExt(s);
  ventItems_.LoadExt(s);
  shares_.LoadExt(s);
  radiators_.LoadExt(s);
  // Read although it holds nothing, because its stored form still stands in the stream ahead of
  // the certificate result.
  unused_.LoadExt(s);
  // Each inner radiator item was loaded with its TResRad_InRoom holder as owner. Pointing it at
  // the room lets TResRadItem::GetRoom find the room.
  for (int32_t i = 0; i < radiators_.Count(); ++i) {
    TResRad_InRoom* radiator = radiators_.Item(i);
    radiator->Owner = this;
    radiator->Item().Owner = this;
  }
  // Cleared first, so that loading a file older than 450 into a used object does not keep the
  // previous certificate result.
  ecer_.reset();
  if (s.Version >= kResVersion450) ecer_ = ReadResECer<TResRoomECer>(this, s);
  if (s.Version >= kResVersion470) {
    ScheduledTiEcerEcerH = s.ReadDouble();
    ScheduledTiEcerEcerC = s.ReadDouble();
  } else {
    // Older files give 0.0 here, not the no-value that most other fields start with.
    ScheduledTiEcerEcerH = ScheduledTiEcerEcerC = 0.0;
  }
}

TResObjectECer* TResRoom::GetECerResult() const { return ecer_.get(); }

// Setting 2 always counts; setting 1 counts only while QRH is practically zero. With RadTVIncF 1,
// a QRH of 0.0005 gives true and 0.5 gives false.
bool TResRoom::GetIsRadTVIncF() const { return RadTVIncF == 2 || (RadTVIncF == 1 && QRH <= 0.001); }

// Steps over at most one room group and then one zone, in that order. Room, group, zone, floor is
// resolved, but a zone directly inside another zone ends the search with null.
TCustomResBuildPart* TResRoom::GetFloor() const {
  TCustomResBuildPart* part = GetOwnerPart();
  if (IsKind(part, TResPartKind::RoomGroup)) part = part->GetOwnerPart();
  if (IsKind(part, TResPartKind::Zone)) part = part->GetOwnerPart();
  return IsKind(part, TResPartKind::Floor) ? part : nullptr;
}

std::string TResRoom::GetFloorDisplaySymbol() const { return DisplaySymbolOf(GetFloor()); }

int32_t TResRoom::GetFloorCollPos() const {
  // Position 0 is a real floor, the first one, so a missing floor has to be the integer no-value.
  const TCustomResBuildPart* floor = GetFloor();
  return floor ? floor->CollPos : kNoValueInt;
}

std::string TResRoom::GetBuildingZoneDisplaySymbol() const {
  // Unlike GetFloor, this climbs through owners of any kind up to the top. The tree rule gives
  // each owner a lower level than its part, so the climb ends.
  for (const TCustomResBuildPart* part = GetOwnerPart(); part; part = part->GetOwnerPart())
    if (IsKind(part, TResPartKind::Zone)) return part->GetDisplaySymbol();
  return {};
}

std::string TResRoom::GetRoomGroupDisplaySymbol() const {
  const TCustomResBuildPart* owner = GetOwnerPart();
  return IsKind(owner, TResPartKind::RoomGroup) ? owner->GetDisplaySymbol() : std::string();
}

TResRoomVentSystem* TResRoom::GetRoomVentSystem() const { return ClassCast<TResRoomVentSystem>(GetVentSystem()); }

double TResRoom::GetQvfhForBuilding() const {
  const TResRoomVentSystem* vent = GetRoomVentSystem();
  return vent ? vent->QvfhForBuilding : kNoValueFloat;
}

double TResRoom::GetQvvfhForBuilding() const {
  const TResRoomVentSystem* vent = GetRoomVentSystem();
  return vent ? vent->QvvfhForBuilding : kNoValueFloat;
}

double TResRoom::GetQHLcco() const {
  const TDM_Res* res = DM_Res();
  // The no-value tests come before the sum so that a marker is never added as if it were a load.
  // Under stored norm 1 Qhgadd is ignored; otherwise QHLc 1200 and Qhgadd 150 give 1350, and if
  // one of them is missing the other is returned alone.
  if ((res && res->StoredNorm() == 1) || IsNoValueFloat(Qhgadd)) return QHLc;
  if (IsNoValueFloat(QHLc)) return Qhgadd;
  return QHLc + Qhgadd;
}

int32_t TResRoom::GetPictureIndex() const {
  // The order decides between overlapping states: an unheated room gives 1 whatever its flags, and
  // a heated room with RoomFlags 9 (selected and divided out) gives 2, not 0.
  if (!IsHeated()) return 1;
  if (IsDividedOut()) return 2;
  return GetSelectRad() ? 0 : 3;
}

void TResRoom::Publish(TPropertyTable& t) {
  using R = TResRoom;
  static const std::pair<const char*, double R::*> kDoubles[] = {{"RadTVIncFProc", &R::RadTVIncFProc},
                                                                 {"FloorLevel", &R::FloorLevel},
                                                                 {"Hs", &R::Hs},
                                                                 {"HK", &R::HK},
                                                                 {"TGrad", &R::TGrad},
                                                                 {"Fhcor", &R::Fhcor},
                                                                 {"d1", &R::d1},
                                                                 {"d2", &R::d2},
                                                                 {"P", &R::P},
                                                                 {"A", &R::A},
                                                                 {"QHLcForShare", &R::QHLcForShare},
                                                                 {"QhgOldPerm3", &R::QhgOldPerm3},
                                                                 {"QTfhForBuilding", &R::QTfhForBuilding},
                                                                 {"QForBuilding", &R::QForBuilding},
                                                                 {"QfhForBuilding", &R::QfhForBuilding},
                                                                 {"QHLForBuilding", &R::QHLForBuilding},
                                                                 {"ScheduledTiEcerEcerH", &R::ScheduledTiEcerEcerH},
                                                                 {"ScheduledTiEcerEcerC", &R::ScheduledTiEcerEcerC}};
  // The writable argument is left at false, so these stored results can be read through the
  // properties but not set.
  PublishMembers(t, kDoubles);
  static const std::pair<const char*, int32_t R::*> kIntegers[] = {
      {"RoomType", &R::RoomType}, {"RadTVIncF", &R::RadTVIncF}, {"Storey", &R::Storey}};
  PublishMembers(t, kIntegers);
  t.Add(MemberProp("RoomTypeStr", &R::RoomTypeStr));
  t.String("FloorDisplaySymbol", &R::GetFloorDisplaySymbol);
  t.Integer("FloorCollPos", &R::GetFloorCollPos);
  t.String("BuildingZoneDisplaySymbol", &R::GetBuildingZoneDisplaySymbol);
  t.String("RoomGroupDisplaySymbol", &R::GetRoomGroupDisplaySymbol);
  t.Boolean("SelectRad", &R::GetSelectRad);
  t.Boolean("KnownQ", &R::GetKnownQ);
  t.Boolean("HasPG", &R::GetHasPG);
  t.Boolean("IsRadTVIncF", &R::GetIsRadTVIncF);
  t.Float("QvfhForBuilding", &R::GetQvfhForBuilding);
  t.Float("QvvfhForBuilding", &R::GetQvvfhForBuilding);
  t.Float("QHLcco", &R::GetQHLcco);
}

// Collection items are stored with their class ids, so these classes must be registered before a
// results file is read. TResRadItem is not listed because its holder creates it directly.
void RegisterResRoomClasses() {
  RegisterStreamable(TResRoom::StaticClass());
  RegisterStreamable(TResBCItem_InRoom::StaticClass());
  RegisterStreamable(TResRad_InRoom::StaticClass());
  RegisterStreamable(TResVVent_InRoom::StaticClass());
  RegisterStreamable(TResDivideTo::StaticClass());
  RegisterStreamable(TResRoomVentSystem::StaticClass());
}

}  // namespace hqz
