/*
 * Reads the build parts that carry energy results: the building, zones, floors and room groups,
 * with the balance of a room group. Each LoadExt reads the common part record first and then its
 * own fields in the fixed order of the stream, with version tests for what older files lack. A
 * certificate result is owned by its part and dropped before each read. Room groups also unpack
 * two numbers that travel inside their remarks text.
 */
#include "results/energy/res_parts.h"

#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "results/buildparts/res_props.h"
#include "results/ecer/res_ecer.h"
#include "results/modules/result_field_values.h"

namespace hqz {

// The building has no code and is not registered below: its module creates it directly, whereas
// the classes with a code are registered with the object stream.
HQZ_DEFINE_CLASS(TResGlobalBuildPart, TResBuildPartWithEAndChildren)
HQZ_DEFINE_CLASS(TResBuildingZone, TResBuildPartWithEAndChildren, .Code = 0x8400026C)
HQZ_DEFINE_CLASS(TResFloor, TResBuildPartWithEAndChildren, .Code = 0x84000328)
HQZ_DEFINE_CLASS(TResRoomGroup, TResBuildPartWithEAndChildren, .Code = 0x8400026D)
HQZ_DEFINE_CLASS(TResEoRoomGroup, TResEo0, .Code = 0x8400026B)
HQZ_DEFINE_CLASS(TResEcerHRoomGroup, TResECerH, .Code = 0x8400026F)
HQZ_DEFINE_CLASS(TResEcerCRoomGroup, TResECerC, .Code = 0x84000272)

// ---- the building ----

TResGlobalBuildPart::TResGlobalBuildPart() = default;
TResGlobalBuildPart::~TResGlobalBuildPart() = default;

void TResGlobalBuildPart::Publish(TPropertyTable& t) {
  using P = TResGlobalBuildPart;
  static constexpr std::pair<const char*, double P::*> kDoubles[] = {
      {"Vhe", &P::Vhe}, {"VeToVi", &P::VeToVi}, {"AVe", &P::AVe}, {"BuildingV", &P::BuildingV}};
  PublishMembers(t, kDoubles);
  // Published through a getter alone, since the member behind it is a private byte; the same goes
  // for BuildingVType.
  t.Add({"VeToViType", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const P&>(o).GetVeToViType()); }});
  t.Add({"BuildingVType", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const P&>(o).GetBuildingVType()); }});
}

void TResGlobalBuildPart::SetBuildingECer(std::unique_ptr<TResBuildingECer> ecer) { ecer_ = std::move(ecer); }

TResObjectECer* TResGlobalBuildPart::GetECerResult() const { return ecer_.get(); }

std::string TResGlobalBuildPart::GetProductSymbol() const { return LoadStr(kStrBuilding); }

std::string TResGlobalBuildPart::GetDescription() const {
  std::string address;
  if (ecer_) {
    // The address is looked up by property name, so the kind is checked before it is taken as
    // text.
    const TPropValue v = ecer_->Value("BuildingAddress");
    if (v.Kind() == TPropKind::String) address = v.AsString();
  }
  return LoadStr(kStrBuilding) + " " + address;
}

void TResGlobalBuildPart::LoadExt(TObjectStream& s) {
  TResBuildPartWithEAndChildren::LoadExt(s);
  // The type is set here after the common record, so it holds whatever that record contained.
  SetTyp(kCatTypeBuilding);
  if (s.Version >= kResVersion450) {
    Vhe = s.ReadDouble();
    // The two type codes take one byte each between the doubles; swapping any of these reads would
    // shift all that follow.
    veToViType_ = s.ReadByte();
    VeToVi = s.ReadDouble();
    AVe = s.ReadDouble();
    buildingVType_ = s.ReadByte();
    BuildingV = s.ReadDouble();
  } else {
    // Set explicitly, so reading an older file into a used object does not keep earlier figures.
    Vhe = VeToVi = AVe = BuildingV = kNoValueFloat;
    veToViType_ = buildingVType_ = kNoValueByte;
  }
  // Dropped before the version test, so an older file leaves no certificate. The building reads
  // its own only from 4.70, zones and room groups from 4.50; otherwise SetBuildingECer can supply
  // it.
  ecer_.reset();
  if (s.Version >= kResVersion470) ecer_ = ReadResECer<TResBuildingECer>(this, s);
}

