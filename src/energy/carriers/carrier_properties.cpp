// The published values of a carrier item, made from one table of use groups
// and energy kinds: for each group the stored energies of the systems and
// the auxiliaries, their sums, and each of them per unit of area.
#include <initializer_list>
#include <string>
#include <vector>

#include "energy/carriers/carrier_set.h"

namespace hqz {

namespace {

using D = TEnergyCarrierSystemData;

// An energy kind: its letter (N usable, K final, P primary), the name's
// tail, and how one use gives it.
struct TKind {
  const char* Letter;
  const char* Tail;
  double (*Of)(const D&);
};

const TKind kKinds[] = {
    {"N", "_system", [](const D& d) { return d.Values[D::QN_system]; }},
    {"K", "_system", [](const D& d) { return d.Values[D::QK_system]; }},
    {"P", "_system", [](const D& d) { return d.Values[D::QP_system]; }},
    {"K", "_stools", [](const D& d) { return d.Values[D::QK_stools]; }},
    {"P", "_stools", [](const D& d) { return d.Values[D::QP_stools]; }},
    {"N", "", [](const D& d) { return d.QN(); }},
    {"K", "", [](const D& d) { return d.QK(); }},
    {"P", "", [](const D& d) { return d.QP(); }},
};
constexpr size_t kFirstStools = 3, kFirstSum = 5;

// A group of uses whose values add up, under its name in the properties.
struct TGroup {
  const char* Name;
  std::vector<int32_t> Uses;
};

// The sum over Uses with the no-value rule of sums.
double GroupValue(const TDatEnergyCarrierSetItem& item, const std::vector<int32_t>& uses, const TKind& kind) {
  TNoValueSum sum;
  for (int32_t use : uses) sum.Add(kind.Of(item.Uses[static_cast<size_t>(use)]));
  return sum.Value();
}

void AddValue(TPropertyTable& t, const std::string& name, std::vector<int32_t> uses, const TKind& kind, bool perArea) {
  TPropInfo info{name, TPropKind::Float, nullptr, nullptr};
  info.GetFloat = [uses, &kind, perArea](const TStreamableObject& o) {
    const auto& item = static_cast<const TDatEnergyCarrierSetItem&>(o);
    const double q = GroupValue(item, uses, kind);
    return perArea ? DivValues(q, item.Area()) : q;
  };
  info.Get = [get = info.GetFloat](const TStreamableObject& o) { return TPropValue(get(o)); };
  t.Add(std::move(info));
}

// The sixteen values of a group (Q then E, each in the order of the kinds);
// kinds from First to Last only.
void AddGroup(TPropertyTable& t, const char* name, const std::vector<int32_t>& uses, size_t first = 0,
              size_t last = std::size(kKinds)) {
  for (bool perArea : {false, true})
    for (size_t k = first; k < last; ++k) {
      const TKind& kind = kKinds[k];
      // The lighting has no auxiliaries.
      if (uses.size() == 1 && uses[0] == cuL && k >= kFirstStools && k < kFirstSum) continue;
      AddValue(t, std::string(perArea ? "E" : "Q") + kind.Letter + name + kind.Tail + (perArea ? "_Ah" : ""), uses,
               kind, perArea);
    }
}

}  // namespace

void TDatEnergyCarrierSetItem::Publish(TPropertyTable& t) {
  using I = TDatEnergyCarrierSetItem;
  t.Add({"WSymbolCRC32", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const I&>(o).WSymbolCRC32); }, nullptr});
  const TGroup groups[] = {{"H", {cuH}}, {"V", {cuV}},       {"W", {cuW}}, {"VHum", {cuVHum}},
                           {"C", {cuC}}, {"HV", {cuH, cuV}}, {"L", {cuL}}};
  for (const TGroup& group : groups) AddGroup(t, group.Name, group.Uses);
  // The totals: the systems and the auxiliaries of heating, ventilation, hot
  // water and cooling; with the auxiliaries, lighting too.
  AddGroup(t, "", {cuH, cuV, cuW, cuC}, 0, kFirstSum);
  AddGroup(t, "", {cuH, cuV, cuW, cuC, cuL}, kFirstSum);
}

}  // namespace hqz
