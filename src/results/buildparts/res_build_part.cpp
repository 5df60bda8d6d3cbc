/*
 * Loads the results of a build part from streams of several versions and publishes them by name,
 * together with values worked out on request. LoadExt gives fields that an older stream lacks a
 * fixed default, and ends by taking over the ventilation result of a part that has its own.
 * AssignResBuildPartOwners works on parts already loaded, since it needs their TreeLevel, and sets
 * the owners that FindResBuildPart returns. Missing numbers are passed on as kNoValueFloat instead
 * of being computed with.
 */
#include "results/buildparts/res_build_part.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/stream/object_stream.h"
#include "results/buildparts/res_props.h"
#include "results/buildparts/res_vent_system.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomResBuildPart, TSDCatItem)

namespace {

using P = TCustomResBuildPart;

// Reads one double for each member in list order, so the list given by the caller is itself the
// stream layout.
void ReadDoubles(TObjectStream& s, P& part, std::initializer_list<double P::*> members) {
  for (double P::*m : members) part.*m = s.ReadDouble();
}

// Counterpart of ReadDoubles for fields an older stream does not hold: it takes the same list, and
// without it a part loaded a second time would keep the numbers of the first load.
void SetNoValues(P& part, std::initializer_list<double P::*> members) {
  for (double P::*m : members) part.*m = kNoValueFloat;
}

// Values with a value, max(A - B, 0); else none.
double PositiveDifference(double a, double b) {
  // Both operands are tested before the subtraction, so a missing one gives none and not a number
  // computed from the marker. 120 and 90 give 30; 90 and 120 give 0, not -30.
  if (IsNoValueFloat(a) || IsNoValueFloat(b)) return kNoValueFloat;
  return std::max(a - b, 0.0);
}

// None when an operand is missing or the divisor is zero: 6000 over 120 gives 50, 6000 over 0
// gives kNoValueFloat. The divisor is compared exactly, so a very small one still divides.
double Quotient(double a, double b) {
  if (IsNoValueFloat(a) || IsNoValueFloat(b) || b == 0) return kNoValueFloat;
  return a / b;
}

}  // namespace

TCustomResBuildPart::TCustomResBuildPart() = default;
// Defined here, where TResVentSystem is a complete type, because the unique_ptr that holds the
// ventilation result needs the full type to delete it.
TCustomResBuildPart::~TCustomResBuildPart() = default;

// One object for the whole program, made at the first call. Callers get a reference they can write
// through, and FindResBuildPart reads Building from it, so Building has to be set before that
// method is of use.
TResBuildPartGlobals& ResBuildPartGlobals() {
  static TResBuildPartGlobals globals;
  return globals;
}

// The owner passed in is not used: a part's place in the tree follows from its TreeLevel, through
// AssignResBuildPartOwners, once the parts are loaded.
void TCustomResBuildPart::LoadOwned(TStreamableObject* /*owner*/, TObjectStream& s) { LoadExt(s); }

