/*
 * Defines seven lighting catalogues, each as a pair of an item class holding the norm values and a
 * data module that builds the edit fields for them. A module's constructor sets its types, fields
 * and bounds; its DataModuleCreate then runs the inherited step and relabels the general symbol,
 * type and description fields for that catalogue. Items reach their module through ParamModule,
 * which the inherited item check needs. PNL adds a mapping from building types to its item types
 * and uses it to pick an item for a given building.
 */
#include "catalogs/climate/params/lighting_catalogs.h"

#include <string>

#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/params/building_catalog.h"
#include "core/base/codepage.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatPNLItem, TCatParamItem, .Code = 534)
HQZ_DEFINE_CLASS(TCatTLUsageItem, TCatParamItem, .Code = 515)
HQZ_DEFINE_CLASS(TCatFDItem, TCatParamItem, .Code = 516)
HQZ_DEFINE_CLASS(TCatFOItem, TCatParamItem, .Code = 517)
HQZ_DEFINE_CLASS(TCatMFItem, TCatParamItem, .Code = 520)
HQZ_DEFINE_CLASS(TCatBetaLItem, TCatParamItem, .Code = 545)
HQZ_DEFINE_CLASS(TCatQLightItem, TCatParamItem, .Code = 547)
HQZ_DEFINE_CLASS(TDM_CatPNL, TDM_CatParams)
HQZ_DEFINE_CLASS(TDM_CatTLUsage, TDM_CatParams)
HQZ_DEFINE_CLASS(TDM_CatFD, TDM_CatParams)
HQZ_DEFINE_CLASS(TDM_CatFO, TDM_CatParams)
HQZ_DEFINE_CLASS(TDM_CatMF, TDM_CatParams)
HQZ_DEFINE_CLASS(TDM_CatBetaL, TDM_CatParams)
HQZ_DEFINE_CLASS(TDM_CatQLight, TDM_CatParams)

