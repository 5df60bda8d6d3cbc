/*
 * Builds the module that edits reference values for hot water, together with its items. A table in
 * the constructor drives the five editable fields, and three read-only sums are added beside them.
 * Two of the sums read published properties of the item, while the third adds up the module's own
 * fields through an event. All of them use SumOfGiven, so blanks are treated alike everywhere. The
 * water-heating field gets a check of its own that compares it with the primary energy.
 */
#include "catalogs/climate/params/hot_water_reference.h"

#include "catalogs/climate/base/climate_messages.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/objects/published.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatEPWItem, TCatParamItem, .Code = 518)
HQZ_DEFINE_CLASS(TDM_CatEPW, TDM_CatParams)

namespace {

// The catalogue has no item check of its own.
const TParamCatalogueKind kEPWKind{
    kEPWCatFile,
    "epw",
    "Wszystkie pliki (*.*)|*.*|epw (*.epw)|*.epw",
    "Wartości referencyjne zapotrzebowania na energię pierwotną do przygotowania ciepłej wody użytkowej przykładowe ",
    10028,
    0,
    0,
    &TCatEPWItem::StaticClass()};

constexpr double kQKWRefAboveEPWRef = 50;

// Adds the values that are present and skips the blanks. The flag keeps a true zero apart from
// nothing given: blank, 40, blank, 10 gives 50, a single 0 gives 0, and four blanks give no value.
double SumOfGiven(std::initializer_list<double> values) {
  double sum = 0;
  bool any = false;
  for (double v : values)
    if (!IsNoValueFloat(v)) sum += v, any = true;
  return any ? sum : kNoValueFloat;
}

}  // namespace

void TCatEPWItem::Publish(TPropertyTable& t) {
  using C = TCatEPWItem;
  // These names are the keys by which the module's table and the calls to ValueField find the
  // values, so a renamed property has to be renamed there too.
  t.Add(FieldProp<&C::AreaForPerson>("AreaForPerson", TPropKind::Float));
  t.Add(FieldProp<&C::EPWRef>("EPWRef", TPropKind::Float));
  t.Add(FieldProp<&C::HotWater>("HotWater", TPropKind::Float));
  t.Add(FieldProp<&C::QKWRef>("QKWRef", TPropKind::Float));
  t.Add(FieldProp<&C::TReduct>("TReduct", TPropKind::Float));
  // Registered without a setter, as the sums are derived; the matching fields are read-only as
  // well.
  t.Float("Sum", &C::GetSum);
  t.Float("Sum3", &C::GetSum3);
}

// TReduct is left out because it is a factor and not an amount.
double TCatEPWItem::GetSum() const { return SumOfGiven({AreaForPerson, HotWater, QKWRef, EPWRef}); }

double TCatEPWItem::GetSum3() const {
  // The member is mutable so that this const getter can renew it. The value is worked out again on
  // each call, so a member assigned directly, without DataChanged, is still counted.
  sum3_ = GetSum();
  return sum3_;
}

void TCatEPWItem::DataChanged() {
  TCatParamItem::DataChanged();
  sum3_ = GetSum();
}

