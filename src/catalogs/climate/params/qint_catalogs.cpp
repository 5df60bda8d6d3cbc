/*
 * Builds two heat-gain catalogues, one per kind of building and one per kind of device, with the
 * items they hold. An item keeps a minimum, a typed recommended value and a maximum, and works out
 * the effective recommendation when asked. Each module is set up in two steps: the constructor
 * makes titles, types and fields, then DataModuleCreate adjusts what the base has prepared.
 * Callers hand a symbol's CRC-32 to the module and get the item's recommendation or the float no
 * value.
 */
#include "catalogs/climate/params/qint_catalogs.h"

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/base/climate_messages.h"
#include "core/base/codepage.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_string.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatQintItem, TCatParamItem, .Code = 536)
HQZ_DEFINE_CLASS(TCatQDevItem, TCatParamItem, .Code = 548)
HQZ_DEFINE_CLASS(TDM_CatQint, TDM_CatParams)
HQZ_DEFINE_CLASS(TDM_CatQDev, TDM_CatParams)

namespace {

const TParamCatalogueKind kQintKind{kQintCatFile,
                                    "qint",
                                    "Wszystkie pliki (*.*)|*.*|Wewnętrzne zyski ciepła (*.qint)|*.qint",
                                    "Średnia moc jednostkowa wewnętrznych zysków ciepła  q!-int!=",
                                    10047,
                                    256,
                                    kStrQintItemField,
                                    &TCatQintItem::StaticClass()};

// Caption, extension, filter and titles stay those of the module base.
const TParamCatalogueKind kQDevKind{kQDevCatFile,
                                    "xxx",
                                    "Wszystkie pliki (*.*)|*.*|xxx (*.xxx)|*.xxx",
                                    "Katalog",
                                    10059,
                                    267,
                                    kStrQDevItemError,
                                    &TCatQDevItem::StaticClass()};

// Kept as unconverted text because longer hints are put together from it at run time; ToCp1250 is
// applied to the finished string.
constexpr char kQintHint[] = "Średnia moc jednostkowa wewnętrznych zysków ciepła";
// Reads as W/m²: !+ raises the text that follows and != returns to the base line. It is plain
// ASCII, so it needs no code page conversion.
constexpr char kQintUnits[] = "W/m!+2!=";

}  // namespace

void TCatQintItem::Publish(TPropertyTable& t) {
  using C = TCatQintItem;
  t.Add(FieldProp<&C::QintMin>("QintMin", TPropKind::Float));
  t.Add(FieldProp<&C::D_QintRec>("D_QintRec", TPropKind::Float));
  t.Add(FieldProp<&C::QintMax>("QintMax", TPropKind::Float));
  // Published through the getter alone, so it can be read but not set; a typed recommendation goes
  // to D_QintRec. With a range of 2 to 6 and nothing typed, QintRec reads 4 while D_QintRec stays
  // no value.
  t.Float("QintRec", &C::GetQintRec);
}

TDM_CatParams* TCatQintItem::ParamModule() const { return DM_CatQint(); }

void TCatQDevItem::Publish(TPropertyTable& t) {
  using C = TCatQDevItem;
  t.Add(FieldProp<&C::QDevMin>("QDevMin", TPropKind::Float));
  t.Add(FieldProp<&C::D_QDevRec>("D_QDevRec", TPropKind::Float));
  t.Add(FieldProp<&C::QDevMax>("QDevMax", TPropKind::Float));
  // Derived on each read like QintRec: while D_QDevRec is no value, a change of QDevMin or QDevMax
  // moves it.
  t.Float("QDevRec", &C::GetQDevRec);
}

TDM_CatParams* TCatQDevItem::ParamModule() const { return DM_CatQDev(); }

// ---- internal gains ----

