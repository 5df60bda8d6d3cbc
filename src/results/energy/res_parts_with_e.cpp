/*
 * Loads the energy balances of a result build part and derives its yearly figures from them.
 * LoadExt reads the balances in a fixed order and hands them to SetEnergyResults, which takes
 * ownership and sets the links back to the part. The getters store nothing: each fetches one
 * energy in joules and lets Per scale it, and Publish offers them by name. The child list goes its
 * own way: LoadExt empties it and AfterTreeRead fills it from the list the part stands in, which
 * must be in tree order.
 */
#include "results/energy/res_parts_with_e.h"

#include <algorithm>
#include <type_traits>

#include "catalog/cats/cat_collection.h"
#include "core/stream/object_stream.h"
#include "results/buildparts/res_props.h"
#include "results/energy/energy_results.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResBuildPartWithE, TCustomResBuildPart)
HQZ_DEFINE_CLASS(TResBuildPartWithEAndChildren, TResBuildPartWithE)

namespace {

// Energy J over a divisor times Unit; no value without the energy or for a
// divisor (area, volume) not above 0.
double Per(double joules, double divisor, double unit) {
  // The tests come before the arithmetic because a scaled no-value marker could pass for a real
  // energy, and a zero area or volume would divide by zero.
  if (IsNoValueFloat(joules) || IsNoValueFloat(divisor) || divisor <= 0) return kNoValueFloat;
  return joules / (divisor * unit);
}

// A part without the balance gives the no-value, which Per passes on, so the getters need no null
// test of their own.
double SeasonNeed(const TCustomResE* e) { return e ? e->Qh_J : kNoValueFloat; }
double Qhfcor(const TCustomResE* e) { return e ? e->Qhfcor_J : kNoValueFloat; }

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the balance
// classes, and unique_ptr needs the complete types to delete them.
TResBuildPartWithE::TResBuildPartWithE() = default;
TResBuildPartWithE::~TResBuildPartWithE() = default;

void TResBuildPartWithE::Publish(TPropertyTable& t) {
  using P = TResBuildPartWithE;
  t.Add(MemberProp("BuildingZoneNo", &P::BuildingZoneNo));
  t.Add(MemberProp("RoomGroupNo", &P::RoomGroupNo));
  t.Add(MemberProp("RoomNo", &P::RoomNo));
  // The getters share one signature, so the pairs have one type and can stand in a single list; a
  // getter with another return type would not fit in. The lambda copies the member pointer, as it
  // outlives the loop.
  for (auto [name, get] : {std::pair{"Qh_GJ", &P::GetQh_GJ},
                           std::pair{"Qh_kWh", &P::GetQh_kWh},
                           std::pair{"EA_MJ", &P::GetEA_MJ},
                           std::pair{"EA_kWh", &P::GetEA_kWh},
                           std::pair{"EV_MJ", &P::GetEV_MJ},
                           std::pair{"EV_kWh", &P::GetEV_kWh},
                           std::pair{"QHEcer_GJ", &P::GetQHEcer_GJ},
                           std::pair{"QHEcer_kWh", &P::GetQHEcer_kWh},
                           std::pair{"EAHEcer_MJ", &P::GetEAHEcer_MJ},
                           std::pair{"EAHEcer_kWh", &P::GetEAHEcer_kWh},
                           std::pair{"EVHEcer_MJ", &P::GetEVHEcer_MJ},
                           std::pair{"EVHEcer_kWh", &P::GetEVHEcer_kWh},
                           std::pair{"QCEcer_GJ", &P::GetQCEcer_GJ},
                           std::pair{"QCEcer_kWh", &P::GetQCEcer_kWh},
                           std::pair{"EACEcer_MJ", &P::GetEACEcer_MJ},
                           std::pair{"EACEcer_kWh", &P::GetEACEcer_kWh},
                           std::pair{"EVCEcer_MJ", &P::GetEVCEcer_MJ},
                           std::pair{"EVCEcer_kWh", &P::GetEVCEcer_kWh}})
    t.Add(FloatProp<P>(name, [get = get](const P& p) { return (p.*get)(); }));
}

void TResBuildPartWithE::SetEnergyResults(std::unique_ptr<TResEo0> eo, std::unique_ptr<TResECerH> ecerH,
                                          std::unique_ptr<TResECerC> ecerC) {
  // Balances held before are destroyed by these moves, so pointers taken earlier from Eo(),
  // ECerH() or ECerC() become invalid. A null argument is allowed and leaves that balance empty.
  eo_ = std::move(eo);
  ecerH_ = std::move(ecerH);
  ecerC_ = std::move(ecerC);
  for (TCustomResE* e : {static_cast<TCustomResE*>(eo_.get()), static_cast<TCustomResE*>(ecerH_.get()),
                         static_cast<TCustomResE*>(ecerC_.get())})
    if (e) {
      // Both links are plain pointers back to this part. They stay valid because the part owns the
      // balances and they are destroyed with it.
      e->SetOwnerPart(this);
      e->Owner = this;
    }
}

// A divisor of 1 gives the plain total: 7.2e9 J become 7.2 GJ here and 2000 kWh in the next
// getter.
double TResBuildPartWithE::GetQh_GJ() const { return Per(SeasonNeed(Eo()), 1, 1e9); }
double TResBuildPartWithE::GetQh_kWh() const { return Per(SeasonNeed(Eo()), 1, 3.6e6); }
double TResBuildPartWithE::GetEA_MJ() const { return Per(SeasonNeed(Eo()), Fh, 1e6); }
// With 7.2e9 J and Fh = 100 the result is 7.2e9 / (100 * 3.6e6) = 20 kWh per unit of heated area.
// With Fh = 0 there is no value.
double TResBuildPartWithE::GetEA_kWh() const { return Per(SeasonNeed(Eo()), Fh, 3.6e6); }
double TResBuildPartWithE::GetEV_MJ() const { return Per(SeasonNeed(Eo()), Vh, 1e6); }
double TResBuildPartWithE::GetEV_kWh() const { return Per(SeasonNeed(Eo()), Vh, 3.6e6); }
double TResBuildPartWithE::GetQHEcer_GJ() const { return Per(Qhfcor(ECerH()), 1, 1e9); }
double TResBuildPartWithE::GetQHEcer_kWh() const { return Per(Qhfcor(ECerH()), 1, 3.6e6); }
double TResBuildPartWithE::GetEAHEcer_MJ() const { return Per(Qhfcor(ECerH()), Fh, 1e6); }
double TResBuildPartWithE::GetEAHEcer_kWh() const { return Per(Qhfcor(ECerH()), Fh, 3.6e6); }
double TResBuildPartWithE::GetEVHEcer_MJ() const { return Per(Qhfcor(ECerH()), Vh, 1e6); }
double TResBuildPartWithE::GetEVHEcer_kWh() const { return Per(Qhfcor(ECerH()), Vh, 3.6e6); }
double TResBuildPartWithE::GetQCEcer_GJ() const { return Per(Qhfcor(ECerC()), 1, 1e9); }
double TResBuildPartWithE::GetQCEcer_kWh() const { return Per(Qhfcor(ECerC()), 1, 3.6e6); }
double TResBuildPartWithE::GetEACEcer_MJ() const { return Per(Qhfcor(ECerC()), Fh, 1e6); }
double TResBuildPartWithE::GetEACEcer_kWh() const { return Per(Qhfcor(ECerC()), Fh, 3.6e6); }
double TResBuildPartWithE::GetEVCEcer_MJ() const { return Per(Qhfcor(ECerC()), Vh, 1e6); }
double TResBuildPartWithE::GetEVCEcer_kWh() const { return Per(Qhfcor(ECerC()), Vh, 3.6e6); }

// The stream is read by position, so the order here is the record's format. A part whose
// HasOwnEnergyResults is false goes straight from the base record to the three numbers.
void TResBuildPartWithE::LoadExt(TObjectStream& s) {
  TCustomResBuildPart::LoadExt(s);
  if (HasOwnEnergyResults()) {
    // Each balance is read with this part as its owner, so that it knows
    // its part while it builds its lists.
    auto read = [&s, this](auto tag) {
      using T = typename decltype(tag)::type;
      std::unique_ptr<T> e = s.Checked<T>(s.GetOwned(this));
      if (!e) s.RaiseDamaged();
      return e;
    };
    // The balances are read in separate statements because the order in which function arguments
    // are evaluated is not fixed; reading inside the SetEnergyResults call could mix them up.
    auto eo = read(std::type_identity<TResEo0>{});
    // A record from 4.50 up to but not including 4.70 holds two balances, and the cooling one is
    // created empty. ECerH() and ECerC() are therefore not null after loading an older record.
    auto ecerH = s.Version >= kResVersion450 ? read(std::type_identity<TResECerH>{}) : std::make_unique<TResECerH>();
    auto ecerC = s.Version >= kResVersion470 ? read(std::type_identity<TResECerC>{}) : std::make_unique<TResECerC>();
    SetEnergyResults(std::move(eo), std::move(ecerH), std::move(ecerC));
  }
  BuildingZoneNo = s.ReadInteger();
  RoomGroupNo = s.ReadInteger();
  RoomNo = s.ReadInteger();
}

void TResBuildPartWithEAndChildren::Publish(TPropertyTable& t) {
  using P = TResBuildPartWithEAndChildren;
  t.Add(MemberProp("HasHeatedRooms", &P::HasHeatedRooms));
  t.Add(MemberProp("HasCooledRooms", &P::HasCooledRooms));
  t.Add(MemberProp("HasCooledForECerRooms", &P::HasCooledForECerRooms));
}

// The part is found by its address; if it is not in the list, it ends up with no children. For a
// part of level 1 followed by levels 2, 3, 2, 1, 2, both 2s before the 1 are taken, the 3 is
// passed over as a grandchild, and the 1 ends the walk, so the last 2 belongs to that next part.
void TResBuildPartWithEAndChildren::CollectChildrenFrom(const std::vector<TCustomResBuildPart*>& parts) {
  children_.clear();
  auto self = std::find(parts.begin(), parts.end(), this);
  if (self == parts.end()) return;
  const int32_t level = GetTreeLevel();
  for (auto it = self + 1; it != parts.end() && (*it)->GetTreeLevel() > level; ++it)
    if ((*it)->GetTreeLevel() == level + 1) children_.push_back(*it);
}

void TResBuildPartWithEAndChildren::AfterTreeRead() {
  std::vector<TCustomResBuildPart*> parts;
  // Without a list the vector stays empty, and the call below then just clears the children. Items
  // that are not build parts are left out and so cannot end a subtree.
  if (const TCatCollection* list = GetList())
    for (int32_t i = 0; i < list->Count(); ++i)
      if (auto* part = ClassCast<TCustomResBuildPart>(list->At(i))) parts.push_back(part);
  CollectChildrenFrom(parts);
}

void TResBuildPartWithEAndChildren::LoadExt(TObjectStream& s) {
  TResBuildPartWithE::LoadExt(s);
  // The pointers are not owned and may belong to an earlier tree, so they are dropped here and not
  // kept until AfterTreeRead.
  children_.clear();
  if (s.Version >= kResVersion470) {
    HasHeatedRooms = s.ReadBoolean();
    HasCooledRooms = s.ReadBoolean();
    HasCooledForECerRooms = s.ReadBoolean();
  } else {
    // The flags are set again for older records, as the object may carry values from an earlier
    // load that the member defaults would not undo.
    HasHeatedRooms = true;
    HasCooledRooms = HasCooledForECerRooms = false;
  }
}

}  // namespace hqz
