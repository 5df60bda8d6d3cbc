/*
 * Keeps 21 heat flows per activity item, one for each whole degree, and interpolates between them.
 * The module shows them as a one-row table whose fields read and write the current item directly,
 * so a change of item only needs a redraw. Calculations enter by CRC-32 through the module, which
 * passes the temperature on to the item found.
 */
#include "catalogs/climate/params/person_gains.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogs/climate/base/climate_messages.h"
#include "core/base/exception.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatQPersonItem, TCatParamItem, .Code = 546)
HQZ_DEFINE_CLASS(TDM_CatQPerson, TDM_CatParams)

namespace {

// The last value replaces the default message level kLevelCodeFatal.
const TParamCatalogueKind kQPersonKind{
    kQPersonCatFile,  "zcoo", "zcoo", "Katalog", 10057, 265, kStrQPersonItemError, &TCatQPersonItem::StaticClass(),
    kLevelCodeProgram};

}  // namespace

// Names TSDPPicCatItem to pass over TCatParamItem, so an item with nothing but heat flows still
// counts as empty.
bool TCatQPersonItem::IsEmpty() const { return TSDPPicCatItem::IsEmpty(); }

TDM_CatParams* TCatQPersonItem::ParamModule() const { return DM_CatQPerson(); }

// The pointers lead into this item's array and must not outlive it.
std::vector<TStoredValue> TCatQPersonItem::StoredValues() {
  std::vector<TStoredValue> values;
  for (double& v : values_) values.push_back(&v);
  return values;
}

size_t TCatQPersonItem::IndexOf(int32_t temp) {
  // The test precedes the cast because a negative difference would wrap to a huge index. 15 gives
  // 0, 20 gives 5 and 35 gives 20.
  if (temp < kFirstTemp || temp > kLastTemp)
    throw ERangeError("Temperatura " + std::to_string(temp) + " poza zakresem 15..35");
  return static_cast<size_t>(temp - kFirstTemp);
}

double TCatQPersonItem::GetValueAt(int32_t temp) const { return values_[IndexOf(temp)]; }

void TCatQPersonItem::SetValueAt(int32_t temp, double value) { values_[IndexOf(temp)] = value; }

double TCatQPersonItem::GainAtAirTemp(double x) const {
  // NaN would pass through the clamp, and its conversion to an integer is undefined.
  if (std::isnan(x)) return kNoValueFloat;
  x = std::clamp(x, static_cast<double>(kFirstTemp), static_cast<double>(kLastTemp));
  const auto i = static_cast<int32_t>(x);
  const int32_t j = i + 1 > kLastTemp ? i : i + 1;
  const double a = GetValueAt(i), b = GetValueAt(j);
  if (IsNoValueFloat(a) || IsNoValueFloat(b)) return kNoValueFloat;
  // At 35 there is no next degree, so both values are the same one; the tiny divisor avoids 0/0.
  const double d = j == i ? 1e-7 : j - i;
  // With 80 W at 22 °C and 76 W at 23 °C, 22.25 °C gives 80 - 4 * 0.25 = 79 W.
  return a - std::fabs(a - b) * std::fabs(x - i) / d;
}

TDM_CatQPerson::TDM_CatQPerson() : TDM_CatParamsOf(kQPersonKind, kSharedParamSignature) {
  SetName("DM_CatQPerson");
  SetStandardTypes();
  tempAir_ = CreateComponent<TQKDBRecord>("R_TempAir");
  for (int32_t t = TCatQPersonItem::kFirstTemp; t <= TCatQPersonItem::kLastTemp; ++t) {
    auto* field = CreateComponent<TEventFloatField>("PF_AirTemp" + std::to_string(t));
    // The literal is split because C is a hex digit and would be read as part of the escape.
    field->SetCaption(std::to_string(t) +
                      "\xB0"
                      "C");
    field->SetUnits("W");
    field->SetMaxValue(-1);
    field->SetRequired(false);
    field->SetRecord(tempAir_);
    field->OnGetValue = [this, t](TCustomQKField&, double& value) {
      // The current item may be of another class when a file of another kind is loaded; it then
      // shows no value, and writes are dropped.
      const auto* item = dynamic_cast<const TCatQPersonItem*>(CurrentItem());
      value = item ? item->GetValueAt(t) : kNoValueFloat;
    };
    field->OnSetValue = [this, t](TCustomQKField&, double value) {
      if (auto* item = dynamic_cast<TCatQPersonItem*>(CurrentItem())) item->SetValueAt(t, value);
    };
    FG_DefOrNoItem().AddMember(field);
  }
  airTemp_ = CreateComponent<TDBTabData>("TD_AirTemp");
  airTemp_->SetQKDBRecord(tempAir_);
  airTemp_->SetQKDBRowRecord(tempAir_);
  airTemp_->OnGetCount = [](TLinesDataSource&, int32_t& count) { count = 1; };
  // The row's object is the catalogue's first item; the fields show the current one.
  airTemp_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t, TStreamableObject*& object) {
    object = Cat().GetCount() > 0 ? Cat().GetItemAt(0) : nullptr;
  };
}

void TDM_CatQPerson::CurrentItemChanged() {
  TDM_CatParamsOf::CurrentItemChanged();
  // The row's object stays the first item, so the views must be told to read again.
  airTemp_->InvalidateViews();
}

double TDM_CatQPerson::GainAtAirTemp(int32_t crc, double x) {
  const TCatQPersonItem* item = Find(crc);
  return item ? item->GainAtAirTemp(x) : kNoValueFloat;
}

}  // namespace hqz
