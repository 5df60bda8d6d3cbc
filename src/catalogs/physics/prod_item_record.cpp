#include "catalogs/physics/prod_item_record.h"

#include <type_traits>

#include "core/base/codepage.h"
#include "core/objects/component.h"
#include "records/field_boolean.h"
#include "records/field_lookup.h"
#include "records/field_text.h"
#include "records/record.h"

namespace hqz {
namespace {

enum class TKind { Text, LookUp, Boolean };

struct TFieldSpec {
  const char* Name;
  const char* Caption;  // UTF-8
  TKind Kind;
  const char* Value;
  const char* Default;  // the effective value shown while none is stored
  bool Stored;
};

// In record order: the order of the stored values in a producer's record.
constexpr TFieldSpec kFields[] = {
    {"PF_Symbol", "Symbol", TKind::Text, "DisplaySymbol", "", false},
    {"PF_Description", "Opis", TKind::Text, "Description", "", false},
    {"PF_Producer", "Symbol producenta", TKind::Text, "Producer", "", false},
    {"PF_Typ", "Typ", TKind::LookUp, "Typ", "", true},
    {"PF_Visible", "Widoczny", TKind::Boolean, "Visible", "", true},
    {"PF_PictureSymbol", "Symbol rysunku", TKind::Text, "PictureSymbol", "", false},
    {"PF_Activities", "Zakres działalności", TKind::LookUp, "Activities", "", true},
    {"PF_DocVisible", "Dokumentacja widoczna dla projektanta", TKind::Boolean, "DocVisible", "", false},
    {"PF_LastUpdateDate", "Data ostatniej aktualizacji", TKind::Text, "LastUpdateDateStr", "", false},
    {"PF_Country", "Kraj", TKind::LookUp, "D_Country", "Country", true},
    {"PF_Address", "Ulica", TKind::Text, "D_Address", "Address", true},
    {"PF_PostCode", "Kod pocztowy", TKind::Text, "D_PostCode", "PostCode", true},
    {"PF_Locality", "Miejscowość", TKind::Text, "D_Locality", "Locality", true},
    {"PF_Phone", "Telefon", TKind::Text, "D_Phone", "Phone", true},
    {"PF_SkypePhone", "Skype", TKind::Text, "D_SkypePhone", "SkypePhone", true},
    {"PF_Fax", "Fax", TKind::Text, "D_Fax", "Fax", true},
    {"PF_WWW", "WWW", TKind::Text, "D_WWW", "WWW", true},
    {"PF_Email", "Email", TKind::Text, "D_Email", "Email", true},
    {"PF_InvNIP", "NIP", TKind::Text, "D_InvNIP", "InvNIP", true},
    {"PF_InvName", "Nazwa", TKind::Text, "D_InvName", "InvName", true},
    {"PF_InvCountry", "Kraj", TKind::LookUp, "D_InvCountry", "InvCountry", true},
    {"PF_InvAddress", "", TKind::Text, "D_InvAddress", "InvAddress", true},
    {"PF_InvPostCode", "", TKind::Text, "D_InvPostCode", "InvPostCode", true},
    {"PF_InvLocality", "", TKind::Text, "D_InvLocality", "InvLocality", true},
    {"PF_InvPerson", "Osoba", TKind::Text, "D_InvPerson", "InvPerson", true},
    {"PF_BankName", "Nazwa banku", TKind::Text, "D_BankName", "BankName", true},
    {"PF_BankAccount", "Numer konta", TKind::Text, "D_BankAccount", "BankAccount", true},
};

template <class TField>
TField& AddField(TComponent& owner, TQKDBRecord& record, const TFieldSpec& spec) {
  auto* field = owner.CreateComponent<TField>(spec.Name);
  field->SetValueProperty(spec.Value);
  if constexpr (!std::is_same_v<TField, TPropertyBooleanField>) field->SetDefaultValueProperty(spec.Default);
  field->SetCaption(ToCp1250(spec.Caption));
  field->SetStoreEnabled(spec.Stored);
  field->SetRecord(&record);
  return *field;
}

}  // namespace

TProducerItemRecord::TProducerItemRecord() : owner_(std::make_unique<TComponent>()) {
  owner_->SetName("DM_CatProd");
  record_ = owner_->CreateComponent<TQKDBRecord>("R_CatItem");
  for (const TFieldSpec& spec : kFields) {
    switch (spec.Kind) {
      case TKind::Text: AddField<TPropertyStringField>(*owner_, *record_, spec); break;
      case TKind::LookUp: AddField<TPropertyLookUpField>(*owner_, *record_, spec); break;
      case TKind::Boolean: AddField<TPropertyBooleanField>(*owner_, *record_, spec); break;
    }
  }
  TCustomQKField* producer = record_->FindField("PF_Producer");
  producer->SetEnabled(false);
  producer->SetVisible(false);
  record_->FindField("PF_InvName")->SetReadOnly(true);
}

TProducerItemRecord::~TProducerItemRecord() = default;

void TProducerItemRecord::StoreFields(TObjectStream& s, const TCatProdItem& item) const {
  // The record only reads the item here.
  record_->StoreValuesOf(s, const_cast<TCatProdItem*>(&item));
}

void TProducerItemRecord::LoadFields(TObjectStream& s, TCatProdItem& item) const {
  record_->LoadValuesOf(s, &item, false, false);
}

}  // namespace hqz