namespace {

// The module base's extension, filter and caption, which BetaL and QLight keep.
constexpr char kBaseExt[] = "xxx";
// Also the filter of TLUsage, FD, FO and MF, which differ from the base in extension and caption;
// PNL alone has a filter of its own.
constexpr char kBaseFilter[] = "Wszystkie pliki (*.*)|*.*|xxx (*.xxx)|*.xxx";
constexpr char kBaseCaption[] = "Katalog";

// The constructor below passes this record to TDM_CatParamsOf together with the file signature.
// The signature is not part of the record, so a new catalogue needs both.
const TParamCatalogueKind kPNLKind{
    kPNLCatFile,
    "pnl",
    "Wszystkie pliki (*.*)|*.*|Maksymalna wartość mocy jednostkowej oświetlenia (*.pnl)|*.pnl",
    "Maksymalna wartość mocy jednostkowej oświetlenia",
    10041,
    243,
    kStrPNLItemField,
    &TCatPNLItem::StaticClass()};
const TParamCatalogueKind kTLUsageKind{kTLUsageCatFile,
                                       "tlusage",
                                       kBaseFilter,
                                       "Roczne uśrednione czasy użytkowania oświetlenia w budynkach niemieszkalnych",
                                       10025,
                                       235,
                                       kStrTLUsageItemField,
                                       &TCatTLUsageItem::StaticClass()};
const TParamCatalogueKind kFDKind{
    kFDCatFile, "fd", kBaseFilter,     "Uwzględnienie wpływu światła dziennego w budynkach",
    10026,      236,  kStrFDItemField, &TCatFDItem::StaticClass()};
const TParamCatalogueKind kFOKind{
    kFOCatFile, "fo", kBaseFilter,     "Uwzględnienie wpływu nieobecności pracowników w miejscu pracy ",
    10027,      237,  kStrFOItemField, &TCatFOItem::StaticClass()};
const TParamCatalogueKind kMFKind{
    kMFCatFile, "mf", kBaseFilter,     "Współczynnik utrzymania poziomu natężenia oświetlenia",
    10034,      246,  kStrMFItemField, &TCatMFItem::StaticClass()};
// BetaL and QLight name an extra last argument, kLevelCodeProgram, where the other kinds leave the
// default. They also share kSharedParamSignature, so the signature alone does not tell their files
// apart.
const TParamCatalogueKind kBetaLKind{kBetaLCatFile,
                                     kBaseExt,
                                     kBaseFilter,
                                     kBaseCaption,
                                     10056,
                                     264,
                                     kStrBetaLItemError,
                                     &TCatBetaLItem::StaticClass(),
                                     kLevelCodeProgram};
const TParamCatalogueKind kQLightKind{kQLightCatFile,
                                      kBaseExt,
                                      kBaseFilter,
                                      kBaseCaption,
                                      10058,
                                      266,
                                      kStrQLightItemError,
                                      &TCatQLightItem::StaticClass(),
                                      kLevelCodeProgram};

// The types of every lighting catalogue but PNL.
void SetLightingTypes(TDM_CatParams& module) { module.SetStandardTypes(); }

// The captions of the symbol, type and description fields (null: the inherited one).
void SetItemCaptions(TDM_CatParams& module, const char* symbol, const char* typ, const char* description) {
  // Only a null pointer keeps the inherited caption; an empty string would replace it with an
  // empty one. The texts pass through ToCp1250 because they hold Polish letters.
  if (symbol) module.PF_Symbol().SetCaption(ToCp1250(symbol));
  if (typ) module.PF_Typ().SetCaption(ToCp1250(typ));
  if (description) module.PF_Description().SetCaption(ToCp1250(description));
}

// Sets both limits and the units, then hands the same field back so that a caller can go on, for
// instance to clear OnChange in the same statement. The units are always overwritten, so passing
// "" blanks them.
TPropertyFloatField& Bounded(TPropertyFloatField& field, double min, double max, const char* units) {
  field.SetMinValue(min);
  field.SetMaxValue(max);
  field.SetUnits(ToCp1250(units));
  return field;
}

// Works only after the call that creates the column, since it searches by the name given there. A
// name that is not found is passed over silently, so a misspelt one shows up only as a column
// still under its old name.
void RenameColumn(TDM_CatParams& module, const std::string& from, const char* to) {
  if (TComponent* column = module.FindComponent(from)) column->SetName(to);
}

// The value group of these catalogues shows only once a type change asks for it.
void HideValueGroupAtStart(TDM_CatParams& module) { module.ShowValueGroup(false); }

}  // namespace

// ---- items ----

void TCatPNLItem::Publish(TPropertyTable& t) {
  using C = TCatPNLItem;
  // The strings are the same names the module's constructor gives to AddValueField. Publishing
  // does not store a value: the stream, the copy and the emptiness test go by StoredValues in the
  // header, so a new value belongs in both lists.
  t.Add(FieldProp<&C::PNL>("PNL", TPropKind::Float));
  t.Add(FieldProp<&C::RefPNL>("RefPNL", TPropKind::Float));
  t.Add(FieldProp<&C::Reft0>("Reft0", TPropKind::Float));
}
// Null while the module does not exist; the inherited GetCalcValue then returns the inherited
// result without checking the fields.
TDM_CatParams* TCatPNLItem::ParamModule() const { return DM_CatPNL(); }

void TCatTLUsageItem::Publish(TPropertyTable& t) {
  using C = TCatTLUsageItem;
  t.Add(FieldProp<&C::TDUsage>("TDUsage", TPropKind::Float));
  t.Add(FieldProp<&C::TNUsage>("TNUsage", TPropKind::Float));
  // Published through a getter because the total has no member behind it and is not written to the
  // file.
  t.Float("TOUsage", &C::GetTOUsage);
}
double TCatTLUsageItem::GetTOUsage() const {
  // The no-value marker is itself a number, so a plain sum would carry it into the total as if it
  // were hours. With 2250 by day and 250 by night the total is 2500; with only 2250 given it is no
  // value.
  return IsNoValueFloat(TDUsage) || IsNoValueFloat(TNUsage) ? kNoValueFloat : TDUsage + TNUsage;
}
TDM_CatParams* TCatTLUsageItem::ParamModule() const { return DM_CatTLUsage(); }