// The base class reads its share first, then the fields follow in stream order. Nothing between
// them marks where a field begins, so one read added, dropped or moved shifts all that come after
// it. A new field therefore needs a version test of its own, with a default in the other branch.
void TCustomResBuildPart::LoadExt(TObjectStream& s) {
  TSDCatItem::LoadExt(s);
  TreeLevel = s.ReadWord();
  TiH = s.ReadDouble();
  BuildingType = s.ReadInteger();
  ConstrType = s.ReadInteger();
  Tight = s.ReadInteger();
  N50 = s.ReadDouble();
  HeatingType = s.ReadInteger();
  UseType = s.ReadInteger();
  HeatImpairment = s.ReadInteger();
  ReadDoubles(s, *this, {&P::HeatingTime, &P::HeatImpairmentdT, &P::Frh});
  QregType = s.ReadInteger();
  // This order belongs to the stream and differs from that of the tables in Publish, where QTu to
  // QTorg stand apart; neither list can be derived from the other.
  ReadDoubles(s, *this, {&P::QTl,     &P::QTlh,   &P::QTho,    &P::QT,     &P::QTh,     &P::QTu,      &P::QTob,
                         &P::QTof,    &P::QTobz,  &P::QTorg,   &P::HTbtr,  &P::Qhginst, &P::Qhginsth, &P::Qhgadd,
                         &P::Qhgaddh, &P::QhgAll, &P::QhgAllh, &P::Q,      &P::Qh,      &P::QFh,      &P::QFhh,
                         &P::QRH,     &P::QHL,    &P::QHLc,    &P::Qprad,  &P::Qrad,    &P::Qdefrad,  &P::QHEAddQProc,
                         &P::QHEAddQ, &P::QallHE, &P::Qdef,    &P::TiuhmH, &P::TihmH});
  // Both branches below use this one list, so the fields read from a newer stream are exactly
  // those reset for an older one.
  static constexpr std::initializer_list<double P::*> kSince450 = {
      &P::Z, &P::CMH, &P::FhBC, &P::Fhwe, &P::Fwe, &P::F, &P::V, &P::Fh, &P::Vh, &P::Fh_use, &P::F_use};
  if (s.Version >= kResVersion450) {
    zType_ = s.ReadByte();
    frontShieldType_ = s.ReadByte();
    ReadDoubles(s, *this, kSince450);
  } else {
    zType_ = frontShieldType_ = kNoValueByte;
    SetNoValues(*this, kSince450);
  }
  if (s.Version >= kResVersion460) {
    BuildingWTType = s.ReadInteger();
    // Read only to move past them: without these three reads CmA and C_CmA would take the first
    // two of these values, and all later fields would be shifted.
    for (int i = 0; i < 3; ++i) s.ReadDouble();  // the E efficiencies, kept by the certificate results
    ReadDoubles(s, *this, {&P::CmA, &P::C_CmA});
  } else {
    BuildingWTType = kNoValueInt;
    SetNoValues(*this, {&P::CmA, &P::C_CmA});
  }
  // The same test as above, yet the blocks cannot be merged: in newer streams the kResVersion460
  // fields lie between them, and QintSymbolCRC32 would be read from the place of BuildingWTType.
  if (s.Version >= kResVersion450) {
    QintSymbolCRC32 = s.ReadInteger();
    Qint = s.ReadDouble();
  } else {
    QintSymbolCRC32 = kNoValueInt;
    Qint = kNoValueFloat;
  }
  // Remarks and RadCount stand outside the version tests: streams of all versions hold them,
  // between the optional blocks.
  Remarks = s.ReadStr();
  RadCount = s.ReadInteger();
  static constexpr std::initializer_list<double P::*> kCoolingAreas = {&P::TiC, &P::TiucmC, &P::TicmC,
                                                                       &P::Fc,  &P::Fc_use, &P::Vc};
  // Kept apart from kCoolingAreas because the two item flags, CoolingType and three unused doubles
  // lie between the two groups in the stream.
  static constexpr std::initializer_list<double P::*> kEcerValues = {
      &P::HtEcerH, &P::HvEcerH, &P::TauEcerH, &P::AEcerH, &P::CMC,
      &P::HtEcerC, &P::HvEcerC, &P::TauEcerC, &P::AEcerC, &P::C_CmAC};
  if (s.Version >= kResVersion470) {
    ReadDoubles(s, *this, kCoolingAreas);
    HasHeatingItems = s.ReadBoolean();
    HasCoolingItems = s.ReadBoolean();
    CoolingType = s.ReadInteger();
    // As with the heating ones, the reads keep the stream in step; HtEcerH is the next value
    // wanted.
    for (int i = 0; i < 3; ++i) s.ReadDouble();  // the cooling E efficiencies, as above
    ReadDoubles(s, *this, kEcerValues);
    ScheduleH = s.ReadStr();
    ScheduleC = s.ReadStr();
  } else {
    // Each field read in the branch above gets a value here as well, so the result does not depend
    // on what the part held before the load.
    SetNoValues(*this, kCoolingAreas);
    SetNoValues(*this, kEcerValues);
    // An older stream does not tell which items the part has: heating is taken as present and
    // cooling as absent, not as unknown.
    HasHeatingItems = true;
    HasCoolingItems = false;
    CoolingType = ByteValueToInt(kNoValueByte);
    ScheduleH.clear();
    ScheduleC.clear();
  }
  // HasOwnVentSystem decides whether an object is read at all, so its answer must agree with what
  // the stream holds for this part; otherwise whatever is read next starts at the wrong place.
  // When it is false, a ventilation result set earlier is left as it is.
  if (HasOwnVentSystem()) SetVentSystem(s.Checked<TResVentSystem>(s.GetOwned(this)));
  // For these fields a missing value counts as nothing and becomes 0, which has to wait until they
  // are read. QHL is deliberately not among them: it keeps its none, so GetQHL_F gives none for it
  // and not 0.
  for (double P::*m : {&P::Qprad, &P::Qrad, &P::Qdefrad, &P::QHEAddQProc, &P::QHEAddQ, &P::QallHE, &P::Qdef,
                       &P::Qhginst, &P::Qhgadd, &P::QhgAll, &P::QRH})
    NoValueFloatToZero(this->*m);
  // The position and the row set before the load no longer apply to the new contents, so both are
  // reset.
  SetStreamPosition(-1);
  firstRow_ = kNoValueInt;
}

