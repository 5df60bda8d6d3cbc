/*
 * Reads the ventilation figures of a build part from the results stream and publishes them as
 * named properties. TResVentSystem reads the common block, whose layout depends on the stream's
 * version, and the derived classes append their own doubles after it. Stored figures live in the
 * object, while areas and volumes are fetched from the owner part and the air-change rates are
 * computed on demand from both. A missing figure is carried as the no-value constant, which the
 * rate calculation passes on.
 */
#include "results/buildparts/res_vent_system.h"

#include <initializer_list>

#include "core/stream/object_stream.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_props.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResVentSystem, TResObject, .Code = 0x84000267u)
HQZ_DEFINE_CLASS(TResGroupVentSystem, TResVentSystem, .Code = 0x8400026Au)
HQZ_DEFINE_CLASS(TResBuildingItemVentSystem, TResVentSystem)

namespace {

using S = TResVentSystem;

// The order of the list is the order in the stream. All members are doubles, so two swapped
// entries would still read without an error and silently exchange their values.
void ReadDoubles(TObjectStream& s, S& v, std::initializer_list<double S::*> members) {
  for (double S::*m : members) v.*m = s.ReadDouble();
}

// The counterpart for fields a file's version lacks. It takes the same lists as ReadDoubles, so
// one list can serve both branches of a version test, and a repeated load leaves no figures of an
// earlier one.
void SetNoValues(S& v, std::initializer_list<double S::*> members) {
  for (double S::*m : members) v.*m = kNoValueFloat;
}

// A flow of 150 in a volume of 300 gives 0.5, and a flow of 0 gives 0, which is a real result. A
// volume of 0 or less gives no value, which also keeps the division from meeting a zero.
double Rate(double flow, double volume) {
  if (IsNoValueFloat(flow) || IsNoValueFloat(volume) || volume <= 0) return kNoValueFloat;
  return flow / volume;
}

}  // namespace

// The stream has no field names, so each read must happen in exactly this order and each version
// test must consume just what that version wrote. One read too many or too few shifts everything
// after it, including what the derived classes read next.
void TResVentSystem::LoadExt(TObjectStream& s) {
  TResObject::LoadExt(s);
  ShowAllSystemsData = s.ReadBoolean();
  Vtype = s.ReadInteger();
  ReadDoubles(s, *this,
              {&S::Nvmin, &S::VeminShare, &S::Tsu, &S::TsuRecup, &S::TsuRecir, &S::Tc, &S::TexForRec, &S::EtaRecup,
               &S::EtaRecupEo});
  // The reduction type is a single byte between doubles, which is why BetaV and VoRed cannot share
  // one list.
  if (s.Version >= kResVersion450) {
    ReadDoubles(s, *this, {&S::EtaWG, &S::EtaWGEo, &S::Etaoc, &S::EtaocEo, &S::BetaV});
    vRedType_ = s.ReadByte();
    VoRed = s.ReadDouble();
  } else {
    // Files before kResVersion450 get substitutes instead of no values: the EtaWG pair counts as 0
    // and the Etaoc pair repeats the EtaRecup pair read just above, so an EtaRecup of 75 also
    // gives an Etaoc of 75. This depends on the first block having been read already.
    EtaWG = EtaWGEo = 0.0;
    Etaoc = EtaRecup;
    EtaocEo = EtaRecupEo;
    BetaV = 100.0;
    vRedType_ = kNoValueByte;
    VoRed = kNoValueFloat;
  }
  ReadDoubles(s, *this, {&S::EtaRecir, &S::EtaRecirEo});
  // The cooling fields are split in two lists around the byte of vRedTypeC_. Both lists drive the
  // read as well as the reset, so a member added to one is covered in either branch; adding one
  // changes the expected stream layout too.
  static constexpr std::initializer_list<double S::*> kCoolingBefore = {
      &S::TsuC,        &S::TsuRecupC, &S::TsuRecirC, &S::TcC,    &S::TexForRecC, &S::EtaRecupC,
      &S::EtaRecupEoC, &S::EtaWGC,    &S::EtaWGEoC,  &S::EtaocC, &S::EtaocEoC,   &S::BetaVC};
  static constexpr std::initializer_list<double S::*> kCoolingAfter = {&S::VoRedC, &S::EtaRecirC, &S::EtaRecirEoC};
  if (s.Version >= kResVersion470) {
    ReadDoubles(s, *this, kCoolingBefore);
    vRedTypeC_ = s.ReadByte();
    ReadDoubles(s, *this, kCoolingAfter);
  } else {
    // Unlike the EtaWG and Etaoc figures above, the cooling figures of older files get no
    // substitutes and stay without a value.
    SetNoValues(*this, kCoolingBefore);
    vRedTypeC_ = kNoValueByte;
    SetNoValues(*this, kCoolingAfter);
  }
  if (s.Version <= kResVersion400) {
    // The oldest files keep the owner's areas and volumes here.
    double values[4];
    // All four doubles are read before the owner is looked up, so the stream advances equally with
    // or without one. With an owner they overwrite its F, Fh, V and Vh, and GetF and its siblings
    // return them from there.
    for (double& x : values) x = s.ReadDouble();
    if (TCustomResBuildPart* owner = OwnerPart()) {
      owner->F = values[0];
      owner->Fh = values[1];
      owner->V = values[2];
      owner->Vh = values[3];
    }
  }
  // This block is in every version, after the version-dependent parts.
  ReadDoubles(s, *this,
              {&S::Vva, &S::Vvea, &S::Vve, &S::Vveh, &S::Vmin, &S::Vemin, &S::Vsumin, &S::Vexmin, &S::Vsu, &S::Vex,
               &S::Tex, &S::Vinf, &S::Vinfh, &S::Vmechinf});
  static constexpr std::initializer_list<double S::*> kInfiltration = {&S::VinfVo,    &S::VinfVRed,   &S::VinfEcer,
                                                                       &S::VinfhEcer, &S::VinfVoEcer, &S::VinfVRedEcer};
  if (s.Version >= kResVersion450)
    ReadDoubles(s, *this, kInfiltration);
  else
    SetNoValues(*this, kInfiltration);
  ReadDoubles(s, *this,
              {&S::Vcor, &S::HVbtr, &S::Vv, &S::Vvh, &S::Tv, &S::Tvh, &S::Qv, &S::Qvh, &S::Qvold, &S::Qvoldh,
               &S::QhgOld, &S::QhgOldh, &S::Qvv});
  // These four go through NoValueFloatToZero once read, so they are exempt from the rule that a
  // missing figure stays a no value. The other members of the block keep what the file holds.
  for (double S::*m : {&S::Qvold, &S::Qvoldh, &S::QhgOld, &S::QhgOldh}) NoValueFloatToZero(this->*m);
}

