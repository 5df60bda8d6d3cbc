#include "catalogs/physics/radiators/prod_item_record.h"

#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {
namespace {

// In record order: the order of the stored values in a producer's record.
constexpr TItemFieldDef kFields[] = {
    {"PF_Symbol", "Symbol", TItemFieldKind::Text, "DisplaySymbol", "", false},
    {"PF_Description", "Opis", TItemFieldKind::Text, "Description", "", false},
    {"PF_Producer", "Symbol producenta", TItemFieldKind::Text, "Producer", "", false},
    {"PF_Typ", "Typ", TItemFieldKind::LookUp, "Typ", "", true},
    {"PF_Visible", "Widoczny", TItemFieldKind::Boolean, "Visible", "", true},
    {"PF_PictureSymbol", "Symbol rysunku", TItemFieldKind::Text, "PictureSymbol", "", false},
    {"PF_Activities", "Zakres działalności", TItemFieldKind::LookUp, "Activities", "", true},
    {"PF_DocVisible", "Dokumentacja widoczna dla projektanta", TItemFieldKind::Boolean, "DocVisible", "", false},
    {"PF_LastUpdateDate", "Data ostatniej aktualizacji", TItemFieldKind::Text, "LastUpdateDateStr", "", false},
    {"PF_Country", "Kraj", TItemFieldKind::LookUp, "D_Country", "Country", true},
    {"PF_Address", "Ulica", TItemFieldKind::Text, "D_Address", "Address", true},
    {"PF_PostCode", "Kod pocztowy", TItemFieldKind::Text, "D_PostCode", "PostCode", true},
    {"PF_Locality", "Miejscowość", TItemFieldKind::Text, "D_Locality", "Locality", true},
    {"PF_Phone", "Telefon", TItemFieldKind::Text, "D_Phone", "Phone", true},
    {"PF_SkypePhone", "Skype", TItemFieldKind::Text, "D_SkypePhone", "SkypePhone", true},
    {"PF_Fax", "Fax", TItemFieldKind::Text, "D_Fax", "Fax", true},
    {"PF_WWW", "WWW", TItemFieldKind::Text, "D_WWW", "WWW", true},
    {"PF_Email", "Email", TItemFieldKind::Text, "D_Email", "Email", true},
    {"PF_InvNIP", "NIP", TItemFieldKind::Text, "D_InvNIP", "InvNIP", true},
    {"PF_InvName", "Nazwa", TItemFieldKind::Text, "D_InvName", "InvName", true},
    {"PF_InvCountry", "Kraj", TItemFieldKind::LookUp, "D_InvCountry", "InvCountry", true},
    {"PF_InvAddress", "", TItemFieldKind::Text, "D_InvAddress", "InvAddress", true},
    {"PF_InvPostCode", "", TItemFieldKind::Text, "D_InvPostCode", "InvPostCode", true},
    {"PF_InvLocality", "", TItemFieldKind::Text, "D_InvLocality", "InvLocality", true},
    {"PF_InvPerson", "Osoba", TItemFieldKind::Text, "D_InvPerson", "InvPerson", true},
    {"PF_BankName", "Nazwa banku", TItemFieldKind::Text, "D_BankName", "BankName", true},
    {"PF_BankAccount", "Numer konta", TItemFieldKind::Text, "D_BankAccount", "BankAccount", true},
};

// The fields every catalogue item has come first.
constexpr size_t kCommonFields = 6;

}  // namespace

std::span<const TItemFieldDef> ProducerFirmFields() { return std::span(kFields).subspan(kCommonFields); }

TProducerItemRecord::TProducerItemRecord() : TItemRecord("DM_CatProd", "R_CatItem", kFields) {
  TCustomQKField* producer = Record().FindField("PF_Producer");
  producer->SetEnabled(false);
  producer->SetVisible(false);
  Record().FindField("PF_InvName")->SetReadOnly(true);
}

}  // namespace hqz
