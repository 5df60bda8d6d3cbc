// The look-ups of the building-component module: ground kinds, construction
// types, climate zones, glazing and shading types, the solar-gain choice,
// the component-type lists, and the bridge types of each component type.
#include <charconv>
#include <initializer_list>
#include <memory>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

// The id of rows that mean "no value", such as default, calculate or any. It is stored like any
// other id, so a sub-lookup has to list it to show the row.
constexpr int32_t kNone = kNoValueInt;

// The look-up is a component of owner, so the returned pointer must not be deleted.
TLookUp* AddLookUp(TComponent& owner, const char* name, std::initializer_list<TListEntry> entries) {
  auto* lookUp = owner.CreateComponent<TLookUp>(name);
  FillLookUp(*lookUp, entries);
  return lookUp;
}

// Without a parent a sub-lookup keeps no ids: the parent comes first. The
// items are listed once, for all the ids.
template <typename TIds>
void ShowIds(TSubLookUp& list, TCustomLookUp* parent, const TIds& ids) {
  list.SetLookUp(parent);
  for (int32_t id : ids) list.GetSubSet().Include(id);
  list.Refresh();
}

// The type lists call this with a null parent and no ids; they are filled later by
// SetBCTypesLookUp.
TSubLookUp* AddSubLookUp(TComponent& owner, const char* name, TCustomLookUp* parent,
                         std::initializer_list<int32_t> ids) {
  auto* subLookUp = owner.CreateComponent<TSubLookUp>(name);
  ShowIds(*subLookUp, parent, ids);
  return subLookUp;
}

// Bridge type ids (the bridge module's type list).
enum : int32_t {
  // These numbers identify the bridge types and say nothing about their order on screen, which
  // kBridgeTypOrder gives. A new type needs an entry in both, and in kTypBridges if a component
  // type is to offer it.
  tbR = 0,
  tbB = 1,
  tbC = 2,
  tbF = 3,
  tbIW = 4,
  tbP = 5,
  tbW = 6,
  tbIWR = 7,
  tbFE = 8,
  tbIWFE = 9,
  tbCC = 10,
  tbCG = 11,
  tbCCG = 12,
  tbIWG = 13,
  tbFG = 14,
  tbGF = 15,
  tbGFG = 16,
  tbIWGF = 17,
  tbPG = 18,
  tbD = 19,
  tbNC = kBridgeTypNotCalculated,
  tbZAM = 255
};

// The bridge types in their display order.
constexpr int32_t kBridgeTypOrder[] = {tbZAM, tbNC, tbC, tbCC, tbIW,  tbR,   tbIWR, tbF,    tbFE, tbIWFE, tbB,
                                       tbP,   tbW,  tbD, tbCG, tbCCG, tbIWG, tbFG,  tbIWGF, tbGF, tbGFG,  tbPG};

// One row: the component types on the left all offer the bridge types on the right.
struct TTypBridges {
  std::initializer_list<int32_t> BCTyps;
  std::initializer_list<int32_t> Bridges;
};
// BridgeTypesOf takes the first row that names a type, so a component type should stand in one row
// only. The lists are views of arrays that live as long as this static table; code that keeps the
// ids copies them into vectors.
const TTypBridges kTypBridges[] = {
    {{bcDZ}, {tbNC, tbD}},
    {{bcOKZ}, {tbNC, tbW}},
    {{bcDACH, bcSTRPP, bcSTDNW, bcSTDW}, {tbNC, tbIWR}},
    {{bcPG, bcPGP}, {tbNC, tbIWGF}},
    {{bcSTRZ}, {tbNC, tbIWFE}},
    {{bcSZG}, {tbNC, tbCG, tbCCG, tbIWG, tbFG, tbGFG, tbPG}},
    {{bcSZ}, {tbNC, tbC, tbCC, tbIW, tbR, tbF, tbFE, tbB, tbP, tbGF}},
};

}  // namespace

// The bridge types a component type offers. No value or a negative type gives all 22 ids in
// display order; bcOKZ gives tbNC and tbW; a type without a row, such as bcSW, gives an empty
// list.
std::vector<int32_t> TDM_CatBC::BridgeTypesOf(int32_t bcTyp) const {
  if (IsNoValueInt(bcTyp) || bcTyp < 0) return {std::begin(kBridgeTypOrder), std::end(kBridgeTypOrder)};
  for (const TTypBridges& entry : kTypBridges)
    for (int32_t typ : entry.BCTyps)
      if (typ == bcTyp) return {entry.Bridges};
  return {};
}