// Takes the result over, frees the one held before and links the new one back to this part. Null
// is allowed and leaves the part without a result; GetVtype and VentValue then give none. The link
// is set here, so a result should reach the part through this method only.
void TCustomResBuildPart::SetVentSystem(std::unique_ptr<TResVentSystem> system) {
  ventSystem_ = std::move(system);
  if (ventSystem_) ventSystem_->Owner = this;
}

int32_t TCustomResBuildPart::GetVtype() const { return ventSystem_ ? ventSystem_->Vtype : kNoValueInt; }

double TCustomResBuildPart::VentValue(double TResVentSystem::*member) const {
  // The get() is needed because std::unique_ptr has no ->* operator. The null test comes first, so
  // callers can ask any part without checking for a ventilation result.
  return ventSystem_ ? ventSystem_.get()->*member : kNoValueFloat;
}

// Gives the next part up, or null for the building itself and for a part without its own
// ventilation system. A part with no owner falls back to the building, so repeated calls climb
// from a part to its owner, on to the building and then end, as long as each part on the way has
// its own system. The result is also null when no building is set and the part has no owner.
TCustomResBuildPart* TCustomResBuildPart::FindResBuildPart() const {
  TCustomResBuildPart* building = ResBuildPartGlobals().Building;
  if (this == building || !HasOwnVentSystem()) return nullptr;
  return owner_ ? owner_ : building;
}

// These differences and ratios are worked out at each call and follow their fields. F, V, Fh and
// Vh have no value in streams before kResVersion450, and Fc and Vc none before kResVersion470, so
// the getters using them give none there, even though QHL itself is read from all versions.
double TCustomResBuildPart::GetFuh() const { return PositiveDifference(F, Fh); }
double TCustomResBuildPart::GetVuh() const { return PositiveDifference(V, Vh); }
double TCustomResBuildPart::GetFuc() const { return PositiveDifference(F, Fc); }
double TCustomResBuildPart::GetVuc() const { return PositiveDifference(V, Vc); }
double TCustomResBuildPart::GetQHL_F() const { return Quotient(QHL, F); }
double TCustomResBuildPart::GetQHL_V() const { return Quotient(QHL, V); }
double TCustomResBuildPart::GetQHL_Fh() const { return Quotient(QHL, Fh); }
double TCustomResBuildPart::GetQHL_Vh() const { return Quotient(QHL, Vh); }

// Rebuilds the tree from a flat list in which each owner comes before the parts it owns. Levels 0,
// 1, 2, 2, 1 give: no owner, the first part, the second, the second again, and the first. The
// pointers must not be null, and TreeLevel must be loaded.
void AssignResBuildPartOwners(const std::vector<TCustomResBuildPart*>& parts) {
  // The chain of open owners by level: each entry has a lower level than the next.
  std::vector<TCustomResBuildPart*> open;
  for (TCustomResBuildPart* part : parts) {
    // Open parts of this level or deeper are closed first, so a part never becomes the owner of a
    // sibling. Levels may skip: a part of level 3 right after one of level 0 is owned by the
    // latter.
    const int32_t level = part->TreeLevel;
    while (!open.empty() && open.back()->TreeLevel >= level) open.pop_back();
    // Null is stored too, which clears an owner left from an earlier run over a different list.
    part->SetOwnerPart(level > 0 && !open.empty() ? open.back() : nullptr);
    // Pushed whether or not it has an owner, since the next parts in the list may belong to it.
    open.push_back(part);
  }
}

