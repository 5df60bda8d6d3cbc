#include "results/modules/res_common_module.h"

#include "catalogs/physics/modules/bc_module.h"
#include "core/stream/object_stream.h"
#include "core/text/date_text.h"
#include "records/binding/record.h"
#include "records/binding/record_view_format.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/sub_lookup.h"
#include "results/modules/res_fields.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_ResCommon, TComponent)

namespace {

// The format dialog's visibility of a shown and of a hidden field.
constexpr uint16_t kFormatVisibleShown = 61;
constexpr uint16_t kFormatVisibleHidden = 2;

TCustomLookUp* ClimatZones() {
  TDM_CatBC* components = DM_CatBC();
  return components ? components->SLUp_ClimatZone : nullptr;
}

}  // namespace

std::string ClimatZoneNumeral(int32_t zone) {
  static const char* const kNumerals[] = {"I", "II", "III", "IV", "V"};
  return zone >= 0 && zone < 5 ? kNumerals[zone] : std::string();
}

TDM_ResCommon::TDM_ResCommon() {
  SetName("DM_ResCommon");
  TQKDBRecord& r = *(res_ = CreateComponent<TQKDBRecord>("R_Res"));
  PF_CalcCounter = AddResField<TDataIntegerField>(*this, r, "PF_CalcCounter");
  PF_CalcCounter->SetVisible(false);
  PF_ProjectName1 = AddResField<TDataStringField>(*this, r, "PF_ProjectName1", "&Nazwa projektu");
  PF_ProjectName2 = AddResField<TDataStringField>(*this, r, "PF_ProjectName2");
  PF_CreationDateTime = AddResReal(*this, r, "PF_CreationDateTime", "Data i godzina utworzenia", 0);
  PF_Place1 = AddResField<TDataStringField>(*this, r, "PF_Place1", "Miejscowość");
  PF_Place2 = AddResField<TDataStringField>(*this, r, "PF_Place2", "Adres");
  PF_Designer = AddResField<TDataStringField>(*this, r, "PF_Designer", "P&rojektant");
  PF_ClimatZone = AddResLookUp(*this, r, "PF_ClimatZone", "&Strefa klimatyczna", ClimatZones(), 2);
  PF_ClimatZone->SetAsInteger(2);
  PFR_ClimatZone = AddResField<TEventStringField>(*this, r, "PFR_ClimatZone", "&Strefa klimatyczna");
  PFR_ClimatZone->SetStoreEnabled(false);
  PFR_ClimatZone->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefault) {
    useDefault = false;
    const int32_t zone = PF_ClimatZone->GetAsInteger();
    text = ClimatZoneNumeral(zone);
    if (text.empty())
      if (TCustomLookUp* zones = ClimatZones())
        if (const TCustomLookUpItem* item = zones->ItemById(zone)) text = item->GetCaption();
  };
  PF_TeUser = AddResReal(*this, r, "PF_TeUser", "!^q!~!-e", 1, -20);
  PF_TemUser = AddResReal(*this, r, "PF_TemUser", "!^q!~!-m.e", 1, 7.6);
  PF_DataFileName = AddResField<TDataStringField>(*this, r, "PF_DataFileName", "Plik danych");
  PF_CalcDataTime = AddResReal(*this, r, "PF_CalcDataTime", "Data wykonania obliczeń", 0);
  PF_RadSelect = AddResField<TDataBooleanField>(*this, r, "PF_RadSelect", "Orientacyjny dobór grzejników");
  PF_RadBeta2 = AddResReal(*this, r, "PF_RadBeta2", "Usyt", 2);
  PF_RadBeta4 = AddResReal(*this, r, "PF_RadBeta4", "Osł.", 2);
  PF_RadLmax = AddResReal(*this, r, "PF_RadLmax", "L!-max", 2);
  PF_RadConn = AddResLookUp(*this, r, "PF_RadConn", "Podł", nullptr, 0);
  PF_RadHasTV = AddResField<TDataBooleanExtField>(*this, r, "PF_RadHasTV", "Z.T.");
  PF_RadState = AddResLookUp(*this, r, "PF_RadState", "Stan", nullptr, 0);
  PF_RadDisplaySymbol = AddResField<TDataStringField>(*this, r, "PF_RadDisplaySymbol", "Symbol");
  PF_RadTs = AddResReal(*this, r, "PF_RadTs", "!^q!~!-s,r", 0, 80);
  PF_RaddT = AddResReal(*this, r, "PF_RaddT", "!^Dq!~!-r", 0, 20);
  PF_RadTVIncF = AddResLookUp(*this, r, "PF_RadTVIncF", "Zwiększanie grzejników z zaworami termostatycznymi", nullptr,
                              kNoValueInt);
  PF_RadTVIncFProc = AddResReal(*this, r, "PF_RadTVIncFProc", "Zwiększaj grzejniki z zaworami termostatycznymi o:", 0);
  PF_UFRadTs = AddResReal(*this, r, "PF_UFRadTs", "!^q!~!-s,ufr", 0);
  PF_UFRaddT = AddResReal(*this, r, "PF_UFRaddT", "!^Dq!~!-ufr", 0);
  const auto dateText = [](const TDataFloatField* field, std::string& text, bool& useDefault) {
    useDefault = false;
    const double value = field->GetAsFloat();
    text = IsNoValueFloat(value) ? std::string() : DateTimeText(true, true, value);
  };
  PF_CalcDataTime->OnGetText = [this, dateText](TCustomQKField&, std::string& text, bool, bool& useDefault) {
    dateText(PF_CalcDataTime, text, useDefault);
  };
  PF_CreationDateTime->OnGetText = [this, dateText](TCustomQKField&, std::string& text, bool, bool& useDefault) {
    dateText(PF_CreationDateTime, text, useDefault);
  };
}

TDM_ResCommon::~TDM_ResCommon() = default;

void TDM_ResCommon::ReadResults(TObjectStream& stream) { res_->LoadValues(stream, false, false); }

void TDM_ResCommon::ClearResults() { res_->ResetValues(false, false); }

void TDM_ResCommon::AfterLoad() {
  PF_RadSelect->SetVisible(PF_RadSelect->GetAsBoolean());
  const bool increased = PF_RadTVIncF->GetAsInteger() != 0;
  PF_RadTVIncFProc->SetVisible(increased);
  if (TQKFieldViewVisibilityFormat* format = PF_RadTVIncFProc->OwnViewFormat())
    format->SetVisibilityInFormatControl(increased ? kFormatVisibleShown : kFormatVisibleHidden);
}

std::string TDM_ResCommon::CalcDateText() const {
  const double value = PF_CalcDataTime->GetAsFloat();
  return IsNoValueFloat(value) ? std::string() : DateTimeText(true, true, value);
}

}  // namespace hqz