void TDM_CatBC::BuildLookUps() {
  // id: caption, λg|ρc|δ.
  LUp_GroundType = AddLookUp(*this, "LUp_GroundType",
                             {{"Glina lub ił"_cp, 0, "1.5|3.0|2.2"_cp},
                              {"Piasek lub żwir"_cp, 1, "2.0|2.0|3.2"_cp},
                              {"Skała jednorodna"_cp, 2, "3.5|2.0|4.2"_cp},
                              {"Inny typ gruntu"_cp, 3, "2.0|2.0|3.2"_cp}});
  // "Calculate" is stored as no value, so a field without a choice reads as calculated.
  LUp_ConstrType = AddLookUp(*this, "LUp_ConstrType", {{"Oblicz"_cp, kNone}, {"Lekka"_cp, 0}, {"Ciężka"_cp, 1}});
  // Offers light and heavy only, for places where the construction type has to be stated.
  SLUp_ConstrType = AddSubLookUp(*this, "SLUp_ConstrType", LUp_ConstrType, {0, 1});
  // id: caption, θe|mean annual temperature.
  LUp_ClimatZone = AddLookUp(*this, "LUp_ClimatZone",
                             {{"I   - temp. zewnętrzna !^q!~!-e!= = -16°C"_cp, 0, "-16|7,7"_cp},
                              {"II"_cp, 1, "-18|7,9"_cp},
                              {"III"_cp, 2, "-20|7,6"_cp},
                              {"IV"_cp, 3, "-22|6,9"_cp},
                              {"V"_cp, 4, "-24|5,5"_cp},
                              {"Inna"_cp, 5},
                              {"Dowolna"_cp, kNone}});
  // The zones a project lies in: every zone but "any".
  SLUp_ClimatZone = AddSubLookUp(*this, "SLUp_ClimatZone", LUp_ClimatZone, {0, 1, 2, 3, 4, 5});
  // id: g.
  const std::initializer_list<TListEntry> glazing = {
      {"Inny"_cp, 0},
      {"Pojedyncza szyba"_cp, 1, "0.85"_cp},
      {"Podwójna szyba"_cp, 2, "0.75"_cp},
      {"Potrójna szyba"_cp, 3, "0.70"_cp},
      {"Szyba zespolona jednokomorowa z jedną powłoką niskoemisyjną"_cp, 4, "0.67"_cp},
      {"Szyba zespolona jednokomorowa z jedną powłoką niskoemisyjną i argonem"_cp, 5, "0.64"_cp},
      {"Szyba zespolona dwukomorowa z powłokami niskoemisyjnymi"_cp, 6, "0.50"_cp},
      {"Szyba specjalna"_cp, 7, "0.50"_cp},
      {"Okno podwójne"_cp, 8, "0.75"_cp}};
  // Two separate look-ups with the same rows, so ids and g values agree between them. Id 0,
  // "other", carries no g text, so a reader must expect an empty one.
  LUp_GlTypNew = AddLookUp(*this, "LUp_GlTypNew", glazing);
  LUp_GlTyp = AddLookUp(*this, "LUp_GlTyp", glazing);
  // id: Fshgl. The two rows of coloured fabrics of transmittance 0.3 once
  // shared id 103, of which a look-up found the inside row: 103 keeps that
  // meaning and the outside row takes the unused 102.
  LUp_FshglTyp = AddLookUp(*this, "LUp_FshglTyp",
                           {{"Domyślny"_cp, kNone},
                            {"Brak"_cp, 0, "1.0"_cp},
                            {"Inny"_cp, 1},
                            {"Żaluzje białe nastawne, przepuszczalność 0,05 - wewnętrzne"_cp, 2, "0.25"_cp},
                            {"Żaluzje białe nastawne, przepuszczalność 0,05 - zewnętrzne"_cp, 3, "0.10"_cp},
                            {"Żaluzje białe nastawne, przepuszczalność 0,1 - wewnętrzne"_cp, 4, "0.30"_cp},
                            {"Żaluzje białe nastawne, przepuszczalność 0,1 - zewnętrzne"_cp, 5, "0.15"_cp},
                            {"Żaluzje białe nastawne, przepuszczalność 0,3 - wewnętrzne"_cp, 6, "0.45"_cp},
                            {"Żaluzje białe nastawne, przepuszczalność 0,3 - zewnętrzne"_cp, 7, "0.35"_cp},
                            {"Zasłony białe, przepuszczalność 0,5 - wewnętrzne"_cp, 50, "0.65"_cp},
                            {"Zasłony białe, przepuszczalność 0,5 - zewnętrzne"_cp, 51, "0.55"_cp},
                            {"Zasłony białe, przepuszczalność 0,7 - wewnętrzne"_cp, 52, "0.80"_cp},
                            {"Zasłony białe, przepuszczalność 0,7 - zewnętrzne"_cp, 53, "0.75"_cp},
                            {"Zasłony białe, przepuszczalność 0,9 - wewnętrzne"_cp, 54, "0.95"_cp},
                            {"Zasłony białe, przepuszczalność 0,9 - zewnętrzne"_cp, 55, "0.95"_cp},
                            {"Tkaniny kolorowe, przepuszczalność 0,1 - wewnętrzne"_cp, 100, "0.42"_cp},
                            {"Tkaniny kolorowe, przepuszczalność 0,1 - zewnętrzne"_cp, 101, "0.17"_cp},
                            {"Tkaniny kolorowe, przepuszczalność 0,3 - wewnętrzne"_cp, 103, "0.57"_cp},
                            {"Tkaniny kolorowe, przepuszczalność 0,3 - zewnętrzne"_cp, 102, "0.37"_cp},
                            {"Tkaniny kolorowe, przepuszczalność 0,5 - wewnętrzne"_cp, 104, "0.77"_cp},
                            {"Tkaniny kolorowe, przepuszczalność 0,5 - zewnętrzne"_cp, 105, "0.57"_cp},
                            {"Tkaniny z powłoką aluminiową, przepuszczalność 0,05 - wewnętrzne"_cp, 150, "0.20"_cp},
                            {"Tkaniny z powłoką aluminiową, przepuszczalność 0,05 - zewnętrzne"_cp, 151, "0.08"_cp}});
  // The five sub-lists that follow split the shading types by group, and together they hold each
  // id of LUp_FshglTyp once. A row added above shows in none of them until its id is added here
  // too.
  SLUp_FshglBlinds = AddSubLookUp(*this, "SLUp_FshglBlinds", LUp_FshglTyp, {2, 3, 4, 5, 6, 7});
  SLUp_FshglCurtains = AddSubLookUp(*this, "SLUp_FshglCurtains", LUp_FshglTyp, {50, 51, 52, 53, 54, 55});
  SLUp_FshglColouredFabrics =
      AddSubLookUp(*this, "SLUp_FshglColouredFabrics", LUp_FshglTyp, {100, 101, 102, 103, 104, 105});
  SLUp_FshglCoatedFabrics = AddSubLookUp(*this, "SLUp_FshglCoatedFabrics", LUp_FshglTyp, {150, 151});
  // The rows outside the four material groups: default (no value), none and other.
  SLUp_FshglOther = AddSubLookUp(*this, "SLUp_FshglOther", LUp_FshglTyp, {kNone, 0, 1});
  LUp_CalcNonTransparentQsolType = AddLookUp(*this, "LUp_CalcNonTransparentQsolType",
                                             {{"Domyslnie"_cp, kNone}, {"Nie obliczaj"_cp, 0}, {"Obliczaj"_cp, 1}});

  // The component-type lists; their parent is the material module's type
  // list, which gives them their items (SetBCTypesLookUp).
  const auto typeList = [this](const char* name, std::vector<int32_t> ids) {
    auto* list = AddSubLookUp(*this, name, nullptr, {});
    // The ids wait here because a sub-lookup without a parent would not keep them.
    // SetBCTypesLookUp applies them once the type list is known; until then these lists are empty.
    typeLists_.emplace_back(list, std::move(ids));
    return list;
  };
  // Ids 4 to 16; the standard list below also has 0 to 3, and LUp_WTTypes adds 100 to 108 to that.
  // A new component type must be added to each list that should offer it.
  LUp_MultyLayerTypes = typeList("LUp_MultyLayerTypes", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  LUp_StandardTypes = typeList("LUp_StandardTypes", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  LUp_WTTypes = typeList("LUp_WTTypes", {0,  1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  11,  12,
                                         13, 14, 15, 16, 100, 101, 102, 103, 104, 105, 106, 107, 108});
  SLUp_SZ = typeList("SLUp_SZ", {bcSZ});
  SLUp_SW = typeList("SLUp_SW", {bcSW});
  SLUp_SZG = typeList("SLUp_SZG", {bcSZG});
  SLUp_SZAndSZG = typeList("SLUp_SZAndSZG", {bcSZG, bcSZ});
  SLUp_PG = typeList("SLUp_PG", {bcPG});
  SLUp_PGPiw = typeList("SLUp_PGPiw", {bcPGP});
  SLUp_PGAndPGPiw = typeList("SLUp_PGAndPGPiw", {bcPG, bcPGP});
  SLUp_OKZ = typeList("SLUp_OKZ", {bcOKZ});

  // The bridge types: the module's own list until the bridge module gives
  // its type list; per component type a sub-list of it.
  bridgeTypesAll_ = CreateComponent<TLookUp>("LUp_TBTypes");
  // The stand-alone list uses the id as caption, so type 19 reads "19" until the bridge module's
  // list takes over. It has to be filled before the sub-lists below take it as their parent.
  bridgeTypesAll_->BeginUpdate();
  for (int32_t id : kBridgeTypOrder)
    bridgeTypesAll_->GetItemList().Add(std::make_unique<TLookUpItem>(std::to_string(id), id));
  bridgeTypesAll_->EndUpdate();
  auto* group = CreateComponent<TLookUpGroup>("LUP_TBGroup");
  int n = 0;
  for (const TTypBridges& entry : kTypBridges) {
    // The names count the rows of kTypBridges from 0: SLUp_TB0 to SLUp_TB6, with bcOKZ, the second
    // row, in SLUp_TB1. Reordering the table renames the lists.
    auto* list = CreateComponent<TSubLookUp>("SLUp_TB" + std::to_string(n++));
    ShowIds(*list, bridgeTypesAll_, entry.Bridges);
    list->SetLookUpGroup(group);
    // The component types are stored beside their list, so the list for a type can be found by
    // searching these pairs.
    typBridgeLists_.emplace_back(std::vector<int32_t>(entry.BCTyps), list);
  }

  LUpG_AllSelections = CreateComponent<TLookUpGroup>("LUpG_AllSelections");
}

// Does nothing before BuildLookUps has filled typeLists_. The ids are included again after the
// parent is set, since they do not last without one.
void TDM_CatBC::SetBCTypesLookUp(TCustomLookUp* bcTypes) {
  for (auto& [list, ids] : typeLists_) ShowIds(*list, bcTypes, ids);
}

void TDM_CatBC::SetBridgeTypesLookUp(TCustomLookUp* bridgeTypes) {
  // Null returns to the module's own list instead of leaving the sub-lists without a parent, which
  // would lose their ids.
  TCustomLookUp* parent = bridgeTypes ? bridgeTypes : bridgeTypesAll_;
  for (auto& entry : typBridgeLists_) entry.second->SetLookUp(parent);
  // Both fields resolve against the full list, not a sub-list, so a stored bridge type still finds
  // its item when the component's type no longer offers it.
  PF_DTB_Typ->SetLookUp(parent);
  PF_DTB_Typ2->SetLookUp(parent);
}

// Splits the zone's text at the bar: "-18|7,9" of zone 1 gives te = -18 and tMean = 7.9. Returns
// false and leaves both outputs untouched for no value, an unknown id, and zone 5, which has no
// text.
bool TDM_CatBC::ClimatZoneTemperatures(int32_t zone, double& te, double& tMean) const {
  const TCustomLookUpItem* item = IsNoValueInt(zone) ? nullptr : LUp_ClimatZone->ItemById(zone);
  const std::string text = item ? item->GetIdStr() : std::string();
  const size_t bar = text.find('|');
  if (bar == std::string::npos) return false;
  // The texts are the program's own: read without the locale, which may
  // take "," for the decimal separator.
  const auto number = [](std::string s) {
    // The mean temperatures are written with a comma, while from_chars accepts only a point:
    // without the swap "7,7" would be read as 7.
    for (char& c : s)
      if (c == ',') c = '.';
    // Stays in place when the text does not start with a number, since from_chars then leaves
    // value unchanged. The function still returns true in that case, so only the bar decides its
    // result.
    double value = kNoValueFloat;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
  };
  te = number(text.substr(0, bar));
  tMean = number(text.substr(bar + 1));
  return true;
}

}  // namespace hqz
