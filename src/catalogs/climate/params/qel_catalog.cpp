/*
 * Defines the auxiliary-power catalogue: two range triples per item, unit power and yearly running
 * time, and twelve sub-look-ups that narrow the device kinds for one use each. The item publishes
 * its properties under the names that AddRangeFields derives from "Qel" and "Tel", which is how
 * the fields reach the values. Recommended values are computed on request, both for the fields'
 * defaults and for callers that come with a CRC-32. The constructor fills the types, then builds
 * the triples and finally the sub-look-ups over the type list.
 */
#include "catalogs/climate/params/qel_catalog.h"

#include <initializer_list>
#include <iterator>

#include "catalogs/climate/base/climate_messages.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatQelItem, TCatParamItem, .Code = 506)
HQZ_DEFINE_CLASS(TDM_CatQel, TDM_CatParams)

namespace {

const TParamCatalogueKind kQelKind{
    kQelCatFile,
    "qel",
    "Wszystkie pliki (*.*)|*.*|Urządzenia pomocnicze (*.qel)|*.qel",
    "Średnie moce jednostkowe układów pomocniczych odniesione do powierzchni A!-U!+ i średni czas ich pracy w ciągu "
    "roku ",
    10015,
    226,
    kStrQelItemField,
    &TCatQelItem::StaticClass()};

// The sub-look-ups in the order of their accessors, with the kinds each
// offers besides "Domyślny" and "Brak".
struct TDeviceKinds {
  const char* Name;
  std::initializer_list<int32_t> Ids;
};
// The row number is the index into subLookUps_, which has twelve places, so a new row also needs a
// larger array and an accessor with the matching index. A kind may occur in several rows, as
// qtSubstationControl does.
const TDeviceKinds kDeviceKinds[] = {
    {"SLup_HPompCir", {qtHeatingCirculationPumps, qtOtherHeating}},
    {"SLup_HPompBuf", {qtHeatingBufferPumps, qtOtherHeating}},
    {"SLup_HBoilerAut", {qtHeatingBoilerDrives, qtSubstationControl, qtOtherHeating, qtOtherSubstation}},
    {"SLup_HHeatPompAut", {qtHeatingHeatPumpDrives, qtOtherHeating}},
    {"SLup_HSolPompAut", {qtHeatingSolarPumps, qtOtherHeating}},
    {"SLup_WPompCir", {qtHotWaterCirculationPumps, qtOtherHotWater}},
    {"SLup_WPompBuf", {qtHotWaterStorePumps, qtOtherHotWater}},
    {"SLup_WBoilerAut", {qtHotWaterBoilerDrives, qtOtherHotWater}},
    {"SLup_WHeatPompAut", {qtHotWaterHeatPumpDrives, qtOtherHotWater}},
    {"SLup_WSolPompAut", {qtHotWaterSolarPumps, qtOtherHotWater}},
    {"SLup_HWStation", {qtSubstationControl, qtOtherSubstation}},
    {"SLup_VFan", {qtFans, qtOtherVentilation}},
};

}  // namespace

void TCatQelItem::Publish(TPropertyTable& t) {
  using Q = TCatQelItem;
  // These strings must agree with the names AddRangeFields builds: "Qel" plus Min or Max, and
  // D_QelRec for the typed value.
  t.Add(FieldProp<&Q::QelMin>("QelMin", TPropKind::Float));
  t.Add(FieldProp<&Q::D_QelRec>("D_QelRec", TPropKind::Float));
  t.Add(FieldProp<&Q::QelMax>("QelMax", TPropKind::Float));
  t.Add(FieldProp<&Q::TelMin>("TelMin", TPropKind::Float));
  t.Add(FieldProp<&Q::D_TelRec>("D_TelRec", TPropKind::Float));
  t.Add(FieldProp<&Q::TelMax>("TelMax", TPropKind::Float));
  // The effective values are published with a getter only. The recommended fields use them as
  // their default value property, so a blank field can display them.
  t.Float("QelRec", &Q::GetQelRec);
  t.Float("TelRec", &Q::GetTelRec);
}

double TCatQelItem::Recommended(double min, double typedRec, double max) const {
  const int32_t typ = GetTyp();
  // The comparison relies on the four "other" kinds being numbered without a gap, 240 to 243. An
  // item of type 241 with the ends 1 and 3 and nothing typed gives no value; with 2 typed it goes
  // on to RecommendedValue like the other kinds.
  if (IsNoValueFloat(typedRec) && typ >= qtOtherHeating && typ <= qtOtherSubstation) return kNoValueFloat;
  return RecommendedValue(min, typedRec, max);
}

double TCatQelItem::GetQelRec() const { return Recommended(QelMin, D_QelRec, QelMax); }
double TCatQelItem::GetTelRec() const { return Recommended(TelMin, D_TelRec, TelMax); }

TDM_CatParams* TCatQelItem::ParamModule() const { return DM_CatQel(); }

