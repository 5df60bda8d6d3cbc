/*
 * Holds the daily hot-water use per building type, where each figure refers to a unit such as a
 * resident or a bed. The item stores that unit as one byte, while properties and fields see a
 * 32-bit id. Captions and unit texts are not stored: the item asks the program's module for them,
 * which finds the row in LUp_RUnits. The module's constructor therefore fills that look-up and
 * sets the units of PF_Vcw and PF_RUnit, from which GetUnits builds its text.
 */
#include "catalogs/climate/params/vcw_catalog.h"

#include <initializer_list>

#include "catalogs/climate/base/climate_messages.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatVcwItem, TCatParamItem, .Code = 505)
HQZ_DEFINE_CLASS(TDM_CatVcw, TDM_CatParams)

namespace {

const TParamCatalogueKind kVcwKind{kVcwCatFile,
                                   "vcw",
                                   "Wszystkie pliki (*.*)|*.*| Zużycie ciepłej wody (*.vcw)|*.vcw",
                                   "Jednostkowe dobowe zużycie ciepłej wody dla budynków",
                                   10014,
                                   225,
                                   kStrVcwItemField,
                                   &TCatVcwItem::StaticClass()};

// The units of the use per reference unit; "#" stands for the unit's caption.
constexpr char kUnitPlaceholder = '#';

// The search resumes behind the inserted text, so the loop ends even when the replacement itself
// contains the character sought. Replacing # in "m/(#)" with "a#" gives "m/(a#)".
std::string ReplaceAll(std::string text, char what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, 1, with);
  return text;
}

}  // namespace

void TCatVcwItem::Publish(TPropertyTable& t) {
  using V = TCatVcwItem;
  t.Add(FieldProp<&V::Vcw>("Vcw", TPropKind::Float));
  // Goes through accessors because the stored byte and the published integer have different no
  // values.
  t.Integer("RUnit", &V::GetRUnit, &V::SetRUnit);
  t.Add(FieldProp<&V::RefVcw>("RefVcw", TPropKind::Float));
  t.Add(FieldProp<&V::Refa1>("Refa1", TPropKind::Float));
  t.Add(FieldProp<&V::Refbt>("Refbt", TPropKind::Float));
  t.String("RUnitStr", &V::GetRUnitStr);
  // This and RUnitStr have no setter; both follow RUnit and are worked out anew on each read.
  t.String("Units", &V::GetUnits);
}

// Translates the byte's no value to the integer one; passing the byte on unchanged would make
// "none" look like an ordinary id.
int32_t TCatVcwItem::GetRUnit() const { return rUnit_ == kNoValueByte ? kNoValueInt : rUnit_; }

void TCatVcwItem::SetRUnit(int32_t unit) {
  // The range test comes before the cast, which would otherwise wrap a large id into a wrong but
  // valid-looking unit. ruVisitor is stored as 7, while -1 and kNoValueByte itself become none. An
  // id in range but without a row in LUp_RUnits is kept.
  rUnit_ = unit >= 0 && unit < kNoValueByte ? static_cast<uint8_t>(unit) : kNoValueByte;
}

std::string TCatVcwItem::GetRUnitStr() const {
  const TDM_CatVcw* module = DM_CatVcw();
  return module ? module->RUnitCaption(GetRUnit()).value_or("") : std::string();
}

std::string TCatVcwItem::GetUnits() const {
  const TDM_CatVcw* module = DM_CatVcw();
  if (!module) return {};
  const std::optional<std::string> caption = module->RUnitCaption(GetRUnit());
  // The units of PF_RUnit serve as the template. For ruBed, "dm!+3!-/(#)·doba" becomes
  // "dm!+3!-/(Łóżko)·doba"; with no unit the text of PF_Vcw is used, which has the general "j.o."
  // in the brackets.
  return caption ? ReplaceAll(module->PF_RUnit().GetUnits(), kUnitPlaceholder, *caption) : module->PF_Vcw().GetUnits();
}

TDM_CatParams* TCatVcwItem::ParamModule() const { return DM_CatVcw(); }