void TCatFDItem::Publish(TPropertyTable& t) { t.Add(FieldProp<&TCatFDItem::FD>("FD", TPropKind::Float)); }
TDM_CatParams* TCatFDItem::ParamModule() const { return DM_CatFD(); }

void TCatFOItem::Publish(TPropertyTable& t) { t.Add(FieldProp<&TCatFOItem::FO>("FO", TPropKind::Float)); }
TDM_CatParams* TCatFOItem::ParamModule() const { return DM_CatFO(); }

void TCatMFItem::Publish(TPropertyTable& t) {
  using C = TCatMFItem;
  t.Add(FieldProp<&C::MFMin>("MFMin", TPropKind::Float));
  // D_MFRec is what the user typed and what is stored; MFRec below is what applies. With no typed
  // value, a minimum of 0.8 and a maximum of 0.9, MFRec reads 0.85 while D_MFRec stays without
  // value.
  t.Add(FieldProp<&C::D_MFRec>("D_MFRec", TPropKind::Float));
  t.Add(FieldProp<&C::MFMax>("MFMax", TPropKind::Float));
  t.Float("MFRec", &C::GetMFRec);
}
TDM_CatParams* TCatMFItem::ParamModule() const { return DM_CatMF(); }

void TCatBetaLItem::Publish(TPropertyTable& t) { t.Add(FieldProp<&TCatBetaLItem::Beta>("Beta", TPropKind::Float)); }
TDM_CatParams* TCatBetaLItem::ParamModule() const { return DM_CatBetaL(); }

void TCatQLightItem::Publish(TPropertyTable& t) {
  using C = TCatQLightItem;
  t.Add(FieldProp<&C::QLightMin>("QLightMin", TPropKind::Float));
  t.Add(FieldProp<&C::D_QLightRec>("D_QLightRec", TPropKind::Float));
  t.Add(FieldProp<&C::QLightMax>("QLightMax", TPropKind::Float));
  t.Add(FieldProp<&C::Lux>("Lux", TPropKind::Float));
  // Follows the same rule as MFRec: the typed D_QLightRec wins, otherwise the value comes from the
  // minimum and maximum. Lux takes no part in it.
  t.Float("QLightRec", &C::GetQLightRec);
}
TDM_CatParams* TCatQLightItem::ParamModule() const { return DM_CatQLight(); }

// ---- lighting power ----