// ---- zones and floors ----

TResBuildingZone::TResBuildingZone() = default;
TResBuildingZone::~TResBuildingZone() = default;

TResObjectECer* TResBuildingZone::GetECerResult() const { return ecer_.get(); }

void TResBuildingZone::LoadExt(TObjectStream& s) {
  TResBuildPartWithEAndChildren::LoadExt(s);
  ecer_.reset();
  if (s.Version >= kResVersion450) ecer_ = ReadResECer<TResBuildingZoneECer>(this, s);
}

void TResFloor::Publish(TPropertyTable& t) {
  using P = TResFloor;
  static constexpr std::pair<const char*, double P::*> kDoubles[] = {
      {"FloorLevel", &P::FloorLevel}, {"Hk", &P::Hk}, {"Hs", &P::Hs}};
  PublishMembers(t, kDoubles);
  t.Add(MemberProp("Storey", &P::Storey));
}

void TResFloor::LoadExt(TObjectStream& s) {
  TResBuildPartWithEAndChildren::LoadExt(s);
  FloorLevel = s.ReadDouble();
  Hk = s.ReadDouble();
  Hs = s.ReadDouble();
}

// ---- room groups ----

TGroupRemarks SplitGroupRemarks(const std::string& text) {
  TGroupRemarks result;
  result.Remarks = text;
  const size_t values = text.find("|$|");
  if (values == std::string::npos) return result;
  // The search starts behind the first mark, so the length of the second number, remarks - values
  // - 3, cannot go below zero.
  const size_t remarks = text.find("|$>", values + 3);
  if (remarks == std::string::npos) return result;
  result.QHGAf_H = ResultTextToNumber(std::string_view(text).substr(0, values));
  result.QHGAf_C = ResultTextToNumber(std::string_view(text).substr(values + 3, remarks - values - 3));
  result.Remarks = text.substr(remarks + 3);
  return result;
}

TResRoomGroup::TResRoomGroup() = default;
TResRoomGroup::~TResRoomGroup() = default;

void TResRoomGroup::Publish(TPropertyTable& t) {
  using P = TResRoomGroup;
  t.Add(MemberProp("FlatsNo", &P::FlatsNo));
  t.Add(MemberProp("QHGAf_H", &P::QHGAf_H));
  t.Add(MemberProp("QHGAf_C", &P::QHGAf_C));
}

TResObjectECer* TResRoomGroup::GetECerResult() const { return ecer_.get(); }

void TResRoomGroup::LoadExt(TObjectStream& s) {
  TResBuildPartWithEAndChildren::LoadExt(s);
  // Files before 4.60 do not store the count, and such a group counts as one flat.
  FlatsNo = s.Version >= kResVersion460 ? s.ReadInteger() : 1;
  ecer_.reset();
  if (s.Version >= kResVersion450) ecer_ = ReadResECer<TResRoomGroupECer>(this, s);
  // Remarks has come with the common record above; it is replaced by the bare remark only after
  // both numbers are taken out.
  TGroupRemarks split = SplitGroupRemarks(Remarks);
  QHGAf_H = split.QHGAf_H;
  QHGAf_C = split.QHGAf_C;
  Remarks = std::move(split.Remarks);
}

// The two input records follow the balance directly and must be read here to leave the stream at
// the next object; "PF_QHW50" lands in QHW.
void TResEoRoomGroup::LoadExt(TObjectStream& s) {
  TResEo0::LoadExt(s);
  ReadEoInputTexts(s, *this);
}

void RegisterResPartClasses() {
  for (const TClassRef* cls : {&TResBuildingZone::StaticClass(), &TResFloor::StaticClass(),
                               &TResRoomGroup::StaticClass(), &TResEoRoomGroup::StaticClass(),
                               &TResEcerHRoomGroup::StaticClass(), &TResEcerCRoomGroup::StaticClass()})
    RegisterStreamable(*cls);
}

}  // namespace hqz
