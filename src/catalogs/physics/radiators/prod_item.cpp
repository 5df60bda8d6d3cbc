#include "catalogs/physics/radiators/prod_item.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/item_record.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

const IItemFieldStream& FieldStream(const char* action) {
  return InstalledFieldStream(RadiatorsGlobals().ProducerFields, "Producer items", action,
                              "the producers' item record");
}

void PublishText(TPropertyTable& t, std::string name, std::string TCatAddressItem::*member) {
  t.Add({std::move(name), TPropKind::String,
         [member](const TStreamableObject& o) { return TPropValue(static_cast<const TCatProdItem&>(o).*member); },
         [member](TStreamableObject& o, const TPropValue& v) {
           TCatAddressItem::SetText(static_cast<TCatProdItem&>(o).*member, v.AsString());
         }});
}

void PublishNumber(TPropertyTable& t, std::string name, int32_t TCatAddressItem::*member) {
  t.Add({std::move(name), TPropKind::Integer,
         [member](const TStreamableObject& o) {
           return TPropValue(int64_t{static_cast<const TCatProdItem&>(o).*member});
         },
         [member](TStreamableObject& o, const TPropValue& v) {
           static_cast<TCatProdItem&>(o).*member = static_cast<int32_t>(v.AsInteger());
         }});
}

}  // namespace

HQZ_DEFINE_CLASS(TCatProdItem, TCustomCatFirmOrPersonItem, .Code = 308)

void TCatProdItem::Publish(TPropertyTable& t) {
  PublishText(t, "D_WWW", &TCatAddressItem::D_WWW);
  PublishText(t, "D_Email", &TCatAddressItem::D_Email);
  PublishText(t, "D_Phone", &TCatAddressItem::D_Phone);
  PublishText(t, "D_SkypePhone", &TCatAddressItem::D_SkypePhone);
  PublishText(t, "D_Fax", &TCatAddressItem::D_Fax);
  PublishText(t, "D_Address", &TCatAddressItem::D_Address);
  PublishText(t, "D_PostCode", &TCatAddressItem::D_PostCode);
  PublishText(t, "D_Locality", &TCatAddressItem::D_Locality);
  PublishNumber(t, "D_Country", &TCatAddressItem::D_Country);
  PublishText(t, "D_InvName", &TCatAddressItem::D_InvName);
  PublishText(t, "D_InvAddress", &TCatAddressItem::D_InvAddress);
  PublishText(t, "D_InvPostCode", &TCatAddressItem::D_InvPostCode);
  PublishText(t, "D_InvLocality", &TCatAddressItem::D_InvLocality);
  PublishText(t, "D_InvPerson", &TCatAddressItem::D_InvPerson);
  PublishNumber(t, "D_InvCountry", &TCatAddressItem::D_InvCountry);
  PublishText(t, "D_InvNIP", &TCatAddressItem::D_InvNIP);
  PublishText(t, "D_BankName", &TCatAddressItem::D_BankName);
  PublishText(t, "D_BankAccount", &TCatAddressItem::D_BankAccount);
  t.String("BankName", &TCatProdItem::BankName);
  t.String("BankAccount", &TCatProdItem::BankAccount);
  t.Integer("Activities", &TCatProdItem::GetActivities, &TCatProdItem::SetActivities);
}

void TCatProdItem::Load(TObjectStream& s) {
  TCustomCatFirmOrPersonItem::Load(s);
  TSDPCatItem::SetProducer({});
  FieldStream("read").LoadFields(s, *this);
}

void TCatProdItem::Store(TObjectStream& s) const {
  const IItemFieldStream& fields = FieldStream("written");
  TCustomCatFirmOrPersonItem::Store(s);
  fields.StoreFields(s, *this);
}

void InstallProducerCatalog(TCustomCat* producers) {
  auto& display = CatalogGlobals().ProducerDisplaySymbol;
  if (!producers) {
    display = nullptr;
    return;
  }
  display = [producers](const std::string& producer) -> std::string {
    TCatItem* item = producers->FindBySymbol(producer);
    return item ? item->GetDisplaySymbol() : std::string();
  };
}

}  // namespace hqz