TDM_CatPNL::TDM_CatPNL() : TDM_CatParamsOf(kPNLKind, kPNLSignature) {
  SetName("DM_CatPNL");
  // Must come before the group loop below, which looks up these rows by id to attach the
  // sub-look-ups. The ids from pgOffices to pgShopping are also the values FindItemForBuildingType
  // compares with an item's type.
  SetTypes({{kNoValueInt, "Domyślny"},
            {0, "Brak"},
            {pgOffices, "Biura"},
            {pgSchools, "Szkoły"},
            {pgHospitals, "Szpitale"},
            {pgRestaurants, "Restauracje"},
            {pgSports, "Sportowo-rekreacyjne"},
            {pgShopping, "Handlowo-usługowe"}},
           {0, 254});
  Bounded(AddValueField("PNL", "P!-N!=", nullptr, "PNL", 0, 5, 100), 0, 100, "W/m!+2!=");
  // Bounded returns the field, so OnChange is cleared on the reference value itself. RefPNL and
  // Reft0 thus have no change handler, while PNL above keeps what AddValueField gave it.
  Bounded(AddValueField("RefPNL", "P!-N,ref!=", nullptr, nullptr, 0, 5, 100), 0, 100, "W/m!+2!=").OnChange = nullptr;
  Bounded(AddValueField("Reft0", "t!-0, ref!=", nullptr, nullptr, 0, 100, 6000), 0, 6000, "h/rok").OnChange = nullptr;

  groups_ = CreateComponent<TLookUpGroup>("LUpG_TypeToBuildingType");
  TDM_CatBuilding* buildings = DM_CatBuilding();
  // One row per building group: component name, the group's item type as tag, and the building
  // types it covers. btOtherNonResidential stands in all six rows, so it never leads to a single
  // group; every other building type here stands in one row only.
  struct TGroup {
    const char* Name;
    int32_t Tag;
    std::initializer_list<int32_t> Types;
  } const groups[] = {
      {"SLUp_OfficeToBuildingType", pgOffices, {btOffice, btOtherNonResidential}},
      {"SLUp_SchoolToBuildingType", pgSchools, {btSchool, btOtherNonResidential}},
      {"SLUp_HospitalToBuildingType", pgHospitals, {btHospital, btOtherNonResidential}},
      {"SLUp_RestaurantToBuildingType", pgRestaurants, {btOtherNonResidential, btCatering}},
      {"SLUp_SportToBuildingType", pgSports, {btOtherNonResidential, btSports}},
      {"SLUp_ShoppingToBuildingType",
       pgShopping,
       {btDepartmentStore, btOtherNonResidential, btRailwayStation, btAirport, btMuseum, btExhibitionHall}},
  };
  for (const TGroup& g : groups) {
    auto* sub = CreateComponent<TSubLookUp>(g.Name);
    for (int32_t id : g.Types) sub->GetSubSet().Include(id);
    // Done only here, at construction, so the building module has to exist before this one for the
    // sub-look-ups to be tied to its types. Without it the groups are still created, with their id
    // sets and tags.
    if (buildings) sub->SetLookUp(&buildings->LUp_Type());
    sub->SetTag(g.Tag);
    sub->SetLookUpGroup(groups_);
    // Hangs the sub-look-up on the type row with the same id, as a plain pointer; the sub-look-up
    // itself is owned as a component of the module.
    if (TCustomLookUpItem* row = LUp_Types().ItemById(g.Tag)) row->ItemData = sub;
  }
}

void TDM_CatPNL::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  SetItemCaptions(*this, "Rodzaj budynku", "Typ budynku", "Opis dodatkowy budynku");
}

// Walks all groups without stopping at the first hit, because a second hit turns the answer back
// into no value. For btOffice only tag 1 matches, giving 1 with bit 1 set. For
// btOtherNonResidential the first hit gives 1, the second resets it to no value, and bits 1 to 6
// end up set. A caller tells "none" from "several" by whether the set is empty.
int32_t TDM_CatPNL::GetPNLTypeOfBuildingType(int32_t buildingType, std::bitset<256>& groups) const {
  groups.reset();
  int32_t result = kNoValueInt, count = 0;
  for (int32_t i = 0; i < groups_->Count(); ++i) {
    auto* sub = dynamic_cast<TSubLookUp*>(groups_->Get(i));
    if (!sub || !sub->HasId(buildingType)) continue;
    const int32_t tag = sub->Tag();
    // The range test guards the bitset index, whose valid values are 0 to 255. A tag already seen
    // is skipped, so two sub-look-ups of the same group do not count as an ambiguity.
    if (tag < 0 || tag >= static_cast<int32_t>(groups.size()) || groups.test(static_cast<size_t>(tag))) continue;
    result = count == 0 ? tag : kNoValueInt;
    ++count;
    groups.set(static_cast<size_t>(tag));
  }
  return result;
}

TCatPNLItem* TDM_CatPNL::FindItemForBuildingType(int32_t buildingType) {
  std::bitset<256> groups;
  const int32_t group = GetPNLTypeOfBuildingType(buildingType, groups);
  // Covers both a building type in no group and one in several; no group is preferred over another
  // here.
  if (IsNoValueInt(group)) return nullptr;
  // Of the items of the group's type: the first recommended one not on
  // order only, else the first recommended, else the first not on order,
  // else the first; never a withdrawn or disabled one.
  TCatPNLItem* best = nullptr;
  // One above the worst possible rank of 3, so the first suitable item is taken whatever its
  // flags.
  int32_t bestRank = 4;
  for (int32_t i = 0; i < Cat().GetCount(); ++i) {
    TCatItem* item = Cat().GetItemAt(i);
    // IsOwnItem comes first because the static_cast below relies on it.
    if (!IsOwnItem(item) || item->GetTyp() != group || item->GetRemoved() || item->GetDisabled()) continue;
    // Ranks run from 0 to 3, with being recommended weighing more than being in stock: a
    // recommended item on order gets 1 and beats a plain one not on order, which gets 2. The
    // strict comparison below keeps the earlier item on a tie, so catalogue order decides.
    const int32_t rank = (item->GetRecommended() ? 0 : 2) + (item->GetNeedOrder() ? 1 : 0);
    if (rank < bestRank) best = static_cast<TCatPNLItem*>(item), bestRank = rank;
  }
  return best;
}

