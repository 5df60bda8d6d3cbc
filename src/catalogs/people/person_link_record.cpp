// The persons module's record of person links: the lists of persons that
// other items show.
#include "catalogs/people/people_module.h"
#include "core/base/codepage.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// The cell style of the information button (without a symbol the cell does
// not apply).
constexpr char kInfoButtonStyle = 80;

template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord& record, const char* name, const char* caption) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(ToCp1250(caption));
  field->SetRequired(false);
  field->SetRecord(&record);
  return field;
}

}  // namespace

void TDM_CatPeople::BuildLinkRecord() {
  TQKDBRecord& r = *(itemLink_ = CreateComponent<TQKDBRecord>("R_CatItemLink"));
  auto* symbol = AddField<TDataStringField>(*this, r, "PF_PersonSymbol", "Symbol");
  AddField<TDataLookUpField>(*this, r, "PF_PersonTitle", "Tytuł")->SetLookUp(titles_);
  AddField<TDataStringField>(*this, r, "PF_PersonName", "Imię");
  AddField<TDataStringField>(*this, r, "PF_PersonFamilyName", "Nazwisko");
  AddField<TDataLookUpField>(*this, r, "PF_PersonTyp", "Stanowisko")->SetLookUp(positions_);
  AddField<TDataStringField>(*this, r, "PF_PersonRemarks", "Uwagi");
  auto* info = AddField<TCalculatedField>(*this, r, "PF_PersonINfo", "Inf");
  info->SetHint(ToCp1250("Informacja o osobie"));
  const auto noPerson = [symbol] { return IsBlankStr(symbol->GetAsString()); };
  info->OnCalculate = [noPerson](TCustomQKField&, double& result) { result = noPerson() ? kNoValueFloat : 0; };
  info->OnGetTabCellStyle = [noPerson](TCustomQKField&, char& style) {
    style = noPerson() ? kNotApplicableCellStyle : kInfoButtonStyle;
  };
  const auto show = [this, symbol] { ShowPerson(nullptr, symbol->GetAsString()); };
  info->OnHelp = [show](TCustomQKField&, const TQKFieldSetTextCallback&, const std::string&) { show(); };
  info->OnPullDown = [show](TCustomQKField&, const TQKFieldSetTextCallback&, const std::string&, int32_t, int32_t,
                            int32_t, int32_t) { show(); };
}

}  // namespace hqz