// Null when the owner is not a build part; LoadExt and the four getters below test for that.
TCustomResBuildPart* TResVentSystem::OwnerPart() const { return ClassCast<TCustomResBuildPart>(Owner); }

// Fetched from the owner at each call and not kept here, so a later change of the part's area
// shows at once.
double TResVentSystem::GetF() const {
  const TCustomResBuildPart* part = OwnerPart();
  return part ? part->F : kNoValueFloat;
}
double TResVentSystem::GetFh() const {
  const TCustomResBuildPart* part = OwnerPart();
  return part ? part->Fh : kNoValueFloat;
}
double TResVentSystem::GetV() const {
  const TCustomResBuildPart* part = OwnerPart();
  return part ? part->V : kNoValueFloat;
}
double TResVentSystem::GetVh() const {
  const TCustomResBuildPart* part = OwnerPart();
  return part ? part->Vh : kNoValueFloat;
}

// The rates of Vv and Vve use V, while those of Vvh and Vveh use Vh. With Vvh 90 and Vh 200,
// GetNvh gives 0.45, whatever V is. Without an owner the volume is a no value, and so is the rate.
double TResVentSystem::GetNv() const { return Rate(Vv, GetV()); }
double TResVentSystem::GetNve() const { return Rate(Vve, GetV()); }
double TResVentSystem::GetNvh() const { return Rate(Vvh, GetVh()); }
double TResVentSystem::GetNveh() const { return Rate(Vveh, GetVh()); }