// ---- use times ----

TDM_CatTLUsage::TDM_CatTLUsage() : TDM_CatParamsOf(kTLUsageKind, kTLUsageSignature) {
  SetName("DM_CatTLUsage");
  SetLightingTypes(*this);
  Bounded(AddValueField("TDUsage", "T!-D!= - dzień", nullptr, "t!-D!=", 0, 250, 5000), 0, 5000, "h/rok");
  Bounded(AddValueField("TNUsage", "T!-N!= - noc", nullptr, "t!-N!=", 0, 250, 5000), 0, 5000, "h/rok");
  // These two calls follow AddValueField because the columns have to exist under their first names
  // before they can be renamed.
  RenameColumn(*this, "PEvF_TDUsage", "PEvF_TD");
  RenameColumn(*this, "PEvF_TNUsage", "PEvF_TN");
  TPropertyFloatField& total = AddValueField("TOUsage", "T!-O!= - ogółem", nullptr, nullptr, 0, 0, -1);
  total.SetUnits("h/rok");
  // The total is computed by GetTOUsage and has nothing to write to, so the field is read-only and
  // needs no change handler.
  total.SetReadOnly(true);
  total.OnChange = nullptr;
  auto* label = CreateComponent<TLabelField>("PFL_TLUsage");
  label->SetCaption("Czasy użytkowania oświetlenia [%U]:"_cp);
  label->SetRecord(&R_CatItem());
  // Joins the label to the same group that HideValueGroupAtStart's neighbours in this module edit
  // within, and to the item record set just above.
  FG_DefOrNoItem().AddMember(label);
}

void TDM_CatTLUsage::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  SetItemCaptions(*this, "Rodzaj bydynku", "Typ budynku ", "Opis dodatkowy budynku");
  // Comes after the inherited creation so that its own set-up cannot run later than the hiding.
  // TLUsage, FD and FO start this way; the other four modules do not.
  HideValueGroupAtStart(*this);
}

// ---- daylight and absence ----

TDM_CatFD::TDM_CatFD() : TDM_CatParamsOf(kFDKind, kFDSignature) {
  SetName("DM_CatFD");
  SetLightingTypes(*this);
  // The factor may run from 0.8 to 1, where 1 means no reduction, and has no units, hence the
  // empty string.
  Bounded(AddValueField("FD", "Współczynnik F!-D!=:", nullptr, "F!-D!=", 2, 0.1, 1), 0.8, 1, "");
  RenameColumn(*this, "PEvF_FD", "FEvF_FD");
}

void TDM_CatFD::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  SetItemCaptions(*this, "Rodzaj budynku i rodzaj regulacji", "Typ budynku i regulacji", "Opis dodatkowy budynku");
  HideValueGroupAtStart(*this);
}

TDM_CatFO::TDM_CatFO() : TDM_CatParamsOf(kFOKind, kFOSignature) {
  SetName("DM_CatFO");
  SetLightingTypes(*this);
  Bounded(AddValueField("FO", "Współczynnik F!-O!=:", nullptr, "F!-O!=", 2, 0.1, 1), 0.8, 1, "");
  RenameColumn(*this, "PEvF_FO", "FEvF_FO");
}

void TDM_CatFO::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  SetItemCaptions(*this, "Rodzaj budynku niemieszkalnego", "Typ budynku niemieszkalnego",
                  "Opis dodatkowy budynku niemieszkalnego");
  HideValueGroupAtStart(*this);
}

// ---- maintenance ----