TDM_CatVcw::TDM_CatVcw() : TDM_CatParams(kVcwKind) {
  SetName("DM_CatVcw");
  LUp_Types().SetName("LUp_Type");
  // The id of the row for single-family houses must stay equal to kVcwNewItemType, which new items
  // take. Where a third text is given, it is a longer wording of the caption.
  SetTypes({{kNoValueInt, "Domyślny", "Domyślny typ budynku"},
            {0, "Brak"},
            {1, "Budynki jednorodzinne"},
            {2, "Budynki wielorodzinne"},
            {3, "Hotele z gastronomią"},
            {4, "Hotele pozostałe"},
            {5, "Schroniska, pensjonaty"},
            {6, "Budynki koszarowe, areszty śledcze...",
             "Budynki zamieszkania zbiorowego - budynki koszarowe, areszty śledcze, budynki zakwaterowania na terenie "
             "zakladu karnego."},
            {7, "Szpitale"},
            {8, "Szkoły"},
            {9, "Budynki biurowe, produkcyjne i magazynowe"},
            {10, "Budynki handlowe"},
            {11, "Budynki gastronomii i usług"},
            {12, "Dworce kolejowe, lotniska, muzea hale wystawiennicze"}},
           {});
  rUnits_ = CreateComponent<TLookUp>("LUp_RUnits");
  // The row with an empty caption lets the user choose no unit. The other ids come from
  // TVcwReferenceUnit and are what items store, so renumbering them would change the meaning of
  // existing items.
  FillLookUp(*rUnits_, {{""_cp, kNoValueInt},
                        {"Użytkownik"_cp, ruUser},
                        {"Pasażer"_cp, ruPassenger},
                        {"Mieszkaniec"_cp, ruResident},
                        {"Miejsce noclegowe"_cp, ruSleepingPlace},
                        {"Łóżko"_cp, ruBed},
                        {"Uczeń"_cp, ruPupil},
                        {"Pracownik"_cp, ruEmployee},
                        {"Zwiedzający"_cp, ruVisitor}});

  constexpr double kNoBounds = -1;
  vcw_ = &AddValueField("Vcw", "V!-cw!+", nullptr, "Vcw", 2, 10, kNoBounds);
  vcw_->SetUnits("dm!+3!-/(j.o.)·doba"_cp);
  rUnit_ = CreateComponent<TPropertyLookUpField>("PF_RUnit");
  rUnit_->SetCaption("j.o."_cp);
  rUnit_->SetValueProperty("RUnit");
  // The look-up has to exist by now, so it is created and filled before the fields.
  rUnit_->SetLookUp(rUnits_);
  rUnit_->SetValueMode(vmItemId);
  // The # stays in the field's own units; GetUnits replaces it in a copy.
  rUnit_->SetUnits("dm!+3!-/(#)·doba"_cp);
  // This default belongs to the field; an item constructed in code starts with no unit.
  rUnit_->DefaultValue = ruUser;
  rUnit_->SetRequired(false);
  rUnit_->SetRecord(&R_CatItem());
  units_ = CreateComponent<TPropertyStringField>("PF_Units");
  units_->SetCaption("Jednostka"_cp);
  units_->SetValueProperty("Units");
  // Matches the property Units, which has no setter.
  units_->SetReadOnly(true);
  units_->SetRequired(false);
  units_->SetRecord(&R_CatItem());
  TPropertyFloatField& refVcw = AddValueField("RefVcw", "V!-cw, ref!+", nullptr, nullptr, 2, 10, kNoBounds);
  refVcw.SetUnits("dm!+3!-/(j.o.)·doba"_cp);
  TPropertyFloatField& refa1 = AddValueField("Refa1", "a!-1, ref!+", nullptr, nullptr, 2, 1, kNoBounds);
  refa1.SetUnits("m!+2!-/(j.o.)"_cp);
  TPropertyFloatField& refbt = AddValueField("Refbt", "b!-t, ref!+", nullptr, nullptr, 2, 0.05, kNoBounds);
  refbt.SetUnits("dni/rok"_cp);
  // Wraps units_ as a column of the tree list, so the list shows the text for each item's own
  // unit.
  auto* unitsColumn = CreateComponent<TQKFieldContainer>("PFC_Units");
  unitsColumn->SetQKField(units_);
  unitsColumn->SetRecord(&CatTreeList());
  // The group hides nothing: every building type has its values.
  for (TQKField0* member : std::initializer_list<TQKField0*>{&PF_Description(), vcw_, &refVcw, &refa1, &refbt})
    FG_DefOrNoItem().RemoveMember(member);
}

void TDM_CatVcw::DataModuleCreate() {
  TDM_CatParams::DataModuleCreate();
  PF_Symbol().SetCaption("Rodzaj budynku"_cp);
  PF_Description().SetCaption("Opis dodatkowy budynku"_cp);
  PF_Typ().SetCaption("Typ budynku"_cp);
  // The same constant as in the item's constructor, so both ways give a new item the same type.
  PF_Typ().DefaultValue = kVcwNewItemType;
}

std::optional<std::string> TDM_CatVcw::RUnitCaption(int32_t unit) const {
  // Tested before the search because the look-up has a row for no unit. Its empty caption would
  // make GetUnits write empty brackets instead of falling back to the units of PF_Vcw.
  if (IsNoValueInt(unit)) return std::nullopt;
  const TCustomLookUpItem* item = rUnits_->ItemById(unit);
  if (!item) return std::nullopt;
  return item->GetCaption();
}

double TDM_CatVcw::GetVcw(int32_t crc) {
  const auto* item = static_cast<const TCatVcwItem*>(FindParamItem(crc));
  // The stored figure is returned as it is, so an item whose use was left empty also gives no
  // value.
  return item ? item->Vcw : kNoValueFloat;
}

}  // namespace hqz