// The names are looked up as text, for instance by the field table of TDM_ResVent, so the compiler
// does not notice a renamed property that a field still asks for.
void TResVentSystem::Publish(TPropertyTable& t) {
  t.Add(MemberProp("ShowAllSystemsData", &S::ShowAllSystemsData));
  t.Add(MemberProp("Vtype", &S::Vtype));
  // This is not the stream order: BetaV and VoRed stand behind EtaRecirEo here but are read before
  // EtaRecir. Do not derive the order in LoadExt from this table.
  static const std::pair<const char*, double S::*> kDoubles[] = {{"Nvmin", &S::Nvmin},
                                                                 {"VeminShare", &S::VeminShare},
                                                                 {"Tsu", &S::Tsu},
                                                                 {"TsuRecup", &S::TsuRecup},
                                                                 {"TsuRecir", &S::TsuRecir},
                                                                 {"Tc", &S::Tc},
                                                                 {"TexForRec", &S::TexForRec},
                                                                 {"EtaRecup", &S::EtaRecup},
                                                                 {"EtaRecupEo", &S::EtaRecupEo},
                                                                 {"EtaWG", &S::EtaWG},
                                                                 {"EtaWGEo", &S::EtaWGEo},
                                                                 {"Etaoc", &S::Etaoc},
                                                                 {"EtaocEo", &S::EtaocEo},
                                                                 {"EtaRecir", &S::EtaRecir},
                                                                 {"EtaRecirEo", &S::EtaRecirEo},
                                                                 {"BetaV", &S::BetaV},
                                                                 {"VoRed", &S::VoRed},
                                                                 {"TsuC", &S::TsuC},
                                                                 {"TsuRecupC", &S::TsuRecupC},
                                                                 {"TsuRecirC", &S::TsuRecirC},
                                                                 {"TcC", &S::TcC},
                                                                 {"TexForRecC", &S::TexForRecC},
                                                                 {"EtaRecupC", &S::EtaRecupC},
                                                                 {"EtaRecupEoC", &S::EtaRecupEoC},
                                                                 {"EtaWGC", &S::EtaWGC},
                                                                 {"EtaWGEoC", &S::EtaWGEoC},
                                                                 {"EtaocC", &S::EtaocC},
                                                                 {"EtaocEoC", &S::EtaocEoC},
                                                                 {"BetaVC", &S::BetaVC},
                                                                 {"VoRedC", &S::VoRedC},
                                                                 {"EtaRecirC", &S::EtaRecirC},
                                                                 {"EtaRecirEoC", &S::EtaRecirEoC},
                                                                 {"Vva", &S::Vva},
                                                                 {"Vvea", &S::Vvea},
                                                                 {"Vve", &S::Vve},
                                                                 {"Vveh", &S::Vveh},
                                                                 {"Vmin", &S::Vmin},
                                                                 {"Vemin", &S::Vemin},
                                                                 {"Vsumin", &S::Vsumin},
                                                                 {"Vexmin", &S::Vexmin},
                                                                 {"Vsu", &S::Vsu},
                                                                 {"Vex", &S::Vex},
                                                                 {"Tex", &S::Tex},
                                                                 {"Vinf", &S::Vinf},
                                                                 {"Vinfh", &S::Vinfh},
                                                                 {"Vmechinf", &S::Vmechinf},
                                                                 {"VinfVo", &S::VinfVo},
                                                                 {"VinfVRed", &S::VinfVRed},
                                                                 {"VinfEcer", &S::VinfEcer},
                                                                 {"VinfhEcer", &S::VinfhEcer},
                                                                 {"VinfVoEcer", &S::VinfVoEcer},
                                                                 {"VinfVRedEcer", &S::VinfVRedEcer},
                                                                 {"Vcor", &S::Vcor},
                                                                 {"HVbtr", &S::HVbtr},
                                                                 {"Vv", &S::Vv},
                                                                 {"Vvh", &S::Vvh},
                                                                 {"Tv", &S::Tv},
                                                                 {"Tvh", &S::Tvh},
                                                                 {"Qv", &S::Qv},
                                                                 {"Qvh", &S::Qvh},
                                                                 {"Qvold", &S::Qvold},
                                                                 {"Qvoldh", &S::Qvoldh},
                                                                 {"QhgOld", &S::QhgOld},
                                                                 {"QhgOldh", &S::QhgOldh},
                                                                 {"Qvv", &S::Qvv}};
  PublishMembers(t, kDoubles);
  // The types are published through their getters, since the raw byte would show 255 where the
  // integer no value is meant.
  t.Integer("VRedType", &S::GetVRedType);
  t.Integer("VRedTypeC", &S::GetVRedTypeC);
  // From here on nothing is stored in this object; the getters ask the owner or compute the rate.
  t.Float("F", &S::GetF);
  t.Float("Fh", &S::GetFh);
  t.Float("V", &S::GetV);
  t.Float("Vh", &S::GetVh);
  t.Float("Nv", &S::GetNv);
  t.Float("Nve", &S::GetNve);
  t.Float("Nvh", &S::GetNvh);
  t.Float("Nveh", &S::GetNveh);
}

// The common block comes first in the stream, then these seven doubles, which are read whatever
// the version.
void TResGroupVentSystem::LoadExt(TObjectStream& s) {
  TResVentSystem::LoadExt(s);
  for (double TResGroupVentSystem::*m :
       {&TResGroupVentSystem::VBVinf, &TResGroupVentSystem::VBVmechinf, &TResGroupVentSystem::VBVsumin,
        &TResGroupVentSystem::VBVexmin, &TResGroupVentSystem::VBVsu, &TResGroupVentSystem::VBVex,
        &TResGroupVentSystem::VBQv})
    this->*m = s.ReadDouble();
}

// Adds just the group's own members; those of TResVentSystem are published by its own method.
void TResGroupVentSystem::Publish(TPropertyTable& t) {
  using G = TResGroupVentSystem;
  static const std::pair<const char*, double G::*> kDoubles[] = {
      {"VBVinf", &G::VBVinf}, {"VBVmechinf", &G::VBVmechinf}, {"VBVsumin", &G::VBVsumin}, {"VBVexmin", &G::VBVexmin},
      {"VBVsu", &G::VBVsu},   {"VBVex", &G::VBVex},           {"VBQv", &G::VBQv}};
  PublishMembers(t, kDoubles);
}

// Vc directly follows the common block, so a derived class must call this method before reading
// its own fields.
void TResBuildingItemVentSystem::LoadExt(TObjectStream& s) {
  TResVentSystem::LoadExt(s);
  Vc = s.ReadDouble();
}

void TResBuildingItemVentSystem::Publish(TPropertyTable& t) {
  t.Add(MemberProp("Vc", &TResBuildingItemVentSystem::Vc));
}

// TResBuildingItemVentSystem is left out because a second class under the id of TResVentSystem
// would make that id ambiguous.
void RegisterResVentClasses() {
  RegisterStreamable(TResVentSystem::StaticClass());
  RegisterStreamable(TResGroupVentSystem::StaticClass());
}

}  // namespace hqz