TDM_CatEPW::TDM_CatEPW() : TDM_CatParamsOf(kEPWKind, kEPWSignature) {
  SetName("DM_CatEPW");
  SetTypes({{kNoValueInt, "Domyślny"}, {0, "Brak"}, {1, "Inny"}}, {0, 254});
  const char* energyUnits = "kWh/(m!+2!=!^×!~rok)";
  struct TValue {
    const char* Property;
    const char* Caption;
    const char* Units;
    const char* Column;
    const char* ColumnName;
    int32_t NumFp;
    double Increment, Max;
  } const values[] = {
      {"AreaForPerson", "Powierzchnia na osobę", "m!+2!=/ (j.o.)", "A!-p!=", "PEvF_Aper", 0, 5, 100},
      {"HotWater", "Zużycie ciepłej wody", "dm!+3!=/(j.o.!^×!~doba)", "Vcw", "PEvF_Vcw1", 0, 10, 200},
      {"QKWRef", "Zapotrzebowanie na energię do podgrzewania wody ", energyUnits, "Q!-K,W,Ref!=", "PEvF_Qkw", 2, 10,
       200},
      {"EPWRef", "Zapotrzebowanie na energię pierwotną ", energyUnits, "EP!-W,Ref!=", "PEvF_EPw", 0, 10, 200},
      {"TReduct", "Współczynnik redukcyjny czasu użytkowania", "", "F!-tred!=", "PEvF_TReduct", 2, 0.1, 1},
  };
  // Each row makes one field. A row's Property must be a published name of TCatEPWItem, and its
  // ColumnName replaces the name the column was given at first.
  for (const TValue& v : values) {
    TPropertyFloatField& field = AddValueField(v.Property, v.Caption, nullptr, v.Column, v.NumFp, v.Increment, v.Max);
    field.SetUnits(ToCp1250(v.Units));
    // The column is looked up by its first name, so PEvF_AreaForPerson becomes PEvF_Aper. From
    // then on only the new name finds it; if no such column exists, nothing is renamed.
    if (auto* column = FindComponent(std::string("PEvF_") + v.Property)) column->SetName(v.ColumnName);
  }
  // Has to follow the loop, which creates the field that ValueField looks up here.
  ValueField("QKWRef").OnCheckText = [this](TCustomQKField& sender, bool show, bool strict, const std::string& text,
                                            uint8_t& result, bool& useDefault) {
    PF_QKWRefCheckText(sender, show, strict, text, result, useDefault);
  };
  for (const auto& [name, caption, property] :
       {std::tuple{"PF_Sum", "Suma pól ", "Sum"}, std::tuple{"PF_Sum3", "Suma pól 3", "Sum3"}}) {
    // Both fields are tied to the current item's record and take their number from the property
    // named in the list.
    auto* sum = CreateComponent<TPropertyFloatField>(name);
    sum->SetCaption(ToCp1250(caption));
    sum->SetValueProperty(property);
    sum->SetReadOnly(true);
    sum->SetRecord(&R_CatItem());
    FG_DefOrNoItem().AddMember(sum);
  }
  auto* sum2 = CreateComponent<TEventFloatField>("PF_Sum2");
  sum2->SetCaption("Suma pól 2"_cp);
  sum2->SetReadOnly(true);
  sum2->SetRecord(&R_CatItem());
  // Unlike the other two sums, this one asks the four fields for their numbers each time it is
  // shown, and never touches the item's own sums.
  sum2->OnGetValue = [this](TCustomQKField&, double& value) {
    value = SumOfGiven({ValueField("AreaForPerson").GetAsFloat(), ValueField("HotWater").GetAsFloat(),
                        ValueField("QKWRef").GetAsFloat(), ValueField("EPWRef").GetAsFloat()});
  };
  FG_DefOrNoItem().AddMember(sum2);
}

void TDM_CatEPW::DataModuleCreate() {
  TDM_CatParamsOf::DataModuleCreate();
  PF_Symbol().SetCaption("Rodzaj budynku / lokalu "_cp);
  PF_Description().SetCaption("Opis dodatkowy budynku / lokalu"_cp);
  PF_Typ().SetCaption("Typ budynku / lokalu"_cp);
}

void TDM_CatEPW::PF_QKWRefCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                    const std::string& text, uint8_t& result, bool& useDefaultProc) {
  // The standard check is called by hand on the next line, so the caller is told not to use its
  // own.
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, validateStrict, showErrMsg);
  // A text that already failed keeps its own result code and is not compared any further.
  if (result != 0) return;
  TPropertyFloatField &qkw = ValueField("QKWRef"), &epw = ValueField("EPWRef");
  const double water = qkw.GetStoredFloat(), primary = epw.GetStoredFloat();
  // The limit itself is allowed: with a primary energy of 100, 150 passes and 150.5 is refused. If
  // either value is blank there is nothing to compare, and the result stays 0.
  if (IsNoValueFloat(water) || IsNoValueFloat(primary) || water <= primary + kQKWRefAboveEPWRef) return;
  // The message is recorded even when it is not to be shown, so a silent check still leaves its
  // reason in CheckResult. The arguments are two groups of caption, value and unit, water heating
  // first.
  CheckResult().SetMessageId(fvkFloat, kMsgRangeMinAboveMax,
                             {qkw.GetCaption(), water, qkw.GetUnits(), epw.GetCaption(), primary, epw.GetUnits()});
  result = 11;
  if (showErrMsg) ShowCheckResult();
}

}  // namespace hqz