TDM_CatQint::TDM_CatQint() : TDM_CatParamsOf(kQintKind, kQintSignature) {
  SetName("DM_CatQint");
  Cat().OpenTitle = "Otwórz wewnętrzne zyski ciepła"_cp;
  Cat().StoreTitle = "Zapisz  wewnętrzne zyski ciepła"_cp;
  SetTypes({{kNoValueInt, "Domyślny"}, {0, "Brak"}, {1, "Inny"}}, {0, 254});
  // The minimum alone gets a positive upper limit, 30. The -1 of the other two is the number that
  // vcw_catalog.cpp names kNoBounds.
  const TRangeFields range = AddRangeFields({"Qint",
                                             {"q!-int min!=", "q!-int zal!=", "q!-int max!="},
                                             {{0, 30}, {0, -1}, {0, -1}},
                                             1,
                                             0.01,
                                             kQintUnits,
                                             nullptr,
                                             "q!-int!="});
  const char* const secondLines[] = {
      "wartość minimalna q!-int min!=", "wartość zalecana q!-int zal!=", "wartość maksymalna q!-int max!="};
  // Same order as secondLines: the loop pairs the arrays by index, so range.Min gets the text for
  // the minimum as the second line of its hint.
  TPropertyFloatField* const fields[] = {range.Min, range.Rec, range.Max};
  for (int i = 0; i < 3; ++i) fields[i]->SetHint(ToCp1250(std::string(kQintHint) + "\n" + secondLines[i]));
  auto* label = CreateComponent<TLabelField>("PFL_Qint");
  label->SetCaption("Średnia moc jednostkowa wewnętrznych zysków ciepła:"_cp);
  label->SetRecord(&R_CatItem());
  // CLUp_Qint dereferences this pointer without a test, so the look-up is made in the constructor,
  // before anyone can hold the module.
  lookUp_ = CreateComponent<TCatLookUp>("CLUp_Qint");
  lookUp_->SetCat(&Cat());
}

void TDM_CatQint::DataModuleCreate() {
  // The inherited step goes first so that the captions, letter case and visibility set below have
  // the last word.
  TDM_CatParamsOf::DataModuleCreate();
  PF_Symbol().SetCaption("Rodzaj budynku"_cp);
  PF_Symbol().SetCharCase(ecNormal);
  PF_Symbol().SetDisplayLength(20);
  PF_Description().SetCaption("Opis dodatkowy budynku"_cp);
  PF_Typ().SetCaption("Typ budynku"_cp);
  for (TCustomQKField* hidden :
       std::initializer_list<TCustomQKField*>{&PF_Producer(), &PF_NeedOrder(), &PF_Removed(), &PF_Visible()})
    hidden->SetVisible(false);
  // The column is found by its component name. If the search or the cast gives null, these
  // settings are skipped without an error, so renaming the component would go unnoticed here.
  if (auto* column = dynamic_cast<TCustomQKField*>(FindComponent("PEvF_Qint"))) {
    column->SetHint(ToCp1250(std::string(kQintHint) + " q!-int!="));
    column->SetUnits(kQintUnits);
    column->SetDisplayLength(12);
  }
  // The group hides the flags of a placeholder item, not its values. The
  // producer and the flags hidden above stay out of it: showing the group
  // again must not show them.
  EmptyValueGroup();
  // Must follow EmptyValueGroup, which would otherwise take these two out again.
  FG_DefOrNoItem().AddMember(&PF_IsDefault());
  FG_DefOrNoItem().AddMember(&PF_Recommended());
}

double TDM_CatQint::GetQintRec(int32_t crc) {
  const TCatQintItem* item = Find(crc);
  // A symbol missing from the catalogue gives no value rather than 0, so test the result before
  // calculating with it.
  return item ? item->GetQintRec() : kNoValueFloat;
}

// ---- device gains ----

TDM_CatQDev::TDM_CatQDev() : TDM_CatParamsOf(kQDevKind, kSharedParamSignature) {
  SetName("DM_CatQDev");
  Cat().OpenTitle = "Otwórz"_cp;
  Cat().StoreTitle = "Zachowaj"_cp;
  SetStandardTypes();
  // The returned set of fields is used at once to name the maximum's field PF_QDevmax, with a
  // small m.
  AddRangeFields({"QDev",
                  {"Q!-min!=", "Q!-zal!=", "Q!-max!="},
                  {{0, -1}, {0, -1}, {0, -1}},
                  2,
                  0,
                  "",
                  nullptr,
                  "Zyski Ciepla [W]",
                  false,
                  "PF_ZyskiCiepla"})
      .Max->SetName("PF_QDevmax");
}

void TDM_CatQDev::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  PF_Symbol().SetCaption("Rodzaj urządzenia"_cp);
  PF_Symbol().SetCharCase(ecNormal);
  // The group holds no field: a type change shows or hides nothing.
  EmptyValueGroup();
}

double TDM_CatQDev::GetQDevRec(int32_t crc) {
  const TCatQDevItem* item = Find(crc);
  return item ? item->GetQDevRec() : kNoValueFloat;
}

}  // namespace hqz