TDM_CatQel::TDM_CatQel() : TDM_CatParams(kQelKind) {
  SetName("DM_CatQel");
  // Unlike SetStandardTypes, this makes the no-id type "Domyślny" a placeholder as well, so the
  // value fields are hidden for it and for "Brak".
  SetTypes({{kNoValueInt, "Domyślny"},
            {qtNone, "Brak"},
            {qtHeatingCirculationPumps, "Pompy obiegowe w układzie ogrzewania"},
            {qtHeatingBufferPumps, "Pompy ładujące bufor w układzie ogrzewania"},
            {qtHeatingBoilerDrives, "Napędy pomocnicze i regulacja kotła w układzie ogrzewania"},
            {qtHeatingHeatPumpDrives, "Napędy pomocnicze pomp ciepła w układzie ogrzewania"},
            {qtHeatingSolarPumps, "Pompy i regulacja instalacji solarnej w układzie ogrzewania"},
            {qtHotWaterCirculationPumps, "Pompy cyrkulacyjne ciepłej wody"},
            {qtHotWaterStorePumps, "Pompy ładująca zasobnik ciepłej wody"},
            {qtHotWaterBoilerDrives, "Napędy pomocnicze i regulacja kotła do podgrzewu ciepłej wody"},
            {qtHotWaterHeatPumpDrives, "Napęd pomocnicze pomp ciepła w układzie przygotowania ciepłej wody"},
            {qtHotWaterSolarPumps, "Pompy i regulacja instalacji solarnej w układzie przygotowania ciepłej wody"},
            {qtSubstationControl, "Regulacja węzła cieplnego - ogrzewanie i ciepła woda"},
            {qtFans, "Wentylatory"},
            {qtOtherHeating, "Inne ogrzewanie"},
            {qtOtherHotWater, "Inne ciepła woda"},
            {qtOtherVentilation, "Inne wentylacja"},
            {qtOtherSubstation, "Inne węzeł cieplny"}},
           {qtNone, kNoValueInt});
  // Each of the three fields accepts 0 to 5 and steps by 0.1. The closing true makes the column
  // give the range text for editing too.
  qel_ = AddRangeFields({"Qel",
                         {"q!-el,min!=", "q!-el!=", "q!-el,max!="},
                         {{0, 5}, {0, 5}, {0, 5}},
                         2,
                         0.1,
                         "W/m!+2!=",
                         "Średnia moc jednostkowa, [%U]",
                         "q!-el!=",
                         true});
  // A maximum of -1 lies below the minimum of 0, which switches off the fixed bounds of each
  // field. The checks between minimum, recommended value and maximum still apply.
  tel_ = AddRangeFields({"Tel",
                         {"t!-el,min!=", "t!-el!=", "t!-el,max!="},
                         {{0, -1}, {0, -1}, {0, -1}},
                         0,
                         10,
                         "h/rok",
                         "Średni czas pracy w ciągu roku, [%U]",
                         "t!-el!=",
                         true});
  for (size_t i = 0; i < std::size(kDeviceKinds); ++i) {
    TSubLookUp* sub = CreateComponent<TSubLookUp>(kDeviceKinds[i].Name);
    // The no-id row and "Brak" are included for every device, so SLup_VFan offers four rows: those
    // two, qtFans and qtOtherVentilation.
    sub->GetSubSet().Include(kNoValueInt);
    sub->GetSubSet().Include(qtNone);
    for (const int32_t id : kDeviceKinds[i].Ids) sub->GetSubSet().Include(id);
    // All the sub-look-ups draw on the same type list, so a caption is kept in one place, in
    // SetTypes.
    sub->SetLookUp(&LUp_Types());
    subLookUps_[i] = sub;
  }
}

void TDM_CatQel::DataModuleCreate() {
  // The base class runs first, so the captions and hints set below have the last word.
  TDM_CatParams::DataModuleCreate();
  PF_Symbol().SetCaption("Rodzaj urządzenia pomocniczego"_cp);
  PF_Symbol().SetHint("Rodzaj urządzenia pomocniczego."_cp);
  PF_Description().SetCaption("Dodatkowy opis"_cp);
  PF_Producer().SetVisible(false);
  PF_Typ().SetHint("Informacja o typie urządzenia pomocniczego."_cp);
}

double TDM_CatQel::GetQelRec(int32_t crc) {
  // The cast holds because FindParamItem returns only items of the class named in kQelKind, or
  // null. A found item can still give no value, for instance an "other" kind with nothing typed.
  const auto* item = static_cast<const TCatQelItem*>(FindParamItem(crc));
  return item ? item->GetQelRec() : kNoValueFloat;
}

double TDM_CatQel::GetTelRec(int32_t crc) {
  const auto* item = static_cast<const TCatQelItem*>(FindParamItem(crc));
  return item ? item->GetTelRec() : kNoValueFloat;
}

}  // namespace hqz