TDM_CatMF::TDM_CatMF() : TDM_CatParamsOf(kMFKind, kMFSignature) {
  SetName("DM_CatMF");
  SetLightingTypes(*this);
  // Captions and limits are given in the order minimum, recommended, maximum. The minimum may go
  // down to 0.75, the other two only to 0.8. The call returns the created fields, which lets the
  // maximum be renamed in the same statement.
  AddRangeFields({"MF",
                  {"MF!-min!=", "MF!-zal!=", "MF!-max!="},
                  {{0.75, 1}, {0.8, 1}, {0.8, 1}},
                  2,
                  0.01,
                  "",
                  nullptr,
                  "MF",
                  false,
                  "PEvFMF"})
      .Max->SetName("PF_MFmax");
  auto* label = CreateComponent<TLabelField>("PFL_MF");
  label->SetCaption("Współczynnik utrzymania poziomu natężenia oświetlenia:"_cp);
  label->SetRecord(&R_CatItem());
  FG_DefOrNoItem().AddMember(label);
}

void TDM_CatMF::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  SetItemCaptions(*this, "Regulacja oświetlenia", "Typ regulacji oświetlenia", "Opis dodatkowy regulacji oświetlenia");
  PF_Symbol().SetHint("Sposób regulacji oświetlenia"_cp);
}

void TDM_CatMF::LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  // The qualified name calls that ancestor's version directly, so a LoadCat override placed
  // between it and this class would be bypassed for this catalogue.
  TDM_CatCustomWithBloAndPic::LoadCat(sorted, withDocs, withBlocks, withPictures);
}

// ---- luminaire beta and general lighting ----

TDM_CatBetaL::TDM_CatBetaL() : TDM_CatParamsOf(kBetaLKind, kSharedParamSignature) {
  SetName("DM_CatBetaL");
  SetLightingTypes(*this);
  AddValueField("Beta", "Współczynnik !^b!~", nullptr, "Współczynnik !^b!~", 2, 0, -1).OnChange = nullptr;
  RenameColumn(*this, "PEvF_Beta", "Beta");
}

void TDM_CatBetaL::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  SetItemCaptions(*this, "Rodzaj oprawy oświetleniowej - rodzaj źródła światła", nullptr, nullptr);
}

TDM_CatQLight::TDM_CatQLight() : TDM_CatParamsOf(kQLightKind, kSharedParamSignature) {
  SetName("DM_CatQLight");
  SetLightingTypes(*this);
  const TRangeFields range = AddRangeFields({"QLight",
                                             {"N!-min!=", "N!-zal!=", "N!-max!="},
                                             {{0, -1}, {0, -1}, {0, -1}},
                                             2,
                                             0,
                                             "W/m2",
                                             nullptr,
                                             "Moc zainstalowana [%u]",
                                             false,
                                             "PF_MocZ"});
  // Replaces the handler on all three fields of the range. The lambda holds a plain pointer to the
  // module, which must be alive whenever one of the fields reports a change.
  for (TPropertyFloatField* field : {range.Min, range.Rec, range.Max})
    field->OnChange = [this](TCustomQKField& sender) { OnChangeCheckcurrentItem(sender); };
  range.Max->SetName("PF_QLightmax");
  // PF_MocZ is the last name given to AddRangeFields above. Its units are replaced by the form
  // with superscript markup; if no such field is found, the step is skipped.
  if (auto* power = dynamic_cast<TCustomQKField*>(FindComponent("PF_MocZ"))) power->SetUnits("W/m!+2!=");
  TPropertyFloatField& lux = AddValueField("Lux", "Natężenie oświetlenia", nullptr, "Natężenie oświetlenia", 0, 0, -1);
  // Plain ASCII is the same in code page 1250, so these units need no conversion.
  lux.SetUnits("lux");
  lux.OnChange = nullptr;
}

void TDM_CatQLight::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  // The null captions leave the inherited type and description texts in place; only the symbol
  // field is renamed, to the purpose of the room.
  SetItemCaptions(*this, "Przeznaczenie pomieszczenia", nullptr, nullptr);
}

}  // namespace hqz