void TCustomResBuildPart::Publish(TPropertyTable& t) {
  // The published name is a string of its own: renaming a member leaves it as it was, and changing
  // the string changes what users of the table must ask for. The order here has no bearing on
  // LoadExt.
  static const std::pair<const char*, double P::*> kDoubles[] = {{"TiH", &P::TiH},
                                                                 {"TiC", &P::TiC},
                                                                 {"TiucmC", &P::TiucmC},
                                                                 {"TicmC", &P::TicmC},
                                                                 {"Fc", &P::Fc},
                                                                 {"Fc_use", &P::Fc_use},
                                                                 {"Vc", &P::Vc},
                                                                 {"F", &P::F},
                                                                 {"Fh", &P::Fh},
                                                                 {"V", &P::V},
                                                                 {"Vh", &P::Vh},
                                                                 {"N50", &P::N50},
                                                                 {"CmA", &P::CmA},
                                                                 {"C_CmA", &P::C_CmA},
                                                                 {"C_CmAC", &P::C_CmAC},
                                                                 {"HeatingTime", &P::HeatingTime},
                                                                 {"HeatImpairmentdT", &P::HeatImpairmentdT},
                                                                 {"Frh", &P::Frh},
                                                                 {"TiuhmH", &P::TiuhmH},
                                                                 {"TihmH", &P::TihmH},
                                                                 {"QTl", &P::QTl},
                                                                 {"QTlh", &P::QTlh},
                                                                 {"QTho", &P::QTho},
                                                                 {"QT", &P::QT},
                                                                 {"QTh", &P::QTh},
                                                                 {"HTbtr", &P::HTbtr},
                                                                 {"Qhginst", &P::Qhginst},
                                                                 {"Qhginsth", &P::Qhginsth},
                                                                 {"Qhgadd", &P::Qhgadd},
                                                                 {"Qhgaddh", &P::Qhgaddh},
                                                                 {"QhgAll", &P::QhgAll},
                                                                 {"QhgAllh", &P::QhgAllh},
                                                                 {"Q", &P::Q},
                                                                 {"Qh", &P::Qh},
                                                                 {"QFh", &P::QFh},
                                                                 {"QFhh", &P::QFhh},
                                                                 {"QRH", &P::QRH},
                                                                 {"QHL", &P::QHL},
                                                                 {"QHLc", &P::QHLc},
                                                                 {"Qprad", &P::Qprad},
                                                                 {"Qrad", &P::Qrad},
                                                                 {"Qdefrad", &P::Qdefrad},
                                                                 {"QHEAddQProc", &P::QHEAddQProc},
                                                                 {"QHEAddQ", &P::QHEAddQ},
                                                                 {"QallHE", &P::QallHE},
                                                                 {"Qdef", &P::Qdef},
                                                                 {"Z", &P::Z},
                                                                 {"CMH", &P::CMH},
                                                                 {"HtEcerH", &P::HtEcerH},
                                                                 {"HvEcerH", &P::HvEcerH},
                                                                 {"TauEcerH", &P::TauEcerH},
                                                                 {"AEcerH", &P::AEcerH},
                                                                 {"CMC", &P::CMC},
                                                                 {"HtEcerC", &P::HtEcerC},
                                                                 {"HvEcerC", &P::HvEcerC},
                                                                 {"TauEcerC", &P::TauEcerC},
                                                                 {"AEcerC", &P::AEcerC},
                                                                 {"Fh_use", &P::Fh_use},
                                                                 {"F_use", &P::F_use},
                                                                 {"Fhwe", &P::Fhwe},
                                                                 {"Fwe", &P::Fwe},
                                                                 {"FhBC", &P::FhBC},
                                                                 {"Qint", &P::Qint}};
  PublishMembers(t, kDoubles);
  // Writable: the remark and the transmission losses to other spaces.
  static const std::pair<const char*, double P::*> kWritable[] = {
      {"QTu", &P::QTu}, {"QTob", &P::QTob}, {"QTof", &P::QTof}, {"QTobz", &P::QTobz}, {"QTorg", &P::QTorg}};
  // These five have their own table because one call applies the writable setting to its whole
  // table.
  PublishMembers(t, kWritable, true);
  static const std::pair<const char*, int32_t P::*> kIntegers[] = {{"BuildingType", &P::BuildingType},
                                                                   {"BuildingWTType", &P::BuildingWTType},
                                                                   {"ConstrType", &P::ConstrType},
                                                                   {"Tight", &P::Tight},
                                                                   {"HeatingType", &P::HeatingType},
                                                                   {"CoolingType", &P::CoolingType},
                                                                   {"UseType", &P::UseType},
                                                                   {"HeatImpairment", &P::HeatImpairment},
                                                                   {"QregType", &P::QregType},
                                                                   {"RadCount", &P::RadCount},
                                                                   {"QintSymbolCRC32", &P::QintSymbolCRC32}};
  PublishMembers(t, kIntegers);
  t.Add(MemberProp("HasHeatingItems", &P::HasHeatingItems));
  t.Add(MemberProp("HasCoolingItems", &P::HasCoolingItems));
  t.Add(MemberProp("ScheduleH", &P::ScheduleH));
  t.Add(MemberProp("ScheduleC", &P::ScheduleC));
  t.Add(MemberProp("Remarks", &P::Remarks, true));
  t.Integer("ZType", &P::GetZType);
  t.Integer("FrontShieldType", &P::GetFrontShieldType);
  // No member stands behind these names: each read runs the getter, so a part with F 0 shows QHL_F
  // as none.
  t.Float("Fuh", &P::GetFuh);
  t.Float("Vuh", &P::GetVuh);
  t.Float("Fuc", &P::GetFuc);
  t.Float("Vuc", &P::GetVuc);
  t.Float("QHL_F", &P::GetQHL_F);
  t.Float("QHL_V", &P::GetQHL_V);
  t.Float("QHL_Fh", &P::GetQHL_Fh);
  t.Float("QHL_Vh", &P::GetQHL_Vh);
  t.Boolean("BilHCalcParamsVisisble", &P::GetBilHCalcParamsVisisble);
  t.Boolean("BilCCalcParamsVisisble", &P::GetBilCCalcParamsVisisble);
  // The part's ventilation values, those of its ventilation result.
  t.Integer("Vtype", &P::GetVtype);
  using V = TResVentSystem;
  static const std::pair<const char*, double V::*> kVent[] = {{"Tsu", &V::Tsu},
                                                              {"Tc", &V::Tc},
                                                              {"TexForRec", &V::TexForRec},
                                                              {"EtaRecup", &V::EtaRecup},
                                                              {"EtaRecupEo", &V::EtaRecupEo},
                                                              {"EtaWG", &V::EtaWG},
                                                              {"EtaWGEo", &V::EtaWGEo},
                                                              {"Etaoc", &V::Etaoc},
                                                              {"EtaocEo", &V::EtaocEo},
                                                              {"EtaRecir", &V::EtaRecir},
                                                              {"EtaRecirEo", &V::EtaRecirEo},
                                                              {"TsuC", &V::TsuC},
                                                              {"TcC", &V::TcC},
                                                              {"TexForRecC", &V::TexForRecC},
                                                              {"EtaRecupC", &V::EtaRecupC},
                                                              {"EtaRecupEoC", &V::EtaRecupEoC},
                                                              {"EtaWGC", &V::EtaWGC},
                                                              {"EtaWGEoC", &V::EtaWGEoC},
                                                              {"EtaocC", &V::EtaocC},
                                                              {"EtaocEoC", &V::EtaocEoC},
                                                              {"EtaRecirC", &V::EtaRecirC},
                                                              {"EtaRecirEoC", &V::EtaRecirEoC},
                                                              {"Nvmin", &V::Nvmin},
                                                              {"Vmin", &V::Vmin},
                                                              {"Vinf", &V::Vinf},
                                                              {"Vinfh", &V::Vinfh},
                                                              {"Vmechinf", &V::Vmechinf},
                                                              {"Vsumin", &V::Vsumin},
                                                              {"Vsu", &V::Vsu},
                                                              {"Vexmin", &V::Vexmin},
                                                              {"Vex", &V::Vex},
                                                              {"Tv", &V::Tv},
                                                              {"Tvh", &V::Tvh},
                                                              {"Vv", &V::Vv},
                                                              {"Vvh", &V::Vvh},
                                                              {"HVbtr", &V::HVbtr},
                                                              {"Qv", &V::Qv},
                                                              {"Qvh", &V::Qvh},
                                                              {"Qvold", &V::Qvold},
                                                              {"Qvoldh", &V::Qvoldh},
                                                              {"QhgOld", &V::QhgOld},
                                                              {"QhgOldh", &V::QhgOldh}};
  // The ventilation fields appear as properties of the part itself. Each read asks the part for
  // its current result, so a result replaced through SetVentSystem shows at once, and a part
  // without one shows kNoValueFloat.
  for (const auto& entry : kVent) {
    // A local copy for the lambda to capture by value, since the lambda is kept after this loop
    // step ends.
    double V::*m = entry.second;
    t.Add(FloatProp<P>(entry.first, [m](const P& part) { return part.VentValue(m); }));
  }
  static const std::pair<const char*, double (V::*)() const> kRates[] = {
      {"Nv", &V::GetNv}, {"Nvh", &V::GetNvh}, {"Nve", &V::GetNve}, {"Nveh", &V::GetNveh}};
  // These rates are methods of the ventilation result, not fields, so VentValue, which takes a
  // pointer to a data member, cannot fetch them; the lambda makes the null test itself.
  for (const auto& entry : kRates) {
    double (V::*get)() const = entry.second;
    t.Add(FloatProp<P>(entry.first, [get](const P& part) {
      const TResVentSystem* vent = part.GetVentSystem();
      return vent ? (vent->*get)() : kNoValueFloat;
    }));
  }
}

}  // namespace hqz
